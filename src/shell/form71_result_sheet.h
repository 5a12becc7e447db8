#pragma once

#include "forms/form.h"

#include <QString>

namespace shell {

// Where cell i (1 to 70) of the state card stands and what it reads: "1" to
// "60", then the five parts of question 61 and of question 62.
struct StateCell {
    QString caption;
    int left, top, width, height;
};
StateCell stateCell(int i);
constexpr int kStateCells = 70;

// The result of a mock paper, and all along the paper the holder of its
// QuestionStateCard: the colours of Label10(1) to Label10(70), which every
// page writes and reads by name and the hand-in counts. Its close box hides
// it, since unloading would discard the card.
class Form71 : public forms::Form {
public:
    Form71();

    forms::ControlArray<forms::Label>& Label10; // the QuestionStateCard
    forms::Label& Label1;
    forms::Label& Label2; // the score
    forms::Label& Label77;
    forms::Label& Label79;
    forms::Label& Label80;
    forms::Label& Label3;
    forms::CommandButton& Command1; // 重做试题并可重新提交评分
    forms::CommandButton& Command3; // 我想直接看试题评析
    forms::CommandButton& Command2; // 退出考试

    // Cell n of the card, or null when n names no cell (a mark for it is skipped).
    forms::Label* cell(int n) const { return Label10.find(n); }

    void closeBox() override { hide(); }
    static forms::FormDesign design();

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void showRedoReminders();
};

using ResultSheet = Form71;

} // namespace shell
