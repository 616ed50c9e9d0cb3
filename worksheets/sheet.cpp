#include "worksheets/sheet.h"

#include "helpers/chance.h"
#include "rules/hints_equation.h"
#include "rules/hints_graph.h"
#include "rules/hints_slope.h"
#include "rules/hints_table.h"
#include "rules/slope.h"
#include "trainers/captions.h"
#include "trainers/registry.h"
#include "trainers/unit4.h"

#include <algorithm>

namespace {
// The answers' blanks.
const QString kBlank(8, QLatin1Char('_'));
// Ruled lines for the intercept's calculation.
constexpr int kInterceptLines = 3;
// An equation's worksheet: the task's three steps and room to spare.
constexpr int kEquationLines = 5;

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

SheetPicture NamedPoints(TPoint P, TPoint Q)
{
    return {std::nullopt, {{QStringLiteral("P"), P}, {QStringLiteral("Q"), Q}}};
}

SheetPicture LineOnly(const Linear &line) { return {line, {}}; }

Linear WholeLine(std::int32_t m, std::int32_t c) { return {Rational(m), Rational(c)}; }

SheetTask SheetTaskOf(const EquationTask &d)
{
    SheetTask task;
    task.solution = Lines(EquationSolutionLines(d.A, d.B, d.C, d.D));
    task.text = QStringList{Caption(EquationText(d))};
    task.workLines = kEquationLines;
    task.stepColumn = true;
    return task;
}

SheetTask SheetTaskOf(const TableTask &d)
{
    SheetTask task;
    task.table = d;
    task.solution = Lines(TableSolutionLines(d.A, d.B, d.C, d.D, d.x, d.y));
    return task;
}

SheetTask SheetTaskOf(const GraphTask &d)
{
    SheetTask task;
    task.text = QStringList{Caption(GraphEquationText(d.m, d.c))};
    task.picture = SheetPicture{};
    AddSolution(task, DrawingSolution(d.m, d.c));
    return task;
}

SheetTask SheetTaskOf(const ReadGraphTask &d)
{
    SheetTask task;
    task.picture = LineOnly(WholeLine(d.m, d.c));
    task.answer = QStringLiteral("y(x) = ") + kBlank + QStringLiteral(" x + ") + kBlank;
    AddSolution(task, ReadingSolution(d.m, d.c));
    return task;
}

SheetTask SheetTaskOf(const TwoPointsTask &d)
{
    SheetTask task;
    task.text = QStringList{Caption(PointsText(d.P, d.Q))};
    task.picture = NamedPoints(d.P, d.Q);
    task.answer = QStringLiteral("y(x) = ") + kBlank + QStringLiteral(" x + ") + kBlank;
    AddSolution(task, TwoPointsSolution(d.P, d.Q));
    return task;
}

SheetTask SheetTaskOf(const ProportionalTask &d)
{
    SheetTask task;
    const Rational m = d.m;
    const bool drawing = d.drawing;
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

SheetTask SheetTaskOf(const SlopeTask &d)
{
    SheetTask task;
    task.solution = Lines(SlopeSolution(d.P, d.Q).lines);
    task.text = QStringList{Caption(PointsText(d.P, d.Q))};
    task.fraction = true;
    return task;
}

SheetTask SheetTaskOf(const InterceptTask &d)
{
    SheetTask task;
    task.text = QStringList{Caption(PointsText(d.P, d.Q)), Caption(InterceptEquationFrame(d)) + QStringLiteral(" c")};
    task.workLines = kInterceptLines;
    task.answer = QStringLiteral("c = ") + kBlank;
    task.solution = Lines(InterceptSolution(d.P, d.Q).lines);
    return task;
}
} // namespace

Sheet MakeSheet(const TrainerEntry &trainer, int count, int version, bool wholeSolutionsOnly)
{
    Sheet sheet;
    sheet.trainer = &trainer;
    sheet.version = version;
    sheet.title = QStringLiteral("Quadrilo – ") + QString::fromUtf8(trainer.sheetTitle);
    sheet.instruction = QString::fromUtf8(trainer.sheetInstruction);

    RandomSource random(static_cast<std::uint32_t>(version));
    for (int i = 0; i < count; ++i)
        sheet.tasks.push_back(
            std::visit([](const auto &task) { return SheetTaskOf(task); }, trainer.sheetTask(random, i, wholeSolutionsOnly)));
    return sheet;
}
