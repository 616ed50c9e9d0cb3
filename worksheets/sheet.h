#pragma once

#include "helpers/linear.h"
#include "helpers/point.h"
#include "rules/tasks.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// A printed worksheet: the tasks of one trainer with room to work, and their
// worked solutions, drawn by the trainer's own draws from its version number.

struct TrainerEntry;

// The numbers a sheet allows.
inline constexpr int kFewestTasks = 1, kMostTasks = 20, kDefaultTasks = 8;
inline constexpr int kFirstVersion = 1, kLastVersion = 9999;

// Lines and points shown in a coordinate system from -5 to 5.
struct SheetPicture {
    using Points = std::vector<std::pair<QString, TPoint>>;  // a point's name may be empty
    std::optional<Linear> line;
    Points points;
};

struct SheetTask {
    // The task, a line each: "3x + 7 = -12x - 5".
    QStringList text;
    // A value table to fill in.
    std::optional<TableTask> table;
    // A coordinate system with this picture, empty to draw in.
    std::optional<SheetPicture> picture;
    // Ruled lines to work on; with a step column they are an equation's worksheet.
    int workLines = 0;
    bool stepColumn = false;
    // "m =" with a fraction to fill in.
    bool fraction = false;
    // The answer to fill in, its blanks written as runs of "_": "c = ________".
    QString answer;

    // The worked solution, a line each, and its coordinate system with the solution line.
    QStringList solution;
    std::optional<SheetPicture> solutionPicture;
};

struct Sheet {
    const TrainerEntry *trainer = nullptr;
    int version = kFirstVersion;
    QString title;        // "Quadrilo – Gleichungen"
    QString instruction;  // what to do with every task
    std::vector<SheetTask> tasks;
};

// The sheet of `count` tasks with this version: the same arguments always give
// the same sheet. The first task is the one the trainer sets after its random
// source was seeded with the version.
Sheet MakeSheet(const TrainerEntry &trainer, int count, int version, bool wholeSolutionsOnly);
