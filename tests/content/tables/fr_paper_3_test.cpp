// Mock paper 3 of the financial-regulations subject: its row, and the shapes
// the row fields cannot state (the letters of each case part's key, the case
// stems line by line, the blank forms, the display sizes, no repeats).

#include "content/paper_checks.h"
#include "content/rows.h"

#include "forms/testing/testing.h"

using namespace content_rows;

namespace {

const std::vector<PaperRow> kPaperThree = {
    {.subject = FinancialRegulations, .number = 3,
     .singleKeys = {{"A", 6}, {"B", 6}, {"C", 3}, {"D", 5}},
     .multipleLetters = LetterCounts{.two = 7, .three = 11, .four = 2},
     .trueFalseKeys = {{"√", 5}, {"×", 15}},
     // Case 1: an introduction, four transactions and a line of given facts;
     // case 2: one paragraph, the shortest case stem of the first sets.
     .lines = {{.field = Field::Stem, .item = 61, .lines = 32},
               {.field = Field::Stem, .item = 62, .lines = 27, .chars = 636}}},
};

} // namespace

KJ_CONTENT_ROWS(FinancialRegulationsPaper3, PaperRowTest, kPaperThree)

namespace {

using namespace paper_checks;

// Five parts are one-letter. The transactions of case 1 open with ASCII
// event numbers.
const Paper kPaper = {
    .number = 3,
    .cases = {{.item = 61, .caseLines = 6, .keyLetters = {1, 2, 1, 1, 3},
               .events = {QStringLiteral("( 1)"), QStringLiteral("(2)"), QStringLiteral("(3)"), QStringLiteral("(4)")},
               .facts = QStringLiteral("已知：")},
              {.item = 62, .caseLines = 1, .keyLetters = {1, 4, 3, 3, 1}}},
    .caseChars = {636, 1198},
    .ascii = AsciiAllowance{61, QStringLiteral("^\\( ?\\d\\)")},
};

TEST(FinancialRegulationsPaper3, OpensUnderItsChooserName)
{
    forms::testing::resetAll();
    expectChooserName(3, QStringLiteral("全真模拟试题（第3套）"));
}

TEST(FinancialRegulationsPaper3, CasePartKeysHaveTheirLetterCounts)
{
    forms::testing::resetAll();
    expectPartKeys(kPaper);
}

TEST(FinancialRegulationsPaper3, CaseStemsFollowTheSheetLayout)
{
    forms::testing::resetAll();
    expectCaseLayout(kPaper);
}

TEST(FinancialRegulationsPaper3, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    expectChoiceStems(kPaper);
}

TEST(FinancialRegulationsPaper3, TextsStayWithinThePageSizes)
{
    forms::testing::resetAll();
    expectDisplaySizes(kPaper);
}

TEST(FinancialRegulationsPaper3, ChoiceOptionsDifferAndFollowTheirLetterAtOnce)
{
    forms::testing::resetAll();
    expectChoiceOptions(kPaper);
}

// The paper lists no repeat: no question, case part or analysis comes twice.
TEST(FinancialRegulationsPaper3, NoQuestionOrAnalysisComesTwice)
{
    forms::testing::resetAll();
    expectNoRepeats(kPaper);
}

TEST(FinancialRegulationsPaper3, PunctuationIsFullWidth)
{
    forms::testing::resetAll();
    expectFullWidthPunctuation(kPaper);
}

} // namespace
