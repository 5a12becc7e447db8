#pragma once

#include "forms/form.h"

namespace shell {

// The key and analysis of the question on screen, written by whoever shows
// the question and shown by the pages' analysis buttons. Its close box just
// closes it; the next write loads it again, hidden.
class Form9 : public forms::Form {
public:
    Form9();

    forms::TextBox& Text1;
    forms::MenuItem& popmenu; // 快捷菜单, never in the menu bar
    forms::MenuItem& neirong; // 内容不可改动

    static forms::FormDesign design();

private:
    void Text1_MouseDown(int button);
};

using AnalysisWindow = Form9;

} // namespace shell
