#include "app/application.h"

#include "shell/form59_main_menu.h"
#include "shell/form65_practice_subject_chooser.h"
#include "study/study_window.h"

#include "forms/named.h"

#include "forms/services.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

namespace app {

void registerWindows()
{
    forms::registerForm<shell::Form59>(QStringLiteral("Form59"));
    forms::registerForm<shell::Form65>(QStringLiteral("Form65"));
    forms::registerForm<study::Form2>(QStringLiteral("Form2"));
    forms::registerForm<study::Form66>(QStringLiteral("Form66"));
    forms::registerForm<study::Form88>(QStringLiteral("Form88"));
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
    if (onShown)
        QTimer::singleShot(0, &a, onShown);
    return a.exec();
}

} // namespace app
