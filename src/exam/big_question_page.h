#pragma once

#include "exam/mock_page.h"

namespace exam {

// The pages of questions 61 and 62: the calculation page, the journal-entry
// page and the case sheet. Each question has five parts, so its card cell
// shows the state of all five; the question box holds the stem alone.
PageChrome bigQuestionChrome(const QString& name);

class BigQuestionPage : public MockPage {
protected:
    using MockPage::MockPage;

    // Flagged when a part is flagged, else answered when a part is answered.
    std::optional<forms::Color> stateOf(int question) const override;
    QString questionText(int n) const override;
    // "待查" flags the question on screen: the state cell of its first part.
    void flag() override;
    // The analysis of the whole question; its key is that of its parts.
    void analysis() override;
};

// The cells "61" and "62" of these pages.
std::vector<CardCell> bigQuestionCells();

} // namespace exam
