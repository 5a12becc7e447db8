// The members of the practice family: one row of data each, and the one
// table of type buttons that every member's switch handlers read.
#include "practice/practice_window.h"

#include "forms/named.h"

namespace practice {

using content::QuestionType;
using content::Subject;

namespace {

// Sections that also have sets of the subject's fourth question type.
const std::vector<Section> kCaseSections = {{1, 4}, {1, 5}, {2, 2}, {2, 3}, {4, 0}};
// Sections in which the accounting-basics windows offer the calculation type. offersFourthType
// matches (chapter, section) pairs against this list exactly.
const std::vector<Section> kCalculationSections = {{4, 1}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6},
                                                   {5, 7}, {8, 3}, {9, 1}, {9, 2}, {10, 1}, {10, 2}};
// The computerized-accounting windows offer the practical-operation type only in chapter 3,
// sections 1 to 7.
const std::vector<Section> kPracticalSections = {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}};

// One type button of one window. `from` is the window's name, `button` is the number in the
// button's name, and `to` is where a click leads. targetsOf files buttons 2, 3 and 4 in slots 0 to
// 2, and button 6 in slot 3.
struct Switch {
    const char* from;
    int button; // 2, 3, 4 or 6
    SwitchTarget to;
};

// Every type button of the family. A row with `early` chooses by the
// accounting-basics chapter: chapters 1 to 6 have windows of their own.
const Switch kSwitches[] = {
    {"Form23", 3, {"Form26", {}, false}}, {"Form23", 4, {"Form27", {}, false}}, {"Form23", 6, {"Form28", {}, true}},
    {"Form26", 2, {"Form23", {}, false}}, {"Form26", 4, {"Form27", {}, false}}, {"Form26", 6, {"Form28", {}, true}},
    {"Form27", 2, {"Form23", {}, false}}, {"Form27", 3, {"Form26", {}, false}}, {"Form27", 6, {"Form28", {}, true}},
    {"Form28", 2, {"Form23", {}, false}}, {"Form28", 3, {"Form26", {}, false}}, {"Form28", 4, {"Form27", {}, false}},

    {"Form32", 3, {"Form33", {}, false}}, {"Form32", 4, {"Form34", {}, false}}, {"Form32", 6, {"Form35", {}, false}},
    {"Form33", 2, {"Form32", {}, false}}, {"Form33", 4, {"Form34", {}, false}}, {"Form33", 6, {"Form35", {}, false}},
    {"Form34", 2, {"Form32", {}, false}}, {"Form34", 3, {"Form33", {}, false}}, {"Form34", 6, {"Form35", {}, false}},
    {"Form35", 2, {"Form32", {}, false}}, {"Form35", 3, {"Form33", {}, false}}, {"Form35", 4, {"Form34", {}, false}},

    {"Form6", 3, {"Form7", {}, false}}, {"Form6", 4, {"Form8", {}, false}}, {"Form6", 6, {"Form11", {}, true}},
    {"Form7", 2, {"Form6", {}, false}}, {"Form7", 4, {"Form8", {}, false}}, {"Form7", 6, {"Form11", {}, true}},
    {"Form29", 3, {"Form3", {}, false}}, {"Form29", 4, {"Form8", {}, false}}, {"Form29", 6, {"Form135", {}, true}},
    {"Form3", 2, {"Form29", {}, false}}, {"Form3", 4, {"Form8", {}, false}}, {"Form3", 6, {"Form135", {}, true}},
    {"Form8", 2, {"Form29", "Form6", false}}, {"Form8", 3, {"Form3", "Form7", false}}, {"Form8", 6, {"Form135", "Form11", true}},
    {"Form11", 2, {"Form29", "Form6", false}}, {"Form11", 3, {"Form3", "Form7", false}}, {"Form11", 4, {"Form8", {}, false}},
    {"Form135", 2, {"Form29", "Form6", false}}, {"Form135", 3, {"Form3", "Form7", false}}, {"Form135", 4, {"Form8", {}, false}},
};

// Builds a window's four type-button slots from kSwitches. A slot that no row fills keeps an empty
// target, and the constructor binds no click to such a button. Form23 has rows for buttons 3, 4
// and 6, so slots 1 to 3 are filled and slot 0, its own single-choice button, stays empty. If two
// rows named the same button, the later row would win.
std::array<SwitchTarget, 4> targetsOf(const char* window)
{
    std::array<SwitchTarget, 4> t;
    for (const Switch& s : kSwitches)
        if (qstrcmp(s.from, window) == 0)
            t[static_cast<std::size_t>(s.button == 6 ? 3 : s.button - 2)] = s.to;
    return t;
}

// The fields that differ from one member to the next, given in each KJ_MEMBER line. make derives
// the other fields from the subject and the variant.
struct Row {
    const char* name;
    const char* caption;
    Variant variant;
    Subject subject;
    QuestionType type;
    int ownType;
    int clientWidth, clientHeight;
};

// Captions shared by several members. The case and practical windows pass their own captions as
// literals.
const char* const kSingle = "考点练习—单项选择题";
const char* const kMultiple = "考点练习—多项选择题";
const char* const kTrueFalse = "考点练习—判断题";
const char* const kCalculation = "考点练习—计算分析题";

// The order of steps matters. make fills the spec from the row, then sets the defaults, then
// applies the subject switch, then applies the variant overrides. A later step replaces what an
// earlier one set. Form26 (multiple choice, financial regulations) ends with feedback in 宋体 10.5.
// Form33 (multiple choice, computerized accounting) keeps 楷体_GB2312 12 but gets a type-button
// spacing of 720.
MemberSpec make(const Row& r)
{
    MemberSpec s{};
    s.name = QLatin1String(r.name);
    s.caption = QString::fromUtf8(r.caption);
    s.variant = r.variant;
    s.subject = r.subject;
    s.type = r.type;
    s.ownType = r.ownType;
    s.clientWidth = r.clientWidth;
    s.clientHeight = r.clientHeight;
    s.targets = targetsOf(r.name);
    s.typeButtonSpacing = 600;
    s.frame2Caption = QStringLiteral("试题类型");
    s.feedbackFont = "楷体_GB2312";
    s.feedbackSize = 12;
    switch (r.subject) {
    case Subject::AccountingBasics:
        s.studyWindow = QStringLiteral("Form2");
        s.fourthCaption = QStringLiteral("计算分析题");
        s.fourthSections = kCalculationSections;
        break;
    case Subject::FinancialRegulations:
        s.studyWindow = QStringLiteral("Form66");
        s.fourthCaption = QStringLiteral("案例分析题");
        s.fourthSections = kCaseSections;
        break;
    case Subject::ComputerizedAccounting:
        s.studyWindow = QStringLiteral("Form88");
        s.fourthCaption = QStringLiteral("实务操作题");
        s.fourthSections = kPracticalSections;
        s.typeButtonSpacing = 720;
        break;
    }
    if (r.variant == Variant::MultipleChoice && r.subject == Subject::FinancialRegulations) {
        s.feedbackFont = "宋体";
        s.feedbackSize = 10.5;
    }
    if (r.variant == Variant::Case) {
        s.feedbackFont = "宋体";
        s.feedbackSize = 10.5;
    }
    // Form27 and both calculation windows show Frame2 with an empty caption.
    if (s.name == QLatin1String("Form27") || r.variant == Variant::Calculation)
        s.frame2Caption.clear();
    return s;
}

// Defines one accessor per member that builds its spec once, in a function-local static, on the
// first call. The returned reference stays valid for the whole program. PracticeWindow keeps it as
// m_spec, and members() stores its address.
#define KJ_MEMBER(fn, ...)                                                                                        \
    const MemberSpec& fn()                                                                                        \
    {                                                                                                             \
        static const MemberSpec s = make(Row{__VA_ARGS__});                                                       \
        return s;                                                                                                 \
    }

} // namespace

using enum Variant;

// The arguments are: name, caption, variant, subject, question type, number of the own type
// button, client width, client height. Form6 and Form29 carry the same data and differ only in
// their switch rows. This is also true of Form7 and Form3, and of Form11 and Form135.
KJ_MEMBER(form23Spec, "Form23", kSingle, SingleChoice, Subject::FinancialRegulations, QuestionType::SingleChoice, 2, 10410, 6450)
KJ_MEMBER(form26Spec, "Form26", kMultiple, MultipleChoice, Subject::FinancialRegulations, QuestionType::MultipleChoice, 3, 10215, 6420)
KJ_MEMBER(form27Spec, "Form27", kTrueFalse, TrueFalse, Subject::FinancialRegulations, QuestionType::TrueFalse, 4, 10125, 6540)
KJ_MEMBER(form28Spec, "Form28", "考点练习—案例分析题", Case, Subject::FinancialRegulations, QuestionType::CaseAnalysis, 6, 10230, 8130)
KJ_MEMBER(form32Spec, "Form32", kSingle, SingleChoice, Subject::ComputerizedAccounting, QuestionType::SingleChoice, 2, 10290, 6525)
KJ_MEMBER(form33Spec, "Form33", kMultiple, MultipleChoice, Subject::ComputerizedAccounting, QuestionType::MultipleChoice, 3, 10380, 6540)
KJ_MEMBER(form34Spec, "Form34", kTrueFalse, TrueFalse, Subject::ComputerizedAccounting, QuestionType::TrueFalse, 4, 10380, 6645)
KJ_MEMBER(form35Spec, "Form35", "实务操作题", Practical, Subject::ComputerizedAccounting, QuestionType::PracticalOperation, 6, 10500, 6585)
KJ_MEMBER(form6Spec, "Form6", kSingle, SingleChoice, Subject::AccountingBasics, QuestionType::SingleChoice, 2, 10200, 6300)
KJ_MEMBER(form29Spec, "Form29", kSingle, SingleChoice, Subject::AccountingBasics, QuestionType::SingleChoice, 2, 10200, 6300)
KJ_MEMBER(form7Spec, "Form7", kMultiple, MultipleChoice, Subject::AccountingBasics, QuestionType::MultipleChoice, 3, 10215, 6420)
KJ_MEMBER(form3Spec, "Form3", kMultiple, MultipleChoice, Subject::AccountingBasics, QuestionType::MultipleChoice, 3, 10215, 6420)
KJ_MEMBER(form8Spec, "Form8", kTrueFalse, TrueFalse, Subject::AccountingBasics, QuestionType::TrueFalse, 4, 10125, 6540)
KJ_MEMBER(form11Spec, "Form11", kCalculation, Calculation, Subject::AccountingBasics, QuestionType::SingleChoice, 6, 10095, 6495)
KJ_MEMBER(form135Spec, "Form135", kCalculation, Calculation, Subject::AccountingBasics, QuestionType::SingleChoice, 6, 10095, 6495)

#undef KJ_MEMBER

const std::vector<const MemberSpec*>& members()
{
    // Holds 15 pointers, one to each member's static spec, in the order given here.
    static const std::vector<const MemberSpec*> all = {
        &form23Spec(), &form26Spec(), &form27Spec(), &form28Spec(), &form32Spec(), &form33Spec(), &form34Spec(),
        &form35Spec(), &form6Spec(),  &form29Spec(), &form7Spec(),  &form3Spec(),  &form8Spec(),  &form11Spec(),
        &form135Spec(),
    };
    return all;
}

// Linear search over members(). It returns the first spec whose name equals `name`, or null when
// none does.
const MemberSpec* memberNamed(const QString& name)
{
    for (const MemberSpec* s : members())
        if (s->name == name)
            return s;
    return nullptr;
}

// Each name must equal its spec's name. typeButton_Click switches only to names that are
// registered here, and formNamed finds windows by these names.
void registerPracticeWindows()
{
    using forms::registerForm;
    registerForm<Form23>(QStringLiteral("Form23"));
    registerForm<Form26>(QStringLiteral("Form26"));
    registerForm<Form27>(QStringLiteral("Form27"));
    registerForm<Form28>(QStringLiteral("Form28"));
    registerForm<Form32>(QStringLiteral("Form32"));
    registerForm<Form33>(QStringLiteral("Form33"));
    registerForm<Form34>(QStringLiteral("Form34"));
    registerForm<Form35>(QStringLiteral("Form35"));
    registerForm<Form6>(QStringLiteral("Form6"));
    registerForm<Form29>(QStringLiteral("Form29"));
    registerForm<Form7>(QStringLiteral("Form7"));
    registerForm<Form3>(QStringLiteral("Form3"));
    registerForm<Form8>(QStringLiteral("Form8"));
    registerForm<Form11>(QStringLiteral("Form11"));
    registerForm<Form135>(QStringLiteral("Form135"));
}

} // namespace practice
