/*
 * Grades the typed parts of an accounting basics paper. Parts 61–65 come from the calculation
 * page's amount boxes and parts 66–70 from the entry page's option buttons and account and amount
 * boxes. Pages are read by name and never loaded just for reading, so an unloaded page counts as
 * blank. Each part is marked on its state cell and on its page label, and a right part earns 2
 * points, for 20 in all.
 */
#include "exam/typed_answers.h"

#include "exam/mock_paper.h"

#include "core/module1.h"
#include "forms/named.h"

namespace exam {

using forms::Label;
using forms::OptionButton;
using forms::TextBox;

namespace {

const QString kCalculationPage = QStringLiteral("Form69");
const QString kEntryPage = QStringLiteral("Form72");

struct AmountPart {
    const char* box;
    const char* label;
};
const AmountPart kAmounts[] = {
    {"Text6", "Label47"}, {"Text5", "Label50"}, {"Text4", "Label51"}, {"Text3", "Label52"}, {"Text2", "Label53"}};
const char* const kEntryLabels[] = {"Label46", "Label39", "Label37", "Label40", "Label38"};

// Thirty entry lines, indexed 0–29. Each row holds the EntryMark indices and Text2 box indices
// that composeEntryString reads for that line.
const EntryLine kLines[30] = {
    {0, 1, 0, 1},     {3, 2, 2, 3},     {4, 5, 4, 5},     {6, 7, 7, 6},     {8, 9, 9, 8},     {10, 11, 11, 10},
    {13, 12, 12, 13}, {14, 15, 15, 14}, {17, 16, 17, 16}, {19, 18, 18, 19}, {21, 20, 20, 21}, {23, 22, 22, 23},
    {24, 25, 24, 25}, {26, 27, 27, 26}, {28, 29, 29, 28}, {30, 31, 31, 30}, {33, 32, 32, 33}, {34, 35, 34, 35},
    {36, 37, 37, 36}, {38, 39, 39, 38}, {40, 41, 41, 40}, {43, 42, 42, 43}, {44, 45, 44, 45}, {46, 47, 47, 46},
    {48, 49, 49, 48}, {51, 50, 50, 51}, {53, 52, 52, 53}, {55, 54, 54, 55}, {57, 56, 56, 57}, {59, 58, 58, 59},
};

QString trimBlanks(const QString& s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    // Only ASCII spaces are stripped. For example, "  a b " gives "a b", and a string of spaces
    // gives an empty result.
    while (from < to && s.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && s.at(to - 1) == QLatin1Char(' '))
        --to;
    return s.mid(from, to - from);
}

// A page that is not loaded has nothing typed; reading it must not load it.
QString boxText(const QString& page, const char* name, int index = -1)
{
    if (!forms::isLoadedNamed(page))
        return {};
    auto* box = forms::namedControl<TextBox>(page, QString::fromLatin1(name), index);
    return box ? answerText(box->text()) : QString();
}

// The answered and correct marks of one part on a cell or a part label.
void mark(Label* l, bool answered, bool right, forms::Color unanswered)
{
    if (!l)
        return;
    if (answered)
        l->setBackColor(core::ColorAnswered);
    else if (l->backColor() == core::ColorAnswered)
        l->setBackColor(unanswered);
    l->setForeColor(right ? core::ColorCorrect : l->designForeColor());
}

// Returns the part's points.
int markPart(int index, Label* partLabel, const QString& answer)
{
    const bool answered = !answer.isEmpty();
    const bool right = answered && answer == core::module1().AnswerKey(index).toText();
    mark(stateCell(index), answered, right, core::ColorUnanswered);
    if (partLabel)
        mark(partLabel, answered, right, partLabel->designBackColor());
    return right ? 2 : 0;
}

} // namespace

const EntryLine& entryLine(int line) { return kLines[line]; }

const std::vector<int>& partLines(int part)
{
    static const std::vector<int> parts[5] = {
        {0, 1, 2, 3, 4}, {15, 16, 17, 18, 19, 25}, {6, 7, 8, 9, 10}, {20, 21, 22, 23, 24, 26}, {5, 11, 12, 13, 14, 27, 28, 29}};
    // part runs from 1 to 5.
    return parts[part - 1];
}

QString answerText(const QString& typed)
{
    // Example: "  12 000\r\n" gives "12 000"; inner spaces stay.
    QString s = typed;
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    return trimBlanks(s);
}

QString composeEntryString(int part)
{
    const core::Module1& m = core::module1();
    QString s;
    for (int line : partLines(part)) {
        const EntryLine& l = kLines[line];
        // Each line adds debit mark, credit mark, account and amount, with no separators. Empty
        // lines add nothing.
        s += trimBlanks(m.EntryMark(l.debit).toText()) + trimBlanks(m.EntryMark(l.credit).toText()) +
             boxText(kEntryPage, "Text2", l.account) + boxText(kEntryPage, "Text2", l.amount);
    }
    return trimBlanks(s);
}

int gradeTypedAnswers()
{
    int score = 0;
    const bool calculation = forms::isLoadedNamed(kCalculationPage);
    for (int k = 0; k < 5; ++k) {
        // If the calculation page is not loaded, there are no labels and every box reads empty, so
        // parts 61–65 are marked unanswered and score 0.
        Label* l = calculation ? forms::namedControl<Label>(kCalculationPage, QString::fromLatin1(kAmounts[k].label)) : nullptr;
        score += markPart(61 + k, l, boxText(kCalculationPage, kAmounts[k].box));
    }

    core::Module1& m = core::module1();
    const bool entries = forms::isLoadedNamed(kEntryPage);
    // EntryMark is rebuilt from all 60 option buttons before composing, because composeEntryString
    // reads it. Unset buttons or an unloaded page store empty.
    for (int i = 0; i < 60; ++i) {
        auto* o = entries ? forms::namedControl<OptionButton>(kEntryPage, QStringLiteral("Option1"), i) : nullptr;
        m.EntryMark.set(i, o && o->value() ? o->caption() : QString());
    }
    for (int s = 1; s <= 5; ++s)
        m.EntryAnswer.set(s, composeEntryString(s));
    for (int s = 1; s <= 5; ++s) {
        Label* l = entries ? forms::namedControl<Label>(kEntryPage, QString::fromLatin1(kEntryLabels[s - 1])) : nullptr;
        score += markPart(65 + s, l, m.EntryAnswer(s).toText());
    }
    return score;
}

} // namespace exam
