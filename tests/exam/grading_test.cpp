/*
 * Tests how handing in scores a paper: the score caption on the result sheet, per-question
 * weights, flagged answers, and the typed-answer helpers that map entry lines and normalise typed
 * text. Answers either go through the page (answer()) or are recorded directly with
 * exam::recordAnswer. exam::gradePaper can regrade without another hand-in.
 */
#include "exam_fixture.h"

#include "exam/typed_answers.h"

using namespace forms;
using namespace exam_test;

namespace {

class GradingTest : public ExamTest {
protected:
    static QString score() { return form<shell::ResultSheet>().Label2.caption(); }
    // Every question of the paper answered by its key through the shared
    // answer routine, as the other pages record their answers.
    static void recordEveryKey(int from, int to)
    {
        for (int n = from; n <= to; ++n)
            exam::recordAnswer(n, m().AnswerKey(n).toText());
    }
};

} // namespace

TEST_F(GradingTest, handInCountsWhatIsRightNow)
{
    start(FinancialRegulations, Exam);
    answer(1, "A");
    ASSERT_TRUE(ft::click(page().Command1));
    EXPECT_TRUE(form<shell::ResultSheet>().isVisible());
    EXPECT_EQ(score(), "1");
    EXPECT_EQ(page().cell(1)->foreColor(), core::ColorCorrect) << "right answers turn yellow on the page";
    EXPECT_TRUE(page().isVisible()) << "the page stays usable";
    EXPECT_EQ(page().Command1.caption(), "交卷");

    // After redo, question 1 is changed to option B (wrong) and question 2 is answered B (right),
    // so the total stays 1 while the yellow moves from cell 1 to cell 2.
    ASSERT_TRUE(ft::click(form<shell::ResultSheet>().Command1)); // redo
    ASSERT_TRUE(ft::click(*page().cell(1)));
    ASSERT_TRUE(ft::click(page().Option1(2)));
    answer(2, "B");
    ASSERT_TRUE(ft::click(page().Command1));
    EXPECT_EQ(score(), "1") << "question 1 lost its point, question 2 gained one";
    EXPECT_EQ(page().cell(1)->foreColor(), page().cell(1)->designForeColor());
    EXPECT_EQ(page().cell(2)->foreColor(), core::ColorCorrect);
}

TEST_F(GradingTest, everyKeyOfARegulationsPaperScoresAHundred)
{
    start(FinancialRegulations, Exam);
    for (int n = 1; n <= 20; ++n)
        answer(n, m().AnswerKey(n).toText().toLatin1().constData());
    recordEveryKey(21, 70);
    ASSERT_TRUE(ft::click(page().Command1));
    EXPECT_EQ(score(), "100");

    // Weights: single choice 1, multiple choice 2, true/false 1, case parts 2.
    const struct {
        int n, lost;
    } rows[] = {{5, 1}, {30, 2}, {50, 1}, {61, 2}, {70, 2}};
    int expected = 100;
    for (const auto& r : rows) {
        exam::recordAnswer(r.n, QStringLiteral("×A"));
        expected -= r.lost;
        exam::gradePaper();
        EXPECT_EQ(score(), QString::number(expected)) << r.n;
    }
}

TEST_F(GradingTest, noAnswerScoresZero)
{
    start(AccountingBasics, Exam);
    ASSERT_TRUE(ft::click(page().Command1));
    EXPECT_EQ(score(), "0");
    for (int n = 1; n <= 70; ++n)
        EXPECT_EQ(state(n).backColor(), core::ColorUnanswered) << n;
}

TEST_F(GradingTest, aFlaggedRightAnswerCounts)
{
    start(AccountingBasics, Exam);
    answer(3, "C");
    ASSERT_TRUE(ft::click(page().Command4));
    // A flagged question shows the marked colour, yet its right answer still scores.
    EXPECT_EQ(state(3).backColor(), core::ColorMarked);
    ASSERT_TRUE(ft::click(page().Command1));
    EXPECT_EQ(score(), "1");
}

TEST_F(GradingTest, entryStringsJoinTheLinesOfAPart)
{
    // The line table: the "借" option is not always the even one, nor the account box.
    EXPECT_EQ(exam::entryLine(1).debit, 3);
    EXPECT_EQ(exam::entryLine(3).account, 7);
    EXPECT_EQ(exam::entryLine(29).credit, 58);
    // Part 5 uses eight lines that are not contiguous. Across parts 1 to 5 the lines total 30.
    EXPECT_EQ(exam::partLines(5), (std::vector<int>{5, 11, 12, 13, 14, 27, 28, 29}));
    int lines = 0;
    for (int s = 1; s <= 5; ++s)
        lines += static_cast<int>(exam::partLines(s).size());
    EXPECT_EQ(lines, 30);

    const struct {
        const char* typed;
        const char* answer;
    } rows[] = {{" 93500 ", "93500"}, {"93 500", "93 500"}, {"93,500", "93,500"}, {"93500\r\n", "93500"},
                {"  进项税额", "进项税额"}, {"\u300093500", "\u300093500"}};
    for (const auto& r : rows)
        EXPECT_EQ(exam::answerText(QString::fromUtf8(r.typed)), QString::fromUtf8(r.answer)) << r.typed;
}
