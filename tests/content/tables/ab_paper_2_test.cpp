// Mock paper 2 of the accounting-basics subject: its row, and what the row
// fields cannot state: the entry keys against the account picker and their
// balance, the reference entries of the analysis against the keys, the
// trial-balance table of question 61 (its ruling and its five blanks worked
// out again from the table), the blank forms and punctuation.

#include "content/ab_paper_checks.h"

#include "forms/testing/testing.h"

#include <QRegularExpression>

#include <string>
#include <vector>

using namespace content_rows;
using namespace ab_paper_checks;

namespace {

const std::vector<PaperRow> kPaperTwo = {
    {.subject = AccountingBasics, .number = 2,
     .singleKeys = {{"A", 6}, {"B", 5}, {"C", 7}, {"D", 2}},
     .multipleLetters = LetterCounts{.two = 7, .three = 13, .four = 0},
     .trueFalseKeys = {{"×", 20}},
     .amountDigits = {6, 6, 6, 5, 6},
     .entryLines = {2, 3, 2, 3, 2},
     .lines = {{.field = Field::Stem, .item = 9, .lines = 6},
               {.field = Field::Stem, .item = 61, .lines = 27},
               {.field = Field::Analysis, .item = 61, .lines = 6},
               {.field = Field::Stem, .item = 62, .lines = 7},
               {.field = Field::Analysis, .item = 62, .lines = 16}}},
};

} // namespace

KJ_CONTENT_ROWS(AccountingBasicsPaper2, PaperRowTest, kPaperTwo)

namespace {

const QuestionRecord* element(int i) { return ab_paper_checks::element(2, i); }

TEST(AccountingBasicsPaper2, OpensUnderItsChooserName)
{
    forms::testing::resetAll();
    expectChooserName(2, QStringLiteral("全真模拟试题（第2套）"));
}

// The hand-in trims what the picker wrote, so an account matches only when it
// is a picker item without its indent; a heading is no account.
TEST(AccountingBasicsPaper2, EntryKeysUsePickerAccountsAndBalance)
{
    forms::testing::resetAll();
    expectEntryKeys(2);
}

// The analysis shows the reference entries the keys encode, in the layout of
// the page: part number and explanation, "借:" after five blanks (or straight
// after the part number), further debits and "贷:" after eight, further
// credits after eleven; an account, written as the key names it, and its
// amount four blanks apart.
TEST(AccountingBasicsPaper2, AnalysisEntriesAreTheKeys)
{
    forms::testing::resetAll();
    expectReferenceEntries(2, Amounts::WholeYuan,
                           {.opening = ReferenceLayout::Either, .gap = QStringLiteral(" {4}"), .fullSubAccounts = false});
}

TEST(AccountingBasicsPaper2, EntryStemTellsFiveEventsWithoutTax)
{
    forms::testing::resetAll();
    QStringList ls;
    ASSERT_NO_FATAL_FAILURE(readEventStem(2, 7, &ls));
    const QRegularExpression bareThousands(QStringLiteral("[0-9]{4}"));
    for (int e = 1; e <= 5; ++e) {
        // The events write thousands with a comma; the keys never do.
        EXPECT_FALSE(ls[e].contains(bareThousands)) << ls[e].toStdString();
    }
    EXPECT_TRUE(ls[6].contains(QStringLiteral("不考虑增值税"))) << ls[6].toStdString();
}

// The table cells of one row, split at its "|": the debit and credit figures
// of each money column, by which half of the column they end in.
struct TableRow {
    QString name;
    QString cell[3][2];
};

TableRow parseRow(const QString& line)
{
    TableRow row;
    const QStringList cells = line.split(u'|');
    row.name = cells.value(0).trimmed();
    for (int c = 0; c < 3; ++c) {
        const QString& text = cells.value(c + 1);
        const int half = displayWidth(text) / 2;
        int col = 0;
        QString token;
        auto flush = [&] {
            if (!token.isEmpty())
                row.cell[c][col > half ? 1 : 0] = token;
            token.clear();
        };
        for (QChar ch : text) {
            if (ch == u' ') {
                flush();
            } else {
                token += ch;
            }
            col += displayWidth(QString(ch));
        }
        flush();
    }
    return row;
}

QStringList tableLines()
{
    const QuestionRecord* r = element(61);
    if (!r || !r->hasStem)
        return {};
    const QStringList ls = linesOf(r->stem);
    return ls.size() == 27 ? ls.mid(1, 25) : QStringList();
}

TEST(AccountingBasicsPaper2, TrialBalanceTableIsRuledInColumns)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(61);
    ASSERT_TRUE(r && r->hasStem);
    const QStringList ls = linesOf(r->stem);
    ASSERT_EQ(ls.size(), 27);
    EXPECT_TRUE(ls[0].contains(QStringLiteral("试算平衡表"))) << ls[0].toStdString();
    EXPECT_TRUE(ls[26].startsWith(QStringLiteral("要求：")) && ls[26].contains(QStringLiteral("试算平衡"))) << ls[26].toStdString();
    const QStringList table = tableLines();
    ASSERT_EQ(table.size(), 25);
    const QString rule = QStringLiteral("-").repeated(9) + u'|' + QStringLiteral("-").repeated(22) + u'|'
                         + QStringLiteral("-").repeated(21) + u'|' + QStringLiteral("-").repeated(21) + u'|';
    for (int n = 0; n < table.size(); ++n) {
        const QString& line = table[n];
        EXPECT_EQ(displayWidth(line), 77) << "table line " << n + 1 << " " << line.toStdString();
        EXPECT_EQ(barColumns(line), (QList<int>{10, 33, 55, 77})) << "table line " << n + 1 << " " << line.toStdString();
        // A rule line, three heading lines, a rule, then each row under its rule.
        const bool isRule = n == 0 || n == 4 || (n >= 6 && n % 2 == 0);
        EXPECT_EQ(line == rule, isRule) << "table line " << n + 1 << " " << line.toStdString();
    }
    // Each blank mark stands once in the table.
    const QString joined = table.join(u'\n');
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(joined.count(QStringLiteral("（%1）").arg(k)), 1) << "mark " << k;
}

// The five blanks, worked out again from the table by the balancing
// principle, are the keys; and with them filled in, every column adds up to
// its total and every account's balance follows from its movements.
TEST(AccountingBasicsPaper2, TrialBalanceBlanksFollowFromTheTable)
{
    forms::testing::resetAll();
    const QStringList table = tableLines();
    ASSERT_EQ(table.size(), 25);
    std::vector<TableRow> rows;
    for (int n = 5; n < 25; n += 2)
        rows.push_back(parseRow(table[n]));
    ASSERT_EQ(rows.size(), 10u);
    ASSERT_EQ(rows.back().name, QStringLiteral("合计"));

    const QString marks[] = {QStringLiteral("（1）"), QStringLiteral("（2）"), QStringLiteral("（3）"),
                             QStringLiteral("（4）"), QStringLiteral("（5）")};
    struct Place { const char* account; int column; int side; };
    const Place places[] = {{"银行存款", 1, 0}, {"银行存款", 2, 0}, {"应收账款", 0, 0}, {"应收账款", 1, 0}, {"合计", 0, 0}};
    auto rowOf = [&](const char* name) -> TableRow* {
        for (TableRow& t : rows) {
            if (t.name == QString::fromUtf8(name))
                return &t;
        }
        return nullptr;
    };
    for (int k = 0; k < 5; ++k) {
        TableRow* t = rowOf(places[k].account);
        ASSERT_TRUE(t) << places[k].account;
        EXPECT_EQ(t->cell[places[k].column][places[k].side], marks[k]) << "blank " << k + 1;
    }
    auto value = [](const QString& s) -> qint64 { return s.isEmpty() ? 0 : s.toLongLong(); };
    auto num = [&](const char* account, int column, int side) { return value(rowOf(account)->cell[column][side]); };
    const TableRow& total = rows.back();
    auto otherDebits = [&](int column, const char* except) {
        qint64 sum = 0;
        for (std::size_t a = 0; a + 1 < rows.size(); ++a) {
            if (rows[a].name != QString::fromUtf8(except))
                sum += value(rows[a].cell[column][0]);
        }
        return sum;
    };
    qint64 blank[5];
    blank[1] = value(total.cell[2][0]) - otherDebits(2, "银行存款");
    blank[0] = blank[1] - num("银行存款", 0, 0) + num("银行存款", 1, 1);
    blank[2] = value(total.cell[0][1]) - otherDebits(0, "应收账款");
    blank[3] = num("应收账款", 2, 0) - blank[2] + num("应收账款", 1, 1);
    blank[4] = value(total.cell[0][1]);
    for (int k = 0; k < 5; ++k) {
        const QuestionRecord* r = element(61 + k);
        ASSERT_TRUE(r) << at(61 + k);
        EXPECT_EQ(r->key.toStdString(), std::to_string(blank[k])) << "part " << k + 1 << " of question 61";
        rowOf(places[k].account)->cell[places[k].column][places[k].side] = QString::number(blank[k]);
    }
    for (int c = 0; c < 3; ++c) {
        for (int s = 0; s < 2; ++s) {
            qint64 sum = 0;
            for (std::size_t a = 0; a + 1 < rows.size(); ++a)
                sum += value(rows[a].cell[c][s]);
            EXPECT_EQ(sum, value(total.cell[c][s])) << "column " << c << " side " << s;
        }
        EXPECT_EQ(value(total.cell[c][0]), value(total.cell[c][1])) << "column " << c << " does not balance";
    }
    for (std::size_t a = 0; a + 1 < rows.size(); ++a) {
        const TableRow& t = rows[a];
        const qint64 opening = value(t.cell[0][0]) - value(t.cell[0][1]);
        const qint64 closing = value(t.cell[2][0]) - value(t.cell[2][1]);
        EXPECT_EQ(closing, opening + value(t.cell[1][0]) - value(t.cell[1][1])) << t.name.toStdString();
    }
}

// Advice first, then the parts in the order they can be worked out, each
// ending in the figure that is its key.
TEST(AccountingBasicsPaper2, CalculationAnalysisEndsInTheKeys)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(61);
    ASSERT_TRUE(r && r->hasAnalysis);
    const QStringList ls = linesOf(r->analysis);
    ASSERT_EQ(ls.size(), 6);
    EXPECT_FALSE(ls[0].startsWith(u'（')) << ls[0].toStdString();
    const int order[] = {2, 1, 3, 4, 5};
    const QRegularExpression last(QStringLiteral("=([0-9]+)（元）。$"));
    for (int n = 0; n < 5; ++n) {
        const int p = order[n];
        const QString& line = ls[n + 1];
        EXPECT_TRUE(line.startsWith(QStringLiteral("（%1）").arg(p))) << line.toStdString();
        const QRegularExpressionMatch m = last.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        const QuestionRecord* k = element(60 + p);
        ASSERT_TRUE(k) << at(60 + p);
        EXPECT_EQ(m.captured(1).toStdString(), k->key.toStdString()) << "part " << p;
    }
}

// The blank forms a choice stem of this paper uses; the half-width one is the
// exception, in a few stems only.
TEST(AccountingBasicsPaper2, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    const QStringList forms = {QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("（\u3000）"), kAsciiBlank};
    QHash<QString, int> counts;
    ASSERT_NO_FATAL_FAILURE(expectChoiceBlanks(2, forms, &counts));
    EXPECT_GE(counts.value(kAsciiBlank), 1);
    EXPECT_LE(counts.value(kAsciiBlank), 4);
    // Stem 9 lists its data items, one to a line, before the question.
    const QuestionRecord* nine = element(9);
    ASSERT_TRUE(nine);
    const QStringList ls = linesOf(nine->stem);
    ASSERT_EQ(ls.size(), 6);
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(ls[k].startsWith(QStringLiteral("（%1）").arg(k))) << ls[k].toStdString();
    EXPECT_EQ(blanksIn(ls[5], forms), 1) << ls[5].toStdString();
}

TEST(AccountingBasicsPaper2, OptionsDifferAndAnalysesClose)
{
    forms::testing::resetAll();
    expectFourDistinctOptions(2);
    expectNoRepeats(2);
}

TEST(AccountingBasicsPaper2, NoStemOfAnotherPaper)
{
    forms::testing::resetAll();
    expectNoStemOfAnotherPaper(2);
}

// Stem 62 writes its thousands with an ASCII comma.
TEST(AccountingBasicsPaper2, PunctuationIsFullWidth)
{
    forms::testing::resetAll();
    expectFullWidthPunctuation(2, 62);
}

} // namespace
