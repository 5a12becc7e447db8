/*
 * Builds the mock-exam chooser: Option1 picks the subject by enum value and Option2 picks the
 * mode. After 进入模拟考试系统 it stays loaded and hidden, because the paper-set chooser and the notice
 * read its choice through subjectIn. 返回 shows the main menu and unloads it.
 */
#include "shell/form21_mock_exam_chooser.h"

#include "shell/form10_paper_set_chooser.h"
#include "shell/form59_main_menu.h"
#include "shell/settings.h"

#include "forms/services.h"

namespace shell {

using namespace forms;

namespace {
const FontSpec kKai12{"楷体_GB2312", 12};
} // namespace

FormDesign Form21::design()
{
    FormDesign d;
    d.name = QStringLiteral("Form21");
    d.caption = QStringLiteral("模拟考试");
    d.clientWidth = 6210;
    d.clientHeight = 4530;
    d.fontSpec = kKai12;

    d.frame("Frame3").at(360, 120, 5535, 3615);
    d.frame("Frame2").in("Frame3").at(360, 240, 4815, 1095).caption("考试科目");
    // The two other subjects sit on a second row inside the frame, where the
    // user can see and pick them.
    d.option("Option1", 1).in("Frame2").at(600, 360, 3015, 255).caption("财经法规与会计职业道德");
    d.option("Option1", 0).in("Frame2").at(600, 720, 1695, 255).caption("会计基础");
    d.option("Option1", 2).in("Frame2").at(2400, 720, 2295, 255).caption("初级会计电算化");
    d.frame("Frame1").in("Frame3").at(360, 1440, 4815, 975).caption("请选择练习模式");
    d.option("Option2", 0).in("Frame1").at(600, 480, 1335, 375).caption("训练模式");
    d.option("Option2", 1).in("Frame1").at(2400, 480, 1695, 375).caption("考试模式");
    // The caption is a placeholder until Option2_Click writes the mode's description.
    d.label("Label2").in("Frame3").at(360, 2640, 4815, 615).caption("Label4").back(0x80FFFF).fore(sys::WindowText);
    d.button("Command4").at(1920, 3960, 2175, 375).caption("进入模拟考试系统").graphical().back(0xC0FFFF);
    d.button("Command1").at(5040, 3960, 615, 375).caption("返回");
    return d;
}

Form21::Form21()
    : Form(design()), Frame3(frame("Frame3")), Frame2(frame("Frame2")), Option1(controlArray<OptionButton>("Option1")),
      Frame1(frame("Frame1")), Option2(controlArray<OptionButton>("Option2")), Label2(label("Label2")),
      Command4(button("Command4")), Command1(button("Command1"))
{
    Option2.onClick([this](int) { Option2_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    Label2.onClick([this] { Label2_Click(); });
}

std::optional<core::ExamSubject> Form21::subjectIn(Mode mode) const
{
    // mode is used directly as the Option2 index. Example: with subject option 2 and the exam-mode
    // option set, this returns subject 2 for ExamMode and nullopt for TrainingMode.
    for (int k = 0; k <= 2; ++k)
        if (Option1(k).value() && Option2(mode).value())
            return static_cast<core::ExamSubject>(k);
    return std::nullopt;
}

void Form21::formLoad()
{
    Option1(0).setValue(true);
    Option2(TrainingMode).setValue(true);
}

void Form21::Option2_Click()
{
    // With neither mode set, the caption is left as it is.
    if (Option2(TrainingMode).value())
        Label2.setCaption(QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。"));
    else if (Option2(ExamMode).value())
        Label2.setCaption(QStringLiteral("完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看得分情况及试题评析。"));
}

void Form21::Command4_Click()
{
    form<Form10>().show();
    // Hidden, not unloaded, so the subject and mode remain for the windows that follow.
    hide();
}

void Form21::Command1_Click()
{
    form<Form59>().show();
    hide();
    unload();
}

void Form21::Label2_Click() { openUrl(QStringLiteral("http://") + contactWebAddress()); }

} // namespace shell
