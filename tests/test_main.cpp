#include "app/application.h"

#include <QApplication>

#include <gtest/gtest.h>

// One QApplication for the whole binary, on the offscreen platform.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    app::configureApplication(a);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
