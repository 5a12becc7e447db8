/*
 * Covers the single-choice page, Form16, which a paper opens on. It tests the start state in each
 * mode, the layout, how a chosen option is stored and judged, and how moving between questions
 * only shows stored answers. It also covers the prompt at question 1, the analysis window and
 * leaving a paper. Tests act through clicks and read the model, the state card and the page's
 * labels. Training mode shows a verdict in Label57 and an analysis button, while exam mode runs
 * the timer and gives no verdict.
 */
#include "exam_fixture.h"

using namespace forms;
using namespace exam_test;
using exam::Form16;

namespace {

// Question 1's stem in set 1, shared by both rows of the opening test.
const QString kStem1 = QStringLiteral("第1套第1题（）。");

class SingleChoicePageTest : public ExamTest {};

} // namespace

TEST_F(SingleChoicePageTest, aPaperOpensOnQuestionOneInEitherMode)
{
    // One row per mode, giving the values the page must show: the subject word, the fourth tab's
    // label, the question text and Command1's caption. It also says whether the analysis button
    // shows and whether the clock runs.
    const struct {
        int subject, mode;
        const char* word;
        const char* fourthTab;
        QString text;
        const char* button;
        bool analysis, clock;
    } rows[] = {
        {FinancialRegulations, Training, "财经法规", "案例分析",
         kStem1 + "\r\nA.第1套第1题选项甲\r\nB.第1套第1题选项乙\r\nC.第1套第1题选项丙\r\nD.第1套第1题选项丁", "返回", true,
         false},
        {AccountingBasics, Exam, "会计基础 ", "计算分析",
         kStem1 + "\r\nA.第1套第1题选项甲\r\nB.第1套第1题选项乙\r\nC.第1套第1题选项丙\r\nD.第1套第1题选项丁", "交卷", false,
         true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.word);
        // Every form is reset before each row, so the second start does not see the first one's
        // state.
        ft::resetAll();
        start(r.subject, r.mode);
        Form16& p = page();
        EXPECT_EQ(p.caption(), "会计从业资格无纸化考试模拟考试系统");
        EXPECT_EQ(p.Text1.text(), r.text) << "the regulations options carry their letters, the others get them";
        EXPECT_EQ(p.Command1.caption(), r.button);
        EXPECT_EQ(p.Command3.visible(), r.analysis);
        EXPECT_EQ(p.Timer2.enabled(), r.clock);
        EXPECT_EQ(controlOf<Label>(&p, "Label68")->caption(), r.word);
        EXPECT_EQ(controlOf<Label>(&p, "Label61")->caption(), r.fourthTab);
        EXPECT_EQ(controlOf<Label>(&p, "Label73")->caption(), "1");
        EXPECT_EQ(controlOf<Label>(&p, "Label57")->caption(), "");
        EXPECT_FALSE(controlOf<Label>(&p, "Label56")->visible());
        EXPECT_EQ(currentCells(), QList<int>{1});
        for (int n = 2; n <= 20; ++n)
            EXPECT_EQ(p.cell(n)->backColor(), core::ColorUnanswered) << n;
        for (int i = 1; i <= 4; ++i)
            EXPECT_FALSE(p.Option1(i).value());
        EXPECT_FALSE(form<shell::AnalysisWindow>().isVisible());
        // The analysis window is loaded but hidden and already holds question 1's key and
        // analysis.
        EXPECT_EQ(form<shell::AnalysisWindow>().Text1.text(), "答案：A\r\n分析：第1套第1题的分析。");
        EXPECT_EQ(current(), 1);
    }
}

TEST_F(SingleChoicePageTest, layoutFollowsTheDesign)
{
    start(FinancialRegulations, Training);
    Form16& p = page();
    // Sizes and positions are compared with the design values in the form's own units.
    EXPECT_EQ(p.clientWidth(), 13350);
    EXPECT_EQ(p.clientHeight(), 9585);
    const struct {
        const char* name;
        int left, top, width, height;
    } places[] = {{"Command1", 11280, 360, 1095, 375}, {"Text1", 120, 240, 9975, 4575},  {"Label57", 5280, 6960, 4695, 375},
                  {"Label10", 10440, 3000, 255, 255},  {"Label29", 12360, 4080, 255, 255}, {"Label35", 10800, 4560, 1095, 255},
                  {"Label56", 10440, 6240, 2295, 1935}, {"Label78", 0, 0, 13335, 9615}};
    for (const auto& pl : places) {
        Control* c = p.findControl(pl.name);
        ASSERT_NE(c, nullptr) << pl.name;
        EXPECT_EQ((std::array{c->left(), c->top(), c->width(), c->height()}),
                  (std::array{pl.left, pl.top, pl.width, pl.height}))
            << pl.name;
    }
    // The fourth single-choice option is looked up by its array index.
    Control* d = p.findControl("Option1", 4);
    EXPECT_EQ((std::array{d->left(), d->top(), d->width()}), (std::array{2520, 5160, 855}));
    EXPECT_EQ(controlOf<Label>(&p, "Label9")->backColor(), 0xFFFF00u) << "the page's own tab";
    EXPECT_EQ(controlOf<Label>(&p, "Label49")->backColor(), 0xFF8080u);
    EXPECT_EQ(controlOf<Label>(&p, "Label63")->backColor(), core::ColorUnanswered) << "未做 swatch";
    QStringList line;
    // Ten labels together form the status line: subject, question count, current number and
    // section.
    for (const char* n : {"Label68", "Label69", "Label70", "Label71", "Label72", "Label73", "Label74", "Label75", "Label76", "Label77"})
        line << controlOf<Label>(&p, n)->caption();
    EXPECT_EQ(line.join(""), "财经法规共62题，当前1题（单选题 第01题）。");
    // The first option and the last cell of the grid must both be reachable.
    EXPECT_TRUE(ft::reachable(p.Option1(1)));
    EXPECT_TRUE(ft::reachable(*p.cell(20)));
}

TEST_F(SingleChoicePageTest, theUsersAnswerIsRecordedAndJudged)
{
    start(FinancialRegulations, Training);
    Label& verdict = *controlOf<Label>(&page(), "Label57");

    ASSERT_TRUE(ft::click(page().Option1(1))); // key A
    EXPECT_EQ(m().UserAnswer(1), "A");
    EXPECT_EQ(state(1).backColor(), core::ColorAnswered);
    EXPECT_EQ(state(1).foreColor(), core::ColorCorrect);
    EXPECT_EQ(verdict.caption(), "恭喜您，选择正确！");
    EXPECT_EQ(page().cell(1)->backColor(), core::ColorCurrent) << "the page's cell stays current";

    ASSERT_TRUE(ft::click(page().Option1(3)));
    EXPECT_EQ(m().UserAnswer(1), "C");
    EXPECT_EQ(state(1).backColor(), core::ColorAnswered);
    EXPECT_EQ(state(1).foreColor(), state(1).designForeColor()) << "a right answer changed to a wrong one is not right";
    EXPECT_EQ(verdict.caption(), "您的选择不正确，请重新选择！");
}

TEST_F(SingleChoicePageTest, examModeRecordsWithoutAVerdict)
{
    start(AccountingBasics, Exam);
    ASSERT_TRUE(ft::click(page().Option1(2)));
    EXPECT_EQ(m().UserAnswer(1), "B");
    EXPECT_EQ(state(1).backColor(), core::ColorAnswered);
    EXPECT_EQ(controlOf<Label>(&page(), "Label57")->caption(), "");
}

// Showing a question only displays its stored answer: nothing is recorded,
// judged or unflagged, and the page shows one current cell and no verdict.
TEST_F(SingleChoicePageTest, arrivalsShowStoredAnswersWithoutJudging)
{
    start(FinancialRegulations, Training);
    answer(1, "B");                 // wrong
    answer(2, "B");                 // right
    // The flag lands on question 2, the one just answered, as the checks below show.
    ASSERT_TRUE(ft::click(page().Command4)); // 待查 on an answered question
    ASSERT_TRUE(ft::click(*page().cell(3)));
    ASSERT_TRUE(ft::click(page().Command4)); // 待查 on an unanswered one
    EXPECT_EQ(page().cell(3)->backColor(), core::ColorMarked);
    EXPECT_EQ(state(3).backColor(), core::ColorMarked);

    // Every arrival, by cell or by Next, must keep all three stored answers, both flags and the
    // correctness colours, with one current cell and no verdict.
    const auto arrive = [&](auto move, int n) {
        SCOPED_TRACE(n);
        move();
        EXPECT_EQ(current(), n);
        EXPECT_EQ(controlOf<Label>(&page(), "Label73")->caption(), QString::number(n));
        EXPECT_EQ(controlOf<Label>(&page(), "Label57")->caption(), "") << "no verdict on arrival";
        EXPECT_EQ(currentCells(), QList<int>{n});
        EXPECT_EQ(m().UserAnswer(1), "B");
        EXPECT_EQ(m().UserAnswer(2), "B");
        EXPECT_EQ(m().UserAnswer(3), "");
        EXPECT_EQ(state(1).foreColor(), state(1).designForeColor());
        EXPECT_EQ(state(2).foreColor(), core::ColorCorrect);
        EXPECT_EQ(state(2).backColor(), core::ColorMarked) << "a flag stays until the user answers";
        EXPECT_EQ(state(3).backColor(), core::ColorMarked);
    };
    arrive([&] { ASSERT_TRUE(ft::click(*page().cell(1))); }, 1);
    // Question 1's stored B is shown, and question 2's cell keeps its flag colour.
    EXPECT_TRUE(page().Option1(2).value());
    EXPECT_EQ(page().cell(2)->backColor(), core::ColorMarked);
    arrive([&] { ASSERT_TRUE(ft::click(page().Command2(1))); }, 2);
    EXPECT_TRUE(page().Option1(2).value());
    arrive([&] { ASSERT_TRUE(ft::click(page().Command2(1))); }, 3);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(page().Option1(i).value()) << "an unanswered question shows no choice";
    arrive([&] { ASSERT_TRUE(ft::click(*page().cell(2))); }, 2);
    // Clicking the cell of the question already current changes nothing either.
    arrive([&] { ASSERT_TRUE(ft::click(*page().cell(2))); }, 2);

    // The user's own answer takes the flag off.
    ASSERT_TRUE(ft::click(page().Option1(2)));
    EXPECT_EQ(state(2).backColor(), core::ColorAnswered);
    EXPECT_EQ(controlOf<Label>(&page(), "Label57")->caption(), "恭喜您，选择正确！");
}

TEST_F(SingleChoicePageTest, previousOnTheFirstQuestionPointsForward)
{
    start(AccountingBasics, Training);
    answer(1, "D");
    // Previous on question 1 shows one prompt and stays put, with the stored D still shown.
    ASSERT_TRUE(ft::click(page().Command2(0)));
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].prompt, "请单击“下一题”按钮！");
    EXPECT_EQ(m_boxes.shown()[0].title, "提示");
    EXPECT_EQ(current(), 1);
    EXPECT_TRUE(page().Option1(4).value());
    EXPECT_EQ(currentCells(), QList<int>{1});

    // Nineteen clicks of Next go from question 1 to 20; Previous then moves back as usual.
    for (int n = 2; n <= 20; ++n)
        ASSERT_TRUE(ft::click(page().Command2(1)));
    EXPECT_EQ(current(), 20);
    EXPECT_EQ(page().Text1.text().left(9), "第1套第20题（）");
    ASSERT_TRUE(ft::click(page().Command2(0)));
    EXPECT_EQ(current(), 19);
    EXPECT_EQ(currentCells(), QList<int>{19});
}

TEST_F(SingleChoicePageTest, analysisShowsTheKeyAndClosesOnAMove)
{
    start(FinancialRegulations, Training);
    ASSERT_TRUE(ft::click(*page().cell(6)));
    ASSERT_TRUE(ft::click(page().Command3));
    auto& w = form<shell::AnalysisWindow>();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Text1.text(), "答案：C\r\n分析：第1套第6题的分析。");
    // After Next the window is no longer showing, yet its text already holds question 7's key and
    // analysis.
    ASSERT_TRUE(ft::click(page().Command2(1)));
    EXPECT_FALSE(isLoaded<shell::AnalysisWindow>() && form<shell::AnalysisWindow>().isVisible());
    EXPECT_EQ(form<shell::AnalysisWindow>().Text1.text(), "答案：D\r\n分析：第1套第7题的分析。");
}

TEST_F(SingleChoicePageTest, returnAndTheCloseBoxLeaveThePaper)
{
    // Both ways out are run from a reset state: Command1, and the form's close box.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        ft::resetAll();
        start(FinancialRegulations, Training);
        answer(4, "D");
        if (closeBox)
            ASSERT_TRUE(ft::closeBox(page()));
        else
            ASSERT_TRUE(ft::click(page().Command1));
        ft::settle();
        EXPECT_EQ(ft::visibleNames(), QStringList{"Form10"});
        for (const char* n : {"Form16", "Form80", "Form81", "Form145"})
            EXPECT_FALSE(isLoadedNamed(n)) << n;
        // Leaving a paper returns to the chooser without quitting the program.
        EXPECT_EQ(m_quit.count(), 0);

        // The next paper starts clean.
        start(FinancialRegulations, Exam, 2);
        EXPECT_EQ(m().UserAnswer(4), "");
        EXPECT_EQ(state(4).backColor(), core::ColorUnanswered);
        EXPECT_EQ(state(4).foreColor(), state(4).designForeColor());
        EXPECT_EQ(page().Text1.text().left(8), "第2套第1题（）");
        EXPECT_EQ(page().Command1.caption(), "交卷");
    }
}
