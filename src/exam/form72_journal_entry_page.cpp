/*
 * Runs question 62 as a grid of 30 journal-entry lines, each in its own frame with debit and
 * credit options, an account box, a "..." button, an amount box, and add or remove buttons.
 * partLines groups the lines into five parts, and only the first two lines of each part start
 * visible. "+" reveals a part's next line, while "-" clears and hides its own line. "..." stores
 * the line in DialogValue and opens Form144 to fill the account; the picker is unloaded when the
 * page is left or unloaded. m_direction tracks each line's chosen option, so a second click on it
 * takes it back.
 */
#include "exam/form72_journal_entry_page.h"

#include "exam/form144_account_picker.h"
#include "exam/mock_paper.h"
#include "exam/typed_answers.h"

#include "core/module1.h"

namespace exam {

using namespace forms;

namespace {

// Where each line stands in the question frame and which buttons it carries.
struct LinePlace {
    // left and top place the line's frame inside Frame1.
    int left, top;
    int add;    // Command7 element; kOwnAdd: the part's own button; kNone
    int remove; // Command7 element or kNone
};
// These two sentinels are negative, so they can never match a Command7 element.
constexpr int kNone = -1;
constexpr int kOwnAdd = -2;
const LinePlace kPlaces[30] = {
    {480, 3600, kNone, kNone},  {120, 3960, kOwnAdd, kNone}, {120, 4320, 0, 1},         {120, 4680, 2, 3},
    {120, 5040, 4, 5},          {7200, 3600, kNone, kNone},  {3840, 3600, kNone, kNone}, {3480, 3960, kOwnAdd, kNone},
    {3480, 4320, 7, 6},         {3480, 4680, 9, 8},          {3480, 5040, 11, 10},       {6840, 3960, kOwnAdd, kNone},
    {6840, 4320, 12, 13},       {6840, 4680, 14, 15},        {6840, 5040, 16, 17},       {480, 5520, kNone, kNone},
    {120, 5880, kOwnAdd, kNone}, {120, 6240, 18, 19},        {120, 6600, 20, 21},        {120, 6960, 22, 23},
    {3840, 5520, kNone, kNone}, {3480, 5880, kOwnAdd, kNone}, {3480, 6240, 24, 25},      {3480, 6600, 26, 27},
    {3480, 6960, 28, 29},       {120, 7320, 31, 30},         {3480, 7320, 33, 32},       {6840, 5400, 35, 34},
    {6840, 5760, 37, 36},       {6840, 6120, 39, 38},
};

// The add button of each part's second line, by the line.
struct OwnAdd {
    int line;
    const char* button;
};
// These lines, 1, 7, 11, 16 and 21, are exactly the kOwnAdd lines in kPlaces.
const OwnAdd kOwnAdds[] = {{1, "Command6"}, {7, "Command8"}, {11, "Command9"}, {16, "Command10"}, {21, "Command11"}};

struct PartLabel {
    const char* name;
    int left, top;
};
// The position in this array gives the part number, so Label46 is "(1)" and Label38 is "(5)".
const PartLabel kPartLabels[5] = {{"Label46", 120, 3720}, {"Label39", 120, 5640}, {"Label37", 3480, 3720},
                                  {"Label40", 3480, 5640}, {"Label38", 6840, 3720}};

QString frameName(int line) { return QStringLiteral("Frame%1").arg(line + 2); }

const char* ownAddOf(int line)
{
    for (const OwnAdd& o : kOwnAdds)
        if (o.line == line)
            return o.button;
    // Lines without an own add button get null.
    return nullptr;
}

int partOf(int line)
{
    // Parts are numbered 1 to 5; a line listed in no part gives 0.
    for (int s = 1; s <= 5; ++s)
        for (int l : partLines(s))
            if (l == line)
                return s;
    return 0;
}

// The line after `line` in its part, or -1 after the last.
int nextLine(int line)
{
    const std::vector<int>& lines = partLines(partOf(line));
    // The last line of a part, having no successor, gives -1.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == line)
            return lines[i + 1];
    return -1;
}

bool firstTwo(int line)
{
    const std::vector<int>& lines = partLines(partOf(line));
    // lines[0] and lines[1] are read without a check, so each part must list at least two lines.
    return line == lines[0] || line == lines[1];
}

const PageChrome& chrome()
{
    static const PageChrome c = [] {
        PageChrome p = bigQuestionChrome(QStringLiteral("Form72"));
        p.caption = QStringLiteral("全国会计专业技术资格考试");
        p.firstNumber = "62";
        // Without "下一题", the chrome moves 待查 and 试题分析 1200 to the left.
        p.nextButton = false;
        p.frameHeight = 8415;
        p.textHeight = 3255;
        p.buttonTop = 7920;
        p.clientHeight = 10095;
        return p;
    }();
    return c;
}

} // namespace

FormDesign Form72::design()
{
    FormDesign d;
    addPageChrome(d, chrome());
    d.label("Label45").in("Frame1").at(120, 3600, 9975, 4215);
    for (const PartLabel& p : kPartLabels) {
        // The pointer difference from the array start gives 0 for the first entry, which becomes
        // "(1)".
        const int part = static_cast<int>(&p - kPartLabels) + 1;
        d.label(p.name).in("Frame1").at(p.left, p.top, 255, 255).caption(QStringLiteral("(%1)").arg(part))
            .font("宋体", 9, true).back(core::ColorUnanswered);
    }
    for (int line = 0; line < 30; ++line) {
        const LinePlace& at = kPlaces[line];
        const EntryLine& e = entryLine(line);
        const QString frame = frameName(line);
        // Lines without buttons get the narrower 3015 frame; the others need 3375 to fit "+" and
        // "-".
        const bool first = at.add == kNone;
        ControlSpec& f = d.frame(frame).in("Frame1").at(at.left, at.top, first ? 3015 : 3375, 495);
        // Every line after a part's first two starts hidden until "+" reveals it.
        if (!firstTwo(line))
            f.hidden();
        const int tab = 20 + 10 * line;
        // entryLine supplies the Option1 and Text2 element indexes for the line.
        d.option("Option1", e.debit).in(frame).at(120, 120, 495, 255).caption("借").tabIndex(tab);
        d.option("Option1", e.credit).in(frame).at(600, 120, 495, 255).caption("贷").tabIndex(tab + 1);
        d.textBox("Text2", e.account).in(frame).at(1080, 120, 735, 270).multiLine().tabIndex(tab + 2);
        d.button("Command5", line).in(frame).at(1800, 120, 375, 255).caption("...").font("宋体", 12).tabIndex(tab + 3);
        d.textBox("Text2", e.amount).in(frame).at(2160, 120, 735, 270).multiLine().tabIndex(tab + 4);
        if (at.add == kOwnAdd)
            d.button(ownAddOf(line)).in(frame).at(2880, 120, 255, 300).caption("+").tabIndex(tab + 5);
        else if (at.add >= 0)
            d.button("Command7", at.add).in(frame).at(2880, 120, 255, 300).caption("+").tabIndex(tab + 5);
        if (at.remove >= 0)
            d.button("Command7", at.remove).in(frame).at(3120, 120, 255, 300).caption("-").tabIndex(tab + 6);
    }
    addCardCells(d, bigQuestionCells(), {2, 10320, 5040, 480, 480});
    return d;
}

Form72::Form72()
    : BigQuestionPage(design(), chrome(), 62, 62, bigQuestionCells()), Option1(controlArray<OptionButton>("Option1")),
      Text2(controlArray<TextBox>("Text2")), Command5(controlArray<CommandButton>("Command5"))
{
    // -1 means no direction has been chosen on that line.
    m_direction.fill(-1);
    Option1.onClick([this](int i) { directionClicked(i); });
    // The Command5 element index is the line, passed to Form144 through DialogValue.
    Command5.onClick([](int line) {
        core::module1().DialogValue = static_cast<std::int16_t>(line);
        form<Form144>().show();
    });
    for (const OwnAdd& o : kOwnAdds)
        button(o.button).onClick([this, line = o.line] { addLine(line); });
    auto& plusMinus = controlArray<CommandButton>("Command7");
    // One handler serves every Command7 element: it finds the line whose add or remove button is
    // element i and acts on that line.
    plusMinus.onClick([this](int i) {
        for (int line = 0; line < 30; ++line) {
            if (kPlaces[line].add == i)
                addLine(line);
            else if (kPlaces[line].remove == i)
                removeLine(line);
        }
    });
}

Frame& Form72::lineFrame(int line) const
{
    return *dynamic_cast<Frame*>(findControl(frameName(line)));
}

CommandButton* Form72::addButton(int line) const
{
    const LinePlace& at = kPlaces[line];
    if (at.add == kOwnAdd)
        return dynamic_cast<CommandButton*>(findControl(QString::fromLatin1(ownAddOf(line))));
    // First lines, with kNone, get null.
    return at.add >= 0 ? dynamic_cast<CommandButton*>(findControl(QStringLiteral("Command7"), at.add)) : nullptr;
}

CommandButton* Form72::removeButton(int line) const
{
    const int i = kPlaces[line].remove;
    return i >= 0 ? dynamic_cast<CommandButton*>(findControl(QStringLiteral("Command7"), i)) : nullptr;
}

// The page shows itself when it loads; a set-up that only prepares it hides it again.
void Form72::formLoad()
{
    // Focus goes to Text2(0), the first account or amount box entryLine assigns.
    show();
    Text2(0).setFocus();
}

// The picker writes into this page only: it goes with it.
void Form72::formUnload() { forms::unload<Form144>(); }

void Form72::leave()
{
    // The card is repainted by the base class first; unloading the picker afterwards stops it from
    // writing into this page once it is left.
    BigQuestionPage::leave();
    forms::unload<Form144>();
}

void Form72::addLine(int line)
{
    // A line that is already visible stays as it is, and "+" on a part's last line does nothing.
    if (const int next = nextLine(line); next >= 0)
        lineFrame(next).setVisible(true);
}

// A removed line takes its entry with it, so a hidden line never counts.
void Form72::removeLine(int line)
{
    const EntryLine& e = entryLine(line);
    // The options are set silently so directionClicked is not run for them, and m_direction is
    // reset by hand instead.
    Option1(e.debit).setValueSilently(false);
    Option1(e.credit).setValueSilently(false);
    m_direction[static_cast<std::size_t>(line)] = -1;
    Text2(e.account).setText(QString());
    Text2(e.amount).setText(QString());
    lineFrame(line).setVisible(false);
}

// A second click on the chosen direction takes it back.
void Form72::directionClicked(int option)
{
    // The search finds the single line whose debit or credit option was clicked, then stops.
    for (int line = 0; line < 30; ++line) {
        const EntryLine& e = entryLine(line);
        if (option != e.debit && option != e.credit)
            continue;
        int& chosen = m_direction[static_cast<std::size_t>(line)];
        // For example, clicking debit once sets chosen to debit, and clicking it again clears the
        // option and resets chosen to -1.
        if (chosen == option) {
            Option1(option).setValueSilently(false);
            chosen = -1;
        } else {
            chosen = option;
        }
        return;
    }
}

} // namespace exam
