// Slope: the pupil computes the slope of the line through P and Q as a difference quotient.
#include "trainers/unit5.h"

#include "helpers/chance.h"
#include "rules/hints_slope.h"
#include "rules/mistakes.h"
#include "rules/slope.h"
#include "rules/levels.h"
#include "trainers/captions.h"
#include "trainers/levelchoice.h"
#include "widgets/controls.h"

namespace {
const QString kSlopeInstruction = QStringLiteral(
    "Rechne den Wert m aus! In den Berechnungsfeldern den Zaehler- und Nennerwert eintragen! (Bruch als 0.25 oder 1/4)");

// Keeps no state of its own: points and typed answers stay in the window, so each method works on
// what stands there when called.
class Slope final : public SlopeMode
{
public:
    using SlopeMode::SlopeMode;

    void enter() override
    {
        form.Label4->setCaption(QStringLiteral("m="));
        form.Panel2->setVisible(true);
        form.Panel3->setVisible(false);
        form.placeAnswer(unit5::kSlopeAnswerLeft, QStringLiteral("Steigung m"));
    }

    TrainerTask drawTask() const override { return DrawSlopePointsAt(ProgramRandom(), form.levelChoice->level()); }

    bool takes(const TrainerTask &task) const override { return std::holds_alternative<SlopeTask>(task); }

    void newTask() override
    {
        form.announce(form.pointsInWords());
        form.Label5->setCaption(kSlopeInstruction);
    }

    bool check() override
    {
        // form.reveal goes only into the verdict's text. The result below comes from the points
        // and entries alone, by the same call as solved(), so the two agree for the same input.
        form.Label5->setCaption(Caption(SlopeVerdict(form.P, form.Q, entries(), form.reveal)));
        return SlopeAllRight(form.P, form.Q, entries());
    }

    bool solved() const override { return SlopeAllRight(form.P, form.Q, entries()); }

    QString instruction() const override { return kSlopeInstruction; }

    // Worked out anew from the fields, not kept from check(). The base class's mistake() returns
    // this too, so label and record name the same mistake.
    std::string tip() const override { return SlopeMistake(form.P, form.Q, entries()); }

    HintSteps hints() const override { return SlopeHints(form.P, form.Q); }

    std::vector<std::string> solve() override
    {
        // Each part goes into the field that entries() reads it from; with two swapped, a later
        // check would no longer see the worked solution.
        const SlopeWorked worked = SlopeSolution(form.P, form.Q);
        form.Edit2->setProgramText(Caption(worked.numerator));
        form.Edit3->setProgramText(Caption(worked.denominator));
        form.Edit1->setProgramText(Caption(worked.answer));
        return worked.lines;
    }

private:
    SlopeEntries entries() const
    {
        // Filled by position: answer, numerator, denominator. All three are strings, so a changed
        // order would still compile.
        return {form.Edit1->text().toStdString(), form.Edit2->text().toStdString(), form.Edit3->text().toStdString()};
    }
};
} // namespace

std::unique_ptr<SlopeMode> MakeSlopeMode(TForm5 &form) { return std::make_unique<Slope>(form); }
