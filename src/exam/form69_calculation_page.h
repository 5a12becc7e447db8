#pragma once

#include "exam/big_question_page.h"

namespace exam {

// Question 61 of an accounting-basics paper: five amounts typed into boxes,
// graded only at hand-in.
class Form69 : public BigQuestionPage {
public:
    Form69();

    // The amount boxes of parts (1) to (5).
    forms::TextBox& Text6;
    forms::TextBox& Text5;
    forms::TextBox& Text4;
    forms::TextBox& Text3;
    forms::TextBox& Text2;

    static forms::FormDesign design();

protected:
    void formLoad() override;
    void showStoredAnswer(int) override {} // the boxes keep what was typed
};

using CalculationPage = Form69;

} // namespace exam
