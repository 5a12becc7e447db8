// Developer tool: renders one window offscreen to a PNG, for reviewing layouts.
// Usage: kj_grab_window Form66 out.png
#include "app/application.h"

#include "forms/named.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <window name> <out.png>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    app::configureApplication(a);
    forms::Form* f = forms::formNamed(QString::fromLocal8Bit(argv[1]));
    if (!f) {
        std::fprintf(stderr, "no window named %s\n", argv[1]);
        return 1;
    }
    f->show();
    QCoreApplication::processEvents();
    return f->window()->grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
