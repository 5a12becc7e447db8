#pragma once

#include "exam/mock_page.h"

namespace exam {

// Questions 41 to 60 of a mock paper: "正确" records "√", "错误" records "×".
class Form68 : public MockPage {
public:
    Form68();

    forms::ControlArray<forms::OptionButton>& Option1; // 0 正确, 1 错误

    static forms::FormDesign design();

protected:
    void showStoredAnswer(int n) override;
    QString questionText(int n) const override;

private:
    void Option1_Click(int index);
};

using TrueFalsePage = Form68;

} // namespace exam
