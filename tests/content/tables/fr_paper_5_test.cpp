// Mock paper 5 of the financial-regulations subject ("全真模拟试题（第5套）"):
// its row, and the shapes the row fields cannot state: the part keys'
// lengths, the line layout of the two case stems, the one answer blank per
// question (two stems mark it with underscores), the five-line analysis of
// question 33 and no question asked twice.

#include "content/paper_checks.h"
#include "content/rows.h"

#include "forms/testing/testing.h"

using namespace content_rows;

namespace {

const std::vector<PaperRow> kPaperFive = {
    {.subject = FinancialRegulations, .number = 5,
     .singleKeys = {{"A", 4}, {"B", 5}, {"C", 6}, {"D", 5}},
     .multipleLetters = LetterCounts{.one = 0, .two = 8, .three = 7, .four = 5},
     .trueFalseKeys = {{"√", 12}, {"×", 8}},
     // Every part of case 1 has one right option; part (3) of case 2 three.
     .partKeys = {"C", "C", "B", "D", "B", "C", "B", "ABC", "A", "D"},
     // Case 1: an introduction, seven events and a closing note; case 2:
     // three indented paragraphs. Question 33's analysis lists four points.
     .lines = {{.field = Field::Stem, .item = 61, .lines = 35},
               {.field = Field::Stem, .item = 62, .lines = 29},
               {.field = Field::Analysis, .item = 33, .lines = 5}}},
};

} // namespace

KJ_CONTENT_ROWS(FinancialRegulationsPaper5, PaperRowTest, kPaperFive)

namespace {

using namespace paper_checks;

// Case 1: the introduction, the seven events one to a line, then the closing
// note; its amount parts (2) and (4) use the ASCII blank. Case 2: three
// paragraphs, each indented with two blanks and no more. Two choice stems
// mark the answer's place with a run of underscores.
const Paper kPaper = {
    .number = 5,
    .cases = {{.item = 61, .caseLines = 9, .keyLetters = {1, 1, 1, 1, 1},
               .events = {QStringLiteral("（1）"), QStringLiteral("（2）"), QStringLiteral("（3）"), QStringLiteral("（4）"),
                          QStringLiteral("（5）"), QStringLiteral("（6）"), QStringLiteral("（7）")},
               .facts = QStringLiteral("已知：")},
              {.item = 62, .caseLines = 3, .keyLetters = {1, 1, 3, 1, 1}, .indented = 3}},
    .caseChars = {582, 1390},
    .choiceBlanks = {QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("(\u3000\u3000)")},
    .underscoreStems = {8, 16},
    .otherBlanks = {{.item = 61, .part = 2, .form = QStringLiteral("(\u3000\u3000)")},
                    {.item = 61, .part = 4, .form = QStringLiteral("(\u3000\u3000)")}},
};

TEST(FinancialRegulationsPaper5, ChooserTextLoadsTheWholePaper)
{
    forms::testing::resetAll();
    const QString name = QStringLiteral("全真模拟试题（第5套）");
    expectChooserName(5, name);
    expectWholePaper(name);
}

TEST(FinancialRegulationsPaper5, CaseStemsHaveTheirLinesInOrder)
{
    forms::testing::resetAll();
    expectCaseLayout(kPaper);
    // Part (4) of case 1 asks the tax and amount of the rent.
    const QStringList one = stemLines(element(5, 61));
    ASSERT_EQ(one.size(), 35);
    EXPECT_EQ(one[10 + 3 * 5], QStringLiteral("（4）该企业出租闲置设备应缴纳(\u3000\u3000)万元。"));
}

TEST(FinancialRegulationsPaper5, PartKeysHaveTheLettersOfTheirParts)
{
    forms::testing::resetAll();
    expectPartKeys(kPaper);
}

TEST(FinancialRegulationsPaper5, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    expectChoiceStems(kPaper);
    expectChoiceOptions(kPaper);
}

TEST(FinancialRegulationsPaper5, AnalysisOfQuestion33ListsFourNumberedPoints)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(5, 33);
    ASSERT_TRUE(r && r->hasAnalysis);
    EXPECT_EQ(r->key, QStringLiteral("ABCD"));
    const QStringList ls = r->analysis.split(kCrLf);
    ASSERT_EQ(ls.size(), 5);
    EXPECT_TRUE(ls[0].endsWith(QStringLiteral("："))) << ls[0].toStdString();
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(ls[n].startsWith(QStringLiteral("（%1）").arg(n))) << ls[n].toStdString();
        // Each point names the principle of the option with its letter.
        EXPECT_TRUE(ls[n].mid(3).startsWith(r->option(n - 1).mid(2))) << ls[n].toStdString();
    }
}

// The row lists no repeat, so no question, case part or analysis comes twice.
TEST(FinancialRegulationsPaper5, NoQuestionOrAnalysisComesTwice)
{
    forms::testing::resetAll();
    expectNoRepeats(kPaper);
}

} // namespace
