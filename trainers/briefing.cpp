/*
 * Builds the German texts with which a trainer window describes itself to a screen reader. The
 * functions without a parameter word the current task from the unit globals and the global forms,
 * and give an empty string while no task is set. The functions that take a form fill a
 * Form::Briefing from its captions and buttons, and get the task text through the trainer's
 * briefing() rather than by calling a task function themselves. Texts are read at the time of the
 * call, so a briefing matches what the window shows at that moment.
 */
#include "trainers/briefing.h"

#include "rules/wording.h"
#include "trainers/captions.h"
#include "trainers/drawingdescription.h"
#include "trainers/hinthelp.h"
#include "trainers/registry.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/controls.h"
#include "widgets/pointersurface.h"

namespace {
// The sentence is made from the button's own caption, so rewording a new-task button changes what
// is spoken with it.
QString NoTaskYetSpokenFor(const QAbstractButton *newTask)
{
    return QString::fromStdString(NoTaskYetSpoken(newTask->text().toStdString()));
}

const QString kTabMoves = QStringLiteral("Tab und Umschalt+Tab wechseln zwischen den Feldern und Knöpfen.");
} // namespace

QString EquationTaskBriefing()
{
    // Form2 is read only after the test on zero has passed, so before the first task the label's
    // text is not spoken as a task.
    return unit2::A != 0 ? QStringLiteral("Löse die Gleichung ") + Form2->taskText->text() : QString();
}

QString SubstitutionTaskBriefing()
{
    return unit3::A != 0 ? QStringLiteral("Setze ein. ") + Form3->taskInWords() : QString();
}

QString GraphTaskBriefing()
{
    if (!unit4::GraphTaskSet)
        return {};
    return QStringLiteral("Zeichne den Graphen von ") + Caption(SpokenEquation(unit4::M, Form4->C));
}

QString ReadGraphTaskBriefing()
{
    if (!unit4::EquationTaskSet)
        return {};
    // LineOnGrid takes the slope first and the intercept second. It names lattice points of the
    // line and not its equation.
    return QStringLiteral("Der Graph ist eine ") + DrawingDescription::LineOnGrid(unit4::X1, Form4->YA);
}

// The test compares X alone, so two points one above the other would also count as no task.
QString TwoPointsTaskBriefing()
{
    // Before the first task both points are the same.
    if (unit4::PointP.X == unit4::PointQ.X)
        return {};
    return Caption(TwoPointsInstructionText(unit4::PointP, unit4::PointQ));
}

QString ProportionalTaskBriefing()
{
    const unit4::TOriginLine &task = unit4::OriginLine;
    if (!task.set)
        return {};
    // A drawing task speaks the equation, with a default Rational as the intercept. A reading task
    // names two points of the line instead, so the equation is not spoken there.
    return task.drawing ? QStringLiteral("Zeichne den Graphen von ") + unit4::LineText({task.m, Rational()})
                        : QStringLiteral("Der Graph ist eine ") + DrawingDescription::OriginLineThrough(task.m);
}

QString SlopeTaskBriefing()
{
    return Form5->hasTask() ? QStringLiteral("Die Punkte sind ") + Form5->pointsInWords() : QString();
}

QString InterceptTaskBriefing()
{
    // Extends the slope task's text and stays empty when that is empty. A space in Label4's
    // caption is the sign that it holds the given slope, so a caption without one adds nothing.
    QString task = SlopeTaskBriefing();
    // The slope is given once a task of this mode set it.
    if (!task.isEmpty() && Form5->Label4->caption().contains(QLatin1Char(' ')))
        task += QStringLiteral(". ") + Form5->Label4->caption() + QStringLiteral(" c");
    return task;
}

Form::Briefing EquationBriefing(const TForm2 &form)
{
    Form::Briefing briefing;
    briefing.task = Trainer(trainer::kEquations).briefing();
    briefing.noTaskYet = NoTaskYetSpokenFor(form.Button2);
    briefing.latest = form.Label10->caption();
    briefing.tip = form.help->tipp()->caption();
    briefing.moving = QStringLiteral("Tab und Umschalt+Tab wechseln zwischen der Gleichung, den Feldern und Knöpfen.");
    briefing.buttons = {form.Button2, form.Button1, form.help->hintButton(), form.help->solutionButton()};
    // These are a subset of the buttons above, without the new-task button and the solution
    // button.
    briefing.next = {form.Button1, form.help->hintButton()};
    return briefing;
}

Form::Briefing SubstitutionBriefing(const TForm3 &form)
{
    Form::Briefing briefing;
    briefing.task = Trainer(trainer::kSubstitution).briefing();
    briefing.noTaskYet = NoTaskYetSpokenFor(form.Button2);
    briefing.latest = form.Label1->caption();
    briefing.tip = form.help->tipp()->caption();
    briefing.moving = QStringLiteral("In der Tabelle wechseln die Pfeiltasten die Zelle, eine Zahl füllt sie, "
                                     "Eingabe schließt sie ab. Tab verlässt die Tabelle.");
    briefing.buttons = {form.Button2, form.Button1, form.help->hintButton(), form.help->solutionButton()};
    briefing.next = {form.Button1, form.help->hintButton()};
    return briefing;
}

Form::Briefing GraphBriefing(const TForm4 &form)
{
    Form::Briefing briefing;
    // The task comes from the trainer the form has at the moment. With none set, the task keeps
    // its default value and the rest is still filled in.
    if (form.trainer())
        briefing.task = form.trainer()->briefing();
    briefing.noTaskYet = NoTaskYetSpokenFor(form.Button3);
    briefing.latest = form.Label1->caption();
    briefing.tip = form.help->tipp()->caption();
    briefing.moving = kTabMoves + QStringLiteral(" Zuletzt kommt die Zeichenfläche. ") + PointerSurface::KeysText();
    briefing.buttons = {form.Button3, form.Button2, form.Button1, form.help->hintButton(), form.help->solutionButton(),
                        form.BitBtn1};
    // Button2 belongs here because on this form Button3 asks for a new task. On TForm2 and TForm3
    // that is Button2's part, so the lists can't be copied between forms.
    briefing.next = {form.Button2, form.help->hintButton()};
    briefing.picture = form.drawingArea->picture();
    return briefing;
}

Form::Briefing SlopeBriefing(const TForm5 &form)
{
    Form::Briefing briefing;
    if (form.trainer())
        briefing.task = form.trainer()->briefing();
    briefing.noTaskYet = NoTaskYetSpokenFor(form.Button3);
    briefing.latest = form.Label5->caption();
    briefing.tip = form.help->tipp()->caption();
    briefing.moving = kTabMoves;
    briefing.buttons = {form.Button3, form.Button2, form.Button1, form.help->hintButton(), form.help->solutionButton(),
                        form.BitBtn1};
    briefing.next = {form.Button2, form.help->hintButton()};
    return briefing;
}
