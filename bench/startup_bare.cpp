// The least a Qt Widgets program with a menu does at start: the yardstick for
// the program's start-up.
#include "idle.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Beenden"));
    window.resize(648, 447);
    window.showMaximized();
    EndAfterFirstPaint(&window);
    return QApplication::exec();
}
