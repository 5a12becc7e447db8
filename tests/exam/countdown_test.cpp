/*
 * Tests the exam countdown shown in the first page's three clock labels as unpadded hours, minutes
 * and seconds, with time driven by ft::FakeClock. In exam mode the clock runs from 1:0:0, shows
 * the Form17 alarm at five minutes left, and at zero shows a single message box and hands the
 * paper in. Training papers do not count down, and each new paper restarts the clock. A last table
 * test checks that each subject loads only its own pages.
 */
#include "exam_fixture.h"

using namespace forms;
using namespace exam_test;

namespace {

class CountdownTest : public ExamTest {
protected:
    static QString clock()
    {
        const auto l = page().clockLabels();
        // The parts are joined unpadded, so five minutes left reads "0:5:0".
        return l[0]->caption() + ":" + l[1]->caption() + ":" + l[2]->caption();
    }
};

} // namespace

TEST_F(CountdownTest, anExamRunsSixtyTrueMinutes)
{
    ft::FakeClock time;
    start(FinancialRegulations, Exam);
    EXPECT_EQ(clock(), "1:0:0");
    time.advanceSeconds(1);
    EXPECT_EQ(clock(), "0:59:59");
    time.advanceSeconds(59);
    EXPECT_EQ(clock(), "0:59:0");
    time.advanceSeconds(1);
    EXPECT_EQ(clock(), "0:58:59") << "a minute lasts sixty seconds";

    answer(1, "A");
    // 55*60-62 is 3238 s. Added to the 61 s already run, that makes 3299 s gone, leaving 301 s,
    // which reads 0:5:1. One more second reaches 300 s and the alarm.
    time.advanceSeconds(55 * 60 - 62);
    EXPECT_EQ(clock(), "0:5:1");
    EXPECT_FALSE(isLoaded<shell::Form17>());
    time.advanceSeconds(1);
    EXPECT_EQ(clock(), "0:5:0");
    ASSERT_TRUE(isLoaded<shell::Form17>());
    EXPECT_TRUE(form<shell::Form17>().isVisible()) << "the alarm at five minutes left";
    EXPECT_TRUE(m_boxes.shown().empty());

    // 299 s more leaves one second, and nothing has been handed in yet. The last second reaches
    // zero.
    time.advanceSeconds(299);
    EXPECT_TRUE(m_boxes.shown().empty());
    EXPECT_FALSE(isLoaded<shell::ResultSheet>() && form<shell::ResultSheet>().isVisible());
    time.advanceSeconds(1);
    EXPECT_EQ(clock(), "0:0:0");
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].prompt, "时间已到，考试结束！");
    EXPECT_TRUE(form<shell::ResultSheet>().isVisible()) << "time-up hands the paper in";
    // Only question 1 was answered, and it is right, so the score is 1.
    EXPECT_EQ(form<shell::ResultSheet>().Label2.caption(), "1");

    time.advanceSeconds(600);
    EXPECT_EQ(clock(), "0:0:0") << "the clock stops at zero";
    EXPECT_EQ(m_boxes.shown().size(), 1u) << "one time-up only";
}

TEST_F(CountdownTest, aTrainingPaperHasNoRunningClock)
{
    ft::FakeClock time;
    start(AccountingBasics, Training);
    // 3700 s is past the full hour, yet the clock still reads its start value.
    time.advanceSeconds(3700);
    EXPECT_EQ(clock(), "1:0:0");
    EXPECT_TRUE(m_boxes.shown().empty());
    EXPECT_FALSE(isLoaded<shell::Form17>());
}

TEST_F(CountdownTest, eachPaperStartsAFreshClock)
{
    ft::FakeClock time;
    start(FinancialRegulations, Exam);
    time.advanceSeconds(125);
    // 3600 - 125 = 3475 s, which reads 0:57:55.
    EXPECT_EQ(clock(), "0:57:55");
    ASSERT_TRUE(ft::click(page().Command1));
    ASSERT_TRUE(ft::click(form<shell::ResultSheet>().Command2)); // 退出考试
    ft::settle();
    EXPECT_FALSE(isLoadedNamed("Form16"));
    start(FinancialRegulations, Exam, 2);
    EXPECT_EQ(clock(), "1:0:0");
    time.advanceSeconds(1);
    EXPECT_EQ(clock(), "0:59:59");
}

// A paper sets up its own pages only: the other subject's pages stay
// unloaded through the start, the hand-in, the redo and the review.
TEST_F(CountdownTest, aPaperLoadsNoPageOfAnotherPaper)
{
    ft::FakeClock time;
    const struct {
        int subject;
        QStringList own, foreign;
    } rows[] = {
        {FinancialRegulations, {"Form16", "Form67", "Form68", "Form136"}, {"Form69", "Form72"}},
        {AccountingBasics, {"Form16", "Form67", "Form68", "Form69", "Form72"}, {"Form136"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.subject);
        // Each row resets all forms, so the second subject starts with nothing left loaded from
        // the first.
        ft::resetAll();
        start(r.subject, Exam);
        const auto check = [&](const char* when) {
            for (const QString& n : r.own)
                EXPECT_TRUE(isLoadedNamed(n)) << n.toStdString() << " " << when;
            for (const QString& n : r.foreign)
                EXPECT_FALSE(isLoadedNamed(n)) << n.toStdString() << " " << when;
            EXPECT_EQ(ft::visibleNames().contains("Form69") || ft::visibleNames().contains("Form72"), false) << when;
        };
        check("after the start");
        // Two seconds pass before the redo and the review, so the final 0:59:58 shows the clock
        // neither reset nor stopped by either step.
        time.advanceSeconds(2);
        ASSERT_TRUE(ft::click(page().Command1));
        ASSERT_TRUE(ft::click(form<shell::ResultSheet>().Command1)); // redo
        check("after the redo");
        ASSERT_TRUE(ft::click(page().Command1));
        ASSERT_TRUE(ft::click(form<shell::ResultSheet>().Command3)); // review
        check("after the review");
        EXPECT_EQ(page().Command1.caption(), "返回");
        EXPECT_EQ(clock(), "0:59:58") << "the clock runs on through the review";
    }
}
