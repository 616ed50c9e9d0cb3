#include "worksheets/sheet.h"

#include "helpers/chance.h"
#include "rules/graph.h"
#include "rules/hints_equation.h"
#include "rules/hints_graph.h"
#include "rules/hints_slope.h"
#include "rules/hints_table.h"
#include "rules/notation.h"
#include "rules/slope.h"
#include "rules/table.h"
#include "trainers/captions.h"

#include <algorithm>
#include <set>

namespace {
// The answers' blanks.
const QString kBlank(8, QLatin1Char('_'));
const QString kEquationBlank(16, QLatin1Char('_'));
// Ruled lines for the intercept's calculation, a value table's and the two points' working.
constexpr int kInterceptLines = 3, kTableLines = 3, kTwoPointsLines = 3;
// An equation's worksheet: the task's three steps and room to spare.
constexpr int kEquationLines = 5;
// Group B is drawn from its own numbers, beyond those of any sheet of one group.
constexpr int kGroupBSeed = kLastVersion;
// A task already in the other group is drawn again this often before it is let through:
// a trainer with few tasks (the lines through the origin) cannot fill two groups apart.
constexpr int kRedrawsForOtherGroup = 64;

QString PointsText(const PointsDraw &points)
{
    return Caption(NamedPointText("P", points.P) + " und " + NamedPointText("Q", points.Q));
}

QStringList Lines(const std::vector<std::string> &lines)
{
    QStringList text;
    for (const std::string &line : lines)
        text << Caption(line);
    return text;
}

// A slope triangle worth drawing: both legs have length.
std::optional<SlopeTriangle> Drawable(const std::optional<SlopeTriangle> &triangle)
{
    if (triangle && triangle->dx != 0 && triangle->dy != 0)
        return triangle;
    return std::nullopt;
}

// The worked solution, and its picture: the solution line, the points it marks
// and those named in the task, the slope triangle.
void AddSolution(SheetTask &task, const GraphSolution &solution)
{
    task.solution = Lines(solution.lines);
    SheetPicture picture{solution.sketch.line, task.picture ? task.picture->points : SheetPicture::Points(),
                         Drawable(solution.sketch.triangle)};
    for (const TPoint &at : solution.sketch.points)
        if (std::none_of(picture.points.begin(), picture.points.end(), [at](const auto &named) { return named.second == at; }))
            picture.points.emplace_back(QString(), at);
    task.solutionPicture = picture;
}

SheetPicture NamedPoints(const PointsDraw &points)
{
    return {std::nullopt, {{QStringLiteral("P"), points.P}, {QStringLiteral("Q"), points.Q}}, std::nullopt};
}

SheetPicture LineOnly(const Linear &line) { return {line, {}, std::nullopt}; }

Linear WholeLine(std::int32_t m, std::int32_t c) { return {Rational(m), Rational(c)}; }

QString Function(const Linear &line) { return Caption(FunctionText(line)); }

// "y = 2x + 3: durch (0 | 3) und (1 | 5)"
QString Through(const Linear &line, TPoint a, TPoint b)
{
    return Function(line) + QStringLiteral(": durch ") + Caption(PointText(a)) + QStringLiteral(" und ")
           + Caption(PointText(b));
}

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

SheetTask EquationSheetTask(const EquationDraw &d)
{
    SheetTask task;
    task.solution = Lines(EquationSolutionLines(d.A, d.B, d.C, d.D));
    task.result = task.solution.value(task.solution.size() - 1);
    task.text = QStringList{Caption(EquationText(d.A, d.B, d.C, d.D))};
    task.workLines = kEquationLines;
    task.stepColumn = true;
    return task;
}

SheetTask TableSheetTask(const TableDraw &d)
{
    SheetTask task;
    task.table = d;
    task.workLines = kTableLines;
    for (std::size_t row = 0; row < 3; ++row) {
        task.tableValues[row][0] = Caption(NumberText(std::int64_t{FirstTermValue(d.A, d.B, d.x[row], d.y[row])}));
        task.tableValues[row][1] = Caption(NumberText(std::int64_t{SecondTermValue(d.C, d.D, d.x[row], d.y[row])}));
    }
    task.solution = Lines(TableSolutionLines(d.A, d.B, d.C, d.D, d.x, d.y));
    return task;
}

SheetTask DrawGraphSheetTask(const GraphDraw &d)
{
    SheetTask task;
    const Linear line = WholeLine(d.m, d.c);
    task.text = QStringList{Function(line)};
    task.picture = SheetPicture{};
    const GraphSolution solution = DrawingSolution(d.m, d.c);
    AddSolution(task, solution);
    task.result = Through(line, solution.sketch.points.at(0), solution.sketch.points.at(1));
    return task;
}

SheetTask ReadGraphSheetTask(const GraphDraw &d)
{
    SheetTask task;
    task.picture = LineOnly(WholeLine(d.m, d.c));
    task.answer = QStringLiteral("y = ") + kEquationBlank;
    AddSolution(task, ReadingSolution(d.m, d.c));
    task.result = Function(WholeLine(d.m, d.c));
    return task;
}

SheetTask TwoPointsSheetTask(const PointsDraw &d)
{
    SheetTask task;
    task.text = QStringList{PointsText(d)};
    task.picture = NamedPoints(d);
    task.workLines = kTwoPointsLines;
    task.answer = QStringLiteral("y = ") + kEquationBlank;
    AddSolution(task, TwoPointsSolution(d.P, d.Q));
    task.result = Function(LineThroughPoints(d.P, d.Q));
    return task;
}

SheetTask ProportionalSheetTask(const Rational &m, bool drawing)
{
    SheetTask task;
    const Linear line{m, Rational()};
    const GraphSolution solution = ProportionalSolution(m, drawing);
    if (drawing) {
        task.text = QStringList{Function(line)};
        task.picture = SheetPicture{};
        task.result = Through(line, {0, 0}, solution.sketch.triangle->to);
    } else {
        task.text = QStringList{QStringLiteral("Lies die Steigung m ab und gib die Funktionsgleichung an.")};
        task.picture = LineOnly(line);
        task.answer = QStringLiteral("m = ") + kBlank + QStringLiteral("   y = ") + kEquationBlank;
        task.result = QStringLiteral("m = ") + Caption(NumberText(m)) + QStringLiteral(", ") + Function(line);
    }
    AddSolution(task, solution);
    return task;
}

// The line through P and Q with its slope triangle from P to Q: the key's picture of a slope task.
SheetPicture PointsAndLine(const PointsDraw &d)
{
    SheetPicture picture = NamedPoints(d);
    picture.line = LineThroughPoints(d.P, d.Q);
    picture.triangle = Drawable(TriangleFrom(d.P, d.Q.X - d.P.X, d.Q.Y - d.P.Y));
    return picture;
}

SheetTask SlopeSheetTask(const PointsDraw &d)
{
    SheetTask task;
    task.solution = Lines(SlopeSolution(d.P, d.Q).lines);
    task.result = task.solution.value(task.solution.size() - 1);
    task.solutionPicture = PointsAndLine(d);
    task.text = QStringList{PointsText(d)};
    task.fraction = true;
    return task;
}

SheetTask InterceptSheetTask(const PointsDraw &d)
{
    SheetTask task;
    const Linear line = LineThroughPoints(d.P, d.Q);
    task.text = QStringList{PointsText(d), Caption(FunctionWithUnknownIntercept(line.a))};
    task.workLines = kInterceptLines;
    task.answer = QStringLiteral("c = ") + kBlank;
    const InterceptWorked worked = InterceptSolution(d.P, d.Q);
    task.solution = Lines(worked.lines);
    task.result = QStringLiteral("c = ") + Caption(worked.value) + QStringLiteral(", also ") + Function(line);
    task.solutionPicture = PointsAndLine(d);
    return task;
}

// What makes two tasks the same task for a teacher: the same equation, the same
// terms, the same line, the same two points.
using TaskKey = std::array<std::int64_t, 4>;

TaskKey KeyOf(const Rational &a, const Rational &b) { return {a.Num(), a.Den(), b.Num(), b.Den()}; }

TaskKey KeyOf(const PointsDraw &d)
{
    const auto [first, second] = std::minmax({std::pair{d.P.X, d.P.Y}, std::pair{d.Q.X, d.Q.Y}});
    return {first.first, first.second, second.first, second.second};
}

// One task drawn from `random`: its key and the task itself.
std::pair<TaskKey, SheetTask> DrawTask(SheetTrainer trainer, RandomSource &random, int index, bool wholeSolutionsOnly)
{
    switch (trainer) {
    case SheetTrainer::Equations: {
        const EquationDraw d = DrawEquation(random, wholeSolutionsOnly);
        return {{d.A, d.B, d.C, d.D}, EquationSheetTask(d)};
    }
    case SheetTrainer::Table: {
        const TableDraw d = DrawTable(random);
        return {{d.A, d.B, d.C, d.D}, TableSheetTask(d)};
    }
    case SheetTrainer::DrawGraph: {
        const GraphDraw d = DrawGraphToDraw(random);
        return {{d.m, d.c, 0, 0}, DrawGraphSheetTask(d)};
    }
    case SheetTrainer::ReadGraph: {
        const GraphDraw d = DrawGraphToRead(random);
        return {{d.m, d.c, 0, 0}, ReadGraphSheetTask(d)};
    }
    case SheetTrainer::TwoPoints: {
        const PointsDraw d = DrawTwoPoints(random);
        const Linear line = LineThroughPoints(d.P, d.Q);
        return {KeyOf(line.a, line.b), TwoPointsSheetTask(d)};
    }
    case SheetTrainer::Proportional: {
        // Drawing and reading off take turns, beginning with drawing, as in the trainer.
        const Rational m = DrawOriginSlope(random);
        return {KeyOf(m, Rational()), ProportionalSheetTask(m, index % 2 == 0)};
    }
    case SheetTrainer::Slope: {
        const PointsDraw d = DrawSlopePoints(random);
        return {KeyOf(d), SlopeSheetTask(d)};
    }
    case SheetTrainer::Intercept: {
        const PointsDraw d = DrawSlopePoints(random);
        return {KeyOf(d), InterceptSheetTask(d)};
    }
    }
    return {};
}

// A group's tasks: a task already in this group is drawn again until it is new;
// one already in the other group as well, for a while.
std::vector<SheetTask> DrawGroup(const SheetOptions &options, std::uint32_t seed, std::set<TaskKey> &otherGroup,
                                 std::set<TaskKey> &thisGroup)
{
    RandomSource random(seed);
    std::vector<SheetTask> tasks;
    for (int i = 0; i < options.tasks; ++i) {
        for (int draw = 0;; ++draw) {
            auto [key, task] = DrawTask(options.trainer, random, i, options.wholeSolutionsOnly);
            if (thisGroup.count(key) || (otherGroup.count(key) && draw < kRedrawsForOtherGroup))
                continue;
            thisGroup.insert(key);
            tasks.push_back(std::move(task));
            break;
        }
    }
    return tasks;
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

QStringList ShapingLines(const SheetOptions &options)
{
    if (options.trainer != SheetTrainer::Equations)
        return {};
    return {options.wholeSolutionsOnly
                ? QStringLiteral("Jede Gleichung hat genau eine Lösung, und die ist eine ganze Zahl.")
                : QStringLiteral("Eine Lösung kann auch ein Bruch sein; eine Gleichung kann auch keine oder "
                                 "unendlich viele Lösungen haben.")};
}

Sheet MakeSheet(const SheetOptions &options)
{
    Sheet sheet;
    sheet.trainer = options.trainer;
    sheet.version = options.version;
    for (const SheetTrainerName &name : SheetTrainers())
        if (name.trainer == options.trainer)
            sheet.title = QStringLiteral("Quadrilo – ") + QString::fromUtf8(name.title);
    sheet.instruction = InstructionOf(options.trainer);
    sheet.shaping = ShapingLines(options);

    std::set<TaskKey> keysA, keysB;
    const bool two = options.groups >= kMostGroups;
    sheet.groups.push_back({two ? QStringLiteral("Gruppe A") : QString(),
                            DrawGroup(options, static_cast<std::uint32_t>(options.version), keysB, keysA)});
    if (two)
        sheet.groups.push_back({QStringLiteral("Gruppe B"),
                                DrawGroup(options, static_cast<std::uint32_t>(options.version + kGroupBSeed), keysA,
                                          keysB)});
    return sheet;
}

Sheet MakeSheet(SheetTrainer trainer, int count, int version, bool wholeSolutionsOnly)
{
    SheetOptions options;
    options.trainer = trainer;
    options.tasks = count;
    options.version = version;
    options.wholeSolutionsOnly = wholeSolutionsOnly;
    return MakeSheet(options);
}
