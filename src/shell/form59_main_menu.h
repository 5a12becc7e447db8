#pragma once

#include "forms/form.h"

namespace shell {

// The first window and the hub every activity returns to.
class Form59 : public forms::Form {
public:
    Form59();

    forms::CommandButton& Command5; // 考试大纲
    forms::CommandButton& Command1; // 考点练习
    forms::CommandButton& Command2; // 单元通关
    forms::CommandButton& Command4; // 模拟考试
    forms::CommandButton& Command3; // 退出
    forms::Label& Label2;           // web link
    forms::Label& Label5;           // mail link
    forms::Line& Line1;
    forms::Image& Image1;

    static forms::FormDesign design();

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Label2_Click();
    void Label5_Click();
};

using MainMenu = Form59;

} // namespace shell
