#include "worksheets/sheet.h"

#include "helpers/chance.h"
#include "rules/hints_equation.h"
#include "rules/hints_graph.h"
#include "rules/hints_slope.h"
#include "rules/hints_table.h"
#include "rules/slope.h"
#include "trainers/captions.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"

#include <algorithm>

namespace {
// The answers' blanks.
const QString kBlank(8, QLatin1Char('_'));
// Ruled lines for the intercept's calculation.
constexpr int kInterceptLines = 3;
// An equation's worksheet: the task's three steps and room to spare.
constexpr int kEquationLines = 5;

QString PointText(const char *name, TPoint at)
{
    return QString::fromLatin1(name) + QStringLiteral("( ") + IntegerCaption(at.X) + QStringLiteral(" | ")
           + IntegerCaption(at.Y) + QStringLiteral(" )");
}

QString PointsText(const PointsDraw &points)
{
    return PointText("P", points.P) + QStringLiteral(" und ") + PointText("Q", points.Q);
}

QStringList Lines(const std::vector<std::string> &lines)
{
    QStringList text;
    for (const std::string &line : lines)
        text << Caption(line);
    return text;
}

// The worked solution, and its picture: the solution line, the points it marks
// and those named in the task.
void AddSolution(SheetTask &task, const GraphSolution &solution)
{
    task.solution = Lines(solution.lines);
    SheetPicture picture{solution.sketch.line, task.picture ? task.picture->points : SheetPicture::Points()};
    for (const TPoint &at : solution.sketch.points)
        if (std::none_of(picture.points.begin(), picture.points.end(), [at](const auto &named) { return named.second == at; }))
            picture.points.emplace_back(QString(), at);
    task.solutionPicture = picture;
}

SheetPicture NamedPoints(const PointsDraw &points)
{
    return {std::nullopt, {{QStringLiteral("P"), points.P}, {QStringLiteral("Q"), points.Q}}};
}

SheetPicture LineOnly(const Linear &line) { return {line, {}}; }

Linear WholeLine(std::int32_t m, std::int32_t c) { return {Rational(m), Rational(c)}; }

QString InstructionOf(SheetTrainer trainer)
{
    switch (trainer) {
    case SheetTrainer::Equations:
        return QStringLiteral("Löse die Gleichungen. Schreibe jede Umformung in eine neue Zeile und den Schritt "
                              "hinter den senkrechten Strich.");
    case SheetTrainer::Table:
        return QStringLiteral("Setze x und y jeder Zeile in beide Terme ein und trage die Werte in die Tabelle ein.");
    case SheetTrainer::DrawGraph:
        return QStringLiteral("Zeichne den Graphen jeder Funktion in das Koordinatensystem.");
    case SheetTrainer::ReadGraph:
        return QStringLiteral("Lies die Steigung und den y-Achsenabschnitt jeder Geraden ab und gib ihre "
                              "Funktionsgleichung an.");
    case SheetTrainer::TwoPoints:
        return QStringLiteral("Gib die Funktionsgleichung der Geraden durch die Punkte P und Q an.");
    case SheetTrainer::Proportional:
        return QStringLiteral("Zeichne den Graphen, wo die Funktionsgleichung gegeben ist; lies die Steigung m ab, "
                              "wo die Ursprungsgerade gezeichnet ist.");
    case SheetTrainer::Slope:
        return QStringLiteral("Berechne die Steigung m der Geraden durch P und Q: erst den Differenzenquotienten, "
                              "dann seinen Wert.");
    case SheetTrainer::Intercept:
        return QStringLiteral("Berechne den y-Achsenabschnitt c der Geraden durch P und Q.");
    }
    return QString();
}

SheetTask EquationTask(const EquationDraw &d)
{
    SheetTask task;
    task.solution = Lines(EquationSolutionLines(d.A, d.B, d.C, d.D));
    task.text = QStringList{unit2::SideText(d.A, d.B) + QStringLiteral(" = ") + unit2::SideText(d.C, d.D)};
    task.workLines = kEquationLines;
    task.stepColumn = true;
    return task;
}

SheetTask TableTask(const TableDraw &d)
{
    SheetTask task;
    task.table = d;
    task.solution = Lines(TableSolutionLines(d.A, d.B, d.C, d.D, d.x, d.y));
    return task;
}

SheetTask DrawGraphTask(const GraphDraw &d)
{
    SheetTask task;
    task.text = QStringList{unit4::EquationText(d.m, d.c)};
    task.picture = SheetPicture{};
    AddSolution(task, DrawingSolution(d.m, d.c));
    return task;
}

SheetTask ReadGraphTask(const GraphDraw &d)
{
    SheetTask task;
    task.picture = LineOnly(WholeLine(d.m, d.c));
    task.answer = QStringLiteral("y(x) = ") + kBlank + QStringLiteral(" x + ") + kBlank;
    AddSolution(task, ReadingSolution(d.m, d.c));
    return task;
}

SheetTask TwoPointsTask(const PointsDraw &d)
{
    SheetTask task;
    task.text = QStringList{PointsText(d)};
    task.picture = NamedPoints(d);
    task.answer = QStringLiteral("y(x) = ") + kBlank + QStringLiteral(" x + ") + kBlank;
    AddSolution(task, TwoPointsSolution(d.P, d.Q));
    return task;
}

SheetTask ProportionalTask(const Rational &m, bool drawing)
{
    SheetTask task;
    const Linear line{m, Rational()};
    if (drawing) {
        task.text = QStringList{unit4::LineText(line)};
        task.picture = SheetPicture{};
    } else {
        task.text = QStringList{QStringLiteral("Lies die Steigung m ab.")};
        task.picture = LineOnly(line);
        task.answer = QStringLiteral("y(x) = ") + kBlank + QStringLiteral(" x");
    }
    AddSolution(task, ProportionalSolution(m, drawing));
    return task;
}

SheetTask SlopeTask(const PointsDraw &d)
{
    SheetTask task;
    task.solution = Lines(SlopeSolution(d.P, d.Q).lines);
    task.text = QStringList{PointsText(d)};
    task.fraction = true;
    return task;
}

SheetTask InterceptTask(const PointsDraw &d)
{
    SheetTask task;
    const double M = static_cast<double>(static_cast<long double>(d.Q.Y - d.P.Y) / (d.Q.X - d.P.X));
    task.text = QStringList{PointsText(d), QStringLiteral("y(x) = ") + Caption(SlopeText(M)) + QStringLiteral(" x + c")};
    task.workLines = kInterceptLines;
    task.answer = QStringLiteral("c = ") + kBlank;
    task.solution = Lines(InterceptSolution(d.P, d.Q).lines);
    return task;
}
} // namespace

const std::vector<SheetTrainerName> &SheetTrainers()
{
    static const std::vector<SheetTrainerName> trainers = {
        {SheetTrainer::Equations, "gleichungen", "Gleichungen"},
        {SheetTrainer::Table, "einsetzen", "Einsetzungsgleichheit"},
        {SheetTrainer::DrawGraph, "graph-zeichnen", "Graph zeichnen"},
        {SheetTrainer::ReadGraph, "funktionsgleichung", "Funktionsgleichung"},
        {SheetTrainer::TwoPoints, "zwei-punkte", "Funktionsgleichung aus zwei Punkten"},
        {SheetTrainer::Proportional, "proportional", "Proportionale Funktionen"},
        {SheetTrainer::Slope, "steigung", "Steigung ausrechnen"},
        {SheetTrainer::Intercept, "achsenabschnitt", "y-Achsenabschnitt"},
    };
    return trainers;
}

Sheet MakeSheet(SheetTrainer trainer, int count, int version, bool wholeSolutionsOnly)
{
    Sheet sheet;
    sheet.trainer = trainer;
    sheet.version = version;
    for (const SheetTrainerName &name : SheetTrainers())
        if (name.trainer == trainer)
            sheet.title = QStringLiteral("Quadrilo – ") + QString::fromUtf8(name.title);
    sheet.instruction = InstructionOf(trainer);

    RandomSource random(static_cast<std::uint32_t>(version));
    for (int i = 0; i < count; ++i) {
        switch (trainer) {
        case SheetTrainer::Equations:
            sheet.tasks.push_back(EquationTask(DrawEquation(random, wholeSolutionsOnly)));
            break;
        case SheetTrainer::Table:
            sheet.tasks.push_back(TableTask(DrawTable(random)));
            break;
        case SheetTrainer::DrawGraph:
            sheet.tasks.push_back(DrawGraphTask(DrawGraphToDraw(random)));
            break;
        case SheetTrainer::ReadGraph:
            sheet.tasks.push_back(ReadGraphTask(DrawGraphToRead(random)));
            break;
        case SheetTrainer::TwoPoints:
            sheet.tasks.push_back(TwoPointsTask(DrawTwoPoints(random)));
            break;
        case SheetTrainer::Proportional:
            // Drawing and reading off take turns, beginning with drawing, as in the trainer.
            sheet.tasks.push_back(ProportionalTask(DrawOriginSlope(random), i % 2 == 0));
            break;
        case SheetTrainer::Slope:
            sheet.tasks.push_back(SlopeTask(DrawSlopePoints(random)));
            break;
        case SheetTrainer::Intercept:
            sheet.tasks.push_back(InterceptTask(DrawSlopePoints(random)));
            break;
        }
    }
    return sheet;
}
