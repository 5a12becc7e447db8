#pragma once

// Read access to the built-in content: question sets, papers, unit banks,
// outlines, syllabus texts and the chapter catalogue. Every document is a JSON
// file embedded as a resource (content/README.md gives the format); a document
// is parsed on its first lookup and kept for the rest of the run.
//
// Lookups never throw and never abort. A key without a document is "no set"
// (nullptr), which the windows answer by writing nothing. A document that
// cannot be read is also nullptr for its callers, and its fault is recorded
// (error(), errors()) and logged once, so the validation tests can fail on it.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <unordered_map>
#include <variant>

namespace content {

// Same order as the subject options of every chooser.
enum class Subject { AccountingBasics = 0, FinancialRegulations = 1, ComputerizedAccounting = 2 };

enum class QuestionType { SingleChoice, MultipleChoice, TrueFalse, CaseAnalysis, PracticalOperation };

enum class Kind { Practice, Calculation, Paper, Unit, Outline, Syllabus, Catalogue };

// The names used in the files and folders, e.g. "FinancialRegulations",
// "SingleChoice", "practice".
QString subjectName(Subject s);
QString typeName(QuestionType t);
QString kindName(Kind k);
std::optional<Subject> subjectFromName(const QString& name);
std::optional<QuestionType> typeFromName(const QString& name);
std::optional<Kind> kindFromName(const QString& name);

// The index of a subject as the choosers number them (0 to 2).
inline int subjectIndex(Subject s) { return static_cast<int>(s); }

// One element i of the question arrays. A document may write only some of its
// fields (a true/false item has no options, a paper's element 63 only a key);
// the has* flags say which, so a loader writes exactly those.
struct QuestionRecord {
    int index = 0; // 1-based, the array index the loader writes
    QString stem;
    QString optionA, optionB, optionC, optionD;
    QString key;
    QString analysis;
    bool hasStem = false;
    bool hasOptions = false;
    bool hasKey = false;
    bool hasAnalysis = false;

    const QString& option(int letter) const; // 0 to 3 for A to D
};

// A practice set of one section and question type; case sets also carry the
// set index and their material.
struct QuestionSet {
    QString path;
    Subject subject{};
    QuestionType type{};
    int chapter = 0; // 1-based, the study window's chapter option
    int section = 0; // 0-based, the study window's list index
    int set = 0;     // 0-based, the set list's index (case sets only)
    QString material;
    QList<QuestionRecord> items; // items[i - 1] is index i

    int count() const { return static_cast<int>(items.size()); }
};

// A calculation exercise: its task text and reference answer.
struct CalculationSet {
    QString path;
    Subject subject{};
    int chapter = 0;
    int section = 0;
    int set = 0;
    QString question;
    QString answer;
};

// A mock paper: the array elements 1 to 70 as its loader writes them.
struct PaperSet {
    QString path;
    Subject subject{};
    int number = 0;              // 1 to 20
    QList<QuestionRecord> items; // items[i - 1] is element i; may stop before 70

    // Element i, or nullptr when the paper writes nothing there.
    const QuestionRecord* item(int index) const;
};

// The 70 items of one unit test; a unit is a chapter of its subject.
struct UnitBank {
    QString path;
    Subject subject{};
    int chapter = 0;
    QString name; // the unit name the chooser lists
    QList<QuestionRecord> items;
};

struct Outline {
    QString path;
    Subject subject{};
    int chapter = 0;
    int section = 0;
    QStringList lines;
    QString text; // lines joined with CR LF
};

// A syllabus chapter, stored in one or more pieces that CR LF joins back into
// the whole text (the syllabus window assembles some chapters piece by piece).
struct SyllabusText {
    QString path;
    Subject subject{};
    int chapter = 0;
    QStringList pieces;
    QString text;
};

// Chapter and section names of each subject, as the study windows list them.
struct Catalogue {
    struct Chapter {
        QString name;
        QStringList sections;
    };
    QString path;
    QHash<int, QList<Chapter>> chapters; // by subjectIndex

    const QList<Chapter>& of(Subject s) const;
    int chapterCount(Subject s) const { return static_cast<int>(of(s).size()); }
    // Empty when there is no such chapter or section.
    QString chapterName(Subject s, int chapter) const;
    QString sectionName(Subject s, int chapter, int section) const;
    int sectionCount(Subject s, int chapter) const;
    // 0 when no chapter has this name (compared exactly).
    int chapterNamed(Subject s, const QString& name) const;
};

using Document = std::variant<QuestionSet, CalculationSet, PaperSet, UnitBank, Outline, SyllabusText, Catalogue>;

Kind kindOf(const Document& d);

// Where each document lives, relative to the content root.
QString practicePath(Subject s, QuestionType t, int chapter, int section, int set = 0);
QString calculationPath(Subject s, int chapter, int section, int set);
QString paperPath(Subject s, int number);
QString unitPath(Subject s, int chapter);
QString outlinePath(Subject s, int chapter, int section);
QString syllabusPath(Subject s, int chapter);
QString cataloguePath();

// The paper-set chooser's text for set n: "全真模拟试题（第n套）".
QString paperSetName(int number);

// The joining rule of multi-line texts.
inline QString joinLines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

class Library {
public:
    // root is a resource folder, ":/content" for the program's own content.
    explicit Library(QString root, bool logFaults = true);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    const QString& root() const { return m_root; }

    // Lookups by key; nullptr when there is no such document (or it is faulty).
    // set is ignored for every type but CaseAnalysis.
    const QuestionSet* questionSet(Subject s, QuestionType t, int chapter, int section, int set = 0) const;
    const CalculationSet* calculationSet(Subject s, int chapter, int section, int set) const;
    const PaperSet* paperSet(Subject s, int number) const;
    // By the chooser's text, compared exactly (no trimming, no width folding).
    const PaperSet* paperSet(Subject s, const QString& setName) const;
    const UnitBank* unitBank(Subject s, int chapter) const;
    // By the unit name the chooser shows, compared exactly; via the catalogue.
    const UnitBank* unitBank(Subject s, const QString& name) const;
    const Outline* outline(Subject s, int chapter, int section) const;
    const SyllabusText* syllabus(Subject s, int chapter) const;
    const Catalogue* catalogue() const;

    // Any document by its path relative to the root.
    const Document* document(const QString& path) const;
    bool exists(const QString& path) const;

    // Paths of the embedded documents, in natural order ("2-10" after "2-9").
    QStringList documents() const;
    QStringList documents(Kind k) const;

    // Parses every document not parsed yet; returns how many are readable.
    int loadAll() const;

    // Why the document at path could not be read; empty when it was read or
    // has not been asked for yet.
    QString error(const QString& path) const;
    // "path: reason" for every faulty document met so far.
    QStringList errors() const;

private:
    struct Entry {
        std::unique_ptr<Document> doc;
        QString error;
    };
    const Entry& entry(const QString& path) const;
    template <class T> const T* get(const QString& path) const;

    QString m_root;
    bool m_logFaults;
    // Node-based, so the documents handed out keep their addresses.
    mutable std::unordered_map<QString, Entry> m_cache;
    mutable std::optional<QStringList> m_paths;
};

// The program's own content (":/content").
Library& library();

// The content the windows read: the program's own, or a library a test puts
// in its place (null restores the program's own).
const Library& windowLibrary();
void setWindowLibrary(const Library* l);

// Shorthands on library().
const QuestionSet* questionSet(Subject s, QuestionType t, int chapter, int section, int set = 0);
const CalculationSet* calculationSet(Subject s, int chapter, int section, int set);
const PaperSet* paperSet(Subject s, int number);
const PaperSet* paperSet(Subject s, const QString& setName);
const UnitBank* unitBank(Subject s, int chapter);
const UnitBank* unitBank(Subject s, const QString& name);
const Outline* outline(Subject s, int chapter, int section);
const SyllabusText* syllabus(Subject s, int chapter);
const Catalogue* catalogue();
QStringList documents(Kind k);
int loadAll();

} // namespace content
