// Mock paper 3 of the accounting-basics subject: its row, and what the row
// fields cannot state (the blank forms, the narrative shape of the
// calculation question, amounts recomputed from its data and from its
// working, entry keys that the journal-entry page can produce and that
// balance, the reference entries laid out as the analysis window shows them).

#include "exam/account_pick_list.h"
#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <iterator>
#include <optional>

using namespace content_rows;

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

const QString kCrLf = QStringLiteral("\r\n");

// The account picker's list as it shows it, headings and indents included;

const PaperSet* paperThree() { return paperSet(AccountingBasics, 3); }

const QuestionRecord* element(int i)
{
    const PaperSet* p = paperThree();
    return p ? p->item(i) : nullptr;
}

std::string at(int i) { return "element " + std::to_string(i); }

QStringList linesOf(const QString& text) { return text.split(kCrLf); }

struct EntryLine {
    bool debit = false;
    QString account;
    qint64 amount = 0;
};

// Whole-yuan lines only: every amount of this paper's entries is whole.
std::vector<EntryLine> parseEntry(const QString& key)
{
    static const QRegularExpression line(QStringLiteral("\\G(借|贷)([^0-9]+?)([0-9]+)"));
    std::vector<EntryLine> out;
    qsizetype pos = 0;
    auto it = line.globalMatch(key);
    while (it.hasNext()) {
        const auto m = it.next();
        out.push_back({m.captured(1) == QStringLiteral("借"), m.captured(2), m.captured(3).toLongLong()});
        pos = m.capturedEnd();
    }
    if (pos != key.size())
        out.clear();
    return out;
}

// Arithmetic of the working: digits, + - × ÷ and parentheses of either width.
class Expression {
public:
    explicit Expression(const QString& s) : m_s(s) {}

    std::optional<double> value()
    {
        const auto v = sum();
        if (!v || m_pos != m_s.size())
            return std::nullopt;
        return v;
    }

private:
    std::optional<double> sum()
    {
        auto v = product();
        while (v && m_pos < m_s.size() && (m_s[m_pos] == u'+' || m_s[m_pos] == u'-')) {
            const bool plus = m_s[m_pos++] == u'+';
            const auto r = product();
            if (!r)
                return std::nullopt;
            *v = plus ? *v + *r : *v - *r;
        }
        return v;
    }

    std::optional<double> product()
    {
        auto v = factor();
        while (v && m_pos < m_s.size() && (m_s[m_pos] == u'×' || m_s[m_pos] == u'÷')) {
            const bool times = m_s[m_pos++] == u'×';
            const auto r = factor();
            if (!r || (!times && *r == 0))
                return std::nullopt;
            *v = times ? *v * *r : *v / *r;
        }
        return v;
    }

    std::optional<double> factor()
    {
        if (m_pos < m_s.size() && (m_s[m_pos] == u'（' || m_s[m_pos] == u'(')) {
            ++m_pos;
            const auto v = sum();
            if (!v || m_pos >= m_s.size() || (m_s[m_pos] != u'）' && m_s[m_pos] != u')'))
                return std::nullopt;
            ++m_pos;
            return v;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_s.size() && m_s[m_pos].isDigit())
            ++m_pos;
        if (m_pos == start)
            return std::nullopt;
        return m_s.mid(start, m_pos - start).toDouble();
    }

    QString m_s;
    qsizetype m_pos = 0;
};

TEST(AccountingBasicsPaper3, OpensUnderItsChooserName)
{
    forms::testing::resetAll();
    ASSERT_TRUE(paperThree());
    EXPECT_EQ(paperSet(AccountingBasics, QStringLiteral("全真模拟试题（第3套）")), paperThree());
    EXPECT_EQ(paperSet(AccountingBasics, QStringLiteral("全真模拟试题(第3套)")), nullptr);
    EXPECT_EQ(paperSet(AccountingBasics, QStringLiteral("全真模拟试题（第3套） ")), nullptr);
    EXPECT_NE(paperSet(FinancialRegulations, QStringLiteral("全真模拟试题（第3套）")), paperThree());
}

// The paper mostly writes "（）"; "（ ）", one "（\u3000 ）" and one or two ASCII
// "( )" occur as the format allows. Statements carry no blank.
TEST(AccountingBasicsPaper3, ChoiceStemsHoldOneBlankOfTheAllowedForms)
{
    forms::testing::resetAll();
    const QStringList forms = {QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("（\u3000 ）"),
                               QStringLiteral("( )")};
    int ideographic = 0;
    int ascii = 0;
    for (int i = 1; i <= 60; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r && r->hasStem) << at(i);
        qsizetype blanks = 0;
        for (const QString& b : forms)
            blanks += r->stem.count(b);
        EXPECT_EQ(blanks, i <= 40 ? 1 : 0) << at(i) << " " << r->stem.toStdString();
        ideographic += int(r->stem.count(forms[2]));
        ascii += int(r->stem.count(forms[3]));
        EXPECT_TRUE(r->stem.endsWith(u'。')) << at(i) << " " << r->stem.toStdString();
    }
    EXPECT_EQ(ideographic, 1);
    EXPECT_GE(ascii, 1);
    EXPECT_LE(ascii, 2);
}

TEST(AccountingBasicsPaper3, ChoiceItemsHaveFourDistinctOptions)
{
    forms::testing::resetAll();
    for (int i = 1; i <= 40; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r && r->hasOptions) << at(i);
        QSet<QString> seen;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(r->option(k).trimmed(), r->option(k)) << at(i) << " option " << char('A' + k);
            seen.insert(r->option(k));
        }
        EXPECT_EQ(seen.size(), 4) << at(i) << ": options repeat";
    }
}

// No question of 1 to 60 comes twice, and every analysis says something of its own.
TEST(AccountingBasicsPaper3, NoQuestionComesTwice)
{
    forms::testing::resetAll();
    QSet<QString> stems;
    QSet<QString> analyses;
    for (int i = 1; i <= 62; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r && r->hasStem && r->hasAnalysis) << at(i);
        EXPECT_FALSE(stems.contains(r->stem)) << at(i);
        EXPECT_FALSE(analyses.contains(r->analysis)) << at(i);
        stems.insert(r->stem);
        analyses.insert(r->analysis);
        if (i <= 60) {
            EXPECT_TRUE(r->analysis.endsWith(u'。')) << at(i);
        }
    }
}

// Sentence punctuation is full-width; the entry lines' "借:" and "贷:" are the
// only ASCII colons.
TEST(AccountingBasicsPaper3, PunctuationIsFullWidth)
{
    forms::testing::resetAll();
    const QRegularExpression ascii(QStringLiteral("[,;?!]"));
    for (int i = 1; i <= 62; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r) << at(i);
        QStringList texts = {r->stem, r->analysis};
        for (int k = 0; r->hasOptions && k < 4; ++k)
            texts << r->option(k);
        for (const QString& t : texts) {
            EXPECT_FALSE(t.contains(ascii)) << at(i) << " " << t.toStdString();
            const QString rest = QString(t).remove(QStringLiteral("借:")).remove(QStringLiteral("贷:"));
            EXPECT_FALSE(rest.contains(u':')) << at(i) << " " << t.toStdString();
        }
    }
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
        std::optional<double> last;
        int terms = 0;
        for (const QString& clause : body.split(u'，')) {
            std::optional<double> first;
            terms = 0;
            for (QString seg : clause.split(u'=')) {
                for (const QString& u : units) {
                    if (seg.endsWith(u))
                        seg.chop(u.size());
                }
                const std::optional<double> v = Expression(seg).value();
                if (!v)
                    continue;
                ++terms;
                if (!first)
                    first = v;
                EXPECT_NEAR(*v, *first, 1e-9) << ls[p].toStdString() << " at " << seg.toStdString();
                last = v;
            }
        }
        EXPECT_GE(terms, 2) << ls[p].toStdString() << ": the figure is not worked out";
        const QuestionRecord* k = element(61 + p);
        ASSERT_TRUE(k && k->hasKey && last) << at(61 + p);
        EXPECT_EQ(QString::number(std::llround(*last)), k->key) << ls[p].toStdString();
    }
}

// Every key could be entered on the journal-entry page: accounts picked from
// the list, debits first, and each entry balances.
TEST(AccountingBasicsPaper3, EntryKeysUsePickedAccountsAndBalance)
{
    forms::testing::resetAll();
    QSet<QString> accounts;
    for (const QString& s : exam::accountPickList()) {
        if (!s.contains(u'、'))
            accounts.insert(s.trimmed());
    }
    ASSERT_EQ(exam::accountPickList().size(), 79);
    ASSERT_EQ(accounts.size(), 74);
    const int maxLines[5] = {5, 6, 5, 6, 8};
    for (int p = 0; p < 5; ++p) {
        const QuestionRecord* r = element(66 + p);
        ASSERT_TRUE(r && r->hasKey) << at(66 + p);
        const std::vector<EntryLine> lines = parseEntry(r->key);
        ASSERT_GE(lines.size(), 2u) << at(66 + p) << " " << r->key.toStdString();
        EXPECT_LE(lines.size(), std::size_t(maxLines[p])) << at(66 + p);
        qint64 debits = 0;
        qint64 credits = 0;
        bool creditSeen = false;
        for (const EntryLine& l : lines) {
            EXPECT_TRUE(accounts.contains(l.account)) << at(66 + p) << " " << l.account.toStdString();
            EXPECT_FALSE(l.debit && creditSeen) << at(66 + p) << ": a debit line after a credit line";
            creditSeen = creditSeen || !l.debit;
            EXPECT_GT(l.amount, 0) << at(66 + p);
            (l.debit ? debits : credits) += l.amount;
        }
        EXPECT_TRUE(lines.front().debit && !lines.back().debit) << at(66 + p);
        EXPECT_EQ(debits, credits) << at(66 + p) << " " << r->key.toStdString();
    }
}

// The entries follow from the events' figures: price, tax and freight of the
// machine; the sale against the customer's advance at 17 %; a fifth of the
// shortage claimed; the repair; the long-term shares.
TEST(AccountingBasicsPaper3, EntryKeysFollowFromTheEvents)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(62);
    ASSERT_TRUE(r && r->hasStem);
    const QStringList ls = linesOf(r->stem);
    ASSERT_EQ(ls.size(), 6);
    EXPECT_TRUE(ls[0].endsWith(u'：')) << ls[0].toStdString();
    for (int e = 1; e <= 5; ++e)
        EXPECT_TRUE(ls[e].startsWith(QStringLiteral("（%1）").arg(e))) << ls[e].toStdString();
    auto figures = [&](int line, const QString& pattern) {
        const auto m = QRegularExpression(pattern).match(ls[line]);
        std::vector<qint64> v;
        for (int c = 1; m.hasMatch() && c <= m.lastCapturedIndex(); ++c)
            v.push_back(m.captured(c).toLongLong());
        return v;
    };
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
// the analysis window lays it out; its lines are the key's lines in order,
// the tax sub-accounts written out in full.
TEST(AccountingBasicsPaper3, ReferenceEntriesMatchTheKeys)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(62);
    ASSERT_TRUE(r && r->hasAnalysis);
    const QStringList ls = linesOf(r->analysis);
    const QRegularExpression entryLine(QStringLiteral("^( {5}借:| {8}贷:| {8}| {11})(\\S+) +([0-9]+)$"));
    qsizetype n = 0;
    for (int p = 0; p < 5; ++p) {
        const QuestionRecord* k = element(66 + p);
        ASSERT_TRUE(k && k->hasKey) << at(66 + p);
        const std::vector<EntryLine> key = parseEntry(k->key);
        ASSERT_LT(n, ls.size());
        EXPECT_TRUE(ls[n].startsWith(QStringLiteral("（%1）").arg(p + 1))) << ls[n].toStdString();
        EXPECT_TRUE(ls[n].endsWith(u'：')) << ls[n].toStdString();
        ++n;
        for (std::size_t j = 0; j < key.size(); ++j, ++n) {
            ASSERT_LT(n, ls.size()) << "part " << p + 1;
            const auto m = entryLine.match(ls[n]);
            ASSERT_TRUE(m.hasMatch()) << ls[n].toStdString();
            const QString lead = m.captured(1);
            const bool first = j == 0 || key[j - 1].debit != key[j].debit;
            const QString want = key[j].debit ? (first ? QStringLiteral("     借:") : QStringLiteral("        "))
                                              : (first ? QStringLiteral("        贷:") : QStringLiteral("           "));
            EXPECT_EQ(lead, want) << ls[n].toStdString();
            const QString account = m.captured(2);
            EXPECT_TRUE(account == key[j].account || account.endsWith(QStringLiteral("（%1）").arg(key[j].account)))
                << ls[n].toStdString() << " for " << key[j].account.toStdString();
            EXPECT_EQ(m.captured(3).toLongLong(), key[j].amount) << ls[n].toStdString();
        }
    }
    EXPECT_EQ(n, ls.size());
}

} // namespace
