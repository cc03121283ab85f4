#pragma once

#include <QApplication>

// The one Qt application of the window tests (offscreen platform), shared by
// every test file of the program.
inline QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}
