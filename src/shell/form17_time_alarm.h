#pragma once

#include "forms/form.h"

namespace shell {

// The five-minute warning the countdowns show. Its close box just closes it.
class Form17 : public forms::Form {
public:
    Form17();

    forms::Label& Label1;
    forms::CommandButton& Command1; // 关闭窗口

    static forms::FormDesign design();

private:
    void Command1_Click();
};

using TimeAlarm = Form17;

} // namespace shell
