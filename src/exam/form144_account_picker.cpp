/*
 * Lists the accounts in a dialog and, on 确定, writes the chosen one into the account box of the
 * journal-entry line whose number is held in module1's DialogValue. 取消 closes the dialog without
 * writing anything.
 */
#include "exam/form144_account_picker.h"

#include "exam/account_pick_list.h"
#include "exam/typed_answers.h"

#include "core/module1.h"
#include "forms/named.h"

namespace exam {

using namespace forms;

FormDesign Form144::design()
{
    FormDesign d;
    d.name = QStringLiteral("Form144");
    d.caption = QStringLiteral("选择会计科目");
    d.backColor = 0xE0E0E0;
    d.clientWidth = 6285;
    d.clientHeight = 4605;
    d.listBox("List1").at(480, 120, 5295, 3840).back(0xE0E0E0);
    d.button("Command1").at(1800, 4080, 975, 375).caption("确定").graphical().back(0x80FF);
    d.button("Command2").at(3120, 4080, 855, 375).caption("取消").graphical().back(0x80FF);
    return d;
}

Form144::Form144() : Form(design()), List1(listBox("List1")), Command1(button("Command1")), Command2(button("Command2"))
{
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { close(); });
}

void Form144::formLoad()
{
    // The list is filled on each load, and closing unloads the form, so items are not duplicated.
    for (const QString& account : accountPickList())
        List1.addItem(account);
}

// The chosen item as listed, indent included; nothing chosen empties the box.
void Form144::Command1_Click()
{
    // The journal-entry page's "..." button stores its line, 0 to 29, here before it opens this
    // dialog.
    const int line = core::module1().DialogValue;
    const QString page = QStringLiteral("Form72");
    // The write happens only for a line in range and while Form72 is loaded; in every case the
    // dialog then closes.
    if (line >= 0 && line < 30 && isLoadedNamed(page))
        if (auto* box = namedControl<TextBox>(page, QStringLiteral("Text2"), entryLine(line).account))
            box->setText(List1.listIndex() >= 0 ? List1.text() : QString());
    close();
}

void Form144::close()
{
    // The form is hidden first and then unloaded, so the next show reloads it and refills the
    // list.
    hide();
    unload();
}

} // namespace exam
