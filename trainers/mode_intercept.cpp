// Intercept: the pupil computes the y-intercept of the line through P and Q, its slope given.
#include "trainers/unit5.h"

#include "helpers/chance.h"
#include "rules/hints_slope.h"
#include "rules/mistakes.h"
#include "rules/slope.h"
#include "rules/levels.h"
#include "trainers/captions.h"
#include "trainers/levelchoice.h"
#include "widgets/controls.h"

#include <algorithm>

namespace {
const QString kInterceptInstruction = QStringLiteral(
    "              Berechne den Wert des y-Achsenabschnittes! Ansatz und Rechnung werden nicht geprueft.");

class Intercept final : public SlopeMode
{
public:
    using SlopeMode::SlopeMode;

    void enter() override
    {
        form.Label4->setCaption(QStringLiteral("y(x)="));
        form.Panel2->setVisible(false);
        form.Panel3->setVisible(true);
        form.placeAnswer(unit5::kInterceptAnswerLeft, QStringLiteral("y-Achsenabschnitt c"));
    }

    TrainerTask drawTask() const override
    {
        return DrawInterceptPointsAt(ProgramRandom(), form.levelChoice->level());
    }

    bool takes(const TrainerTask &task) const override { return std::holds_alternative<InterceptTask>(task); }

    // The equation with the slope of the line and the intercept to find.
    void newTask() override
    {
        form.Label4->setCaption(Caption(InterceptEquationFrame({form.P, form.Q})));
        // A slope written as a fraction pushes the "+" to where the answer field stood.
        form.Edit1->move(std::max(unit5::kInterceptAnswerLeft, form.Label4->geometry().right() + unit5::kAnswerGap),
                         unit5::kAnswerTop);
        form.announce(form.pointsInWords() + QStringLiteral(". ") + form.Label4->caption() + QStringLiteral(" c"));
        form.Label5->setCaption(kInterceptInstruction);
    }

    bool check() override
    {
        form.Label5->setCaption(Caption(InterceptVerdict(form.P, form.Q, answer(), form.reveal)));
        return InterceptRight(form.P, form.Q, answer());
    }

    bool solved() const override { return InterceptRight(form.P, form.Q, answer()); }

    QString instruction() const override { return kInterceptInstruction; }

    // The answer judged: right, or wrong with the exact intercept unless that is held back.
    std::string tip() const override { return InterceptTip(form.P, form.Q, answer(), form.reveal); }
    std::string mistake() const override
    {
        return InterceptMistake(form.P, form.Q, answer());
    }

    HintSteps hints() const override { return InterceptHints(form.P, form.Q); }

    // Both rows of the work fields and the answer.
    std::vector<std::string> solve() override
    {
        const InterceptWorked worked = InterceptSolution(form.P, form.Q);
        const std::pair<Edit *, const std::string &> fills[] = {
            {form.Edit4, worked.ansatz}, {form.Edit5, worked.yP},    {form.Edit6, worked.step},
            {form.Edit7, worked.unknown}, {form.Edit8, worked.value}, {form.Edit1, worked.answer},
        };
        for (const auto &[field, text] : fills)
            field->setProgramText(Caption(text));
        return worked.lines;
    }

private:
    std::string answer() const { return form.Edit1->text().toStdString(); }
};
} // namespace

std::unique_ptr<SlopeMode> MakeInterceptMode(TForm5 &form) { return std::make_unique<Intercept>(form); }
