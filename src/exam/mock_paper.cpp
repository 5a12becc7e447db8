/*
 * Provides the paper-wide services every mock page uses. It reads the subject and mode from the
 * mock-exam chooser's option buttons and maps a question number to the page window that holds it.
 * It also records answers on the result sheet's state card, drives the analysis window, moves
 * between pages, grades and leaves. The state card on Form71 is the shared record: recordAnswer
 * and markStateCell write its colours, and gradePaper reads the fore colour ColorCorrect back as
 * "right". Answers must therefore be recorded before the hand-in.
 */
#include "exam/mock_paper.h"

#include "exam/mock_page.h"
#include "exam/typed_answers.h"

#include "core/module1.h"
#include "forms/named.h"
#include "shell/exam_windows.h"
#include "shell/form09_analysis_window.h"
#include "shell/form10_paper_set_chooser.h"
#include "shell/form21_mock_exam_chooser.h"
#include "shell/form71_result_sheet.h"

namespace exam {

using core::ExamSubject;
using forms::Label;

namespace {

// Points of question q (1 to 60) and of each case part (61 to 70).
int points(int q) { return q >= 21 && q <= 40 ? 2 : q > 60 ? 2 : 1; }

// The case sheet's part labels of parts (1) to (5).
const char* const kCaseLabels[] = {"Label47", "Label50", "Label51", "Label52", "Label53"};

} // namespace

// The first of the two subject buttons that is set wins. When neither is set the result is empty,
// and pageNameFor then finds no page for 61 or 62.
std::optional<ExamSubject> paperSubject()
{
    const auto& subjects = forms::form<shell::Form21>().Option1;
    if (subjects(0).value())
        return ExamSubject::AccountingBasics;
    if (subjects(1).value())
        return ExamSubject::FinancialRegulations;
    return std::nullopt;
}

bool trainingMode() { return forms::form<shell::Form21>().Option2(shell::Form21::TrainingMode).value(); }

int currentQuestion() { return static_cast<int>(core::module1().CurrentQuestion.toInt()); }

// Examples: 25 gives Form67. Under accounting basics, 61 gives Form69 and 62 gives Form72. Under
// financial regulations, both 61 and 62 give Form136. 63, 0, or 61 with no subject give an empty
// name.
QString pageNameFor(int n)
{
    if (n >= 1 && n <= 20)
        return QStringLiteral("Form16");
    if (n >= 21 && n <= 40)
        return QStringLiteral("Form67");
    if (n >= 41 && n <= 60)
        return QStringLiteral("Form68");
    if (n == 61 || n == 62) {
        const auto s = paperSubject();
        if (s == ExamSubject::AccountingBasics)
            return n == 61 ? QStringLiteral("Form69") : QStringLiteral("Form72");
        if (s == ExamSubject::FinancialRegulations)
            return QStringLiteral("Form136");
    }
    return {};
}

MockPage* pageFor(int n)
{
    const QString name = pageNameFor(n);
    // A name the registry lacks is turned away before formNamed is asked for it. The dynamic_cast
    // gives null for a window that is not a MockPage.
    if (name.isEmpty() || !forms::isFormNameRegistered(name))
        return nullptr;
    return dynamic_cast<MockPage*>(forms::formNamed(name));
}

Label* stateCell(int n) { return forms::form<shell::Form71>().cell(n); }

bool recordAnswer(int n, const QString& answer)
{
    Label* cell = stateCell(n);
    if (!cell)
        return false;
    core::Module1& m = core::module1();
    m.UserAnswer.set(n, answer);
    // Back colour only tells answered from unanswered. Fore colour is ColorCorrect only while a
    // non-empty answer equals the key, and is put back to the design colour otherwise. So changing
    // a right answer clears its mark, and gradePaper later counts on this.
    cell->setBackColor(answer.isEmpty() ? core::ColorUnanswered : core::ColorAnswered);
    const bool right = !answer.isEmpty() && answer == m.AnswerKey(n).toText();
    cell->setForeColor(right ? core::ColorCorrect : cell->designForeColor());
    return right;
}

void markStateCell(int n)
{
    // Overwrites the answered or unanswered colour; the next recordAnswer on the cell sets it
    // back.
    if (Label* cell = stateCell(n))
        cell->setBackColor(core::ColorMarked);
}

QString choiceText(int n) { return shell::questionText(n, paperSubject() == ExamSubject::AccountingBasics); }

void closeAnalysis()
{
    if (!forms::isLoaded<shell::Form9>())
        return;
    shell::Form9& w = forms::form<shell::Form9>();
    w.hide();
    w.unload();
}

void writeAnalysis(int n) { forms::form<shell::Form9>().Text1.setText(shell::labelledAnalysis(n)); }

void showAnalysis(int n)
{
    writeAnalysis(n);
    forms::form<shell::Form9>().show();
}

void goTo(int n, MockPage& from)
{
    MockPage* target = pageFor(n);
    if (!target)
        return;
    // A move within one page only re-arrives; calling leave and hide here would blank the page the
    // user stays on.
    if (target == &from) {
        target->arrive(n);
        return;
    }
    // The old page is left first, and the target is shown and filled before the old page is
    // hidden.
    from.leave();
    target->show();
    target->arrive(n);
    from.hide();
}

// Questions 1–20 and 41–60 score one point each, and 21–40 score two, for 80 in all. The ten parts
// add 2 each, so 20 more, giving 100. Each page cell of 1–60 is recoloured to match its state
// cell.
int gradePaper()
{
    int score = 0;
    for (int q = 1; q <= 60; ++q) {
        Label* state = stateCell(q);
        const bool right = state && state->foreColor() == core::ColorCorrect;
        if (MockPage* page = pageFor(q))
            if (Label* l = page->cell(q))
                l->setForeColor(right ? core::ColorCorrect : l->designForeColor());
        if (right)
            score += points(q);
    }

    const auto subject = paperSubject();
    if (subject == ExamSubject::AccountingBasics) {
        score += gradeTypedAnswers();
    } else if (subject == ExamSubject::FinancialRegulations) {
        for (int k = 61; k <= 70; ++k)
            if (Label* state = stateCell(k); state && state->foreColor() == core::ColorCorrect)
                score += points(k);
        // Only the case sheet on screen has its part labels recoloured. For question 61, labels
        // (1)–(5) copy state cells 61–65; for 62 they copy 66–70.
        const int n = currentQuestion();
        if ((n == 61 || n == 62) && forms::isLoadedNamed(QStringLiteral("Form136"))) {
            const int base = n == 61 ? 61 : 66;
            for (int part = 0; part < 5; ++part)
                if (auto* l = forms::namedControl<Label>(QStringLiteral("Form136"), QString::fromLatin1(kCaseLabels[part])))
                    if (Label* state = stateCell(base + part))
                        l->setForeColor(state->foreColor());
        }
    }

    shell::Form71& sheet = forms::form<shell::Form71>();
    sheet.Label2.setCaption(QString::number(score));
    sheet.show();
    return score;
}

void leavePaper()
{
    // The chooser is shown before anything is hidden or unloaded. Only Form16 is hidden
    // explicitly; the rest are unloaded by name.
    forms::form<shell::Form10>().show();
    if (forms::isLoadedNamed(QStringLiteral("Form16")))
        forms::formNamed(QStringLiteral("Form16"))->hide();
    static const char* const unloads[] = {"Form16", "Form67", "Form68", "Form69", "Form72", "Form144", "Form77",
                                          "Form78", "Form79", "Form80", "Form81", "Form82", "Form83", "Form84",
                                          "Form85", "Form86", "Form87", "Form136", "Form137", "Form138", "Form139",
                                          "Form140", "Form141", "Form142", "Form145"};
    for (const char* name : unloads)
        forms::unloadNamed(QString::fromLatin1(name));
}

} // namespace exam
