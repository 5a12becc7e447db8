/*
 * Checks the embedded content documents against two layers of rules: generic rules that every
 * document of a kind must keep, and the stricter facts a test row states about one document, such
 * as counts, line layout, exact texts and repeated items. Each check entry point builds the row's
 * path, fetches the document through the Library, runs the generic checker for its kind and then
 * compares the row's fields. Every problem becomes one "label: message" string gathered by a
 * Findings object, and an empty list means the document passed. Waivers let a row switch off a
 * named rule for one item number.
 */
#include "content/validation.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace content::validation {

namespace {

// The line separator of every multi-line text, the same one joinLines uses; splitting on it is how
// line counts and line-by-line checks are made.
const QString kCrLf = QStringLiteral("\r\n");
// U+3000, the full-width blank, which the blank and indentation checks treat like an ASCII space.
const QChar kIdeographicSpace(0x3000);

// Row fields hold UTF-8 C strings; they are converted here before being compared with the
// document's QString texts.
QString u8(const char* s) { return QString::fromUtf8(s); }

// A short, readable excerpt of a text for a finding.
QString quote(const QString& s)
{
    // Line breaks are shown as ⏎ so that a finding stays on one line. A text of more than 60
    // characters is cut to its first 57 plus an ellipsis; a 100-character stem, for example,
    // becomes 58 characters inside the quotes.
    QString t = s;
    t.replace(kCrLf, QStringLiteral("⏎"));
    if (t.size() > 60)
        t = t.left(57) + QStringLiteral("…");
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Counts CR LF separators plus one, so an empty text is one line and "a\r\nb" is two. This always
// equals split(kCrLf).size(), which other checks rely on when they mix the two.
int lineCount(const QString& s) { return static_cast<int>(s.count(kCrLf)) + 1; }

// Formats item numbers for messages: "item 7" for one number and "items 3, 9" for several.
QString itemList(const QList<int>& items)
{
    QStringList parts;
    for (int i : items)
        parts << QString::number(i);
    return (items.size() == 1 ? QStringLiteral("item ") : QStringLiteral("items ")) + parts.join(QStringLiteral(", "));
}

// These words appear in the findings text, so changing one changes every message that names that
// field.
QString fieldName(Field f)
{
    switch (f) {
    case Field::Stem: return QStringLiteral("stem");
    case Field::Options: return QStringLiteral("options");
    case Field::OptionA: return QStringLiteral("option A");
    case Field::OptionB: return QStringLiteral("option B");
    case Field::OptionC: return QStringLiteral("option C");
    case Field::OptionD: return QStringLiteral("option D");
    case Field::Key: return QStringLiteral("key");
    case Field::Analysis: return QStringLiteral("analysis");
    case Field::Material: return QStringLiteral("material");
    case Field::Question: return QStringLiteral("question");
    case Field::Answer: return QStringLiteral("answer");
    case Field::Text: return QStringLiteral("text");
    }
    return {};
}

// The single fields that a field names (Options stands for the four).
std::vector<Field> expand(Field f)
{
    // Options stands for all four option fields, so a single row entry (lines, bounds, repeats)
    // can cover A to D at once.
    if (f == Field::Options)
        return {Field::OptionA, Field::OptionB, Field::OptionC, Field::OptionD};
    return {f};
}

// Gives a text only when the record's has* flag says the document wrote it, so checks skip
// unwritten fields instead of seeing empty strings. Options, Material, Question, Answer and Text
// give nullptr, because a record has no single field for them; Options has to go through expand
// first.
const QString* fieldOf(const QuestionRecord& r, Field f)
{
    switch (f) {
    case Field::Stem: return r.hasStem ? &r.stem : nullptr;
    case Field::OptionA: return r.hasOptions ? &r.optionA : nullptr;
    case Field::OptionB: return r.hasOptions ? &r.optionB : nullptr;
    case Field::OptionC: return r.hasOptions ? &r.optionC : nullptr;
    case Field::OptionD: return r.hasOptions ? &r.optionD : nullptr;
    case Field::Key: return r.hasKey ? &r.key : nullptr;
    case Field::Analysis: return r.hasAnalysis ? &r.analysis : nullptr;
    default: return nullptr;
    }
}

// The per-item texts that the emptiness, outer-blank and single-line checks cover. The key is left
// out because it has its own encoding rules.
const Field kItemTexts[] = {Field::Stem, Field::OptionA, Field::OptionB, Field::OptionC, Field::OptionD, Field::Analysis};

// Prefixes every message with a label, which is the document path or, for cross checks, a text
// naming both items. take() moves the list out, so it is read once, at the end of a check.
class Findings {
public:
    explicit Findings(QString path) : m_path(std::move(path)) {}
    void add(const QString& m) { m_out << m_path + QStringLiteral(": ") + m; }
    void item(int i, const QString& m) { add(QStringLiteral("item %1: ").arg(i) + m); }
    QStringList take() { return std::move(m_out); }

private:
    QString m_path;
    QStringList m_out;
};

// Holds a reference to the row's waiver list, so that list must outlive the Waivers. Each call
// searches the list for an entry matching both the rule and the item number.
class Waivers {
public:
    explicit Waivers(const std::vector<Waiver>& w) : m_w(w) {}
    bool operator()(Rule r, int item) const
    {
        return std::any_of(m_w.begin(), m_w.end(), [&](const Waiver& x) { return x.rule == r && x.item == item; });
    }

private:
    const std::vector<Waiver>& m_w;
};

// Only an ASCII space or a full-width space at either end counts as a blank; tabs and other
// whitespace are not tested here.
bool startsWithBlank(const QString& s) { return !s.isEmpty() && (s.front() == QLatin1Char(' ') || s.front() == kIdeographicSpace); }
bool endsWithBlank(const QString& s) { return !s.isEmpty() && (s.back() == QLatin1Char(' ') || s.back() == kIdeographicSpace); }

// Case-analysis stems open with a full-width parenthesised number such as "（3）"; other stems open
// with "3.". The number is the item's own index.
QString numberPrefix(QuestionType t, int index)
{
    return t == QuestionType::CaseAnalysis ? QStringLiteral("（%1）").arg(index) : QStringLiteral("%1.").arg(index);
}

// The stem without the number that opens it.
QString stemBody(const QString& stem, QuestionType t, int index)
{
    // The prefix is stripped only when it matches this exact index. A stem with the wrong number
    // is returned whole, so it will not compare equal to a correctly numbered copy.
    const QString p = numberPrefix(t, index);
    return stem.startsWith(p) ? stem.mid(p.size()) : stem;
}

// A readable description of what keyFits accepts for each type; the two switches must be changed
// together or messages will misdescribe the rule.
QString keyForm(QuestionType t)
{
    switch (t) {
    case QuestionType::SingleChoice: return QStringLiteral("one letter A to D");
    case QuestionType::MultipleChoice: return QStringLiteral("two to four letters in alphabetical order");
    case QuestionType::TrueFalse: return QStringLiteral("√ or ×");
    case QuestionType::CaseAnalysis: return QStringLiteral("one to four letters in alphabetical order");
    case QuestionType::PracticalOperation: return QStringLiteral("no key");
    }
    return {};
}

// Practical operation items take no key, so any key fails here; genericPractice calls this only
// for keyed types.
bool keyFits(QuestionType t, const QString& k)
{
    switch (t) {
    case QuestionType::SingleChoice: return isSingleLetter(k);
    case QuestionType::MultipleChoice: return isSortedLetters(k, 2, 4);
    case QuestionType::TrueFalse: return isTrueFalse(k);
    case QuestionType::CaseAnalysis: return isSortedLetters(k, 1, 4);
    case QuestionType::PracticalOperation: return false;
    }
    return false;
}

// The question types whose items must write four options.
bool isChoice(QuestionType t)
{
    return t == QuestionType::SingleChoice || t == QuestionType::MultipleChoice || t == QuestionType::CaseAnalysis;
}

// Without a catalogue the check does nothing. An unknown chapter suppresses the section test, and
// a negative section skips it; chapterName and sectionName return empty text for names that do not
// exist.
void checkInCatalogue(const Library& lib, Subject s, int chapter, int section, Findings& f)
{
    const Catalogue* c = lib.catalogue();
    if (!c)
        return;
    if (c->chapterName(s, chapter).isEmpty())
        f.add(QStringLiteral("chapter %1 is not a chapter of %2").arg(chapter).arg(subjectName(s)));
    else if (section >= 0 && c->sectionName(s, chapter, section).isEmpty())
        f.add(QStringLiteral("section %1 is not a section of %2 chapter %3").arg(section).arg(subjectName(s)).arg(chapter));
}

// A NonEmpty waiver skips the whole item. Only fields the document wrote are tested, so an absent
// field is reported by the layout rules rather than here.
void checkNonEmpty(const QuestionRecord& r, Findings& f, const Waivers& w)
{
    if (w(Rule::NonEmpty, r.index))
        return;
    for (Field fd : kItemTexts) {
        const QString* t = fieldOf(r, fd);
        if (t && t->isEmpty())
            f.item(r.index, fieldName(fd) + QStringLiteral(" is empty"));
    }
}

// --- generic rules, per kind -------------------------------------------------

void genericPractice(const Library& lib, const QuestionSet& d, Findings& f, const Waivers& w)
{
    checkInCatalogue(lib, d.subject, d.chapter, d.section, f);
    const QuestionType t = d.type;
    // Choice types must write options and the other types must not; every type except practical
    // operation must write a key.
    const bool choice = isChoice(t);
    const bool keyed = t != QuestionType::PracticalOperation;
    for (const QuestionRecord& r : d.items) {
        const int i = r.index;
        if (!r.hasStem)
            f.item(i, QStringLiteral("no stem"));
        if (!r.hasAnalysis)
            f.item(i, QStringLiteral("no analysis"));
        if (choice && !r.hasOptions)
            f.item(i, QStringLiteral("no options; %1 items have four").arg(typeName(t)));
        if (!choice && r.hasOptions)
            f.item(i, QStringLiteral("options given, but %1 items write none").arg(typeName(t)));
        if (keyed && !r.hasKey)
            f.item(i, QStringLiteral("no key"));
        if (!keyed && r.hasKey)
            f.item(i, QStringLiteral("a key given, but practical tasks have none"));
        checkNonEmpty(r, f, w);
        // The encoding is checked only when a key is present, because a missing key has already
        // been reported above.
        if (keyed && r.hasKey && !keyFits(t, r.key) && !w(Rule::KeyEncoding, i))
            f.item(i, QStringLiteral("key %1 is not %2").arg(quote(r.key), keyForm(t)));
        // The stem number must equal the item's position; item 5 of a single-choice set opens
        // "5.", and item 5 of a case set opens "（5）".
        if (r.hasStem && !r.stem.startsWith(numberPrefix(t, i)) && !w(Rule::StemNumber, i))
            f.item(i, QStringLiteral("stem %1 does not open with \"%2\"").arg(quote(r.stem), numberPrefix(t, i)));
        if (r.hasOptions && !w(Rule::OptionPrefix, i)) {
            for (int k = 0; k < 4; ++k) {
                // The practice prefix is "(A) " through "(D) ", four characters including the
                // space. The OptionsDistinct and gap checks in check(PracticeRow) strip it with
                // mid(4).
                const QString prefix = QStringLiteral("(%1) ").arg(QChar(u'A' + k));
                if (!r.option(k).startsWith(prefix))
                    f.item(i, QStringLiteral("option %1 %2 does not open with \"%3\"").arg(QChar(u'A' + k)).arg(quote(r.option(k)), prefix));
            }
        }
    }
    if (t == QuestionType::CaseAnalysis && !w(Rule::MaterialIndent, 0)) {
        if (d.material.isEmpty())
            f.add(QStringLiteral("the case material is empty"));
        const QStringList ls = d.material.split(kCrLf);
        for (qsizetype n = 0; n < ls.size(); ++n) {
            if (!ls[n].startsWith(QLatin1String("  ")))
                f.add(QStringLiteral("material line %1 %2 does not begin with two blanks").arg(n + 1).arg(quote(ls[n])));
        }
    }
}

// A calculation set only needs a non-empty question and answer and a chapter and section that
// exist in the catalogue.
void genericCalculation(const Library& lib, const CalculationSet& d, Findings& f)
{
    checkInCatalogue(lib, d.subject, d.chapter, d.section, f);
    if (d.question.isEmpty())
        f.add(QStringLiteral("the question is empty"));
    if (d.answer.isEmpty())
        f.add(QStringLiteral("the answer is empty"));
}

struct PaperLayout {
    // For each field, the last element that writes it. Items 1 to singleTo are single choice, up
    // to multipleTo multiple choice, up to trueFalseTo true/false, and later items form the
    // paper's closing part.
    int stems, options, keys, analyses; // each written for 1 to this
    int singleTo, multipleTo, trueFalseTo;
};

PaperLayout layoutOf(Subject s)
{
    // For AccountingBasics, for example, items 1-20 are single choice, 21-40 multiple choice and
    // 41-60 true/false. Stems run to 62, options to 40 and keys to 70.
    switch (s) {
    case Subject::AccountingBasics: return {62, 40, 70, 62, 20, 40, 60};
    case Subject::FinancialRegulations: return {62, 40, 70, 70, 20, 40, 60};
    case Subject::ComputerizedAccounting: return {45, 20, 30, 45, 10, 20, 30};
    }
    return {};
}

// Entry lines per part of the journal-entry page.
const int kEntryLinesOfPart[] = {5, 6, 5, 6, 8};

void genericPaper(const PaperSet& d, Findings& f, const Waivers& w)
{
    // Elements 1 to 70 are all visited even when the paper stops early. A missing element reads as
    // the static default record, which writes no field, so each required field of an absent
    // element is reported.
    const PaperLayout L = layoutOf(d.subject);
    static const QuestionRecord none;
    // Matches a letter written into an option text: "(A)", or a letter A to D followed by an ASCII
    // dot, a full-width dot or an enumeration comma.
    const QRegularExpression letterPrefix(QStringLiteral("^(\\([A-D]\\)|[A-D][.．、])"));
    for (int i = 1; i <= 70; ++i) {
        const QuestionRecord& r = i <= d.items.size() ? d.items[i - 1] : none;
        // A field written past its limit, or missing up to it, is a finding. A
        // ComputerizedAccounting item 25 with options is reported, for example, because that
        // subject's options end at 20.
        auto layout = [&](bool has, int upTo, const char* what) {
            if (has && i > upTo)
                f.item(i, QStringLiteral("%1 written, but the paper writes %1 1 to %2 only").arg(QLatin1String(what)).arg(upTo));
            if (!has && i <= upTo)
                f.item(i, QStringLiteral("no %1; the paper writes %1 1 to %2").arg(QLatin1String(what)).arg(upTo));
        };
        layout(r.hasStem, L.stems, "stems");
        layout(r.hasOptions, L.options, "options");
        layout(r.hasKey, L.keys, "keys");
        layout(r.hasAnalysis, L.analyses, "analyses");
        checkNonEmpty(r, f, w);

        // The key rule is chosen by the item's range. FinancialRegulations items after the
        // true/false range take one to four sorted letters. For the other subjects, items up to 65
        // take an amount and items 66 to 70 take an entry string, so an AccountingBasics item 63
        // passes with "1500" and fails with "1500.0".
        if (r.hasKey && !w(Rule::KeyEncoding, i)) {
            QString form;
            bool fits = true;
            if (i <= L.singleTo) {
                fits = isSingleLetter(r.key);
                form = QStringLiteral("one letter A to D");
            } else if (i <= L.multipleTo) {
                fits = isSortedLetters(r.key, 2, 4);
                form = QStringLiteral("two to four letters in alphabetical order");
            } else if (i <= L.trueFalseTo) {
                fits = isTrueFalse(r.key);
                form = QStringLiteral("√ or ×");
            } else if (d.subject == Subject::FinancialRegulations) {
                fits = isSortedLetters(r.key, 1, 4);
                form = QStringLiteral("one to four letters in alphabetical order");
            } else if (i <= 65) {
                fits = isAmount(r.key);
                form = QStringLiteral("an amount in digits");
            } else {
                const int lines = entryLineCount(r.key);
                // i is at least 66 here, since every smaller item took an earlier branch, so the
                // index stays within the five parts.
                fits = lines >= 2 && lines <= kEntryLinesOfPart[i - 66];
                form = QStringLiteral("an entry string of 2 to %1 lines, each entry debits first").arg(kEntryLinesOfPart[i - 66]);
            }
            if (!fits)
                f.item(i, QStringLiteral("key %1 is not %2").arg(quote(r.key), form));
        }

        // FinancialRegulations options must open "A." to "D.". In the other subjects an option
        // must carry no letter prefix of any of the forms above.
        if (r.hasOptions && !w(Rule::OptionPrefix, i)) {
            for (int k = 0; k < 4; ++k) {
                const QString& o = r.option(k);
                if (d.subject == Subject::FinancialRegulations) {
                    const QString prefix = QStringLiteral("%1.").arg(QChar(u'A' + k));
                    if (!o.startsWith(prefix))
                        f.item(i, QStringLiteral("option %1 %2 does not open with \"%3\"").arg(QChar(u'A' + k)).arg(quote(o), prefix));
                } else if (letterPrefix.match(o).hasMatch()) {
                    f.item(i, QStringLiteral("option %1 %2 carries a letter; the page adds it").arg(QChar(u'A' + k)).arg(quote(o)));
                }
            }
        }

        // ComputerizedAccounting tasks after item 30 must open with the operator header; item 45
        // must open with its own fixed text instead.
        if (d.subject == Subject::ComputerizedAccounting && r.hasStem && i > 30 && !w(Rule::TaskHeader, i)) {
            const QString head = i == 45 ? QStringLiteral("打开报表平台") : QStringLiteral("（操作员：");
            if (!r.stem.startsWith(head))
                f.item(i, QStringLiteral("task %1 does not open with \"%2\"").arg(quote(r.stem), head));
        }

        // FinancialRegulations items 61 and 62 need a mark line followed by exactly 25 lines: five
        // parts, each a "（n）" line and four option lines "A." to "D.". With the mark at index 10,
        // the stem has 36 lines, and part 3 is at index 21 with its options at 22 to 25.
        if (d.subject == Subject::FinancialRegulations && (i == 61 || i == 62) && r.hasStem && !w(Rule::CaseLayout, i)) {
            const QStringList ls = r.stem.split(kCrLf);
            const qsizetype m = ls.indexOf(QStringLiteral("请根据上述资料回答下列问题："));
            if (m < 0) {
                f.item(i, QStringLiteral("no line \"请根据上述资料回答下列问题：\""));
            } else if (ls.size() - m - 1 != 25) {
                f.item(i, QStringLiteral("%1 lines follow the question line; five parts take 25").arg(ls.size() - m - 1));
            } else {
                for (int p = 0; p < 5; ++p) {
                    const QString& partLine = ls[m + 1 + p * 5];
                    if (!partLine.startsWith(QStringLiteral("（%1）").arg(p + 1)))
                        f.item(i, QStringLiteral("part %1 line %2 does not open with \"（%1）\"").arg(p + 1).arg(quote(partLine)));
                    for (int k = 0; k < 4; ++k) {
                        const QString& optionLine = ls[m + 2 + p * 5 + k];
                        if (!optionLine.startsWith(QStringLiteral("%1.").arg(QChar(u'A' + k))))
                            f.item(i, QStringLiteral("part %1 option line %2 does not open with \"%3.\"")
                                          .arg(p + 1).arg(quote(optionLine)).arg(QChar(u'A' + k)));
                    }
                }
            }
        }
    }
}

void genericUnit(const Library& lib, const UnitBank& d, Findings& f, const Waivers& w)
{
    // The unit's own name must equal the catalogue's chapter name exactly, so the chooser and the
    // catalogue list the same text.
    if (const Catalogue* c = lib.catalogue()) {
        const QString name = c->chapterName(d.subject, d.chapter);
        if (name.isEmpty())
            f.add(QStringLiteral("chapter %1 is not a chapter of %2").arg(d.chapter).arg(subjectName(d.subject)));
        else if (name != d.name)
            f.add(QStringLiteral("unit name %1, but chapter %2 is %3").arg(quote(d.name)).arg(d.chapter).arg(quote(name)));
    }
    // Items are checked by their index field, so a bank with too few or too many items still has
    // each of its items checked after this count finding.
    if (d.items.size() != 70)
        f.add(QStringLiteral("%1 items; a unit bank has 70").arg(d.items.size()));
    const QRegularExpression letterPrefix(QStringLiteral("^(\\([A-D]\\)|[A-D][.．、])"));
    for (const QuestionRecord& r : d.items) {
        const int i = r.index;
        // Items 1-40 and 61-70 are choice items that need options; items 41-60 are true/false and
        // write none.
        const bool withOptions = i <= 40 || i > 60;
        if (!r.hasStem)
            f.item(i, QStringLiteral("no stem"));
        if (!r.hasKey)
            f.item(i, QStringLiteral("no key"));
        if (!r.hasAnalysis)
            f.item(i, QStringLiteral("no analysis"));
        if (withOptions && !r.hasOptions)
            f.item(i, QStringLiteral("no options"));
        if (!withOptions && r.hasOptions)
            f.item(i, QStringLiteral("options given, but true/false items 41 to 60 write none"));
        checkNonEmpty(r, f, w);
        if (r.hasKey && !w(Rule::KeyEncoding, i)) {
            // Keys by range: 1-20 one letter, 21-40 two to four sorted letters, 41-60 √ or ×, and
            // 61-70 one to four sorted letters.
            const bool fits = i <= 20 ? isSingleLetter(r.key)
                : i <= 40             ? isSortedLetters(r.key, 2, 4)
                : i <= 60             ? isTrueFalse(r.key)
                                      : isSortedLetters(r.key, 1, 4);
            const QString form = i <= 20 ? QStringLiteral("one letter A to D")
                : i <= 40                ? QStringLiteral("two to four letters in alphabetical order")
                : i <= 60                ? QStringLiteral("√ or ×")
                                         : QStringLiteral("one to four letters in alphabetical order");
            if (!fits)
                f.item(i, QStringLiteral("key %1 is not %2").arg(quote(r.key), form));
        }
        // Unit options must fit on one line and carry no letter prefix. Each of these rules has
        // its own waiver, so one item can be excused from one rule and not the other.
        if (r.hasOptions) {
            for (int k = 0; k < 4; ++k) {
                const QString& o = r.option(k);
                if (o.contains(kCrLf) && !w(Rule::SingleLine, i))
                    f.item(i, QStringLiteral("option %1 runs over several lines").arg(QChar(u'A' + k)));
                if (letterPrefix.match(o).hasMatch() && !w(Rule::OptionPrefix, i))
                    f.item(i, QStringLiteral("option %1 %2 carries a letter; the page adds it").arg(QChar(u'A' + k)).arg(quote(o)));
            }
        }
    }
}

// How an outline line is classed; Other is the only class that genericOutline reports.
enum class OutlineLine { Empty, Heading, Item, Other };

const QRegularExpression& headingPattern()
{
    // Optional leading blanks, the heading word, a Chinese numeral captured as group 1, then a
    // full-width colon or an enumeration comma.
    static const QRegularExpression re(QStringLiteral("^[ \u3000]*考点([一二三四五六七八九十]+)[：、]"));
    return re;
}

OutlineLine outlineLineKind(const QString& line)
{
    // An item line needs at least one leading blank and then one of three markers: a parenthesised
    // Chinese numeral, digits with an ASCII or full-width dot, or parenthesised digits. The
    // heading test runs first, so an indented heading counts as a heading and not as an item.
    static const QRegularExpression item(QStringLiteral("^[ \u3000]+(（[一二三四五六七八九十]+）|[0-9]+[．.]|（[0-9]+）)"));
    if (line.isEmpty())
        return OutlineLine::Empty;
    if (headingPattern().match(line).hasMatch())
        return OutlineLine::Heading;
    if (item.match(line).hasMatch())
        return OutlineLine::Item;
    return OutlineLine::Other;
}

// Headings must be numbered in order: the nth heading carries chineseNumber(n), so the third
// carries "三". Empty lines and item lines pass, and every other line is reported with its 1-based
// number.
void genericOutline(const Library& lib, const Outline& d, Findings& f)
{
    checkInCatalogue(lib, d.subject, d.chapter, d.section, f);
    // An outline needs at least two lines, and the first must be a heading.
    if (d.lines.size() < 2)
        f.add(QStringLiteral("%1 line(s); an outline has at least two").arg(d.lines.size()));
    if (!d.lines.isEmpty() && outlineLineKind(d.lines.front()) != OutlineLine::Heading)
        f.add(QStringLiteral("line 1 %1 is not a heading line").arg(quote(d.lines.front())));
    int heading = 0;
    for (qsizetype n = 0; n < d.lines.size(); ++n) {
        const QString& l = d.lines[n];
        switch (outlineLineKind(l)) {
        case OutlineLine::Heading: {
            ++heading;
            const QString number = headingPattern().match(l).captured(1);
            // The counter advances on every heading, even a misnumbered one, so a single skipped
            // number makes every later heading a finding too.
            if (number != chineseNumber(heading))
                f.add(QStringLiteral("line %1 %2 is heading %3, not 考点%4").arg(n + 1).arg(quote(l)).arg(heading).arg(number));
            break;
        }
        case OutlineLine::Other:
            f.add(QStringLiteral("line %1 %2 is neither a heading, an item line nor empty").arg(n + 1).arg(quote(l)));
            break;
        default: break;
        }
    }
}

const QRegularExpression& sectionTitlePattern()
{
    // Group 1 is the run of leading ASCII blanks, whose lengths SyllabusRow.sectionRuns compares;
    // group 2 is the section's Chinese numeral.
    static const QRegularExpression re(QStringLiteral("^( +)第([一二三四五六七八九十]+)节"));
    return re;
}

void genericSyllabus(const Library& lib, const SyllabusText& d, Findings& f)
{
    if (const Catalogue* c = lib.catalogue(); c && c->chapterName(d.subject, d.chapter).isEmpty())
        f.add(QStringLiteral("chapter %1 is not a chapter of %2").arg(d.chapter).arg(subjectName(d.subject)));
    if (d.pieces.size() > 6)
        f.add(QStringLiteral("%1 pieces; the window assembles at most six").arg(d.pieces.size()));
    if (d.text.contains(QLatin1Char('\t')))
        f.add(QStringLiteral("the text holds a tab"));
    const QStringList ls = d.text.split(kCrLf);
    // split always returns at least one element, so front() and back() are valid even for an empty
    // text.
    if (!ls.front().isEmpty())
        f.add(QStringLiteral("line 1 %1 is not empty").arg(quote(ls.front())));
    if (ls.back().isEmpty())
        f.add(QStringLiteral("the text ends with a line break"));
    const qsizetype req = ls.size() > 1 && ls[1].trimmed() == QStringLiteral("【基本要求】") ? 1 : -1;
    if (req < 0)
        f.add(QStringLiteral("line 2 is not the mark 【基本要求】"));
    qsizetype contentMark = -1;
    for (qsizetype n = 0; n < ls.size(); ++n) {
        if (ls[n].trimmed() == QStringLiteral("【考试内容】")) {
            contentMark = n;
            break;
        }
    }
    // Without the content mark there is no end to the requirement lines and no start to the
    // sections, so no further rule is checked.
    if (contentMark < 0) {
        f.add(QStringLiteral("no line holds the mark 【考试内容】"));
        return;
    }
    // Leading blanks, a number captured as group 1, a dot, at most one space, then one of three
    // fixed verbs.
    static const QRegularExpression requirement(QStringLiteral("^[ \u3000]+([0-9]+)\\. ?(了解|熟悉|掌握)"));
    // expected advances on every non-empty line, matched or not. If requirement 2's line is
    // malformed, the next good line must still be numbered 3, so one bad line does not shift the
    // numbering of the rest.
    int expected = 1;
    for (qsizetype n = std::max<qsizetype>(req, 0) + 1; n < contentMark; ++n) {
        if (ls[n].isEmpty())
            continue;
        const auto m = requirement.match(ls[n]);
        if (!m.hasMatch())
            f.add(QStringLiteral("line %1 %2 is not a requirement line").arg(n + 1).arg(quote(ls[n])));
        else if (m.captured(1).toInt() != expected)
            f.add(QStringLiteral("line %1 is requirement %2, numbered %3").arg(n + 1).arg(expected).arg(m.captured(1)));
        ++expected;
    }
    // Only lines that match the title pattern are counted; the other lines after the mark are free
    // text.
    int section = 0;
    for (qsizetype n = contentMark + 1; n < ls.size(); ++n) {
        const auto m = sectionTitlePattern().match(ls[n]);
        if (!m.hasMatch())
            continue;
        ++section;
        if (m.captured(2) != chineseNumber(section))
            f.add(QStringLiteral("line %1 is section %2, titled 第%3节").arg(n + 1).arg(section).arg(m.captured(2)));
    }
}

void genericCatalogue(const Catalogue& d, Findings& f)
{
    // Each of the three subjects must be present. Every chapter needs a name and at least one
    // section, and every section a name. Chapters are numbered from 1 in messages, sections from 0
    // as the study list indexes them.
    for (Subject s : {Subject::AccountingBasics, Subject::FinancialRegulations, Subject::ComputerizedAccounting}) {
        if (!d.chapters.contains(subjectIndex(s))) {
            f.add(subjectName(s) + QStringLiteral(" is missing"));
            continue;
        }
        const auto& cs = d.of(s);
        for (qsizetype k = 0; k < cs.size(); ++k) {
            const QString where = QStringLiteral("%1 chapter %2").arg(subjectName(s)).arg(k + 1);
            if (cs[k].name.isEmpty())
                f.add(where + QStringLiteral(" has no name"));
            if (cs[k].sections.isEmpty())
                f.add(where + QStringLiteral(" has no section"));
            for (qsizetype j = 0; j < cs[k].sections.size(); ++j) {
                if (cs[k].sections[j].isEmpty())
                    f.add(where + QStringLiteral(" section %1 has no name").arg(j));
            }
        }
    }
}

void generic(const Library& lib, const Document& d, Findings& f, const Waivers& w)
{
    // Chooses the checker by the variant's alternative. The final branch takes Catalogue, the one
    // alternative of Document left after the others.
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, QuestionSet>)
                genericPractice(lib, x, f, w);
            else if constexpr (std::is_same_v<T, CalculationSet>)
                genericCalculation(lib, x, f);
            else if constexpr (std::is_same_v<T, PaperSet>)
                genericPaper(x, f, w);
            else if constexpr (std::is_same_v<T, UnitBank>)
                genericUnit(lib, x, f, w);
            else if constexpr (std::is_same_v<T, Outline>)
                genericOutline(lib, x, f);
            else if constexpr (std::is_same_v<T, SyllabusText>)
                genericSyllabus(lib, x, f);
            else
                genericCatalogue(x, f);
        },
        d);
}

// The document of a row, or a finding that says why there is none.
template <class T> const T* rowDocument(const Library& lib, const QString& path, Findings& f)
{
    // An absent document records no error, while an unreadable one has the library's reason. A
    // document of another kind also yields nullptr after one finding, so callers stop with a
    // single message.
    const Document* d = lib.document(path);
    if (!d) {
        const QString why = lib.error(path);
        f.add(why.isEmpty() ? QStringLiteral("the document is missing") : QStringLiteral("cannot be read: ") + why);
        return nullptr;
    }
    const T* x = std::get_if<T>(d);
    if (!x)
        f.add(QStringLiteral("the document is a %1, not the kind the row describes").arg(kindName(kindOf(*d))));
    return x;
}

// --- row rules shared by item lists --------------------------------------------

// Tallies keys over items [from, to] and compares with the row's counts.
void checkKeyCounts(const QList<QuestionRecord>& items, int from, int to, const std::vector<KeyCount>& want,
                    const QString& what, Findings& f)
{
    // An empty list of wanted counts disables the check. Counts for a key listed twice are summed.
    if (want.empty())
        return;
    // Maps each key to the items in [from, to] that carry it; unwritten keys and items outside the
    // range are ignored.
    QMap<QString, QList<int>> have;
    for (const QuestionRecord& r : items) {
        if (r.index >= from && r.index <= to && r.hasKey)
            have[r.key] << r.index;
    }
    QMap<QString, int> wanted;
    for (const KeyCount& k : want)
        wanted[u8(k.key)] += k.count;
    // Both directions are compared. If a row wants {"A", 5} and {"B", 5} over items 1-20 and items
    // 3 and 9 carry "C", the A or B counts are reported as short, and "C" is reported as not in
    // the row's counts, with items 3 and 9.
    for (auto it = wanted.constBegin(); it != wanted.constEnd(); ++it) {
        const QList<int> got = have.value(it.key());
        if (got.size() != it.value())
            f.add(QStringLiteral("%1key %2: %3 item(s), the row says %4%5")
                      .arg(what, quote(it.key())).arg(got.size()).arg(it.value())
                      .arg(got.isEmpty() ? QString() : QStringLiteral(" (") + itemList(got) + QLatin1Char(')')));
    }
    for (auto it = have.constBegin(); it != have.constEnd(); ++it) {
        if (!wanted.contains(it.key()))
            f.add(QStringLiteral("%1key %2 is not in the row's counts (%3)").arg(what, quote(it.key()), itemList(it.value())));
    }
}

void checkLetterCounts(const QList<QuestionRecord>& items, int from, int to, const LetterCounts& want,
                       const QString& what, Findings& f)
{
    // Buckets keyed items by key length 1 to 4; bucket 0 stays unused. Empty keys and keys of five
    // or more characters are not counted in any bucket.
    QList<int> have[5];
    for (const QuestionRecord& r : items) {
        if (r.index >= from && r.index <= to && r.hasKey && r.key.size() >= 1 && r.key.size() <= 4)
            have[r.key.size()] << r.index;
    }
    const int wanted[5] = {0, want.one, want.two, want.three, want.four};
    for (int n = 1; n <= 4; ++n) {
        if (have[n].size() != wanted[n])
            f.add(QStringLiteral("%1keys of %2 letter(s): %3, the row says %4%5")
                      .arg(what).arg(n).arg(have[n].size()).arg(wanted[n])
                      .arg(have[n].isEmpty() ? QString() : QStringLiteral(" (") + itemList(have[n]) + QLatin1Char(')')));
    }
}

const QuestionRecord* itemAt(const QList<QuestionRecord>& items, int index)
{
    // Relies on items[i - 1] holding index i, as the content header states. Indexes outside 1 to
    // size give nullptr, which callers report or skip.
    return index >= 1 && index <= items.size() ? &items[index - 1] : nullptr;
}

// Texts of several lines must be listed with their line count; listed ones
// must have it.
void checkLines(const QList<QuestionRecord>& items, bool singleLine, const std::vector<Lines>& listed,
                Findings& f, const Waivers& w)
{
    // Entries with item 0 describe the material and are checked by the caller. Each listed field
    // must exist and have the stated line count and, when chars is not negative, the stated length
    // in characters.
    for (const Lines& l : listed) {
        if (l.item == 0)
            continue;
        const QuestionRecord* r = itemAt(items, l.item);
        for (Field fd : expand(l.field)) {
            const QString* t = r ? fieldOf(*r, fd) : nullptr;
            if (!t) {
                f.item(l.item, QStringLiteral("the row gives the lines of its %1, but there is none").arg(fieldName(fd)));
                continue;
            }
            if (lineCount(*t) != l.lines)
                f.item(l.item, QStringLiteral("%1 has %2 line(s), the row says %3").arg(fieldName(fd)).arg(lineCount(*t)).arg(l.lines));
            if (l.chars >= 0 && t->size() != l.chars)
                f.item(l.item, QStringLiteral("%1 has %2 characters, the row says %3").arg(fieldName(fd)).arg(t->size()).arg(l.chars));
        }
    }
    // With singleLine set, any multi-line item text that no entry lists is a finding. A SingleLine
    // waiver skips the whole item.
    if (!singleLine)
        return;
    for (const QuestionRecord& r : items) {
        if (w(Rule::SingleLine, r.index))
            continue;
        for (Field fd : kItemTexts) {
            const QString* t = fieldOf(r, fd);
            if (!t || !t->contains(kCrLf))
                continue;
            const bool isListed = std::any_of(listed.begin(), listed.end(), [&](const Lines& l) {
                const auto fs = expand(l.field);
                return l.item == r.index && std::find(fs.begin(), fs.end(), fd) != fs.end();
            });
            if (!isListed)
                f.item(r.index, QStringLiteral("%1 has %2 lines, but the row lists it as one line").arg(fieldName(fd)).arg(lineCount(*t)));
        }
    }
}

// Practice stems open with their own number, which the copies do not share;
// paper and unit stems carry none (numbered is empty) and compare whole.
void checkRepeats(const QList<QuestionRecord>& items, std::optional<QuestionType> numbered,
                  const std::vector<Repeat>& repeats, Findings& f)
{
    // A repeat that names an item outside the set is reported once, and its fields are not
    // compared.
    for (const Repeat& rp : repeats) {
        const QuestionRecord* a = itemAt(items, rp.item);
        const QuestionRecord* b = itemAt(items, rp.of);
        if (!a || !b) {
            f.add(QStringLiteral("the row's repeat names item %1 of item %2, but the set has %3 items").arg(rp.item).arg(rp.of).arg(items.size()));
            continue;
        }
        for (Field group : rp.fields) {
            for (Field fd : expand(group)) {
                const QString* x = fieldOf(*a, fd);
                const QString* y = fieldOf(*b, fd);
                if (!x || !y) {
                    f.item(rp.item, QStringLiteral("repeats item %1, but one of them has no %2").arg(rp.of).arg(fieldName(fd)));
                    continue;
                }
                // With a numbered type, each stem loses its own number first. Item 12's "12.X" and
                // item 3's "3.X" therefore compare equal as "X". Other fields compare whole.
                const bool strip = fd == Field::Stem && numbered;
                const QString xs = strip ? stemBody(*x, *numbered, rp.item) : *x;
                const QString ys = strip ? stemBody(*y, *numbered, rp.of) : *y;
                if (xs != ys)
                    f.item(rp.item, QStringLiteral("%1 %2 is not a copy of item %3's %4").arg(fieldName(fd), quote(xs)).arg(rp.of).arg(quote(ys)));
            }
        }
    }
}

void checkExpects(const QList<QuestionRecord>& items, const std::vector<Expect>& expects, Findings& f)
{
    for (const Expect& e : expects) {
        // Entries with item 0 are the material's and are compared by the caller.
        if (e.item == 0)
            continue;
        const QuestionRecord* r = itemAt(items, e.item);
        const QString* t = r ? fieldOf(*r, e.field) : nullptr;
        // The comparison is exact, with no trimming, so a trailing blank or a different line break
        // counts as a difference.
        if (!t)
            f.item(e.item, QStringLiteral("no %1 to compare with the row's text").arg(fieldName(e.field)));
        else if (*t != u8(e.text))
            f.item(e.item, QStringLiteral("%1 %2, the row says %3").arg(fieldName(e.field), quote(*t), quote(u8(e.text))));
    }
}

void checkNamedItems(const std::vector<int>& items, int count, const char* list, Findings& f)
{
    // Only reports the numbers outside 1 to count; the callers' own loops then skip those numbers
    // through itemAt.
    for (int i : items) {
        if (i < 1 || i > count)
            f.add(QStringLiteral("the row's %1 names item %2, but the set has %3 items").arg(QLatin1String(list)).arg(i).arg(count));
    }
}

} // namespace

// --- key encodings ------------------------------------------------------------

bool isSingleLetter(const QString& key)
{
    // Exactly one character from A to D; lowercase and full-width letters fail.
    return key.size() == 1 && key[0] >= QLatin1Char('A') && key[0] <= QLatin1Char('D');
}

bool isSortedLetters(const QString& key, int minLetters, int maxLetters)
{
    // The letters must be strictly ascending within A to D, so repeats fail too. For 1 to 4, "ACD"
    // passes, and "CA" and "AA" fail.
    if (key.size() < minLetters || key.size() > maxLetters)
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (key[i] < QLatin1Char('A') || key[i] > QLatin1Char('D'))
            return false;
        if (i > 0 && key[i] <= key[i - 1])
            return false;
    }
    return true;
}

bool isTrueFalse(const QString& key) { return key == QStringLiteral("√") || key == QStringLiteral("×"); }

bool isAmount(const QString& key)
{
    // Digits, optionally followed by a fraction that ends in a non-zero digit. "1500" and "12.5"
    // pass; "12.50", "12." and "-3" fail.
    static const QRegularExpression re(QStringLiteral("^[0-9]+(\\.[0-9]*[1-9])?$"));
    return re.match(key).hasMatch();
}

int entryLineCount(const QString& key)
{
    // An account name holds no digit, so each amount ends its line; names
    // such as 短期借款 may hold 借 or 贷 themselves. Nothing stands between
    // the parts, so a blank is a fault.
    static const QRegularExpression line(QStringLiteral("\\G(借|贷)([^0-9 \u3000]+?)([0-9]+(?:\\.[0-9]*[1-9])?)"));
    // A part may hold several entries one after the other, each its debit
    // lines and then its credit lines: a debit after a credit opens the next.
    int lines = 0;
    // pos is where the last line ended. A match that starts anywhere else means unparsed text lies
    // between lines, and the key gets 0.
    qsizetype pos = 0;
    bool lastCredit = false;
    auto it = line.globalMatch(key);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.capturedStart() != pos)
            return 0;
        const bool credit = m.captured(1) == QStringLiteral("贷");
        // The first line has to be a debit; later lines may switch between debit and credit
        // freely.
        if (lines == 0 && credit)
            return 0; // an entry opens with a debit
        lastCredit = credit;
        pos = m.capturedEnd();
        ++lines;
    }
    // The whole key must be consumed, and the last line must be a credit. "借A100贷B100" gives 2,
    // "借A100" gives 0 and an empty key gives 0, so 0 always means a fault.
    return pos == key.size() && lastCredit ? lines : 0;
}

QString chineseNumber(int n)
{
    // Works for 1 to 99: 7 gives 七, 10 gives 十, 12 gives 十二, 20 gives 二十 and 35 gives 三十五.
    // Anything else gives empty text, which never equals a captured numeral because the patterns
    // need at least one.
    static const QString digits = QStringLiteral("一二三四五六七八九");
    if (n < 1 || n > 99)
        return {};
    const int tens = n / 10;
    const int ones = n % 10;
    QString s;
    if (tens > 0) {
        if (tens > 1)
            s += digits[tens - 1];
        s += QStringLiteral("十");
    }
    if (ones > 0)
        s += digits[ones - 1];
    return s;
}

// --- entry points -------------------------------------------------------------

QString pathOf(const PracticeRow& r) { return practicePath(r.subject, r.type, r.chapter, r.section, r.set); }
// Rows and keys map to Library paths through the same builders the lookups use, so a row names
// exactly one document.
QString pathOf(const PracticeKey& k) { return practicePath(k.subject, k.type, k.chapter, k.section, k.set); }
QString pathOf(const CalculationRow& r) { return calculationPath(r.subject, r.chapter, r.section, r.set); }
QString pathOf(const PaperRow& r) { return paperPath(r.subject, r.number); }
QString pathOf(const UnitRow& r) { return unitPath(r.subject, r.chapter); }
QString pathOf(const OutlineRow& r) { return outlinePath(r.subject, r.chapter, r.section); }
QString pathOf(const SyllabusRow& r) { return syllabusPath(r.subject, r.chapter); }

QStringList checkGeneric(const Library& lib, const Document& d, const std::vector<Waiver>& waivers)
{
    // The document's stored path labels every finding.
    Findings f(std::visit([](const auto& x) { return x.path; }, d));
    generic(lib, d, f, Waivers(waivers));
    return f.take();
}

QStringList checkDocument(const Library& lib, const QString& path)
{
    // The same absent or unreadable distinction as rowDocument, but without a kind to expect, so
    // any readable document goes to its generic checker.
    const Document* d = lib.document(path);
    if (!d) {
        const QString why = lib.error(path);
        return {path + QStringLiteral(": ") +
                (why.isEmpty() ? QStringLiteral("the document is missing") : QStringLiteral("cannot be read: ") + why)};
    }
    return checkGeneric(lib, *d);
}

QStringList check(const Library& lib, const PracticeRow& row)
{
    const QString path = pathOf(row);
    Findings f(path);
    const QuestionSet* d = rowDocument<QuestionSet>(lib, path, f);
    if (!d)
        return f.take();
    // Generic rules run first with the row's waivers; the row's own facts follow, and all findings
    // go to the same list.
    const Waivers w(row.waivers);
    generic(lib, *d, f, w);

    const int n = d->count();
    // A count of zero or less means the row states none, which is itself a finding.
    if (row.count <= 0)
        f.add(QStringLiteral("the row gives no item count"));
    else if (n != row.count)
        f.add(QStringLiteral("%1 items, the row says %2").arg(n).arg(row.count));

    // Keys are tallied over items 1 to 70; an item numbered beyond 70 is not counted.
    checkKeyCounts(d->items, 1, 70, row.keys, {}, f);
    if (row.keyLetters)
        checkLetterCounts(d->items, 1, 70, *row.keyLetters, {}, f);
    // When the row lists a key for each item, a length mismatch is reported, and the keys are then
    // compared over the shorter of the two lists. An item without a key compares as an empty key.
    if (!row.keySequence.empty()) {
        if (static_cast<int>(row.keySequence.size()) != n)
            f.add(QStringLiteral("the row lists %1 keys for %2 items").arg(row.keySequence.size()).arg(n));
        for (int i = 1; i <= std::min<int>(n, static_cast<int>(row.keySequence.size())); ++i) {
            const QString want = u8(row.keySequence[i - 1]);
            if (d->items[i - 1].key != want)
                f.item(i, QStringLiteral("key %1, the row says %2").arg(quote(d->items[i - 1].key), quote(want)));
        }
    }

    for (const QuestionRecord& r : d->items) {
        const int i = r.index;
        // The row lists gap markers. A choice stem must hold exactly one occurrence, summed over
        // all markers, so a stem holding one of each of two markers counts 2 and is reported.
        if (isChoice(d->type) && !row.gaps.empty() && r.hasStem && !w(Rule::Gap, i)) {
            qsizetype gaps = 0;
            for (const char* g : row.gaps)
                gaps += r.stem.count(u8(g));
            if (gaps != 1)
                f.item(i, QStringLiteral("stem %1 holds %2 answer gaps, not one").arg(quote(r.stem)).arg(gaps));
        }
        if (row.stemEnding && r.hasStem && !r.stem.endsWith(u8(row.stemEnding)) && !w(Rule::StemEnding, i))
            f.item(i, QStringLiteral("stem %1 does not end with %2").arg(quote(r.stem.right(20)), quote(u8(row.stemEnding))));
        if (row.analysisEnding && r.hasAnalysis && !r.analysis.endsWith(u8(row.analysisEnding)) && !w(Rule::AnalysisEnding, i))
            f.item(i, QStringLiteral("analysis %1 does not end with %2").arg(quote(r.analysis.right(20)), quote(u8(row.analysisEnding))));
        if (row.optionsDistinct && r.hasOptions && !w(Rule::OptionsDistinct, i)) {
            for (int a = 0; a < 4; ++a) {
                for (int b = a + 1; b < 4; ++b) {
                    // The four-character "(X) " prefix is dropped, so "(A) x" and "(C) x" are
                    // reported as the same option.
                    if (r.option(a).mid(4) == r.option(b).mid(4))
                        f.item(i, QStringLiteral("options %1 and %2 are the same").arg(QChar(u'A' + a)).arg(QChar(u'A' + b)));
                }
            }
        }
        if (row.noOuterBlanks && !w(Rule::OuterBlanks, i)) {
            for (Field fd : kItemTexts) {
                const QString* t = fieldOf(r, fd);
                if (t && (startsWithBlank(*t) || endsWithBlank(*t)))
                    f.item(i, QStringLiteral("%1 %2 begins or ends with a blank").arg(fieldName(fd), quote(*t)));
            }
        }
        // Bounds are inclusive character counts. A Length waiver skips every length bound of the
        // item, while the line bounds below have no waiver.
        for (const Bounds& b : row.lengths) {
            if (w(Rule::Length, i))
                continue;
            for (Field fd : expand(b.field)) {
                const QString* t = fieldOf(r, fd);
                if (t && (t->size() < b.min || t->size() > b.max))
                    f.item(i, QStringLiteral("%1 has %2 characters, outside %3 to %4").arg(fieldName(fd)).arg(t->size()).arg(b.min).arg(b.max));
            }
        }
        for (const Bounds& b : row.lineRange) {
            for (Field fd : expand(b.field)) {
                const QString* t = fieldOf(r, fd);
                if (t && (lineCount(*t) < b.min || lineCount(*t) > b.max))
                    f.item(i, QStringLiteral("%1 has %2 line(s), outside %3 to %4").arg(fieldName(fd)).arg(lineCount(*t)).arg(b.min).arg(b.max));
            }
        }
    }
    checkLines(d->items, row.singleLine, row.lines, f, w);
    // The material's line count comes from the Lines entries with item 0, which checkLines leaves
    // out.
    for (const Lines& l : row.lines) {
        if (l.item == 0 && l.field == Field::Material && lineCount(d->material) != l.lines)
            f.add(QStringLiteral("material has %1 lines, the row says %2").arg(lineCount(d->material)).arg(l.lines));
    }
    // Practice stems carry their own number, so the set's type is passed so that checkRepeats
    // strips it.
    checkRepeats(d->items, d->type, row.repeats, f);

    // The key must be a single letter. The keyed option, without its "(X) " prefix, replaces the
    // first gap marker found in the stem body, trying the markers in the row's order, and the
    // analysis must equal the result. A stem "4.a G b" with marker G and key C, where option C is
    // "(C) x", needs the analysis "a x b".
    checkNamedItems(row.analysisFillsGap, n, "analysisFillsGap", f);
    for (int i : row.analysisFillsGap) {
        const QuestionRecord* r = itemAt(d->items, i);
        if (!r)
            continue;
        // A single-letter key gives 0 to 3 for A to D, the index that option() takes.
        const int letter = isSingleLetter(r->key) ? r->key[0].unicode() - u'A' : -1;
        if (letter < 0) {
            f.item(i, QStringLiteral("the analysis should fill the gap, but key %1 names no single option").arg(quote(r->key)));
            continue;
        }
        const QString option = r->option(letter).mid(4); // without "(X) "
        QString filled = stemBody(r->stem, d->type, i);
        bool replaced = false;
        for (const char* g : row.gaps) {
            const qsizetype at = filled.indexOf(u8(g));
            if (at >= 0) {
                filled.replace(at, u8(g).size(), option);
                replaced = true;
                break;
            }
        }
        if (!replaced)
            f.item(i, QStringLiteral("the analysis should fill the gap, but the stem has none"));
        else if (r->analysis != filled)
            f.item(i, QStringLiteral("analysis %1 is not the stem with option %2 in the gap: %3")
                          .arg(quote(r->analysis)).arg(r->key, quote(filled)));
    }
    checkNamedItems(row.analysisRepeatsStem, n, "analysisRepeatsStem", f);
    // The analysis must equal the stem without its number, compared exactly.
    for (int i : row.analysisRepeatsStem) {
        const QuestionRecord* r = itemAt(d->items, i);
        if (r && r->analysis != stemBody(r->stem, d->type, i))
            f.item(i, QStringLiteral("analysis %1 does not repeat the stem %2").arg(quote(r->analysis), quote(stemBody(r->stem, d->type, i))));
    }
    checkExpects(d->items, row.expects, f);
    // Material is compared whole against the Expect entries with item 0.
    for (const Expect& e : row.expects) {
        if (e.item == 0 && e.field == Field::Material && d->material != u8(e.text))
            f.add(QStringLiteral("material %1, the row says %2").arg(quote(d->material), quote(u8(e.text))));
    }

    if (d->type == QuestionType::CaseAnalysis) {
        // materialLines counts the split lines, and materialLastLine is compared with the last of
        // them; a zero count or an absent text skips that rule.
        const QStringList ls = d->material.split(kCrLf);
        if (row.materialLines > 0 && ls.size() != row.materialLines)
            f.add(QStringLiteral("material has %1 lines, the row says %2").arg(ls.size()).arg(row.materialLines));
        if (row.materialLastLine && ls.back() != u8(row.materialLastLine))
            f.add(QStringLiteral("material closes with %1, the row says %2").arg(quote(ls.back()), quote(u8(row.materialLastLine))));
    }
    return f.take();
}

QStringList check(const Library& lib, const CrossRepeat& row)
{
    // Compares one item of one practice set with one item of another. Both documents are looked up
    // before returning, so a fault in each is reported.
    const QString pa = pathOf(row.a);
    const QString pb = pathOf(row.b);
    Findings f(QStringLiteral("%1 item %2 and %3 item %4").arg(pa).arg(row.itemA).arg(pb).arg(row.itemB));
    const QuestionSet* a = rowDocument<QuestionSet>(lib, pa, f);
    const QuestionSet* b = rowDocument<QuestionSet>(lib, pb, f);
    if (!a || !b)
        return f.take();
    const QuestionRecord* x = itemAt(a->items, row.itemA);
    const QuestionRecord* y = itemAt(b->items, row.itemB);
    if (!x || !y) {
        f.add(QStringLiteral("no such item"));
        return f.take();
    }
    for (Field group : row.fields) {
        for (Field fd : expand(group)) {
            const QString* s = fieldOf(*x, fd);
            const QString* t = fieldOf(*y, fd);
            if (!s || !t) {
                f.add(QStringLiteral("one of them has no %1").arg(fieldName(fd)));
                continue;
            }
            // Each stem loses its own number according to its own set's type, so a case item "（2）"
            // and a single-choice item "7." can still match.
            const QString xs = fd == Field::Stem ? stemBody(*s, a->type, row.itemA) : *s;
            const QString ys = fd == Field::Stem ? stemBody(*t, b->type, row.itemB) : *t;
            if (xs != ys)
                f.add(QStringLiteral("%1 differs: %2 and %3").arg(fieldName(fd), quote(xs), quote(ys)));
        }
    }
    return f.take();
}

QStringList check(const Library& lib, const CalculationRow& row)
{
    const QString path = pathOf(row);
    Findings f(path);
    const CalculationSet* d = rowDocument<CalculationSet>(lib, path, f);
    if (!d)
        return f.take();
    genericCalculation(lib, *d, f);
    // Both line counts must be given. A missing count is reported once and leaves only its own
    // comparison out.
    if (row.questionLines <= 0 || row.answerLines <= 0)
        f.add(QStringLiteral("the row gives no line counts"));
    if (row.questionLines > 0 && lineCount(d->question) != row.questionLines)
        f.add(QStringLiteral("question has %1 lines, the row says %2").arg(lineCount(d->question)).arg(row.questionLines));
    if (row.answerLines > 0 && lineCount(d->answer) != row.answerLines)
        f.add(QStringLiteral("answer has %1 lines, the row says %2").arg(lineCount(d->answer)).arg(row.answerLines));
    if (row.noEmptyLines) {
        // Pairs each label with a pointer to its text, so one loop covers both. Line numbers in
        // the messages are 1-based.
        for (const auto& [name, t] : {std::pair{QStringLiteral("question"), &d->question}, std::pair{QStringLiteral("answer"), &d->answer}}) {
            const QStringList ls = t->split(kCrLf);
            for (qsizetype n = 0; n < ls.size(); ++n) {
                if (ls[n].isEmpty())
                    f.add(QStringLiteral("%1 line %2 is empty").arg(name).arg(n + 1));
            }
        }
    }
    // A non-negative sameQuestionAs names another set of the same subject, chapter and section,
    // whose question must match exactly.
    if (row.sameQuestionAs >= 0) {
        const CalculationSet* other = lib.calculationSet(row.subject, row.chapter, row.section, row.sameQuestionAs);
        if (!other)
            f.add(QStringLiteral("set %1, whose question this one repeats, is missing").arg(row.sameQuestionAs));
        else if (other->question != d->question)
            f.add(QStringLiteral("the question is not a copy of set %1's").arg(row.sameQuestionAs));
    }
    // Calculation sets have only a question and an answer, so an Expect on any other field is
    // itself reported.
    for (const Expect& e : row.expects) {
        const QString* t = e.field == Field::Question ? &d->question : e.field == Field::Answer ? &d->answer : nullptr;
        if (!t)
            f.add(QStringLiteral("the row expects a %1, which a calculation set does not have").arg(fieldName(e.field)));
        else if (*t != u8(e.text))
            f.add(QStringLiteral("%1 %2, the row says %3").arg(fieldName(e.field), quote(*t), quote(u8(e.text))));
    }
    return f.take();
}

QStringList check(const Library& lib, const PaperRow& row)
{
    const QString path = pathOf(row);
    Findings f(path);
    const PaperSet* d = rowDocument<PaperSet>(lib, path, f);
    if (!d)
        return f.take();
    const Waivers w(row.waivers);
    genericPaper(*d, f, w);
    const PaperLayout L = layoutOf(d->subject);
    // Tallies use the subject's layout ranges; for AccountingBasics, single keys are counted over
    // 1-20, letter counts over 21-40 and true/false keys over 41-60.
    checkKeyCounts(d->items, 1, L.singleTo, row.singleKeys, QStringLiteral("single choice: "), f);
    if (row.multipleLetters)
        checkLetterCounts(d->items, L.singleTo + 1, L.multipleTo, *row.multipleLetters, QStringLiteral("multiple choice: "), f);
    checkKeyCounts(d->items, L.multipleTo + 1, L.trueFalseTo, row.trueFalseKeys, QStringLiteral("true/false: "), f);
    // Entry p is item 61 + p's expected key. A missing item is reported with an empty key.
    for (std::size_t p = 0; p < row.partKeys.size(); ++p) {
        const QuestionRecord* r = itemAt(d->items, 61 + static_cast<int>(p));
        if (!r || r->key != u8(row.partKeys[p]))
            f.item(61 + static_cast<int>(p), QStringLiteral("key %1, the row says %2").arg(quote(r ? r->key : QString()), quote(u8(row.partKeys[p]))));
    }
    // The length is in characters, dot included, so "12.5" counts four.
    for (std::size_t p = 0; p < row.amountDigits.size(); ++p) {
        const QuestionRecord* r = itemAt(d->items, 61 + static_cast<int>(p));
        if (!r || r->key.size() != row.amountDigits[p])
            f.item(61 + static_cast<int>(p), QStringLiteral("key %1 has %2 characters, the row says %3")
                                                  .arg(quote(r ? r->key : QString())).arg(r ? r->key.size() : 0).arg(row.amountDigits[p]));
    }
    // Entry p is item 66 + p. A faulty entry key counts 0 lines, so it is reported as 0 against
    // the row's number.
    for (std::size_t p = 0; p < row.entryLines.size(); ++p) {
        const QuestionRecord* r = itemAt(d->items, 66 + static_cast<int>(p));
        const int got = r ? entryLineCount(r->key) : 0;
        if (got != row.entryLines[p])
            f.item(66 + static_cast<int>(p), QStringLiteral("entry key has %1 line(s), the row says %2").arg(got).arg(row.entryLines[p]));
    }
    checkLines(d->items, row.singleLine, row.lines, f, w);
    // Paper stems carry no number, so repeats compare whole stems.
    checkRepeats(d->items, std::nullopt, row.repeats, f);
    checkExpects(d->items, row.expects, f);
    return f.take();
}

QStringList check(const Library& lib, const UnitRow& row)
{
    const QString path = pathOf(row);
    Findings f(path);
    const UnitBank* d = rowDocument<UnitBank>(lib, path, f);
    if (!d)
        return f.take();
    const Waivers w(row.waivers);
    genericUnit(lib, *d, f, w);
    if (row.name && d->name != u8(row.name))
        f.add(QStringLiteral("unit name %1, the row says %2").arg(quote(d->name), quote(u8(row.name))));
    checkLines(d->items, row.singleLine, row.lines, f, w);
    // Groups of fewer than two items are skipped. Each later item's stem must have as many lines
    // as the first and the same lines except the last, and its last line must differ. With a
    // 4-line first stem, a later stem passes when its first 3 lines match and its 4th does not.
    for (const auto& group : row.caseGroups) {
        if (group.size() < 2)
            continue;
        const QuestionRecord* first = itemAt(d->items, group.front());
        if (!first) {
            f.add(QStringLiteral("the row's case group names item %1, which is missing").arg(group.front()));
            continue;
        }
        const QStringList base = first->stem.split(kCrLf);
        if (base.size() < 2)
            f.item(group.front(), QStringLiteral("opens a case group, but its stem is one line"));
        for (std::size_t g = 1; g < group.size(); ++g) {
            const QuestionRecord* r = itemAt(d->items, group[g]);
            if (!r) {
                f.add(QStringLiteral("the row's case group names item %1, which is missing").arg(group[g]));
                continue;
            }
            const QStringList ls = r->stem.split(kCrLf);
            if (ls.size() != base.size() || ls.mid(0, ls.size() - 1) != base.mid(0, base.size() - 1))
                f.item(group[g], QStringLiteral("stem does not repeat the case of item %1 line for line").arg(group.front()));
            else if (ls.back() == base.back())
                f.item(group[g], QStringLiteral("asks the same last line as item %1").arg(group.front()));
        }
    }
    checkRepeats(d->items, std::nullopt, row.repeats, f);
    checkExpects(d->items, row.expects, f);
    return f.take();
}

QStringList check(const Library& lib, const OutlineRow& row)
{
    const QString path = pathOf(row);
    Findings f(path);
    const Outline* d = rowDocument<Outline>(lib, path, f);
    if (!d)
        return f.take();
    genericOutline(lib, *d, f);
    const QStringList& ls = d->lines;
    if (row.lines <= 0)
        f.add(QStringLiteral("the row gives no line count"));
    else if (ls.size() != row.lines)
        f.add(QStringLiteral("%1 lines, the row says %2").arg(ls.size()).arg(row.lines));

    // For each heading the row gives its exact line and the number of item lines under it, counted
    // up to the next heading or the end.
    if (!row.headings.empty()) {
        QList<qsizetype> at;
        for (qsizetype n = 0; n < ls.size(); ++n) {
            if (outlineLineKind(ls[n]) == OutlineLine::Heading)
                at << n;
        }
        if (at.size() != static_cast<qsizetype>(row.headings.size()))
            f.add(QStringLiteral("%1 heading lines, the row lists %2").arg(at.size()).arg(row.headings.size()));
        for (qsizetype h = 0; h < std::min<qsizetype>(at.size(), row.headings.size()); ++h) {
            const OutlineHeading& want = row.headings[h];
            if (ls[at[h]] != u8(want.line))
                f.add(QStringLiteral("line %1 %2, the row's heading %3 is %4").arg(at[h] + 1).arg(quote(ls[at[h]])).arg(h + 1).arg(quote(u8(want.line))));
            const qsizetype end = h + 1 < at.size() ? at[h + 1] : ls.size();
            int items = 0;
            for (qsizetype n = at[h] + 1; n < end; ++n)
                items += outlineLineKind(ls[n]) == OutlineLine::Item ? 1 : 0;
            if (items != want.items)
                f.add(QStringLiteral("heading %1 %2 has %3 item line(s), the row says %4").arg(h + 1).arg(quote(ls[at[h]])).arg(items).arg(want.items));
        }
    }
    // Empty lines are compared as 1-based positions, and only when the row gives a line count.
    if (row.lines > 0) {
        QList<int> empty;
        for (qsizetype n = 0; n < ls.size(); ++n) {
            if (ls[n].isEmpty())
                empty << static_cast<int>(n) + 1;
        }
        QList<int> want(row.emptyLines.begin(), row.emptyLines.end());
        if (empty != want) {
            QStringList e, wnt;
            for (int n : empty)
                e << QString::number(n);
            for (int n : want)
                wnt << QString::number(n);
            f.add(QStringLiteral("empty lines at [%1], the row says [%2]").arg(e.join(QStringLiteral(", ")), wnt.join(QStringLiteral(", "))));
        }
    }
    for (std::size_t n = 0; n < row.exact.size(); ++n) {
        const QString want = u8(row.exact[n]);
        if (static_cast<qsizetype>(n) >= ls.size())
            f.add(QStringLiteral("line %1 is missing; the row says %2").arg(n + 1).arg(quote(want)));
        else if (ls[n] != want)
            f.add(QStringLiteral("line %1 %2, the row says %3").arg(n + 1).arg(quote(ls[n]), quote(want)));
    }
    return f.take();
}

QStringList check(const Library& lib, const SyllabusRow& row)
{
    const QString path = pathOf(row);
    Findings f(path);
    const SyllabusText* d = rowDocument<SyllabusText>(lib, path, f);
    if (!d)
        return f.take();
    genericSyllabus(lib, *d, f);
    const QStringList ls = d->text.split(kCrLf);
    if (row.lines <= 0)
        f.add(QStringLiteral("the row gives no line count"));
    else if (ls.size() != row.lines)
        f.add(QStringLiteral("%1 lines, the row says %2").arg(ls.size()).arg(row.lines));

    // Without per-piece line counts the row expects a single piece.
    if (!row.pieceLines.empty()) {
        if (d->pieces.size() != static_cast<qsizetype>(row.pieceLines.size()))
            f.add(QStringLiteral("%1 piece(s), the row says %2").arg(d->pieces.size()).arg(row.pieceLines.size()));
        for (qsizetype p = 0; p < std::min<qsizetype>(d->pieces.size(), row.pieceLines.size()); ++p) {
            if (lineCount(d->pieces[p]) != row.pieceLines[p])
                f.add(QStringLiteral("piece %1 has %2 lines, the row says %3").arg(p + 1).arg(lineCount(d->pieces[p])).arg(row.pieceLines[p]));
        }
    } else if (d->pieces.size() != 1) {
        f.add(QStringLiteral("%1 pieces, the row says one").arg(d->pieces.size()));
    }

    // Only the first line that holds the content mark counts.
    qsizetype contentMark = -1;
    for (qsizetype n = 0; n < ls.size() && contentMark < 0; ++n) {
        if (ls[n].trimmed() == QStringLiteral("【考试内容】"))
            contentMark = n;
    }
    if (row.requirements >= 0 && contentMark > 2) {
        int count = 0;
        for (qsizetype n = 2; n < contentMark; ++n) {
            if (ls[n].isEmpty())
                continue;
            ++count;
            if (row.requirementsSpaced && (n + 1 >= contentMark || !ls[n + 1].isEmpty()))
                f.add(QStringLiteral("requirement line %1 is not followed by an empty line").arg(n + 1));
            if (!row.requirementsSpaced && n + 1 < contentMark && ls[n + 1].isEmpty() && n + 2 < contentMark && !ls[n + 2].isEmpty())
                f.add(QStringLiteral("an empty line stands between the requirement lines at line %1").arg(n + 2));
        }
        if (count != row.requirements)
            f.add(QStringLiteral("%1 requirement lines, the row says %2").arg(count).arg(row.requirements));
    }
    if (!row.sectionRuns.empty()) {
        QList<int> runs;
        for (qsizetype n = std::max<qsizetype>(contentMark, 0); n < ls.size(); ++n) {
            const auto m = sectionTitlePattern().match(ls[n]);
            if (m.hasMatch())
                runs << static_cast<int>(m.captured(1).size());
        }
        QList<int> want(row.sectionRuns.begin(), row.sectionRuns.end());
        if (runs != want) {
            QStringList a, b;
            for (int r : runs)
                a << QString::number(r);
            for (int r : want)
                b << QString::number(r);
            f.add(QStringLiteral("section titles after [%1] blanks, the row says [%2]").arg(a.join(QStringLiteral(", ")), b.join(QStringLiteral(", "))));
        }
    }
    if (row.emptyLines >= 0) {
        const auto empty = std::count_if(ls.begin(), ls.end(), [](const QString& l) { return l.isEmpty(); });
        if (empty != row.emptyLines)
            f.add(QStringLiteral("%1 empty lines, the row says %2").arg(empty).arg(row.emptyLines));
    }
    if (row.chars >= 0) {
        // The characters of all lines, so line breaks are not counted.
        qsizetype chars = 0;
        for (const QString& l : ls)
            chars += l.size();
        if (chars != row.chars)
            f.add(QStringLiteral("%1 characters without line breaks, the row says %2").arg(chars).arg(row.chars));
    }
    for (const LineText& lt : row.lineTexts) {
        const QString want = u8(lt.text);
        // Line numbers are 1-based; a number outside the text is reported as a missing line.
        if (lt.line < 1 || lt.line > ls.size())
            f.add(QStringLiteral("line %1 is missing; the row says %2").arg(lt.line).arg(quote(want)));
        else if (ls[lt.line - 1] != want)
            f.add(QStringLiteral("line %1 %2, the row says %3").arg(lt.line).arg(quote(ls[lt.line - 1]), quote(want)));
    }
    return f.take();
}

} // namespace content::validation
