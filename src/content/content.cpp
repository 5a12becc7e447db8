/*
 * Reads JSON content documents into typed records and keeps them by their path relative to a root.
 * parse strips a byte order mark, parses the JSON, picks a builder by the "kind" field, and each
 * builder rejects unlisted fields and checks types and ranges through helpers that throw Fault;
 * the result must then sit at the path its own fields imply. Library::entry reads and parses a
 * file on first request and caches the document or the error message, and the typed getters build
 * a path from their arguments and return null for a file that is absent, unreadable or of another
 * kind. The free functions at the end forward to one process-wide Library rooted at ":/content".
 */
#include "content/content.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// A name's position is its enum value: fromName casts the index to the enum and the name functions
// index by it, so each order must match its enum.
const char* const kSubjectNames[] = {"AccountingBasics", "FinancialRegulations", "ComputerizedAccounting"};
const char* const kTypeNames[] = {"SingleChoice", "MultipleChoice", "TrueFalse", "CaseAnalysis", "PracticalOperation"};
const char* const kKindNames[] = {"practice", "calculation", "paper", "unit", "outline", "syllabus", "catalogue"};

constexpr int kArrayTop = 70; // the question arrays end at element 70

// Exact, case-sensitive match: "paper" gives the enum value 2, while "Paper" gives nullopt.
template <class E, std::size_t N>
std::optional<E> fromName(const char* const (&names)[N], const QString& name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (name == QLatin1String(names[i]))
            return static_cast<E>(i);
    }
    return std::nullopt;
}

// A document that cannot be read. Thrown only inside the parser and caught
// where the document is loaded, so a fault never leaves this file.
struct Fault {
    QString message;
};

[[noreturn]] void fail(const QString& message) { throw Fault{message}; }

// Prefixes a field with its location, e.g. "item 3" and "key" give "item 3: key"; an empty
// location gives the field alone.
QString at(const QString& where, const char* field)
{
    return where.isEmpty() ? QString::fromLatin1(field) : where + QStringLiteral(": ") + QLatin1String(field);
}

// Every key must be in the list, except "note", which is accepted at any level; the first unlisted
// key fails. Missing fields are not checked here.
void allowOnly(const QJsonObject& o, std::initializer_list<const char*> fields, const QString& where)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        const bool known = std::any_of(fields.begin(), fields.end(),
            [&](const char* f) { return it.key() == QLatin1String(f); });
        if (!known && it.key() != QLatin1String("note"))
            fail(at(where, "unknown field \"") + it.key() + QStringLiteral("\""));
    }
}

// A single-line string: anything that is not a string, or holds CR or LF, fails.
QString line(const QJsonValue& v, const QString& what)
{
    if (!v.isString())
        fail(what + QStringLiteral(": expected a string"));
    QString s = v.toString();
    if (s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')))
        fail(what + QStringLiteral(": a line holds a line break; write a text of several lines as an array of its lines"));
    return s;
}

// A text is a string (one line) or an array of its lines.
QStringList lines(const QJsonValue& v, const QString& what)
{
    // A plain string becomes a one-element list.
    if (v.isString())
        return {line(v, what)};
    if (!v.isArray())
        fail(what + QStringLiteral(": expected a string or an array of lines"));
    const QJsonArray a = v.toArray();
    // An empty array fails; an empty text is written as "".
    if (a.isEmpty())
        fail(what + QStringLiteral(": an array of lines must hold at least one line (write \"\" for an empty text)"));
    QStringList out;
    out.reserve(a.size());
    for (qsizetype i = 0; i < a.size(); ++i)
        out << line(a[i], what + QStringLiteral(" line %1").arg(i + 1));
    return out;
}

QString text(const QJsonValue& v, const QString& what) { return joinLines(lines(v, what)); }

// Only an absent field fails here; a present null is passed on for the caller's type checks to
// reject.
QJsonValue required(const QJsonObject& o, const char* field, const QString& where)
{
    const QJsonValue v = o.value(QLatin1String(field));
    if (v.isUndefined())
        fail(at(where, "missing field \"") + QLatin1String(field) + QStringLiteral("\""));
    return v;
}

int integer(const QJsonValue& v, const QString& what, int low, int high)
{
    // Non-numbers yield NaN, and floor(NaN) != NaN, so they fail together with fractions such as
    // 2.5; 3.0 is accepted as 3.
    const double d = v.toDouble(std::nan(""));
    if (!v.isDouble() || std::floor(d) != d)
        fail(what + QStringLiteral(": expected a whole number"));
    // Both bounds are inclusive: chapter 0 against 1..99 fails with "0 is outside 1 to 99".
    if (d < low || d > high)
        fail(what + QStringLiteral(": %1 is outside %2 to %3").arg(d).arg(low).arg(high));
    return static_cast<int>(d);
}

int integer(const QJsonObject& o, const char* field, int low, int high)
{
    return integer(required(o, field, {}), QString::fromLatin1(field), low, high);
}

Subject subjectOf(const QJsonObject& o)
{
    const QJsonValue v = required(o, "subject", {});
    // For a non-string value toString() gives an empty string that matches no name; toVariant
    // shows the actual value in the message.
    const auto s = fromName<Subject>(kSubjectNames, v.toString());
    if (!v.isString() || !s)
        fail(QStringLiteral("subject: \"%1\" is not AccountingBasics, FinancialRegulations or ComputerizedAccounting")
                 .arg(v.toVariant().toString()));
    return *s;
}

// index is the item's 1-based position. "n" is optional, but when present it must equal that
// position. Each has* flag records that the part was present, so an empty string differs from an
// absent part.
QuestionRecord record(const QJsonValue& v, int index)
{
    const QString where = QStringLiteral("item %1").arg(index);
    if (!v.isObject())
        fail(where + QStringLiteral(": expected an object"));
    const QJsonObject o = v.toObject();
    allowOnly(o, {"n", "stem", "options", "key", "analysis"}, where);
    if (o.contains(QLatin1String("n")) && integer(o.value(QLatin1String("n")), at(where, "n"), 0, 1000) != index)
        fail(where + QStringLiteral(": n is %1, but the item stands at position %2")
                         .arg(o.value(QLatin1String("n")).toInt()).arg(index));

    QuestionRecord r;
    r.index = index;
    if (o.contains(QLatin1String("stem"))) {
        r.stem = text(o.value(QLatin1String("stem")), at(where, "stem"));
        r.hasStem = true;
    }
    if (o.contains(QLatin1String("options"))) {
        const QJsonValue ov = o.value(QLatin1String("options"));
        // Exactly four options, stored as A to D in array order.
        if (!ov.isArray() || ov.toArray().size() != 4)
            fail(at(where, "options") + QStringLiteral(": expected an array of four texts, A to D"));
        const QJsonArray a = ov.toArray();
        QString* targets[] = {&r.optionA, &r.optionB, &r.optionC, &r.optionD};
        for (int i = 0; i < 4; ++i)
            *targets[i] = text(a[i], where + QStringLiteral(": option ") + QChar(u'A' + i));
        r.hasOptions = true;
    }
    if (o.contains(QLatin1String("key"))) {
        r.key = line(o.value(QLatin1String("key")), at(where, "key"));
        r.hasKey = true;
    }
    if (o.contains(QLatin1String("analysis"))) {
        r.analysis = text(o.value(QLatin1String("analysis")), at(where, "analysis"));
        r.hasAnalysis = true;
    }
    return r;
}

// At most kArrayTop items, numbered from 1; an empty array fails unless allowEmpty, which every
// builder here passes as false.
QList<QuestionRecord> records(const QJsonObject& o, bool allowEmpty)
{
    const QJsonValue v = required(o, "items", {});
    if (!v.isArray())
        fail(QStringLiteral("items: expected an array"));
    const QJsonArray a = v.toArray();
    if (a.size() > kArrayTop)
        fail(QStringLiteral("items: %1 items, but the question arrays end at %2").arg(a.size()).arg(kArrayTop));
    if (a.isEmpty() && !allowEmpty)
        fail(QStringLiteral("items: the set holds no item"));
    QList<QuestionRecord> out;
    out.reserve(a.size());
    for (qsizetype i = 0; i < a.size(); ++i)
        out << record(a[i], static_cast<int>(i) + 1);
    return out;
}

QuestionSet questionSet(const QJsonObject& o)
{
    QuestionSet d;
    d.subject = subjectOf(o);
    const QJsonValue tv = required(o, "type", {});
    const auto t = fromName<QuestionType>(kTypeNames, tv.toString());
    if (!t)
        fail(QStringLiteral("type: \"%1\" is not a question type").arg(tv.toVariant().toString()));
    d.type = *t;
    // Only case-analysis sets may carry "set" and "material"; other types reject them as unknown
    // fields.
    const bool isCase = d.type == QuestionType::CaseAnalysis;
    if (isCase)
        allowOnly(o, {"kind", "subject", "type", "chapter", "section", "set", "material", "items"}, {});
    else
        allowOnly(o, {"kind", "subject", "type", "chapter", "section", "items"}, {});
    // Chapters run 1 to 99 and sections 0 to 99 in each builder that reads them.
    d.chapter = integer(o, "chapter", 1, 99);
    d.section = integer(o, "section", 0, 99);
    if (isCase) {
        d.set = integer(o, "set", 0, 99);
        d.material = text(required(o, "material", {}), QStringLiteral("material"));
    }
    d.items = records(o, false);
    return d;
}

CalculationSet calculationSet(const QJsonObject& o)
{
    allowOnly(o, {"kind", "subject", "chapter", "section", "set", "question", "answer"}, {});
    CalculationSet d;
    d.subject = subjectOf(o);
    d.chapter = integer(o, "chapter", 1, 99);
    d.section = integer(o, "section", 0, 99);
    d.set = integer(o, "set", 0, 99);
    d.question = text(required(o, "question", {}), QStringLiteral("question"));
    d.answer = text(required(o, "answer", {}), QStringLiteral("answer"));
    return d;
}

PaperSet paperSet(const QJsonObject& o)
{
    allowOnly(o, {"kind", "subject", "number", "items"}, {});
    PaperSet d;
    d.subject = subjectOf(o);
    // Numbers 1 to 20, the same range Library::paperSet scans when looking up by name.
    d.number = integer(o, "number", 1, 20);
    d.items = records(o, false);
    return d;
}

UnitBank unitBank(const QJsonObject& o)
{
    allowOnly(o, {"kind", "subject", "chapter", "unit", "items"}, {});
    UnitBank d;
    d.subject = subjectOf(o);
    d.chapter = integer(o, "chapter", 1, 99);
    d.name = line(required(o, "unit", {}), QStringLiteral("unit"));
    d.items = records(o, false);
    return d;
}

Outline outline(const QJsonObject& o)
{
    allowOnly(o, {"kind", "subject", "chapter", "section", "text"}, {});
    Outline d;
    d.subject = subjectOf(o);
    d.chapter = integer(o, "chapter", 1, 99);
    d.section = integer(o, "section", 0, 99);
    d.lines = lines(required(o, "text", {}), QStringLiteral("text"));
    // Keeps both the separate lines and their joined text.
    d.text = joinLines(d.lines);
    return d;
}

SyllabusText syllabus(const QJsonObject& o)
{
    allowOnly(o, {"kind", "subject", "chapter", "text", "pieces"}, {});
    SyllabusText d;
    d.subject = subjectOf(o);
    d.chapter = integer(o, "chapter", 1, 99);
    const bool hasText = o.contains(QLatin1String("text"));
    const bool hasPieces = o.contains(QLatin1String("pieces"));
    // Exactly one of the two: both present or both absent fails.
    if (hasText == hasPieces)
        fail(QStringLiteral("give either \"text\" or \"pieces\""));
    if (hasText) {
        d.pieces << text(o.value(QLatin1String("text")), QStringLiteral("text"));
    } else {
        const QJsonValue pv = o.value(QLatin1String("pieces"));
        if (!pv.isArray() || pv.toArray().isEmpty())
            fail(QStringLiteral("pieces: expected a non-empty array of texts"));
        const QJsonArray a = pv.toArray();
        for (qsizetype i = 0; i < a.size(); ++i)
            d.pieces << text(a[i], QStringLiteral("piece %1").arg(i + 1));
    }
    // A single "text" becomes one piece; the full text is always the pieces joined.
    d.text = joinLines(d.pieces);
    return d;
}

Catalogue catalogue(const QJsonObject& o)
{
    // A subject may appear once and needs at least one chapter, while a chapter's sections may be
    // an empty array. Chapters are later addressed from 1 and sections from 0 by the Catalogue
    // look-ups.
    allowOnly(o, {"kind", "subjects"}, {});
    Catalogue d;
    const QJsonValue sv = required(o, "subjects", {});
    if (!sv.isArray())
        fail(QStringLiteral("subjects: expected an array"));
    for (const QJsonValue& v : sv.toArray()) {
        if (!v.isObject())
            fail(QStringLiteral("subjects: expected objects"));
        const QJsonObject so = v.toObject();
        const Subject s = subjectOf(so);
        const QString where = subjectName(s);
        allowOnly(so, {"subject", "chapters"}, where);
        if (d.chapters.contains(subjectIndex(s)))
            fail(where + QStringLiteral(": listed twice"));
        const QJsonValue cv = required(so, "chapters", where);
        if (!cv.isArray() || cv.toArray().isEmpty())
            fail(where + QStringLiteral(": chapters: expected a non-empty array"));
        QList<Catalogue::Chapter> chapters;
        const QJsonArray ca = cv.toArray();
        for (qsizetype k = 0; k < ca.size(); ++k) {
            const QString cw = where + QStringLiteral(" chapter %1").arg(k + 1);
            if (!ca[k].isObject())
                fail(cw + QStringLiteral(": expected an object"));
            const QJsonObject co = ca[k].toObject();
            allowOnly(co, {"name", "sections"}, cw);
            Catalogue::Chapter c;
            c.name = line(required(co, "name", cw), at(cw, "name"));
            const QJsonValue secs = required(co, "sections", cw);
            if (!secs.isArray())
                fail(at(cw, "sections") + QStringLiteral(": expected an array of names"));
            const QJsonArray sa = secs.toArray();
            for (qsizetype j = 0; j < sa.size(); ++j)
                c.sections << line(sa[j], cw + QStringLiteral(" section %1").arg(j));
            chapters << c;
        }
        d.chapters.insert(subjectIndex(s), chapters);
    }
    return d;
}

// The path each alternative's fields imply; the final else covers Catalogue, the one alternative
// left.
QString canonicalPath(const Document& d)
{
    return std::visit(
        [](const auto& x) -> QString {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, QuestionSet>)
                return practicePath(x.subject, x.type, x.chapter, x.section, x.set);
            else if constexpr (std::is_same_v<T, CalculationSet>)
                return calculationPath(x.subject, x.chapter, x.section, x.set);
            else if constexpr (std::is_same_v<T, PaperSet>)
                return paperPath(x.subject, x.number);
            else if constexpr (std::is_same_v<T, UnitBank>)
                return unitPath(x.subject, x.chapter);
            else if constexpr (std::is_same_v<T, Outline>)
                return outlinePath(x.subject, x.chapter, x.section);
            else if constexpr (std::is_same_v<T, SyllabusText>)
                return syllabusPath(x.subject, x.chapter);
            else
                return cataloguePath();
        },
        d);
}

// Every alternative of Document has a path member for this to compile.
void setPath(Document& d, const QString& path)
{
    std::visit([&](auto& x) { x.path = path; }, d);
}

QString lineAndColumn(const QByteArray& bytes, int offset)
{
    const QByteArray before = bytes.left(offset);
    const int lineNo = static_cast<int>(before.count('\n')) + 1;
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    const qsizetype column = QString::fromUtf8(before.mid(lineStart)).size() + 1;
    return QStringLiteral("line %1, column %2").arg(lineNo).arg(column);
}

Document parse(const QByteArray& raw, const QString& path)
{
    QByteArray bytes = raw;
    // A UTF-8 byte order mark is removed before parsing; error offsets then refer to the bytes
    // without it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QJsonParseError pe;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &pe);
    if (pe.error != QJsonParseError::NoError)
        fail(QStringLiteral("not valid JSON at %1: %2").arg(lineAndColumn(bytes, pe.offset), pe.errorString()));
    if (!json.isObject())
        fail(QStringLiteral("the document is not a JSON object"));
    const QJsonObject o = json.object();
    const QJsonValue kv = required(o, "kind", {});
    const auto kind = fromName<Kind>(kKindNames, kv.toString());
    if (!kind)
        fail(QStringLiteral("kind: \"%1\" is not a document kind").arg(kv.toVariant().toString()));

    Document d = [&]() -> Document {
        switch (*kind) {
        case Kind::Practice: return questionSet(o);
        case Kind::Calculation: return calculationSet(o);
        case Kind::Paper: return paperSet(o);
        case Kind::Unit: return unitBank(o);
        case Kind::Outline: return outline(o);
        case Kind::Syllabus: return syllabus(o);
        case Kind::Catalogue: return catalogue(o);
        }
        // Reached only for a kind outside the switch; fail never returns, so the lambda does not
        // run off its end.
        fail(QStringLiteral("unknown kind"));
    }();
    // The path is the key by which lookups find a document, so a file whose
    // fields name another key would be found under the wrong one.
    const QString expected = canonicalPath(d);
    // A paper document with subject AccountingBasics and number 3 must live at
    // "paper/AccountingBasics/3.json".
    if (expected != path)
        fail(QStringLiteral("its fields make it %1, but it lives at %2").arg(expected, path));
    setPath(d, path);
    return d;
}

// "2-10.json" sorts after "2-9.json".
bool naturalLess(const QString& a, const QString& b)
{
    // Digit runs compare by numeric value and other characters by code: in "2-10.json" against
    // "2-9.json" the run 10 beats 9. "07" and "7" compare equal and the comparison goes on; when
    // one string runs out, the one with less left sorts first.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ie = i, je = j;
            while (ie < a.size() && a[ie].isDigit())
                ++ie;
            while (je < b.size() && b[je].isDigit())
                ++je;
            const qulonglong na = a.mid(i, ie - i).toULongLong();
            const qulonglong nb = b.mid(j, je - j).toULongLong();
            if (na != nb)
                return na < nb;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

QString areaOf(Kind k) { return QString::fromLatin1(kKindNames[static_cast<int>(k)]); }

} // namespace

QString subjectName(Subject s) { return QString::fromLatin1(kSubjectNames[static_cast<int>(s)]); }
QString typeName(QuestionType t) { return QString::fromLatin1(kTypeNames[static_cast<int>(t)]); }
QString kindName(Kind k) { return QString::fromLatin1(kKindNames[static_cast<int>(k)]); }
std::optional<Subject> subjectFromName(const QString& name) { return fromName<Subject>(kSubjectNames, name); }
std::optional<QuestionType> typeFromName(const QString& name) { return fromName<QuestionType>(kTypeNames, name); }
std::optional<Kind> kindFromName(const QString& name) { return fromName<Kind>(kKindNames, name); }

// Letters 0 to 3 select A to D; any other value returns a static empty string, so the reference
// stays valid.
const QString& QuestionRecord::option(int letter) const
{
    static const QString none;
    switch (letter) {
    case 0: return optionA;
    case 1: return optionB;
    case 2: return optionC;
    case 3: return optionD;
    default: return none;
    }
}

// Items are 1-based; an item with none of stem, options, key or analysis counts as absent and
// gives null.
const QuestionRecord* PaperSet::item(int index) const
{
    if (index < 1 || index > items.size())
        return nullptr;
    const QuestionRecord& r = items[index - 1];
    return r.hasStem || r.hasOptions || r.hasKey || r.hasAnalysis ? &r : nullptr;
}

// A subject not listed in the catalogue gets a static empty list, so every look-up below yields
// its empty result.
const QList<Catalogue::Chapter>& Catalogue::of(Subject s) const
{
    static const QList<Chapter> none;
    const auto it = chapters.constFind(subjectIndex(s));
    return it == chapters.constEnd() ? none : *it;
}

QString Catalogue::chapterName(Subject s, int chapter) const
{
    const auto& cs = of(s);
    return chapter >= 1 && chapter <= cs.size() ? cs[chapter - 1].name : QString();
}

QString Catalogue::sectionName(Subject s, int chapter, int section) const
{
    const auto& cs = of(s);
    if (chapter < 1 || chapter > cs.size())
        return {};
    const QStringList& secs = cs[chapter - 1].sections;
    // Unlike chapters, sections are indexed from 0.
    return section >= 0 && section < secs.size() ? secs[section] : QString();
}

int Catalogue::sectionCount(Subject s, int chapter) const
{
    const auto& cs = of(s);
    return chapter >= 1 && chapter <= cs.size() ? static_cast<int>(cs[chapter - 1].sections.size()) : 0;
}

// The first chapter with exactly that name, numbered from 1; 0 means none, which unitBank(name)
// checks.
int Catalogue::chapterNamed(Subject s, const QString& name) const
{
    const auto& cs = of(s);
    for (qsizetype k = 0; k < cs.size(); ++k) {
        if (cs[k].name == name)
            return static_cast<int>(k) + 1;
    }
    return 0;
}

// The table order must match the order of Document's alternatives, since the variant index selects
// the entry.
Kind kindOf(const Document& d)
{
    static const Kind kinds[] = {Kind::Practice, Kind::Calculation, Kind::Paper, Kind::Unit,
                                 Kind::Outline, Kind::Syllabus, Kind::Catalogue};
    return kinds[d.index()];
}

// AccountingBasics, SingleChoice, chapter 2, section 3 gives
// "practice/AccountingBasics/SingleChoice/2-3.json"; CaseAnalysis with set 1 gives
// ".../CaseAnalysis/2-3-1.json". Other types ignore set.
QString practicePath(Subject s, QuestionType t, int chapter, int section, int set)
{
    QString p = QStringLiteral("practice/%1/%2/%3-%4").arg(subjectName(s), typeName(t)).arg(chapter).arg(section);
    if (t == QuestionType::CaseAnalysis)
        p += QStringLiteral("-%1").arg(set);
    return p + QStringLiteral(".json");
}

QString calculationPath(Subject s, int chapter, int section, int set)
{
    return QStringLiteral("calculation/%1/%2-%3-%4.json").arg(subjectName(s)).arg(chapter).arg(section).arg(set);
}

QString paperPath(Subject s, int number) { return QStringLiteral("paper/%1/%2.json").arg(subjectName(s)).arg(number); }
QString unitPath(Subject s, int chapter) { return QStringLiteral("unit/%1/%2.json").arg(subjectName(s)).arg(chapter); }
QString outlinePath(Subject s, int chapter, int section)
{
    return QStringLiteral("outline/%1/%2-%3.json").arg(subjectName(s)).arg(chapter).arg(section);
}
QString syllabusPath(Subject s, int chapter)
{
    return QStringLiteral("syllabus/%1/%2.json").arg(subjectName(s)).arg(chapter);
}
QString cataloguePath() { return QStringLiteral("catalogue.json"); }

QString paperSetName(int number) { return QStringLiteral("全真模拟试题（第%1套）").arg(number); }

Library::Library(QString root, bool logFaults) : m_root(std::move(root)), m_logFaults(logFaults) {}
Library::~Library() = default;

// On a miss the file is read once and the result cached, failures included, so a bad file is
// parsed and logged only once. A file that cannot be opened is cached with neither a document nor
// an error.
const Library::Entry& Library::entry(const QString& path) const
{
    auto it = m_cache.find(path);
    if (it != m_cache.end())
        return it->second;
    Entry e;
    QFile f(m_root + QLatin1Char('/') + path);
    if (f.open(QIODevice::ReadOnly)) {
        // Only Fault is caught, and the message goes into the entry instead of the caller.
        try {
            e.doc = std::make_unique<Document>(parse(f.readAll(), path));
        } catch (const Fault& fault) {
            e.error = fault.message;
            if (m_logFaults)
                qWarning().noquote() << "content:" << m_root + QLatin1Char('/') + path << "cannot be read:" << fault.message;
        }
    }
    return m_cache.emplace(path, std::move(e)).first->second;
}

template <class T> const T* Library::get(const QString& path) const
{
    const Entry& e = entry(path);
    // Null when the file did not parse or holds a different kind of document.
    return e.doc ? std::get_if<T>(e.doc.get()) : nullptr;
}

const QuestionSet* Library::questionSet(Subject s, QuestionType t, int chapter, int section, int set) const
{
    return get<QuestionSet>(practicePath(s, t, chapter, section, set));
}

const CalculationSet* Library::calculationSet(Subject s, int chapter, int section, int set) const
{
    return get<CalculationSet>(calculationPath(s, chapter, section, set));
}

const PaperSet* Library::paperSet(Subject s, int number) const { return get<PaperSet>(paperPath(s, number)); }

const PaperSet* Library::paperSet(Subject s, const QString& setName) const
{
    // Matches the name against the title of each number from 1 to 20.
    for (int n = 1; n <= 20; ++n) {
        if (setName == paperSetName(n))
            return paperSet(s, n);
    }
    return nullptr;
}

const UnitBank* Library::unitBank(Subject s, int chapter) const { return get<UnitBank>(unitPath(s, chapter)); }

const UnitBank* Library::unitBank(Subject s, const QString& name) const
{
    // Goes through the catalogue's chapter names; with no catalogue or no such chapter the result
    // is null.
    const Catalogue* c = catalogue();
    const int chapter = c ? c->chapterNamed(s, name) : 0;
    return chapter ? unitBank(s, chapter) : nullptr;
}

const Outline* Library::outline(Subject s, int chapter, int section) const
{
    return get<Outline>(outlinePath(s, chapter, section));
}

const SyllabusText* Library::syllabus(Subject s, int chapter) const
{
    return get<SyllabusText>(syllabusPath(s, chapter));
}

const Catalogue* Library::catalogue() const { return get<Catalogue>(cataloguePath()); }

const Document* Library::document(const QString& path) const { return entry(path).doc.get(); }

// Answers from the directory listing, without reading the file.
bool Library::exists(const QString& path) const { return documents().contains(path); }

QStringList Library::documents() const
{
    // The root is scanned once; later calls return the stored list, so files added afterwards are
    // not seen. Paths are made relative by cutting the root and its slash.
    if (!m_paths) {
        QStringList paths;
        QDirIterator it(m_root, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next().mid(m_root.size() + 1);
        std::sort(paths.begin(), paths.end(), naturalLess);
        m_paths = paths;
    }
    return *m_paths;
}

QStringList Library::documents(Kind k) const
{
    // The catalogue is a single file at the root, not inside a directory named after its kind.
    if (k == Kind::Catalogue)
        return exists(cataloguePath()) ? QStringList{cataloguePath()} : QStringList{};
    const QString prefix = areaOf(k) + QLatin1Char('/');
    QStringList out;
    for (const QString& p : documents()) {
        if (p.startsWith(prefix))
            out << p;
    }
    return out;
}

// Goes through the cache, so the first call parses every listed document and later calls only look
// them up; returns how many parsed.
int Library::loadAll() const
{
    int readable = 0;
    for (const QString& p : documents()) {
        if (entry(p).doc)
            ++readable;
    }
    return readable;
}

QString Library::error(const QString& path) const
{
    const auto it = m_cache.find(path);
    // Empty for a path never requested, read without fault, or not openable.
    return it == m_cache.end() ? QString() : it->second.error;
}

QStringList Library::errors() const
{
    QStringList out;
    for (const auto& [path, e] : m_cache) {
        if (!e.error.isEmpty())
            out << path + QStringLiteral(": ") + e.error;
    }
    // Each entry is "path: message", naturally sorted by path.
    std::sort(out.begin(), out.end(), naturalLess);
    return out;
}

Library& library()
{
    // Built on first call and kept for the life of the process.
    static Library lib(QStringLiteral(":/content"));
    return lib;
}

namespace {
// Not owned: whoever sets it must keep the library alive until it is reset to null, which brings
// library() back.
const Library* g_windowLibrary = nullptr;
} // namespace

const Library& windowLibrary() { return g_windowLibrary ? *g_windowLibrary : library(); }
void setWindowLibrary(const Library* l) { g_windowLibrary = l; }

// These forwarders always use library(), never the window library set above.
const QuestionSet* questionSet(Subject s, QuestionType t, int chapter, int section, int set)
{
    return library().questionSet(s, t, chapter, section, set);
}
const CalculationSet* calculationSet(Subject s, int chapter, int section, int set)
{
    return library().calculationSet(s, chapter, section, set);
}
const PaperSet* paperSet(Subject s, int number) { return library().paperSet(s, number); }
const PaperSet* paperSet(Subject s, const QString& setName) { return library().paperSet(s, setName); }
const UnitBank* unitBank(Subject s, int chapter) { return library().unitBank(s, chapter); }
const UnitBank* unitBank(Subject s, const QString& name) { return library().unitBank(s, name); }
const Outline* outline(Subject s, int chapter, int section) { return library().outline(s, chapter, section); }
const SyllabusText* syllabus(Subject s, int chapter) { return library().syllabus(s, chapter); }
const Catalogue* catalogue() { return library().catalogue(); }
QStringList documents(Kind k) { return library().documents(k); }
int loadAll() { return library().loadAll(); }

} // namespace content
