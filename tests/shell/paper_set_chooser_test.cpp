#include "shell/form10_paper_set_chooser.h"

#include "shell_stand_ins.h"

#include "app/application.h"
#include "shell/form09_analysis_window.h"
#include "shell/form143_exam_notice.h"
#include "shell/form21_mock_exam_chooser.h"
#include "shell/form59_main_menu.h"
#include "shell/form71_result_sheet.h"

#include <gtest/gtest.h>

using namespace forms;
namespace ft = forms::testing;
using shell::PaperSetChooser;
using standins::controlIn;

namespace {

// Walks indices 0 to listCount() - 1 in order; an empty list gives an empty QStringList.
QStringList listOf(const ComboBox& c)
{
    QStringList out;
    for (int i = 0; i < c.listCount(); ++i)
        out << c.list(i);
    return out;
}

// The road as the user walks it: main menu, subject and mode, paper sets.
class PaperSetChooserTest : public standins::RoadTest {
protected:
    // Option1(subject) picks the subject, and Option2(1) picks exam mode while Option2(0) picks
    // training; the chooser's Command4 then opens the set list. The defaults give subject 1 in
    // training mode.
    void open(int subject = 1, bool exam = false)
    {
        app::showStartWindow();
        ASSERT_TRUE(ft::click(form<shell::MainMenu>().Command4));
        ASSERT_TRUE(ft::click(form<shell::MockExamChooser>().Option1(subject)));
        ASSERT_TRUE(ft::click(form<shell::MockExamChooser>().Option2(exam ? 1 : 0)));
        ASSERT_TRUE(ft::click(form<shell::MockExamChooser>().Command4));
    }
    // Set numbers are 1-based as the list shows them, so chooseSet(3) picks combo index 2,
    // "全真模拟试题（第3套）".
    void chooseSet(int n) { ASSERT_TRUE(ft::choose(chooser().Combo1, n - 1)); }
    void confirm()
    {
        // Clearing here drops the entries written while opening and choosing, so the journal holds
        // only what the click sets off.
        standins::journal().clear();
        ASSERT_TRUE(ft::click(chooser().Command2));
    }
    PaperSetChooser& chooser() { return form<PaperSetChooser>(); }
};

// The first page as each subject's training start leaves it.
struct TrainingRow {
    // The Option1 index picked in the mock-exam chooser, 0 to 2, also passed to paperStem().
    int subject;
    // The only window expected on screen once training has started.
    const char* firstPage;
    QStringList returnPages;  // hand-in button reads "返回"
    QStringList captionPages; // "财经法规" and "案例分析"
    // Whether the first page's Text1 puts "A." to "D." before the four options.
    bool lettered;
};

// One row per subject; subject 1 alone has caption pages and alone shows its options without
// letters.
const TrainingRow kTraining[] = {
    {0, "Form16", {"Form16", "Form67", "Form68", "Form69", "Form72"}, {}, true},
    {1, "Form16", {"Form16", "Form67", "Form68", "Form136"}, {"Form16", "Form67", "Form68"}, false},
    {2, "Form138", {"Form138", "Form139", "Form140", "Form141"}, {}, true},
};

} // namespace

TEST_F(PaperSetChooserTest, opensWithTheTwentySetsAndTheIntroduction)
{
    // The default open() gives subject 1 in training mode, and only Form10 is on screen.
    open();
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form10"});
    EXPECT_EQ(chooser().caption(), "全国会计从业资格无纸化考试");
    EXPECT_EQ(chooser().clientWidth(), 10200);
    EXPECT_EQ(chooser().clientHeight(), 6600);
    QStringList names;
    // The expected list is built for n = 1 to 20, so the combo must hold exactly these twenty
    // entries in this order.
    for (int n = 1; n <= 20; ++n)
        names << QStringLiteral("全真模拟试题（第%1套）").arg(n);
    EXPECT_EQ(listOf(chooser().Combo1), names);
    EXPECT_EQ(chooser().Combo1.text(), "全真模拟试题（第1套）");
    // A name outside the list is refused, because the combo only takes its own entries.
    EXPECT_FALSE(ft::typeInto(chooser().Combo1, "全真模拟试题（第21套）")) << "list-only";
    EXPECT_EQ(chooser().Label1.caption(), "全国会计从业资格无纸化考试考试方式简介");
    EXPECT_EQ(chooser().Label2.caption(), "   1、考试方式：采用无纸化考试，上机操作。\n"
                                          "    2、试卷分数：满分100分。\n"
                                          "    3、考试时间：60分钟。\n"
                                          "    4、考查项目：单选题（20分）\n"
                                          "                 多选题（40分）\n"
                                          "                 判断题（20分）\n"
                                          "                 案例分析题（20分）");
    EXPECT_EQ(chooser().Label2.backColor(), 0xFFFFFFu);
    EXPECT_EQ(chooser().Label2.foreColor(), 0xFF0000u);
    EXPECT_EQ(chooser().Label3.caption(), "模拟");
    EXPECT_EQ(chooser().Label4.caption(), "考试");
    EXPECT_EQ(chooser().Frame3.caption(), "请选择试题套数");
    EXPECT_EQ(chooser().Command2.caption(), "确定");
    EXPECT_EQ(chooser().Command1.caption(), "返回");
    EXPECT_TRUE(ft::reachable(chooser().Combo1));
    EXPECT_TRUE(ft::reachable(chooser().Command2));
}

TEST_F(PaperSetChooserTest, returnAndCloseBoxForgetTheSet)
{
    open();
    // Both ways out run in turn on the same chooser. Set 9 is chosen and the window is left, which
    // unloads it; reopening it shows set 1 again because a fresh load starts on the first entry.
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "返回");
        chooseSet(9);
        if (byCloseBox)
            ASSERT_TRUE(ft::closeBox(chooser()));
        else
            ASSERT_TRUE(ft::click(chooser().Command1));
        EXPECT_EQ(ft::visibleNames(), QStringList{"Form21"});
        EXPECT_FALSE(isLoaded<PaperSetChooser>());
        ASSERT_TRUE(ft::click(form<shell::MockExamChooser>().Command4));
        EXPECT_EQ(chooser().Combo1.text(), "全真模拟试题（第1套）");
    }
}

TEST_F(PaperSetChooserTest, confirmRunsEveryLoaderInOrderAndOnlyTheChosenSetLands)
{
    open(1);
    chooseSet(3);
    confirm();
    const QStringList order{"Form80", "Form81", "Form82",  "Form83",  "Form84", "Form85",
                            "Form86", "Form87", "Form142", "Form137", "Form145"};
    QStringList expected;
    for (const QString& loader : order) {
        expected << "load " + loader;
        if (loader == "Form82")
            expected << "write Form82";
        expected << "show " + loader << "hide " + loader;
    }
    // Only the leading entries are compared; the page loads of the training start come after them.
    EXPECT_EQ(standins::journal().mid(0, expected.size()), expected);
    for (const QString& loader : order) {
        EXPECT_TRUE(isLoadedNamed(loader)) << loader.toStdString();
        EXPECT_FALSE(standins::named(loader).isVisible()) << loader.toStdString();
    }
    // Question 1's stem is the one the set-3 loader wrote for subject 1.
    EXPECT_EQ(core::module1().QuestionStem(1).toText(), standins::paperStem(1, 3));
}

// Loaders are run afresh on every "确定", also those left loaded by an
// earlier paper, so a later set lands even without a way out between.
TEST_F(PaperSetChooserTest, loadersLeftLoadedRunAfresh)
{
    open(0);
    chooseSet(5);
    // This loads Form84 while Combo1 already reads set 5, so it writes now. confirm() then clears
    // the journal, so the write checked next comes from the loader running again.
    standins::named("Form84"); // holds set 5, loaded before the choice was made
    confirm();
    EXPECT_EQ(standins::entries("write"), QStringList{"Form84"});
    EXPECT_EQ(core::module1().QuestionStem(1).toText(), standins::paperStem(0, 5));

    // The training paper is left without unloading anything, then another set.
    form<PaperSetChooser>().show();
    // Only Form16 is unloaded, so every loader stays loaded. Set 2 must still land through Form81,
    // second in the order.
    unloadNamed("Form16");
    chooseSet(2);
    confirm();
    EXPECT_EQ(standins::entries("write"), QStringList{"Form81"});
    EXPECT_EQ(core::module1().QuestionStem(1).toText(), standins::paperStem(0, 2));
}

TEST_F(PaperSetChooserTest, trainingStartsOnTheFirstPageWithTheClockStopped)
{
    for (const TrainingRow& r : kTraining) {
        SCOPED_TRACE(r.subject);
        // Each row starts from a fresh program with an empty tick count, and the FakeClock lets
        // the test advance time by hand.
        ft::resetAll();
        standins::ticks().clear();
        ft::FakeClock clock;
        open(r.subject);
        chooseSet(4);
        confirm();

        // Form69 and Form72 show themselves in formLoad, yet only the first page may stay visible.
        EXPECT_EQ(ft::visibleNames(), QStringList{r.firstPage}) << "self-showing pages are hidden again";
        QStringList pageLoads;
        // entries() strips "load ", leaving for example "Form16"; mid(4) gives "16", and isPage
        // filters out loaders and other windows.
        for (const QString& n : standins::entries("load"))
            if (standins::isPage(n.mid(4).toInt()))
                pageLoads << n;
        EXPECT_EQ(pageLoads, r.returnPages) << "the pages are reached in the order of the steps";
        EXPECT_TRUE(isLoaded<PaperSetChooser>());
        EXPECT_EQ(chooser().Combo1.text(), "全真模拟试题（第4套）");
        EXPECT_EQ(core::module1().CurrentQuestion.toInt(), 1);
        EXPECT_EQ(controlIn<Label>(r.firstPage, "Label10").backColor(), core::ColorCurrent);
        const QString stem = standins::paperStem(r.subject, 4);
        EXPECT_EQ(controlIn<TextBox>(r.firstPage, "Text1").text(),
                  r.lettered ? stem + "\r\nA.甲\r\nB.乙\r\nC.丙\r\nD.丁" : stem + "\r\n甲\r\n乙\r\n丙\r\n丁");
        EXPECT_EQ(form<shell::AnalysisWindow>().Text1.text(), "答案：B\r\n分析：" + stem + " 评析");
        EXPECT_FALSE(form<shell::AnalysisWindow>().isVisible());

        for (const shell::ExamPage& page : shell::examPages()) {
            SCOPED_TRACE(page.name.toStdString());
            const bool touched = r.returnPages.contains(page.name);
            EXPECT_EQ(isLoadedNamed(page.name), touched) << "only this paper's pages are loaded";
            if (!touched)
                continue;
            const QString& name = page.name;
            EXPECT_EQ(controlIn<CommandButton>(name, "Command1").caption(), "返回");
            EXPECT_TRUE(controlIn<CommandButton>(name, "Command3").visible());
            const bool captioned = r.captionPages.contains(page.name);
            // Pages outside captionPages keep their design captions "会计基础 " and "计算分析".
            EXPECT_EQ(controlIn<Label>(name, "Label68").caption(), captioned ? "财经法规" : "会计基础 ");
            EXPECT_EQ(controlIn<Label>(name, "Label61").caption(), captioned ? "案例分析" : "计算分析");
        }
        clock.advanceSeconds(5);
        EXPECT_EQ(standins::ticks()[QString(r.firstPage).mid(4).toInt()], 0) << "the countdown does not run";
    }
}

TEST_F(PaperSetChooserTest, aTrainingPaperStartsWithoutEarlierAnswersOrMarks)
{
    open(1);
    // Answers 3 and 70 and the colors of result cell 3 are set before confirming, to show they are
    // cleared.
    core::module1().UserAnswer.set(3, "C");
    core::module1().UserAnswer.set(70, "AB");
    form<shell::ResultSheet>().Label10(3).setBackColor(core::ColorAnswered);
    form<shell::ResultSheet>().Label10(3).setForeColor(core::ColorCorrect);
    confirm();
    for (int i = 1; i <= 70; ++i)
        EXPECT_EQ(core::module1().UserAnswer(i), "") << i;
    // confirm() unloads the result sheet, so the next form<ResultSheet>() loads it anew with
    // design colors.
    EXPECT_FALSE(isLoaded<shell::ResultSheet>());
    EXPECT_EQ(form<shell::ResultSheet>().Label10(3).backColor(), core::ColorUnanswered);
    EXPECT_EQ(form<shell::ResultSheet>().Label10(3).foreColor(), form<shell::ResultSheet>().Label10(3).designForeColor());
}

TEST_F(PaperSetChooserTest, aSetWithoutLoaderShowsWhatTheArraysHold)
{
    open(1);
    chooseSet(20);
    confirm();
    EXPECT_TRUE(standins::entries("write").isEmpty());
    EXPECT_EQ(controlIn<TextBox>("Form16", "Text1").text(), "\r\n\r\n\r\n\r\n");
    EXPECT_EQ(form<shell::AnalysisWindow>().Text1.text(), "答案：\r\n分析：");
    // Reading the empty arrays stays within their bounds.
    EXPECT_EQ(ft::boundsViolations(), 0);
}

TEST_F(PaperSetChooserTest, examModeRunsTheLoadersAndShowsTheNotice)
{
    // Subject 2 in exam mode with set 1. Form80, first in the order, writes, and the notice is
    // shown instead of a page.
    open(2, true);
    chooseSet(1);
    confirm();
    EXPECT_EQ(standins::entries("write"), QStringList{"Form80"});
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form143"});
    EXPECT_TRUE(isLoaded<PaperSetChooser>());
    for (const shell::ExamPage& page : shell::examPages())
        EXPECT_FALSE(isLoadedNamed(page.name)) << page.name.toStdString();
}

TEST_F(PaperSetChooserTest, withoutThePagesTrainingLeavesTheChooserAsItIs)
{
    open(1);
    standins::All::remove();
    confirm();
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form10"});
    EXPECT_FALSE(ft::ended());
}
