// Mock paper 2 of the financial-regulations subject: its row, and what the
// row fields cannot state (the letters of each case part's key, the case
// stems line by line, the blank forms, the display sizes, no repeats).

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QHash>
#include <QRegularExpression>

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

const QString kMarker = QStringLiteral("请根据上述资料回答下列问题：");
const QString kBreak = QStringLiteral("\r\n");

const PaperSet* paperTwo() { return paperSet(FinancialRegulations, 2); }

const QuestionRecord* element(int i)
{
    const PaperSet* p = paperTwo();
    return p ? p->item(i) : nullptr;
}

std::string at(int i) { return "element " + std::to_string(i); }

// The blank forms a choice stem or a case part may hold.
const QStringList kBlanks = {
    QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("(\u3000\u3000)"),
    QStringLiteral("（\u3000 ）"), QStringLiteral("（ \u3000）"),
};

qsizetype blanksIn(const QString& s)
{
    qsizetype n = 0;
    for (const QString& b : kBlanks)
        n += s.count(b);
    return n;
}

// The lengths of the underscore runs in a text, in order.
QList<qsizetype> underscoreRuns(const QString& s)
{
    static const QRegularExpression run(QStringLiteral("_+"));
    QList<qsizetype> lengths;
    for (auto it = run.globalMatch(s); it.hasNext();)
        lengths << it.next().capturedLength();
    return lengths;
}

// One case part of the paper asks for two answers and marks each place with
// ten underscores instead of a bracket blank; one other part sets a blank
// between the letter and the text of its four options. The sheet was laid
// out with exactly these, so they are pinned here.
struct CasePart {
    int item;
    int part; // 1 to 5
};
constexpr CasePart kUnderscorePart = {61, 1};
constexpr CasePart kSpacedOptionsPart = {62, 2};
const QList<qsizetype> kTwoRuns = {10, 10};

bool is(const CasePart& a, int item, int part) { return a.item == item && a.part == part; }

// Four option texts that open with their letter and differ; `spaced` options
// set one blank after the letter, all others open with their text at once.
void expectOptions(const QStringList& options, const std::string& where, bool spaced = false)
{
    ASSERT_EQ(options.size(), 4) << where;
    QStringList bodies;
    for (int k = 0; k < 4; ++k) {
        const QString& o = options[k];
        ASSERT_TRUE(o.startsWith(QStringLiteral("%1.").arg(QChar(u'A' + k)))) << where << " " << o.toStdString();
        ASSERT_GT(o.size(), spaced ? 3 : 2) << where << " " << o.toStdString();
        EXPECT_EQ(o[2] == u' ', spaced) << where << " " << o.toStdString();
        EXPECT_FALSE(o[spaced ? 3 : 2].isSpace()) << where << " " << o.toStdString();
        bodies << o.mid(spaced ? 3 : 2);
    }
    bodies.removeDuplicates();
    EXPECT_EQ(bodies.size(), 4) << where << ": options repeat";
}

TEST(FinancialRegulationsPaper2, OpensUnderItsChooserName)
{
    forms::testing::resetAll();
    ASSERT_TRUE(paperTwo());
    EXPECT_EQ(paperSet(FinancialRegulations, QStringLiteral("全真模拟试题（第2套）")), paperTwo());
}

// The case sheet compares the ticked letters with the key: each part key has
// exactly the letters its part calls for, and every part keeps an analysis.
TEST(FinancialRegulationsPaper2, CasePartKeysHaveTheirLetterCounts)
{
    forms::testing::resetAll();
    const int letters[10] = {1, 2, 2, 3, 2, 1, 1, 3, 3, 1};
    for (int p = 0; p < 10; ++p) {
        const QuestionRecord* r = element(61 + p);
        ASSERT_TRUE(r) << at(61 + p);
        EXPECT_TRUE(isSortedLetters(r->key, 1, 4)) << at(61 + p) << " " << r->key.toStdString();
        EXPECT_EQ(r->key.size(), letters[p]) << at(61 + p) << " " << r->key.toStdString();
        EXPECT_TRUE(r->hasAnalysis && !r->analysis.isEmpty()) << at(61 + p);
        EXPECT_EQ(r->hasStem, p < 2) << at(61 + p);
        EXPECT_FALSE(r->hasOptions) << at(61 + p);
    }
}

struct CaseShape {
    int item;
    int caseLines;            // lines before the marker
    QStringList eventNumbers; // the openings of the event lines
};

TEST(FinancialRegulationsPaper2, CaseStemsFollowTheSheetLayout)
{
    forms::testing::resetAll();
    const std::vector<CaseShape> shapes = {
        {61, 6, {QStringLiteral("( 1)"), QStringLiteral("(2)"), QStringLiteral("(3)"), QStringLiteral("(4)"), QStringLiteral("(5)")}},
        {62, 1, {}},
    };
    int underscoreParts = 0;
    int spacedOptionLines = 0;
    for (const CaseShape& c : shapes) {
        const QuestionRecord* r = element(c.item);
        ASSERT_TRUE(r && r->hasStem) << at(c.item);
        const QStringList ls = r->stem.split(kBreak);
        EXPECT_EQ(ls.count(kMarker), 1) << at(c.item);
        ASSERT_EQ(ls.indexOf(kMarker), c.caseLines) << at(c.item);
        ASSERT_EQ(ls.size(), c.caseLines + 26) << at(c.item);
        for (qsizetype n = 0; n < ls.size(); ++n) {
            EXPECT_FALSE(ls[n].isEmpty()) << at(c.item) << " line " << n + 1;
            EXPECT_FALSE(ls[n].startsWith(u' ') || ls[n].endsWith(u' ')) << at(c.item) << " line " << n + 1;
        }
        for (qsizetype e = 0; e < c.eventNumbers.size(); ++e)
            EXPECT_TRUE(ls[1 + e].startsWith(c.eventNumbers[e])) << at(c.item) << " " << ls[1 + e].toStdString();
        if (c.eventNumbers.isEmpty()) {
            EXPECT_FALSE(ls[0].startsWith(u'(') || ls[0].startsWith(u'（')) << at(c.item) << ": one paragraph, no event number";
        }
        for (int p = 0; p < 5; ++p) {
            const QString& part = ls[c.caseLines + 1 + p * 5];
            const bool underscores = is(kUnderscorePart, c.item, p + 1);
            EXPECT_TRUE(part.startsWith(QStringLiteral("（%1）").arg(p + 1))) << at(c.item) << " " << part.toStdString();
            EXPECT_EQ(blanksIn(part), underscores ? 0 : 1) << at(c.item) << " " << part.toStdString();
            EXPECT_EQ(underscoreRuns(part), underscores ? kTwoRuns : QList<qsizetype>()) << at(c.item) << " " << part.toStdString();
            underscoreParts += underscoreRuns(part).isEmpty() ? 0 : 1;
            const QStringList options = ls.mid(c.caseLines + 2 + p * 5, 4);
            expectOptions(options, at(c.item) + " part " + std::to_string(p + 1), is(kSpacedOptionsPart, c.item, p + 1));
            for (const QString& o : options)
                spacedOptionLines += o.size() > 2 && o[2] == u' ' ? 1 : 0;
        }
        // The sheet shows the stem as it stands: it ends on option D of part 5.
        EXPECT_TRUE(ls.back().startsWith(QStringLiteral("D."))) << at(c.item);
    }
    EXPECT_EQ(underscoreParts, 1);
    EXPECT_EQ(spacedOptionLines, 4);
    // Case 1 is fixed by the row; case 2 stays within the case sizes of the
    // first sets.
    const QuestionRecord* second = element(62);
    ASSERT_TRUE(second);
    EXPECT_GE(second->stem.size(), 636);
    EXPECT_LE(second->stem.size(), 1198);
}

TEST(FinancialRegulationsPaper2, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    for (int i = 1; i <= 60; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r && r->hasStem) << at(i);
        EXPECT_EQ(blanksIn(r->stem), i <= 40 ? 1 : 0) << at(i) << " " << r->stem.toStdString();
        EXPECT_TRUE(underscoreRuns(r->stem).isEmpty()) << at(i) << " " << r->stem.toStdString();
        EXPECT_EQ(r->hasOptions, i <= 40) << at(i);
        if (i <= 40)
            expectOptions({r->optionA, r->optionB, r->optionC, r->optionD}, at(i));
    }
}

// The display sizes the paper pages were laid out for; every sentence closes.
TEST(FinancialRegulationsPaper2, TextsStayWithinThePageSizes)
{
    forms::testing::resetAll();
    for (int i = 1; i <= 70; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r) << at(i);
        if (i <= 60) {
            EXPECT_LE(r->stem.size(), 264) << at(i);
            EXPECT_TRUE(r->stem.endsWith(u'。')) << at(i);
        }
        EXPECT_LE(r->analysis.size(), 332) << at(i);
        EXPECT_TRUE(r->analysis.endsWith(u'。')) << at(i);
        for (int k = 0; i <= 40 && k < 4; ++k)
            EXPECT_LE(r->option(k).size(), 82) << at(i) << " option " << char('A' + k);
    }
    for (int i : {61, 62}) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r) << at(i);
        for (const QString& line : r->stem.split(kBreak)) {
            if (line.size() > 1 && line[0] >= u'A' && line[0] <= u'D' && line[1] == u'.') {
                EXPECT_LE(line.size(), 82) << at(i) << " " << line.toStdString();
            }
        }
    }
}

// The paper lists no repeat: no question, case part or analysis comes twice.
TEST(FinancialRegulationsPaper2, NoQuestionOrAnalysisComesTwice)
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
            const QStringList ls = r->stem.split(kBreak);
            const qsizetype m = ls.indexOf(kMarker);
            ASSERT_GE(m, 0) << at(i);
            for (qsizetype n = m + 1; n < ls.size(); n += 5)
                question(ls[n].mid(3), i); // without the part number
        }
        EXPECT_FALSE(analyses.contains(r->analysis)) << at(i) << " repeats the analysis of element " << analyses.value(r->analysis);
        analyses.insert(r->analysis, i);
    }
}

// Full-width punctuation throughout. ASCII parentheses stand only around the
// event numbers of case 1 and the parts' references to them, the full stop
// only behind an option letter.
TEST(FinancialRegulationsPaper2, PunctuationIsFullWidth)
{
    forms::testing::resetAll();
    static const QRegularExpression eventNumber(QStringLiteral("\\( ?[1-5]\\)"));
    const QString halfWidth = QStringLiteral(",;:?!().");
    for (int i = 1; i <= 70; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r) << at(i);
        QStringList texts = {r->analysis};
        if (r->hasStem)
            texts << r->stem.split(kBreak);
        if (r->hasOptions)
            texts << r->optionA << r->optionB << r->optionC << r->optionD;
        for (QString t : texts) {
            if (t.size() > 1 && t[0] >= u'A' && t[0] <= u'D' && t[1] == u'.')
                t = t.mid(2);
            if (i == 61)
                t.remove(eventNumber);
            for (QChar ch : t)
                EXPECT_FALSE(halfWidth.contains(ch)) << at(i) << ": " << t.toStdString();
        }
    }
}

} // namespace
