#pragma once

#include "helpers/picture.h"
#include "rules/levels.h"
#include "rules/tasks.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// A printed worksheet: the tasks of one trainer with room to work, and their
// results and worked solutions, drawn by the trainer's own draws from its version number.

struct TrainerEntry;

// The numbers a sheet allows.
inline constexpr int kFewestTasks = 1, kMostTasks = 20, kDefaultTasks = 8;
inline constexpr int kFirstVersion = 1, kLastVersion = 9999;
inline constexpr int kMostGroups = 2;

// Everything that shapes a sheet; the same options always give the same sheet.
struct SheetOptions {
    const TrainerEntry *trainer = nullptr;  // one of the registry's
    int tasks = kDefaultTasks;
    int version = kFirstVersion;
    // Equations only: each has exactly one solution, a whole number.
    bool wholeSolutionsOnly = false;
    // 1, or 2 for group A and group B.
    int groups = 1;
    // The level the tasks are drawn at, as the trainer's window draws them there.
    Level level = kDefaultLevel;
};


// Which pages are printed: the pupils' copies, the key, or both.
enum class SheetSolutions { With, Without, Only };

struct SheetTask {
    // The task, a line each: "3x + 7 = −12x − 5".
    QStringList text;
    // A value table to fill in.
    std::optional<TableTask> table;
    // A coordinate system with what it shows, as the window shows the task; empty to draw in.
    std::optional<picture::Picture> picture;
    // Ruled lines to work on; with a step column they are an equation's worksheet.
    int workLines = 0;
    bool stepColumn = false;
    // "m =" with a fraction to fill in.
    bool fraction = false;
    // The answer to fill in, its blanks written as runs of "_": "c = ________".
    QString answer;

    // The result, one line for the overview a teacher marks with: "L = {2}".
    QString result;
    // A value table's key: its six values, per row and term.
    std::array<std::array<QString, 2>, 3> tableValues;
    // The worked solution, a line each, and its coordinate system with the solution line.
    QStringList solution;
    std::optional<picture::Picture> solutionPicture;
};

struct SheetGroup {
    QString name;  // "Gruppe A", empty for a sheet of one group
    std::vector<SheetTask> tasks;
};

struct Sheet {
    const TrainerEntry *trainer = nullptr;
    int version = kFirstVersion;
    QString title;        // "Quadrilo – Gleichungen"
    QString instruction;  // what to do with every task
    QStringList shaping;  // what else shaped the tasks, a line each, for the head
    std::vector<SheetGroup> groups;  // one, or group A and group B
};

// The sheet of these options: the same options always give the same sheet.
// The first task is the one the trainer sets after its random source was
// seeded with the version; a task that is already on the sheet is drawn
// again from the same source. Group A is the sheet of one group; group B is
// drawn from a number of its own and avoids group A's tasks.
Sheet MakeSheet(const SheetOptions &options);
Sheet MakeSheet(const TrainerEntry &trainer, int count, int version, bool wholeSolutionsOnly,
                Level level = kDefaultLevel);

// A task as the sheet prints it: its text and picture, its result and worked solution.
SheetTask SheetTaskFor(const TrainerTask &task);

// What shapes the tasks besides trainer, number and version, as the sheet's
// head and the dialog say it; empty when nothing does. The level is named where it
// is not mittel, so that a sheet of the defaults stays as it always was.
QStringList ShapingLines(const SheetOptions &options);
