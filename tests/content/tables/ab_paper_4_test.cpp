// Mock paper 4 of the accounting-basics subject: its row, and what the row
// fields cannot state (the blank forms, the ruled ledger page of question 61
// and its columns, amounts recomputed from the data and from the working,
// entry keys in ten thousand yuan that the journal-entry page can produce and
// that balance, the reference entries laid out as the analysis window shows
// them).

#include "content/ab_paper_checks.h"

#include "forms/testing/testing.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <vector>

using namespace content_rows;
using namespace ab_paper_checks;

namespace {

const std::vector<PaperRow> kPaperFour = {
    {.subject = AccountingBasics, .number = 4,
     .singleKeys = {{"A", 7}, {"B", 2}, {"C", 7}, {"D", 4}},
     .multipleLetters = LetterCounts{.two = 10, .three = 9, .four = 1},
     .trueFalseKeys = {{"√", 6}, {"×", 14}},
     .partKeys = {"42000", "46800", "159000", "79000", "80000",
                  "借固定资产550借进项税额93.16贷银行存款643.16",
                  "借管理费用4.5贷累计折旧4.5",
                  "借在建工程200借进项税额34贷银行存款234",
                  "借在建工程3贷原材料3借在建工程5贷银行存款5借固定资产208贷在建工程208",
                  "借制造费用4.8贷累计折旧4.8"},
     .amountDigits = {5, 5, 6, 5, 5},
     .entryLines = {3, 2, 3, 6, 2},
     // Stem 61: introduction, five events, the ledger page of 17 lines and the
     // requirement; analysis 61: a lead line, then one line per part; stem 62:
     // opening line, five events, the task line; analysis 62: per part an
     // explanation and its entry, part (4) three entries joined by two lines.
     .lines = {{.field = Field::Stem, .item = 61, .lines = 24},
               {.field = Field::Analysis, .item = 61, .lines = 6},
               {.field = Field::Stem, .item = 62, .lines = 7},
               {.field = Field::Analysis, .item = 62, .lines = 23}},
     // The key the format is known by: part (2), in ten thousand yuan.
     .expects = {{67, Field::Key, "借管理费用4.5贷累计折旧4.5"}}},
};

} // namespace

KJ_CONTENT_ROWS(AccountingBasicsPaper4, PaperRowTest, kPaperFour)

namespace {

const QuestionRecord* element(int i) { return ab_paper_checks::element(4, i); }

// Entries of each part of question 62: part (4) records the installation
// material, the installation fee and the transfer separately.
constexpr EntriesOfPart kEntriesOfPart = {1, 1, 1, 3, 1};

// Stem 61 in its pieces: lines 2 to 6 the events, 7 to 23 the ledger page.
constexpr int kTableFirst = 6;
constexpr int kTableLines = 17;

QStringList stem61()
{
    const QuestionRecord* r = element(61);
    return r && r->hasStem ? linesOf(r->stem) : QStringList();
}

// The cells of a table row, trimmed.
QStringList cellsOf(const QString& row)
{
    QStringList cells = row.split(u'|');
    for (QString& c : cells)
        c = c.trimmed();
    return cells;
}

// A ledger figure as the page writes it, a blank as thousands separator.
qint64 ledgerAmount(const QString& cell)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,3}( [0-9]{3})*$"));
    if (!re.match(cell).hasMatch())
        return -1;
    return QString(cell).remove(u' ').toLongLong();
}

TEST(AccountingBasicsPaper4, OpensUnderItsChooserName)
{
    forms::testing::resetAll();
    expectChooserName(4, QStringLiteral("全真模拟试题（第4套）"));
}

// The paper mostly writes "（）"; "（ ）", one "（\u3000 ）" and one or two ASCII
// "( )" occur as the format allows. Statements carry no blank.
TEST(AccountingBasicsPaper4, ChoiceStemsHoldOneBlankOfTheAllowedForms)
{
    forms::testing::resetAll();
    const QString ideographic = QStringLiteral("（\u3000 ）");
    const QStringList forms = {QStringLiteral("（）"), QStringLiteral("（ ）"), ideographic, kAsciiBlank};
    QHash<QString, int> counts;
    ASSERT_NO_FATAL_FAILURE(expectChoiceBlanks(4, forms, &counts));
    EXPECT_EQ(counts.value(ideographic), 1);
    EXPECT_GE(counts.value(kAsciiBlank), 1);
    EXPECT_LE(counts.value(kAsciiBlank), 2);
}

TEST(AccountingBasicsPaper4, ChoiceItemsHaveFourDistinctOptions)
{
    forms::testing::resetAll();
    expectFourDistinctOptions(4);
}

// Within this paper, and against every other paper of the subject.
TEST(AccountingBasicsPaper4, NoQuestionComesTwice)
{
    forms::testing::resetAll();
    expectNoRepeats(4);
    expectNoStemOfAnotherPaper(4);
}

TEST(AccountingBasicsPaper4, PunctuationIsFullWidth)
{
    forms::testing::resetAll();
    expectFullWidthPunctuation(4);
}

// The ledger page lines up in a fixed-pitch font: 71 columns, a rule above,
// between and below all rows, the bars of every line at the same columns but
// for the header row whose first cell spans month and day, and the rule above it.
TEST(AccountingBasicsPaper4, LedgerPageLinesUp)
{
    forms::testing::resetAll();
    const QStringList ls = stem61();
    ASSERT_EQ(ls.size(), 24);
    const QList<int> bars = {5, 10, 21, 38, 47, 56, 63};
    const QList<int> spanned = bars.mid(1);
    const QRegularExpression ruleLine(QStringLiteral("^[-|]+$"));
    for (int k = 0; k < kTableLines; ++k) {
        const QString& l = ls[kTableFirst + k];
        EXPECT_EQ(displayWidth(l), 71) << "table line " << k + 1 << " " << l.toStdString();
        EXPECT_EQ(ruleLine.match(l).hasMatch(), k % 2 == 0) << "table line " << k + 1 << " " << l.toStdString();
        EXPECT_EQ(barColumns(l), k < 2 ? spanned : bars) << "table line " << k + 1 << " " << l.toStdString();
    }
    EXPECT_FALSE(ls[kTableFirst - 1].contains(u'|')) << "the table starts early";
    EXPECT_FALSE(ls[kTableFirst + kTableLines].contains(u'|')) << "the table runs on";
    const QStringList head = cellsOf(ls[kTableFirst + 1]);
    EXPECT_EQ(head, QStringList({QStringLiteral("2014年"), QStringLiteral("凭证号数"), QStringLiteral("摘要"),
                                 QStringLiteral("借方"), QStringLiteral("贷方"), QStringLiteral("借或贷"),
                                 QStringLiteral("余额")}));
    const QStringList sub = cellsOf(ls[kTableFirst + 3]);
    ASSERT_EQ(sub.size(), 8);
    EXPECT_EQ(sub[0], QStringLiteral("月"));
    EXPECT_EQ(sub[1], QStringLiteral("日"));
}

// The five blanks stand once each in the cells the parts name: the opening
// balance, the first purchase's credit, the balance after the second
// purchase, the balance after the repayments, the month's debits.
TEST(AccountingBasicsPaper4, LedgerBlanksStandInTheirCells)
{
    forms::testing::resetAll();
    const QStringList ls = stem61();
    ASSERT_EQ(ls.size(), 24);
    enum { Month, Day, Voucher, Summary, Debit, Credit, Side, Balance };
    struct Cell {
        int row; // data row, 0-based
        int column;
    };
    const Cell where[5] = {{0, Balance}, {1, Credit}, {2, Balance}, {4, Balance}, {5, Debit}};
    std::vector<QStringList> rows;
    for (int k = 5; k < kTableLines; k += 2)
        rows.push_back(cellsOf(ls[kTableFirst + k]));
    ASSERT_EQ(rows.size(), 6u);
    for (const QStringList& r : rows)
        ASSERT_EQ(r.size(), 8) << r.join(u'|').toStdString();
    EXPECT_EQ(rows[0][Summary], QStringLiteral("月初余额"));
    EXPECT_EQ(rows[5][Summary], QStringLiteral("本月发生额合计"));
    for (int p = 1; p <= 5; ++p) {
        const QString mark = QStringLiteral("（%1）").arg(p);
        int found = 0;
        for (int k = 0; k < kTableLines; ++k)
            found += int(ls[kTableFirst + k].count(mark));
        EXPECT_EQ(found, 1) << mark.toStdString();
        EXPECT_EQ(rows[where[p - 1].row][where[p - 1].column], mark) << mark.toStdString();
    }
    const QString& requirement = ls.back();
    EXPECT_TRUE(requirement.startsWith(QStringLiteral("要求："))) << requirement.toStdString();
    EXPECT_TRUE(requirement.contains(QStringLiteral("（1）至（5）"))) << requirement.toStdString();
}

// The five amounts follow from the events and the figures the page gives; the
// page's other figures agree with the events.
TEST(AccountingBasicsPaper4, CalculationKeysFollowFromTheData)
{
    forms::testing::resetAll();
    const QStringList ls = stem61();
    ASSERT_EQ(ls.size(), 24);
    auto figures = [&](int line, const QString& pattern) { return figuresIn(ls[line], pattern); };
    const QString amount = QStringLiteral("([0-9][0-9 ]*[0-9])");
    const auto first = figures(1, QStringLiteral("^5月3日，从甲公司购入.*价款%1元、增值税税额%1元.*款项尚未支付。$").arg(amount));
    const auto second = figures(2, QStringLiteral("^5月10日，从乙公司购入.*价款%1元、增值税税额%1元.*款项尚未支付。$").arg(amount));
    const auto issue = figures(3, QStringLiteral("^5月15日，生产车间.*领用A材料.*实际成本%1元。$").arg(amount));
    const auto repay = figures(4, QStringLiteral("^5月20日，以银行存款偿还月初所欠丙公司的货款%1元，并偿还乙公司部分货款%1元。$").arg(amount));
    const auto paid = figures(5, QStringLiteral("^5月26日，.*价款%1元、增值税税额%1元，款项以银行存款支付").arg(amount));
    ASSERT_EQ(first.size(), 2u) << ls[1].toStdString();
    ASSERT_EQ(second.size(), 2u) << ls[2].toStdString();
    ASSERT_EQ(issue.size(), 1u) << ls[3].toStdString();
    ASSERT_EQ(repay.size(), 2u) << ls[4].toStdString();
    ASSERT_EQ(paid.size(), 2u) << ls[5].toStdString();
    for (const auto* v : {&first, &second, &paid})
        EXPECT_EQ((*v)[1], (*v)[0] * 17 / 100) << "value-added tax at 17 %";

    std::vector<QStringList> rows;
    for (int k = 5; k < kTableLines; k += 2)
        rows.push_back(cellsOf(ls[kTableFirst + k]));
    ASSERT_EQ(rows.size(), 6u);
    for (const QStringList& r : rows)
        ASSERT_EQ(r.size(), 8);
    const qint64 afterFirst = ledgerAmount(rows[1][7]);
    const qint64 secondCredit = ledgerAmount(rows[2][5]);
    const qint64 debitOne = ledgerAmount(rows[3][4]);
    const qint64 afterOne = ledgerAmount(rows[3][7]);
    const qint64 debitTwo = ledgerAmount(rows[4][4]);
    const qint64 credits = ledgerAmount(rows[5][5]);
    ASSERT_GT(afterFirst, 0);

    const qint64 part2 = first[0] + first[1];
    const qint64 part1 = afterFirst - part2;
    const qint64 part3 = afterFirst + second[0] + second[1];
    const qint64 part4 = part3 - repay[0] - repay[1];
    const qint64 part5 = repay[0] + repay[1];
    EXPECT_EQ(secondCredit, second[0] + second[1]);
    EXPECT_EQ(debitOne, repay[0]);
    EXPECT_EQ(debitTwo, repay[1]);
    EXPECT_EQ(afterOne, part3 - repay[0]);
    EXPECT_EQ(credits, part2 + secondCredit);
    EXPECT_LE(repay[0], part1) << "more repaid to the old creditor than was owed";
    EXPECT_LE(repay[1], second[0] + second[1]) << "more repaid to the second supplier than was owed";
    const qint64 expected[5] = {part1, part2, part3, part4, part5};
    for (int p = 0; p < 5; ++p) {
        const QuestionRecord* k = element(61 + p);
        ASSERT_TRUE(k && k->hasKey) << at(61 + p);
        EXPECT_EQ(k->key, QString::number(expected[p])) << at(61 + p);
    }
}

// Analysis 61: a lead line naming part (2) as the key, then one line per part
// in the order (2), (1), (3), (4), (5); every chain of equalities holds, and
// the last figure of each line is that part's key.
TEST(AccountingBasicsPaper4, CalculationWorkingAddsUpToTheKeys)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(61);
    ASSERT_TRUE(r && r->hasAnalysis);
    const QStringList ls = linesOf(r->analysis);
    ASSERT_EQ(ls.size(), 6);
    EXPECT_TRUE(ls[0].startsWith(QStringLiteral("本题的关键是先求出（2）"))) << ls[0].toStdString();
    const int order[5] = {2, 1, 3, 4, 5};
    for (int n = 0; n < 5; ++n) {
        const QString& l = ls[n + 1];
        const int p = order[n];
        const QString number = QStringLiteral("（%1）").arg(p);
        ASSERT_TRUE(l.startsWith(number)) << l.toStdString();
        ASSERT_TRUE(l.endsWith(u'。')) << l.toStdString();
        const QString body = l.mid(number.size()).chopped(1);
        const Working w = checkWorking(l, body, {QStringLiteral("（元）")}, {QStringLiteral("即")});
        EXPECT_GE(w.lastTerms, 2) << l.toStdString() << ": the figure is not worked out";
        const QuestionRecord* k = element(60 + p);
        ASSERT_TRUE(k && k->hasKey && w.last) << at(60 + p);
        EXPECT_EQ(QString::number(std::llround(*w.last)), k->key) << l.toStdString();
    }
}

// Amounts in ten thousand yuan carry up to two decimals.
TEST(AccountingBasicsPaper4, EntryKeysUsePickedAccountsAndBalance)
{
    forms::testing::resetAll();
    expectEntryKeys(4, Amounts::Fen, {}, kEntriesOfPart);
}

// The entries follow from the events' figures, in ten thousand yuan: the
// office equipment with its freight; its straight-line depreciation after the
// residual value; the production equipment; its installation and transfer;
// its depreciation by working hours. Parts (1), (2) and (5) carry decimals.
TEST(AccountingBasicsPaper4, EntryKeysFollowFromTheEvents)
{
    forms::testing::resetAll();
    QStringList ls;
    ASSERT_NO_FATAL_FAILURE(readEventStem(4, 7, &ls));
    EXPECT_TRUE(ls[0].contains(QStringLiteral("万元"))) << ls[0].toStdString();
    auto figures = [&](int line, const QString& pattern) { return figuresIn(ls[line], pattern, Amounts::Fen); };
    const QString n = QStringLiteral("([0-9]+(?:\\.[0-9]+)?)");
    const auto office = figures(1, QStringLiteral("不需要安装.*行政管理部门.*价款%1万元、增值税税额%1万元，另支付运杂费%1万元").arg(n));
    const auto straight = figures(2, QStringLiteral("使用年限为%1年，预计净残值为%1万元，采用年限平均法").arg(n));
    const auto plant = figures(3, QStringLiteral("需要安装的生产设备.*价款%1万元、增值税税额%1万元").arg(n));
    const auto install = figures(4, QStringLiteral("领用本企业原材料%1万元，以银行存款支付安装费%1万元").arg(n));
    const auto hours = figures(5, QStringLiteral("预计可工作%1小时，预计净残值为%1万元，采用工作量法.*实际工作%1小时").arg(n));
    ASSERT_EQ(office.size(), 3u) << ls[1].toStdString();
    ASSERT_EQ(straight.size(), 2u) << ls[2].toStdString();
    ASSERT_EQ(plant.size(), 2u) << ls[3].toStdString();
    ASSERT_EQ(install.size(), 2u) << ls[4].toStdString();
    ASSERT_EQ(hours.size(), 3u) << ls[5].toStdString();
    EXPECT_EQ(office[1], office[0] * 17 / 100);
    EXPECT_EQ(plant[1], plant[0] * 17 / 100);

    const qint64 officeCost = office[0] + office[2];
    const qint64 years = straight[0] / 100;
    const qint64 depreciable = officeCost - straight[1];
    ASSERT_EQ(depreciable % (years * 12), 0) << "the monthly depreciation is not exact in hundredths";
    const qint64 monthly = depreciable / (years * 12);
    const qint64 plantCost = plant[0] + install[0] + install[1];
    const qint64 totalHours = hours[0] / 100;
    const qint64 usedHours = hours[2] / 100;
    ASSERT_EQ((plantCost - hours[1]) * usedHours % totalHours, 0) << "the depreciation by hours is not exact";
    const qint64 byHours = (plantCost - hours[1]) * usedHours / totalHours;
    auto a = [](qint64 h) { return amountText(h, Amounts::Fen); };
    const QString expected[5] = {
        QStringLiteral("借固定资产%1借进项税额%2贷银行存款%3").arg(a(officeCost), a(office[1]), a(officeCost + office[1])),
        QStringLiteral("借管理费用%1贷累计折旧%1").arg(a(monthly)),
        QStringLiteral("借在建工程%1借进项税额%2贷银行存款%3").arg(a(plant[0]), a(plant[1]), a(plant[0] + plant[1])),
        QStringLiteral("借在建工程%1贷原材料%1借在建工程%2贷银行存款%2借固定资产%3贷在建工程%3")
            .arg(a(install[0]), a(install[1]), a(plantCost)),
        QStringLiteral("借制造费用%1贷累计折旧%1").arg(a(byHours)),
    };
    for (int p = 0; p < 5; ++p) {
        const QuestionRecord* k = element(66 + p);
        ASSERT_TRUE(k && k->hasKey) << at(66 + p);
        EXPECT_EQ(k->key, expected[p]) << at(66 + p);
        const bool decimals = k->key.contains(u'.');
        EXPECT_EQ(decimals, p == 0 || p == 1 || p == 4) << at(66 + p) << " " << k->key.toStdString();
    }
}

// Analysis 62: each part opens with its explanation line, then its entries as
// the analysis window lays them out; part (4) has three entries joined by two
// lines of text, and the key holds them one after the other.
TEST(AccountingBasicsPaper4, ReferenceEntriesMatchTheKeys)
{
    forms::testing::resetAll();
    expectReferenceEntries(4, Amounts::Fen, {.entries = kEntriesOfPart});
}

// Within an entry the first debit line carries "借:", further debits stand
// after eight blanks, the first credit line carries "贷:" after eight blanks
// and further credits after eleven.
TEST(AccountingBasicsPaper4, ReferenceEntriesAreIndentedAsTheWindowShowsThem)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(62);
    ASSERT_TRUE(r && r->hasAnalysis);
    const QRegularExpression entryLine(QStringLiteral("^( {5}借:| {8}贷:| {8}| {11})\\S"));
    enum class Was { Text, Debit, Credit } was = Was::Text;
    for (const QString& l : linesOf(r->analysis)) {
        const auto m = entryLine.match(l);
        if (!m.hasMatch()) {
            was = Was::Text;
            continue;
        }
        const QString lead = m.captured(1);
        if (lead.contains(u'借')) {
            EXPECT_EQ(was, Was::Text) << l.toStdString();
            was = Was::Debit;
        } else if (lead.contains(u'贷')) {
            EXPECT_EQ(was, Was::Debit) << l.toStdString();
            was = Was::Credit;
        } else if (lead.size() == 8) {
            EXPECT_EQ(was, Was::Debit) << "a further debit outside the debit lines: " << l.toStdString();
        } else {
            EXPECT_EQ(was, Was::Credit) << "a further credit outside the credit lines: " << l.toStdString();
        }
    }
}

} // namespace
