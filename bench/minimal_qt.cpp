// The yardstick for start-up: the least a Qt Widgets program does to put a
// window on screen, stopped the same way as startup_probe.

#include "first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    QWidget w;
    w.resize(484, 482); // the main menu's size, so both paint the same area
    w.show();
    QTimer::singleShot(0, &a, [&w] { new bench::FirstPaintQuit(&w); });
    return a.exec();
}
