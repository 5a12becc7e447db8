#include "app/application.h"

#include "shell/form59_main_menu.h"

#include "forms/services.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

namespace app {

void configureApplication(QApplication& a)
{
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
