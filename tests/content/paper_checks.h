#pragma once

// The checks the financial-regulations paper tables share. A table states
// what is particular to its paper (its cases, the parts with another blank,
// the stems that mark the answer with underscores) in a Paper value and runs
// these on it; what every paper must hold lives here once.

#include "content/rows.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace paper_checks {

using namespace content_rows;

inline const QString kMarker = QStringLiteral("请根据上述资料回答下列问题：");
inline const QString kCrLf = QStringLiteral("\r\n");

// Every bracket blank the papers know. A text is counted against all of
// them, so a second blank of another form shows too.
inline const QStringList kBlankForms = {
    QStringLiteral("（）"), QStringLiteral("（ ）"), QStringLiteral("(\u3000\u3000)"),
    QStringLiteral("（\u3000 ）"), QStringLiteral("（ \u3000）"),
};
// The blank a case part holds unless its paper lists it otherwise.
inline const QString kPartBlank = QStringLiteral("（）");

// The display sizes the paper pages were laid out for.
constexpr qsizetype kStemChars = 264;
constexpr qsizetype kAnalysisChars = 332;
constexpr qsizetype kOptionChars = 82;

// One case stem (element 61 or 62) and the keys of its five parts.
struct CaseShape {
    int item;
    int caseLines;                 // lines before the marker
    std::array<int, 5> keyLetters; // letters of the keys of parts (1) to (5)
    QStringList events = {};       // openings of the lines after the introduction
    QString opening = {};          // how the case text begins, where pinned
    QString facts = {};            // opening of a closing line of given facts
    int indented = 0;              // opening paragraphs indented by two blanks
};

// A case part whose blank is not the plain one.
struct OtherBlank {
    int item;
    int part;                          // 1 to 5
    QString form;                      // the bracket blank it holds, or empty
    QList<qsizetype> underscores = {}; // the underscore runs it holds instead
};

struct CasePart {
    int item;
    int part; // 1 to 5
};

// ASCII text the punctuation look lets pass in one element, such as the
// half-width event numbers of a case.
struct AsciiAllowance {
    int item;
    QString pattern;
};

struct Paper {
    int number;
    std::vector<CaseShape> cases;
    std::pair<qsizetype, qsizetype> caseChars; // the stem sizes the case sheet's text box takes
    QStringList choiceBlanks = {QStringLiteral("（）")}; // the forms the choice stems use
    QSet<int> underscoreStems = {};                     // choice stems marking the answer with underscores
    std::vector<OtherBlank> otherBlanks = {};
    std::optional<CasePart> spacedOptions = {}; // the part setting a blank after each option letter
    std::optional<AsciiAllowance> ascii = {};
};

inline const PaperSet* paper(int number) { return paperSet(FinancialRegulations, number); }

inline const QuestionRecord* element(int number, int i)
{
    const PaperSet* p = paper(number);
    return p ? p->item(i) : nullptr;
}

inline std::string at(int i) { return "element " + std::to_string(i); }

inline qsizetype blanksIn(const QString& s, const QStringList& forms = kBlankForms)
{
    qsizetype n = 0;
    for (const QString& f : forms)
        n += s.count(f);
    return n;
}

// The lengths of the underscore runs in a text, in order.
inline QList<qsizetype> underscoreRuns(const QString& s)
{
    static const QRegularExpression run(QStringLiteral("_+"));
    QList<qsizetype> lengths;
    for (auto it = run.globalMatch(s); it.hasNext();)
        lengths << it.next().capturedLength();
    return lengths;
}

inline QStringList stemLines(const QuestionRecord* r)
{
    return r && r->hasStem ? r->stem.split(kCrLf) : QStringList();
}

// The element that holds the key of part p (0 to 4) of a case: parts of
// case 61 are 61 to 65, of case 62 are 66 to 70.
inline int partElement(const CaseShape& c, int p) { return (c.item == 61 ? 60 : 65) + p + 1; }

inline bool isOptionLine(const QString& s)
{
    return s.size() > 1 && s[0] >= u'A' && s[0] <= u'D' && s[1] == u'.';
}

// The chooser finds the paper by its exact text only: no width folding, no
// trimming. Both subjects name their papers alike.
inline void expectChooserName(int number, const QString& name, Subject subject = FinancialRegulations)
{
    const PaperSet* p = paperSet(subject, number);
    ASSERT_TRUE(p) << "paper " << number;
    EXPECT_EQ(paperSetName(number), name);
    EXPECT_EQ(paperSet(subject, name), p);
    QString halfWidth = name;
    halfWidth.replace(u'（', u'(').replace(u'）', u')');
    EXPECT_EQ(paperSet(subject, halfWidth), nullptr);
    EXPECT_EQ(paperSet(subject, name + QLatin1Char(' ')), nullptr);
}

struct TrueFalseCounts {
    int ticks;
    int crosses;
};

// What the chooser's paper hands the pages: 62 stems (60 questions and two
// cases), options for the 40 choice questions, a key and an analysis for
// every element.
inline void expectWholePaper(const QString& name, std::optional<TrueFalseCounts> trueFalse = {})
{
    const PaperSet* p = paperSet(FinancialRegulations, name);
    ASSERT_TRUE(p) << name.toStdString();
    int stems = 0, options = 0, keys = 0, analyses = 0, ticks = 0, crosses = 0;
    for (int i = 1; i <= 70; ++i) {
        const QuestionRecord* r = p->item(i);
        ASSERT_TRUE(r) << at(i);
        stems += r->hasStem;
        keys += r->hasKey;
        analyses += r->hasAnalysis;
        if (i > 40 && i <= 60) {
            ticks += r->key == QStringLiteral("√");
            crosses += r->key == QStringLiteral("×");
        }
        if (!r->hasOptions)
            continue;
        for (int k = 0; k < 4; ++k) {
            const QString& o = r->option(k);
            ++options;
            // The page shows the stored text as the option line: the letter,
            // the full stop, the wording at once.
            EXPECT_TRUE(o.startsWith(QStringLiteral("%1.").arg(QChar(u'A' + k)))) << at(i) << ": " << o.toStdString();
            ASSERT_GT(o.size(), 2) << at(i);
            EXPECT_FALSE(o[2].isSpace()) << at(i) << ": " << o.toStdString();
        }
    }
    EXPECT_EQ(stems, 62);
    EXPECT_EQ(options, 160);
    EXPECT_EQ(keys, 70);
    EXPECT_EQ(analyses, 70);
    if (trueFalse) {
        EXPECT_EQ(ticks, trueFalse->ticks);
        EXPECT_EQ(crosses, trueFalse->crosses);
    }
}

// The case sheet composes the ticked letters and compares them whole, so a
// part key with a letter too many or too few can never be matched.
inline void expectPartKeys(const Paper& paper)
{
    for (const CaseShape& c : paper.cases) {
        for (int p = 0; p < 5; ++p) {
            const int u = partElement(c, p);
            const QuestionRecord* r = element(paper.number, u);
            ASSERT_TRUE(r && r->hasKey) << at(u);
            EXPECT_TRUE(isSortedLetters(r->key, 1, 4)) << at(u) << " " << r->key.toStdString();
            EXPECT_EQ(r->key.size(), c.keyLetters[p]) << at(u) << " " << r->key.toStdString();
            EXPECT_TRUE(r->hasAnalysis && !r->analysis.isEmpty() && !r->analysis.contains(kCrLf)) << at(u);
            EXPECT_TRUE(r->analysis.endsWith(u'。')) << at(u);
            // Elements 61 and 62 pair the case stems with parts (1) and (2)
            // of case 1; part options live in the stem.
            EXPECT_EQ(r->hasStem, u <= 62) << at(u);
            EXPECT_FALSE(r->hasOptions) << at(u);
        }
    }
}

// Four option texts that open with their letter, hold no blank and differ;
// `spaced` options set one blank after the letter, all others open with
// their wording at once.
inline void expectOptions(const QStringList& options, const std::string& where, bool spaced = false)
{
    ASSERT_EQ(options.size(), 4) << where;
    QStringList bodies;
    for (int k = 0; k < 4; ++k) {
        const QString& o = options[k];
        ASSERT_TRUE(o.startsWith(QStringLiteral("%1.").arg(QChar(u'A' + k)))) << where << " " << o.toStdString();
        ASSERT_GT(o.size(), spaced ? 3 : 2) << where << " " << o.toStdString();
        EXPECT_EQ(o[2] == u' ', spaced) << where << " " << o.toStdString();
        EXPECT_FALSE(o[spaced ? 3 : 2].isSpace()) << where << " " << o.toStdString();
        EXPECT_EQ(blanksIn(o), 0) << where << " " << o.toStdString();
        bodies << o.mid(spaced ? 3 : 2);
    }
    bodies.removeDuplicates();
    EXPECT_EQ(bodies.size(), 4) << where << ": options repeat";
}

inline const OtherBlank* otherBlank(const Paper& paper, int item, int part)
{
    for (const OtherBlank& b : paper.otherBlanks) {
        if (b.item == item && b.part == part)
            return &b;
    }
    return nullptr;
}

// The case sheet shows a case stem as it stands and finds its parts by line:
// the case text, the marker, then five parts of a question and four options.
inline void expectCaseLayout(const Paper& paper)
{
    int underscoreParts = 0;
    int spacedOptionLines = 0;
    for (const CaseShape& c : paper.cases) {
        const QuestionRecord* r = element(paper.number, c.item);
        ASSERT_TRUE(r && r->hasStem) << at(c.item);
        EXPECT_FALSE(r->stem.startsWith(kCrLf) || r->stem.endsWith(kCrLf)) << at(c.item);
        EXPECT_GE(r->stem.size(), paper.caseChars.first) << at(c.item);
        EXPECT_LE(r->stem.size(), paper.caseChars.second) << at(c.item);
        const QStringList ls = stemLines(r);
        ASSERT_EQ(ls.size(), c.caseLines + 26) << at(c.item);
        EXPECT_EQ(ls.count(kMarker), 1) << at(c.item);
        ASSERT_EQ(ls.indexOf(kMarker), c.caseLines) << at(c.item);
        for (qsizetype n = 0; n < ls.size(); ++n) {
            const bool indented = n < c.indented;
            if (indented) {
                EXPECT_TRUE(ls[n].startsWith(QStringLiteral("  "))) << at(c.item) << " line " << n + 1;
            }
            const QString body = ls[n].mid(indented ? 2 : 0);
            EXPECT_FALSE(body.isEmpty()) << at(c.item) << " line " << n + 1;
            EXPECT_EQ(body.trimmed(), body) << at(c.item) << " line " << n + 1;
        }

        // The case text: one paragraph carries no event number; otherwise an
        // introduction closing on a colon leads the numbered lines.
        if (!c.opening.isEmpty()) {
            EXPECT_TRUE(ls[0].startsWith(c.opening)) << at(c.item) << " " << ls[0].toStdString();
        }
        if (c.caseLines == 1) {
            EXPECT_FALSE(ls[0].startsWith(u'(') || ls[0].startsWith(u'（')) << at(c.item) << ": one paragraph, no event number";
        } else if (c.indented == 0) {
            EXPECT_TRUE(ls[0].endsWith(u'：')) << at(c.item) << " " << ls[0].toStdString();
        }
        ASSERT_LT(c.events.size(), c.caseLines) << at(c.item);
        for (qsizetype e = 0; e < c.events.size(); ++e)
            EXPECT_TRUE(ls[1 + e].startsWith(c.events[e])) << at(c.item) << " " << ls[1 + e].toStdString();
        if (!c.facts.isEmpty()) {
            EXPECT_TRUE(ls[c.caseLines - 1].startsWith(c.facts)) << at(c.item) << " " << ls[c.caseLines - 1].toStdString();
        }
        for (int n = 0; n < c.caseLines; ++n) {
            EXPECT_EQ(blanksIn(ls[n]), 0) << at(c.item) << " case line " << n + 1;
            EXPECT_TRUE(underscoreRuns(ls[n]).isEmpty()) << at(c.item) << " case line " << n + 1;
        }

        for (int p = 0; p < 5; ++p) {
            const QString& part = ls[c.caseLines + 1 + p * 5];
            const QString number = QStringLiteral("（%1）").arg(p + 1);
            const std::string where = at(c.item) + " part " + std::to_string(p + 1);
            ASSERT_TRUE(part.startsWith(number)) << where << " " << part.toStdString();
            const QString question = part.mid(number.size());
            const OtherBlank* other = otherBlank(paper, c.item, p + 1);
            if (other && other->form.isEmpty()) {
                EXPECT_EQ(blanksIn(question), 0) << where << " " << part.toStdString();
                EXPECT_EQ(underscoreRuns(question), other->underscores) << where << " " << part.toStdString();
            } else {
                EXPECT_EQ(blanksIn(question), 1) << where << " " << part.toStdString();
                EXPECT_EQ(question.count(other ? other->form : kPartBlank), 1) << where << " " << part.toStdString();
                EXPECT_TRUE(underscoreRuns(question).isEmpty()) << where << " " << part.toStdString();
            }
            underscoreParts += underscoreRuns(part).isEmpty() ? 0 : 1;
            const QStringList options = ls.mid(c.caseLines + 2 + p * 5, 4);
            const bool spaced = paper.spacedOptions && paper.spacedOptions->item == c.item && paper.spacedOptions->part == p + 1;
            expectOptions(options, where, spaced);
            for (const QString& o : options)
                spacedOptionLines += o.size() > 2 && o[2] == u' ' ? 1 : 0;
        }
        EXPECT_TRUE(ls.back().startsWith(QStringLiteral("D."))) << at(c.item);
    }
    qsizetype listedUnderscoreParts = 0;
    for (const OtherBlank& b : paper.otherBlanks)
        listedUnderscoreParts += b.form.isEmpty() ? 1 : 0;
    EXPECT_EQ(underscoreParts, listedUnderscoreParts);
    EXPECT_EQ(spacedOptionLines, paper.spacedOptions ? 4 : 0);
}

// A choice stem holds one blank of its paper's forms (or, where listed, one
// underscore run), a statement none; ASCII brackets appear only as a blank.
inline void expectChoiceStems(const Paper& paper)
{
    for (int i = 1; i <= 60; ++i) {
        const QuestionRecord* r = element(paper.number, i);
        ASSERT_TRUE(r && r->hasStem) << at(i);
        const bool underscores = paper.underscoreStems.contains(i);
        const qsizetype want = i <= 40 && !underscores ? 1 : 0;
        EXPECT_EQ(blanksIn(r->stem), want) << at(i) << " " << r->stem.toStdString();
        EXPECT_EQ(blanksIn(r->stem, paper.choiceBlanks), want) << at(i) << " " << r->stem.toStdString();
        EXPECT_EQ(underscoreRuns(r->stem).size(), underscores ? 1 : 0) << at(i) << " " << r->stem.toStdString();
        const QString rest = QString(r->stem).remove(QStringLiteral("(\u3000\u3000)"));
        EXPECT_FALSE(rest.contains(u'(') || rest.contains(u')')) << at(i) << " " << r->stem.toStdString();
        EXPECT_TRUE(r->stem.endsWith(u'。')) << at(i) << " " << r->stem.toStdString();
        EXPECT_TRUE(r->analysis.endsWith(u'。')) << at(i) << " " << r->analysis.toStdString();
    }
}

// The 40 choice questions carry options, the statements none.
inline void expectChoiceOptions(const Paper& paper)
{
    for (int i = 1; i <= 60; ++i) {
        const QuestionRecord* r = element(paper.number, i);
        ASSERT_TRUE(r) << at(i);
        EXPECT_EQ(r->hasOptions, i <= 40) << at(i);
        if (i <= 40)
            expectOptions({r->optionA, r->optionB, r->optionC, r->optionD}, at(i));
    }
}

// Every text fits the page it shows on, and every analysis closes.
inline void expectDisplaySizes(const Paper& paper)
{
    for (int i = 1; i <= 70; ++i) {
        const QuestionRecord* r = element(paper.number, i);
        ASSERT_TRUE(r) << at(i);
        if (i <= 60) {
            EXPECT_LE(r->stem.size(), kStemChars) << at(i);
            EXPECT_TRUE(r->stem.endsWith(u'。')) << at(i);
        }
        EXPECT_LE(r->analysis.size(), kAnalysisChars) << at(i);
        EXPECT_TRUE(r->analysis.endsWith(u'。')) << at(i) << " " << r->analysis.toStdString();
        for (int k = 0; r->hasOptions && k < 4; ++k)
            EXPECT_LE(r->option(k).size(), kOptionChars) << at(i) << " option " << char('A' + k);
    }
    for (const CaseShape& c : paper.cases) {
        for (const QString& line : stemLines(element(paper.number, c.item))) {
            if (isOptionLine(line)) {
                EXPECT_LE(line.size(), kOptionChars) << at(c.item) << " " << line.toStdString();
            }
        }
    }
}

// Sentence punctuation is full-width: the ASCII full stop stands only behind
// an option letter, other ASCII marks only where the paper allows them.
inline void expectFullWidthPunctuation(const Paper& paper)
{
    const QString halfWidth = QStringLiteral(",;:?!().");
    const QRegularExpression allowed(paper.ascii ? paper.ascii->pattern : QString());
    for (int i = 1; i <= 70; ++i) {
        const QuestionRecord* r = element(paper.number, i);
        ASSERT_TRUE(r) << at(i);
        QStringList texts = {r->analysis};
        texts << stemLines(r);
        if (r->hasOptions)
            texts << r->optionA << r->optionB << r->optionC << r->optionD;
        for (QString t : texts) {
            if (isOptionLine(t))
                t = t.mid(2);
            if (paper.ascii && paper.ascii->item == i)
                t.remove(allowed);
            for (QChar ch : t)
                EXPECT_FALSE(halfWidth.contains(ch)) << at(i) << ": " << t.toStdString();
        }
    }
}

// No question, case part question or analysis comes twice in a paper.
inline void expectNoRepeats(const Paper& paper)
{
    QHash<QString, std::string> questions;
    QHash<QString, int> analyses;
    auto question = [&](const QString& q, const std::string& where) {
        EXPECT_FALSE(questions.contains(q)) << where << " repeats " << questions.value(q) << ": " << q.toStdString();
        questions.insert(q, where);
    };
    for (int i = 1; i <= 60; ++i) {
        const QuestionRecord* r = element(paper.number, i);
        ASSERT_TRUE(r) << at(i);
        question(r->stem, at(i));
    }
    for (const CaseShape& c : paper.cases) {
        const QStringList ls = stemLines(element(paper.number, c.item));
        const qsizetype m = ls.indexOf(kMarker);
        ASSERT_GE(m, 0) << at(c.item);
        for (int p = 0; p < 5 && m + 1 + p * 5 < ls.size(); ++p)
            question(ls[m + 1 + p * 5].mid(3), at(partElement(c, p))); // without the part number
    }
    for (int i = 1; i <= 70; ++i) {
        const QuestionRecord* r = element(paper.number, i);
        ASSERT_TRUE(r) << at(i);
        EXPECT_FALSE(analyses.contains(r->analysis)) << at(i) << " repeats the analysis of element " << analyses.value(r->analysis);
        analyses.insert(r->analysis, i);
    }
}

} // namespace paper_checks
