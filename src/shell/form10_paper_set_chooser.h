#pragma once

#include "core/subjects.h"
#include "forms/form.h"

namespace shell {

// Offers the twenty paper sets, has the paper loaders write the chosen one
// and starts it. It stays loaded and hidden while the paper runs: the combo
// box's text is the paper set, read by name.
class Form10 : public forms::Form {
public:
    Form10();

    forms::Label& Label1;
    forms::Label& Label2; // the introduction
    forms::Label& Label3;
    forms::Label& Label4;
    forms::Frame& Frame2;
    forms::Frame& Frame3;
    forms::ComboBox& Combo1;        // the paper set, list-only
    forms::CommandButton& Command2; // 确定
    forms::CommandButton& Command1; // 返回

    void closeBox() override { Command1_Click(); }
    static forms::FormDesign design();
    static QString introduction();

protected:
    void formLoad() override;

private:
    void Command1_Click();
    void Command2_Click();
    void TrainingModeStart(core::ExamSubject s);
};

using PaperSetChooser = Form10;

} // namespace shell
