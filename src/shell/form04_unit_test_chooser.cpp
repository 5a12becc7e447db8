/*
 * Builds the unit-test chooser and starts a unit test from it. Option1 is a control array whose
 * index is the subject's enum value, and Combo1 lists that subject's units from the content
 * catalogue. Clicking a subject refills the list. The enter button clears the answers, unloads the
 * old result sheet, reruns the unit banks, fills the first unit page and the analysis window with
 * question 1, and then hides the chooser so its choice stays readable by name. Return goes back to
 * the main menu and unloads the chooser.
 */
#include "shell/form04_unit_test_chooser.h"

#include "shell/exam_windows.h"
#include "shell/form09_analysis_window.h"
#include "shell/form59_main_menu.h"

#include "content/content.h"
#include "core/module1.h"
#include "forms/named.h"

namespace shell {

using namespace forms;

namespace {
const FontSpec kKai12{"楷体_GB2312", 12};
const FontSpec kKai14{"楷体_GB2312", 14.25};
const QString kFirstUnitPage = QStringLiteral("Form1");
const QString kUnitResult = QStringLiteral("Form76");

// A subject's units are its chapters, in chapter order.
QStringList unitNames(core::ExamSubject s)
{
    QStringList names;
    // Without a catalogue the list comes back empty.
    if (const content::Catalogue* c = content::catalogue())
        for (const auto& chapter : c->of(s))
            names << chapter.name;
    return names;
}
} // namespace

FormDesign Form4::design()
{
    FormDesign d;
    d.name = QStringLiteral("Form4");
    d.caption = QStringLiteral("单元通关");
    d.clientWidth = 7590;
    d.clientHeight = 4170;

    d.frame("Frame2").at(360, 240, 6855, 3015).font(kKai14);
    d.frame("Frame1").in("Frame2").at(480, 240, 5895, 1215).caption("考试科目").font(kKai14);
    // The two other subjects sit on a second row inside the frame, where the
    // user can see and pick them.
    d.option("Option1", 1).in("Frame1").at(720, 420, 4695, 255).caption("财经法规与会计职业道德").font(kKai12).tabIndex(3);
    d.option("Option1", 0).in("Frame1").at(720, 780, 2415, 255).caption("会计基础").font(kKai12).tabIndex(4);
    d.option("Option1", 2).in("Frame1").at(3240, 780, 2415, 255).caption("会计电算化").font(kKai12).tabIndex(5);
    d.frame("Frame3").in("Frame2").at(480, 1680, 5895, 975).caption("请选择单元").font(kKai14);
    // List-only, so its text always names a unit.
    d.comboBox("Combo1").in("Frame3").at(720, 480, 4095, 300).text("Combo1").style(ComboStyle::DropDownList)
        .font(kKai12).tabIndex(2);
    d.button("Command4").at(2280, 3480, 2535, 375).caption("进入单元通关系统").graphical().back(0xC0FFFF)
        .font(kKai12).tabIndex(1);
    d.button("Command3").at(6600, 3480, 615, 375).caption("返回").graphical().back(0x8080FF).font(kKai12).tabIndex(0);
    return d;
}

Form4::Form4()
    : Form(design()), Frame2(frame("Frame2")), Frame1(frame("Frame1")), Option1(controlArray<OptionButton>("Option1")),
      Frame3(frame("Frame3")), Combo1(comboBox("Combo1")), Command4(button("Command4")), Command3(button("Command3"))
{
    // The clicked index is ignored; Option1_Click scans all three options itself.
    Option1.onClick([this](int) { Option1_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command3.onClick([this] { Command3_Click(); });
}

void Form4::formLoad()
{
    Option1(0).setValue(true);
    Combo1.setText(QStringLiteral("总论"));
}

void Form4::Option1_Click()
{
    Combo1.clear();
    // The first option found set decides the subject, and the method returns after it. If no
    // option is set, the list is left empty.
    for (int k = 0; k <= 2; ++k) {
        if (!Option1(k).value())
            continue;
        const QStringList units = unitNames(static_cast<core::ExamSubject>(k));
        for (const QString& unit : units)
            Combo1.addItem(unit);
        // An empty unit list leaves the box cleared, with no text.
        if (!units.isEmpty())
            Combo1.setText(units.first());
        return;
    }
}

void Form4::Command4_Click()
{
    // Until the unit pages are part of the program the chooser stays as it is.
    if (!isFormNameRegistered(kFirstUnitPage))
        return;
    // Every unit test starts from empty answers and a fresh card.
    clearUserAnswers();
    unloadNamed(kUnitResult);

    // The banks read this chooser's option and combo text by name, so they run while the choice is
    // still in place and before the page is filled from Module1.
    runLoaders(unitBankLoaders());

    // The subject caption is the first reference to the page, which loads it.
    for (int k = 0; k <= 2; ++k) {
        if (Option1(k).value()) {
            if (auto* l = controlOf<Label>(formNamed(kFirstUnitPage), QStringLiteral("Label6")))
                l->setCaption(Option1(k).caption());
            break;
        }
    }
    Form* page = formNamed(kFirstUnitPage);
    if (auto* l = controlOf<Label>(page, QStringLiteral("Label4")))
        l->setCaption(Combo1.text());
    // Options 1 to 4 on the page are cleared, so question 1 starts unanswered.
    for (int i = 1; i <= 4; ++i)
        if (auto* o = controlOf<OptionButton>(page, QStringLiteral("Option1"), i))
            o->setValue(false);
    if (auto* l = controlOf<Label>(page, QStringLiteral("Label10")))
        l->setBackColor(core::ColorCurrent);
    const core::Module1& m = core::module1();
    if (auto* t = controlOf<TextBox>(page, QStringLiteral("Text1")))
        t->setText(m.QuestionStem(1));
    // Maps each option to its column. For example, i = 3 picks options[2], OptionC, so that option
    // shows OptionC(1).
    const core::ValueArray* options[] = {&m.OptionA, &m.OptionB, &m.OptionC, &m.OptionD};
    for (int i = 1; i <= 4; ++i)
        if (auto* o = controlOf<OptionButton>(page, QStringLiteral("Option1"), i))
            o->setCaption((*options[i - 1])(1));
    form<Form9>().Text1.setText(labelledAnalysis(1));
    if (page)
        page->show();
    hide();
}

void Form4::Command3_Click()
{
    // The main menu is shown first; unloading this window then drops the chosen subject and unit.
    form<Form59>().show();
    hide();
    unload();
}

} // namespace shell
