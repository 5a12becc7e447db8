#pragma once

#include "exam/big_question_page.h"

namespace exam {

// Question 62 of an accounting-basics paper: five journal entries written on
// a grid of 30 lines, each a direction, an account and an amount, graded only
// at hand-in.
class Form72 : public BigQuestionPage {
public:
    Form72();

    forms::ControlArray<forms::OptionButton>& Option1; // 0 to 59: the directions
    forms::ControlArray<forms::TextBox>& Text2;        // 0 to 59: accounts and amounts
    forms::ControlArray<forms::CommandButton>& Command5; // 0 to 29: "..." of each line

    // The frame of line 0 to 29, and the line's add and remove buttons (null where it has none).
    forms::Frame& lineFrame(int line) const;
    forms::CommandButton* addButton(int line) const;
    forms::CommandButton* removeButton(int line) const;

    static forms::FormDesign design();

    void leave() override;

protected:
    void formLoad() override;
    void formUnload() override;
    void showStoredAnswer(int) override {} // the grid keeps what was entered

private:
    void addLine(int line);
    void removeLine(int line);
    void directionClicked(int option);

    std::array<int, 30> m_direction; // -1 none, else the option chosen
};

using JournalEntryPage = Form72;

} // namespace exam
