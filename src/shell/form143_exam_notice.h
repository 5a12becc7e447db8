#pragma once

#include "core/subjects.h"
#include "forms/form.h"

#include <optional>

namespace shell {

// The candidate's notice before an exam-mode paper, and its start. Hidden,
// never unloaded, once the exam starts.
class Form143 : public forms::Form {
public:
    Form143();

    forms::Label& Label1;
    forms::Label& Label5;
    forms::Label& Label3;
    forms::Shape& Shape1;
    forms::Label& Label2;
    forms::TextBox& Text1;          // the notice
    forms::CommandButton& Command1; // 进入考试

    // Writes the notice of the subject chosen at this moment and shows it.
    void showNotice();
    // The thirteen lines of the notice; all empty when no subject is given.
    static QString notice(std::optional<core::ExamSubject> s);

    // Closed without entering the exam: back to the paper-set chooser.
    void closeBox() override;
    static forms::FormDesign design();

private:
    void Command1_Click();
    void ExamModeStart();
};

using ExamNotice = Form143;

} // namespace shell
