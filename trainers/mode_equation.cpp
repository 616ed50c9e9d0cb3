// Function equation: the pupil reads slope and intercept off a drawn line.
#include "trainers/unit4.h"

#include "helpers/chance.h"
#include "rules/graph.h"
#include "rules/mistakes.h"
#include "rules/levels.h"
#include "trainers/captions.h"
#include "trainers/levelchoice.h"
#include "widgets/controls.h"

using namespace unit4;

namespace {
const QString kEquationInstruction = QStringLiteral("Gebe die Zuordnungsvorschrift der Funktion an");

// The task lives outside this object: slope in X1, intercept in form.YA, and EquationTaskSet
// telling whether both hold. The graph-drawing mode shares X1 and the flag; its show() overwrites
// the slope and clears the flag, which ends the task here.
class Equation final : public GraphMode
{
public:
    using GraphMode::GraphMode;

    void enter() override
    {
        // The graph-drawing mode hides both fields when it is entered, so they have to be shown
        // again here.
        form.Edit1->setVisible(true);
        form.Edit2->setVisible(true);
        form.Label1->setCaption(QString());
        form.Label2->setCaption(QString());
        form.Label3->setCaption(kEquationFrame);
    }

    bool hasTask() const override { return EquationTaskSet; }

    TrainerTask drawTask() override
    {
        // Seeds before drawing, so the line does not continue the sequence an earlier task left
        // behind.
        Reseed();
        const LevelLine line = DrawGraphToReadAt(ProgramRandom(), form.levelChoice->level());
        return ReadGraphTask{line.m, line.c};
    }

    bool takes(const TrainerTask &task) const override { return std::holds_alternative<ReadGraphTask>(task); }

    void show(const TrainerTask &task) override
    {
        // Stores the task first, because Geradenzeichnen reads X1 and form.YA. std::get throws for
        // another kind of task, so takes() must hold before this is called.
        Zufall(std::get<ReadGraphTask>(task));
        form.announce(QStringLiteral("Neuer Graph: ") + Geradenzeichnen());
        form.Label1->setCaption(kEquationInstruction);
        form.Label2->setCaption(QString());
        form.Label3->setCaption(kEquationFrame);
        form.Edit1->clear();
        form.Edit2->clear();
    }

    std::optional<bool> check() override
    {
        // Whatever stands in the fields is judged, even when they are empty; unlike the
        // graph-drawing mode, this check never returns nothing.
        const std::string slope = form.Edit1->text().toStdString(), intercept = form.Edit2->text().toStdString();
        form.Label1->setCaption(Caption(EquationVerdict(slope, intercept, X1, form.YA)));
        return EquationRight(slope, intercept, X1, form.YA);
    }

    bool solved() const override
    {
        return EquationRight(form.Edit1->text().toStdString(), form.Edit2->text().toStdString(), X1, form.YA);
    }

    QString instruction() const override { return kEquationInstruction; }

    void redraw() override { Geradenzeichnen(); }

    // The line as the drawing shows it.
    QString task() const override { return DrawingDescription::LineOnGrid(X1, form.YA); }

    std::optional<Linear> lineToRead() const override
    {
        // Without the flag, X1 may hold the number that the graph-drawing mode put into the slope
        // field, which is no line to read.
        return EquationTaskSet ? std::optional<Linear>(Linear{X1, Rational(form.YA)}) : std::nullopt;
    }

    std::string mistake() const override
    {
        return EquationMistake(form.Edit1->text().toStdString(), form.Edit2->text().toStdString(), X1, form.YA);
    }

    std::string tip() const override
    {
        return EquationTip(form.Edit1->text().toStdString(), form.Edit2->text().toStdString(), X1, form.YA);
    }

    GraphHints hints() const override { return ReadingHints(X1, form.YA); }

    GraphSolution solve() override
    {
        GraphSolution solution = ReadingSolution(X1, form.YA);
        // check() reads its answer from these two fields, so the solution has to be written there
        // to be judged.
        form.Edit1->setProgramText(Caption(solution.slope));
        form.Edit2->setProgramText(Caption(solution.intercept));
        return solution;
    }

private:
    void Zufall(const ReadGraphTask &task)
    {
        X1 = task.m;
        form.Edit1->clear();
        form.YA = task.c;
        EquationTaskSet = true;
    }

    // Draws the task's line; returns it in words.
    QString Geradenzeichnen()
    {
        // The coordinate system comes first: the spoken description starts at the latest one, so a
        // line drawn before it would be left out.
        form.koordinatensystem();
        form.draw(TaskElements(ReadGraphTask{X1, form.YA}));
        // Names points instead of the slope: for slope 3/4 and intercept 1 these are (0 | 1) and
        // (4 | 4), since 3/4 · 4 + 1 = 4.
        return DrawingDescription::LineOnGrid(X1, form.YA);
    }
};
} // namespace

std::unique_ptr<GraphMode> MakeEquationMode(TForm4 &form) { return std::make_unique<Equation>(form); }
