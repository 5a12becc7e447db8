/*
 * Tests the calculation-analysis page (Form69) of an accounting-basics paper, which is reached
 * from the first page's Label61 tab at question 61. One test types amounts into the page's five
 * boxes, hands in, and checks the score and the answered and right colours on both the result
 * sheet's state labels and the page's part labels. The other test moves across to the true/false
 * page and back, flags the question, and leaves through the 返回 button.
 */
#include "exam_fixture.h"

#include "exam/form68_true_false_page.h"
#include "exam/form69_calculation_page.h"

using namespace forms;
using namespace exam_test;
using exam::Form69;

namespace {

class CalculationPageTest : public ExamTest {
protected:
    static Form69& calc() { return form<Form69>(); }
    static QString score() { return form<shell::ResultSheet>().Label2.caption(); }
    void toQuestion61()
    {
        ASSERT_TRUE(ft::click(*controlOf<Label>(&page(), "Label61"))); // 计算分析
        ASSERT_EQ(ft::visibleNames(), QStringList{"Form69"});
    }
};

} // namespace

TEST_F(CalculationPageTest, amountsAreGradedByTrimmedExactText)
{
    start(AccountingBasics, Exam);
    toQuestion61();
    EXPECT_EQ(exam::currentQuestion(), 61);
    EXPECT_EQ(calc().Text1.text(), "第1套计算分析资料。\r\n（1）甲=（）元") << "the stem alone";
    EXPECT_EQ(calc().cell(61)->backColor(), core::ColorCurrent);

    // Keys: 93500, 16.4, 410000, 0.6, 90375.
    const struct {
        // The five typed strings, in part order, matching the keys in the comment above.
        const char* typed[5];
        const char* score;
        bool right[5];
    } rows[] = {
        {{" 93500 ", "16.4", "", "", ""}, "4", {true, true, false, false, false}},
        {{"93 500", "16.40", "410,000", ".6", "90375元"}, "0", {false, false, false, false, false}},
        {{"93500\r\n", "16.4", "410000", "0.6", "90375"}, "10", {true, true, true, true, true}},
    };
    // The boxes run from Text6 down to Text2 for parts 1 to 5, that is questions 61 to 65. The
    // labels array lists each part's label in the same order.
    TextBox* boxes[] = {&calc().Text6, &calc().Text5, &calc().Text4, &calc().Text3, &calc().Text2};
    const char* labels[] = {"Label47", "Label50", "Label51", "Label52", "Label53"};
    // Each correct part is worth 2 points. In the first row only " 93500 " (right once trimmed)
    // and "16.4" match, giving 4. The second row shows that spaces, trailing zeros, commas, a
    // missing leading 0 and a unit suffix all fail.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.score);
        for (int k = 0; k < 5; ++k)
            ASSERT_TRUE(ft::replaceText(*boxes[k], QString::fromUtf8(r.typed[k])));
        ASSERT_TRUE(ft::click(calc().Command1));
        EXPECT_EQ(score(), r.score);
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k + 1);
            Label& part = *controlOf<Label>(&calc(), labels[k]);
            // A box counts as answered only if its text still has characters after trimming. An
            // unanswered part label falls back to its design colour rather than a fixed one.
            const bool answered = !QString::fromUtf8(r.typed[k]).trimmed().isEmpty();
            EXPECT_EQ(state(61 + k).backColor(), answered ? core::ColorAnswered : core::ColorUnanswered);
            EXPECT_EQ(part.backColor(), answered ? core::ColorAnswered : part.designBackColor());
            EXPECT_EQ(state(61 + k).foreColor() == core::ColorCorrect, r.right[k]);
            EXPECT_EQ(part.foreColor() == core::ColorCorrect, r.right[k]);
        }
        // Redo returns to the page with the boxes unchanged, so the next row must overwrite all
        // five.
        ASSERT_TRUE(ft::click(form<shell::ResultSheet>().Command1)); // redo
    }
    EXPECT_EQ(calc().Text5.text(), "16.4") << "grading leaves the boxes as typed";
}

TEST_F(CalculationPageTest, movesCrossToTheTrueFalsePageAndBack)
{
    start(AccountingBasics, Training);
    toQuestion61();
    ASSERT_TRUE(ft::replaceText(calc().Text4, "410000"));
    // Command2(0) steps back to question 60 on the true/false page, and that page's Command2(1)
    // steps forward to 61 again.
    ASSERT_TRUE(ft::click(calc().Command2(0)));
    ASSERT_EQ(ft::visibleNames(), QStringList{"Form68"});
    EXPECT_EQ(exam::currentQuestion(), 60);
    ASSERT_TRUE(ft::click(form<exam::Form68>().Command2(1)));
    ASSERT_EQ(ft::visibleNames(), QStringList{"Form69"});
    EXPECT_EQ(exam::currentQuestion(), 61);
    EXPECT_EQ(calc().Text4.text(), "410000") << "typed amounts stay on the page";

    // 待查 flags question 61 and no other part.
    ASSERT_TRUE(ft::click(calc().Command4));
    EXPECT_EQ(calc().cell(61)->backColor(), core::ColorMarked);
    EXPECT_EQ(state(61).backColor(), core::ColorMarked);
    EXPECT_EQ(state(66).backColor(), core::ColorUnanswered);
    ASSERT_TRUE(ft::click(*controlOf<Label>(&calc(), "Label9"))); // 单选题
    ASSERT_EQ(ft::visibleNames(), QStringList{"Form16"});
    // Arriving again paints cell 61 in the current colour in place of the mark.
    ASSERT_TRUE(ft::click(*controlOf<Label>(&page(), "Label60")));
    EXPECT_EQ(calc().cell(61)->backColor(), core::ColorCurrent);

    // In training mode Command1 is 返回. settle() lets the close finish before the checks for Form10
    // and for Form69 being unloaded.
    ASSERT_TRUE(ft::click(calc().Command1)); // 返回
    ft::settle();
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form10"});
    EXPECT_FALSE(isLoadedNamed("Form69"));
}
