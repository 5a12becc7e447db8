/*
 * Tests the case-analysis sheet (Form136) of a financial-regulations paper, where questions 61 to
 * 70 are the parts of two cases, five parts each, answered by ticking boxes A to D. The
 * expectations place case 61 part k at slot 60+k and case 62 part 1 at slot 66. Helpers tick
 * letters through sheet().parts and read the ticks back. The tests cover arriving at a case
 * without recording anything, the subset verdict rule in training, flagging, and full-paper
 * scoring from the sheet.
 */
#include "exam_fixture.h"

#include "exam/form136_case_analysis_sheet.h"
#include "exam/form68_true_false_page.h"

using namespace forms;
using namespace exam_test;
using exam::Form136;

namespace {

class CaseSheetTest : public ExamTest {
protected:
    static Form136& sheet() { return form<Form136>(); }
    static QString score() { return form<shell::ResultSheet>().Label2.caption(); }
    // Ticks exactly `letters` in part k of the case on screen, from clear boxes.
    static void tick(int part, const QString& letters)
    {
        // Letter A maps to box 1, B to box 2, and so on. Each click toggles a box, which is why
        // the boxes must start clear.
        for (QChar c : letters)
            ASSERT_TRUE(ft::click((*sheet().parts[static_cast<std::size_t>(part - 1)])(c.unicode() - 'A' + 1)));
    }
    // Builds the letters in box order A to D from the boxes whose value is 1, so ticks made as
    // "DB" read back as "BD".
    static QString ticked(int part)
    {
        QString s;
        for (int i = 1; i <= 4; ++i)
            if ((*sheet().parts[static_cast<std::size_t>(part - 1)])(i).value() == 1)
                s += QChar('A' + i - 1);
        return s;
    }
    void toCase61()
    {
        ASSERT_TRUE(ft::click(*controlOf<Label>(&page(), "Label61"))); // 案例分析
        ASSERT_EQ(ft::visibleNames(), QStringList{"Form136"});
    }
};

} // namespace

TEST_F(CaseSheetTest, aCaseArrivesWithItsStoredPartsTickedAndNothingRecorded)
{
    start(FinancialRegulations, Exam);
    toCase61();
    EXPECT_TRUE(sheet().Text1.text().startsWith("第1套案例1的资料。\r\n请根据上述资料回答下列问题："));
    EXPECT_EQ(sheet().cell(61)->backColor(), core::ColorCurrent);
    tick(2, "BD");  // right
    tick(4, "AB");  // incomplete, not right
    // Command2(1) moves to case 62, and the same five box groups are then reloaded with that
    // case's empty parts.
    ASSERT_TRUE(ft::click(sheet().Command2(1)));
    EXPECT_EQ(exam::currentQuestion(), 62);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(ticked(k), "") << "the boxes show case 62, unanswered";
    tick(1, "AC");

    // Away to the true/false page and back by the tab of another page.
    ASSERT_TRUE(ft::click(*controlOf<Label>(&sheet(), "Label49")));
    ASSERT_EQ(ft::visibleNames(), QStringList{"Form68"});
    // A snapshot of the ten recorded part answers, taken before returning, so that arrival can be
    // shown to change none of them.
    QStringList answers;
    for (int n = 61; n <= 70; ++n)
        answers << m().UserAnswer(n).toText();
    ASSERT_TRUE(ft::click(*controlOf<Label>(&form<exam::Form68>(), "Label61")));
    ASSERT_EQ(ft::visibleNames(), QStringList{"Form136"});
    EXPECT_EQ(exam::currentQuestion(), 61);
    const char* expected[] = {"", "BD", "", "AB", ""};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ticked(k), expected[k - 1]);
        // An answered part label turns ColorAnswered. An unanswered one is expected to be plain
        // white (0xFFFFFF).
        EXPECT_EQ(sheet().partLabels[static_cast<std::size_t>(k - 1)]->backColor(),
                  *expected[k - 1] ? core::ColorAnswered : 0xFFFFFFu);
    }
    QStringList after;
    for (int n = 61; n <= 70; ++n)
        after << m().UserAnswer(n).toText();
    EXPECT_EQ(after, answers) << "arrival records nothing";
    // Slot 62 (case 61 part 2, ticked "BD") is right. Slot 64 ("AB") is incomplete, so it keeps
    // its design colour.
    EXPECT_EQ(state(62).foreColor(), core::ColorCorrect);
    EXPECT_EQ(state(64).foreColor(), state(64).designForeColor());
    EXPECT_EQ(sheet().feedbackLine()->caption(), "");
    QList<int> current;
    // Exactly one cell, the case on screen, may show the current colour.
    for (const auto& [q, l] : sheet().cells())
        if (l->backColor() == core::ColorCurrent)
            current << q;
    EXPECT_EQ(current, QList<int>{61});
    EXPECT_EQ(sheet().cell(62)->backColor(), core::ColorAnswered) << "case 62 has an answered part";
}

TEST_F(CaseSheetTest, partsAreJudgedByTheSubsetRule)
{
    start(FinancialRegulations, Training);
    toCase61();
    ASSERT_TRUE(ft::click(sheet().Command2(1))); // case 62; part (1) keyed "AC"
    Label& verdict = *sheet().feedbackLine();
    auto& part1 = *sheet().parts[0];
    // With key "AC", ticking A alone is a subset of the key and gives the "incomplete" message.
    // Ticking C next gives "AC" and the verdict is right.
    ASSERT_TRUE(ft::click(part1(1)));
    EXPECT_EQ(verdict.caption(), "您的选择不全，请继续选择！");
    ASSERT_TRUE(ft::click(part1(3)));
    EXPECT_EQ(verdict.caption(), "恭喜您，选择正确");
    EXPECT_EQ(m().UserAnswer(66), "AC");
    EXPECT_EQ(state(66).foreColor(), core::ColorCorrect);
    EXPECT_EQ(sheet().partLabels[0]->backColor(), core::ColorCurrent);
    // Unticking C and then ticking B records "AB". B is outside the key, so the verdict becomes
    // wrong and the state label loses its yellow.
    ASSERT_TRUE(ft::click(part1(3)));
    ASSERT_TRUE(ft::click(part1(2)));
    EXPECT_EQ(m().UserAnswer(66), "AB");
    EXPECT_EQ(verdict.caption(), "您的选择不正确，请重新选择！");
    EXPECT_EQ(state(66).foreColor(), state(66).designForeColor());

    // A one-letter key: exactly that letter is right.
    ASSERT_TRUE(ft::click(sheet().Command2(0)));
    EXPECT_EQ(exam::currentQuestion(), 61);
    tick(1, "A");
    EXPECT_EQ(verdict.caption(), "恭喜您，选择正确");

    // 试题分析 shows every part of the case on screen.
    ASSERT_TRUE(ft::click(sheet().Command3));
    const QString text = form<shell::AnalysisWindow>().Text1.text();
    EXPECT_TRUE(text.startsWith("（1）答案：A\r\n分析：第1套案例1第1问的分析。\r\n（2）答案：BD")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("（5）答案：C\r\n分析：第1套案例1第5问的分析。"));

    ASSERT_TRUE(ft::click(sheet().Command1)); // 返回
    ft::settle();
    EXPECT_EQ(ft::visibleNames().contains("Form10"), true);
    EXPECT_FALSE(isLoadedNamed("Form136"));
}

TEST_F(CaseSheetTest, flagMarksTheCaseOnScreenOnly)
{
    start(FinancialRegulations, Exam);
    toCase61();
    ASSERT_TRUE(ft::click(sheet().Command2(1)));
    ASSERT_TRUE(ft::click(sheet().Command4));
    EXPECT_EQ(sheet().cell(62)->backColor(), core::ColorMarked);
    // The mark lands on slot 66, case 62's first part, and on no other slot from 61 to 70.
    EXPECT_EQ(state(66).backColor(), core::ColorMarked);
    for (int n : {61, 62, 63, 64, 65, 67, 68, 69, 70})
        EXPECT_EQ(state(n).backColor(), core::ColorUnanswered) << n;
    ASSERT_TRUE(ft::click(*sheet().cell(61)));
    EXPECT_EQ(sheet().cell(62)->backColor(), core::ColorMarked) << "the flag stays until answered";
}

TEST_F(CaseSheetTest, aFullyRightPaperScoresAHundredFromTheSheet)
{
    start(FinancialRegulations, Exam);
    // Questions 1 to 60 are recorded directly, so only the ten case parts go through the sheet.
    for (int n = 1; n <= 60; ++n)
        exam::recordAnswer(n, m().AnswerKey(n).toText());
    toCase61();
    for (int n : {61, 62}) {
        // Case 61 is on screen after toCase61, so only case 62 needs a click on its cell.
        if (n == 62) {
            ASSERT_TRUE(ft::click(*sheet().cell(62)));
        }
        for (int k = 1; k <= 5; ++k)
            tick(k, m().AnswerKey(Form136::partIndex(n, k)).toText());
    }
    ASSERT_TRUE(ft::click(sheet().Command1));
    EXPECT_EQ(score(), "100");
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(sheet().partLabels[static_cast<std::size_t>(k)]->foreColor(), core::ColorCorrect)
            << "the parts of the case on screen turn yellow";
    // One part undone: two points fewer.
    ASSERT_TRUE(ft::click(form<shell::ResultSheet>().Command1));
    // After the loop the sheet shows case 62. Toggling box A of its part 3 either unticks a key
    // letter or adds a wrong one, so that part is lost at 2 points.
    ASSERT_TRUE(ft::click((*sheet().parts[2])(1)));
    ASSERT_TRUE(ft::click(sheet().Command1));
    EXPECT_EQ(score(), "98");
}
