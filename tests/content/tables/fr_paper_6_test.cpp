// Mock paper 6 of the financial-regulations subject ("全真模拟试题（第6套）"):
// its row, and the shapes the row fields cannot state: the part keys'
// lengths, the line layout of the two case stems (a meeting told one speaker
// to a line, and an introduction with two numbered events), the one answer
// blank per question and no question asked twice.

#include "content/paper_checks.h"
#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QRegularExpression>

using namespace content_rows;

namespace {

const std::vector<PaperRow> kPaperSix = {
    {.subject = FinancialRegulations, .number = 6,
     .singleKeys = {{"A", 6}, {"B", 4}, {"C", 7}, {"D", 3}},
     .multipleLetters = LetterCounts{.one = 0, .two = 3, .three = 14, .four = 3},
     .trueFalseKeys = {{"√", 10}, {"×", 10}},
     // Case 1 asks two two-letter parts and ends on a part where every
     // option is wrong; case 2 has one two-letter part, (4).
     .partKeys = {"B", "AB", "BD", "A", "ABCD", "A", "C", "B", "BC", "A"},
     // The two stems are the longest and the shortest case stems of the
     // papers 4 to 6: the case sheet's text box was sized between them.
     .lines = {{.field = Field::Stem, .item = 61, .lines = 35, .chars = 1390},
               {.field = Field::Stem, .item = 62, .lines = 29, .chars = 582}}},
};

} // namespace

KJ_CONTENT_ROWS(FinancialRegulationsPaper6, PaperRowTest, kPaperSix)

namespace {

using namespace paper_checks;

// Case 1: the introduction, then the year-end meeting one speaker to a line;
// case 2: the introduction and the two numbered events. Part (4) of case 2
// uses the ASCII blank.
const Paper kPaper = {
    .number = 6,
    .cases = {{.item = 61, .caseLines = 9, .keyLetters = {1, 2, 2, 1, 4}},
              {.item = 62, .caseLines = 3, .keyLetters = {1, 1, 1, 2, 1},
               .events = {QStringLiteral("（1）"), QStringLiteral("（2）")}}},
    .caseChars = {582, 1390},
    .choiceBlanks = {QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("(\u3000\u3000)")},
    .otherBlanks = {{.item = 62, .part = 4, .form = QStringLiteral("(\u3000\u3000)")}},
};

TEST(FinancialRegulationsPaper6, ChooserTextLoadsTheWholePaper)
{
    forms::testing::resetAll();
    const QString name = QStringLiteral("全真模拟试题（第6套）");
    expectChooserName(6, name);
    expectWholePaper(name);
}

TEST(FinancialRegulationsPaper6, CaseStemsHaveTheirLinesInOrder)
{
    forms::testing::resetAll();
    expectCaseLayout(kPaper);
    // Each speaker's line opens with the speaker's name and a full-width colon.
    const QStringList one = stemLines(element(6, 61));
    ASSERT_EQ(one.size(), 35);
    static const QRegularExpression speaker(QStringLiteral("^[\\x{4e00}-\\x{9fa5}]{2,4}："));
    for (int n = 1; n <= 8; ++n)
        EXPECT_TRUE(speaker.match(one[n]).hasMatch()) << one[n].toStdString();
}

TEST(FinancialRegulationsPaper6, PartKeysHaveTheLettersOfTheirParts)
{
    forms::testing::resetAll();
    expectPartKeys(kPaper);
}

TEST(FinancialRegulationsPaper6, AmountPartsShowTheirWorking)
{
    forms::testing::resetAll();
    // Parts (2) and (3) of case 2 ask amounts: the analysis computes the keyed
    // option's amount from the cheque in the case text.
    const QStringList two = stemLines(element(6, 62));
    ASSERT_EQ(two.size(), 29);
    EXPECT_TRUE(two[1].contains(QStringLiteral("40万元")));
    struct Amount {
        int part;
        const char* working;
    };
    for (const Amount& a : {Amount{2, "400000×5%=20000"}, Amount{3, "400000×2%=8000"}}) {
        const QuestionRecord* r = element(6, 65 + a.part);
        ASSERT_TRUE(r) << a.part;
        const QString keyed = two[4 + (a.part - 1) * 5 + 1 + (r->key.at(0).unicode() - u'A')].mid(2);
        EXPECT_TRUE(r->analysis.contains(QString::fromUtf8(a.working))) << r->analysis.toStdString();
        EXPECT_TRUE(QString::fromUtf8(a.working).endsWith(QStringLiteral("=") + keyed)) << keyed.toStdString();
    }
}

TEST(FinancialRegulationsPaper6, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    expectChoiceStems(kPaper);
    expectChoiceOptions(kPaper);
}

// The row lists no repeat, so no question, case part or analysis comes twice.
TEST(FinancialRegulationsPaper6, NoQuestionOrAnalysisComesTwice)
{
    forms::testing::resetAll();
    expectNoRepeats(kPaper);
}

} // namespace
