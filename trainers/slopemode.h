#pragma once

#include "rules/hints.h"
#include "rules/tasks.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class TForm5;

// One mode of the slope window: how the answer row looks in it, what a new
// pair of points adds to the task, and its check. The window keeps the points
// and the fields that both modes share, and hands each event to the mode
// entered last.
class SlopeMode
{
public:
    explicit SlopeMode(TForm5 &form) : form(form) {}
    virtual ~SlopeMode() = default;
    SlopeMode(const SlopeMode &) = delete;
    SlopeMode &operator=(const SlopeMode &) = delete;

    // The answer row and the panels as the mode shows them; it sets no task.
    virtual void enter() = 0;
    // A press of "&Neue Punkte": the mode's new points, drawn from the program's random source.
    virtual TrainerTask drawTask() const = 0;
    // Whether a task is of the mode's kind.
    virtual bool takes(const TrainerTask &task) const = 0;
    // A new task on the points P and Q that the window has just set and shown.
    virtual void newTask() = 0;
    // Judges the answer and writes the verdict; whether everything was right.
    virtual bool check() = 0;
    // Whether everything typed is right now, as a check would judge it.
    virtual bool solved() const = 0;
    // What the message label says while nothing is judged: the mode's instruction.
    virtual QString instruction() const = 0;
    // What the label Tipp says after a check: the named mistake; empty when none fits.
    virtual std::string tip() const { return {}; }
    // The named mistake of the answer just checked, as the record keeps it; empty when none fits.
    virtual std::string mistake() const { return tip(); }
    // The three hints of the task there is.
    virtual HintSteps hints() const = 0;
    // Puts the worked solution of the task there is into the fields, so that a
    // check then judges it right; gives the way there, line by line.
    virtual std::vector<std::string> solve() = 0;

protected:
    TForm5 &form;
};

// The modes, each made by its own part.
std::unique_ptr<SlopeMode> MakeSlopeMode(TForm5 &form);
std::unique_ptr<SlopeMode> MakeInterceptMode(TForm5 &form);
