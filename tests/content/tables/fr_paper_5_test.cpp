// Mock paper 5 of the financial-regulations subject ("全真模拟试题（第5套）"):
// its row, and the shapes the row fields cannot state: the part keys'
// lengths, the line layout of the two case stems, the one answer blank per
// question (two stems mark it with underscores), the five-line analysis of
// question 33 and no question asked twice.

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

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

const QString kMarker = QStringLiteral("请根据上述资料回答下列问题：");
const QString kCrLf = QStringLiteral("\r\n");

// The bracket blanks of a choice stem and of a case part.
const QStringList kChoiceBlanks = {QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("(\u3000\u3000)")};
const QStringList kPartBlanks = {QStringLiteral("（）"), QStringLiteral("(\u3000\u3000)")};
// The two stems that mark the answer's place with a run of underscores.
const QSet<int> kUnderscoreStems = {8, 16};

int blanksIn(const QString& s, const QStringList& forms)
{
    int n = 0;
    for (const QString& f : forms)
        n += static_cast<int>(s.count(f));
    return n;
}

int underscoreRuns(const QString& s)
{
    static const QRegularExpression run(QStringLiteral("_{4,}"));
    int n = 0;
    for (auto it = run.globalMatch(s); it.hasNext(); it.next())
        ++n;
    return n;
}

const PaperSet* paperFive() { return paperSet(FinancialRegulations, 5); }

struct CaseShape {
    int item;
    int caseLines;               // lines before the marker
    std::vector<int> keyLetters; // parts (1) to (5), at their part indexes
};

const CaseShape kCases[] = {
    {61, 9, {1, 1, 1, 1, 1}},
    {62, 3, {1, 1, 3, 1, 1}},
};

TEST(FinancialRegulationsPaper5, ChooserTextLoadsTheWholePaper)
{
    forms::testing::resetAll();
    const PaperSet* byName = paperSet(FinancialRegulations, QStringLiteral("全真模拟试题（第5套）"));
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName, paperFive());
    EXPECT_FALSE(paperSet(FinancialRegulations, QStringLiteral("全真模拟试题(第5套)")));
    EXPECT_FALSE(paperSet(FinancialRegulations, QStringLiteral("全真模拟试题（第5套） ")));

    int stems = 0, options = 0, keys = 0, analyses = 0;
    for (int i = 1; i <= 70; ++i) {
        const QuestionRecord* r = byName->item(i);
        ASSERT_TRUE(r) << "element " << i;
        stems += r->hasStem;
        keys += r->hasKey;
        analyses += r->hasAnalysis;
        if (!r->hasOptions)
            continue;
        for (int k = 0; k < 4; ++k) {
            const QString& o = r->option(k);
            ++options;
            // The page shows the stored text as the option line: the letter,
            // the full stop, the wording at once.
            EXPECT_TRUE(o.startsWith(QStringLiteral("%1.").arg(QChar(u'A' + k)))) << i << ": " << o.toStdString();
            ASSERT_GT(o.size(), 2) << i;
            EXPECT_FALSE(o[2].isSpace()) << i << ": " << o.toStdString();
        }
    }
    EXPECT_EQ(stems, 62);
    EXPECT_EQ(options, 160);
    EXPECT_EQ(keys, 70);
    EXPECT_EQ(analyses, 70);
}

TEST(FinancialRegulationsPaper5, CaseStemsHaveTheirLinesInOrder)
{
    forms::testing::resetAll();
    const PaperSet* d = paperFive();
    ASSERT_TRUE(d);
    for (const CaseShape& c : kCases) {
        const QuestionRecord* r = d->item(c.item);
        ASSERT_TRUE(r && r->hasStem) << c.item;
        // The case sheet shows the stem whole, so its size stays within what
        // the text box was laid out for.
        EXPECT_GE(r->stem.size(), 582) << c.item;
        EXPECT_LE(r->stem.size(), 1390) << c.item;
        EXPECT_FALSE(r->stem.startsWith(kCrLf) || r->stem.endsWith(kCrLf)) << c.item;

        const QStringList ls = r->stem.split(kCrLf);
        ASSERT_EQ(ls.size(), c.caseLines + 26) << c.item;
        EXPECT_EQ(ls.indexOf(kMarker), c.caseLines) << c.item;
        EXPECT_EQ(ls.lastIndexOf(kMarker), c.caseLines) << c.item;
        for (int n = 0; n < ls.size(); ++n)
            EXPECT_FALSE(ls[n].trimmed().isEmpty()) << c.item << " line " << n + 1;
        for (int n = 0; n < c.caseLines; ++n)
            EXPECT_EQ(blanksIn(ls[n], kPartBlanks), 0) << c.item << " case line " << n + 1;

        for (int p = 0; p < 5; ++p) {
            const int at = c.caseLines + 1 + p * 5;
            const QString& question = ls[at];
            EXPECT_TRUE(question.startsWith(QStringLiteral("（%1）").arg(p + 1))) << c.item << ": " << question.toStdString();
            EXPECT_EQ(blanksIn(question, kPartBlanks), 1) << c.item << ": " << question.toStdString();
            QSet<QString> wordings;
            for (int k = 0; k < 4; ++k) {
                const QString& o = ls[at + 1 + k];
                EXPECT_TRUE(o.startsWith(QStringLiteral("%1.").arg(QChar(u'A' + k)))) << c.item << ": " << o.toStdString();
                EXPECT_GT(o.size(), 2) << c.item << ": " << o.toStdString();
                EXPECT_EQ(blanksIn(o, kChoiceBlanks), 0) << c.item << ": " << o.toStdString();
                wordings.insert(o.mid(2));
            }
            EXPECT_EQ(wordings.size(), 4) << c.item << " part " << p + 1 << " repeats an option";
        }
        EXPECT_TRUE(ls.back().startsWith(QStringLiteral("D."))) << c.item;
    }

    // Case 1: the introduction, the seven events one to a line, then the
    // closing note; its part (4) asks the tax and amount of the rent.
    const QStringList one = d->item(61)->stem.split(kCrLf);
    EXPECT_TRUE(one[0].endsWith(QStringLiteral("："))) << one[0].toStdString();
    for (int n = 1; n <= 7; ++n)
        EXPECT_TRUE(one[n].startsWith(QStringLiteral("（%1）").arg(n))) << one[n].toStdString();
    EXPECT_TRUE(one[8].startsWith(QStringLiteral("已知："))) << one[8].toStdString();
    EXPECT_EQ(one[10 + 3 * 5], QStringLiteral("（4）该企业出租闲置设备应缴纳(\u3000\u3000)万元。"));

    // Case 2: three paragraphs, each indented with two blanks and no more.
    const QStringList two = d->item(62)->stem.split(kCrLf);
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(two[n].startsWith(QStringLiteral("  "))) << two[n].toStdString();
        EXPECT_FALSE(two[n].mid(2).front().isSpace()) << two[n].toStdString();
    }
}

TEST(FinancialRegulationsPaper5, PartKeysHaveTheLettersOfTheirParts)
{
    forms::testing::resetAll();
    const PaperSet* d = paperFive();
    ASSERT_TRUE(d);
    for (const CaseShape& c : kCases) {
        for (int p = 0; p < 5; ++p) {
            const int u = (c.item == 61 ? 60 : 65) + p + 1;
            const QuestionRecord* r = d->item(u);
            ASSERT_TRUE(r && r->hasKey) << "part index " << u;
            EXPECT_TRUE(isSortedLetters(r->key, 1, 4)) << u << ": " << r->key.toStdString();
            EXPECT_EQ(r->key.size(), c.keyLetters[p]) << u << ": " << r->key.toStdString();
            EXPECT_TRUE(r->hasAnalysis && !r->analysis.contains(kCrLf)) << u;
        }
    }
    // Elements 61 and 62 pair the case stems with parts (1) and (2) of case 1;
    // the later part elements carry a key and an analysis only.
    for (int u = 63; u <= 70; ++u)
        EXPECT_FALSE(d->item(u)->hasStem || d->item(u)->hasOptions) << u;
}

TEST(FinancialRegulationsPaper5, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    const PaperSet* d = paperFive();
    ASSERT_TRUE(d);
    for (int i = 1; i <= 60; ++i) {
        const QuestionRecord* r = d->item(i);
        ASSERT_TRUE(r && r->hasStem) << i;
        const bool underscores = kUnderscoreStems.contains(i);
        const int bracket = i <= 40 && !underscores ? 1 : 0;
        EXPECT_EQ(blanksIn(r->stem, kChoiceBlanks), bracket) << i << ": " << r->stem.toStdString();
        EXPECT_EQ(underscoreRuns(r->stem), underscores ? 1 : 0) << i << ": " << r->stem.toStdString();
        EXPECT_TRUE(r->stem.endsWith(QStringLiteral("。"))) << i << ": " << r->stem.toStdString();
        EXPECT_TRUE(r->analysis.endsWith(QStringLiteral("。"))) << i << ": " << r->analysis.toStdString();
        if (i <= 40) {
            QSet<QString> wordings;
            for (int k = 0; k < 4; ++k)
                wordings.insert(r->option(k).mid(2));
            EXPECT_EQ(wordings.size(), 4) << i << " repeats an option";
        }
    }
}

TEST(FinancialRegulationsPaper5, AnalysisOfQuestion33ListsFourNumberedPoints)
{
    forms::testing::resetAll();
    const PaperSet* d = paperFive();
    ASSERT_TRUE(d);
    const QuestionRecord* r = d->item(33);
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
    const PaperSet* d = paperFive();
    ASSERT_TRUE(d);
    QHash<QString, int> questions;
    QHash<QString, int> analyses;
    auto question = [&](const QString& q, int where) {
        EXPECT_FALSE(questions.contains(q)) << where << " repeats " << questions.value(q) << ": " << q.toStdString();
        questions.insert(q, where);
    };
    for (int i = 1; i <= 60; ++i)
        question(d->item(i)->stem, i);
    for (const CaseShape& c : kCases) {
        const QStringList ls = d->item(c.item)->stem.split(kCrLf);
        for (int p = 0; p < 5; ++p)
            question(ls[c.caseLines + 1 + p * 5].mid(3), (c.item == 61 ? 60 : 65) + p + 1);
    }
    for (int i = 1; i <= 70; ++i) {
        const QString& a = d->item(i)->analysis;
        EXPECT_FALSE(analyses.contains(a)) << i << " repeats the analysis of " << analyses.value(a);
        analyses.insert(a, i);
    }
}

} // namespace
