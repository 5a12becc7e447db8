// In-process timings of single user actions on the offscreen platform.
//
//   ui_bench [RUNS]      (default 200 per action)
//
// Each action is timed on its own, its set-up outside the timing, and the
// first run is shown apart: it pays one-off costs (image decoding, font
// look-ups) that a user meets once per program start.

#include "app/application.h"
#include "shell/form59_main_menu.h"

#include "forms/form.h"
#include "forms/testing/testing.h"

#ifdef KJ_BENCH_CONTENT
#include "content/content.h"
#endif

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace ft = forms::testing;

namespace {

constexpr double kFrameMs = 16.0;

using Clock = std::chrono::steady_clock;

// Counts paints of any widget of one window, to tell when a show has reached the screen.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == m_window)
            ++m_paints;
        return false;
    }

private:
    QWidget* m_window;
    int m_paints = 0;
};

// Runs the event loop until the window has painted (bounded, so a window
// that never paints shows up as a slow figure rather than a hang).
void processUntilPainted(QWidget* window)
{
    PaintCounter counter(window);
    QElapsedTimer t;
    t.start();
    while (counter.paints() == 0 && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

void freshMenu(bool shown)
{
    ft::resetAll();
    shell::MainMenu& m = forms::form<shell::MainMenu>();
    if (shown) {
        m.show();
        processUntilPainted(m.window());
    }
}

struct Action {
    const char* name;
    std::function<void()> setUp;
    std::function<void()> run; // the timed part
};

// first: the first run in this process; the others are taken over the later runs.
struct Figures {
    double first, median, p95, worst;
};

Figures time(const Action& a, int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        if (a.setUp)
            a.setUp();
        const auto start = Clock::now();
        a.run();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const double first = ms.front();
    if (ms.size() > 1)
        ms.erase(ms.begin());
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))]; };
    return {first, at(0.5), at(0.95), ms.back()};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    app::configureApplication(a);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    // Nothing may leave the process: the program's end, links and boxes are recorded.
    ft::QuitRecorder quit;
    ft::ShellRecorder shell;
    ft::MessageScript boxes;
    ft::PopupRecorder popups;

    const auto menu = [] { return &forms::form<shell::MainMenu>(); };
    const std::vector<Action> actions = {
        {"load main menu (form<MainMenu>())", [] { ft::resetAll(); }, [] { forms::form<shell::MainMenu>(); }},
        {"show main menu, to first paint", [] { freshMenu(false); },
         [menu] {
             menu()->show();
             processUntilPainted(menu()->window());
         }},
        {"unload main menu (and destroy it)", [] { freshMenu(true); },
         [menu] {
             menu()->unload();
             ft::settle();
         }},
        {"click 考点练习 (Command1)", [] { freshMenu(true); },
         [menu] {
             ft::click(menu()->Command1);
             QCoreApplication::processEvents();
         }},
        {"click web link (Label2)", [] { freshMenu(true); },
         [menu] {
             ft::click(menu()->Label2);
             QCoreApplication::processEvents();
         }},
        {"click 退出 (Command3), program ends", [] { freshMenu(true); },
         [menu] {
             ft::click(menu()->Command3);
             ft::settle();
         }},
#ifdef KJ_BENCH_CONTENT
        // The program's library parses each document once; later calls are look-ups.
        {"content::loadAll()", {}, [] { static_cast<void>(content::loadAll()); }},
        // Every document parsed afresh: the most any first look-up can cost.
        {"parse all content afresh (Library(\":/content\").loadAll())", {},
         [] { static_cast<void>(content::Library(QStringLiteral(":/content"), false).loadAll()); }},
#endif
    };

    // The name goes last: its Chinese text would upset any column after it.
    std::printf("%6s %10s | %10s %10s %10s  %s\n", "runs", "first", "median", "p95", "worst", "action (offscreen)");
    bool warmInFrame = true, coldInFrame = true;
    for (const Action& act : actions) {
        const Figures f = time(act, runs);
        warmInFrame = warmInFrame && f.worst < kFrameMs;
        coldInFrame = coldInFrame && f.first < kFrameMs;
        std::printf("%6d %8.3fms | %8.3fms %8.3fms %8.3fms  %s%s%s\n", runs, f.first, f.median, f.p95, f.worst,
                    act.name, f.first < kFrameMs ? "" : "  [first over one frame]",
                    f.worst < kFrameMs ? "" : "  [over one frame]");
    }
    std::printf("target: every action within one frame (%.0f ms): %s; first runs: %s\n", kFrameMs,
                warmInFrame ? "met" : "NOT met", coldInFrame ? "met" : "NOT met");
    ft::resetAll();
    return 0;
}
