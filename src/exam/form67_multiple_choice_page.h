#pragma once

#include "exam/mock_page.h"

namespace exam {

// Questions 21 to 40 of a mock paper: four answer boxes judged by the subset rule.
class Form67 : public MockPage {
public:
    Form67();

    forms::ControlArray<forms::CheckBox>& Check2; // 1 to 4: A to D

    static forms::FormDesign design();

protected:
    void showStoredAnswer(int n) override;

private:
    void Check2_Click();
};

using MultipleChoicePage = Form67;

} // namespace exam
