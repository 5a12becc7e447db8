// Mock paper 1 of the accounting-basics subject: its row, and what the row
// fields cannot state (the accounts, balance and order of the entry keys, the
// income-statement amounts worked out from the stem's own table, the ruled
// table's widths, the layout of both analyses, the blank forms).

#include "content/ab_paper_checks.h"

#include "forms/testing/testing.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

using namespace content_rows;
using namespace ab_paper_checks;

namespace {

const std::vector<PaperRow> kPaperOne = {
    {.subject = AccountingBasics, .number = 1,
     .singleKeys = {{"A", 5}, {"B", 8}, {"C", 4}, {"D", 3}},
     .multipleLetters = LetterCounts{.two = 11, .three = 7, .four = 2},
     .trueFalseKeys = {{"√", 2}, {"×", 18}},
     .amountDigits = {6, 6, 6, 6, 5},
     .entryLines = {3, 2, 2, 2, 3},
     // Question 61: three lines of data, a 25-line table, five part lines.
     .lines = {{.field = Field::Stem, .item = 61, .lines = 33},
               {.field = Field::Analysis, .item = 61, .lines = 5},
               {.field = Field::Stem, .item = 62, .lines = 6},
               {.field = Field::Analysis, .item = 62, .lines = 12}},
     // The entry the journal-entry page's own examples are built on.
     .expects = {{66, Field::Key, "借原材料40500借进项税额6800贷应付账款47300"}}},
};

} // namespace

KJ_CONTENT_ROWS(AccountingBasicsPaper1, PaperRowTest, kPaperOne)

namespace {

const QuestionRecord* element(int i) { return ab_paper_checks::element(1, i); }

TEST(AccountingBasicsPaper1, OpensUnderItsChooserName)
{
    forms::testing::resetAll();
    expectChooserName(1, QStringLiteral("全真模拟试题（第1套）"));
}

// Answering "正确" scores on exactly these two statements.
TEST(AccountingBasicsPaper1, OnlyStatements47And52AreTrue)
{
    forms::testing::resetAll();
    for (int i = 41; i <= 60; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r && r->hasKey) << at(i);
        EXPECT_EQ(r->key, (i == 47 || i == 52) ? QStringLiteral("√") : QStringLiteral("×")) << at(i);
    }
}

TEST(AccountingBasicsPaper1, PickListIsTheFullList)
{
    forms::testing::resetAll();
    expectFullPickList();
    EXPECT_EQ(pickableAccounts().size(), 74);
}

// Part (1) buys with input tax and part (5) sells with output tax, so they
// hold a line more than the others.
TEST(AccountingBasicsPaper1, EntryKeysArePickableOrderedAndBalanced)
{
    forms::testing::resetAll();
    expectEntryKeys(1, Amounts::WholeYuan, EntrySides{.debits = {2, 1, 1, 1, 1}, .credits = {1, 1, 1, 1, 2}});
    // Input tax on the purchase of part (1), output tax on the sale of part (5).
    const QuestionRecord* one = element(66);
    const QuestionRecord* five = element(70);
    ASSERT_TRUE(one && five);
    EXPECT_EQ(parseEntry(one->key).at(1).account, QStringLiteral("进项税额"));
    EXPECT_EQ(parseEntry(five->key).at(2).account, QStringLiteral("销项税额"));
    EXPECT_FALSE(parseEntry(five->key).at(2).debit);
}

// The events must carry the figures the keys use: the tax amounts and the
// carriage that makes the material cost, the loan, the cash, the advance, the sale.
TEST(AccountingBasicsPaper1, EntryAmountsComeFromTheEvents)
{
    forms::testing::resetAll();
    QStringList ls;
    ASSERT_NO_FATAL_FAILURE(readEventStem(1, 6, &ls));
    EXPECT_TRUE(ls[0].contains(QStringLiteral("增值税一般纳税人"))) << ls[0].toStdString();
    // Each amount of an entry key, except the sums that the entry itself forms,
    // is written in its event.
    const QStringList figures[5] = {
        {QStringLiteral("40000元"), QStringLiteral("6800元"), QStringLiteral("500元")},
        {QStringLiteral("60000元")},
        {QStringLiteral("800元")},
        {QStringLiteral("30000元")},
        {QStringLiteral("5000元"), QStringLiteral("850元")},
    };
    for (int p = 0; p < 5; ++p) {
        for (const QString& f : figures[p])
            EXPECT_TRUE(ls[p + 1].contains(f)) << "event " << p + 1 << " lacks " << f.toStdString();
    }
    ASSERT_TRUE(element(66) && element(70));
    const std::vector<EntryLine> one = parseEntry(element(66)->key);
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[0].amount, 40000 + 500);       // the carriage is part of the cost
    EXPECT_EQ(one[1].amount, 40000 * 17 / 100);  // 17% on the invoice price
    const std::vector<EntryLine> five = parseEntry(element(70)->key);
    ASSERT_EQ(five.size(), 3u);
    EXPECT_EQ(five[2].amount, 5000 * 17 / 100);
}

// The reference entries of the analysis, read back in the layout the page
// shows, are exactly the keys: each part opens on its first debit, and an
// account and its amount stand four blanks apart.
TEST(AccountingBasicsPaper1, AnalysisEntriesAreTheKeys)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(62);
    ASSERT_TRUE(r && r->hasAnalysis);
    ASSERT_EQ(linesOf(r->analysis).size(), 12);
    expectReferenceEntries(1, Amounts::WholeYuan,
                           {.opening = ReferenceLayout::Inline, .gap = QStringLiteral(" {4}")});
}

struct Figures {
    qint64 revenue, cost, operating, total, net;
};

// Reads the ruled table of stem 61 and works out the five statement figures,
// with income tax at 25% of the total profit.
TEST(AccountingBasicsPaper1, AmountKeysFollowFromTheTable)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(61);
    ASSERT_TRUE(r && r->hasStem && r->hasAnalysis);
    const QStringList ls = linesOf(r->stem);
    ASSERT_EQ(ls.size(), 33);
    EXPECT_TRUE(ls[1].contains(QStringLiteral("25%"))) << ls[1].toStdString();
    QHash<QString, qint64> debit;
    QHash<QString, qint64> credit;
    const QRegularExpression amount(QStringLiteral("^ *([0-9]{1,3}(?: [0-9]{3})*)? *$"));
    for (int row = 6; row <= 26; row += 2) {
        const QString cols = byColumns(ls[row]);
        const QString name = ls[row].trimmed().section(u' ', 0, 0);
        const QString dr = cols.mid(16, 11);
        const QString cr = cols.mid(27, 11);
        ASSERT_TRUE(amount.match(dr).hasMatch()) << ls[row].toStdString();
        ASSERT_TRUE(amount.match(cr).hasMatch()) << ls[row].toStdString();
        ASSERT_TRUE(dr.trimmed().isEmpty() != cr.trimmed().isEmpty()) << ls[row].toStdString();
        // A separated amount in the table; the keys carry none.
        if (!dr.trimmed().isEmpty())
            debit.insert(name, QString(dr).remove(u' ').toLongLong());
        else
            credit.insert(name, QString(cr).remove(u' ').toLongLong());
    }
    ASSERT_EQ(debit.size() + credit.size(), 11);
    for (const char* c : {"主营业务收入", "其他业务收入", "投资收益", "营业外收入"})
        EXPECT_TRUE(credit.contains(QString::fromUtf8(c))) << c;
    for (const char* d : {"主营业务成本", "其他业务成本", "营业税金及附加", "销售费用", "管理费用", "财务费用", "营业外支出"})
        EXPECT_TRUE(debit.contains(QString::fromUtf8(d))) << d;
    auto dr = [&](const char* a) { return debit.value(QString::fromUtf8(a)); };
    auto cr = [&](const char* a) { return credit.value(QString::fromUtf8(a)); };
    Figures f{};
    f.revenue = cr("主营业务收入") + cr("其他业务收入");
    f.cost = dr("主营业务成本") + dr("其他业务成本");
    f.operating = f.revenue - f.cost - dr("营业税金及附加") - dr("销售费用") - dr("管理费用") - dr("财务费用") + cr("投资收益");
    f.total = f.operating + cr("营业外收入") - dr("营业外支出");
    ASSERT_EQ(f.total * 25 % 100, 0) << "the tax must come out in whole yuan";
    f.net = f.total - f.total * 25 / 100;
    const qint64 figures[5] = {f.revenue, f.cost, f.operating, f.total, f.net};
    const char* items[5] = {"营业收入", "营业成本", "营业利润", "利润总额", "净利润"};
    const QStringList analysis = linesOf(r->analysis);
    ASSERT_EQ(analysis.size(), 5);
    for (int p = 0; p < 5; ++p) {
        const QuestionRecord* k = element(61 + p);
        ASSERT_TRUE(k && k->hasKey) << at(61 + p);
        EXPECT_EQ(k->key, QString::number(figures[p])) << "part " << p + 1;
        EXPECT_EQ(ls[28 + p], QStringLiteral("（%1）%2=（）元").arg(p + 1).arg(QString::fromUtf8(items[p])));
        EXPECT_TRUE(analysis[p].startsWith(QStringLiteral("（%1）").arg(p + 1))) << analysis[p].toStdString();
        EXPECT_TRUE(analysis[p].endsWith(QStringLiteral("=%1（元）。").arg(figures[p]))) << analysis[p].toStdString();
    }
    // Part (5) shows its tax step.
    EXPECT_TRUE(analysis[4].contains(QStringLiteral("×25%=%1（元）").arg(f.total * 25 / 100))) << analysis[4].toStdString();
}

// The table lines up in the text box: rules and rows 38 columns, two rows with
// one and two blanks more, and the amounts right-aligned under their heads.
TEST(AccountingBasicsPaper1, TableLinesUpInColumns)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(61);
    ASSERT_TRUE(r && r->hasStem);
    const QStringList ls = linesOf(r->stem);
    ASSERT_EQ(ls.size(), 33);
    const QString rule(38, u'-');
    for (int i = 3; i <= 27; i += 2)
        EXPECT_EQ(ls[i], rule) << "line " << i + 1;
    // The column after a head's last character.
    auto endOf = [&](const QString& h) {
        const qsizetype at = ls[4].indexOf(h);
        return at < 0 ? -1 : displayWidth(ls[4].left(at + h.size()));
    };
    EXPECT_EQ(endOf(QStringLiteral("科目名称")), 10) << ls[4].toStdString();
    EXPECT_EQ(endOf(QStringLiteral("借方发生额")), 27) << ls[4].toStdString();
    EXPECT_EQ(endOf(QStringLiteral("贷方发生额")), 38) << ls[4].toStdString();
    EXPECT_EQ(displayWidth(ls[4]), 38);
    std::vector<int> extras;
    for (int row = 6; row <= 26; row += 2) {
        const QString& l = ls[row];
        const std::optional<QString> extra = pastColumn(l, 38);
        ASSERT_TRUE(extra) << "narrower than 38 columns: " << l.toStdString();
        if (!extra->isEmpty()) {
            extras.push_back(displayWidth(*extra));
            EXPECT_TRUE(extra->trimmed().isEmpty()) << "extra columns are blanks: " << l.toStdString();
        }
        const QString cols = byColumns(l).left(38);
        // The last digit of an amount stands under the last character of its head.
        const bool creditRow = cols[37] != u' ';
        EXPECT_TRUE(cols[creditRow ? 37 : 26].isDigit()) << l.toStdString();
        EXPECT_TRUE(l.startsWith(QStringLiteral("  "))) << l.toStdString();
    }
    std::sort(extras.begin(), extras.end());
    EXPECT_EQ(extras, (std::vector<int>{1, 2}));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(ls[i].contains(u'-')) << ls[i].toStdString();
}

// The blank forms a choice stem of this paper uses; the half-width one it
// shares with its sibling paper stands twice.
TEST(AccountingBasicsPaper1, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    const QStringList forms = {QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("（\u3000）"), kAsciiBlank};
    QHash<QString, int> counts;
    ASSERT_NO_FATAL_FAILURE(expectChoiceBlanks(1, forms, &counts));
    EXPECT_EQ(counts.value(kAsciiBlank), 2);
}

// Options are bare and distinct; analyses are whole sentences of their own.
TEST(AccountingBasicsPaper1, OptionsAndAnalysesReadAsWritten)
{
    forms::testing::resetAll();
    expectFourDistinctOptions(1);
    expectNoRepeats(1);
}

TEST(AccountingBasicsPaper1, PunctuationIsFullWidth)
{
    forms::testing::resetAll();
    expectFullWidthPunctuation(1);
}

} // namespace
