#pragma once

#include "worksheets/sheet.h"

#include <QString>
#include <QStringList>

#include <variant>

// Worksheets from the command line, without a window:
//   quadrilo --worksheet FILE.pdf --trainer NAME [--tasks N] [--nummer V]
// (--version V as well, the number's older name).

struct SheetRequest {
    QString path;
    const TrainerEntry *trainer = nullptr;
    int tasks = kDefaultTasks;
    int version = kFirstVersion;  // given, or a new number
};

// Whether the arguments ask for a worksheet: any of its options is there. A
// sheet needs no display, so then Qt draws offscreen, whatever platform the
// environment names (Qt's option -platform still chooses one).
bool PrepareSheetCommand(int argc, char **argv);

// The request the arguments make (without the program's name and Qt's own
// options), or a German message saying what is wrong. `newVersion` is the
// version when none is given.
std::variant<SheetRequest, QString> ParseSheetRequest(const QStringList &arguments, int newVersion);

// Writes the sheet the application's arguments ask for: exit status 0, or 2
// with a message on standard error for a bad option, 1 when the file cannot
// be written.
int WriteSheetFromCommandLine();

// A new version number for a sheet, from the clock.
int NewSheetVersion();
