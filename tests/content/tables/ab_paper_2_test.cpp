// Mock paper 2 of the accounting-basics subject: its row, and what the row
// fields cannot state: the entry keys against the account picker and their
// balance, the reference entries of the analysis against the keys, the
// trial-balance table of question 61 (its ruling and its five blanks worked
// out again from the table), the blank forms and punctuation.

#include "exam/account_pick_list.h"
#include "content/rows.h"

#include "forms/testing/testing.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <iterator>
#include <map>
#include <ostream>
#include <string>

using namespace content_rows;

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

const QString kCrLf = QStringLiteral("\r\n");

const PaperSet* paperTwo() { return paperSet(AccountingBasics, 2); }

const QuestionRecord* element(int i)
{
    const PaperSet* p = paperTwo();
    return p ? p->item(i) : nullptr;
}

std::string at(int i) { return "element " + std::to_string(i); }

QStringList linesOf(const QString& text) { return text.split(kCrLf); }

// Columns on the page: CJK characters and full-width signs take two.
int displayWidth(const QString& s)
{
    int w = 0;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
                          || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60)
                          || (u >= 0xFFE0 && u <= 0xFFE6);
        w += wide ? 2 : 1;
    }
    return w;
}

struct EntryLine {
    bool credit = false;
    QString account;
    qint64 amount = 0;
    bool operator==(const EntryLine&) const = default;
};

void PrintTo(const EntryLine& l, std::ostream* os)
{
    *os << (l.credit ? "贷" : "借") << l.account.toStdString() << l.amount;
}

// Amounts in this paper are whole yuan, so the lines parse as integers.
std::vector<EntryLine> parseEntry(const QString& key)
{
    static const QRegularExpression line(QStringLiteral("\\G(借|贷)([^0-9]+?)([0-9]+)"));
    std::vector<EntryLine> out;
    qsizetype pos = 0;
    auto it = line.globalMatch(key);
    while (it.hasNext()) {
        const auto m = it.next();
        out.push_back({m.captured(1) == QStringLiteral("贷"), m.captured(2), m.captured(3).toLongLong()});
        pos = m.capturedEnd();
    }
    if (pos != key.size())
        out.clear();
    return out;
}

TEST(AccountingBasicsPaper2, OpensUnderItsChooserName)
{
    forms::testing::resetAll();
    ASSERT_TRUE(paperTwo());
    EXPECT_EQ(paperSet(AccountingBasics, QStringLiteral("全真模拟试题（第2套）")), paperTwo());
    EXPECT_EQ(paperSet(AccountingBasics, QStringLiteral("全真模拟试题(第2套)")), nullptr);
    EXPECT_EQ(paperSet(AccountingBasics, QStringLiteral("全真模拟试题（第2套） ")), nullptr);
}

// The hand-in trims what the picker wrote, so an account matches only when it
// is a picker item without its indent; a heading is no account.
TEST(AccountingBasicsPaper2, EntryKeysUsePickerAccountsAndBalance)
{
    forms::testing::resetAll();
    ASSERT_EQ(exam::accountPickList().size(), 79);
    QSet<QString> accounts;
    for (const QString& item : exam::accountPickList()) {
        const QString name = item.trimmed();
        if (!name.contains(u'、'))
            accounts.insert(name);
    }
    ASSERT_EQ(accounts.size(), 74);
    for (int i = 66; i <= 70; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r && r->hasKey) << at(i);
        const std::vector<EntryLine> lines = parseEntry(r->key);
        ASSERT_GE(lines.size(), 2u) << at(i) << " " << r->key.toStdString();
        qint64 debits = 0;
        qint64 credits = 0;
        bool seenCredit = false;
        for (const EntryLine& l : lines) {
            EXPECT_TRUE(accounts.contains(l.account)) << at(i) << ": " << l.account.toStdString() << " is not in the picker";
            EXPECT_FALSE(seenCredit && !l.credit) << at(i) << ": a debit line after a credit line";
            EXPECT_GT(l.amount, 0) << at(i);
            seenCredit = seenCredit || l.credit;
            (l.credit ? credits : debits) += l.amount;
        }
        EXPECT_EQ(debits, credits) << at(i) << " " << r->key.toStdString();
    }
}

// The analysis shows the reference entries the keys encode, in the layout of
// the page: part number and explanation, "借:" after five blanks (or straight
// after the part number), further debits and "贷:" after eight, further
// credits after eleven.
TEST(AccountingBasicsPaper2, AnalysisEntriesAreTheKeys)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(62);
    ASSERT_TRUE(r && r->hasAnalysis);
    const QRegularExpression amountLine(QStringLiteral("^(借:|贷:)?([^0-9 ]+) {4}([0-9]+)$"));
    std::map<int, std::vector<EntryLine>> parts;
    int part = 0;
    bool inCredits = false;
    for (const QString& raw : linesOf(r->analysis)) {
        QString line = raw;
        if (line.startsWith(QStringLiteral("（%1）").arg(part + 1))) {
            ++part;
            inCredits = false;
            line = line.mid(3);
            if (!line.startsWith(QStringLiteral("借:"))) {
                EXPECT_TRUE(line.endsWith(u'：')) << raw.toStdString();
                continue;
            }
        } else if (line.startsWith(QStringLiteral("     借:"))) {
            EXPECT_TRUE(parts[part].empty()) << raw.toStdString();
            line = line.mid(5);
        } else if (line.startsWith(QStringLiteral("           ")) && inCredits) {
            line = line.mid(11);
        } else if (line.startsWith(QStringLiteral("        "))) {
            line = line.mid(8);
        } else {
            ADD_FAILURE() << "unexpected analysis line " << raw.toStdString();
            continue;
        }
        ASSERT_GE(part, 1) << raw.toStdString();
        const QRegularExpressionMatch m = amountLine.match(line);
        ASSERT_TRUE(m.hasMatch()) << raw.toStdString();
        if (m.captured(1) == QStringLiteral("贷:")) {
            inCredits = true;
        } else if (m.captured(1).isEmpty()) {
            // A further account keeps the side of the line above it.
            EXPECT_FALSE(parts[part].empty()) << raw.toStdString();
        }
        parts[part].push_back({inCredits, m.captured(2), m.captured(3).toLongLong()});
    }
    ASSERT_EQ(part, 5);
    for (int p = 1; p <= 5; ++p) {
        const QuestionRecord* k = element(65 + p);
        ASSERT_TRUE(k) << at(65 + p);
        EXPECT_EQ(parts[p], parseEntry(k->key)) << "part " << p << " of question 62";
    }
}

TEST(AccountingBasicsPaper2, EntryStemTellsFiveEventsWithoutTax)
{
    forms::testing::resetAll();
    const QuestionRecord* r = element(62);
    ASSERT_TRUE(r && r->hasStem);
    const QStringList ls = linesOf(r->stem);
    ASSERT_EQ(ls.size(), 7);
    EXPECT_TRUE(ls[0].endsWith(u'：')) << ls[0].toStdString();
    const QRegularExpression bareThousands(QStringLiteral("[0-9]{4}"));
    for (int e = 1; e <= 5; ++e) {
        EXPECT_TRUE(ls[e].startsWith(QStringLiteral("（%1）").arg(e))) << ls[e].toStdString();
        // The events write thousands with a comma; the keys never do.
        EXPECT_FALSE(ls[e].contains(bareThousands)) << ls[e].toStdString();
    }
    EXPECT_TRUE(ls[6].startsWith(QStringLiteral("要求：")) && ls[6].contains(QStringLiteral("不考虑增值税"))) << ls[6].toStdString();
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
        std::vector<int> bars;
        int col = 0;
        for (QChar ch : line) {
            col += displayWidth(QString(ch));
            if (ch == u'|')
                bars.push_back(col);
        }
        EXPECT_EQ(bars, (std::vector<int>{10, 33, 55, 77})) << "table line " << n + 1 << " " << line.toStdString();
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

// The blank forms a choice stem may use.
const QStringList kBlanks = {QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("（\u3000）"), QStringLiteral("( )")};

qsizetype blanksIn(const QString& s)
{
    qsizetype n = 0;
    for (const QString& b : kBlanks)
        n += s.count(b);
    return n;
}

TEST(AccountingBasicsPaper2, ChoiceStemsHoldOneBlankAndStatementsNone)
{
    forms::testing::resetAll();
    int halfWidth = 0;
    for (int i = 1; i <= 60; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r && r->hasStem) << at(i);
        EXPECT_EQ(blanksIn(r->stem), i <= 40 ? 1 : 0) << at(i) << " " << r->stem.toStdString();
        EXPECT_TRUE(r->stem.endsWith(u'。')) << at(i) << " " << r->stem.toStdString();
        halfWidth += r->stem.count(QStringLiteral("( )"));
    }
    // The half-width form is the exception, in a few stems only.
    EXPECT_GE(halfWidth, 1);
    EXPECT_LE(halfWidth, 4);
    // Stem 9 lists its data items, one to a line, before the question.
    const QuestionRecord* nine = element(9);
    ASSERT_TRUE(nine);
    const QStringList ls = linesOf(nine->stem);
    ASSERT_EQ(ls.size(), 6);
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(ls[k].startsWith(QStringLiteral("（%1）").arg(k))) << ls[k].toStdString();
    EXPECT_EQ(blanksIn(ls[5]), 1) << ls[5].toStdString();
}

TEST(AccountingBasicsPaper2, OptionsDifferAndAnalysesClose)
{
    forms::testing::resetAll();
    QHash<QString, int> stems;
    for (int i = 1; i <= 62; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r) << at(i);
        EXPECT_TRUE(i == 62 || r->analysis.endsWith(u'。')) << at(i) << " " << r->analysis.toStdString();
        EXPECT_FALSE(stems.contains(r->stem)) << at(i) << " repeats the stem of " << stems.value(r->stem);
        stems.insert(r->stem, i);
        if (!r->hasOptions)
            continue;
        QStringList bodies;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(r->option(k).trimmed(), r->option(k)) << at(i) << " option " << char('A' + k);
            bodies << r->option(k);
        }
        bodies.removeDuplicates();
        EXPECT_EQ(bodies.size(), 4) << at(i) << ": options repeat";
    }
}

// A candidate taking the papers one after another should not meet the same
// question twice.
TEST(AccountingBasicsPaper2, NoStemOfAnotherPaper)
{
    forms::testing::resetAll();
    QHash<QString, int> stems;
    for (int i = 1; i <= 60; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r && r->hasStem) << at(i);
        stems.insert(r->stem, i);
    }
    for (int number = 1; number <= 20; ++number) {
        const PaperSet* other = number == 2 ? nullptr : paperSet(AccountingBasics, number);
        if (!other)
            continue;
        for (int i = 1; i <= 60; ++i) {
            const QuestionRecord* r = other->item(i);
            if (r && r->hasStem) {
                EXPECT_FALSE(stems.contains(r->stem)) << at(stems.value(r->stem)) << " repeats paper " << number << " item " << i;
            }
        }
    }
}

// Sentence punctuation is full-width. ASCII commas stand only between digits
// (the thousands of stem 62), ASCII colons only after 借 and 贷 in the
// reference entries, and ASCII parentheses only in the half-width blank.
TEST(AccountingBasicsPaper2, PunctuationIsFullWidth)
{
    forms::testing::resetAll();
    const QRegularExpression stray(QStringLiteral("[;?!]|(?<![0-9]),|,(?![0-9]{3})|(?<![借贷]):|\\((?! \\))|(?<!\\( )\\)"));
    for (int i = 1; i <= 62; ++i) {
        const QuestionRecord* r = element(i);
        ASSERT_TRUE(r) << at(i);
        QStringList texts = {r->stem, r->analysis};
        if (r->hasOptions) {
            for (int k = 0; k < 4; ++k)
                texts << r->option(k);
        }
        for (const QString& t : texts) {
            for (const QString& line : linesOf(t))
                EXPECT_FALSE(line.contains(stray)) << at(i) << " " << line.toStdString();
        }
    }
}

} // namespace
