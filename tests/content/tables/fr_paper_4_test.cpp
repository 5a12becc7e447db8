// Mock paper 4 of the financial-regulations subject ("全真模拟试题（第4套）"):
// its row, and the shapes the row fields cannot state: the part keys'
// lengths, the line layout of the two case stems, one answer blank per
// question and no question asked twice.

#include "content/paper_checks.h"
#include "content/rows.h"

#include "forms/testing/testing.h"

using namespace content_rows;

namespace {

const std::vector<PaperRow> kPaperFour = {
    {.subject = FinancialRegulations, .number = 4,
     .singleKeys = {{"A", 5}, {"B", 7}, {"C", 3}, {"D", 5}},
     .multipleLetters = LetterCounts{.one = 0, .two = 1, .three = 12, .four = 7},
     .trueFalseKeys = {{"√", 12}, {"×", 8}},
     .lines = {{.field = Field::Stem, .item = 61, .lines = 27},
               {.field = Field::Stem, .item = 62, .lines = 32}}},
};

} // namespace

KJ_CONTENT_ROWS(FinancialRegulationsPaper4, PaperRowTest, kPaperFour)

namespace {

using namespace paper_checks;

// Case 61 is one paragraph; case 62 an introduction and five numbered
// findings, one to a line.
const Paper kPaper = {
    .number = 4,
    .cases = {{.item = 61, .caseLines = 1, .keyLetters = {2, 1, 4, 2, 4}},
              {.item = 62, .caseLines = 6, .keyLetters = {1, 1, 1, 4, 2},
               .events = {QStringLiteral("（1）"), QStringLiteral("（2）"), QStringLiteral("（3）"),
                          QStringLiteral("（4）"), QStringLiteral("（5）")}}},
    .caseChars = {582, 1390},
};

TEST(FinancialRegulationsPaper4, ChooserTextLoadsTheWholePaper)
{
    forms::testing::resetAll();
    const QString name = QStringLiteral("全真模拟试题（第4套）");
    expectChooserName(4, name);
    expectWholePaper(name, TrueFalseCounts{.ticks = 12, .crosses = 8});
    EXPECT_EQ(stemLines(element(4, 61)).value(1), kMarker);
}

TEST(FinancialRegulationsPaper4, CaseStemsHaveTheirLinesInOrder)
{
    forms::testing::resetAll();
    expectCaseLayout(kPaper);
}

TEST(FinancialRegulationsPaper4, PartKeysHaveTheLettersOfTheirParts)
{
    forms::testing::resetAll();
    expectPartKeys(kPaper);
}

TEST(FinancialRegulationsPaper4, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    expectChoiceStems(kPaper);
    expectChoiceOptions(kPaper);
}

// The row lists no repeat, so no question, case part or analysis comes twice.
TEST(FinancialRegulationsPaper4, NoQuestionOrAnalysisComesTwice)
{
    forms::testing::resetAll();
    expectNoRepeats(kPaper);
}

} // namespace
