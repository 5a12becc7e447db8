#pragma once

#include "core/subjects.h"
#include "forms/form.h"

#include <optional>

namespace shell {

// Subject and mode of a mock paper. It stays loaded and hidden while the
// paper runs: its options are the record of both, read by name.
class Form21 : public forms::Form {
public:
    Form21();

    forms::Frame& Frame3;
    forms::Frame& Frame2;
    forms::ControlArray<forms::OptionButton>& Option1; // index = subject
    forms::Frame& Frame1;
    forms::ControlArray<forms::OptionButton>& Option2; // 0 训练模式, 1 考试模式
    forms::Label& Label2;           // mode description, opens the web address
    forms::CommandButton& Command4; // 进入模拟考试系统
    forms::CommandButton& Command1; // 返回

    enum Mode { TrainingMode = 0, ExamMode = 1 };
    // The first subject, in index order, whose option is selected together
    // with the option of `mode`.
    std::optional<core::ExamSubject> subjectIn(Mode mode) const;

    void closeBox() override { Command1_Click(); }
    static forms::FormDesign design();

protected:
    void formLoad() override;

private:
    void Option2_Click();
    void Command4_Click();
    void Command1_Click();
    void Label2_Click();
};

using MockExamChooser = Form21;

} // namespace shell
