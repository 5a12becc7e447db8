#pragma once

// Structural checks of the content documents.
//
// Two layers. The generic rules hold for every document of a kind whatever
// its data: the fields each question type or paper layout writes, the key
// encodings, non-empty texts, keys that name real chapters and sections.
// The rows add what the bank's tables fix for one document: item counts, key
// distributions, line counts, repeats and the like. A row is a plain struct
// filled with designated initializers; every member has a default, so a row
// names only what it fixes. A row may also waive a rule for one item, where
// the content departs from the format on purpose.
//
// Every check returns its findings as texts that name the document, the item
// and what is wrong; an empty list means the document holds.

#include "content/content.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace content::validation {

enum class Field { Stem, Options, OptionA, OptionB, OptionC, OptionD, Key, Analysis, Material, Question, Answer, Text };

// The rules a row can lift for one item (item 0: the set's own texts).
enum class Rule {
    StemNumber,      // a practice stem opens with its index: "i." ("（i）" in case sets)
    Gap,             // a choice stem holds the answer gap exactly once
    StemEnding,      // row's stemEnding
    AnalysisEnding,  // row's analysisEnding
    OptionPrefix,    // "(A) " to "(D) " in practice sets, "A." to "D." in regulation papers, bare elsewhere
    OptionsDistinct, // the four options of an item differ
    KeyEncoding,     // the key has the form of its question type or item range
    SingleLine,      // one line unless the row lists the text's line count
    Length,          // row's length bounds
    OuterBlanks,     // no text begins or ends with a blank
    NonEmpty,        // no written text is empty
    MaterialIndent,  // every line of a case material begins with two blanks
    TaskHeader,      // computerized-accounting paper tasks 31 to 45 open with their header
    CaseLayout,      // regulation paper questions 61 and 62: marker line, then five parts of five lines
};

struct Waiver {
    int item = 0;
    Rule rule{};
};

// A key string and how many items carry it.
struct KeyCount {
    const char* key = "";
    int count = 0;
};

// Multiple-letter keys by their number of letters.
struct LetterCounts {
    int one = 0;
    int two = 0;
    int three = 0;
    int four = 0;
};

// A text of several lines: its line count and, when given, its length in
// characters (line breaks included). Item 0 with Field::Material names a
// case set's material.
struct Lines {
    Field field = Field::Stem;
    int item = 0;
    int lines = 1;
    int chars = -1;
};

// Bounds on every item's field: characters for lengths, lines for lineRange.
struct Bounds {
    Field field = Field::Stem;
    int min = 0;
    int max = 0;
};

// Item `item` repeats item `of`: the listed fields are equal character for
// character (the stem without its number, since each copy has its own).
struct Repeat {
    int item = 0;
    int of = 0;
    std::vector<Field> fields = {Field::Stem, Field::Options, Field::Key, Field::Analysis};
};

// An exact text of one field.
struct Expect {
    int item = 0;
    Field field = Field::Stem;
    const char* text = "";
};

struct PracticeRow {
    Subject subject{};
    QuestionType type{};
    int chapter = 0;
    int section = 0;
    int set = 0;                            // case sets only
    int count = 0;                          // N, required
    std::vector<KeyCount> keys = {};        // every key string with its count (all of them)
    std::optional<LetterCounts> keyLetters = {};
    std::vector<const char*> keySequence = {}; // the keys of items 1 to N in order
    std::vector<const char*> gaps = {"（）"};  // accepted gap forms; empty: no gap rule
    const char* stemEnding = nullptr;       // every stem ends so
    const char* analysisEnding = nullptr;   // every analysis ends so
    bool optionsDistinct = false;
    bool noOuterBlanks = false;
    bool singleLine = true;                 // item texts are one line except those in `lines`
    std::vector<Lines> lines = {};
    std::vector<Bounds> lineRange = {};     // e.g. task stems of 2 to 15 lines
    std::vector<Bounds> lengths = {};
    std::vector<Repeat> repeats = {};
    std::vector<int> analysisFillsGap = {};    // analysis = stem without number, key's option in the gap
    std::vector<int> analysisRepeatsStem = {}; // analysis = stem without number
    std::vector<Expect> expects = {};
    std::vector<Waiver> waivers = {};
    int materialLines = 0;                  // case sets; 0: not checked
    const char* materialLastLine = nullptr; // case sets: the closing line, exactly
};

struct PracticeKey {
    Subject subject{};
    QuestionType type{};
    int chapter = 0;
    int section = 0;
    int set = 0;
};

// The same item in two sets.
struct CrossRepeat {
    PracticeKey a{};
    int itemA = 0;
    PracticeKey b{};
    int itemB = 0;
    std::vector<Field> fields = {Field::Stem, Field::Options, Field::Key, Field::Analysis};
};

struct CalculationRow {
    Subject subject = Subject::AccountingBasics;
    int chapter = 0;
    int section = 0;
    int set = 0;
    int questionLines = 0; // required
    int answerLines = 0;   // required
    bool noEmptyLines = true;
    int sameQuestionAs = -1; // set index of the same section whose question this one repeats
    std::vector<Expect> expects = {}; // Field::Question or Field::Answer, item 0
};

struct PaperRow {
    Subject subject{};
    int number = 0;
    std::vector<KeyCount> singleKeys = {};    // the single-choice items
    std::optional<LetterCounts> multipleLetters = {};
    std::vector<KeyCount> trueFalseKeys = {};
    std::vector<const char*> partKeys = {};   // keys 61 to 70, exactly
    std::vector<int> amountDigits = {};       // accounting basics 61 to 65: characters of each key
    std::vector<int> entryLines = {};         // accounting basics 66 to 70: lines of each entry key
    bool singleLine = true;                   // texts are one line except those in `lines`
    std::vector<Lines> lines = {};
    std::vector<Repeat> repeats = {};
    std::vector<Expect> expects = {};
    std::vector<Waiver> waivers = {};
};

struct UnitRow {
    Subject subject{};
    int chapter = 0;
    const char* name = nullptr;              // the unit name, when the row pins it
    bool singleLine = true;                  // texts are one line except those in `lines`
    std::vector<Lines> lines = {};
    std::vector<std::vector<int>> caseGroups = {}; // stems equal but for their last line
    std::vector<Repeat> repeats = {};
    std::vector<Expect> expects = {};
    std::vector<Waiver> waivers = {};
};

struct OutlineHeading {
    const char* line = "";
    int items = 0; // item lines under it
};

struct OutlineRow {
    Subject subject{};
    int chapter = 0;
    int section = 0;
    int lines = 0;                           // required
    std::vector<OutlineHeading> headings = {}; // every heading line, exactly
    std::vector<int> emptyLines = {};        // 1-based numbers of the empty lines (all of them)
    std::vector<const char*> exact = {};     // the whole outline, when given
};

struct LineText {
    int line = 0; // 1-based
    const char* text = "";
};

struct SyllabusRow {
    Subject subject{};
    int chapter = 0;
    int lines = 0;                     // required
    std::vector<int> pieceLines = {};  // lines of each piece; empty: one piece
    int requirements = -1;             // requirement lines
    bool requirementsSpaced = false;   // an empty line after each requirement line
    std::vector<int> sectionRuns = {}; // blanks before each section title, in order
    int emptyLines = -1;
    int chars = -1;                    // without the line breaks
    std::vector<LineText> lineTexts = {};
};

// Generic rules, with the waivers a row grants.
QStringList checkGeneric(const Library& lib, const Document& d, const std::vector<Waiver>& waivers = {});
// Reading the document and its generic rules.
QStringList checkDocument(const Library& lib, const QString& path);

// The generic rules and the row's own, on the row's document; a missing or
// unreadable document is a finding too.
QStringList check(const Library& lib, const PracticeRow& row);
QStringList check(const Library& lib, const CrossRepeat& row);
QStringList check(const Library& lib, const CalculationRow& row);
QStringList check(const Library& lib, const PaperRow& row);
QStringList check(const Library& lib, const UnitRow& row);
QStringList check(const Library& lib, const OutlineRow& row);
QStringList check(const Library& lib, const SyllabusRow& row);

// The document a row describes.
QString pathOf(const PracticeRow& row);
QString pathOf(const CalculationRow& row);
QString pathOf(const PaperRow& row);
QString pathOf(const UnitRow& row);
QString pathOf(const OutlineRow& row);
QString pathOf(const SyllabusRow& row);
QString pathOf(const PracticeKey& key);

// Key encodings, shared with the checks of the windows' own tests.
bool isSingleLetter(const QString& key);             // "A" to "D"
bool isSortedLetters(const QString& key, int minLetters, int maxLetters); // "AB", "ACD", ...
bool isTrueFalse(const QString& key);                // "√" or "×"
bool isAmount(const QString& key);                   // digits, a point only before a fraction
int entryLineCount(const QString& key);              // lines of an entry string; 0 when not one

// The outline line heading "考点N": Chinese numerals 一 to 九十九.
QString chineseNumber(int n);

} // namespace content::validation
