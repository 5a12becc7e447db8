/*
 * Drives the road from the main menu through the mock-exam chooser and the paper-set chooser to
 * the exam notice, then checks the notice's text for each subject and what its two ways out do.
 * toNotice walks that road, reusing the chooser when it is already loaded instead of starting
 * over. leavePaper does what a page's own exit does. The entering test checks which pages load, in
 * what order, and that only the chosen paper's countdown advances under a fake clock. Another test
 * leaves the answer state dirty and checks that a second entry clears it.
 */
#include "shell/form143_exam_notice.h"

#include "shell_stand_ins.h"

#include "app/application.h"
#include "shell/form09_analysis_window.h"
#include "shell/form10_paper_set_chooser.h"
#include "shell/form21_mock_exam_chooser.h"
#include "shell/form59_main_menu.h"
#include "shell/form71_result_sheet.h"

#include <gtest/gtest.h>

using namespace forms;
namespace ft = forms::testing;
using shell::ExamNotice;
using standins::controlIn;

namespace {

// From the main menu to the notice in exam mode, as the user goes.
class ExamNoticeTest : public standins::RoadTest {
protected:
    void toNotice(int subject, int set = 1)
    {
        // On a fresh run the chooser is not loaded, so the start window is opened and its 模拟考试
        // button pressed; later calls in the same test skip this.
        if (!isLoaded<shell::MockExamChooser>()) {
            app::showStartWindow();
            ASSERT_TRUE(ft::click(form<shell::MainMenu>().Command4));
        }
        // Subject and exam mode are picked only while the chooser is on screen; when it is hidden
        // behind the paper-set chooser, the earlier choice stands.
        if (form<shell::MockExamChooser>().isVisible()) {
            ASSERT_TRUE(ft::click(form<shell::MockExamChooser>().Option1(subject)));
            ASSERT_TRUE(ft::click(form<shell::MockExamChooser>().Option2(1)));
            ASSERT_TRUE(ft::click(form<shell::MockExamChooser>().Command4));
        }
        // Combo1 is zero-based while set numbers start at 1, so set 6 picks index 5.
        ASSERT_TRUE(ft::choose(form<shell::PaperSetChooser>().Combo1, set - 1));
        ASSERT_TRUE(ft::click(form<shell::PaperSetChooser>().Command2));
        ASSERT_EQ(ft::visibleNames(), QStringList{"Form143"});
    }
    ExamNotice& notice() { return form<ExamNotice>(); }
    // What a page's own way out does: back to the paper sets, pages and loaders unloaded.
    void leavePaper()
    {
        form<shell::PaperSetChooser>().show();
        // Every exam page is unloaded by name, whether or not this paper loaded it.
        for (const shell::ExamPage& p : shell::examPages())
            unloadNamed(p.name);
    }
};

const QString kCommonHead = "                   考生须知";

} // namespace

TEST_F(ExamNoticeTest, theNoticeNamesTheChosenSubjectAtEveryShowing)
{
    const struct {
        int subject;
        const char* line2;
        const char* line5;
        const char* line8;
    } rows[] = {
        {1, "考试科目：  财经法规与会计职业道德", "考试内容：  单选题         20题       20分",
         "            案例分析题      2题       20分"},
        {0, "考试科目：  会计基础", "考试内容：  单选题         20题       20分", "            计算分析题      2题       20分"},
        {2, "考试科目：  会计电算化", "考试内容：  单选题         10题       10分", "            实务操作题     15题       60分"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line2);
        // From the second row on, the previous row's notice is still loaded. Closing it shows
        // Form10, and that form's 返回 brings the chooser back into view, so toNotice can pick the
        // next subject.
        if (isLoaded<shell::MockExamChooser>()) {
            // Back up the road without starting: the notice's close box, then the choosers' 返回.
            ASSERT_TRUE(ft::closeBox(notice()));
            ASSERT_EQ(ft::visibleNames(), QStringList{"Form10"});
            ASSERT_TRUE(ft::click(form<shell::PaperSetChooser>().Command1));
        }
        toNotice(r.subject);
        const QStringList lines = notice().Text1.text().split("\r\n");
        // Split on CRLF, each subject's notice has exactly thirteen lines; only the head, subject,
        // time, score, first and last content lines and two rule lines are compared.
        ASSERT_EQ(lines.size(), 13);
        EXPECT_EQ(lines[0], kCommonHead);
        EXPECT_EQ(lines[1], QString::fromUtf8(r.line2));
        EXPECT_EQ(lines[2], "考试时间：  60分钟");
        EXPECT_EQ(lines[3], "总    分：  100分");
        EXPECT_EQ(lines[4], QString::fromUtf8(r.line5));
        EXPECT_EQ(lines[7], QString::fromUtf8(r.line8));
        EXPECT_EQ(lines[8], "注意事项：  1.考生进入考场后不得自带文稿、笔记、教材及辅导材料、书包等其它与考试无关的物品；");
        EXPECT_EQ(lines[12], "            5.在考试过程中如遇（停电、机器故障）等问题，请立即示意监考老师为其解决。");
    }
    EXPECT_EQ(notice().caption(), "会计从业资格无纸化考试");
    EXPECT_EQ(notice().clientWidth(), 11490);
    EXPECT_EQ(notice().clientHeight(), 7680);
    EXPECT_EQ(notice().Label5.caption(), "会计从业资格");
    EXPECT_EQ(notice().Label5.foreColor(), 0x80FFu);
    EXPECT_EQ(notice().Label3.caption(), "无纸化考试");
    EXPECT_EQ(notice().Label2.caption(), "考生须知");
    EXPECT_EQ(notice().Label2.foreColor(), 0x808000u);
    EXPECT_EQ(notice().Command1.caption(), "进入考试");
    EXPECT_EQ(notice().Command1.backColor(), 0x80FFu);
    EXPECT_EQ(notice().Text1.scrollBars(), ScrollBars::Vertical);
}

TEST_F(ExamNoticeTest, withoutAnExamSubjectEveryLineIsEmpty)
{
    // Twelve CRLF pairs split into thirteen empty lines, so the empty notice keeps the same line
    // count as a filled one.
    EXPECT_EQ(ExamNotice::notice(std::nullopt), QString("\r\n").repeated(12));
}

TEST_F(ExamNoticeTest, enteringStartsTheChosenPaperAloneWithItsClockRunning)
{
    const struct {
        int subject;
        const char* first;
        const char* other;
        bool captions;
        bool lettered;
        QStringList pageLoads;
    } rows[] = {
        {0, "Form16", "Form138", false, true, {"Form16", "Form69", "Form72", "Form67", "Form68"}},
        {1, "Form16", "Form138", true, false, {"Form16", "Form67", "Form68", "Form136"}},
        {2, "Form138", "Form16", false, true, {"Form138", "Form139", "Form140", "Form141"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.first + std::to_string(r.subject));
        // Each row starts from nothing, with its own fake clock and an empty tick record, so
        // counts from an earlier row cannot carry into this one.
        ft::resetAll();
        standins::ticks().clear();
        ft::FakeClock clock;
        toNotice(r.subject, 6);
        // The journal is cleared after the road, so only loads caused by 进入考试 are compared with
        // pageLoads.
        standins::journal().clear();
        ASSERT_TRUE(ft::click(notice().Command1));

        EXPECT_EQ(ft::visibleNames(), QStringList{r.first});
        EXPECT_EQ(standins::entries("load"), r.pageLoads) << "the pages are reached in the order of the steps";
        EXPECT_TRUE(isLoaded<ExamNotice>()) << "hidden, not unloaded";
        EXPECT_EQ(core::module1().CurrentQuestion.toInt(), 1);
        EXPECT_EQ(controlIn<Label>(r.first, "Label10").backColor(), core::ColorCurrent);
        const QString stem = standins::paperStem(r.subject, 6);
        // Subjects 0 and 2 letter their options A. to D.; subject 1 lists them bare.
        EXPECT_EQ(controlIn<TextBox>(r.first, "Text1").text(),
                  r.lettered ? stem + "\r\nA.甲\r\nB.乙\r\nC.丙\r\nD.丁" : stem + "\r\n甲\r\n乙\r\n丙\r\n丁");
        EXPECT_EQ(form<shell::AnalysisWindow>().Text1.text(), "答案：B\r\n分析：" + stem + " 评析");
        for (const shell::ExamPage& page : shell::examPages()) {
            SCOPED_TRACE(page.name.toStdString());
            if (!r.pageLoads.contains(page.name)) {
                EXPECT_FALSE(isLoadedNamed(page.name)) << "no page of another paper is loaded";
                continue;
            }
            EXPECT_FALSE(controlIn<CommandButton>(page.name, "Command3").visible()) << "no analysis before hand-in";
            EXPECT_EQ(controlIn<CommandButton>(page.name, "Command1").caption(), "交卷");
            EXPECT_FALSE(controlIn<Label>(page.name, page.redoReminder).visible());
            // Only subject 1 relabels, and only on Form16, Form67 and Form68; every other loaded
            // page keeps the basics captions.
            const bool captioned = r.captions && (page.name == "Form16" || page.name == "Form67" || page.name == "Form68");
            EXPECT_EQ(controlIn<Label>(page.name, "Label68").caption(), captioned ? "财经法规" : "会计基础 ");
            EXPECT_EQ(controlIn<Label>(page.name, "Label61").caption(), captioned ? "案例分析" : "计算分析");
        }
        clock.advanceSeconds(3);
        // Ticks are keyed by the page number taken from the name: "Form16".mid(4) is "16", so
        // Form16 counts at key 16. After three fake seconds the running paper shows 3 and the
        // other paper kind shows 0.
        EXPECT_EQ(standins::ticks()[QString(r.first).mid(4).toInt()], 3) << "the paper's countdown runs";
        EXPECT_EQ(standins::ticks()[QString(r.other).mid(4).toInt()], 0) << "the other paper kind's does not";
    }
}

// A second exam in the same run, left through a review's way out rather than
// 退出考试, still starts from empty answers and a fresh card.
TEST_F(ExamNoticeTest, aSecondExamStartsCleanAfterAnyWayOut)
{
    toNotice(1, 2);
    ASSERT_TRUE(ft::click(notice().Command1));
    // The first exam is left dirty: two answers set, three result-sheet cells recoloured and cell
    // 70 hidden. It is then left through the result sheet's Command3 and leavePaper rather than
    // 退出考试.
    core::module1().UserAnswer.set(1, "A");
    core::module1().UserAnswer.set(45, "√");
    form<shell::ResultSheet>().Label10(1).setBackColor(core::ColorAnswered);
    form<shell::ResultSheet>().Label10(1).setForeColor(core::ColorCorrect);
    form<shell::ResultSheet>().Label10(45).setBackColor(core::ColorMarked);
    form<shell::ResultSheet>().Label10(70).setVisible(false);
    form<shell::ResultSheet>().show();
    ASSERT_TRUE(ft::click(form<shell::ResultSheet>().Command3));
    leavePaper();

    toNotice(1, 2);
    ASSERT_TRUE(ft::click(notice().Command1));
    // All 70 answers and cells are checked, not only the dirtied ones, so any cell the reset
    // passes over would show.
    for (int i = 1; i <= 70; ++i) {
        EXPECT_EQ(core::module1().UserAnswer(i), "") << i;
        Label& cell = form<shell::ResultSheet>().Label10(i);
        EXPECT_EQ(cell.backColor(), core::ColorUnanswered) << i;
        EXPECT_EQ(cell.foreColor(), cell.designForeColor()) << i;
        EXPECT_TRUE(cell.visible()) << i;
    }
    EXPECT_EQ(controlIn<CommandButton>("Form16", "Command1").caption(), "交卷");
}

TEST_F(ExamNoticeTest, closeBoxLeadsBackToThePaperSets)
{
    toNotice(0, 8);
    ASSERT_TRUE(ft::closeBox(notice()));
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form10"});
    EXPECT_FALSE(ft::ended());
    // Set 8 sits at index 7, and the chooser still shows it after the notice closes.
    EXPECT_EQ(form<shell::PaperSetChooser>().Combo1.text(), "全真模拟试题（第8套）");
    for (const shell::ExamPage& page : shell::examPages())
        EXPECT_FALSE(isLoadedNamed(page.name)) << page.name.toStdString();
    // The loaders stayed loaded; the next "确定" loads the set all the same.
    ASSERT_TRUE(ft::choose(form<shell::PaperSetChooser>().Combo1, 7));
    // Clearing the journal here leaves only writes made by this 确定. The single entry shows that
    // the set is written again even though its loaders were never unloaded.
    standins::journal().clear();
    ASSERT_TRUE(ft::click(form<shell::PaperSetChooser>().Command2));
    EXPECT_EQ(standins::entries("write"), QStringList{"Form87"});
}
