#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What "Hilfe" shows: the keys of the main window and of the trainer windows,
// and what the program is, under which licence, and where it keeps its files.

struct KeyLine {
    QString keys;  // as a pupil presses them, "Strg+P"
    QString what;
};
struct KeySection {
    QString title;
    QList<KeyLine> lines;
};
// Every key of the program, window by window.
QList<KeySection> KeySections();

// The dialog "Tastenkürzel" (objectName keysDialog), shown modally.
void ShowKeysDialog(QWidget *parent);

// "Quadrilo 1.0.0": the version as the project gives it.
QString ProgramAndVersion();
// The lines of "Über Quadrilo" under it: what it is, its licence, where the
// record and the settings are kept.
QStringList AboutLines(const QString &recordPath, const QString &settingsPath);
// The box "Über Quadrilo" (objectName aboutBox), shown modally.
void ShowAboutBox(QWidget *parent, const QString &recordPath, const QString &settingsPath);
