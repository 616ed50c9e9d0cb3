// The program's start-up as app/main.cpp runs it, ending as soon as the main
// window is first painted.
#include "app/startup.h"
#include "app/unit1.h"
#include "idle.h"
#include "settings/settings.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ReadSettingsAtStart(UserSettingsPath());
    const std::unique_ptr<QApplication> application = StartProgram(argc, argv);
    EndAfterFirstPaint(Form1);
    return QApplication::exec();
}
