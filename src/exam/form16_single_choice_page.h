#pragma once

#include "exam/mock_page.h"

namespace exam {

// The first page of every accounting-basics and financial-regulations mock
// paper, questions 1 to 20, and the holder of the paper's countdown.
class Form16 : public MockPage {
public:
    Form16();

    forms::ControlArray<forms::OptionButton>& Option1; // 1 to 4: A to D
    forms::Timer& Timer2;

    static constexpr int kPaperSeconds = 60 * 60;
    static constexpr int kAlarmSeconds = 5 * 60;
    int secondsLeft() const { return m_secondsLeft; }

    static forms::FormDesign design();

protected:
    void formLoad() override;
    void showStoredAnswer(int n) override;

private:
    void Option1_Click(int index);
    void Timer2_Timer();
    void writeClocks() const;

    int m_secondsLeft = kPaperSeconds;
};

using SingleChoicePage = Form16;

} // namespace exam
