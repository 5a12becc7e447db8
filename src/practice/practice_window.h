#pragma once

#include "content/content.h"
#include "forms/form.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace practice {

// How a member takes and judges its answers.
enum class Variant {
    SingleChoice,  // Optbutton(0..3)
    MultipleChoice, // Check2(1..4), judged by the subset rule
    TrueFalse,     // Option1(0) "√", Option1(1) "×"
    Case,          // set list, material in Text1, sub-question in Text2, Check2(1..4)
    Calculation,   // set list, question Text1, answer box Text2 never read
    Practical,     // tasks only; "开始做题" opens where the task is done
};

// A type button's target. A chapter-choosing button takes `early` when one
// of the study window's chapters 1 to 6 is chosen, else `target`.
struct SwitchTarget {
    QString target; // empty: the window's own type, no action
    QString early;
    bool focusText2 = false;
};

using Section = std::pair<int, int>; // (chapter option, list index)

// Everything in which the members of the family differ.
struct MemberSpec {
    QString name;
    QString caption;
    Variant variant;
    content::Subject subject;
    content::QuestionType type; // the calculation windows read calculation sets and ignore it
    QString studyWindow;
    int ownType; // 2, 3, 4 or 6: the yellow button
    QString fourthCaption;
    std::vector<Section> fourthSections; // where Command6 is offered
    std::array<SwitchTarget, 4> targets; // Command2, Command3, Command4, Command6
    int clientWidth, clientHeight;
    int typeButtonSpacing; // 600, or 720 in the computerized-accounting windows
    QString frame2Caption;
    const char* feedbackFont;
    double feedbackSize;
};

// The members, by window name; null for a name that is none of them.
const MemberSpec* memberNamed(const QString& name);
const std::vector<const MemberSpec*>& members();

// The content the windows read: the program's own, or a test library.
const content::Library& library();
void setLibrary(const content::Library* l);

// Set list entries: "共一套" for one set, else "第一套", "第二套", ...
QStringList setListEntries(int count);

// The practice windows: one design and one life cycle, driven by a member's
// data. Leaving a window always unloads it, so every entry runs the load.
class PracticeWindow : public forms::Form {
public:
    const MemberSpec& member() const { return m_spec; }

    forms::Label& Label2;
    forms::Label* Label3; // the feedback line; "解答：" in the calculation window, none in the practical one
    forms::Label& Label5;
    forms::Label& Label7;
    forms::TextBox& Text1;
    forms::TextBox* Text2; // case and calculation windows
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;
    forms::CommandButton& Command3;
    forms::CommandButton& Command4;
    forms::CommandButton& Command5;
    forms::CommandButton& Command6;
    forms::CommandButton* Command7; // practical window
    forms::ControlArray<forms::CommandButton>* cmd; // none in the calculation window
    forms::ControlArray<forms::OptionButton>* Optbutton;
    forms::ControlArray<forms::CheckBox>* Check2;
    forms::ControlArray<forms::OptionButton>* Option1;
    forms::ListBox* List1;

    static forms::FormDesign design(const MemberSpec& s);

    // Closing the window by its title bar would leave the study window
    // hidden and nothing on screen, which ends the program; it returns instead.
    void closeBox() override { Command5_Click(); }

protected:
    explicit PracticeWindow(const MemberSpec& s);
    void formLoad() override;

private:
    struct StudySection {
        int chapter = 0;
        int section = -1;
    };
    StudySection studySection() const;
    bool offersFourthType(const StudySection& at) const;
    void loadSet();
    void writeItems(const content::QuestionSet& set);
    void showQuestion(int i);
    void clearAnswers();

    void cmd_Click(int index);
    void Optbutton_Click();
    void Check2_Click();
    void Option1_Click();
    void Command1_Click();
    void Command5_Click();
    void typeButton_Click(int slot);

    // Case window.
    void loadCaseList();
    void caseList_Click();
    // Calculation window.
    void loadCalculationList();
    void calculationList_Click();
    // Practical window.
    void Command7_Click();

    const MemberSpec& m_spec;
};

// One class per member, so each has its own identity in the window registry.
template <const MemberSpec& (*Spec)()>
class Member : public PracticeWindow {
public:
    Member() : PracticeWindow(Spec()) {}
};

const MemberSpec& form3Spec();
const MemberSpec& form6Spec();
const MemberSpec& form7Spec();
const MemberSpec& form8Spec();
const MemberSpec& form11Spec();
const MemberSpec& form23Spec();
const MemberSpec& form26Spec();
const MemberSpec& form27Spec();
const MemberSpec& form28Spec();
const MemberSpec& form29Spec();
const MemberSpec& form32Spec();
const MemberSpec& form33Spec();
const MemberSpec& form34Spec();
const MemberSpec& form35Spec();
const MemberSpec& form135Spec();

using Form3 = Member<form3Spec>;
using Form6 = Member<form6Spec>;
using Form7 = Member<form7Spec>;
using Form8 = Member<form8Spec>;
using Form11 = Member<form11Spec>;
using Form23 = Member<form23Spec>;
using Form26 = Member<form26Spec>;
using Form27 = Member<form27Spec>;
using Form28 = Member<form28Spec>;
using Form29 = Member<form29Spec>;
using Form32 = Member<form32Spec>;
using Form33 = Member<form33Spec>;
using Form34 = Member<form34Spec>;
using Form35 = Member<form35Spec>;
using Form135 = Member<form135Spec>;

using CaseAnalysisPracticeWindow = Form28;
using PracticalTaskWindow = Form35;

// Registers every member under its name.
void registerPracticeWindows();

} // namespace practice
