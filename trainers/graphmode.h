#pragma once

#include "helpers/linear.h"
#include "helpers/plane.h"
#include "helpers/rational.h"
#include "rules/hints_graph.h"
#include "rules/tasks.h"
#include "trainers/practice.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

class Edit;
class TForm4;

// One mode of the function-graph window: its task, what a press on the
// drawing does, its check and what the task adds to the drawing's spoken
// description. The window keeps the controls and the drawing that all modes
// share, and hands each event to the mode entered last.
class GraphMode
{
public:
    explicit GraphMode(TForm4 &form) : form(form) {}
    virtual ~GraphMode() = default;
    GraphMode(const GraphMode &) = delete;
    GraphMode &operator=(const GraphMode &) = delete;

    // The fields and texts as the mode shows them when it is entered; it sets no task.
    virtual void enter() = 0;
    // Another mode is entered next.
    virtual void leave() {}
    virtual bool hasTask() const = 0;
    // A press of the new-task button: the mode's new task, drawn as it seeds and draws.
    virtual TrainerTask drawTask() = 0;
    // Whether a task is of the mode's kind.
    virtual bool takes(const TrainerTask &task) const = 0;
    // Sets a task of the mode's kind, on an erased drawing.
    virtual void show(const TrainerTask &task) = 0;
    // Whether the clicks of a pair belong to the mode's task.
    virtual bool clicksAreTheTask() const { return false; }
    // A press on the drawing at a pixel, already counted in ANZ: a click mark.
    virtual void press(int X, int Y);
    // Backspace on the drawing: takes back the point marked last and says so,
    // or says why there is none to take back.
    virtual QString takeBack() { return {}; }
    // Why a press from the keyboard marks no point now; empty when it may.
    virtual QString refusal() const { return {}; }
    // Judges the answer of the task there is and writes the verdict; whether
    // everything was right, or nothing when there was no answer to judge yet.
    virtual std::optional<bool> check() = 0;
    // Whether the answer there is now is right, as a check would judge it.
    virtual bool solved() const = 0;
    // What Label1 says while nothing is judged: the task's instruction.
    virtual QString instruction() const = 0;
    // The task's picture as a new task leaves it, on an erased drawing: nothing
    // a check or a hint added, the pupil's answer as it stands.
    virtual void redraw() = 0;
    // The task there is as the record of practice keeps it.
    virtual QString task() const = 0;
    // The line the pupil reads off the drawing, when the task is to read one.
    virtual std::optional<Linear> lineToRead() const { return std::nullopt; }
    // The function the pupil is to draw, spoken before the drawing; empty when there is none.
    virtual QString toDraw() const { return {}; }
    // The named mistake of the answer just checked; empty when none fits.
    virtual std::string mistake() const { return {}; }
    // What `Tipp` says after the check: the named mistake, and what else the answer needs.
    virtual std::string tip() const { return mistake(); }
    // The three hints of the task there is, each with what it adds to the drawing.
    virtual GraphHints hints() const = 0;
    // Puts the worked solution of the task there is into the mode's answer, the
    // fields or the clicks, so that a check then judges it right; gives the way
    // there and what it adds to the drawing.
    virtual GraphSolution solve() = 0;

    // The mode's task in the record of practice: each mode keeps its own task.
    PracticeLog practice;

protected:
    // The number typed into a field, when it can be read.
    static std::optional<Rational> Typed(const Edit *field);

    TForm4 &form;
};

// The modes, each made by its own part.
std::unique_ptr<GraphMode> MakeGraphMode(TForm4 &form);
std::unique_ptr<GraphMode> MakeEquationMode(TForm4 &form);
std::unique_ptr<GraphMode> MakeTwoPointsMode(TForm4 &form);
std::unique_ptr<GraphMode> MakeProportionalMode(TForm4 &form);

namespace unit4 {
// The drawing area that a task fills white.
constexpr int kAreaRight = plane::kAreaRight, kAreaBottom = plane::kAreaBottom;

} // namespace unit4
