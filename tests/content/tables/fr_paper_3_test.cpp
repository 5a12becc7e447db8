// Mock paper 3 of the financial-regulations subject: its row, and the shapes
// the row fields cannot state (the letters of each case part's key, the case
// stems line by line, the blank forms, the display sizes, no repeats).

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QHash>
#include <QRegularExpression>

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

const QString kMarker = QStringLiteral("请根据上述资料回答下列问题：");
const QString kCrLfText = QStringLiteral("\r\n");

const PaperSet* paperThree()
{
    return paperSet(FinancialRegulations, 3);
}

const QuestionRecord* element(int i)
{
    const PaperSet* p = paperThree();
    return p ? p->item(i) : nullptr;
}

std::string at(int i) { return "element " + std::to_string(i); }

// The blanks a choice stem may hold: empty full-width parentheses, one blank
// inside them, two ideographic spaces in ASCII parentheses, or an ideographic
// space and a blank in full-width ones.
const QStringList kChoiceBlanks = {
    QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("(\u3000\u3000)"),
    QStringLiteral("（\u3000 ）"), QStringLiteral("（ \u3000）"),
};

qsizetype blanksIn(const QString& s)
{
    qsizetype n = 0;
    for (const QString& b : kChoiceBlanks)
        n += s.count(b);
    return n;
}

TEST(FinancialRegulationsPaper3, OpensUnderItsChooserName)
{
    forms::testing::resetAll();
    ASSERT_TRUE(paperThree());
    EXPECT_EQ(paperSetName(3), QStringLiteral("全真模拟试题（第3套）"));
    EXPECT_EQ(paperSet(FinancialRegulations, QStringLiteral("全真模拟试题（第3套）")), paperThree());
}

// The case sheet compares the ticked letters with the key, so each part key
// must have exactly the letters its part calls for; five parts are one-letter.
TEST(FinancialRegulationsPaper3, CasePartKeysHaveTheirLetterCounts)
{
    forms::testing::resetAll();
    const int letters[10] = {1, 2, 1, 1, 3, 1, 4, 3, 3, 1};
    for (int p = 0; p < 10; ++p) {
        const QuestionRecord* r = element(61 + p);
        ASSERT_TRUE(r) << at(61 + p);
        EXPECT_TRUE(isSortedLetters(r->key, 1, 4)) << at(61 + p) << " " << r->key.toStdString();
        EXPECT_EQ(r->key.size(), letters[p]) << at(61 + p) << " " << r->key.toStdString();
        EXPECT_TRUE(r->hasAnalysis && !r->analysis.isEmpty()) << at(61 + p);
    }
}

struct CaseShape {
    int item;
    int caseLines;              // lines before the marker
    QStringList eventNumbers;   // the openings of the event lines after the first
    const char* factsOpening;   // the closing line of given facts, or nullptr
};

TEST(FinancialRegulationsPaper3, CaseStemsFollowTheSheetLayout)
{
    forms::testing::resetAll();
    const std::vector<CaseShape> shapes = {
        {61, 6, {QStringLiteral("( 1)"), QStringLiteral("(2)"), QStringLiteral("(3)"), QStringLiteral("(4)")}, "已知："},
        {62, 1, {}, nullptr},
    };
    for (const CaseShape& c : shapes) {
        const QuestionRecord* r = element(c.item);
        ASSERT_TRUE(r && r->hasStem) << at(c.item);
        EXPECT_FALSE(r->stem.startsWith(kCrLfText) || r->stem.endsWith(kCrLfText)) << at(c.item);
        const QStringList ls = r->stem.split(kCrLfText);
        EXPECT_EQ(ls.count(kMarker), 1) << at(c.item);
        ASSERT_EQ(ls.indexOf(kMarker), c.caseLines) << at(c.item);
        ASSERT_EQ(ls.size(), c.caseLines + 26) << at(c.item);
        for (qsizetype n = 0; n < ls.size(); ++n) {
            EXPECT_FALSE(ls[n].isEmpty()) << at(c.item) << " line " << n + 1;
            EXPECT_FALSE(ls[n].startsWith(u' ') || ls[n].endsWith(u' ')) << at(c.item) << " line " << n + 1;
        }
        for (qsizetype e = 0; e < c.eventNumbers.size(); ++e)
            EXPECT_TRUE(ls[1 + e].startsWith(c.eventNumbers[e])) << at(c.item) << " " << ls[1 + e].toStdString();
        if (c.factsOpening) {
            EXPECT_TRUE(ls[c.caseLines - 1].startsWith(QString::fromUtf8(c.factsOpening))) << at(c.item);
        }
        if (c.caseLines == 1) {
            EXPECT_FALSE(ls[0].startsWith(u'(') || ls[0].startsWith(u'（')) << at(c.item) << ": one paragraph, no event number";
        }
        for (int p = 0; p < 5; ++p) {
            const QString& part = ls[c.caseLines + 1 + p * 5];
            EXPECT_TRUE(part.startsWith(QStringLiteral("（%1）").arg(p + 1))) << at(c.item) << " " << part.toStdString();
            EXPECT_EQ(part.count(QStringLiteral("（）")), 1) << at(c.item) << " " << part.toStdString();
            QStringList bodies;
            for (int k = 0; k < 4; ++k) {
                const QString& option = ls[c.caseLines + 2 + p * 5 + k];
                const QString prefix = QStringLiteral("%1.").arg(QChar(u'A' + k));
                ASSERT_TRUE(option.startsWith(prefix)) << at(c.item) << " " << option.toStdString();
                ASSERT_GT(option.size(), 2) << at(c.item) << " " << option.toStdString();
                EXPECT_FALSE(option[2].isSpace()) << at(c.item) << " " << option.toStdString();
                bodies << option.mid(2);
            }
            bodies.removeDuplicates();
            EXPECT_EQ(bodies.size(), 4) << at(c.item) << " part " << p + 1 << ": options repeat";
        }
    }
    // The longer case stays within the sizes the case sheet's text box is
    // known to take; the shorter one is fixed by the row.
    const QuestionRecord* first = element(61);
    ASSERT_TRUE(first);
    EXPECT_GE(first->stem.size(), 636);
    EXPECT_LE(first->stem.size(), 1198);
}

TEST(FinancialRegulationsPaper3, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    for (int i = 1; i <= 60; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r && r->hasStem) << at(i);
        EXPECT_EQ(blanksIn(r->stem), i <= 40 ? 1 : 0) << at(i) << " " << r->stem.toStdString();
    }
}

// The display sizes the paper pages were laid out for.
TEST(FinancialRegulationsPaper3, TextsStayWithinThePageSizes)
{
    forms::testing::resetAll();
    for (int i = 1; i <= 70; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r) << at(i);
        if (i <= 60) {
            EXPECT_LE(r->stem.size(), 264) << at(i);
        }
        EXPECT_LE(r->analysis.size(), 332) << at(i);
        if (i <= 40) {
            for (int k = 0; k < 4; ++k)
                EXPECT_LE(r->option(k).size(), 82) << at(i) << " option " << char('A' + k);
        }
    }
}

TEST(FinancialRegulationsPaper3, ChoiceOptionsDifferAndFollowTheirLetterAtOnce)
{
    forms::testing::resetAll();
    for (int i = 1; i <= 40; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r && r->hasOptions) << at(i);
        QStringList bodies;
        for (int k = 0; k < 4; ++k) {
            const QString& o = r->option(k);
            ASSERT_GT(o.size(), 2) << at(i);
            EXPECT_FALSE(o[2].isSpace()) << at(i) << " " << o.toStdString();
            bodies << o.mid(2);
        }
        bodies.removeDuplicates();
        EXPECT_EQ(bodies.size(), 4) << at(i) << ": options repeat";
    }
}

// The paper lists no repeat: no question, case part or analysis comes twice.
TEST(FinancialRegulationsPaper3, NoQuestionOrAnalysisComesTwice)
{
    forms::testing::resetAll();
    QHash<QString, int> questions;
    QHash<QString, int> analyses;
    auto question = [&](const QString& q, int i) {
        EXPECT_FALSE(questions.contains(q)) << at(i) << " repeats element " << questions.value(q) << ": " << q.toStdString();
        questions.insert(q, i);
    };
    for (int i = 1; i <= 70; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r) << at(i);
        if (i <= 60) {
            question(r->stem, i);
        } else if (i <= 62) {
            const QStringList ls = r->stem.split(kCrLfText);
            const qsizetype m = ls.indexOf(kMarker);
            ASSERT_GE(m, 0) << at(i);
            for (qsizetype n = m + 1; n < ls.size(); n += 5)
                question(ls[n].mid(3), i); // without the part number
        }
        EXPECT_FALSE(analyses.contains(r->analysis)) << at(i) << " repeats the analysis of element " << analyses.value(r->analysis);
        analyses.insert(r->analysis, i);
    }
}

// Full-width punctuation throughout; ASCII parentheses only in the event
// numbers of case 1 and the full stop only behind an option letter.
TEST(FinancialRegulationsPaper3, PunctuationIsFullWidth)
{
    forms::testing::resetAll();
    const QString halfWidth = QStringLiteral(",;:?!");
    for (int i = 1; i <= 70; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r) << at(i);
        QStringList texts = {r->analysis};
        if (r->hasStem)
            texts << r->stem.split(kCrLfText);
        if (r->hasOptions)
            texts << r->optionA << r->optionB << r->optionC << r->optionD;
        for (QString t : texts) {
            if (t.size() > 1 && t[0] >= u'A' && t[0] <= u'D' && t[1] == u'.')
                t = t.mid(2);
            static const QRegularExpression eventNumber(QStringLiteral("^\\( ?\\d\\)"));
            if (i == 61)
                t.remove(eventNumber);
            for (QChar ch : t) {
                EXPECT_FALSE(halfWidth.contains(ch) || ch == u'(' || ch == u')' || ch == u'.')
                    << at(i) << ": " << t.toStdString();
            }
        }
    }
}

} // namespace
