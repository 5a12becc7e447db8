#include "shell/form09_analysis_window.h"

#include <QWidget>

namespace shell {

using namespace forms;

FormDesign Form9::design()
{
    FormDesign d;
    d.name = QStringLiteral("Form9");
    d.caption = QStringLiteral("试题评析");
    d.clientWidth = 6945;
    d.clientHeight = 3000;
    d.backColor = 0x80C0FF;

    d.textBox("Text1").at(120, 120, 6735, 2775).text("Text1").multiLine(ScrollBars::Vertical).locked()
        .font("楷体_GB2312", 12);
    d.menu("popmenu", "快捷菜单").hidden();
    d.menu("neirong", "内容不可改动").under("popmenu");
    return d;
}

Form9::Form9() : Form(design()), Text1(textBox("Text1")), popmenu(menu("popmenu")), neirong(menu("neirong"))
{
    Text1.onMouseDown([this](int button, int, int, int) { Text1_MouseDown(button); });
    // Switching the box off and on is how the design keeps the box's own edit
    // menu away; the window layer does not carry that over to the toolkit,
    // whose menu would follow ours, so the box is told to offer none.
    Text1.widget()->setContextMenuPolicy(Qt::PreventContextMenu);
}

void Form9::Text1_MouseDown(int button)
{
    if (button != 2)
        return;
    Text1.setEnabled(false);
    Text1.setEnabled(true);
    popupMenu(popmenu);
}

} // namespace shell
