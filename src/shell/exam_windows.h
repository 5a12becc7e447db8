#pragma once

#include "core/subjects.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace forms {
class Form;
}

// The windows of the mock-exam and unit-test roads that other parts of the
// program provide, as the shell reaches them: by name, in fixed orders. A
// name with no window registered is passed over.
namespace shell {

// The paper loaders, in the order "确定" runs them.
const QStringList& paperLoaders();
// The unit-test banks, in the order "进入单元通关系统" runs them.
const QStringList& unitBankLoaders();

// One of the ten exam pages and the controls the shell sets on it.
struct ExamPage {
    QString name;
    QString redoReminder; // Label56 or Label16
};
// In the order the starts, the redo and the review act on them.
const std::vector<ExamPage>& examPages();

// The pages whose load shows them; the starts hide them again.
const QStringList& selfShowingPages();

// What "退出考试" unloads, in this order; the result sheet itself first.
const QStringList& quitExamUnloads();

// How a paper of one subject is set up on its pages.
struct PaperRoad {
    core::ExamSubject subject;
    QString firstPage;            // the page with the countdown: Form16 or Form138
    QString otherFirstPage;       // the first page of the other paper kind
    bool letteredOptions;         // the regulations papers store "A." to "D." themselves
    QStringList captionPages;     // pages whose position line and fourth tab name the subject
    QStringList trainingReturn;   // pages whose hand-in button leaves a training paper
    QStringList selfShown;        // of selfShowingPages(), those the paper uses
};
const PaperRoad& paperRoad(core::ExamSubject s);

// The exam pages a running paper of subject s sets up: its own pages, and
// pages already loaded. A page of the other paper kind is never loaded for it.
std::vector<forms::Form*> pagesInUse(std::optional<core::ExamSubject> s);

// A loader does its work only while it loads, so each one is unloaded first
// and then shown and hidden: every run writes exactly the chosen set.
void runLoaders(const QStringList& names);

// Question n as the first page shows it: the stem and four option lines,
// with or without the letters "A." to "D." in front.
QString questionText(int n, bool lettered);
// "答案：" key CR LF "分析：" analysis of question n, the analysis window's text on the pages.
QString labelledAnalysis(int n);
// UserAnswer(1) to UserAnswer(70) := "".
void clearUserAnswers();

// A regulations paper names its subject and its fourth section tab on its pages.
void nameSubjectOnPages(const PaperRoad& road);
// The first page on question 1: its cell current, its question box and the
// analysis window's text written, then shown.
void showFirstQuestion(forms::Form* first, const PaperRoad& road);

} // namespace shell
