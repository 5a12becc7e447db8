// Mock paper 5 of the accounting-basics subject: its row, and what the row
// fields cannot state (the blank forms, the two ruled trial balances of the
// calculation question and how they line up, amounts recomputed from the
// first table and the closing events and from the working, entry keys that
// the journal-entry page can produce and that balance, the reference entries
// laid out as the analysis window shows them).

#include "content/ab_paper_checks.h"

#include "forms/testing/testing.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace content_rows;
using namespace ab_paper_checks;

namespace {

const std::vector<PaperRow> kPaperFive = {
    {.subject = AccountingBasics, .number = 5,
     .singleKeys = {{"A", 5}, {"B", 3}, {"C", 8}, {"D", 4}},
     .multipleLetters = LetterCounts{.two = 8, .three = 9, .four = 3},
     .trueFalseKeys = {{"√", 9}, {"×", 11}},
     .partKeys = {"46800", "54000", "38500", "123500", "773300",
                  "借原材料41250借进项税额6937.5贷应付账款48187.5",
                  "借生产成本32000借制造费用1800贷原材料33800",
                  "借制造费用5600借管理费用2300贷累计折旧7900",
                  "借库存商品68500贷生产成本68500",
                  "借销售费用4200贷银行存款4200"},
     .amountDigits = {5, 5, 5, 6, 6},
     .entryLines = {3, 3, 3, 2, 2},
     // Stem 61: two ruled trial balances around the closing events; stem 62:
     // opening line, five events and the task line; analysis 61: three
     // closing entries and a line per part; analysis 62: per part an
     // explanation and its entry lines.
     .lines = {{.field = Field::Stem, .item = 61, .lines = 78},
               {.field = Field::Analysis, .item = 61, .lines = 8},
               {.field = Field::Stem, .item = 62, .lines = 7},
               {.field = Field::Analysis, .item = 62, .lines = 18}}},
};

} // namespace

KJ_CONTENT_ROWS(AccountingBasicsPaper5, PaperRowTest, kPaperFive)

namespace {

const QuestionRecord* element(int i) { return ab_paper_checks::element(5, i); }

// The key form of an amount in fen: the tax of part (1) carries a decimal.
QString yuan(qint64 fen) { return amountText(fen, Amounts::Fen); }

// The profit-and-loss accounts, those the picker lists under their heading.
QSet<QString> profitAndLossAccounts()
{
    QSet<QString> out;
    bool inside = false;
    for (const QString& item : exam::accountPickList()) {
        if (item.contains(u'、'))
            inside = item == QStringLiteral("五、损益类");
        else if (inside)
            out.insert(item.trimmed());
    }
    return out;
}

// Stem 61, line by line (0-based): introduction, title and date lines, the
// first table, the closing events, the second introduction, title and date,
// the second table, the requirement.
constexpr int kFirstTable = 3;
constexpr int kFirstTableLines = 35;  // rule, header, rule, 15 accounts and the total each under a rule
constexpr int kEvents = 39;
constexpr int kSecondTable = 48;
constexpr int kSecondTableLines = 29; // rule, header, rule, 12 accounts and the total each under a rule
const QString kRule = QString(12, u'-') + u'|' + QString(11, u'-') + u'|' + QString(11, u'-');

struct Row {
    QString name;
    QString debit;
    QString credit;
};

std::vector<Row> tableRows(const QStringList& ls, int first, int count)
{
    std::vector<Row> out;
    for (int n = first + 1; n < first + count; n += 2) {
        const QStringList cells = ls[n].split(u'|');
        if (cells.size() == 3)
            out.push_back({cells[0].trimmed(), cells[1].trimmed(), cells[2].trimmed()});
    }
    return out;
}

TEST(AccountingBasicsPaper5, OpensUnderItsChooserName)
{
    forms::testing::resetAll();
    expectChooserName(5, QStringLiteral("全真模拟试题（第5套）"));
}

// Choice stems mostly write "（）", at times "（ ）", and one or two the ASCII
// "( )"; statements carry no blank.
TEST(AccountingBasicsPaper5, ChoiceStemsHoldOneBlankOfTheAllowedForms)
{
    forms::testing::resetAll();
    const QStringList forms = {QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("（\u3000 ）"), kAsciiBlank};
    QHash<QString, int> counts;
    ASSERT_NO_FATAL_FAILURE(expectChoiceBlanks(5, forms, &counts));
    EXPECT_GE(counts.value(kAsciiBlank), 1);
    EXPECT_LE(counts.value(kAsciiBlank), 2);
}

TEST(AccountingBasicsPaper5, ChoiceItemsHaveFourDistinctOptions)
{
    forms::testing::resetAll();
    expectFourDistinctOptions(5);
}

TEST(AccountingBasicsPaper5, NoQuestionComesTwice)
{
    forms::testing::resetAll();
    expectNoRepeats(5);
}

TEST(AccountingBasicsPaper5, PunctuationIsFullWidth)
{
    forms::testing::resetAll();
    expectFullWidthPunctuation(5);
}

// Both trial balances are 36 columns wide with their bars after 12 and 24
// columns, a rule above, between and below all rows; a few rows carry extra
// trailing blanks, and nothing else in the stem carries a bar. The five
// asked-for cells stand in the second table.
TEST(AccountingBasicsPaper5, TrialBalancesLineUp)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(61);
    ASSERT_TRUE(r && r->hasStem);
    const QStringList ls = linesOf(r->stem);
    ASSERT_EQ(ls.size(), 78);
    auto inTable = [](int n) {
        return (n >= kFirstTable && n < kFirstTable + kFirstTableLines) ||
               (n >= kSecondTable && n < kSecondTable + kSecondTableLines);
    };
    int padded = 0;
    for (int n = 0; n < ls.size(); ++n) {
        const QString& l = ls[n];
        if (!inTable(n)) {
            EXPECT_FALSE(l.contains(u'|') || l.contains(QStringLiteral("---"))) << "line " << n + 1 << " " << l.toStdString();
            EXPECT_FALSE(l.endsWith(u' ')) << "line " << n + 1;
            continue;
        }
        const int start = n < kSecondTable ? kFirstTable : kSecondTable;
        const bool rule = (n - start) % 2 == 0;
        if (rule) {
            EXPECT_EQ(l, kRule) << "line " << n + 1;
            continue;
        }
        EXPECT_NE(l, kRule) << "line " << n + 1 << ": two rules in a row";
        // A bar after 12 and after 24 columns: in the 13th and the 25th.
        EXPECT_EQ(barColumns(l), (QList<int>{13, 25})) << "line " << n + 1 << " " << l.toStdString();
        const std::optional<QString> tail = pastColumn(l, 36);
        ASSERT_TRUE(tail) << "line " << n + 1 << " is narrower than 36 columns or splits a character: " << l.toStdString();
        EXPECT_EQ(tail->trimmed(), QString()) << "line " << n + 1 << " runs past 36 columns: " << l.toStdString();
        padded += tail->isEmpty() ? 0 : 1;
    }
    EXPECT_GE(padded, 1);
    EXPECT_LE(padded, 4);

    const std::vector<Row> first = tableRows(ls, kFirstTable, kFirstTableLines);
    const std::vector<Row> second = tableRows(ls, kSecondTable, kSecondTableLines);
    ASSERT_EQ(first.size(), 17u);  // header, 15 accounts, total
    ASSERT_EQ(second.size(), 14u); // header, 12 accounts, total
    for (const auto* t : {&first, &second}) {
        EXPECT_EQ(t->front().name, QStringLiteral("账户名称"));
        EXPECT_EQ(t->front().debit, QStringLiteral("借方余额"));
        EXPECT_EQ(t->front().credit, QStringLiteral("贷方余额"));
        EXPECT_EQ(t->back().name, QStringLiteral("合计"));
        const QSet<QString> accounts = pickableAccounts();
        for (std::size_t k = 1; k + 1 < t->size(); ++k) {
            EXPECT_TRUE(accounts.contains((*t)[k].name)) << (*t)[k].name.toStdString();
            // One side per account: a balance is either a debit or a credit.
            EXPECT_TRUE((*t)[k].debit.isEmpty() != (*t)[k].credit.isEmpty()) << (*t)[k].name.toStdString();
        }
    }
    // The marks, once each, in the cells the parts ask for.
    const struct { const char* account; bool debit; } marks[5] = {
        {"应收账款", true}, {"库存商品", true}, {"应交税费", false}, {"利润分配", false}, {"合计", true}};
    int found = 0;
    for (const Row& row : second) {
        for (int p = 0; p < 5; ++p) {
            const QString mark = QStringLiteral("（%1）").arg(p + 1);
            if (row.debit == mark || row.credit == mark) {
                ++found;
                EXPECT_EQ(row.name, QString::fromUtf8(marks[p].account)) << mark.toStdString();
                EXPECT_EQ(row.debit == mark, marks[p].debit) << mark.toStdString();
            }
        }
    }
    EXPECT_EQ(found, 5);
    for (int n = 0; n < ls.size(); ++n) {
        if (!inTable(n)) {
            EXPECT_FALSE(ls[n].contains(QStringLiteral("（1）")) && !ls[n].startsWith(QStringLiteral("要求："))) << ls[n].toStdString();
        }
    }
    EXPECT_TRUE(ls.back().startsWith(QStringLiteral("要求："))) << ls.back().toStdString();
}

// The five amounts follow from the first table and the closing events:
// depreciation into administrative expenses, the cost of goods sold out of
// stock, the profit-and-loss accounts closed, income tax at the stated rate,
// the net profit carried to profit distribution. The second table shows the
// other balances as they come out, and it balances.
TEST(AccountingBasicsPaper5, CalculationKeysFollowFromTheTables)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(61);
    ASSERT_TRUE(r && r->hasStem);
    const QStringList ls = linesOf(r->stem);
    ASSERT_EQ(ls.size(), 78);
    const auto rate = QRegularExpression(QStringLiteral("企业所得税税率为(\\d+)%")).match(ls[kEvents - 1]);
    const auto depreciation = QRegularExpression(QStringLiteral("^1\\.计提行政管理部门使用的办公设备折旧(\\d+)元。$")).match(ls[kEvents]);
    const auto sold = QRegularExpression(QStringLiteral("^2\\.结转本月已销售商品的成本(\\d+)元。$")).match(ls[kEvents + 1]);
    ASSERT_TRUE(rate.hasMatch()) << ls[kEvents - 1].toStdString();
    ASSERT_TRUE(depreciation.hasMatch()) << ls[kEvents].toStdString();
    ASSERT_TRUE(sold.hasMatch()) << ls[kEvents + 1].toStdString();
    for (int e = 3; e <= 6; ++e)
        EXPECT_TRUE(ls[kEvents + e - 1].startsWith(QStringLiteral("%1.").arg(e))) << ls[kEvents + e - 1].toStdString();

    QHash<QString, qint64> before; // debit balances positive, credit balances negative
    qint64 debits = 0;
    qint64 credits = 0;
    const std::vector<Row> first = tableRows(ls, kFirstTable, kFirstTableLines);
    ASSERT_EQ(first.size(), 17u);
    for (std::size_t k = 1; k + 1 < first.size(); ++k) {
        const Row& row = first[k];
        const qint64 d = row.debit.isEmpty() ? 0 : row.debit.toLongLong();
        const qint64 c = row.credit.isEmpty() ? 0 : row.credit.toLongLong();
        EXPECT_GT(d + c, 0) << row.name.toStdString();
        before.insert(row.name, d - c);
        debits += d;
        credits += c;
    }
    EXPECT_EQ(debits, credits);
    EXPECT_EQ(first.back().debit.toLongLong(), debits);
    EXPECT_EQ(first.back().credit.toLongLong(), credits);

    const qint64 dep = depreciation.captured(1).toLongLong();
    const qint64 cost = sold.captured(1).toLongLong();
    const QSet<QString> pl = profitAndLossAccounts();
    qint64 profit = -(cost + dep); // both are expenses not yet in the table
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (pl.contains(it.key()))
            profit -= it.value(); // credit balances (revenue) count up, debit balances (expenses) down
    }
    ASSERT_EQ(profit * rate.captured(1).toLongLong() % 100, 0) << "income tax is not whole yuan";
    const qint64 tax = profit * rate.captured(1).toLongLong() / 100;
    const qint64 net = profit - tax;

    QHash<QString, qint64> after = before;
    after[QStringLiteral("累计折旧")] -= dep;
    after[QStringLiteral("库存商品")] -= cost;
    after[QStringLiteral("应交税费")] -= tax;
    after[QStringLiteral("利润分配")] -= net;
    for (const QString& a : pl)
        after.remove(a);
    qint64 afterDebits = 0;
    qint64 afterCredits = 0;
    for (qint64 v : after)
        (v > 0 ? afterDebits : afterCredits) += std::llabs(v);
    EXPECT_EQ(afterDebits, afterCredits);

    const std::vector<Row> second = tableRows(ls, kSecondTable, kSecondTableLines);
    ASSERT_EQ(second.size(), 14u);
    QSet<QString> listed;
    for (std::size_t k = 1; k + 1 < second.size(); ++k) {
        const Row& row = second[k];
        listed.insert(row.name);
        ASSERT_TRUE(after.contains(row.name)) << row.name.toStdString() << " has no balance after closing";
        const qint64 v = after.value(row.name);
        if (!row.debit.startsWith(u'（') && !row.credit.startsWith(u'（')) {
            EXPECT_EQ(row.debit.isEmpty() ? -row.credit.toLongLong() : row.debit.toLongLong(), v) << row.name.toStdString();
        }
    }
    EXPECT_EQ(listed.size(), after.size()) << "the second table leaves out an account with a balance";
    EXPECT_EQ(second.back().credit.toLongLong(), afterCredits);

    const qint64 expected[5] = {after.value(QStringLiteral("应收账款")), after.value(QStringLiteral("库存商品")),
                                -after.value(QStringLiteral("应交税费")), -after.value(QStringLiteral("利润分配")),
                                afterDebits};
    for (int p = 0; p < 5; ++p) {
        const QuestionRecord* k = element(61 + p);
        ASSERT_TRUE(k && k->hasKey) << at(61 + p);
        EXPECT_EQ(k->key, QString::number(expected[p])) << at(61 + p);
    }
}

// Analysis 61: the entries of the first three closing events, then one line
// per part in part order; every chain of equalities holds and the last
// figure of each part line is that part's key.
TEST(AccountingBasicsPaper5, CalculationWorkingAddsUpToTheKeys)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(61);
    ASSERT_TRUE(r && r->hasAnalysis);
    const QStringList ls = linesOf(r->analysis);
    ASSERT_EQ(ls.size(), 8);
    for (int e = 0; e < 3; ++e) {
        EXPECT_TRUE(ls[e].startsWith(QStringLiteral("业务%1").arg(e + 1))) << ls[e].toStdString();
        EXPECT_TRUE(ls[e].contains(QStringLiteral("借：")) && ls[e].contains(QStringLiteral("贷："))) << ls[e].toStdString();
    }
    // The closing of the expenses names each expense and their sum.
    const auto closing = QRegularExpression(QStringLiteral("借：本年利润(\\d+)，贷：主营业务成本(\\d+)、管理费用(\\d+)（(\\d+)\\+(\\d+)）、销售费用(\\d+)。$")).match(ls[2]);
    ASSERT_TRUE(closing.hasMatch()) << ls[2].toStdString();
    EXPECT_EQ(closing.captured(1).toLongLong(), closing.captured(2).toLongLong() + closing.captured(3).toLongLong() + closing.captured(6).toLongLong());
    EXPECT_EQ(closing.captured(3).toLongLong(), closing.captured(4).toLongLong() + closing.captured(5).toLongLong());

    for (int p = 0; p < 5; ++p) {
        const QString& line = ls[3 + p];
        const QString number = QStringLiteral("（%1）").arg(p + 1);
        ASSERT_TRUE(line.startsWith(number)) << line.toStdString();
        ASSERT_TRUE(line.endsWith(u'。')) << line.toStdString();
        const Working w = checkWorking(line, line.mid(number.size()).chopped(1), {QStringLiteral("（元）")});
        // Part (1) carries a balance over unchanged; the others compute it.
        if (p > 0) {
            EXPECT_GE(w.mostTerms, 2) << line.toStdString() << ": the figure is not worked out";
        }
        const QuestionRecord* k = element(61 + p);
        ASSERT_TRUE(k && k->hasKey && w.last) << at(61 + p);
        EXPECT_EQ(QString::number(std::llround(*w.last)), k->key) << line.toStdString();
    }
}

TEST(AccountingBasicsPaper5, EntryKeysUsePickedAccountsAndBalance)
{
    forms::testing::resetAll();
    expectEntryKeys(5, Amounts::Fen);
}

// The entries follow from the events' figures: price, tax and freight with
// its own tax (transport at 11 %), materials to production and to the
// workshop, depreciation by department, finished goods at cost, the exhibition.
TEST(AccountingBasicsPaper5, EntryKeysFollowFromTheEvents)
{
    forms::testing::resetAll();
    QStringList ls;
    ASSERT_NO_FATAL_FAILURE(readEventStem(5, 7, &ls));
    auto figures = [&](int line, const QString& pattern) { return figuresIn(ls[line], pattern, Amounts::Fen); };
    const auto purchase = figures(1, QStringLiteral("注明价款(\\d+)元，增值税税额(\\d+)元；另取得货物运输业增值税专用发票，注明运费(\\d+)元，增值税税额([0-9.]+)元。材料已验收入库，全部款项尚未支付"));
    const auto issue = figures(2, QStringLiteral("生产甲产品耗用(\\d+)元，车间一般耗用(\\d+)元"));
    const auto depreciation = figures(3, QStringLiteral("生产车间使用的固定资产折旧(\\d+)元，行政管理部门使用的固定资产折旧(\\d+)元"));
    const auto finished = figures(4, QStringLiteral("实际生产成本(\\d+)元，已验收入库"));
    const auto exhibition = figures(5, QStringLiteral("以银行存款支付产品展览费(\\d+)元"));
    ASSERT_EQ(purchase.size(), 4u) << ls[1].toStdString();
    ASSERT_EQ(issue.size(), 2u) << ls[2].toStdString();
    ASSERT_EQ(depreciation.size(), 2u) << ls[3].toStdString();
    ASSERT_EQ(finished.size(), 1u) << ls[4].toStdString();
    ASSERT_EQ(exhibition.size(), 1u) << ls[5].toStdString();
    EXPECT_EQ(purchase[1], purchase[0] * 17 / 100);
    EXPECT_EQ(purchase[3], purchase[2] * 11 / 100);
    EXPECT_NE(purchase[3] % 100, 0) << "part (1) carries a tax amount with a decimal place";
    const qint64 cost = purchase[0] + purchase[2];
    const qint64 tax = purchase[1] + purchase[3];
    const QString expected[5] = {
        QStringLiteral("借原材料%1借进项税额%2贷应付账款%3").arg(yuan(cost), yuan(tax), yuan(cost + tax)),
        QStringLiteral("借生产成本%1借制造费用%2贷原材料%3").arg(yuan(issue[0]), yuan(issue[1]), yuan(issue[0] + issue[1])),
        QStringLiteral("借制造费用%1借管理费用%2贷累计折旧%3").arg(yuan(depreciation[0]), yuan(depreciation[1]), yuan(depreciation[0] + depreciation[1])),
        QStringLiteral("借库存商品%1贷生产成本%1").arg(yuan(finished[0])),
        QStringLiteral("借销售费用%1贷银行存款%1").arg(yuan(exhibition[0])),
    };
    for (int p = 0; p < 5; ++p) {
        const QuestionRecord* k = element(66 + p);
        ASSERT_TRUE(k && k->hasKey) << at(66 + p);
        EXPECT_EQ(k->key, expected[p]) << at(66 + p);
    }
}

// Analysis 62: each part opens with its explanation line, then the entry as
// the analysis window lays it out; the tax sub-account is written out in
// full. One credit line writes its colon full-width, as the paper always has.
TEST(AccountingBasicsPaper5, ReferenceEntriesMatchTheKeys)
{
    forms::testing::resetAll();
    expectReferenceEntries(5, Amounts::Fen, {.wideColons = 1});
}

} // namespace
