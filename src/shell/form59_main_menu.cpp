/*
 * Builds the main menu from a fixed design and routes its buttons. Point practice, unit tests and
 * mock exams each open their window and then hide and unload the menu. The quit button calls
 * forms::end(), and the two link labels open the contact web page and mail address. The two
 * chooser buttons show the chooser before selecting its subject, so the choice is made on a
 * chooser that is already loaded.
 */
#include "shell/form59_main_menu.h"

#include "shell/form04_unit_test_chooser.h"
#include "shell/form21_mock_exam_chooser.h"
#include "shell/settings.h"
#include "study/study_window.h"

#include "forms/services.h"

namespace shell {

using namespace forms;

namespace {
const FontSpec kKai12{"楷体_GB2312", 12};
const FontSpec kKai9{"楷体_GB2312", 9};
const FontSpec kSongLink{"宋体", 9, false, true};
const QString kBackground = QStringLiteral(":/images/main_menu.png");
} // namespace

FormDesign Form59::design()
{
    FormDesign d;
    d.name = QStringLiteral("Form59");
    d.caption = QStringLiteral("全国会计从业资格无纸化考试练习系统");
    d.clientWidth = 7260;
    d.clientHeight = 7230;
    d.left = 3555;
    d.top = 1650;
    d.border = BorderStyle::Sizable;
    d.picturePath = kBackground;

    //   kind       name        position (twips)              caption / appearance
    d.image("Image1").at(0, 0, 7230, 7230).picture(kBackground);
    d.line("Line1").from(0, 0).to(7920, 0);
    // Line2 to Line5 frame the four activity buttons. The box spans x 960 to 5880 and y 5760 to
    // 6720. The buttons, 1095 wide at x 1080, 2280, 3480 and 4680 and reaching from y 6000 to
    // 6495, sit inside it.
    d.line("Line2").from(960, 5760).to(5880, 5760);
    d.line("Line3").from(5880, 5760).to(5880, 6720);
    d.line("Line4").from(960, 6720).to(5880, 6720);
    d.line("Line5").from(960, 5760).to(960, 6720);
    d.button("Command5").at(1080, 6000, 1095, 495).caption("考试大纲").graphical().back(0xC0FFFF).font(kKai12);
    d.button("Command1").at(2280, 6000, 1095, 495).caption("考点练习").graphical().back(0xC0FFFF).font(kKai12);
    d.button("Command2").at(3480, 6000, 1095, 495).caption("单元通关").graphical().back(0xC0FFFF).font(kKai12);
    d.button("Command4").at(4680, 6000, 1095, 495).caption("模拟考试").graphical().back(0xC0FFFF).font(kKai12);
    d.button("Command3").at(6240, 6600, 735, 375).caption("退出").graphical().back(0x80FF).font(kKai9);
    d.label("Label2").at(840, 6840, 2535, 255).caption("青禾网址：" + contactWebAddress())
        .back(0xFFC0C0).fore(0xFF0000).font(kSongLink).handCursor();
    d.label("Label5").at(3480, 6840, 2415, 255).caption("联系邮箱：" + contactMailAddress())
        .back(0xFFC0C0).fore(0xC00000).font(kSongLink).handCursor();
    return d;
}

// The Form base is built from design() first, and each control reference is then fetched by the
// name design() gave it, so a renamed control must be renamed in both places.
Form59::Form59()
    : Form(design()), Command5(button("Command5")), Command1(button("Command1")), Command2(button("Command2")),
      Command4(button("Command4")), Command3(button("Command3")), Label2(label("Label2")), Label5(label("Label5")),
      Line1(line("Line1")), Image1(image("Image1"))
{
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command5.onClick([this] { Command5_Click(); });
    Label2.onClick([this] { Label2_Click(); });
    Label5.onClick([this] { Label5_Click(); });
}

void Form59::Command1_Click()
{
    form<study::Form66>().show();
    hide();
    unload();
}

// The chooser's own load selects 会计基础; this edition then picks its own subject.
void Form59::Command2_Click()
{
    UnitTestChooser& chooser = form<UnitTestChooser>();
    chooser.show();
    chooser.Option1(1).setValue(true);
    hide();
    unload();
}

void Form59::Command4_Click()
{
    MockExamChooser& chooser = form<MockExamChooser>();
    chooser.show();
    // As with the unit test chooser, setting Option1(1) after show leaves that subject selected
    // over whatever the chooser's load picked.
    chooser.Option1(1).setValue(true);
    hide();
    unload();
}

// The syllabus window is provided by a later part of the program; until
// then its button does nothing.
void Form59::Command5_Click() {}

void Form59::Command3_Click() { forms::end(); }

// The scheme is added here because the caption shows the address bare.
void Form59::Label2_Click() { openUrl(QStringLiteral("http://") + contactWebAddress()); }

void Form59::Label5_Click() { openUrl(QStringLiteral("mailto:") + contactMailAddress()); }

} // namespace shell
