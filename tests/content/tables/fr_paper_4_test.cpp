// Mock paper 4 of the financial-regulations subject ("全真模拟试题（第4套）"):
// its row, and the shapes the row fields cannot state: the part keys'
// lengths, the line layout of the two case stems, one answer blank per
// question and no question asked twice.

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QHash>
#include <QSet>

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

const QString kMarker = QStringLiteral("请根据上述资料回答下列问题：");
const QString kCrLf = QStringLiteral("\r\n");

// The blank forms a choice stem or a case part may hold.
const QStringList kChoiceBlanks = {QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("(\u3000\u3000)")};
const QStringList kPartBlanks = {QStringLiteral("（）"), QStringLiteral("(\u3000\u3000)")};

int blanksIn(const QString& s, const QStringList& forms)
{
    int n = 0;
    for (const QString& f : forms)
        n += static_cast<int>(s.count(f));
    return n;
}

const PaperSet* paperFour() { return paperSet(FinancialRegulations, 4); }

struct CaseShape {
    int item;
    int caseLines; // lines before the marker
    std::vector<int> keyLetters; // parts (1) to (5), at their part indexes
};

// Case 61 is one paragraph; case 62 an introduction and five numbered findings.
const CaseShape kCases[] = {
    {61, 1, {2, 1, 4, 2, 4}},
    {62, 6, {1, 1, 1, 4, 2}},
};

TEST(FinancialRegulationsPaper4, ChooserTextLoadsTheWholePaper)
{
    forms::testing::resetAll();
    const PaperSet* byName = paperSet(FinancialRegulations, QStringLiteral("全真模拟试题（第4套）"));
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName, paperFour());
    EXPECT_FALSE(paperSet(FinancialRegulations, QStringLiteral("全真模拟试题(第4套)")));

    int stems = 0, options = 0, keys = 0, analyses = 0, ticks = 0, crosses = 0;
    for (int i = 1; i <= 70; ++i) {
        const QuestionRecord* r = byName->item(i);
        ASSERT_TRUE(r) << "element " << i;
        stems += r->hasStem;
        keys += r->hasKey;
        analyses += r->hasAnalysis;
        if (r->hasOptions) {
            for (int k = 0; k < 4; ++k) {
                const QString& o = r->option(k);
                ++options;
                // The page shows the stored text as the option line: the
                // letter, the full stop, the wording at once.
                EXPECT_TRUE(o.startsWith(QStringLiteral("%1.").arg(QChar(u'A' + k)))) << i << ": " << o.toStdString();
                EXPECT_GT(o.size(), 2) << i;
                if (o.size() > 2) {
                    EXPECT_FALSE(o[2].isSpace()) << i << ": " << o.toStdString();
                }
            }
        }
        if (i > 40 && i <= 60) {
            ticks += r->key == QStringLiteral("√");
            crosses += r->key == QStringLiteral("×");
        }
    }
    EXPECT_EQ(stems, 62);
    EXPECT_EQ(options, 160);
    EXPECT_EQ(keys, 70);
    EXPECT_EQ(analyses, 70);
    EXPECT_EQ(ticks, 12);
    EXPECT_EQ(crosses, 8);
    EXPECT_EQ(byName->item(61)->stem.split(kCrLf).value(1), kMarker);
}

TEST(FinancialRegulationsPaper4, CaseStemsHaveTheirLinesInOrder)
{
    forms::testing::resetAll();
    const PaperSet* d = paperFour();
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

    // The five findings of case 62 stand one to a line after its introduction.
    const QStringList ls = d->item(62)->stem.split(kCrLf);
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(ls[n].startsWith(QStringLiteral("（%1）").arg(n))) << ls[n].toStdString();
}

TEST(FinancialRegulationsPaper4, PartKeysHaveTheLettersOfTheirParts)
{
    forms::testing::resetAll();
    const PaperSet* d = paperFour();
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
    // Elements 61 and 62 pair the case stems with parts (1) and (2) of case 61.
    EXPECT_EQ(d->item(62)->key.size(), 1);
    for (int u = 63; u <= 70; ++u)
        EXPECT_FALSE(d->item(u)->hasStem || d->item(u)->hasOptions) << u;
}

TEST(FinancialRegulationsPaper4, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    const PaperSet* d = paperFour();
    ASSERT_TRUE(d);
    for (int i = 1; i <= 60; ++i) {
        const QuestionRecord* r = d->item(i);
        ASSERT_TRUE(r && r->hasStem) << i;
        const int want = i <= 40 ? 1 : 0;
        EXPECT_EQ(blanksIn(r->stem, kChoiceBlanks), want) << i << ": " << r->stem.toStdString();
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

// The row lists no repeat, so no question, case part or analysis comes twice.
TEST(FinancialRegulationsPaper4, NoQuestionOrAnalysisComesTwice)
{
    forms::testing::resetAll();
    const PaperSet* d = paperFour();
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
