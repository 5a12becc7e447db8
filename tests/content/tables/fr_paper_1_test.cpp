// Mock paper 1 of the financial-regulations subject: its row, and what the
// row fields cannot state (the letters of each case part's key, the case
// stems line by line, the blank forms, display sizes, punctuation widths, the
// amounts of the cheque part, no repeated question).

#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

using namespace content_rows;

namespace {

const std::vector<PaperRow> kPaperOne = {
    {.subject = FinancialRegulations, .number = 1,
     .singleKeys = {{"A", 10}, {"B", 3}, {"C", 5}, {"D", 2}},
     .multipleLetters = LetterCounts{.two = 11, .three = 8, .four = 1},
     .trueFalseKeys = {{"√", 1}, {"×", 19}},
     // Case 1 at 61 to 65, case 2 at 66 to 70; each case has its one-letter part (4).
     .partKeys = {"ABCD", "ABCD", "ACD", "D", "ABCD", "AB", "BD", "BC", "D", "AC"},
     // Case 1: one paragraph; case 2: an introduction and five incidents.
     .lines = {{.field = Field::Stem, .item = 61, .lines = 27},
               {.field = Field::Stem, .item = 62, .lines = 32}},
     // The item the paper is known by.
     .expects = {{2, Field::Stem, "我国《会计法》规定的法律责任形式中不包括（）。"},
                 {2, Field::OptionA, "A.侵权赔偿行为"},
                 {2, Field::OptionB, "B.没收违法所得"},
                 {2, Field::OptionC, "C.没收非法财物"},
                 {2, Field::OptionD, "D.罚款"},
                 {2, Field::Key, "A"}}},
};

} // namespace

KJ_CONTENT_ROWS(FinancialRegulationsPaper1, PaperRowTest, kPaperOne)

namespace {

const QString kMarker = QStringLiteral("请根据上述资料回答下列问题：");
const QString kCrLf = QStringLiteral("\r\n");

const PaperSet* paperOne() { return paperSet(FinancialRegulations, 1); }

const QuestionRecord* element(int i)
{
    const PaperSet* p = paperOne();
    return p ? p->item(i) : nullptr;
}

std::string at(int i) { return "element " + std::to_string(i); }

// The blank forms a choice stem may use.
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

QStringList caseLines(int item)
{
    const QuestionRecord* r = element(item);
    return r && r->hasStem ? r->stem.split(kCrLf) : QStringList();
}

TEST(FinancialRegulationsPaper1, OpensUnderItsChooserName)
{
    forms::testing::resetAll();
    ASSERT_TRUE(paperOne());
    EXPECT_EQ(paperSet(FinancialRegulations, QStringLiteral("全真模拟试题（第1套）")), paperOne());
    EXPECT_EQ(paperSet(FinancialRegulations, QStringLiteral("全真模拟试题(第1套)")), nullptr);
}

// The case sheet composes the ticked letters and compares them whole, so a
// part key with a letter too many or too few can never be matched.
TEST(FinancialRegulationsPaper1, CasePartKeysHaveTheirLetterCounts)
{
    forms::testing::resetAll();
    const int letters[10] = {4, 4, 3, 1, 4, 2, 2, 2, 1, 2};
    for (int p = 0; p < 10; ++p) {
        const QuestionRecord* r = element(61 + p);
        ASSERT_TRUE(r && r->hasKey) << at(61 + p);
        EXPECT_TRUE(isSortedLetters(r->key, 1, 4)) << at(61 + p) << " " << r->key.toStdString();
        EXPECT_EQ(r->key.size(), letters[p]) << at(61 + p) << " " << r->key.toStdString();
        EXPECT_FALSE(r->hasOptions) << at(61 + p) << ": part options live in the stem";
    }
}

struct CaseShape {
    int item;
    int caseLines;          // lines before the marker
    const char* opening;    // how the case text begins
};

TEST(FinancialRegulationsPaper1, CaseStemsFollowTheSheetLayout)
{
    forms::testing::resetAll();
    const CaseShape shapes[] = {{61, 1, "某上市公司"}, {62, 6, "甲公司"}};
    for (const CaseShape& c : shapes) {
        const QuestionRecord* r = element(c.item);
        ASSERT_TRUE(r && r->hasStem) << at(c.item);
        // The text box takes the stem as it stands: no break at either end.
        EXPECT_FALSE(r->stem.startsWith(kCrLf) || r->stem.endsWith(kCrLf)) << at(c.item);
        EXPECT_GE(r->stem.size(), 636) << at(c.item);
        EXPECT_LE(r->stem.size(), 1198) << at(c.item);
        const QStringList ls = caseLines(c.item);
        ASSERT_EQ(ls.size(), c.caseLines + 26) << at(c.item);
        EXPECT_EQ(ls.count(kMarker), 1) << at(c.item);
        ASSERT_EQ(ls.indexOf(kMarker), c.caseLines) << at(c.item);
        EXPECT_TRUE(ls[0].startsWith(QString::fromUtf8(c.opening))) << at(c.item) << " " << ls[0].toStdString();
        for (qsizetype n = 0; n < ls.size(); ++n) {
            EXPECT_FALSE(ls[n].isEmpty()) << at(c.item) << " line " << n + 1;
            EXPECT_EQ(ls[n].trimmed(), ls[n]) << at(c.item) << " line " << n + 1;
        }
        for (int p = 0; p < 5; ++p) {
            const QString& part = ls[c.caseLines + 1 + p * 5];
            const QString number = QStringLiteral("（%1）").arg(p + 1);
            ASSERT_TRUE(part.startsWith(number)) << at(c.item) << " " << part.toStdString();
            EXPECT_EQ(blanksIn(part.mid(number.size())), 1) << at(c.item) << " " << part.toStdString();
            QStringList bodies;
            for (int k = 0; k < 4; ++k) {
                const QString& option = ls[c.caseLines + 2 + p * 5 + k];
                ASSERT_TRUE(option.startsWith(QStringLiteral("%1.").arg(QChar(u'A' + k)))) << at(c.item) << " " << option.toStdString();
                ASSERT_GT(option.size(), 2) << at(c.item) << " " << option.toStdString();
                EXPECT_FALSE(option[2].isSpace()) << at(c.item) << " " << option.toStdString();
                bodies << option.mid(2);
            }
            bodies.removeDuplicates();
            EXPECT_EQ(bodies.size(), 4) << at(c.item) << " part " << p + 1 << ": options repeat";
        }
    }
    // Case 1 is one paragraph, so it carries no event number; case 2 numbers
    // its five incidents as the parts are numbered.
    const QStringList one = caseLines(61);
    ASSERT_FALSE(one.isEmpty());
    EXPECT_FALSE(one[0].startsWith(u'(') || one[0].startsWith(u'（'));
    const QStringList two = caseLines(62);
    ASSERT_GE(two.size(), 6);
    for (int e = 1; e <= 5; ++e)
        EXPECT_TRUE(two[e].startsWith(QStringLiteral("（%1）").arg(e))) << two[e].toStdString();
}

TEST(FinancialRegulationsPaper1, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    for (int i = 1; i <= 60; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r && r->hasStem) << at(i);
        EXPECT_EQ(blanksIn(r->stem), i <= 40 ? 1 : 0) << at(i) << " " << r->stem.toStdString();
        const QString rest = QString(r->stem).remove(QStringLiteral("(\u3000\u3000)"));
        EXPECT_FALSE(rest.contains(u'(') || rest.contains(u')')) << at(i) << " " << r->stem.toStdString();
        EXPECT_TRUE(r->stem.endsWith(u'。')) << at(i) << " " << r->stem.toStdString();
    }
}

TEST(FinancialRegulationsPaper1, TextsKeepToTheDisplaySizes)
{
    forms::testing::resetAll();
    for (int i = 1; i <= 70; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r) << at(i);
        if (i <= 60) {
            EXPECT_LE(r->stem.size(), 264) << at(i);
        }
        EXPECT_LE(r->analysis.size(), 332) << at(i);
        EXPECT_TRUE(r->analysis.endsWith(u'。')) << at(i) << " " << r->analysis.toStdString();
        if (!r->hasOptions)
            continue;
        QStringList bodies;
        for (int k = 0; k < 4; ++k) {
            EXPECT_LE(r->option(k).size(), 82) << at(i) << " option " << char('A' + k);
            EXPECT_FALSE(r->option(k).size() > 2 && r->option(k)[2].isSpace()) << at(i) << " option " << char('A' + k);
            bodies << r->option(k).mid(2);
        }
        bodies.removeDuplicates();
        EXPECT_EQ(bodies.size(), 4) << at(i) << ": options repeat";
    }
}

// Sentence punctuation is full-width; the ASCII full stop appears only in the
// option prefixes, and ASCII parentheses nowhere outside the listed blank form.
TEST(FinancialRegulationsPaper1, PunctuationIsFullWidth)
{
    forms::testing::resetAll();
    const QRegularExpression ascii(QStringLiteral("[,;:?!]"));
    auto look = [&](const QString& text, int i, const char* what, bool optionLine) {
        EXPECT_FALSE(text.contains(ascii)) << at(i) << " " << what << " " << text.toStdString();
        const qsizetype dot = text.indexOf(u'.', optionLine ? 2 : 0);
        EXPECT_LT(dot, 0) << at(i) << " " << what << " " << text.toStdString();
    };
    for (int i = 1; i <= 70; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r) << at(i);
        look(r->analysis, i, "analysis", false);
        if (r->hasOptions) {
            for (int k = 0; k < 4; ++k)
                look(r->option(k), i, "option", true);
        }
        if (i <= 60) {
            look(r->stem, i, "stem", false);
        } else if (r->hasStem) {
            for (const QString& line : r->stem.split(kCrLf)) {
                const bool optionLine = line.size() > 1 && line[0] >= u'A' && line[0] <= u'D' && line[1] == u'.';
                look(line, i, "stem line", optionLine);
            }
        }
    }
}

// The cheque part's options name amounts that must follow from the case: the
// fine is 5% of the cheque but at least 1000, the compensation 2%; the
// distractors give the floor as the fine and the fine as the compensation.
TEST(FinancialRegulationsPaper1, ChequeAmountsFollowFromTheCase)
{
    forms::testing::resetAll();
    const QStringList ls = caseLines(62);
    ASSERT_EQ(ls.size(), 32);
    const QRegularExpression cheque(QStringLiteral("金额为(\\d+)元的转账支票"));
    const QRegularExpressionMatch m = cheque.match(ls[2]);
    ASSERT_TRUE(m.hasMatch()) << ls[2].toStdString();
    const int amount = m.captured(1).toInt();
    const int fine = std::max(amount * 5 / 100, 1000);
    const int compensation = amount * 2 / 100;
    // Otherwise option B would name the right fine.
    EXPECT_GT(fine, 1000);
    const QuestionRecord* r = element(70);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->key, QStringLiteral("AC"));
    EXPECT_EQ(ls[29], QStringLiteral("B.甲公司应被处以1000元的罚款"));
    EXPECT_EQ(ls[30], QStringLiteral("C.乙公司有权要求甲公司支付%1元的赔偿金").arg(compensation));
    EXPECT_EQ(ls[31], QStringLiteral("D.乙公司有权要求甲公司支付%1元的赔偿金").arg(fine));
    EXPECT_TRUE(r->analysis.contains(QStringLiteral("=%1（元）").arg(fine))) << r->analysis.toStdString();
    EXPECT_TRUE(r->analysis.contains(QStringLiteral("=%1（元）").arg(compensation))) << r->analysis.toStdString();
}

// The row lists no repeat, so no question, part question or analysis comes twice.
TEST(FinancialRegulationsPaper1, NoQuestionComesTwice)
{
    forms::testing::resetAll();
    QHash<QString, QString> questions;
    QHash<QString, int> analyses;
    auto add = [&](const QString& q, const QString& where) {
        EXPECT_FALSE(questions.contains(q)) << where.toStdString() << " repeats " << questions.value(q).toStdString();
        questions.insert(q, where);
    };
    for (int i = 1; i <= 70; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r) << at(i);
        EXPECT_FALSE(analyses.contains(r->analysis)) << at(i) << " repeats the analysis of " << analyses.value(r->analysis);
        analyses.insert(r->analysis, i);
        if (i <= 60)
            add(r->stem, QString::fromStdString(at(i)));
    }
    for (int c : {61, 62}) {
        const QStringList ls = caseLines(c);
        const qsizetype m = ls.indexOf(kMarker);
        ASSERT_GE(m, 0) << at(c);
        for (int p = 0; p < 5 && m + 1 + p * 5 < ls.size(); ++p)
            add(ls[m + 1 + p * 5].mid(3), QStringLiteral("case %1 part %2").arg(c).arg(p + 1));
    }
}

} // namespace
