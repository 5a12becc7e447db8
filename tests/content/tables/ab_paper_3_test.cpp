// Mock paper 3 of the accounting-basics subject: its row, and what the row
// fields cannot state (the blank forms, the narrative shape of the
// calculation question, amounts recomputed from its data and from its
// working, entry keys that the journal-entry page can produce and that
// balance, the reference entries laid out as the analysis window shows them).

#include "content/ab_paper_checks.h"

#include "forms/testing/testing.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <vector>

using namespace content_rows;
using namespace ab_paper_checks;

namespace {

const std::vector<PaperRow> kPaperThree = {
    {.subject = AccountingBasics, .number = 3,
     .singleKeys = {{"A", 5}, {"B", 5}, {"C", 3}, {"D", 7}},
     .multipleLetters = LetterCounts{.two = 9, .three = 8, .four = 3},
     .trueFalseKeys = {{"√", 3}, {"×", 17}},
     .partKeys = {"40000", "32000", "765000", "532000", "1297000",
                  "借固定资产82000借进项税额13600贷银行存款95600",
                  "借预收账款70200贷主营业务收入60000贷销项税额10200",
                  "借其他应收款1000借管理费用4000贷待处理财产损溢5000",
                  "借管理费用800贷库存现金800",
                  "借长期股权投资200000贷银行存款200000"},
     .amountDigits = {5, 5, 6, 6, 7},
     .entryLines = {3, 3, 3, 2, 2},
     // Stem 61: introduction, three data lines, "要求：", five parts; stem 62:
     // opening line and five events; analysis 62: per part an explanation and its lines.
     .lines = {{.field = Field::Stem, .item = 61, .lines = 10},
               {.field = Field::Analysis, .item = 61, .lines = 5},
               {.field = Field::Stem, .item = 62, .lines = 6},
               {.field = Field::Analysis, .item = 62, .lines = 18}}},
};

} // namespace

KJ_CONTENT_ROWS(AccountingBasicsPaper3, PaperRowTest, kPaperThree)

namespace {

const QuestionRecord* element(int i) { return ab_paper_checks::element(3, i); }

TEST(AccountingBasicsPaper3, OpensUnderItsChooserName)
{
    forms::testing::resetAll();
    expectChooserName(3, QStringLiteral("全真模拟试题（第3套）"));
}

// The paper mostly writes "（）"; "（ ）", one "（\u3000 ）" and one or two ASCII
// "( )" occur as the format allows. Statements carry no blank.
TEST(AccountingBasicsPaper3, ChoiceStemsHoldOneBlankOfTheAllowedForms)
{
    forms::testing::resetAll();
    const QString ideographic = QStringLiteral("（\u3000 ）");
    const QStringList forms = {QStringLiteral("（）"), QStringLiteral("（ ）"), ideographic, kAsciiBlank};
    QHash<QString, int> counts;
    ASSERT_NO_FATAL_FAILURE(expectChoiceBlanks(3, forms, &counts));
    EXPECT_EQ(counts.value(ideographic), 1);
    EXPECT_GE(counts.value(kAsciiBlank), 1);
    EXPECT_LE(counts.value(kAsciiBlank), 2);
}

TEST(AccountingBasicsPaper3, ChoiceItemsHaveFourDistinctOptions)
{
    forms::testing::resetAll();
    expectFourDistinctOptions(3);
}

TEST(AccountingBasicsPaper3, NoQuestionComesTwice)
{
    forms::testing::resetAll();
    expectNoRepeats(3);
}

TEST(AccountingBasicsPaper3, PunctuationIsFullWidth)
{
    forms::testing::resetAll();
    expectFullWidthPunctuation(3);
}

// Stem 61 of this set is narrative text without a ruled table, so no line is
// a rule or carries a column bar; each part line asks for one amount.
TEST(AccountingBasicsPaper3, CalculationStemIsNarrative)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(61);
    ASSERT_TRUE(r && r->hasStem);
    const QStringList ls = linesOf(r->stem);
    ASSERT_EQ(ls.size(), 10);
    EXPECT_TRUE(ls[0].endsWith(u'：')) << ls[0].toStdString();
    const QStringList data = {QStringLiteral("（一）"), QStringLiteral("（二）"), QStringLiteral("（三）")};
    for (int d = 0; d < 3; ++d)
        EXPECT_TRUE(ls[1 + d].startsWith(data[d])) << ls[1 + d].toStdString();
    EXPECT_EQ(ls[4], QStringLiteral("要求："));
    for (int p = 1; p <= 5; ++p) {
        const QString& part = ls[4 + p];
        EXPECT_TRUE(part.startsWith(QStringLiteral("（%1）").arg(p))) << part.toStdString();
        EXPECT_TRUE(part.endsWith(QStringLiteral("=（）元"))) << part.toStdString();
        EXPECT_EQ(part.count(QStringLiteral("（）")), 1) << part.toStdString();
    }
    for (const QString& l : ls) {
        EXPECT_FALSE(l.contains(u'|') || l.contains(QStringLiteral("---"))) << l.toStdString();
        EXPECT_EQ(l.trimmed(), l) << l.toStdString();
    }
}

// The five amounts follow from the stem's data: material by quantity and
// price, labour by hours and the hourly rate, overhead by workers' hours.
TEST(AccountingBasicsPaper3, CalculationKeysFollowFromTheData)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(61);
    ASSERT_TRUE(r && r->hasStem);
    const QStringList ls = linesOf(r->stem);
    ASSERT_EQ(ls.size(), 10);
    const auto material = QRegularExpression(QStringLiteral("领用A材料(\\d+)千克，单价(\\d+)元，其中甲产品耗用(\\d+)千克，其余由乙产品耗用")).match(ls[1]);
    const auto labour = QRegularExpression(QStringLiteral("甲产品耗用生产工人工时(\\d+)小时，乙产品耗用生产工人工时(\\d+)小时，直接人工按每小时工资标准(\\d+)元")).match(ls[2]);
    const auto overhead = QRegularExpression(QStringLiteral("制造费用(\\d+)元，按生产工人工时比例")).match(ls[3]);
    ASSERT_TRUE(material.hasMatch()) << ls[1].toStdString();
    ASSERT_TRUE(labour.hasMatch()) << ls[2].toStdString();
    ASSERT_TRUE(overhead.hasMatch()) << ls[3].toStdString();
    const qint64 quantity = material.captured(1).toLongLong();
    const qint64 price = material.captured(2).toLongLong();
    const qint64 quantityA = material.captured(3).toLongLong();
    const qint64 hoursA = labour.captured(1).toLongLong();
    const qint64 hoursB = labour.captured(2).toLongLong();
    const qint64 wage = labour.captured(3).toLongLong();
    const qint64 total = overhead.captured(1).toLongLong();
    // Keys are whole yuan, so the allocation must come out even.
    ASSERT_EQ(total * hoursA % (hoursA + hoursB), 0);
    const qint64 overheadA = total * hoursA / (hoursA + hoursB);
    const qint64 overheadB = total - overheadA;
    const qint64 costA = quantityA * price + hoursA * wage + overheadA;
    const qint64 costB = (quantity - quantityA) * price + hoursB * wage + overheadB;
    const qint64 expected[5] = {overheadA, overheadB, costA, costB, costA + costB};
    for (int p = 0; p < 5; ++p) {
        const QuestionRecord* k = element(61 + p);
        ASSERT_TRUE(k && k->hasKey) << at(61 + p);
        EXPECT_EQ(k->key, QString::number(expected[p])) << at(61 + p);
    }
}

// Analysis 61: one line per part, in part order; every chain of equalities
// in it holds, and the last figure of each line is that part's key.
TEST(AccountingBasicsPaper3, CalculationWorkingAddsUpToTheKeys)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(61);
    ASSERT_TRUE(r && r->hasAnalysis);
    const QStringList ls = linesOf(r->analysis);
    ASSERT_EQ(ls.size(), 5);
    const QStringList units = {QStringLiteral("（元）"), QStringLiteral("（元/小时）")};
    for (int p = 0; p < 5; ++p) {
        const QString number = QStringLiteral("（%1）").arg(p + 1);
        ASSERT_TRUE(ls[p].startsWith(number)) << ls[p].toStdString();
        ASSERT_TRUE(ls[p].endsWith(u'。')) << ls[p].toStdString();
        const QString body = ls[p].mid(number.size()).chopped(1);
        const Working w = checkWorking(ls[p], body, units);
        EXPECT_GE(w.lastTerms, 2) << ls[p].toStdString() << ": the figure is not worked out";
        const QuestionRecord* k = element(61 + p);
        ASSERT_TRUE(k && k->hasKey && w.last) << at(61 + p);
        EXPECT_EQ(QString::number(std::llround(*w.last)), k->key) << ls[p].toStdString();
    }
}

TEST(AccountingBasicsPaper3, EntryKeysUsePickedAccountsAndBalance)
{
    forms::testing::resetAll();
    expectEntryKeys(3);
}

// The entries follow from the events' figures: price, tax and freight of the
// machine; the sale against the customer's advance at 17 %; a fifth of the
// shortage claimed; the repair; the long-term shares.
TEST(AccountingBasicsPaper3, EntryKeysFollowFromTheEvents)
{
    forms::testing::resetAll();
    QStringList ls;
    ASSERT_NO_FATAL_FAILURE(readEventStem(3, 6, &ls));
    auto figures = [&](int line, const QString& pattern) { return figuresIn(ls[line], pattern); };
    const auto machine = figures(1, QStringLiteral("价款(\\d+)元，增值税税额(\\d+)元，另支付运杂费(\\d+)元"));
    const auto sale = figures(2, QStringLiteral("价款(\\d+)元，增值税税率为17%"));
    const auto shortage = figures(3, QStringLiteral("账面金额(\\d+)元）"));
    const auto repair = figures(4, QStringLiteral("修理费(\\d+)元"));
    const auto shares = figures(5, QStringLiteral("以存款(\\d+)元购入"));
    ASSERT_EQ(machine.size(), 3u) << ls[1].toStdString();
    ASSERT_EQ(sale.size(), 1u) << ls[2].toStdString();
    ASSERT_EQ(shortage.size(), 1u) << ls[3].toStdString();
    ASSERT_EQ(repair.size(), 1u) << ls[4].toStdString();
    ASSERT_EQ(shares.size(), 1u) << ls[5].toStdString();
    EXPECT_EQ(machine[1], machine[0] * 17 / 100);
    EXPECT_EQ(sale[0] * 17 % 100, 0);
    EXPECT_EQ(shortage[0] % 5, 0);
    const qint64 tax = sale[0] * 17 / 100;
    const QString expected[5] = {
        QStringLiteral("借固定资产%1借进项税额%2贷银行存款%3").arg(machine[0] + machine[2]).arg(machine[1]).arg(machine[0] + machine[1] + machine[2]),
        QStringLiteral("借预收账款%1贷主营业务收入%2贷销项税额%3").arg(sale[0] + tax).arg(sale[0]).arg(tax),
        QStringLiteral("借其他应收款%1借管理费用%2贷待处理财产损溢%3").arg(shortage[0] / 5).arg(shortage[0] - shortage[0] / 5).arg(shortage[0]),
        QStringLiteral("借管理费用%1贷库存现金%1").arg(repair[0]),
        QStringLiteral("借长期股权投资%1贷银行存款%1").arg(shares[0]),
    };
    for (int p = 0; p < 5; ++p) {
        const QuestionRecord* k = element(66 + p);
        ASSERT_TRUE(k && k->hasKey) << at(66 + p);
        EXPECT_EQ(k->key, expected[p]) << at(66 + p);
    }
}

// Analysis 62: each part opens with its explanation line, then the entry as
// the analysis window lays it out; the tax sub-accounts are written out in full.
TEST(AccountingBasicsPaper3, ReferenceEntriesMatchTheKeys)
{
    forms::testing::resetAll();
    expectReferenceEntries(3, Amounts::WholeYuan, {});
}

} // namespace
