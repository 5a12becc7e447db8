#pragma once

#include "core/subjects.h"

#include <QString>

#include <optional>

namespace forms {
class Label;
}

// What every page of a mock paper shares: the paper's subject and mode as
// the mock-exam chooser holds them, the state card on the result sheet, the
// analysis window, the moves between pages, the hand-in and the way out.
namespace exam {

class MockPage;

// The subject of the running paper: accounting basics or financial
// regulations (the only subjects whose papers run on these pages).
std::optional<core::ExamSubject> paperSubject();
bool trainingMode();
int currentQuestion();

// The page that holds question n (1 to 62) of the running paper, loaded on
// this reference; null when n is outside the paper or the page is not part
// of the program.
QString pageNameFor(int n);
MockPage* pageFor(int n);

// Cell n (1 to 70) of the state card, or null when there is none.
forms::Label* stateCell(int n);

// An answer of the user's own: recorded in UserAnswer(n) and on the state
// card (answered, or unanswered when empty; yellow exactly while it equals
// the key). Returns whether it equals the key.
bool recordAnswer(int n, const QString& answer);
// The flag "待查" on the state card.
void markStateCell(int n);

// The choice question n as the pages show it: stem and four option lines,
// the letters put before them where the paper stores bare options.
QString choiceText(int n);

// The analysis window: closed at every move, its text rewritten for the
// question on screen, shown on request.
void closeAnalysis();
void writeAnalysis(int n);
void showAnalysis(int n);

// The move to question n of the running paper from the page `from`: on the
// same page, or a hand-over that shows the target page and hides `from`.
// A question without a page is passed over.
void goTo(int n, MockPage& from);

// "交卷": scores the paper out of 100 from the state card and the typed
// answers, colours the pages and shows the result sheet.
int gradePaper();
// "返回": back to the paper-set chooser; every page and loader unloaded.
void leavePaper();

} // namespace exam
