#pragma once

#include <QString>

#include <memory>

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
    // A new task on the points P and Q that the window has just drawn and shown.
    virtual void newTask() = 0;
    // Judges the answer and writes the verdict.
    virtual void check() = 0;
    // The hint of a level of the ladder, and the worked solution of the task;
    // empty where the mode has none.
    virtual QString hint(int /*level*/) const { return {}; }
    virtual QString workedSolution() const { return {}; }

protected:
    TForm5 &form;
};

// The modes, each made by its own part.
std::unique_ptr<SlopeMode> MakeSlopeMode(TForm5 &form);
std::unique_ptr<SlopeMode> MakeInterceptMode(TForm5 &form);
