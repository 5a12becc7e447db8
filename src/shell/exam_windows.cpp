/*
 * Keeps the shell's fixed tables of exam windows, each reached by form name, and the helpers that
 * set a paper up on them. Each table is a function-local static built on first call and returned
 * by reference. paperRoad picks one subject's setup row, and pagesInUse joins that row with the
 * pages already loaded. runLoaders reloads loader windows so their load work runs again. The text
 * helpers format Module1's question data, and showFirstQuestion writes it to the first page and to
 * the analysis window Form9 before it shows the page.
 */
#include "shell/exam_windows.h"

#include "shell/form09_analysis_window.h"

#include "core/module1.h"
#include "forms/form.h"
#include "forms/named.h"

namespace shell {

namespace {
// Every text of several lines built here puts CR LF between lines, with none after the last.
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

const QStringList& paperLoaders()
{
    static const QStringList names{"Form80", "Form81", "Form82", "Form83", "Form84", "Form85",
                                   "Form86", "Form87", "Form142", "Form137", "Form145"};
    return names;
}

const QStringList& unitBankLoaders()
{
    static const QStringList names{"Form77", "Form78", "Form79"};
    return names;
}

const std::vector<ExamPage>& examPages()
{
    static const std::vector<ExamPage> pages{
        {"Form16", "Label56"},  {"Form67", "Label56"},  {"Form68", "Label16"},  {"Form69", "Label56"},
        {"Form72", "Label56"},  {"Form136", "Label56"}, {"Form138", "Label56"}, {"Form139", "Label56"},
        {"Form140", "Label16"}, {"Form141", "Label16"},
    };
    return pages;
}

const QStringList& selfShowingPages()
{
    static const QStringList names{"Form69", "Form72"};
    return names;
}

const QStringList& quitExamUnloads()
{
    // Not the analysis window, the notice, the alarm, the mock-exam chooser,
    // the first unit page or the rest of the simulated package.
    static const QStringList names{
        "Form71", "Form13", "Form15", "Form16",  "Form67",  "Form68",  "Form69",  "Form72",
        "Form73", "Form74", "Form75", "Form76",  "Form77",  "Form78",  "Form79",  "Form80",
        "Form81", "Form82", "Form83", "Form84",  "Form85",  "Form86",  "Form87",  "Form137",
        "Form136", "Form138", "Form139", "Form140", "Form141", "Form142", "Form145",
    };
    return names;
}

const PaperRoad& paperRoad(core::ExamSubject s)
{
    using core::ExamSubject;
    // Rows are read by static_cast<int>(subject), so they must stay in the enum's order. Their
    // fields follow PaperRoad: subject, firstPage, otherFirstPage, letteredOptions, captionPages,
    // trainingReturn, selfShown.
    static const PaperRoad roads[] = {
        {ExamSubject::AccountingBasics, "Form16", "Form138", true, {},
         {"Form16", "Form67", "Form68", "Form69", "Form72"}, {"Form69", "Form72"}},
        {ExamSubject::FinancialRegulations, "Form16", "Form138", false, {"Form16", "Form67", "Form68"},
         {"Form16", "Form67", "Form68", "Form136"}, {}},
        {ExamSubject::ComputerizedAccounting, "Form138", "Form16", true, {},
         {"Form138", "Form139", "Form140", "Form141"}, {}},
    };
    return roads[static_cast<int>(s)];
}

std::vector<forms::Form*> pagesInUse(std::optional<core::ExamSubject> s)
{
    std::vector<forms::Form*> pages;
    for (const ExamPage& page : examPages()) {
        // With no subject, own is false and only pages already loaded count. For AccountingBasics,
        // Form16, Form67, Form68, Form69 and Form72 count because they are in trainingReturn,
        // while Form138 counts only if it is already loaded.
        const bool own = s && paperRoad(*s).trainingReturn.contains(page.name);
        if (own || forms::isLoadedNamed(page.name))
            if (forms::Form* f = forms::formNamed(page.name))
                pages.push_back(f);
    }
    return pages;
}

void runLoaders(const QStringList& names)
{
    for (const QString& name : names) {
        // Unloading first makes the show below a fresh load, so a loader that is already loaded
        // still does its load-time work again.
        forms::unloadNamed(name);
        if (forms::Form* loader = forms::formNamed(name)) {
            loader->show();
            loader->hide();
        }
    }
}

QString questionText(int n, bool lettered)
{
    const core::Module1& m = core::module1();
    const auto letter = [lettered](const char* l) { return lettered ? QString::fromLatin1(l) : QString(); };
    // Example: with lettered true there are five lines: the stem, then "A." plus option A, and so
    // on to "D." plus option D. With false, each option line is the bare option text.
    return m.QuestionStem(n).toText() + kCrLf + letter("A.") + m.OptionA(n).toText() + kCrLf + letter("B.") +
           m.OptionB(n).toText() + kCrLf + letter("C.") + m.OptionC(n).toText() + kCrLf + letter("D.") +
           m.OptionD(n).toText();
}

QString labelledAnalysis(int n)
{
    const core::Module1& m = core::module1();
    return QStringLiteral("答案：") + m.AnswerKey(n).toText() + kCrLf + QStringLiteral("分析：") +
           m.Analysis(n).toText();
}

void clearUserAnswers()
{
    // Indices run from 1 to 70 inclusive; index 0 is never written.
    for (int i = 1; i <= 70; ++i)
        core::module1().UserAnswer.set(i, QString());
}

void nameSubjectOnPages(const PaperRoad& road)
{
    using forms::Label;
    // Only the regulations row lists caption pages, so for the other subjects both loops do
    // nothing. A page without the label is skipped by the null check.
    for (const QString& page : road.captionPages)
        if (auto* l = forms::namedControl<Label>(page, QStringLiteral("Label68")))
            l->setCaption(QStringLiteral("财经法规"));
    for (const QString& page : road.captionPages)
        if (auto* l = forms::namedControl<Label>(page, QStringLiteral("Label61")))
            l->setCaption(QStringLiteral("案例分析"));
}

void showFirstQuestion(forms::Form* first, const PaperRoad& road)
{
    // Each lookup is null-checked, so a missing page or control only skips that step, and the
    // analysis window below is written regardless.
    if (auto* l = forms::controlOf<forms::Label>(first, QStringLiteral("Label10")))
        l->setBackColor(core::ColorCurrent);
    if (auto* t = forms::controlOf<forms::TextBox>(first, QStringLiteral("Text1")))
        t->setText(questionText(1, road.letteredOptions));
    forms::form<Form9>().Text1.setText(labelledAnalysis(1));
    // Showing comes last, so the page appears with question 1 already filled in.
    if (first)
        first->show();
}

} // namespace shell
