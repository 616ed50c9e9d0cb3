#pragma once

#include "rules/levels.h"
#include "rules/tasks.h"
#include "rules/trainerids.h"

#include <QString>

#include <vector>

class Form;
class RandomSource;

// One trainer: what the start page, the menu, the record of practice, the
// worksheets and a screen reader know of it.
struct TrainerEntry {
    const char *id;
    // On its tile and in the record's CSV: the caption of its menu entry. The
    // record kept it as the trainer's key before there were ids.
    const char *name;
    // The title of its window in its mode.
    const char *title;
    // The heading its tile stands under: 7 for "Algebra 7", 8 for "Algebra 8".
    int grade;
    // Its tile's objectName.
    const char *tile;
    // Sets its window up to be shown (its mode entered, its random source
    // seeded where the trainer does so) and gives it.
    Form *(*open)();
    // Presses its opened window's new-task button.
    void (*newTask)();
    // Sets a task of a level on its opened window as its new-task button sets
    // a drawn one, whatever level is chosen there; false, and nothing changes,
    // for a task of another trainer.
    bool (*setTask)(const TrainerTask &task, Level level);
    // Its worksheet: the name on the sheet, what to do with every task, and
    // the task the sheet sets as its index-th, drawn from the sheet's random source
    // as the window draws one at the level.
    const char *sheetTitle;
    const char *sheetInstruction;
    TrainerTask (*sheetTask)(RandomSource &random, int index, bool wholeSolutionsOnly, Level level);
    // What its window tells a screen reader of the task on display; empty before the first.
    QString (*briefing)();
};

// Every trainer, in the order of the main menu's captions (the start page's order).
const std::vector<TrainerEntry> &Trainers();
// The trainer of an id; null for none.
const TrainerEntry *FindTrainer(const QString &id);
// The trainer of an id that names one.
const TrainerEntry &Trainer(const char *id);
