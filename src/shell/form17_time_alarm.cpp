/*
 * The five-minute warning window: a fixed message and a button that hides and unloads it, so each
 * later show loads it afresh.
 */
#include "shell/form17_time_alarm.h"

namespace shell {

using namespace forms;

FormDesign Form17::design()
{
    FormDesign d;
    d.name = QStringLiteral("Form17");
    d.caption = QStringLiteral("报警");
    d.clientWidth = 3960;
    d.clientHeight = 1980;

    d.label("Label1").at(600, 480, 2895, 255).caption("  考试时间还有最后5分钟！").font("宋体", 9);
    d.button("Command1").at(1200, 1320, 1455, 375).caption("关闭窗口");
    return d;
}

Form17::Form17() : Form(design()), Label1(label("Label1")), Command1(button("Command1"))
{
    Command1.onClick([this] { Command1_Click(); });
}

void Form17::Command1_Click()
{
    hide();
    unload();
}

} // namespace shell
