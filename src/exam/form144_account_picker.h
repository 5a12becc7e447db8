#pragma once

#include "forms/form.h"

namespace exam {

// Fills the account box of one line of the journal-entry page from the list
// of accounts; the line is the one whose "..." was pressed last.
class Form144 : public forms::Form {
public:
    Form144();

    forms::ListBox& List1;
    forms::CommandButton& Command1; // 确定
    forms::CommandButton& Command2; // 取消

    static forms::FormDesign design();

protected:
    void formLoad() override;

private:
    void Command1_Click();
    void close();
};

using AccountPicker = Form144;

} // namespace exam
