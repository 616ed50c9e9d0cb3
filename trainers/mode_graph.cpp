// Graph drawing: the pupil draws the graph of y = m·x + c by clicking two of its points.
#include "trainers/unit4.h"

#include "helpers/chance.h"
#include "helpers/plane.h"
#include "rules/graph.h"
#include "rules/wording.h"
#include "rules/mistakes.h"
#include "rules/levels.h"
#include "trainers/captions.h"
#include "trainers/levelchoice.h"
#include "widgets/controls.h"

using namespace unit4;

namespace {
const QString kClickInstruction = QStringLiteral("Klicke zwei Punkte auf der Geraden an");

class GraphDrawing final : public GraphMode
{
public:
    using GraphMode::GraphMode;

    void enter() override
    {
        form.Edit1->setVisible(false);
        form.Edit2->setVisible(false);
        form.Label1->setCaption(QString());
        form.Label2->setCaption(QString());
    }

    bool hasTask() const override { return GraphTaskSet; }

    // m and c continue the sequence of the latest seeding.
    TrainerTask drawTask() override
    {
        const LevelLine line = DrawGraphToDrawAt(ProgramRandom(), form.levelChoice->level());
        return GraphTask{line.m, line.c};
    }

    bool takes(const TrainerTask &task) const override { return std::holds_alternative<GraphTask>(task); }

    void show(const TrainerTask &task) override
    {
        const GraphTask &graph = std::get<GraphTask>(task);
        M = graph.m;
        form.C = graph.c;
        GraphTaskSet = true;
        // The task's own pair of clicks begins.
        P.newTask();
        form.ANZ = 0;
        form.Label3->setCaption(Caption(GraphTaskText(graph)));
        form.announce(QStringLiteral("Neue Funktion: ") + Caption(SpokenEquation(M, form.C)));
        redraw();
        form.Label1->setCaption(kClickInstruction);

        // The number for the slope field; the function-equation task's slope is gone.
        Reseed();
        X1 = Rational(DrawSlopeFieldNumber(ProgramRandom()));
        form.Edit1->setText(IntegerCaption(X1.Num()));
        EquationTaskSet = false;
    }

    bool clicksAreTheTask() const override { return true; }

    QString refusal() const override
    {
        if (!GraphTaskSet || form.ANZ != 0 || P.clickedForTask() < 2)
            return {};
        return QStringLiteral("Es sind schon zwei Punkte markiert. Die Rücktaste nimmt den zweiten zurück, "
                              "Alt+P prüft.");
    }

    // The drawing shows the task's points again without the one taken back.
    QString takeBack() override
    {
        const int marked = form.ANZ == 1 ? 1 : form.ANZ == 0 && P.clickedForTask() == 2 ? 2 : 0;
        if (!GraphTaskSet || marked == 0)
            return QStringLiteral("Es ist kein Punkt markiert, den die Rücktaste zurücknehmen könnte.");
        const TPoint gone = P[marked];
        P.forget(marked);
        form.ANZ = marked - 1;
        form.clearDrawing();
        redraw();
        if (marked == 2) {
            form.A = P[1].X;
            form.B = P[1].Y;
            form.markClick(P[1].X, P[1].Y);
        }
        form.describe();
        return QStringLiteral("Punkt bei ") + DrawingDescription::CrosshairText(QPoint(gone.X, gone.Y))
               + QStringLiteral(" zurückgenommen.");
    }

    // The second click of a pair is joined to the first.
    void press(int X, int Y) override
    {
        if (form.ANZ == 2) {
            form.draw(picture::Join{picture::Spot::OfPixel({form.A, form.B}), picture::Spot::OfPixel({X, Y})});
            form.ANZ = 0;
        }
        form.markClick(X, Y);
    }

    std::optional<bool> check() override
    {
        const std::int32_t C = form.C;
        form.Label1->setCaption(Caption(ClickedPointsVerdict(M, C, P.clickedForTask(), P[1], P[2])));
        // Before two points are clicked, or with two too close to draw a line, the
        // solution line would give the answer away: nothing is judged.
        if (!ClickedPointsJudged(P.clickedForTask(), P[1], P[2]))
            return std::nullopt;
        const bool allRight = ClickedPointsRight(M, C, P.clickedForTask(), P[1], P[2]);
        if (!MayShowSolution(form.reveal, allRight))
            return allRight;
        // From the grid's left edge to its right edge.
        form.draw(picture::Line{picture::Ink::Solution, {M, Rational(C)}, false});
        form.describe();
        return allRight;
    }

    bool solved() const override { return ClickedPointsRight(M, form.C, P.clickedForTask(), P[1], P[2]); }

    QString instruction() const override { return GraphTaskSet ? kClickInstruction : QString(); }

    // The empty coordinate system: the clicks of the pair are not drawn again.
    void redraw() override { form.koordinatensystem(); }

    QString task() const override { return form.Label3->caption(); }

    QString toDraw() const override { return GraphTaskSet ? Caption(SpokenEquation(M, form.C)) : QString(); }

    std::string mistake() const override { return GraphMistake(M, form.C, P.clickedForTask(), P[1], P[2]); }

    GraphHints hints() const override { return DrawingHints(M, form.C); }

    // The two points of the way become the task's pair of clicks.
    GraphSolution solve() override
    {
        GraphSolution solution = DrawingSolution(M, form.C);
        // P numbers its clicks from 1 and the sketch its points from 0, so click 1 takes
        // points[0]. The sketch must hold at least two points.
        for (std::int32_t i = 1; i <= 2; ++i)
            P.store(i, plane::Pixel(solution.sketch.points[static_cast<std::size_t>(i - 1)]), true);
        // Drops a half-finished pair, so the next press is not joined to an earlier click.
        form.ANZ = 0;
        return solution;
    }
};
} // namespace

std::unique_ptr<GraphMode> MakeGraphMode(TForm4 &form) { return std::make_unique<GraphDrawing>(form); }
