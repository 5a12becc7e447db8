/*
 * Sets up the Qt application the way every window expects and starts the program with its main
 * menu. registerWindows makes each window class reachable by a name string, and
 * configureApplication calls it first, then sets the style, application name, default font and
 * title on an existing QApplication, so tests and benchmarks can share the same set-up. run builds
 * the QApplication, configures it, shows the main menu, queues an optional callback and enters the
 * event loop until the program quits.
 */
#include "app/application.h"

#include "exam/register.h"
#include "shell/form04_unit_test_chooser.h"
#include "shell/form09_analysis_window.h"
#include "shell/form10_paper_set_chooser.h"
#include "shell/form143_exam_notice.h"
#include "shell/form17_time_alarm.h"
#include "shell/form21_mock_exam_chooser.h"
#include "shell/form59_main_menu.h"
#include "shell/form65_practice_subject_chooser.h"
#include "shell/form71_result_sheet.h"
#include "study/study_window.h"
#include "practice/practice_window.h"

#include "forms/named.h"

#include "forms/services.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

namespace app {

void registerWindows()
{
    // Each string is the name under which forms::registerForm makes the class reachable; the
    // practice and exam windows are registered by their own modules' functions below.
    forms::registerForm<shell::Form59>(QStringLiteral("Form59"));
    forms::registerForm<shell::Form65>(QStringLiteral("Form65"));
    forms::registerForm<shell::Form4>(QStringLiteral("Form4"));
    forms::registerForm<shell::Form21>(QStringLiteral("Form21"));
    forms::registerForm<shell::Form10>(QStringLiteral("Form10"));
    forms::registerForm<shell::Form143>(QStringLiteral("Form143"));
    forms::registerForm<shell::Form71>(QStringLiteral("Form71"));
    forms::registerForm<shell::Form9>(QStringLiteral("Form9"));
    forms::registerForm<shell::Form17>(QStringLiteral("Form17"));
    forms::registerForm<study::Form2>(QStringLiteral("Form2"));
    forms::registerForm<study::Form66>(QStringLiteral("Form66"));
    forms::registerForm<study::Form88>(QStringLiteral("Form88"));
    practice::registerPracticeWindows();
    exam::registerExamWindows();
}

void configureApplication(QApplication& a)
{
    registerWindows();
    a.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    a.setApplicationName(QStringLiteral("kjcy-practice"));
    a.setFont(forms::toQFont(QStringLiteral("宋体"), 9, false, false, false));
    // The program ends by its own rules, never because Qt saw the last window close.
    a.setQuitOnLastWindowClosed(false);
    forms::setApplicationTitle(QStringLiteral("全国会计从业资格无纸化考试练习系统"));
}

void showStartWindow()
{
    forms::form<shell::MainMenu>().show();
}

int run(int argc, char** argv, const std::function<void()>& onShown)
{
    QApplication a(argc, argv);
    configureApplication(a);
    showStartWindow();
    // Queued with a zero timeout, the callback runs only after exec() has started handling events,
    // so it comes after the main menu's show().
    if (onShown)
        QTimer::singleShot(0, &a, onShown);
    return a.exec();
}

} // namespace app
