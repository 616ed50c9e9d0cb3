// The program's start-up as app/main.cpp runs it, ending as soon as the main
// window is painted and the event loop is idle.
#include "app/startup.h"
#include "app/unit1.h"
#include "idle.h"
#include "record/progress.h"
#include "settings/settings.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ReadSettingsAtStart(UserSettingsPath());
    QApplication application(argc, argv);
    SetProgramIcon();
    LoadGermanQtTexts(application);
    CreateForms();
    ApplySettings(ThisRun().chosen);
    Form1->openRecordAfterFirstPaint(UserProgressPath());
    Form1->showMaximized();
    QuitWhenIdle(Form1);
    const int result = QApplication::exec();
    DestroyForms();
    CloseProgress();
    return result;
}
