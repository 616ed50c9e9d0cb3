#pragma once

#include "worksheets/sheet.h"

#include <QString>
#include <QStringList>

#include <variant>

// Worksheets from the command line, without a window:
//   quadrilo --worksheet FILE.pdf --trainer NAME [--tasks N] [--nummer V]
//            [--solutions with|without|only] [--whole-numbers yes|no] [--groups 1|2]
//            [--level leicht|mittel|schwer]
// (--version V as well, the number's older name).

struct SheetRequest {
    QString path;
    SheetOptions options;  // the version given, or a new number
    SheetSolutions solutions = SheetSolutions::With;
};

// Whether the arguments ask for a worksheet: any of its options is there. A
// sheet needs no display, so then Qt draws offscreen, whatever platform the
// environment names (Qt's option -platform still chooses one).
// Called before anything else: it also fixes the seed of Qt's hashes, which
// decides the order of a PDF's fonts.
bool PrepareSheetCommand(int argc, char **argv);

// The request the arguments make (without the program's name and Qt's own
// options), or a German message saying what is wrong. `newVersion` is the
// version when none is given, `wholeSolutionsOnly` the setting's value.
std::variant<SheetRequest, QString> ParseSheetRequest(const QStringList &arguments, int newVersion,
                                                      bool wholeSolutionsOnly = false);

// Writes the sheet the application's arguments ask for: exit status 0, or 2
// with a message on standard error for a bad option, 1 when the file cannot
// be written.
int WriteSheetFromCommandLine();

// A new version number for a sheet, from the clock.
int NewSheetVersion();
