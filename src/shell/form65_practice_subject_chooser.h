#pragma once

#include "forms/form.h"

namespace shell {

// Picks the subject whose study window point practice starts from.
class Form65 : public forms::Form {
public:
    Form65();

    forms::Frame& Frame1;
    forms::ControlArray<forms::OptionButton>& Option1; // index = subject
    forms::CommandButton& Command4; // 进入考点练习系统
    forms::CommandButton& Command3; // 返回

    void closeBox() override { Command3_Click(); }
    static forms::FormDesign design();

protected:
    void formLoad() override;

private:
    void Command4_Click();
    void Command3_Click();
};

using PracticeSubjectChooser = Form65;

} // namespace shell
