// Mock paper 4 of the accounting-basics subject: its row, and what the row
// fields cannot state (the blank forms, the ruled ledger page of question 61
// and its columns, amounts recomputed from the data and from the working,
// entry keys in ten thousand yuan that the journal-entry page can produce and
// that balance, the reference entries laid out as the analysis window shows
// them).

#include "content/rows.h"

#include "exam/account_pick_list.h"
#include "forms/testing/testing.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <optional>

using namespace content_rows;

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

const QString kCrLf = QStringLiteral("\r\n");

const PaperSet* paperFour() { return paperSet(AccountingBasics, 4); }

const QuestionRecord* element(int i)
{
    const PaperSet* p = paperFour();
    return p ? p->item(i) : nullptr;
}

std::string at(int i) { return "element " + std::to_string(i); }

QStringList linesOf(const QString& text) { return text.split(kCrLf); }

// Display columns as the pages' fixed-pitch font draws them: CJK and
// full-width signs take two.
int columns(const QString& s)
{
    int n = 0;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
                          || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60)
                          || (u >= 0xFFE0 && u <= 0xFFE6);
        n += wide ? 2 : 1;
    }
    return n;
}

// 1-based display columns of the bars of a line.
QList<int> barColumns(const QString& line)
{
    QList<int> out;
    int col = 0;
    for (const QChar c : line) {
        col += columns(QString(c));
        if (c == u'|')
            out << col;
    }
    return out;
}

// Amounts of this paper have at most two decimals; hundredths keep the sums exact.
qint64 hundredths(const QString& s)
{
    const qsizetype dot = s.indexOf(u'.');
    const QString whole = dot < 0 ? s : s.left(dot);
    QString frac = dot < 0 ? QString() : s.mid(dot + 1);
    frac = (frac + QStringLiteral("00")).left(2);
    return whole.toLongLong() * 100 + frac.toLongLong();
}

// The key encoding of an amount: digits, a point only before a fraction.
QString amountText(qint64 h)
{
    QString s = QString::number(h / 100);
    const qint64 f = h % 100;
    if (f != 0) {
        s += u'.' + QStringLiteral("%1").arg(f, 2, 10, QLatin1Char('0'));
        if (s.endsWith(u'0'))
            s.chop(1);
    }
    return s;
}

struct EntryLine {
    bool debit = false;
    QString account;
    qint64 amount = 0; // hundredths
};

std::vector<EntryLine> parseEntry(const QString& key)
{
    static const QRegularExpression line(QStringLiteral("\\G(借|贷)([^0-9]+?)([0-9]+(?:\\.[0-9]+)?)"));
    std::vector<EntryLine> out;
    qsizetype pos = 0;
    auto it = line.globalMatch(key);
    while (it.hasNext()) {
        const auto m = it.next();
        out.push_back({m.captured(1) == QStringLiteral("借"), m.captured(2), hundredths(m.captured(3))});
        pos = m.capturedEnd();
    }
    if (pos != key.size())
        out.clear();
    return out;
}

// The entries of a part, as a candidate enters them one after the other: a
// debit line after a credit line opens the next entry.
std::vector<std::vector<EntryLine>> entriesOf(const std::vector<EntryLine>& lines)
{
    std::vector<std::vector<EntryLine>> out;
    for (const EntryLine& l : lines) {
        if (out.empty() || (l.debit && !out.back().back().debit))
            out.emplace_back();
        out.back().push_back(l);
    }
    return out;
}

// Entries of each part of question 62: part (4) records the installation
// material, the installation fee and the transfer separately.
constexpr int kEntriesOfPart[5] = {1, 1, 1, 3, 1};

// Arithmetic of the working: decimals, + - × ÷ and parentheses of either width.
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
        while (m_pos < m_s.size() && (m_s[m_pos].isDigit() || m_s[m_pos] == u'.'))
            ++m_pos;
        if (m_pos == start)
            return std::nullopt;
        bool ok = false;
        const double d = m_s.mid(start, m_pos - start).toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return d;
    }

    QString m_s;
    qsizetype m_pos = 0;
};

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
    ASSERT_TRUE(paperFour());
    EXPECT_EQ(paperSet(AccountingBasics, QStringLiteral("全真模拟试题（第4套）")), paperFour());
    EXPECT_EQ(paperSet(AccountingBasics, QStringLiteral("全真模拟试题(第4套)")), nullptr);
    EXPECT_NE(paperSet(AccountingBasics, QStringLiteral("全真模拟试题（第3套）")), paperFour());
    EXPECT_NE(paperSet(FinancialRegulations, QStringLiteral("全真模拟试题（第4套）")), paperFour());
}

// The paper mostly writes "（）"; "（ ）", one "（\u3000 ）" and one or two ASCII
// "( )" occur as the format allows. Statements carry no blank.
TEST(AccountingBasicsPaper4, ChoiceStemsHoldOneBlankOfTheAllowedForms)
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

TEST(AccountingBasicsPaper4, ChoiceItemsHaveFourDistinctOptions)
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

// No question of 1 to 62 comes twice, within this paper or from paper 3, and
// every analysis says something of its own.
TEST(AccountingBasicsPaper4, NoQuestionComesTwice)
{
    forms::testing::resetAll();
    QSet<QString> stems;
    QSet<QString> analyses;
    const PaperSet* three = paperSet(AccountingBasics, 3);
    for (int i = 1; three && i <= 62; ++i) {
        if (const QuestionRecord* r = three->item(i)) {
            stems.insert(r->stem);
        }
    }
    for (int i = 1; i <= 62; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r && r->hasStem && r->hasAnalysis) << at(i);
        EXPECT_FALSE(stems.contains(r->stem)) << at(i) << " " << r->stem.toStdString();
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
TEST(AccountingBasicsPaper4, PunctuationIsFullWidth)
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
        EXPECT_EQ(columns(l), 71) << "table line " << k + 1 << " " << l.toStdString();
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
    auto figures = [&](int line, const QString& pattern) {
        const auto m = QRegularExpression(pattern).match(ls[line]);
        std::vector<qint64> v;
        for (int c = 1; m.hasMatch() && c <= m.lastCapturedIndex(); ++c)
            v.push_back(m.captured(c).remove(u' ').toLongLong());
        return v;
    };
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
        std::optional<double> last;
        int terms = 0;
        for (const QString& clause : body.split(u'，')) {
            std::optional<double> head;
            terms = 0;
            for (QString seg : clause.split(u'=')) {
                if (seg.endsWith(QStringLiteral("（元）")))
                    seg.chop(3);
                if (seg.startsWith(QStringLiteral("即")))
                    seg.remove(0, 1);
                const std::optional<double> v = Expression(seg).value();
                if (!v)
                    continue;
                ++terms;
                if (!head)
                    head = v;
                EXPECT_NEAR(*v, *head, 1e-9) << l.toStdString() << " at " << seg.toStdString();
                last = v;
            }
        }
        EXPECT_GE(terms, 2) << l.toStdString() << ": the figure is not worked out";
        const QuestionRecord* k = element(60 + p);
        ASSERT_TRUE(k && k->hasKey && last) << at(60 + p);
        EXPECT_EQ(QString::number(std::llround(*last)), k->key) << l.toStdString();
    }
}

// Every key could be entered on the journal-entry page: accounts picked from
// the list, at most the part's lines, the part's entries one after the other,
// each opening with its debits, closing with its credits and balancing.
TEST(AccountingBasicsPaper4, EntryKeysUsePickedAccountsAndBalance)
{
    forms::testing::resetAll();
    const QStringList& pick = exam::accountPickList();
    ASSERT_EQ(pick.size(), 79);
    QSet<QString> accounts;
    for (const QString& s : pick) {
        if (!s.contains(u'、'))
            accounts.insert(s.trimmed());
    }
    ASSERT_EQ(accounts.size(), 74);
    const int maxLines[5] = {5, 6, 5, 6, 8};
    for (int p = 0; p < 5; ++p) {
        const QuestionRecord* r = element(66 + p);
        ASSERT_TRUE(r && r->hasKey) << at(66 + p);
        const std::vector<EntryLine> lines = parseEntry(r->key);
        ASSERT_GE(lines.size(), 2u) << at(66 + p) << " " << r->key.toStdString();
        EXPECT_LE(lines.size(), std::size_t(maxLines[p])) << at(66 + p);
        for (const EntryLine& l : lines) {
            EXPECT_TRUE(accounts.contains(l.account)) << at(66 + p) << " " << l.account.toStdString();
            EXPECT_GT(l.amount, 0) << at(66 + p);
        }
        const auto entries = entriesOf(lines);
        EXPECT_EQ(entries.size(), std::size_t(kEntriesOfPart[p])) << at(66 + p) << " " << r->key.toStdString();
        for (std::size_t e = 0; e < entries.size(); ++e) {
            qint64 debits = 0;
            qint64 credits = 0;
            for (const EntryLine& l : entries[e])
                (l.debit ? debits : credits) += l.amount;
            EXPECT_TRUE(entries[e].front().debit) << at(66 + p) << ", entry " << e + 1 << " opens with a credit";
            EXPECT_FALSE(entries[e].back().debit) << at(66 + p) << ", entry " << e + 1 << " has no credit line";
            EXPECT_EQ(debits, credits) << at(66 + p) << ", entry " << e + 1 << " " << r->key.toStdString();
        }
    }
}

// The entries follow from the events' figures, in ten thousand yuan: the
// office equipment with its freight; its straight-line depreciation after the
// residual value; the production equipment; its installation and transfer;
// its depreciation by working hours. Parts (1), (2) and (5) carry decimals.
TEST(AccountingBasicsPaper4, EntryKeysFollowFromTheEvents)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(62);
    ASSERT_TRUE(r && r->hasStem);
    const QStringList ls = linesOf(r->stem);
    ASSERT_EQ(ls.size(), 7);
    EXPECT_TRUE(ls[0].contains(QStringLiteral("万元"))) << ls[0].toStdString();
    EXPECT_TRUE(ls[0].endsWith(u'：')) << ls[0].toStdString();
    for (int e = 1; e <= 5; ++e)
        EXPECT_TRUE(ls[e].startsWith(QStringLiteral("（%1）").arg(e))) << ls[e].toStdString();
    EXPECT_TRUE(ls[6].startsWith(QStringLiteral("要求："))) << ls[6].toStdString();
    auto figures = [&](int line, const QString& pattern) {
        const auto m = QRegularExpression(pattern).match(ls[line]);
        std::vector<qint64> v;
        for (int c = 1; m.hasMatch() && c <= m.lastCapturedIndex(); ++c)
            v.push_back(hundredths(m.captured(c)));
        return v;
    };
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
    auto a = [](qint64 h) { return amountText(h); };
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
// lines of text indented by one or two blanks. Each entry balances, and the
// key holds the part's entries in the same order, each its debit lines and
// then its credit lines, the tax sub-accounts written out in full in the
// analysis.
TEST(AccountingBasicsPaper4, ReferenceEntriesMatchTheKeys)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(62);
    ASSERT_TRUE(r && r->hasAnalysis);
    const QStringList ls = linesOf(r->analysis);
    const QRegularExpression entryLine(QStringLiteral("^( {5}借:| {8}贷:| {8}| {11})(\\S+) +([0-9]+(?:\\.[0-9]+)?)$"));
    const QRegularExpression joining(QStringLiteral("^ {1,2}\\S.*：$"));
    qsizetype n = 0;
    for (int p = 0; p < 5; ++p) {
        const QuestionRecord* k = element(66 + p);
        ASSERT_TRUE(k && k->hasKey) << at(66 + p);
        ASSERT_LT(n, ls.size());
        EXPECT_TRUE(ls[n].startsWith(QStringLiteral("（%1）").arg(p + 1))) << ls[n].toStdString();
        EXPECT_TRUE(ls[n].endsWith(u'：')) << ls[n].toStdString();
        ++n;
        // The part's lines entry by entry: each entry's debits, then its credits.
        std::vector<EntryLine> ordered;
        std::vector<EntryLine> debits;
        std::vector<EntryLine> credits;
        auto closeEntry = [&] {
            ordered.insert(ordered.end(), debits.begin(), debits.end());
            ordered.insert(ordered.end(), credits.begin(), credits.end());
            debits.clear();
            credits.clear();
        };
        int entries = 0;
        int joinings = 0;
        qint64 balance = 0;
        bool inEntry = false;
        for (; n < ls.size() && !ls[n].startsWith(u'（'); ++n) {
            const auto m = entryLine.match(ls[n]);
            if (!m.hasMatch()) {
                EXPECT_TRUE(joining.match(ls[n]).hasMatch()) << ls[n].toStdString();
                EXPECT_TRUE(inEntry) << "a joining line before any entry: " << ls[n].toStdString();
                inEntry = false;
                ++joinings;
                continue;
            }
            const QString lead = m.captured(1);
            const bool debit = lead.contains(u'借') || lead.size() == 8;
            if (lead.contains(u'借')) {
                if (entries > 0) {
                    EXPECT_EQ(balance, 0) << "part " << p + 1 << ", entry " << entries << " does not balance";
                }
                closeEntry();
                ++entries;
                balance = 0;
                inEntry = true;
            }
            EXPECT_TRUE(inEntry) << ls[n].toStdString();
            const qint64 amount = hundredths(m.captured(3));
            balance += debit ? amount : -amount;
            (debit ? debits : credits).push_back({debit, m.captured(2), amount});
        }
        closeEntry();
        EXPECT_TRUE(inEntry) << "part " << p + 1 << " ends on a joining line";
        EXPECT_EQ(joinings, entries - 1) << "part " << p + 1;
        EXPECT_EQ(balance, 0) << "part " << p + 1 << ", entry " << entries << " does not balance";
        EXPECT_EQ(entries, kEntriesOfPart[p]) << "part " << p + 1;
        const std::vector<EntryLine> key = parseEntry(k->key);
        ASSERT_EQ(key.size(), ordered.size()) << at(66 + p);
        for (std::size_t j = 0; j < key.size(); ++j) {
            EXPECT_EQ(key[j].debit, ordered[j].debit) << at(66 + p) << " line " << j + 1;
            const QString& account = ordered[j].account;
            EXPECT_TRUE(account == key[j].account || account.endsWith(QStringLiteral("（%1）").arg(key[j].account)))
                << account.toStdString() << " for " << key[j].account.toStdString();
            EXPECT_EQ(ordered[j].amount, key[j].amount) << at(66 + p) << " line " << j + 1;
        }
    }
    EXPECT_EQ(n, ls.size());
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
