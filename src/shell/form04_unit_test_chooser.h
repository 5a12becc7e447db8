#pragma once

#include "forms/form.h"

namespace shell {

// Subject and unit of a unit test. It stays loaded and hidden while the test
// runs: the selected option and the combo box's text are the unit the
// unit-test banks load, read by name.
class Form4 : public forms::Form {
public:
    Form4();

    forms::Frame& Frame2;
    forms::Frame& Frame1;
    forms::ControlArray<forms::OptionButton>& Option1; // index = subject
    forms::Frame& Frame3;
    forms::ComboBox& Combo1;        // the unit name, list-only
    forms::CommandButton& Command4; // 进入单元通关系统
    forms::CommandButton& Command3; // 返回

    void closeBox() override { Command3_Click(); }
    static forms::FormDesign design();

protected:
    void formLoad() override;

private:
    void Option1_Click();
    void Command4_Click();
    void Command3_Click();
};

using UnitTestChooser = Form4;

} // namespace shell
