// Mock paper 1 of the financial-regulations subject: its row, and what the
// row fields cannot state (the letters of each case part's key, the case
// stems line by line, the blank forms, display sizes, punctuation widths, the
// amounts of the cheque part, no repeated question).

#include "content/paper_checks.h"
#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QRegularExpression>

#include <algorithm>

using namespace content_rows;

namespace {

const std::vector<PaperRow> kPaperOne = {
    {.subject = FinancialRegulations, .number = 1,
     .singleKeys = {{"A", 10}, {"B", 3}, {"C", 5}, {"D", 2}},
     .multipleLetters = LetterCounts{.two = 11, .three = 8, .four = 1},
     .trueFalseKeys = {{"√", 1}, {"×", 19}},
     // Case 1 at 61 to 65, case 2 at 66 to 70; each case has its one-letter part (4).
     .partKeys = {"ABCD", "ABCD", "ACD", "D", "ABCD", "AB", "BD", "BC", "D", "AC"},
     // Case 1: one paragraph; case 2: an introduction and five incidents.
     .lines = {{.field = Field::Stem, .item = 61, .lines = 27},
               {.field = Field::Stem, .item = 62, .lines = 32}},
     // The item the paper is known by.
     .expects = {{2, Field::Stem, "我国《会计法》规定的法律责任形式中不包括（）。"},
                 {2, Field::OptionA, "A.侵权赔偿行为"},
                 {2, Field::OptionB, "B.没收违法所得"},
                 {2, Field::OptionC, "C.没收非法财物"},
                 {2, Field::OptionD, "D.罚款"},
                 {2, Field::Key, "A"}}},
};

} // namespace

KJ_CONTENT_ROWS(FinancialRegulationsPaper1, PaperRowTest, kPaperOne)

namespace {

using namespace paper_checks;

// Case 1 is one paragraph, so it carries no event number; case 2 numbers its
// five incidents as the parts are numbered.
const Paper kPaper = {
    .number = 1,
    .cases = {{.item = 61, .caseLines = 1, .keyLetters = {4, 4, 3, 1, 4},
               .opening = QStringLiteral("某上市公司")},
              {.item = 62, .caseLines = 6, .keyLetters = {2, 2, 2, 1, 2},
               .events = {QStringLiteral("（1）"), QStringLiteral("（2）"), QStringLiteral("（3）"),
                          QStringLiteral("（4）"), QStringLiteral("（5）")},
               .opening = QStringLiteral("甲公司")}},
    .caseChars = {636, 1198},
};

TEST(FinancialRegulationsPaper1, OpensUnderItsChooserName)
{
    forms::testing::resetAll();
    expectChooserName(1, QStringLiteral("全真模拟试题（第1套）"));
}

TEST(FinancialRegulationsPaper1, CasePartKeysHaveTheirLetterCounts)
{
    forms::testing::resetAll();
    expectPartKeys(kPaper);
}

TEST(FinancialRegulationsPaper1, CaseStemsFollowTheSheetLayout)
{
    forms::testing::resetAll();
    expectCaseLayout(kPaper);
}

TEST(FinancialRegulationsPaper1, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    expectChoiceStems(kPaper);
}

TEST(FinancialRegulationsPaper1, TextsKeepToTheDisplaySizes)
{
    forms::testing::resetAll();
    expectDisplaySizes(kPaper);
    expectChoiceOptions(kPaper);
}

TEST(FinancialRegulationsPaper1, PunctuationIsFullWidth)
{
    forms::testing::resetAll();
    expectFullWidthPunctuation(kPaper);
}

// The cheque part's options name amounts that must follow from the case: the
// fine is 5% of the cheque but at least 1000, the compensation 2%; the
// distractors give the floor as the fine and the fine as the compensation.
TEST(FinancialRegulationsPaper1, ChequeAmountsFollowFromTheCase)
{
    forms::testing::resetAll();
    const QStringList ls = stemLines(element(1, 62));
    ASSERT_EQ(ls.size(), 32);
    const QRegularExpression cheque(QStringLiteral("金额为(\\d+)元的转账支票"));
    const QRegularExpressionMatch m = cheque.match(ls[2]);
    ASSERT_TRUE(m.hasMatch()) << ls[2].toStdString();
    const int amount = m.captured(1).toInt();
    const int fine = std::max(amount * 5 / 100, 1000);
    const int compensation = amount * 2 / 100;
    // Otherwise option B would name the right fine.
    EXPECT_GT(fine, 1000);
    const QuestionRecord* r = element(1, 70);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->key, QStringLiteral("AC"));
    EXPECT_EQ(ls[29], QStringLiteral("B.甲公司应被处以1000元的罚款"));
    EXPECT_EQ(ls[30], QStringLiteral("C.乙公司有权要求甲公司支付%1元的赔偿金").arg(compensation));
    EXPECT_EQ(ls[31], QStringLiteral("D.乙公司有权要求甲公司支付%1元的赔偿金").arg(fine));
    EXPECT_TRUE(r->analysis.contains(QStringLiteral("=%1（元）").arg(fine))) << r->analysis.toStdString();
    EXPECT_TRUE(r->analysis.contains(QStringLiteral("=%1（元）").arg(compensation))) << r->analysis.toStdString();
}

// The row lists no repeat, so no question, part question or analysis comes twice.
TEST(FinancialRegulationsPaper1, NoQuestionComesTwice)
{
    forms::testing::resetAll();
    expectNoRepeats(kPaper);
}

} // namespace
