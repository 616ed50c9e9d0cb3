// Two points: the pupil gives the equation of the line through two marked points; judged exactly.
#include "trainers/unit4.h"

#include "helpers/chance.h"
#include "helpers/plane.h"
#include "rules/graph.h"
#include "rules/mistakes.h"
#include "rules/levels.h"
#include "trainers/captions.h"
#include "trainers/levelchoice.h"
#include "widgets/controls.h"

using namespace unit4;

namespace {
// Declares no fields of its own: the task is PointP and PointQ, and the answer stays in Edit1
// (slope) and Edit2 (intercept), which check(), solved() and mistake() each read afresh.
class TwoPoints final : public GraphMode
{
public:
    using GraphMode::GraphMode;

    void enter() override { showTask(); }

    // Before the first task both points are the same.
    bool hasTask() const override { return PointP.X != PointQ.X; }

    TrainerTask drawTask() override
    {
        // Has to come before the draw; seeding afterwards would change only later draws.
        Reseed();
        return DrawTwoPointsAt(ProgramRandom(), form.levelChoice->level());
    }

    bool takes(const TrainerTask &task) const override { return std::holds_alternative<TwoPointsTask>(task); }

    void show(const TrainerTask &task) override
    {
        // std::get throws for any other kind of task, so takes() has to have said yes. Both points
        // are set before showTask() and draw(), which read them.
        PointP = std::get<TwoPointsTask>(task).P;
        PointQ = std::get<TwoPointsTask>(task).Q;
        showTask();
        form.Edit1->clear();
        form.Edit2->clear();
        draw(false, std::nullopt);
    }

    std::optional<bool> check() override
    {
        const std::string slope = form.Edit1->text().toStdString(), intercept = form.Edit2->text().toStdString();
        form.Label1->setCaption(Caption(TwoPointsVerdict(PointP, PointQ, slope, intercept)));
        // Parsed only for the picture; the verdict and the result are judged from the texts
        // themselves.
        const std::optional<Rational> m = Typed(form.Edit1), c = Typed(form.Edit2);
        std::optional<Linear> pupil;
        // The pupil's line is drawn only if both fields give a number and it differs from the
        // solution. For P(0|1) and Q(2|5) the line is y = 2x + 1: typing 2 and 3 adds y = 2x + 3,
        // typing 2 and 1 adds nothing.
        if (m && c && Linear{*m, *c} != LineThroughPoints(PointP, PointQ))
            pupil = Linear{*m, *c};
        const bool allRight = TwoPointsRight(PointP, PointQ, slope, intercept);
        draw(MayShowSolution(form.reveal, allRight), pupil);
        form.describe();
        return allRight;
    }

    bool solved() const override
    {
        return TwoPointsRight(PointP, PointQ, form.Edit1->text().toStdString(), form.Edit2->text().toStdString());
    }

    QString instruction() const override { return Caption(TwoPointsInstructionText(PointP, PointQ)); }

    // Shows the points alone: lines that a check added are not kept.
    void redraw() override { draw(false, std::nullopt); }

    QString task() const override { return Caption(TwoPointsInstructionText(PointP, PointQ)); }

    std::string mistake() const override
    {
        return TwoPointsMistake(PointP, PointQ, form.Edit1->text().toStdString(), form.Edit2->text().toStdString());
    }

    GraphHints hints() const override { return TwoPointsHints(PointP, PointQ); }

    GraphSolution solve() override
    {
        // Fills only the fields; the picture stays as it is until the next check or redraw.
        GraphSolution solution = TwoPointsSolution(PointP, PointQ);
        form.Edit1->setProgramText(Caption(solution.slope));
        form.Edit2->setProgramText(Caption(solution.intercept));
        return solution;
    }

private:
    // The fields and texts for the task: its instruction, nothing before the first.
    void showTask()
    {
        // Proportional hides Edit2, and Edit1 too while its task is to draw, so both are shown
        // again here.
        form.Edit1->setVisible(true);
        form.Edit2->setVisible(true);
        form.Label2->setCaption(QString());
        // hasTask() goes by X alone: P(2|1) and Q(2|5) would count as no task and leave the label
        // empty. Such a vertical line has no slope to ask for.
        form.Label1->setCaption(hasTask() ? task() : QString());
        form.Label3->setCaption(kEquationFrame);
    }

    // The task's picture, with the solution line and the pupil's line when given;
    // the points on top of the lines.
    void draw(bool solution, const std::optional<Linear> &pupil)
    {
        form.koordinatensystem();
        form.drawAnswers(LineThroughPoints(PointP, PointQ), solution, pupil);
        form.draw(TaskElements(TwoPointsTask{PointP, PointQ}));
    }
};
} // namespace

std::unique_ptr<GraphMode> MakeTwoPointsMode(TForm4 &form) { return std::make_unique<TwoPoints>(form); }
