/*
 * Builds and runs every practice window from a MemberSpec. design lays out the controls according
 * to the variant. The constructor binds members to the controls that were created and wires click
 * handlers only where a control exists. formLoad copies the section's question set into
 * core::module1() and shows question 1. Stepping, answer checks and the analysis window all read
 * module1's CurrentQuestion: the step buttons keep it between 1 and QuestionCount, a type switch
 * sets it to 1, and leaving sets it to 0. A type switch or a return hides and unloads this window
 * and shows the next window, found by name.
 */
#include "practice/practice_window.h"

#include "practice/answer_checks.h"

#include "core/module1.h"
#include "forms/named.h"
#include "forms/services.h"
#include "study/study_window.h"

#include <algorithm>

namespace practice {

using namespace forms;

namespace {

// Font specs: family, size, and bold where given.
const FontSpec kSong12Bold{"宋体", 12, true};
const FontSpec kKai12{"楷体_GB2312", 12};
const FontSpec kKai9{"楷体_GB2312", 9};
const FontSpec kHei12{"黑体", 12};
const FontSpec kHei10Bold{"黑体", 10.5, true};
const FontSpec kSong26{"宋体", 26.25};

// The colour names imply red in the low byte and blue in the high byte. Under that layout 0xFFFF,
// the own-type back colour, is the yellow that the header describes.
constexpr Color kBlue = 0xFF0000;
constexpr Color kDarkRed = 0xC0;
constexpr Color kRed = 0xFF;
constexpr Color kOrange = 0x80FF;
constexpr Color kColorActiveType = 0xFFFF;

// Slot order here matches SwitchTarget slots and the ownType mapping: Command2, 3, 4, then 6. Only
// three captions are fixed; the fourth comes from fourthCaption.
const char* const kTypeButtons[] = {"Command2", "Command3", "Command4", "Command6"};
const char* const kTypeCaptions[] = {"单项选择题", "多项选择题", "判断题"};
const char* const kPlaceholders[] = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};

// The calculation window has no step buttons, and neither it nor the practical window has a
// feedback label at the bottom.
bool hasStepButtons(Variant v) { return v != Variant::Calculation; }
bool hasFeedback(Variant v) { return v != Variant::Calculation && v != Variant::Practical; }

} // namespace

const content::Library& library() { return content::windowLibrary(); }
void setLibrary(const content::Library* l) { content::setWindowLibrary(l); }

// Produces nine entries at most, because kOrdinals has nine. A count of 3 gives 第一套, 第二套, 第三套. A
// count of 12 gives nine entries. A count of 0 or less gives an empty list.
QStringList setListEntries(int count)
{
    static const char* const kOrdinals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (count == 1)
        return {QStringLiteral("共一套")};
    QStringList entries;
    for (int s = 0; s < count && s < 9; ++s)
        entries << QStringLiteral("第%1套").arg(QString::fromUtf8(kOrdinals[s]));
    return entries;
}

// ---- design -----------------------------------------------------------------

FormDesign PracticeWindow::design(const MemberSpec& s)
{
    FormDesign d;
    d.name = s.name;
    d.caption = s.caption;
    d.clientWidth = s.clientWidth;
    d.clientHeight = s.clientHeight;
    d.border = BorderStyle::FixedSingle;
    d.maxButton = false;

    // The case window is taller. Frame1 and the bottom row both move down by 1680 (6135 vs 4455,
    // and 7440 vs 5760), so the bottom controls stay below the frame.
    const bool tall = s.variant == Variant::Case;
    const int frame1Height = tall ? 6135 : 4455;
    const int bottom = tall ? 7440 : 5760;

    d.label("Label1").at(480, 240, 855, 375).caption("科目：").fore(kBlue).font(kSong12Bold);
    d.label("Label2").at(1200, 240, 3375, 255).fore(kBlue).font(kSong12Bold);
    d.label("Label4").at(4920, 0, 495, 255).caption("章：").fore(kDarkRed).font(kKai12);
    d.label("Label5").at(5520, 0, 4575, 375).fore(kDarkRed).font(kKai12);
    d.label("Label6").at(4920, 480, 495, 255).caption("节：").fore(kDarkRed).font(kKai12);
    d.label("Label7").at(5520, 480, 4575, 375).fore(kDarkRed).font(kKai12);

    d.frame("Frame1").at(120, 960, 7935, frame1Height);
    switch (s.variant) {
    case Variant::SingleChoice:
        d.textBox("Text1").in("Frame1").at(120, 240, 7695, 1695).multiLine(ScrollBars::Vertical);
        // The single-choice options are indexed 0 to 3, at tops 2040, 2640, 3240 and 3840. Check2
        // below is indexed 1 to 4, and the handlers rely on both index ranges.
        for (int k = 0; k <= 3; ++k)
            d.option("Optbutton", k).in("Frame1").at(120, 2040 + 600 * k, 7695, 495).caption(kPlaceholders[k]);
        break;
    case Variant::MultipleChoice:
        d.textBox("Text1").in("Frame1").at(120, 240, 7695, 1695).multiLine(ScrollBars::Vertical);
        for (int k = 1; k <= 4; ++k)
            d.checkBox("Check2", k).in("Frame1").at(120, 2040 + 600 * (k - 1), 7695, 495).caption("Check1");
        break;
    case Variant::TrueFalse:
        d.textBox("Text1").in("Frame1").at(120, 240, 7695, 2295).multiLine(ScrollBars::Vertical);
        // Index 0 is "√" and index 1 is "×". Option1_Click maps each to the answer text it checks.
        d.option("Option1", 0).in("Frame1").at(1800, 2880, 1695, 855).caption("√").font(kSong26);
        d.option("Option1", 1).in("Frame1").at(4560, 2880, 1695, 855).caption("×").font(kSong26);
        break;
    case Variant::Case:
        // In the case window the locked Text1 holds the material. showQuestion writes each
        // sub-question into Text2.
        d.textBox("Text1").in("Frame1").at(120, 240, 7695, 2775).multiLine(ScrollBars::Vertical).locked();
        d.textBox("Text2").in("Frame1").at(120, 3120, 7695, 1095).multiLine(ScrollBars::Vertical).locked();
        for (int k = 1; k <= 4; ++k)
            d.checkBox("Check2", k).in("Frame1").at(120, 4320 + 450 * (k - 1), 7695, 435).caption("Check1");
        break;
    case Variant::Calculation:
        // The calculation window's Label3 is this caption inside Frame1. hasFeedback is false for
        // this variant, so no second Label3 is added at the bottom, and the constructor binds
        // Label3 to this one.
        d.label("Label8").in("Frame1").at(120, 240, 855, 255).caption("试题：");
        d.textBox("Text1").in("Frame1").at(120, 480, 7695, 2775).multiLine(ScrollBars::Vertical);
        d.label("Label3").in("Frame1").at(120, 3360, 855, 255).caption("解答：");
        d.textBox("Text2").in("Frame1").at(120, 3600, 7695, 375);
        break;
    case Variant::Practical:
        d.textBox("Text1").in("Frame1").at(120, 240, 7695, 4095).multiLine(ScrollBars::Vertical).locked();
        break;
    }

    // Own type frame; the set windows have their set list under a shorter one.
    const bool setList = s.variant == Variant::Case || s.variant == Variant::Calculation;
    // Frame2 is 2895 tall when Frame4 with the set list sits under it. Otherwise it matches
    // Frame1's height.
    d.frame("Frame2").at(8160, 960, 2055, setList ? 2895 : frame1Height).caption(s.frame2Caption);
    for (int slot = 0; slot < 4; ++slot) {
        ControlSpec& b = d.button(kTypeButtons[slot]).in("Frame2")
                             .at(240, 360 + s.typeButtonSpacing * slot, 1575, 495)
                             .caption(slot < 3 ? QString::fromUtf8(kTypeCaptions[slot]) : s.fourthCaption)
                             .font(kHei12).graphical();
        // Uses the same mapping as targetsOf (2→0, 3→1, 4→2, 6→3), so the yellow button is the one
        // whose slot has no target. Form23's fourth button starts hidden.
        if (slot == (s.ownType == 6 ? 3 : s.ownType - 2))
            b.back(kColorActiveType);
        if (slot == 3 && s.name == QLatin1String("Form23"))
            b.hidden();
    }
    if (setList) {
        // Frame4 starts at 3960, just below the shortened Frame2 (960 + 2895 = 3855).
        d.frame("Frame4").at(8160, 3960, 2055, tall ? 3135 : 1455).caption("试题套数");
        d.listBox("List1").in("Frame4").at(120, 360, 1815, tall ? 2535 : 975);
    }

    if (hasFeedback(s.variant))
        d.label("Label3").at(240, bottom, 3495, 375).fore(kRed).font(s.feedbackFont, s.feedbackSize);
    // In the practical window Command1 is visible from the start, next to Command7. In the other
    // windows Command1 starts hidden, except in the calculation window, and a correct answer
    // reveals it.
    if (s.variant == Variant::Practical) {
        d.button("Command7").at(2880, bottom, 1215, 375).caption("开始做题").back(kOrange).font(kHei10Bold).graphical();
        d.button("Command1").at(4200, bottom, 1215, 375).caption("试题评析").font(kHei10Bold);
    } else {
        ControlSpec& c1 = d.button("Command1").at(4200, bottom, 1215, 375).caption("试题评析").back(kOrange)
                              .font(kHei10Bold).graphical();
        if (s.variant != Variant::Calculation)
            c1.hidden();
    }
    if (hasStepButtons(s.variant)) {
        // cmd(0) steps back and cmd(1) steps forward; cmd_Click receives this index.
        d.frame("Frame3").at(5640, bottom - 240, 2415, 735);
        d.button("cmd", 0).in("Frame3").at(240, 240, 855, 375).caption("上一题");
        d.button("cmd", 1).in("Frame3").at(1320, 240, 855, 375).caption("下一题");
    }
    d.button("Command5").at(9000, bottom, 735, 375).caption("返回").font(kKai9);
    return d;
}

// Optional controls are bound as pointers and stay null when design did not create them. Each
// condition mirrors design: Check2 exists for multiple choice and case, Optbutton for single
// choice, Option1 for true/false. A type button whose slot target is empty gets no handler, so
// clicking the own type does nothing.
PracticeWindow::PracticeWindow(const MemberSpec& s)
    : Form(design(s)), Label2(label("Label2")), Label3(findControl("Label3") ? &label("Label3") : nullptr),
      Label5(label("Label5")), Label7(label("Label7")), Text1(textBox("Text1")),
      Text2(findControl("Text2") ? &textBox("Text2") : nullptr), Command1(button("Command1")),
      Command2(button("Command2")), Command3(button("Command3")), Command4(button("Command4")),
      Command5(button("Command5")), Command6(button("Command6")),
      Command7(findControl("Command7") ? &button("Command7") : nullptr),
      cmd(hasStepButtons(s.variant) ? &controlArray<CommandButton>("cmd") : nullptr),
      Optbutton(s.variant == Variant::SingleChoice ? &controlArray<OptionButton>("Optbutton") : nullptr),
      Check2(s.variant == Variant::MultipleChoice || s.variant == Variant::Case ? &controlArray<CheckBox>("Check2")
                                                                                 : nullptr),
      Option1(s.variant == Variant::TrueFalse ? &controlArray<OptionButton>("Option1") : nullptr),
      List1(findControl("List1") ? &listBox("List1") : nullptr), m_spec(s)
{
    if (cmd)
        cmd->onClick([this](int i) { cmd_Click(i); });
    if (Optbutton)
        Optbutton->onClick([this](int) { Optbutton_Click(); });
    if (Check2)
        Check2->onClick([this](int) { Check2_Click(); });
    if (Option1)
        Option1->onClick([this](int) { Option1_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    Command5.onClick([this] { Command5_Click(); });
    CommandButton* typeButtons[] = {&Command2, &Command3, &Command4, &Command6};
    for (int slot = 0; slot < 4; ++slot)
        if (!m_spec.targets[static_cast<std::size_t>(slot)].target.isEmpty())
            typeButtons[slot]->onClick([this, slot] { typeButton_Click(slot); });
    // Only the case and calculation windows have List1. Each gets its own list handler.
    if (List1) {
        if (s.variant == Variant::Case)
            List1->onClick([this] { caseList_Click(); });
        else
            List1->onClick([this] { calculationList_Click(); });
    }
    if (Command7)
        Command7->onClick([this] { Command7_Click(); });
}

// ---- load -------------------------------------------------------------------

PracticeWindow::StudySection PracticeWindow::studySection() const
{
    // A reference by name loads the study window when it is not loaded.
    auto* study = dynamic_cast<study::StudyWindow*>(formNamed(m_spec.studyWindow));
    // With no study window of that name, or one that is not a StudyWindow, the result is {0, -1}.
    // That pair matches no fourth-type section, and loadSet then asks the library for chapter 0,
    // section -1.
    if (!study)
        return {};
    return {study->chapter(), study->section()};
}

bool PracticeWindow::offersFourthType(const StudySection& at) const
{
    return std::find(m_spec.fourthSections.begin(), m_spec.fourthSections.end(), Section{at.chapter, at.section})
           != m_spec.fourthSections.end();
}

// The case and calculation windows return early. Their list loaders handle the first question, and
// the Text1 font, the Label3 reset and showQuestion(1) below are skipped for them. The practical
// window skips the Command1 and Command6 setup and goes straight to loadSet.
void PracticeWindow::formLoad()
{
    switch (m_spec.variant) {
    case Variant::Case:
        Command1.setVisible(false);
        Command6.setVisible(offersFourthType(studySection()));
        loadCaseList();
        return;
    case Variant::Calculation:
        loadCalculationList();
        return;
    case Variant::Practical:
        loadSet();
        break;
    default:
        Command1.setVisible(false);
        Command6.setVisible(offersFourthType(studySection()));
        // Both true/false options are cleared so that no answer starts selected.
        if (Option1) {
            (*Option1)(0).setValue(false);
            (*Option1)(1).setValue(false);
        }
        loadSet();
        break;
    }
    Text1.setAlignment(Align::Left);
    Text1.setFontSize(14);
    if (Label3)
        Label3->setCaption(QString());
    showQuestion(1);
}

void PracticeWindow::loadSet()
{
    const StudySection at = studySection();
    // A section without a set is no fault: the window opens on what the arrays hold.
    if (const content::QuestionSet* set = library().questionSet(m_spec.subject, m_spec.type, at.chapter, at.section))
        writeItems(*set);
}

void PracticeWindow::writeItems(const content::QuestionSet& set)
{
    // QuestionCount is set from the same set whose items were just written, and the forward step
    // button stops at that count.
    core::writeRecords(set.items);
    core::Module1& m = core::module1();
    m.QuestionCount = set.count();
}

void PracticeWindow::showQuestion(int i)
{
    const core::Module1& m = core::module1();
    // In the case window the stem goes to Text2, because Text1 holds the material. The true/false
    // and practical windows receive only the stem.
    TextBox& stem = m_spec.variant == Variant::Case ? *Text2 : Text1;
    stem.setText(m.QuestionStem(i));
    const QString options[] = {m.OptionA(i), m.OptionB(i), m.OptionC(i), m.OptionD(i)};
    // Optbutton is 0-based and Check2 is 1-based, so option A goes to Optbutton(0) and Check2(1).
    for (int k = 0; k < 4; ++k) {
        if (Optbutton)
            (*Optbutton)(k).setCaption(options[k]);
        if (Check2)
            (*Check2)(k + 1).setCaption(options[k]);
    }
}

// ---- stepping ---------------------------------------------------------------

// Clearing never judges: a check on the key being left would only be undone.
void PracticeWindow::clearAnswers()
{
    if (Optbutton)
        for (int k = 0; k <= 3; ++k)
            (*Optbutton)(k).setValueSilently(false);
    if (Check2)
        for (int k = 1; k <= 4; ++k)
            (*Check2)(k).setValueSilently(0);
    if (Option1)
        for (int k = 0; k <= 1; ++k)
            (*Option1)(k).setValueSilently(false);
    if (Label3)
        Label3->setCaption(QString());
}

void PracticeWindow::cmd_Click(int index)
{
    // The practical window keeps Command1 and its text as they are. The other windows hide
    // Command1, reset the stem to left alignment at size 10 (case) or 14, and clear the answers
    // before moving on.
    const bool practical = m_spec.variant == Variant::Practical;
    if (!practical) {
        Command1.setVisible(false);
        TextBox& stem = m_spec.variant == Variant::Case ? *Text2 : Text1;
        stem.setAlignment(Align::Left);
        stem.setFontSize(m_spec.variant == Variant::Case ? 10 : 14);
        clearAnswers();
    }
    core::Module1& m = core::module1();
    const int current = static_cast<int>(m.CurrentQuestion.toInt());
    // For example, at question 1 a back step gives 0, which is below 1, so CurrentQuestion stays 1
    // and the hint appears. With QuestionCount 5 at question 5, a forward step gives 6, so it
    // stays 5 and the end message appears.
    if (index == 0) {
        m.CurrentQuestion = current - 1;
        if (current - 1 < 1) {
            m.CurrentQuestion = 1;
            msgBox(QStringLiteral("如果想重做本套题，请单击“下一题”按钮。"), mb::OkOnly, QStringLiteral("提示"));
        }
    } else if (index == 1) {
        m.CurrentQuestion = current + 1;
        if (current + 1 > m.QuestionCount.toInt()) {
            m.CurrentQuestion = m.QuestionCount;
            // The case window also gets the choice-question message.
            msgBox(m_spec.variant == Variant::TrueFalse ? QStringLiteral("本套判断题完毕！")
                   : practical                          ? QStringLiteral("本套操作题完毕！")
                                                        : QStringLiteral("本套选择题完毕！"),
                   mb::OkOnly, QStringLiteral("提示"));
        }
    }
    // The question is redrawn even when clamped, because the stem's font and the answers were
    // reset above.
    showQuestion(static_cast<int>(m.CurrentQuestion.toInt()));
}

// ---- checks -----------------------------------------------------------------

namespace {

// The answer key of the question that is currently shown.
QString currentKey()
{
    const core::Module1& m = core::module1();
    return m.AnswerKey(static_cast<int>(m.CurrentQuestion.toInt()));
}

} // namespace

void PracticeWindow::Optbutton_Click()
{
    static const char* const kLetters[] = {"A", "B", "C", "D"};
    QString chosen;
    // The first checked option wins, and the search stops there. With none checked, `chosen` stays
    // empty. When the verdict is None, Label3 and Command1 stay as they are.
    for (int k = 0; k <= 3 && chosen.isEmpty(); ++k)
        if ((*Optbutton)(k).value())
            chosen = QLatin1String(kLetters[k]);
    const Verdict v = judgeChoice(chosen, currentKey());
    if (v == Verdict::None)
        return;
    Label3->setCaption(singleChoiceText(v));
    if (v == Verdict::Correct)
        Command1.setVisible(true);
}

void PracticeWindow::Check2_Click()
{
    QString ticked;
    // Ticked boxes become letters in A–D order. Boxes 1 and 3 give "AC", which judgeBoxes compares
    // with the key.
    for (int k = 1; k <= 4; ++k)
        if ((*Check2)(k).value() == 1)
            ticked += QChar(u'A' + (k - 1));
    const Verdict v = judgeBoxes(ticked, currentKey());
    if (v == Verdict::None)
        return;
    Label3->setCaption(boxesText(v));
    if (v == Verdict::Correct)
        Command1.setVisible(true);
}

// √ and × are judged with the same judgeChoice as the single-choice letters. Only the feedback
// text differs.
void PracticeWindow::Option1_Click()
{
    QString chosen;
    if ((*Option1)(0).value())
        chosen = QStringLiteral("√");
    else if ((*Option1)(1).value())
        chosen = QStringLiteral("×");
    const Verdict v = judgeChoice(chosen, currentKey());
    if (v == Verdict::None)
        return;
    Label3->setCaption(trueFalseText(v));
    if (v == Verdict::Correct)
        Command1.setVisible(true);
}

void PracticeWindow::Command1_Click()
{
    const core::Module1& m = core::module1();
    // The calculation window keeps its reference answer in element 1 alone.
    const int i = m_spec.variant == Variant::Calculation ? 1 : static_cast<int>(m.CurrentQuestion.toInt());
    // Form9 is found by name. Its Text1 gets the analysis before the window is shown.
    Form* analysis = formNamed(QStringLiteral("Form9"));
    if (!analysis)
        return;
    if (auto* text = controlOf<TextBox>(analysis, QStringLiteral("Text1")))
        text->setText(m.Analysis(i));
    analysis->show();
}

// ---- leaving ----------------------------------------------------------------

void PracticeWindow::Command5_Click()
{
    // The study window is shown only after this window is hidden and unloaded, using a copy of its
    // name taken beforehand.
    core::module1().CurrentQuestion = 0;
    const QString study = m_spec.studyWindow;
    hide();
    unload();
    if (Form* f = formNamed(study))
        f->show();
}

void PracticeWindow::typeButton_Click(int slot)
{
    const SwitchTarget& t = m_spec.targets[static_cast<std::size_t>(slot)];
    QString target = t.target;
    // Chapter-choosing buttons take `early` for study chapters 1 to 6. For example, Form8's button
    // 2 opens Form6 in chapter 3 and Form29 in chapter 7. Chapter 0 (no study window) keeps
    // `target`.
    if (!t.early.isEmpty()) {
        const int k = studySection().chapter;
        if (k >= 1 && k <= 6)
            target = t.early;
    }
    // A window of a later part of the program: nothing to switch to yet.
    if (!isFormNameRegistered(target))
        return;
    // CurrentQuestion is set to 1 before formNamed brings up the next window.
    core::module1().CurrentQuestion = 1;
    Form* next = formNamed(target);
    next->show();
    // The next window gets this window's subject, chapter and section captions. A label the next
    // window lacks is skipped.
    for (const char* name : {"Label2", "Label5", "Label7"})
        if (auto* l = controlOf<Label>(next, QLatin1String(name)))
            l->setCaption(label(QLatin1String(name)).caption());
    if (t.focusText2)
        if (auto* box = controlOf<TextBox>(next, QStringLiteral("Text2")))
            box->setFocus();
    // This window is hidden and unloaded only after the next one is up, so there is never a moment
    // with no window on screen.
    hide();
    unload();
}

} // namespace practice
