/*
 * Offers the three subjects for point practice and opens the study window of the chosen one:
 * Form2, Form66 or Form88 for option 0, 1 or 2. Return and the close box both show the main menu
 * and unload this chooser.
 */
#include "shell/form65_practice_subject_chooser.h"

#include "shell/form59_main_menu.h"
#include "study/study_window.h"

namespace shell {

using namespace forms;

namespace {
const FontSpec kKai12{"楷体_GB2312", 12};
const FontSpec kKai14{"楷体_GB2312", 14.25};
} // namespace

FormDesign Form65::design()
{
    FormDesign d;
    d.name = QStringLiteral("Form65");
    d.caption = QStringLiteral("考点练习");
    d.clientWidth = 5700;
    d.clientHeight = 3675;
    d.left = 4560;
    d.top = 3345;
    d.border = BorderStyle::Sizable;

    d.frame("Frame1").at(480, 240, 4695, 2415).caption("请选择科目").font(kKai14);
    d.option("Option1", 0).in("Frame1").at(600, 480, 2535, 375).caption("会计基础").font(kKai12);
    d.option("Option1", 1).in("Frame1").at(600, 1080, 3855, 375).caption("财经法规与会计职业道德").font(kKai12);
    d.option("Option1", 2).in("Frame1").at(600, 1800, 3855, 375).caption("初级会计电算化").font(kKai12);
    d.button("Command4").at(1560, 2880, 2535, 375).caption("进入考点练习系统").graphical().back(0xC0FFFF).font(kKai12);
    d.button("Command3").at(4920, 3240, 615, 375).caption("返回").graphical().back(0x8080FF).font(kKai12);
    return d;
}

Form65::Form65()
    : Form(design()), Frame1(frame("Frame1")), Option1(controlArray<OptionButton>("Option1")),
      Command4(button("Command4")), Command3(button("Command3"))
{
    Command4.onClick([this] { Command4_Click(); });
    Command3.onClick([this] { Command3_Click(); });
}

void Form65::formLoad()
{
    // Selecting option 0 on load means a subject is chosen even if the user goes straight to the
    // enter button.
    Option1(0).setValue(true);
}

void Form65::Command4_Click()
{
    // Only options 0 and 1 are tested, so any other state, option 2 included, falls through to
    // Form88.
    if (Option1(0).value())
        form<study::Form2>().show();
    else if (Option1(1).value())
        form<study::Form66>().show();
    else
        form<study::Form88>().show();
    hide();
    unload();
}

void Form65::Command3_Click()
{
    form<Form59>().show();
    hide();
    unload();
}

} // namespace shell
