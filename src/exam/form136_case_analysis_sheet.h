#pragma once

#include "exam/big_question_page.h"

namespace exam {

// Questions 61 and 62 of a financial-regulations paper: two cases of five
// parts each, answered with one set of five rows of boxes that serve both.
class Form136 : public BigQuestionPage {
public:
    Form136();

    // Check1 to Check5: the boxes of parts (1) to (5), elements 1 to 4 for A to D.
    std::array<forms::ControlArray<forms::CheckBox>*, 5> parts;
    std::array<forms::Label*, 5> partLabels; // "(1)" to "(5)"

    // The state-card index of part k (1 to 5) of the case on screen.
    static int partIndex(int caseNumber, int part) { return (caseNumber == 61 ? 60 : 65) + part; }

    void arrive(int n) override;
    static forms::FormDesign design();

protected:
    void showStoredAnswer(int n) override;
    void analysis() override;

private:
    void partClicked(int part);
};

using CaseAnalysisSheet = Form136;

} // namespace exam
