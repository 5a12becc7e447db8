// "开始做题" of the practical window: the simulated package, or for the
// report tasks the report window prepared for the task on screen.
#include "practice/practice_window.h"

#include "core/module1.h"
#include "forms/named.h"

#include <initializer_list>

namespace practice {

using namespace forms;

namespace {

constexpr int kReportChapter = 3;
constexpr int kReportSection = 7;

struct ReportTask {
    const char* window;
    // Frames left visible; every other frame named in `frames` is hidden.
    std::initializer_list<int> frames;
    int shown;
};

// Tasks 1 to 6 of the report section. The column-width task needs the
// sheet as a fresh load leaves it, also when a merge or save task left the
// window loaded with another frame up; Form119 has no frames to set.
const ReportTask kReportTasks[] = {
    {"Form119", {}, 0},
    {"Form120", {1, 2, 3, 4, 5, 6}, 1},
    {"Form120", {1, 2, 3, 4, 5, 6}, 4},
    {"Form120", {1, 2, 3, 4, 5, 6}, 5},
    {"Form119", {}, 0},
    {"Form121", {1, 2, 3, 4, 5, 6, 7}, 5},
};

} // namespace

void PracticeWindow::Command7_Click()
{
    const StudySection at = studySection();
    if (at.chapter != kReportChapter || at.section != kReportSection) {
        if (Form* package = formNamed(QStringLiteral("Form41")))
            package->show();
        return;
    }
    const int task = static_cast<int>(core::module1().CurrentQuestion.toInt());
    if (task < 1 || task > 6)
        return;
    const ReportTask& r = kReportTasks[task - 1];
    Form* report = formNamed(QLatin1String(r.window));
    if (!report)
        return;
    report->show();
    // The window is shown first, then set for the task: a window loaded
    // afresh would otherwise come up in its own load's state.
    for (int n : r.frames)
        if (auto* f = controlOf<Frame>(report, QStringLiteral("Frame%1").arg(n)))
            f->setVisible(n == r.shown);
}

} // namespace practice
