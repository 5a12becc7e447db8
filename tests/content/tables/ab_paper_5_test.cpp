// Mock paper 5 of the accounting-basics subject: its row, and what the row
// fields cannot state (the blank forms, the two ruled trial balances of the
// calculation question and how they line up, amounts recomputed from the
// first table and the closing events and from the working, entry keys that
// the journal-entry page can produce and that balance, the reference entries
// laid out as the analysis window shows them).

#include "content/rows.h"

#include "exam/account_pick_list.h"
#include "forms/testing/testing.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

using namespace content_rows;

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

const QString kCrLf = QStringLiteral("\r\n");

const PaperSet* paperFive() { return paperSet(AccountingBasics, 5); }

const QuestionRecord* element(int i)
{
    const PaperSet* p = paperFive();
    return p ? p->item(i) : nullptr;
}

std::string at(int i) { return "element " + std::to_string(i); }

QStringList linesOf(const QString& text) { return text.split(kCrLf); }

// Columns as the fixed-pitch text box shows them: CJK and full-width signs take two.
int columns(const QString& s)
{
    int n = 0;
    for (QChar c : s)
        n += c.unicode() < 0x80 ? 1 : 2;
    return n;
}

// Amounts in fen, so that the one-decimal tax amounts of part (1) compare exactly.
std::optional<qint64> fen(const QString& amount)
{
    static const QRegularExpression re(QStringLiteral("^([0-9]+)(?:\\.([0-9]{1,2}))?$"));
    const auto m = re.match(amount);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toLongLong() * 100 + m.captured(2).leftJustified(2, u'0').toLongLong();
}

// The key form: no decimal point for whole yuan, no trailing zero after it.
QString yuan(qint64 f)
{
    QString s = QString::number(f / 100);
    if (f % 100 == 0)
        return s;
    QString frac = QStringLiteral("%1").arg(f % 100, 2, 10, QLatin1Char('0'));
    if (frac.endsWith(u'0'))
        frac.chop(1);
    return s + u'.' + frac;
}

// The accounts an entry can name: every picker item trimmed, headings left out.
QSet<QString> pickableAccounts()
{
    QSet<QString> out;
    for (const QString& item : exam::accountPickList()) {
        if (!item.contains(u'、'))
            out.insert(item.trimmed());
    }
    return out;
}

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

struct EntryLine {
    bool debit = false;
    QString account;
    qint64 amount = 0; // fen
};

std::vector<EntryLine> parseEntry(const QString& key)
{
    static const QRegularExpression line(QStringLiteral("\\G(借|贷)([^0-9]+?)([0-9]+(?:\\.[0-9]+)?)"));
    std::vector<EntryLine> out;
    qsizetype pos = 0;
    auto it = line.globalMatch(key);
    while (it.hasNext()) {
        const auto m = it.next();
        out.push_back({m.captured(1) == QStringLiteral("借"), m.captured(2), fen(m.captured(3)).value_or(-1)});
        pos = m.capturedEnd();
    }
    if (pos != key.size())
        out.clear();
    return out;
}

// Arithmetic of the working: decimals, + - × ÷, a percent sign, parentheses of either width.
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
        std::optional<double> v;
        if (m_pos < m_s.size() && (m_s[m_pos] == u'（' || m_s[m_pos] == u'(')) {
            ++m_pos;
            v = sum();
            if (!v || m_pos >= m_s.size() || (m_s[m_pos] != u'）' && m_s[m_pos] != u')'))
                return std::nullopt;
            ++m_pos;
        } else {
            const qsizetype start = m_pos;
            while (m_pos < m_s.size() && (m_s[m_pos].isDigit() || m_s[m_pos] == u'.'))
                ++m_pos;
            if (m_pos == start)
                return std::nullopt;
            bool ok = false;
            v = m_s.mid(start, m_pos - start).toDouble(&ok);
            if (!ok)
                return std::nullopt;
        }
        if (m_pos < m_s.size() && m_s[m_pos] == u'%') {
            ++m_pos;
            *v /= 100;
        }
        return v;
    }

    QString m_s;
    qsizetype m_pos = 0;
};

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
    ASSERT_TRUE(paperFive());
    EXPECT_EQ(paperSet(AccountingBasics, QStringLiteral("全真模拟试题（第5套）")), paperFive());
    EXPECT_EQ(paperSet(AccountingBasics, QStringLiteral("全真模拟试题(第5套)")), nullptr);
    EXPECT_EQ(paperSet(AccountingBasics, QStringLiteral("全真模拟试题（第5套） ")), nullptr);
    EXPECT_NE(paperSet(FinancialRegulations, QStringLiteral("全真模拟试题（第5套）")), paperFive());
}

// Choice stems mostly write "（）", at times "（ ）", and one or two the ASCII
// "( )"; statements carry no blank.
TEST(AccountingBasicsPaper5, ChoiceStemsHoldOneBlankOfTheAllowedForms)
{
    forms::testing::resetAll();
    const QStringList forms = {QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("（\u3000 ）"),
                               QStringLiteral("( )")};
    int ascii = 0;
    for (int i = 1; i <= 60; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r && r->hasStem) << at(i);
        qsizetype blanks = 0;
        for (const QString& b : forms)
            blanks += r->stem.count(b);
        EXPECT_EQ(blanks, i <= 40 ? 1 : 0) << at(i) << " " << r->stem.toStdString();
        ascii += int(r->stem.count(forms[3]));
        EXPECT_TRUE(r->stem.endsWith(u'。')) << at(i) << " " << r->stem.toStdString();
    }
    EXPECT_GE(ascii, 1);
    EXPECT_LE(ascii, 2);
}

TEST(AccountingBasicsPaper5, ChoiceItemsHaveFourDistinctOptions)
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

// No question of 1 to 62 comes twice, and every analysis says something of its own.
TEST(AccountingBasicsPaper5, NoQuestionComesTwice)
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
TEST(AccountingBasicsPaper5, PunctuationIsFullWidth)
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
        QList<int> bars;
        int col = 0;
        qsizetype cut = -1;
        for (qsizetype k = 0; k < l.size(); ++k) {
            if (l[k] == u'|')
                bars << col;
            col += columns(l.mid(k, 1));
            if (col == 36 && cut < 0)
                cut = k + 1;
        }
        EXPECT_EQ(bars, (QList<int>{12, 24})) << "line " << n + 1 << " " << l.toStdString();
        ASSERT_GT(cut, 0) << "line " << n + 1 << " is narrower than 36 columns or splits a character: " << l.toStdString();
        const QString tail = l.mid(cut);
        EXPECT_EQ(tail.trimmed(), QString()) << "line " << n + 1 << " runs past 36 columns: " << l.toStdString();
        padded += tail.isEmpty() ? 0 : 1;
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
        std::optional<double> last;
        int worked = 0;
        for (const QString& clause : line.mid(number.size()).chopped(1).split(u'，')) {
            std::optional<double> firstValue;
            int terms = 0;
            for (QString seg : clause.split(u'=')) {
                if (seg.endsWith(QStringLiteral("（元）")))
                    seg.chop(3);
                const std::optional<double> v = Expression(seg).value();
                if (!v)
                    continue;
                ++terms;
                if (!firstValue)
                    firstValue = v;
                EXPECT_NEAR(*v, *firstValue, 1e-6) << line.toStdString() << " at " << seg.toStdString();
                last = v;
            }
            worked = std::max(worked, terms);
        }
        // Part (1) carries a balance over unchanged; the others compute it.
        if (p > 0) {
            EXPECT_GE(worked, 2) << line.toStdString() << ": the figure is not worked out";
        }
        const QuestionRecord* k = element(61 + p);
        ASSERT_TRUE(k && k->hasKey && last) << at(61 + p);
        EXPECT_EQ(QString::number(std::llround(*last)), k->key) << line.toStdString();
    }
}

// Every key could be entered on the journal-entry page: accounts picked from
// the list, debits first, no more lines than the part has, and each entry balances.
TEST(AccountingBasicsPaper5, EntryKeysUsePickedAccountsAndBalance)
{
    forms::testing::resetAll();
    ASSERT_EQ(exam::accountPickList().size(), 79);
    const QSet<QString> accounts = pickableAccounts();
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
        QString composed;
        for (const EntryLine& l : lines) {
            EXPECT_TRUE(accounts.contains(l.account)) << at(66 + p) << " " << l.account.toStdString();
            EXPECT_FALSE(l.debit && creditSeen) << at(66 + p) << ": a debit line after a credit line";
            creditSeen = creditSeen || !l.debit;
            EXPECT_GT(l.amount, 0) << at(66 + p);
            composed += (l.debit ? QStringLiteral("借") : QStringLiteral("贷")) + l.account + yuan(l.amount);
            (l.debit ? debits : credits) += l.amount;
        }
        EXPECT_TRUE(lines.front().debit && !lines.back().debit) << at(66 + p);
        EXPECT_EQ(debits, credits) << at(66 + p) << " " << r->key.toStdString();
        // Amounts as the candidate types them: no trailing zero, no point for whole yuan.
        EXPECT_EQ(composed, r->key) << at(66 + p);
    }
}

// The entries follow from the events' figures: price, tax and freight with
// its own tax (transport at 11 %), materials to production and to the
// workshop, depreciation by department, finished goods at cost, the exhibition.
TEST(AccountingBasicsPaper5, EntryKeysFollowFromTheEvents)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(62);
    ASSERT_TRUE(r && r->hasStem);
    const QStringList ls = linesOf(r->stem);
    ASSERT_EQ(ls.size(), 7);
    EXPECT_TRUE(ls[0].endsWith(u'：')) << ls[0].toStdString();
    for (int e = 1; e <= 5; ++e)
        EXPECT_TRUE(ls[e].startsWith(QStringLiteral("（%1）").arg(e))) << ls[e].toStdString();
    EXPECT_TRUE(ls[6].startsWith(QStringLiteral("要求："))) << ls[6].toStdString();
    auto figures = [&](int line, const QString& pattern) {
        const auto m = QRegularExpression(pattern).match(ls[line]);
        std::vector<qint64> v;
        for (int c = 1; m.hasMatch() && c <= m.lastCapturedIndex(); ++c)
            v.push_back(fen(m.captured(c)).value_or(-1));
        return v;
    };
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
// the analysis window lays it out; its lines are the key's lines in order,
// the tax sub-account written out in full. One credit line writes its colon
// full-width, as the paper always has.
TEST(AccountingBasicsPaper5, ReferenceEntriesMatchTheKeys)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(62);
    ASSERT_TRUE(r && r->hasAnalysis);
    const QStringList ls = linesOf(r->analysis);
    const QRegularExpression entryLine(QStringLiteral("^( {5}借:| {8}贷[:：]| {8}| {11})(\\S+) +([0-9]+(?:\\.[0-9]+)?)$"));
    qsizetype n = 0;
    int wideColons = 0;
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
            QString lead = m.captured(1);
            if (lead.endsWith(QStringLiteral("贷："))) {
                ++wideColons;
                lead = lead.chopped(1) + u':';
            }
            const bool first = j == 0 || key[j - 1].debit != key[j].debit;
            const QString want = key[j].debit ? (first ? QStringLiteral("     借:") : QStringLiteral("        "))
                                              : (first ? QStringLiteral("        贷:") : QStringLiteral("           "));
            EXPECT_EQ(lead, want) << ls[n].toStdString();
            const QString account = m.captured(2);
            EXPECT_TRUE(account == key[j].account || account.endsWith(QStringLiteral("（%1）").arg(key[j].account)))
                << ls[n].toStdString() << " for " << key[j].account.toStdString();
            EXPECT_EQ(fen(m.captured(3)).value_or(-1), key[j].amount) << ls[n].toStdString();
        }
    }
    EXPECT_EQ(n, ls.size());
    EXPECT_EQ(wideColons, 1);
}

} // namespace
