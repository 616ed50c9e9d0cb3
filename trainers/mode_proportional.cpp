// Proportional functions: lines y = m·x through the origin, drawn by one click
// and read off, by turns.
#include "trainers/unit4.h"

#include "helpers/chance.h"
#include "helpers/plane.h"
#include "rules/graph.h"
#include "rules/mistakes.h"
#include "rules/levels.h"
#include "trainers/captions.h"
#include "trainers/levelchoice.h"
#include "widgets/controls.h"

#include <algorithm>

using namespace unit4;

namespace {
const QString kDrawInstruction
    = QStringLiteral("Zeichne den Graphen: klicke einen Punkt der Geraden an, nicht den Ursprung");
const QString kReadInstruction = QStringLiteral("Lies die Steigung m der Ursprungsgeraden ab und trage sie ein");

class Proportional final : public GraphMode
{
public:
    using GraphMode::GraphMode;

    void enter() override { showTask(); }

    // No equation of a proportional task stays where another mode's task belongs.
    void leave() override { form.Label3->setCaption(kEquationFrame); }

    bool hasTask() const override { return OriginLine.set; }

    // Drawing and reading off take turns, beginning with drawing.
    TrainerTask drawTask() override
    {
        Reseed();
        return DrawProportionalAt(ProgramRandom(), form.levelChoice->level(), !(OriginLine.set && OriginLine.drawing));
    }

    bool takes(const TrainerTask &task) const override { return std::holds_alternative<ProportionalTask>(task); }

    void show(const TrainerTask &task) override
    {
        const ProportionalTask &origin = std::get<ProportionalTask>(task);
        OriginLine = {true, origin.drawing, origin.m, std::nullopt};
        form.announce(OriginLine.drawing ? QStringLiteral("Neue Funktion: ") + LineText(line())
                                         : QStringLiteral("Neuer Graph: ") + DrawingDescription::OriginLineThrough(OriginLine.m));
        form.Edit1->clear();
        showTask();
        draw(false, std::nullopt);
    }

    // In a drawing task the picture shows the latest click and the pupil's line through it.
    void press(int X, int Y) override
    {
        if (!drawingTask())
            return GraphMode::press(X, Y);
        OriginLine.click = TPoint{X, Y};
        draw(false, std::nullopt);
    }

    std::optional<bool> check() override
    {
        std::optional<Linear> pupil;
        std::optional<bool> allRight;
        if (OriginLine.drawing) {
            form.Label1->setCaption(Caption(ProportionalPointVerdict(OriginLine.m, OriginLine.click)));
            // Without a click, or with one at the origin, nothing was judged.
            if (OriginLine.click && !AtOrigin(*OriginLine.click))
                allRight = ProportionalPointRight(OriginLine.m, OriginLine.click);
        } else {
            const std::string slope = form.Edit1->text().toStdString();
            form.Label1->setCaption(Caption(ProportionalSlopeVerdict(OriginLine.m, slope)));
            if (const std::optional<Rational> m = Typed(form.Edit1); m && *m != OriginLine.m)
                pupil = Linear{*m, Rational()};
            allRight = ProportionalSlopeRight(OriginLine.m, slope);
        }
        draw(MayShowSolution(form.reveal, allRight.value_or(false)), pupil);
        form.describe();
        return allRight;
    }

    bool solved() const override
    {
        if (OriginLine.drawing)
            return OriginLine.click && !AtOrigin(*OriginLine.click)
                   && ProportionalPointRight(OriginLine.m, OriginLine.click);
        return ProportionalSlopeRight(OriginLine.m, form.Edit1->text().toStdString());
    }

    QString instruction() const override { return OriginLine.drawing ? kDrawInstruction : kReadInstruction; }

    void redraw() override { draw(false, std::nullopt); }

    // To draw: the equation; to read off: the line as the drawing shows it.
    QString task() const override
    {
        return OriginLine.drawing ? LineText(line()) : DrawingDescription::OriginLineThrough(OriginLine.m);
    }

    std::optional<Linear> lineToRead() const override
    {
        return OriginLine.set && !OriginLine.drawing ? std::optional<Linear>(line()) : std::nullopt;
    }

    QString toDraw() const override { return drawingTask() ? LineText(line()) : QString(); }

    std::string mistake() const override
    {
        return ProportionalMistake(OriginLine.m, OriginLine.drawing, form.Edit1->text().toStdString(), OriginLine.click);
    }

    GraphHints hints() const override { return ProportionalHints(OriginLine.m, OriginLine.drawing); }

    // Drawing: the point of the way becomes the task's click; reading off: the slope is filled in.
    GraphSolution solve() override
    {
        GraphSolution solution = ProportionalSolution(OriginLine.m, OriginLine.drawing);
        if (OriginLine.drawing) {
            OriginLine.click = plane::Pixel(solution.sketch.points.front());
            draw(false, std::nullopt);
        } else {
            form.Edit1->setProgramText(Caption(solution.slope));
        }
        return solution;
    }

private:
    static Linear line() { return {OriginLine.m, Rational()}; }
    static bool drawingTask() { return OriginLine.set && OriginLine.drawing; }

    // The fields and texts for the task: its instruction and equation, nothing before the first.
    void showTask()
    {
        const bool reading = OriginLine.set && !OriginLine.drawing;
        form.Edit1->setVisible(reading);
        form.Edit2->setVisible(false);
        form.Label2->setCaption(QString());
        if (!OriginLine.set) {
            form.Label1->setCaption(QString());
            form.Label3->setCaption(QString());
        } else {
            form.Label1->setCaption(reading ? kReadInstruction : kDrawInstruction);
            form.Label3->setCaption(reading ? kSlopeFrame : LineText(line()));
        }
    }

    // The task's picture: the line to read off, or the pupil's click with the
    // line through it; after a check the solution line and the pupil's line.
    void draw(bool solution, const std::optional<Linear> &pupil)
    {
        form.koordinatensystem();
        if (!OriginLine.drawing) {
            form.draw(TaskElements(ProportionalTask{OriginLine.m, false}));
        } else if (OriginLine.click) {
            const TPoint at = *OriginLine.click;
            if (!AtOrigin(at))
                form.draw(picture::OriginRay{picture::Spot::OfPixel(at)});
            form.markClick(at.X, at.Y);
        }
        form.drawAnswers(line(), solution, pupil);
    }
};
} // namespace

std::unique_ptr<GraphMode> MakeProportionalMode(TForm4 &form) { return std::make_unique<Proportional>(form); }
