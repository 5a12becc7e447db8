// Mock paper 6 of the financial-regulations subject ("全真模拟试题（第6套）"):
// its row, and the shapes the row fields cannot state: the part keys'
// lengths, the line layout of the two case stems (a meeting told one speaker
// to a line, and an introduction with two numbered events), the one answer
// blank per question and no question asked twice.

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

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

const QString kMarker = QStringLiteral("请根据上述资料回答下列问题：");
const QString kCrLf = QStringLiteral("\r\n");

// The bracket blanks of a choice stem and of a case part.
const QStringList kChoiceBlanks = {QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("(\u3000\u3000)")};
const QStringList kPartBlanks = {QStringLiteral("（）"), QStringLiteral("(\u3000\u3000)")};

int blanksIn(const QString& s, const QStringList& forms)
{
    int n = 0;
    for (const QString& f : forms)
        n += static_cast<int>(s.count(f));
    return n;
}

const PaperSet* paperSix() { return paperSet(FinancialRegulations, 6); }

struct CaseShape {
    int item;
    int caseLines;               // lines before the marker
    std::vector<int> keyLetters; // parts (1) to (5), at their part indexes
};

const CaseShape kCases[] = {
    {61, 9, {1, 2, 2, 1, 4}},
    {62, 3, {1, 1, 1, 2, 1}},
};

TEST(FinancialRegulationsPaper6, ChooserTextLoadsTheWholePaper)
{
    forms::testing::resetAll();
    const PaperSet* byName = paperSet(FinancialRegulations, QStringLiteral("全真模拟试题（第6套）"));
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName, paperSix());
    EXPECT_FALSE(paperSet(FinancialRegulations, QStringLiteral("全真模拟试题(第6套)")));
    EXPECT_FALSE(paperSet(FinancialRegulations, QStringLiteral("全真模拟试题（第6套） ")));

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

TEST(FinancialRegulationsPaper6, CaseStemsHaveTheirLinesInOrder)
{
    forms::testing::resetAll();
    const PaperSet* d = paperSix();
    ASSERT_TRUE(d);
    for (const CaseShape& c : kCases) {
        const QuestionRecord* r = d->item(c.item);
        ASSERT_TRUE(r && r->hasStem) << c.item;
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
        // The case sheet shows the stem whole, down to option D of part 5.
        EXPECT_TRUE(ls.back().startsWith(QStringLiteral("D."))) << c.item;
    }

    // Case 1: the introduction, then the year-end meeting one speaker to a
    // line, each line opening with the speaker's name and a full-width colon.
    const QStringList one = d->item(61)->stem.split(kCrLf);
    EXPECT_TRUE(one[0].endsWith(QStringLiteral("："))) << one[0].toStdString();
    static const QRegularExpression speaker(QStringLiteral("^[\\x{4e00}-\\x{9fa5}]{2,4}："));
    for (int n = 1; n <= 8; ++n)
        EXPECT_TRUE(speaker.match(one[n]).hasMatch()) << one[n].toStdString();

    // Case 2: the introduction and the two numbered events.
    const QStringList two = d->item(62)->stem.split(kCrLf);
    EXPECT_TRUE(two[0].endsWith(QStringLiteral("："))) << two[0].toStdString();
    EXPECT_TRUE(two[1].startsWith(QStringLiteral("（1）"))) << two[1].toStdString();
    EXPECT_TRUE(two[2].startsWith(QStringLiteral("（2）"))) << two[2].toStdString();
}

TEST(FinancialRegulationsPaper6, PartKeysHaveTheLettersOfTheirParts)
{
    forms::testing::resetAll();
    const PaperSet* d = paperSix();
    ASSERT_TRUE(d);
    for (const CaseShape& c : kCases) {
        for (int p = 0; p < 5; ++p) {
            const int u = (c.item == 61 ? 60 : 65) + p + 1;
            const QuestionRecord* r = d->item(u);
            ASSERT_TRUE(r && r->hasKey) << "part index " << u;
            EXPECT_TRUE(isSortedLetters(r->key, 1, 4)) << u << ": " << r->key.toStdString();
            EXPECT_EQ(r->key.size(), c.keyLetters[p]) << u << ": " << r->key.toStdString();
            EXPECT_TRUE(r->hasAnalysis && !r->analysis.contains(kCrLf)) << u;
            EXPECT_TRUE(r->analysis.endsWith(QStringLiteral("。"))) << u;
        }
    }
    // Elements 61 and 62 pair the case stems with parts (1) and (2) of case 1;
    // the later part elements carry a key and an analysis only.
    for (int u = 63; u <= 70; ++u)
        EXPECT_FALSE(d->item(u)->hasStem || d->item(u)->hasOptions) << u;
}

TEST(FinancialRegulationsPaper6, AmountPartsShowTheirWorking)
{
    forms::testing::resetAll();
    const PaperSet* d = paperSix();
    ASSERT_TRUE(d);
    // Parts (2) and (3) of case 2 ask amounts: the analysis computes the keyed
    // option's amount from the cheque in the case text.
    const QStringList two = d->item(62)->stem.split(kCrLf);
    ASSERT_EQ(two.size(), 29);
    EXPECT_TRUE(two[1].contains(QStringLiteral("40万元")));
    struct Amount {
        int part;
        const char* working;
    };
    for (const Amount& a : {Amount{2, "400000×5%=20000"}, Amount{3, "400000×2%=8000"}}) {
        const QuestionRecord* r = d->item(65 + a.part);
        ASSERT_TRUE(r) << a.part;
        const QString keyed = two[4 + (a.part - 1) * 5 + 1 + (r->key.at(0).unicode() - u'A')].mid(2);
        EXPECT_TRUE(r->analysis.contains(QString::fromUtf8(a.working))) << r->analysis.toStdString();
        EXPECT_TRUE(QString::fromUtf8(a.working).endsWith(QStringLiteral("=") + keyed)) << keyed.toStdString();
    }
}

TEST(FinancialRegulationsPaper6, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    const PaperSet* d = paperSix();
    ASSERT_TRUE(d);
    for (int i = 1; i <= 60; ++i) {
        const QuestionRecord* r = d->item(i);
        ASSERT_TRUE(r && r->hasStem) << i;
        EXPECT_EQ(blanksIn(r->stem, kChoiceBlanks), i <= 40 ? 1 : 0) << i << ": " << r->stem.toStdString();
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
TEST(FinancialRegulationsPaper6, NoQuestionOrAnalysisComesTwice)
{
    forms::testing::resetAll();
    const PaperSet* d = paperSix();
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
