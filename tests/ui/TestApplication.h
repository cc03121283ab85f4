#pragma once

#include <QApplication>

// The one Qt application of the window tests (offscreen platform), shared by
// every test file of the program. It lives until the process ends and is never
// destroyed: the input devices that the first input event creates register in
// a list that exit would tear down before the application, whose destructor
// then deletes the devices.
inline QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
