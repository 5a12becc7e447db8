/*
 * Lays out and drives the mock paper's result sheet: the 70 cells of the state card placed by
 * stateCell, the score, a colour legend and three buttons. Redo hides the sheet and shows each
 * paper page's redo reminder. Viewing the analysis also reveals each page's Command3 and
 * recaptions its Command1 before showing the reminders. Quitting unloads the windows
 * quitExamUnloads names and shows Form10. The pages touched are those pagesInUse reports for the
 * exam-mode subject read from Form21.
 */
#include "shell/form71_result_sheet.h"

#include "shell/exam_windows.h"
#include "shell/form10_paper_set_chooser.h"
#include "shell/form21_mock_exam_chooser.h"

#include "core/module1.h"
#include "forms/named.h"

namespace shell {

using namespace forms;

namespace {
const FontSpec kSong9Bold{"宋体", 9, true};

} // namespace

StateCell stateCell(int i)
{
    if (i <= 60) {
        const int r = (i - 1) / 10, c = (i - 1) % 10;
        // Cells 1 to 60 form a grid of ten per row, 480 apart across and 360 down: cell 23 gives r
        // 2 and c 2, so left 1080 and top 840.
        return {QString::number(i), 120 + 480 * c, 120 + 360 * r, 255, 255};
    }
    // Index 60 + k is part k of question 61, index 65 + k part k of question 62.
    const int question = i <= 65 ? 61 : 62;
    const int k = i - (question == 61 ? 60 : 65);
    // Part cells are 615 wide and 720 apart, on rows below the grid's last row (top 1920): cell 63
    // is part 3 of question 61, captioned "61(3)", at left 1560 and top 2280.
    return {QStringLiteral("%1(%2)").arg(question).arg(k), 120 + 720 * (k - 1), question == 61 ? 2280 : 2640, 615, 255};
}

FormDesign Form71::design()
{
    FormDesign d;
    d.name = QStringLiteral("Form71");
    d.caption = QStringLiteral("考试评判结果");
    d.clientWidth = 8430;
    d.clientHeight = 3645;

    for (int i = 1; i <= kStateCells; ++i) {
        const StateCell c = stateCell(i);
        // Label10 is indexed from 1, so cell n belongs to question n, and every cell starts in the
        // unanswered colour.
        d.label("Label10", i).at(c.left, c.top, c.width, c.height).caption(c.caption).back(core::ColorUnanswered)
            .alignment(Align::Center).font(kSong9Bold);
    }
    d.label("Label1").at(5520, 480, 1335, 255).caption("本次考试得分：");
    d.label("Label2").at(6960, 360, 855, 495).caption("Label2").fore(0xFF).font("黑体", 15.75, true);
    d.label("Label77").at(5520, 1080, 2535, 255).caption("说明：").back(0xFFFF).fore(0x8000);
    d.label("Label79").at(5520, 1440, 2535, 255).caption("1.此背景颜色代表标记题目；").back(core::ColorMarked);
    d.label("Label80").at(5520, 1800, 2535, 255).caption("2.此背景颜色代表已做题目；").back(core::ColorAnswered);
    d.label("Label3").at(5520, 2160, 2535, 255).caption("3.黄色字体代表做对题目；").back(core::ColorAnswered)
        .fore(core::ColorCorrect).font(kSong9Bold);
    d.button("Command1").at(840, 3120, 2415, 375).caption("重做试题并可重新提交评分");
    d.button("Command3").at(3600, 3120, 2295, 375).caption("我想直接看试题评析");
    d.button("Command2").at(6360, 3120, 1095, 375).caption("退出考试");
    return d;
}

Form71::Form71()
    : Form(design()), Label10(controlArray<Label>("Label10")), Label1(label("Label1")), Label2(label("Label2")),
      Label77(label("Label77")), Label79(label("Label79")), Label80(label("Label80")), Label3(label("Label3")),
      Command1(button("Command1")), Command3(button("Command3")), Command2(button("Command2"))
{
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
}

// Redo: the answers, the card, the score and the clock stay; the page under
// the sheet still hands in, so the next hand-in grades the card again.
void Form71::Command1_Click()
{
    hide();
    showRedoReminders();
}

void Form71::Command2_Click()
{
    hide();
    for (const QString& name : quitExamUnloads()) {
        if (name == this->name())
            unload();
        else
            unloadNamed(name);
    }
    form<Form10>().show();
}

void Form71::Command3_Click()
{
    hide();
    // controlOf yields null for a page that lacks the button, and such a page is passed over.
    const auto pages = pagesInUse(form<Form21>().subjectIn(Form21::ExamMode));
    for (Form* page : pages)
        if (auto* b = controlOf<CommandButton>(page, QStringLiteral("Command3")))
            b->setVisible(true);
    // The hand-in button now leaves the paper without grading it.
    for (Form* page : pages)
        if (auto* b = controlOf<CommandButton>(page, QStringLiteral("Command1")))
            b->setCaption(QStringLiteral("返回"));
    showRedoReminders();
}

void Form71::showRedoReminders()
{
    // Each page's reminder label is named in its examPages() entry, which is matched to the page
    // by form name.
    for (Form* page : pagesInUse(form<Form21>().subjectIn(Form21::ExamMode)))
        for (const ExamPage& p : examPages())
            if (p.name == page->name())
                if (auto* l = controlOf<Label>(page, p.redoReminder))
                    l->setVisible(true);
}

} // namespace shell
