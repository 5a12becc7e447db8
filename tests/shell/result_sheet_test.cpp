/*
 * Tests the result sheet that an exam-mode paper shows after hand-in. It checks the sheet's
 * 70-cell card in design state, lookup by cell number, and what the three buttons and the close
 * box do to the card, the pages and the windows. SetUp reaches Form16 of set 7 through the menus
 * without clicking a subject. answerAndHandIn sets cell colors, an answer and the score label
 * directly. expectCardKept checks that those values, and untouched cell 3, are unchanged
 * afterwards. The shared journal records which windows a step loads and unloads.
 */
#include "shell/form71_result_sheet.h"

#include "shell_stand_ins.h"

#include "app/application.h"
#include "shell/form09_analysis_window.h"
#include "shell/form10_paper_set_chooser.h"
#include "shell/form143_exam_notice.h"
#include "shell/form17_time_alarm.h"
#include "shell/form21_mock_exam_chooser.h"
#include "shell/form59_main_menu.h"

#include <QFontInfo>

#include <gtest/gtest.h>

using namespace forms;
namespace ft = forms::testing;
using shell::ResultSheet;
using standins::controlIn;

namespace {

// The pages of a regulations paper.
const QStringList kPaperPages{"Form16", "Form67", "Form68", "Form136"};

// An exam-mode paper of the regulations subject, set 7, running on its first page.
class ResultSheetTest : public standins::RoadTest {
protected:
    // Combo index 6 is set 7. The notice's Command1 starts the paper. A fatal failure here skips
    // the test body.
    void SetUp() override
    {
        RoadTest::SetUp();
        app::showStartWindow();
        ASSERT_TRUE(ft::click(form<shell::MainMenu>().Command4));
        ASSERT_TRUE(ft::click(form<shell::MockExamChooser>().Option2(1)));
        ASSERT_TRUE(ft::click(form<shell::MockExamChooser>().Command4));
        ASSERT_TRUE(ft::choose(form<shell::PaperSetChooser>().Combo1, 6));
        ASSERT_TRUE(ft::click(form<shell::PaperSetChooser>().Command2));
        ASSERT_TRUE(ft::click(form<shell::ExamNotice>().Command1));
        ASSERT_EQ(ft::visibleNames(), QStringList{"Form16"});
    }
    ResultSheet& sheet() { return form<ResultSheet>(); }
    // What the pages and the hand-in do to the card, then the hand-in shows the sheet.
    void answerAndHandIn()
    {
        // Cell 1 is answered and correct, cell 2 is marked, and cell 66, captioned "62(1)", is
        // answered. Cell 3 stays untouched as the control.
        sheet().Label10(1).setBackColor(core::ColorAnswered);
        sheet().Label10(1).setForeColor(core::ColorCorrect);
        sheet().Label10(2).setBackColor(core::ColorMarked);
        sheet().Label10(66).setBackColor(core::ColorAnswered);
        core::module1().UserAnswer.set(1, "B");
        // Label2 carries the score caption that the hand-in would set.
        sheet().Label2.setCaption("1");
        sheet().show();
    }
    void expectCardKept()
    {
        EXPECT_EQ(sheet().Label10(1).backColor(), core::ColorAnswered);
        EXPECT_EQ(sheet().Label10(1).foreColor(), core::ColorCorrect);
        EXPECT_EQ(sheet().Label10(2).backColor(), core::ColorMarked);
        EXPECT_EQ(sheet().Label10(66).backColor(), core::ColorAnswered);
        EXPECT_EQ(sheet().Label10(3).backColor(), core::ColorUnanswered);
        EXPECT_EQ(core::module1().UserAnswer(1), "B");
        EXPECT_EQ(sheet().Label2.caption(), "1");
    }
};

} // namespace

TEST_F(ResultSheetTest, theCardHasSeventyCellsInItsDesignState)
{
    const ResultSheet& s = sheet();
    EXPECT_EQ(s.caption(), "考试评判结果");
    EXPECT_EQ(s.clientWidth(), 8430);
    EXPECT_EQ(s.clientHeight(), 3645);
    EXPECT_FALSE(s.isVisible()) << "loaded hidden by its first reference";
    ASSERT_EQ(s.Label10.count(), 70);
    EXPECT_EQ(s.Label10.lowerBound(), 1);
    // Cells 1 to 60 sit in rows of ten: left = 120 + 480 * ((i-1) % 10), top = 120 + 360 * ((i-1)
    // / 10). For cell 37, (36 % 10) = 6 gives 3000 and (36 / 10) = 3 gives 1200. Cells 61 to 70
    // are 615 wide, 720 apart, in rows at 2280 and 2640.
    const struct {
        int index;
        const char* caption;
        int left, top, width;
    } cells[] = {
        {1, "1", 120, 120, 255},        {10, "10", 4440, 120, 255},     {11, "11", 120, 480, 255},
        {60, "60", 4440, 1920, 255},    {61, "61(1)", 120, 2280, 615},  {65, "61(5)", 3000, 2280, 615},
        {66, "62(1)", 120, 2640, 615},  {70, "62(5)", 3000, 2640, 615}, {37, "37", 3000, 1200, 255},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.index);
        const Label& cell = s.Label10(c.index);
        EXPECT_EQ(cell.caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(QRect(cell.left(), cell.top(), cell.width(), cell.height()), QRect(c.left, c.top, c.width, 255));
    }
    QStringList captions;
    // The captions are 1 to 60, then 61(1) to 61(5) and 62(1) to 62(5); index i - 1 picks cell i's
    // caption.
    for (int i = 1; i <= 60; ++i)
        captions << QString::number(i);
    captions << "61(1)" << "61(2)" << "61(3)" << "61(4)" << "61(5)" << "62(1)" << "62(2)" << "62(3)" << "62(4)"
             << "62(5)";
    for (int i = 1; i <= 70; ++i) {
        const Label& cell = s.Label10(i);
        EXPECT_EQ(cell.caption(), captions[i - 1]);
        EXPECT_EQ(cell.backColor(), core::ColorUnanswered) << i;
        // Only that the design fore color is not the correct-answer color is checked.
        EXPECT_NE(cell.foreColor(), core::ColorCorrect) << i;
        EXPECT_TRUE(cell.visible()) << i;
        EXPECT_EQ(cell.alignment(), Align::Center) << i;
        EXPECT_EQ(cell.fontName(), "宋体");
        EXPECT_EQ(cell.fontSize(), 9);
        EXPECT_TRUE(cell.fontBold());
    }
    EXPECT_EQ(s.Label1.caption(), "本次考试得分：");
    EXPECT_EQ(s.Label2.caption(), "Label2");
    EXPECT_EQ(s.Label2.foreColor(), 0xFFu);
    EXPECT_EQ(s.Label77.caption(), "说明：");
    EXPECT_EQ(s.Label79.caption(), "1.此背景颜色代表标记题目；");
    EXPECT_EQ(s.Label79.backColor(), core::ColorMarked);
    EXPECT_EQ(s.Label80.caption(), "2.此背景颜色代表已做题目；");
    EXPECT_EQ(s.Label80.backColor(), core::ColorAnswered);
    EXPECT_EQ(s.Label3.caption(), "3.黄色字体代表做对题目；");
    EXPECT_EQ(s.Label3.foreColor(), core::ColorCorrect);
    EXPECT_EQ(s.Command1.caption(), "重做试题并可重新提交评分");
    EXPECT_EQ(s.Command3.caption(), "我想直接看试题评析");
    EXPECT_EQ(s.Command2.caption(), "退出考试");
}

TEST_F(ResultSheetTest, aMarkForNoCellIsSkipped)
{
    // Any number outside 1 to 70 gives nullptr, so a mark for it is skipped.
    for (int n : {0, 71, -1, 180})
        EXPECT_EQ(sheet().cell(n), nullptr) << n;
    EXPECT_EQ(controlOf<Label>(formNamed("Form71"), "Label10", 71), nullptr);
    EXPECT_EQ(sheet().cell(70), &sheet().Label10(70));
    // None of these lookups indexed outside the array.
    EXPECT_EQ(ft::boundsViolations(), 0);
}

TEST_F(ResultSheetTest, redoKeepsEverythingAndShowsTheReminders)
{
    answerAndHandIn();
    // Command1 keeps the sheet loaded and the card intact and leaves the page under it on screen.
    ASSERT_TRUE(ft::click(sheet().Command1));
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form16"}) << "the page under the sheet stays";
    EXPECT_TRUE(isLoaded<ResultSheet>());
    expectCardKept();
    for (const shell::ExamPage& page : shell::examPages()) {
        SCOPED_TRACE(page.name.toStdString());
        if (!kPaperPages.contains(page.name)) {
            EXPECT_FALSE(isLoadedNamed(page.name)) << "no page of another paper is loaded";
            continue;
        }
        EXPECT_TRUE(controlIn<Label>(page.name, page.redoReminder).visible());
        // Each loaded paper page shows its reminder, reads "交卷" on Command1 again and hides
        // Command3.
        EXPECT_EQ(controlIn<CommandButton>(page.name, "Command1").caption(), "交卷") << "hand-in grades again";
        EXPECT_FALSE(controlIn<CommandButton>(page.name, "Command3").visible());
    }
    // Handed in again: the same sheet with the same three buttons.
    sheet().show();
    EXPECT_TRUE(ft::reachable(sheet().Command1));
    EXPECT_TRUE(ft::reachable(sheet().Command2));
    EXPECT_TRUE(ft::reachable(sheet().Command3));
}

TEST_F(ResultSheetTest, reviewShowsTheAnalysisButtonsAndTurnsHandInIntoReturn)
{
    answerAndHandIn();
    // Command3 keeps the card, shows each loaded page's Command3 and reminder, and turns its
    // Command1 into "返回".
    ASSERT_TRUE(ft::click(sheet().Command3));
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form16"});
    expectCardKept();
    for (const shell::ExamPage& page : shell::examPages()) {
        SCOPED_TRACE(page.name.toStdString());
        if (!kPaperPages.contains(page.name)) {
            EXPECT_FALSE(isLoadedNamed(page.name)) << "no page of another paper is loaded";
            continue;
        }
        EXPECT_TRUE(controlIn<CommandButton>(page.name, "Command3").visible());
        EXPECT_EQ(controlIn<CommandButton>(page.name, "Command1").caption(), "返回");
        EXPECT_TRUE(controlIn<Label>(page.name, page.redoReminder).visible());
    }
    EXPECT_TRUE(form<shell::MockExamChooser>().Option2(1).value()) << "the mode stays exam mode";
}

TEST_F(ResultSheetTest, quitUnloadsThePaperInOrderAndReturnsToTheSameSet)
{
    // Windows the list names that happen to be loaded, and some it must leave alone.
    standins::named("Form13");
    standins::named("Form77");
    form<shell::TimeAlarm>().show();
    standins::named("Form1");
    answerAndHandIn();
    const QStringList loadedBefore = ft::loadedNames();
    // The list of loaded windows is taken first, and the journal is cleared, so only the quit's
    // entries remain.
    standins::journal().clear();

    ASSERT_TRUE(ft::click(sheet().Command2));
    // Lets work that the click left pending run before anything is checked.
    ft::settle();

    // The order of the design, over those loaded.
    const QStringList order{"Form13",  "Form15",  "Form16",  "Form67",  "Form68",  "Form69",  "Form72",  "Form73",
                            "Form74",  "Form75",  "Form76",  "Form77",  "Form78",  "Form79",  "Form80",  "Form81",
                            "Form82",  "Form83",  "Form84",  "Form85",  "Form86",  "Form87",  "Form137", "Form136",
                            "Form138", "Form139", "Form140", "Form141", "Form142", "Form145"};
    // The design order, filtered to what was loaded: 4 paper pages, 11 loaders, Form13 and Form77,
    // which makes 17.
    QStringList expected;
    for (const QString& n : order)
        if (loadedBefore.contains(n))
            expected << n;
    EXPECT_EQ(expected.size(), 17) << "the paper's pages, the loaders and two others";
    EXPECT_EQ(standins::entries("unload"), expected);
    // Unloading never loads a window that was not loaded.
    EXPECT_TRUE(standins::entries("load").isEmpty()) << "windows not loaded stay unloaded";
    for (const QString& n : order + QStringList{"Form71"})
        EXPECT_FALSE(isLoadedNamed(n)) << n.toStdString();
    for (const char* kept : {"Form9", "Form143", "Form17", "Form21", "Form1", "Form10"})
        EXPECT_TRUE(isLoadedNamed(kept)) << kept;
    // The chooser comes back on set 7, and the alarm stays on screen.
    EXPECT_EQ(ft::visibleNames(), (QStringList{"Form10", "Form17"}));
    EXPECT_EQ(form<shell::PaperSetChooser>().Combo1.text(), "全真模拟试题（第7套）");

    // The next paper loads afresh on fresh pages and a fresh card.
    standins::journal().clear();
    // Form86, seventh in the loader order, holds set 7. Afterwards every cell and Form16's Label56
    // are back in their design state.
    ASSERT_TRUE(ft::click(form<shell::PaperSetChooser>().Command2));
    EXPECT_EQ(standins::entries("write"), QStringList{"Form86"});
    ASSERT_TRUE(ft::click(form<shell::ExamNotice>().Command1));
    for (int i = 1; i <= 70; ++i)
        EXPECT_EQ(sheet().Label10(i).backColor(), core::ColorUnanswered) << i;
    EXPECT_FALSE(controlIn<Label>("Form16", "Label56").visible());
}

TEST_F(ResultSheetTest, closeBoxHidesTheSheetAndKeepsTheCard)
{
    answerAndHandIn();
    // The close box only hides the sheet, so the card survives.
    ASSERT_TRUE(ft::closeBox(sheet()));
    EXPECT_TRUE(isLoaded<ResultSheet>());
    EXPECT_FALSE(sheet().isVisible());
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form16"});
    expectCardKept();
}
