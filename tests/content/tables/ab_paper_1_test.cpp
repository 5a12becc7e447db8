// Mock paper 1 of the accounting-basics subject: its row, and what the row
// fields cannot state (the accounts, balance and order of the entry keys, the
// income-statement amounts worked out from the stem's own table, the ruled
// table's widths, the layout of both analyses, the blank forms).

#include "exam/account_pick_list.h"
#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>

using namespace content_rows;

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

const QString kCrLf = QStringLiteral("\r\n");

const PaperSet* paperOne() { return paperSet(AccountingBasics, 1); }

const QuestionRecord* element(int i)
{
    const PaperSet* p = paperOne();
    return p ? p->item(i) : nullptr;
}

std::string at(int i) { return "element " + std::to_string(i); }

QStringList linesOf(const QString& text) { return text.split(kCrLf); }

// Accounts an entry may name: the picker's items without their indentation,
// headings excluded (a heading is selectable but names no account).
QStringList pickableAccounts()
{
    QStringList accounts;
    for (const QString& item : exam::accountPickList()) {
        const QString name = item.trimmed();
        if (!name.contains(u'、'))
            accounts << name;
    }
    return accounts;
}

struct EntryLine {
    bool credit = false;
    QString account;
    qint64 amount = 0; // whole yuan
};

// Splits an entry key into its lines; empty when the key is not one.
QList<EntryLine> parseEntry(const QString& key)
{
    static const QRegularExpression line(QStringLiteral("\\G(借|贷)([^0-9]+?)([0-9]+)"));
    QList<EntryLine> lines;
    qsizetype pos = 0;
    auto it = line.globalMatch(key);
    while (it.hasNext()) {
        const auto m = it.next();
        lines.append({m.captured(1) == QStringLiteral("贷"), m.captured(2), m.captured(3).toLongLong()});
        pos = m.capturedEnd();
    }
    return pos == key.size() ? lines : QList<EntryLine>();
}

QString composeKey(const QList<EntryLine>& lines)
{
    QString key;
    for (const EntryLine& l : lines)
        key += (l.credit ? QStringLiteral("贷") : QStringLiteral("借")) + l.account + QString::number(l.amount);
    return key;
}

// Columns as the fixed-pitch text box shows them: CJK and full-width signs
// take two, everything else one.
int displayWidth(const QString& s)
{
    int w = 0;
    for (QChar c : s)
        w += c.unicode() >= 0x2E80 ? 2 : 1;
    return w;
}

// The row with every wide character doubled, so that string positions are
// display columns.
QString byColumns(const QString& s)
{
    QString out;
    for (QChar c : s)
        out += c.unicode() >= 0x2E80 ? QStringLiteral("WW") : QString(c);
    return out;
}

TEST(AccountingBasicsPaper1, OpensUnderItsChooserName)
{
    forms::testing::resetAll();
    ASSERT_TRUE(paperOne());
    EXPECT_EQ(paperSet(AccountingBasics, QStringLiteral("全真模拟试题（第1套）")), paperOne());
    EXPECT_EQ(paperSet(AccountingBasics, QStringLiteral("全真模拟试题(第1套)")), nullptr);
    EXPECT_EQ(paperSet(AccountingBasics, QStringLiteral("全真模拟试题（第1套） ")), nullptr);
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
    QStringList items = exam::accountPickList();
    EXPECT_FALSE(items.contains(QString())) << "the table has a gap";
    items.removeDuplicates();
    EXPECT_EQ(items.size(), 79);
    EXPECT_EQ(pickableAccounts().size(), 74);
}

// The page grades an entry as one string, so an account the picker cannot
// give, a credit before a debit or an entry that does not balance would make
// the part unanswerable or teach a wrong entry.
TEST(AccountingBasicsPaper1, EntryKeysArePickableOrderedAndBalanced)
{
    forms::testing::resetAll();
    const QStringList accounts = pickableAccounts();
    const int debitsOf[5] = {2, 1, 1, 1, 1};
    const int creditsOf[5] = {1, 1, 1, 1, 2};
    for (int p = 0; p < 5; ++p) {
        const QuestionRecord* r = element(66 + p);
        ASSERT_TRUE(r && r->hasKey) << at(66 + p);
        const QList<EntryLine> lines = parseEntry(r->key);
        ASSERT_FALSE(lines.isEmpty()) << at(66 + p) << " " << r->key.toStdString();
        EXPECT_EQ(composeKey(lines), r->key) << at(66 + p);
        qint64 debits = 0;
        qint64 credits = 0;
        int debitLines = 0;
        bool creditSeen = false;
        for (const EntryLine& l : lines) {
            EXPECT_TRUE(accounts.contains(l.account)) << at(66 + p) << ": " << l.account.toStdString() << " is not in the picker";
            EXPECT_GT(l.amount, 0) << at(66 + p);
            EXPECT_FALSE(creditSeen && !l.credit) << at(66 + p) << ": debit after a credit";
            creditSeen = creditSeen || l.credit;
            if (l.credit) {
                credits += l.amount;
            } else {
                debits += l.amount;
                ++debitLines;
            }
        }
        EXPECT_EQ(debits, credits) << at(66 + p) << " " << r->key.toStdString();
        EXPECT_EQ(debitLines, debitsOf[p]) << at(66 + p);
        EXPECT_EQ(lines.size() - debitLines, creditsOf[p]) << at(66 + p);
    }
    // Input tax on the purchase of part (1), output tax on the sale of part (5).
    const QuestionRecord* one = element(66);
    const QuestionRecord* five = element(70);
    ASSERT_TRUE(one && five);
    EXPECT_EQ(parseEntry(one->key).at(1).account, QStringLiteral("进项税额"));
    EXPECT_EQ(parseEntry(five->key).at(2).account, QStringLiteral("销项税额"));
    EXPECT_TRUE(parseEntry(five->key).at(2).credit);
}

// The events must carry the figures the keys use: the tax amounts and the
// carriage that makes the material cost, the loan, the cash, the advance, the sale.
TEST(AccountingBasicsPaper1, EntryAmountsComeFromTheEvents)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(62);
    ASSERT_TRUE(r && r->hasStem);
    const QStringList ls = linesOf(r->stem);
    ASSERT_EQ(ls.size(), 6);
    EXPECT_TRUE(ls[0].endsWith(u'：')) << ls[0].toStdString();
    EXPECT_TRUE(ls[0].contains(QStringLiteral("增值税一般纳税人"))) << ls[0].toStdString();
    for (int e = 1; e <= 5; ++e) {
        ASSERT_TRUE(ls[e].startsWith(QStringLiteral("（%1）").arg(e))) << ls[e].toStdString();
        EXPECT_TRUE(ls[e].endsWith(u'。')) << ls[e].toStdString();
    }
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
    const QList<EntryLine> one = parseEntry(element(66)->key);
    ASSERT_EQ(one.size(), 3);
    EXPECT_EQ(one[0].amount, 40000 + 500);       // the carriage is part of the cost
    EXPECT_EQ(one[1].amount, 40000 * 17 / 100);  // 17% on the invoice price
    const QList<EntryLine> five = parseEntry(element(70)->key);
    ASSERT_EQ(five.size(), 3);
    EXPECT_EQ(five[2].amount, 5000 * 17 / 100);
}

// The reference entries of the analysis, read back in the layout the page
// shows, are exactly the keys.
TEST(AccountingBasicsPaper1, AnalysisEntriesAreTheKeys)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(62);
    ASSERT_TRUE(r && r->hasAnalysis);
    const QStringList ls = linesOf(r->analysis);
    ASSERT_EQ(ls.size(), 12);
    const QString eight(8, u' ');
    const QString eleven(11, u' ');
    const QRegularExpression body(QStringLiteral("^(借:|贷:)?(\\S+) {4}([0-9]+)$"));
    QList<EntryLine> parts[5];
    int part = -1;
    for (const QString& l : ls) {
        QString rest;
        bool credit = false;
        if (l.startsWith(QStringLiteral("（"))) {
            ++part;
            ASSERT_LT(part, 5);
            const QString number = QStringLiteral("（%1）借:").arg(part + 1);
            ASSERT_TRUE(l.startsWith(number)) << l.toStdString();
            rest = l.mid(number.size() - 2);
        } else if (l.startsWith(eleven) && !l.startsWith(eleven + u' ')) {
            rest = l.mid(11);
            credit = true;
            ASSERT_GE(part, 0);
            ASSERT_FALSE(parts[part].isEmpty());
            EXPECT_TRUE(parts[part].last().credit) << "a further credit account after a debit: " << l.toStdString();
        } else {
            ASSERT_TRUE(l.startsWith(eight) && !l.startsWith(eight + u' ')) << l.toStdString();
            rest = l.mid(8);
            credit = rest.startsWith(QStringLiteral("贷:"));
            ASSERT_GE(part, 0);
        }
        const QRegularExpressionMatch m = body.match(rest);
        ASSERT_TRUE(m.hasMatch()) << l.toStdString();
        if (m.captured(1) == QStringLiteral("借:"))
            credit = false;
        // The key names a sub-account by its own name: the last level.
        QString account = m.captured(2);
        static const QRegularExpression sub(QStringLiteral("（(.+)）$"));
        const QRegularExpressionMatch s = sub.match(account);
        if (s.hasMatch())
            account = s.captured(1);
        else if (account.contains(QStringLiteral("——")))
            account = account.section(QStringLiteral("——"), -1);
        parts[part].append({credit, account, m.captured(3).toLongLong()});
    }
    ASSERT_EQ(part, 4);
    for (int p = 0; p < 5; ++p) {
        const QuestionRecord* k = element(66 + p);
        ASSERT_TRUE(k);
        EXPECT_EQ(composeKey(parts[p]), k->key) << at(66 + p);
    }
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
        const int width = displayWidth(l);
        EXPECT_GE(width, 38) << l.toStdString();
        if (width > 38) {
            extras.push_back(width - 38);
            EXPECT_TRUE(l.right(width - 38).trimmed().isEmpty()) << "extra columns are blanks: " << l.toStdString();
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

// The blank forms a choice stem may use.
const QStringList kBlanks = {QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("（\u3000）"), QStringLiteral("( )")};

qsizetype blanksIn(const QString& s)
{
    qsizetype n = 0;
    for (const QString& b : kBlanks)
        n += s.count(b);
    return n;
}

TEST(AccountingBasicsPaper1, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    int halfWidth = 0;
    for (int i = 1; i <= 60; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r && r->hasStem) << at(i);
        EXPECT_EQ(blanksIn(r->stem), i <= 40 ? 1 : 0) << at(i) << " " << r->stem.toStdString();
        EXPECT_TRUE(r->stem.endsWith(u'。')) << at(i) << " " << r->stem.toStdString();
        halfWidth += r->stem.count(QStringLiteral("( )"));
        const QString rest = QString(r->stem).remove(QStringLiteral("( )"));
        EXPECT_FALSE(rest.contains(u'(') || rest.contains(u')')) << at(i) << " " << r->stem.toStdString();
    }
    // The set shares the half-width form with its sibling paper; two are its own.
    EXPECT_EQ(halfWidth, 2);
}

// Options are bare and distinct; analyses are whole sentences.
TEST(AccountingBasicsPaper1, OptionsAndAnalysesReadAsWritten)
{
    forms::testing::resetAll();
    QHash<QString, int> stems;
    for (int i = 1; i <= 62; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r && r->hasAnalysis) << at(i);
        if (i <= 60) {
            EXPECT_TRUE(r->analysis.endsWith(u'。')) << at(i) << " " << r->analysis.toStdString();
            EXPECT_FALSE(stems.contains(r->stem)) << at(i) << " repeats " << stems.value(r->stem);
            stems.insert(r->stem, i);
        }
        if (!r->hasOptions)
            continue;
        QStringList bodies;
        for (int k = 0; k < 4; ++k) {
            const QString& o = r->option(k);
            EXPECT_EQ(o.trimmed(), o) << at(i) << " option " << char('A' + k);
            bodies << o;
        }
        bodies.removeDuplicates();
        EXPECT_EQ(bodies.size(), 4) << at(i) << ": options repeat";
    }
}

// Sentence punctuation is full-width; the half-width colon belongs only to the
// 借:/贷: of the reference entries.
TEST(AccountingBasicsPaper1, PunctuationIsFullWidth)
{
    forms::testing::resetAll();
    const QRegularExpression ascii(QStringLiteral("[,;:?!]"));
    for (int i = 1; i <= 62; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r) << at(i);
        QStringList texts = {r->stem};
        if (i != 62)
            texts << r->analysis;
        else
            texts << QString(r->analysis).remove(QStringLiteral("借:")).remove(QStringLiteral("贷:"));
        for (int k = 0; r->hasOptions && k < 4; ++k)
            texts << r->option(k);
        for (const QString& t : texts)
            EXPECT_FALSE(t.contains(ascii)) << at(i) << " " << t.toStdString();
    }
}

} // namespace
