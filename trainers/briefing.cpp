#include "trainers/briefing.h"

#include "rules/wording.h"
#include "trainers/captions.h"
#include "trainers/drawingdescription.h"
#include "trainers/hinthelp.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/controls.h"
#include "widgets/pointersurface.h"

namespace {
QString NoTaskYetSpokenFor(const QAbstractButton *newTask)
{
    return QString::fromStdString(NoTaskYetSpoken(newTask->text().toStdString()));
}

const QString kTabMoves = QStringLiteral("Tab und Umschalt+Tab wechseln zwischen den Feldern und Knöpfen.");
} // namespace

Form::Briefing EquationBriefing(const TForm2 &form)
{
    Form::Briefing briefing;
    if (unit2::A != 0)
        briefing.task = QStringLiteral("Löse die Gleichung ") + form.taskText->text();
    briefing.noTaskYet = NoTaskYetSpokenFor(form.Button2);
    briefing.latest = form.Label10->caption();
    briefing.tip = form.help->tipp()->caption();
    briefing.moving = QStringLiteral("Tab und Umschalt+Tab wechseln zwischen der Gleichung, den Feldern und Knöpfen.");
    briefing.buttons = {form.Button2, form.Button1, form.help->hintButton(), form.help->solutionButton()};
    briefing.next = {form.Button1, form.help->hintButton()};
    return briefing;
}

Form::Briefing SubstitutionBriefing(const TForm3 &form)
{
    Form::Briefing briefing;
    if (unit3::A != 0)
        briefing.task = QStringLiteral("Setze ein. ") + form.taskInWords();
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
    using unit4::Mode;
    Form::Briefing briefing;
    if (form.titleSays(Mode::Graph) && form.hasTask())
        briefing.task = QStringLiteral("Zeichne den Graphen von ") + Caption(SpokenEquation(unit4::M, form.C));
    else if (form.titleSays(Mode::Equation) && form.hasTask())
        briefing.task = QStringLiteral("Der Graph ist eine ") + DrawingDescription::LineOnGrid(unit4::X1, form.YA);
    else if (form.titleSays(Mode::TwoPoints) && form.hasTask())
        briefing.task = unit4::TwoPointsInstruction(unit4::PointP, unit4::PointQ);
    else if (form.titleSays(Mode::Proportional) && form.hasTask())
        briefing.task = unit4::OriginLine.drawing
                            ? QStringLiteral("Zeichne den Graphen von ") + unit4::LineText({unit4::OriginLine.m, Rational()})
                            : QStringLiteral("Der Graph ist eine ")
                                  + DrawingDescription::OriginLineThrough(unit4::OriginLine.m);
    briefing.noTaskYet = NoTaskYetSpokenFor(form.Button3);
    briefing.latest = form.Label1->caption();
    briefing.tip = form.help->tipp()->caption();
    briefing.moving = kTabMoves + QStringLiteral(" Zuletzt kommt die Zeichenfläche. ") + PointerSurface::KeysText();
    briefing.buttons = {form.Button3, form.Button2, form.Button1, form.help->hintButton(), form.help->solutionButton(),
                        form.BitBtn1};
    briefing.next = {form.Button2, form.help->hintButton()};
    briefing.picture = form.drawingArea->picture();
    return briefing;
}

Form::Briefing SlopeBriefing(const TForm5 &form)
{
    Form::Briefing briefing;
    if (form.P.X != form.Q.X) {
        briefing.task = QStringLiteral("Die Punkte sind ") + form.Label1->caption() + QStringLiteral(" und ")
                        + form.Label2->caption();
        // In intercept mode the slope is given, once a task of that mode set it.
        if (form.titleSays(unit5::Mode::Intercept) && form.Label4->caption().contains(QLatin1Char(' ')))
            briefing.task += QStringLiteral(". ") + form.Label4->caption() + QStringLiteral(" c");
    }
    briefing.noTaskYet = NoTaskYetSpokenFor(form.Button3);
    briefing.latest = form.Label5->caption();
    briefing.tip = form.help->tipp()->caption();
    briefing.moving = kTabMoves;
    briefing.buttons = {form.Button3, form.Button2, form.Button1, form.help->hintButton(), form.help->solutionButton(),
                        form.BitBtn1};
    briefing.next = {form.Button2, form.help->hintButton()};
    return briefing;
}
