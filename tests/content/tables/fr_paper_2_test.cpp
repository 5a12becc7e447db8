// Mock paper 2 of the financial-regulations subject: its row, and what the
// row fields cannot state (the letters of each case part's key, the case
// stems line by line, the blank forms, the display sizes, no repeats).

#include "content/paper_checks.h"
#include "content/rows.h"

#include "forms/testing/testing.h"

using namespace content_rows;

namespace {

const std::vector<PaperRow> kPaperTwo = {
    {.subject = FinancialRegulations, .number = 2,
     .singleKeys = {{"A", 8}, {"B", 4}, {"C", 5}, {"D", 3}},
     .multipleLetters = LetterCounts{.two = 8, .three = 8, .four = 4},
     .trueFalseKeys = {{"√", 10}, {"×", 10}},
     .partKeys = {"B", "AC", "AD", "ABC", "BD", "B", "A", "ABC", "ACD", "B"},
     // Case 1: an introduction and five events, the longest case stem of the
     // first sets; case 2: one paragraph.
     .lines = {{.field = Field::Stem, .item = 61, .lines = 32, .chars = 1198},
               {.field = Field::Stem, .item = 62, .lines = 27}}},
};

} // namespace

KJ_CONTENT_ROWS(FinancialRegulationsPaper2, PaperRowTest, kPaperTwo)

namespace {

using namespace paper_checks;

// One case part asks for two answers and marks each place with ten
// underscores instead of a bracket blank; one other part sets a blank between
// the letter and the text of its four options. The sheet was laid out with
// exactly these. The events of case 1 are numbered with ASCII parentheses,
// and its parts refer to them so.
const Paper kPaper = {
    .number = 2,
    .cases = {{.item = 61, .caseLines = 6, .keyLetters = {1, 2, 2, 3, 2},
               .events = {QStringLiteral("( 1)"), QStringLiteral("(2)"), QStringLiteral("(3)"),
                          QStringLiteral("(4)"), QStringLiteral("(5)")}},
              {.item = 62, .caseLines = 1, .keyLetters = {1, 1, 3, 3, 1}}},
    .caseChars = {636, 1198},
    .otherBlanks = {{.item = 61, .part = 1, .form = {}, .underscores = {10, 10}}},
    .spacedOptions = CasePart{62, 2},
    .ascii = AsciiAllowance{61, QStringLiteral("\\( ?[1-5]\\)")},
};

TEST(FinancialRegulationsPaper2, OpensUnderItsChooserName)
{
    forms::testing::resetAll();
    expectChooserName(2, QStringLiteral("全真模拟试题（第2套）"));
}

TEST(FinancialRegulationsPaper2, CasePartKeysHaveTheirLetterCounts)
{
    forms::testing::resetAll();
    expectPartKeys(kPaper);
}

TEST(FinancialRegulationsPaper2, CaseStemsFollowTheSheetLayout)
{
    forms::testing::resetAll();
    expectCaseLayout(kPaper);
}

TEST(FinancialRegulationsPaper2, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    expectChoiceStems(kPaper);
    expectChoiceOptions(kPaper);
}

TEST(FinancialRegulationsPaper2, TextsStayWithinThePageSizes)
{
    forms::testing::resetAll();
    expectDisplaySizes(kPaper);
}

// The paper lists no repeat: no question, case part or analysis comes twice.
TEST(FinancialRegulationsPaper2, NoQuestionOrAnalysisComesTwice)
{
    forms::testing::resetAll();
    expectNoRepeats(kPaper);
}

TEST(FinancialRegulationsPaper2, PunctuationIsFullWidth)
{
    forms::testing::resetAll();
    expectFullWidthPunctuation(kPaper);
}

} // namespace
