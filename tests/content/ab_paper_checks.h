#pragma once

// The checks the accounting-basics paper tables share. A table keeps what is
// particular to its paper (its row, its tables and figures, the counts and
// widths it pins) and hands those to these helpers as parameters; what every
// paper must hold, and how a paper's texts are read, lives here once.

#include "content/paper_checks.h"

#include "exam/account_pick_list.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ab_paper_checks {

using namespace content_rows;
using paper_checks::at;
using paper_checks::blanksIn;
using paper_checks::kCrLf;

inline const PaperSet* paper(int number) { return paperSet(AccountingBasics, number); }

inline const QuestionRecord* element(int number, int i)
{
    const PaperSet* p = paper(number);
    return p ? p->item(i) : nullptr;
}

inline QStringList linesOf(const QString& text) { return text.split(kCrLf); }

// Beyond the exact text, a paper is found only in its own subject and under
// no other set's name.
inline void expectChooserName(int number, const QString& name)
{
    ASSERT_NO_FATAL_FAILURE(paper_checks::expectChooserName(number, name, AccountingBasics));
    EXPECT_NE(paperSet(FinancialRegulations, name), paper(number));
    for (int other = 1; other <= 20; ++other) {
        if (other != number) {
            EXPECT_NE(paperSet(AccountingBasics, paperSetName(other)), paper(number)) << "set " << other;
        }
    }
}

// ---- Blanks, options, repeats, punctuation ----------------------------------

// Every bracket blank an accounting-basics choice stem uses. A stem is counted
// against all of them and against its paper's own forms, so a blank of a form
// its paper does not use shows too.
inline const QStringList kBlankForms = {
    QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("（\u3000）"),
    QStringLiteral("（\u3000 ）"), QStringLiteral("( )"),
};
inline const QString kAsciiBlank = QStringLiteral("( )");

// A choice stem holds one blank of its paper's forms, a statement none, and
// every stem closes; ASCII brackets appear only as the half-width blank.
// Counts how often each of `forms` stands, for the paper to pin.
inline void expectChoiceBlanks(int number, const QStringList& forms, QHash<QString, int>* counts)
{
    for (int i = 1; i <= 60; ++i) {
        const QuestionRecord* r = element(number, i);
        ASSERT_TRUE(r && r->hasStem) << at(i);
        const qsizetype want = i <= 40 ? 1 : 0;
        EXPECT_EQ(blanksIn(r->stem, forms), want) << at(i) << " " << r->stem.toStdString();
        EXPECT_EQ(blanksIn(r->stem, kBlankForms), want) << at(i) << " " << r->stem.toStdString();
        EXPECT_TRUE(r->stem.endsWith(u'。')) << at(i) << " " << r->stem.toStdString();
        const QString rest = QString(r->stem).remove(kAsciiBlank);
        EXPECT_FALSE(rest.contains(u'(') || rest.contains(u')')) << at(i) << " " << r->stem.toStdString();
        for (const QString& f : forms)
            (*counts)[f] += int(r->stem.count(f));
    }
}

// The 40 choice questions carry four bare options that differ; the others none.
inline void expectFourDistinctOptions(int number)
{
    for (int i = 1; i <= 62; ++i) {
        const QuestionRecord* r = element(number, i);
        ASSERT_TRUE(r) << at(i);
        EXPECT_EQ(r->hasOptions, i <= 40) << at(i);
        if (!r->hasOptions)
            continue;
        QSet<QString> seen;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(r->option(k).trimmed(), r->option(k)) << at(i) << " option " << char('A' + k);
            seen.insert(r->option(k));
        }
        EXPECT_EQ(seen.size(), 4) << at(i) << ": options repeat";
    }
}

// No question of 1 to 62 comes twice in its paper, every analysis says
// something of its own, and all but the entries of 62 close as sentences.
inline void expectNoRepeats(int number)
{
    QHash<QString, int> stems;
    QHash<QString, int> analyses;
    for (int i = 1; i <= 62; ++i) {
        const QuestionRecord* r = element(number, i);
        ASSERT_TRUE(r && r->hasStem && r->hasAnalysis) << at(i);
        EXPECT_FALSE(stems.contains(r->stem)) << at(i) << " repeats the stem of " << stems.value(r->stem);
        EXPECT_FALSE(analyses.contains(r->analysis)) << at(i) << " repeats the analysis of " << analyses.value(r->analysis);
        stems.insert(r->stem, i);
        analyses.insert(r->analysis, i);
        if (i <= 61) {
            EXPECT_TRUE(r->analysis.endsWith(u'。')) << at(i) << " " << r->analysis.toStdString();
        }
    }
}

// A candidate taking the papers one after another should not meet the same
// question twice.
inline void expectNoStemOfAnotherPaper(int number)
{
    QHash<QString, int> stems;
    for (int i = 1; i <= 62; ++i) {
        const QuestionRecord* r = element(number, i);
        ASSERT_TRUE(r && r->hasStem) << at(i);
        stems.insert(r->stem, i);
    }
    for (int other = 1; other <= 20; ++other) {
        const PaperSet* p = other == number ? nullptr : paper(other);
        for (int i = 1; p && i <= 62; ++i) {
            const QuestionRecord* r = p->item(i);
            if (r && r->hasStem) {
                EXPECT_FALSE(stems.contains(r->stem)) << at(stems.value(r->stem)) << " repeats paper " << other << " item " << i;
            }
        }
    }
}

// Sentence punctuation is full-width. The ASCII colon stands only in the
// "借:"/"贷:" of the reference entries (analysis 62), ASCII brackets only in
// the half-width blank, and the ASCII comma only where `thousandsIn` names
// the stem that writes thousands with it.
inline void expectFullWidthPunctuation(int number, int thousandsIn = 0)
{
    static const QRegularExpression stray(QStringLiteral("[,;:?!]|\\((?! \\))|(?<!\\( )\\)"));
    static const QRegularExpression strayButThousands(
        QStringLiteral("[;:?!]|(?<![0-9]),|,(?![0-9]{3})|\\((?! \\))|(?<!\\( )\\)"));
    for (int i = 1; i <= 62; ++i) {
        const QuestionRecord* r = element(number, i);
        ASSERT_TRUE(r) << at(i);
        const QRegularExpression& inStem = i == thousandsIn ? strayButThousands : stray;
        for (const QString& line : linesOf(r->stem))
            EXPECT_FALSE(line.contains(inStem)) << at(i) << " " << line.toStdString();
        QString analysis = r->analysis;
        if (i == 62)
            analysis.remove(QStringLiteral("借:")).remove(QStringLiteral("贷:"));
        QStringList texts = linesOf(analysis);
        for (int k = 0; r->hasOptions && k < 4; ++k)
            texts << r->option(k);
        for (const QString& t : texts)
            EXPECT_FALSE(t.contains(stray)) << at(i) << " " << t.toStdString();
    }
}

// ---- Entry keys ------------------------------------------------------------

// How a paper writes its amounts: whole yuan only, or with up to two decimals
// (then held in fen, so that sums compare exactly).
enum class Amounts { WholeYuan, Fen };

inline std::optional<qint64> amountOf(const QString& text, Amounts a)
{
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression decimal(QStringLiteral("^([0-9]+)(?:\\.([0-9]{1,2}))?$"));
    if (a == Amounts::WholeYuan)
        return whole.match(text).hasMatch() ? std::optional<qint64>(text.toLongLong()) : std::nullopt;
    const auto m = decimal.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toLongLong() * 100 + m.captured(2).leftJustified(2, u'0').toLongLong();
}

// The key form of an amount: no point for whole yuan, no trailing zero after it.
inline QString amountText(qint64 amount, Amounts a)
{
    if (a == Amounts::WholeYuan)
        return QString::number(amount);
    QString s = QString::number(amount / 100);
    if (amount % 100 == 0)
        return s;
    QString fraction = QStringLiteral("%1").arg(amount % 100, 2, 10, QLatin1Char('0'));
    if (fraction.endsWith(u'0'))
        fraction.chop(1);
    return s + u'.' + fraction;
}

struct EntryLine {
    bool debit = false;
    QString account;
    qint64 amount = 0; // in the paper's unit, see Amounts
    bool operator==(const EntryLine&) const = default;
};

inline void PrintTo(const EntryLine& l, std::ostream* os)
{
    *os << (l.debit ? "借" : "贷") << l.account.toStdString() << l.amount;
}

// Splits an entry key into its lines; empty when the key is not one. An
// amount the paper cannot write parses as -1.
inline std::vector<EntryLine> parseEntry(const QString& key, Amounts a = Amounts::WholeYuan)
{
    static const QRegularExpression line(QStringLiteral("\\G(借|贷)([^0-9]+?)([0-9]+(?:\\.[0-9]+)?)"));
    std::vector<EntryLine> out;
    qsizetype pos = 0;
    auto it = line.globalMatch(key);
    while (it.hasNext()) {
        const auto m = it.next();
        out.push_back({m.captured(1) == QStringLiteral("借"), m.captured(2), amountOf(m.captured(3), a).value_or(-1)});
        pos = m.capturedEnd();
    }
    if (pos != key.size())
        out.clear();
    return out;
}

inline QString composeKey(const std::vector<EntryLine>& lines, Amounts a = Amounts::WholeYuan)
{
    QString key;
    for (const EntryLine& l : lines)
        key += (l.debit ? QStringLiteral("借") : QStringLiteral("贷")) + l.account + amountText(l.amount, a);
    return key;
}

// The figures a pattern captures from a text, as amounts of the paper;
// blanks inside a figure (thousands separators) are dropped.
inline std::vector<qint64> figuresIn(const QString& text, const QString& pattern, Amounts a = Amounts::WholeYuan)
{
    const auto m = QRegularExpression(pattern).match(text);
    std::vector<qint64> v;
    for (int c = 1; m.hasMatch() && c <= m.lastCapturedIndex(); ++c)
        v.push_back(amountOf(m.captured(c).remove(u' '), a).value_or(-1));
    return v;
}

// Entry lines per part of the journal-entry page.
constexpr std::array<int, 5> kEntryLinesOfPart = {5, 6, 5, 6, 8};

// The picker's items, in full: no gaps, no repeats, 79 with the headings.
inline void expectFullPickList()
{
    QStringList items = exam::accountPickList();
    ASSERT_EQ(items.size(), 79);
    EXPECT_FALSE(items.contains(QString())) << "the table has a gap";
    items.removeDuplicates();
    EXPECT_EQ(items.size(), 79) << "the table repeats an item";
}

// Accounts an entry may name: the picker's items without their indentation,
// headings excluded (a heading is selectable but names no account).
inline QSet<QString> pickableAccounts()
{
    QSet<QString> accounts;
    for (const QString& item : exam::accountPickList()) {
        const QString name = item.trimmed();
        if (!name.contains(u'、'))
            accounts.insert(name);
    }
    return accounts;
}

// Splits an entry key into its entries: a debit after a credit opens the next.
inline std::vector<std::vector<EntryLine>> entriesOf(const std::vector<EntryLine>& lines)
{
    std::vector<std::vector<EntryLine>> out;
    for (const EntryLine& l : lines) {
        if (out.empty() || (l.debit && !out.back().back().debit))
            out.emplace_back();
        out.back().push_back(l);
    }
    return out;
}

// The entries each part of question 62 records; a part holding several
// writes them one after the other, each its debits first.
using EntriesOfPart = std::array<int, 5>;
constexpr EntriesOfPart kOneEntryEach = {1, 1, 1, 1, 1};

// The debit and credit lines each part's key holds, where a paper pins them.
struct EntrySides {
    std::array<int, 5> debits;
    std::array<int, 5> credits;
};

// The page grades an entry as one string, so an account the picker cannot
// give, an entry opening on a credit, more lines than the part has, an
// amount typed otherwise than the candidate would, or an entry that does not
// balance would make the part unanswerable or teach a wrong entry.
inline void expectEntryKeys(int number, Amounts a = Amounts::WholeYuan, std::optional<EntrySides> sides = {},
                            const EntriesOfPart& entriesOfPart = kOneEntryEach)
{
    ASSERT_NO_FATAL_FAILURE(expectFullPickList());
    const QSet<QString> accounts = pickableAccounts();
    ASSERT_EQ(accounts.size(), 74);
    for (int p = 0; p < 5; ++p) {
        const QuestionRecord* r = element(number, 66 + p);
        ASSERT_TRUE(r && r->hasKey) << at(66 + p);
        const std::vector<EntryLine> lines = parseEntry(r->key, a);
        ASSERT_GE(lines.size(), 2u) << at(66 + p) << " " << r->key.toStdString();
        EXPECT_LE(lines.size(), std::size_t(kEntryLinesOfPart[p])) << at(66 + p);
        EXPECT_EQ(composeKey(lines, a), r->key) << at(66 + p) << ": amounts as the candidate types them";
        int debitLines = 0;
        for (const EntryLine& l : lines) {
            EXPECT_TRUE(accounts.contains(l.account)) << at(66 + p) << ": " << l.account.toStdString() << " is not in the picker";
            EXPECT_GT(l.amount, 0) << at(66 + p);
            debitLines += l.debit ? 1 : 0;
        }
        const auto entries = entriesOf(lines);
        EXPECT_EQ(entries.size(), std::size_t(entriesOfPart[p])) << at(66 + p) << " " << r->key.toStdString();
        for (std::size_t e = 0; e < entries.size(); ++e) {
            qint64 debits = 0;
            qint64 credits = 0;
            for (const EntryLine& l : entries[e])
                (l.debit ? debits : credits) += l.amount;
            EXPECT_TRUE(entries[e].front().debit) << at(66 + p) << ", entry " << e + 1 << " opens with a credit";
            EXPECT_FALSE(entries[e].back().debit) << at(66 + p) << ", entry " << e + 1 << " has no credit line";
            EXPECT_EQ(debits, credits) << at(66 + p) << ", entry " << e + 1 << " " << r->key.toStdString();
        }
        if (sides) {
            EXPECT_EQ(debitLines, sides->debits[p]) << at(66 + p);
            EXPECT_EQ(int(lines.size()) - debitLines, sides->credits[p]) << at(66 + p);
        }
    }
}

// Stem 62: an opening line closing on a colon, then the five events, each a
// sentence numbered "（1）" to "（5）", and, in a stem of seven lines, the
// task line.
inline void readEventStem(int number, qsizetype lineCount, QStringList* ls)
{
    const QuestionRecord* r = element(number, 62);
    ASSERT_TRUE(r && r->hasStem);
    *ls = linesOf(r->stem);
    ASSERT_EQ(ls->size(), lineCount);
    EXPECT_TRUE((*ls)[0].endsWith(u'：')) << (*ls)[0].toStdString();
    for (int e = 1; e <= 5; ++e) {
        ASSERT_TRUE((*ls)[e].startsWith(QStringLiteral("（%1）").arg(e))) << (*ls)[e].toStdString();
        EXPECT_TRUE((*ls)[e].endsWith(u'。')) << (*ls)[e].toStdString();
    }
    if (lineCount == 7) {
        EXPECT_TRUE((*ls)[6].startsWith(QStringLiteral("要求："))) << (*ls)[6].toStdString();
    }
}

// ---- The reference entries of analysis 62 ------------------------------------

// How a paper lays out analysis 62. Each part opens with "（n）": either an
// explanation closing on "：" with the entry below, or the entry's first
// debit at once. Below, the first debit of an entry carries "借:" after five
// blanks, further debits stand after eight, the first credit carries "贷:"
// after eight and further credits stand after eleven. Entries of one part are
// joined by a line of text indented by one or two blanks.
struct ReferenceLayout {
    enum Opening { Explained, Inline, Either };
    Opening opening = Explained;
    QString gap = QStringLiteral(" +");   // between an account and its amount
    bool fullSubAccounts = true;         // "应交税费——应交增值税（进项税额）" for "进项税额"
    EntriesOfPart entries = kOneEntryEach;
    int wideColons = 0; // credit lines written "贷：", as the paper has them
};

// The analysis window shows the reference entries as they stand; read back,
// each entry balances, and the part's entries in order, each its debit lines
// then its credit lines, are exactly the key.
inline void expectReferenceEntries(int number, Amounts a, const ReferenceLayout& layout)
{
    const QuestionRecord* r = element(number, 62);
    ASSERT_TRUE(r && r->hasAnalysis);
    const QStringList ls = linesOf(r->analysis);
    const QRegularExpression entryLine(
        QStringLiteral("^( {5}借:| {8}贷[:：]| {8}| {11})([^0-9\\s]+)%1([0-9]+(?:\\.[0-9]+)?)$").arg(layout.gap));
    static const QRegularExpression joining(QStringLiteral("^ {1,2}\\S.*：$"));
    const QString firstDebit(5, u' ');
    qsizetype n = 0;
    int wideColons = 0;
    for (int p = 0; p < 5; ++p) {
        const std::string part = "part " + std::to_string(p + 1);
        const QuestionRecord* k = element(number, 66 + p);
        ASSERT_TRUE(k && k->hasKey) << at(66 + p);
        ASSERT_LT(n, ls.size()) << part;
        const QString heading = QStringLiteral("（%1）").arg(p + 1);
        ASSERT_TRUE(ls[n].startsWith(heading)) << ls[n].toStdString();
        const QString rest = ls[n].mid(heading.size());
        const bool inlineEntry = rest.startsWith(QStringLiteral("借:"));
        EXPECT_TRUE(layout.opening == ReferenceLayout::Either || inlineEntry == (layout.opening == ReferenceLayout::Inline))
            << ls[n].toStdString();
        if (!inlineEntry) {
            EXPECT_TRUE(rest.endsWith(u'：')) << ls[n].toStdString();
            ++n;
        }
        enum class Was { Text, Debit, Credit } was = Was::Text;
        std::vector<EntryLine> lines; // in order, so entry by entry, each its debits first
        int entries = 0;
        int joinings = 0;
        qint64 balance = 0;
        for (bool first = true; n < ls.size(); ++n, first = false) {
            const QString line = first && inlineEntry ? firstDebit + rest : ls[n];
            if (!(first && inlineEntry) && line.startsWith(u'（'))
                break;
            const auto m = entryLine.match(line);
            if (!m.hasMatch()) {
                EXPECT_TRUE(joining.match(line).hasMatch()) << "unexpected analysis line " << line.toStdString();
                EXPECT_EQ(was, Was::Credit) << "a joining line before a whole entry: " << line.toStdString();
                was = Was::Text;
                ++joinings;
                continue;
            }
            const QString lead = m.captured(1);
            bool debit = true;
            if (lead.contains(u'借')) {
                EXPECT_EQ(was, Was::Text) << line.toStdString();
                if (entries > 0) {
                    EXPECT_EQ(balance, 0) << part << ", entry " << entries << " does not balance";
                }
                ++entries;
                balance = 0;
                was = Was::Debit;
            } else if (lead.contains(u'贷')) {
                EXPECT_EQ(was, Was::Debit) << line.toStdString();
                wideColons += lead.endsWith(u'：') ? 1 : 0;
                was = Was::Credit;
                debit = false;
            } else if (lead.size() == 8) {
                EXPECT_EQ(was, Was::Debit) << "a further debit outside the debit lines: " << line.toStdString();
            } else {
                EXPECT_EQ(was, Was::Credit) << "a further credit outside the credit lines: " << line.toStdString();
                debit = false;
            }
            const qint64 amount = amountOf(m.captured(3), a).value_or(-1);
            EXPECT_GT(amount, 0) << line.toStdString();
            balance += debit ? amount : -amount;
            lines.push_back({debit, m.captured(2), amount});
        }
        EXPECT_EQ(was, Was::Credit) << part << " does not end on a whole entry";
        EXPECT_EQ(balance, 0) << part << ", entry " << entries << " does not balance";
        EXPECT_EQ(entries, layout.entries[p]) << part;
        EXPECT_EQ(joinings, entries - 1) << part;
        const std::vector<EntryLine> key = parseEntry(k->key, a);
        ASSERT_EQ(key.size(), lines.size()) << at(66 + p) << " " << k->key.toStdString();
        for (std::size_t j = 0; j < key.size(); ++j) {
            const QString& account = lines[j].account;
            const bool named = account == key[j].account
                               || (layout.fullSubAccounts && account.endsWith(QStringLiteral("（%1）").arg(key[j].account)));
            EXPECT_TRUE(named) << account.toStdString() << " for " << key[j].account.toStdString() << " in " << at(66 + p);
            EXPECT_EQ(lines[j].debit, key[j].debit) << at(66 + p) << " line " << j + 1;
            EXPECT_EQ(lines[j].amount, key[j].amount) << at(66 + p) << " line " << j + 1;
        }
    }
    EXPECT_EQ(n, ls.size()) << "lines after part (5)";
    EXPECT_EQ(wideColons, layout.wideColons);
}

// ---- The working of analysis 61 ----------------------------------------------

// Arithmetic of the working: decimals, + - × ÷, a percent sign and
// parentheses of either width.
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

// What a line of working holds: its clauses (split at "，") are chains of
// equalities; a link that is not arithmetic (a name, a unit left over) is
// passed over.
struct Working {
    std::optional<double> last; // the last figure of the line
    int lastTerms = 0;          // the figures of the last clause
    int mostTerms = 0;          // the figures of the longest clause
};

// Checks that every chain of one line of working holds. `units` are cut from
// the end of a link, `leads` from its start.
inline Working checkWorking(const QString& line, const QString& body, const QStringList& units,
                            const QStringList& leads = {})
{
    Working w;
    for (const QString& clause : body.split(u'，')) {
        std::optional<double> first;
        int terms = 0;
        for (QString seg : clause.split(u'=')) {
            for (const QString& u : units) {
                if (seg.endsWith(u))
                    seg.chop(u.size());
            }
            for (const QString& l : leads) {
                if (seg.startsWith(l))
                    seg.remove(0, l.size());
            }
            const std::optional<double> v = Expression(seg).value();
            if (!v)
                continue;
            ++terms;
            if (!first)
                first = v;
            EXPECT_NEAR(*v, *first, 1e-9) << line.toStdString() << " at " << seg.toStdString();
            w.last = v;
        }
        w.lastTerms = terms;
        w.mostTerms = std::max(w.mostTerms, terms);
    }
    return w;
}

// ---- Ruled tables ----------------------------------------------------------

// Columns as the fixed-pitch text box shows them: CJK and full-width signs
// take two, everything else one.
inline int displayWidth(const QString& s)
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

// The line with every wide character doubled, so that string positions are
// display columns.
inline QString byColumns(const QString& s)
{
    QString out;
    for (QChar c : s)
        out += displayWidth(QString(c)) == 2 ? QStringLiteral("WW") : QString(c);
    return out;
}

// The 1-based display columns of the bars of a line.
inline QList<int> barColumns(const QString& line)
{
    QList<int> out;
    int col = 0;
    for (QChar c : line) {
        col += displayWidth(QString(c));
        if (c == u'|')
            out << col;
    }
    return out;
}

// What a line holds past its first `width` columns; nothing when it is
// narrower or a wide character straddles the edge.
inline std::optional<QString> pastColumn(const QString& line, int width)
{
    int col = 0;
    for (qsizetype k = 0; k < line.size(); ++k) {
        if (col == width)
            return line.mid(k);
        col += displayWidth(line.mid(k, 1));
    }
    return col == width ? std::optional<QString>(QString()) : std::nullopt;
}

} // namespace ab_paper_checks
