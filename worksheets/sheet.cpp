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
#include "trainers/registry.h"
#include "trainers/unit4.h"

#include <algorithm>
#include <iterator>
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
// A trainer with fewer tasks than the sheet has (the six lines through the origin of
// leicht) lets a task come again after this many draws; with more, none comes again.
constexpr int kRedrawsForThisGroup = 1000;

QString PointsOnPaper(TPoint P, TPoint Q)
{
    return Caption(NamedPointNotation("P", P) + " und " + NamedPointNotation("Q", Q));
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

// A solution's picture: the solution line, the slope triangle with the
// lengths of its legs, the points it marks, and on top the task's named points.
picture::Picture SolutionPicture(const Sketch &given, const std::vector<picture::Element> &named)
{
    const auto isNamed = [&](TPoint at) {
        return std::any_of(named.begin(), named.end(), [at](const picture::Element &e) {
            const auto *point = std::get_if<picture::Point>(&e);
            return point && point->at == at;
        });
    };
    Sketch sketch = given;
    sketch.triangle = Drawable(sketch.triangle);
    std::vector<picture::Element> shown;
    for (picture::Element &e : unit4::SketchElements(sketch)) {
        // On paper the legs carry their lengths alone.
        if (auto *t = std::get_if<picture::Triangle>(&e)) {
            t->run = NumberText(std::int64_t{t->dx});
            t->rise = NumberText(std::int64_t{t->dy});
        }
        const auto *point = std::get_if<picture::Point>(&e);
        if (!(point && isNamed(point->at)))
            shown.push_back(e);
    }
    shown.insert(shown.end(), named.begin(), named.end());
    return unit4::TaskPicture(shown);
}

// The worked solution, and its picture.
void AddSolution(SheetTask &task, const GraphSolution &solution)
{
    task.solution = Lines(solution.lines);
    std::vector<picture::Element> named;
    if (task.picture)
        std::copy_if(task.picture->elements.begin(), task.picture->elements.end(), std::back_inserter(named),
                     [](const picture::Element &e) { return std::holds_alternative<picture::Point>(e); });
    task.solutionPicture = SolutionPicture(solution.sketch, named);
}

Linear LineOf(Rational m, std::int32_t c) { return {m, Rational(c)}; }

QString Function(const Linear &line) { return Caption(FunctionNotation(line)); }

// "y = 2x + 3: durch (0 | 3) und (1 | 5)"
QString Through(const Linear &line, TPoint a, TPoint b)
{
    return Function(line) + QStringLiteral(": durch ") + Caption(PointText(a)) + QStringLiteral(" und ")
           + Caption(PointText(b));
}

SheetTask SheetTaskOf(const EquationTask &d)
{
    SheetTask task;
    task.solution = Lines(EquationSolutionLines(d.A, d.B, d.C, d.D));
    task.result = task.solution.value(task.solution.size() - 1);
    task.text = QStringList{Caption(EquationNotation(d.A, d.B, d.C, d.D))};
    task.workLines = kEquationLines;
    task.stepColumn = true;
    return task;
}

// At schwer: as many lines as the worked solution has rows, and one to spare.
SheetTask SheetTaskOf(const WrittenEquationTask &d)
{
    SheetTask task;
    task.solution = Lines(EquationSolutionLines(d.equation));
    task.result = task.solution.value(task.solution.size() - 1);
    task.text = QStringList{Caption(EquationText(d.equation))};
    task.workLines = static_cast<int>(WorksheetRowsFor(d.equation));
    task.stepColumn = true;
    return task;
}

SheetTask SheetTaskOf(const TableTask &d)
{
    SheetTask task;
    task.table = d;
    task.workLines = kTableLines;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t term = 0; term < 2; ++term)
            task.tableValues[row][term] = Caption(NumberText(std::int64_t{TermValue(d, term, d.x[row], d.y[row])}));
    }
    task.solution = Lines(TableSolutionLines(d));
    return task;
}

SheetTask SheetTaskOf(const GraphTask &d)
{
    SheetTask task;
    const Linear line = LineOf(d.m, d.c);
    task.text = QStringList{Function(line)};
    task.picture = unit4::TaskPicture(unit4::TaskElements(d));
    const GraphSolution solution = DrawingSolution(d.m, d.c);
    AddSolution(task, solution);
    task.result = Through(line, solution.sketch.points.at(0), solution.sketch.points.at(1));
    return task;
}

SheetTask SheetTaskOf(const ReadGraphTask &d)
{
    SheetTask task;
    task.picture = unit4::TaskPicture(unit4::TaskElements(d));
    task.answer = QStringLiteral("y = ") + kEquationBlank;
    AddSolution(task, ReadingSolution(d.m, d.c));
    task.result = Function(LineOf(d.m, d.c));
    return task;
}

SheetTask SheetTaskOf(const TwoPointsTask &d)
{
    SheetTask task;
    task.text = QStringList{PointsOnPaper(d.P, d.Q)};
    task.picture = unit4::TaskPicture(unit4::TaskElements(d));
    task.workLines = kTwoPointsLines;
    task.answer = QStringLiteral("y = ") + kEquationBlank;
    AddSolution(task, TwoPointsSolution(d.P, d.Q));
    task.result = Function(LineThroughPoints(d.P, d.Q));
    return task;
}

SheetTask SheetTaskOf(const ProportionalTask &d)
{
    SheetTask task;
    const Rational m = d.m;
    const bool drawing = d.drawing;
    const Linear line{m, Rational()};
    const GraphSolution solution = ProportionalSolution(m, drawing);
    if (drawing) {
        task.text = QStringList{Function(line)};
        task.result = Through(line, {0, 0}, solution.sketch.triangle->to);
    } else {
        task.text = QStringList{QStringLiteral("Lies die Steigung m ab und gib die Funktionsgleichung an.")};
        task.answer = QStringLiteral("m = ") + kBlank + QStringLiteral("   y = ") + kEquationBlank;
        task.result = QStringLiteral("m = ") + Caption(NumberText(m)) + QStringLiteral(", ") + Function(line);
    }
    task.picture = unit4::TaskPicture(unit4::TaskElements(d));
    AddSolution(task, solution);
    return task;
}

// The line through P and Q with its slope triangle from P to Q: the key's picture of a slope task.
picture::Picture PointsAndLine(TPoint P, TPoint Q)
{
    Sketch sketch;
    sketch.line = LineThroughPoints(P, Q);
    sketch.triangle = TriangleFrom(P, Q.X - P.X, Q.Y - P.Y);
    return SolutionPicture(sketch, unit4::TaskElements(TwoPointsTask{P, Q}));
}

SheetTask SheetTaskOf(const SlopeTask &d)
{
    SheetTask task;
    task.solution = Lines(SlopeSolution(d.P, d.Q).lines);
    task.result = task.solution.value(task.solution.size() - 1);
    task.solutionPicture = PointsAndLine(d.P, d.Q);
    task.text = QStringList{PointsOnPaper(d.P, d.Q)};
    task.fraction = true;
    return task;
}

SheetTask SheetTaskOf(const InterceptTask &d)
{
    SheetTask task;
    const Linear line = LineThroughPoints(d.P, d.Q);
    task.text = QStringList{PointsOnPaper(d.P, d.Q), Caption(UnknownInterceptNotation(line.a))};
    task.workLines = kInterceptLines;
    task.answer = QStringLiteral("c = ") + kBlank;
    const InterceptWorked worked = InterceptSolution(d.P, d.Q);
    task.solution = Lines(worked.lines);
    task.result = QStringLiteral("c = ") + Caption(worked.value) + QStringLiteral(", also ") + Function(line);
    task.solutionPicture = PointsAndLine(d.P, d.Q);
    return task;
}

// What makes two tasks the same task for a teacher: the same equation, the same
// terms, the same line, the same two points.
using TaskKey = std::vector<std::int64_t>;

TaskKey KeyOf(const Rational &a, const Rational &b) { return {a.Num(), a.Den(), b.Num(), b.Den()}; }

// Two points in either order.
TaskKey PointsKey(TPoint P, TPoint Q)
{
    const auto [first, second] = std::minmax({std::pair{P.X, P.Y}, std::pair{Q.X, Q.Y}});
    return {first.first, first.second, second.first, second.second};
}

TaskKey KeyOf(const EquationTask &d) { return {d.A, d.B, d.C, d.D}; }
TaskKey KeyOf(const TableTask &d) { return {d.A, d.B, d.C, d.D}; }
TaskKey KeyOf(const GraphTask &d) { return KeyOf(d.m, Rational(d.c)); }
TaskKey KeyOf(const ReadGraphTask &d) { return KeyOf(d.m, Rational(d.c)); }
TaskKey KeyOf(const TwoPointsTask &d)
{
    const Linear line = LineThroughPoints(d.P, d.Q);
    return KeyOf(line.a, line.b);
}
// A line through the origin once, to draw or to read off.
TaskKey KeyOf(const ProportionalTask &d) { return KeyOf(d.m, Rational()); }
TaskKey KeyOf(const SlopeTask &d) { return PointsKey(d.P, d.Q); }
TaskKey KeyOf(const InterceptTask &d) { return PointsKey(d.P, d.Q); }
// The same equation as written: its brackets and fractions alike.
TaskKey KeyOf(const WrittenEquationTask &d)
{
    TaskKey key;
    for (const EquationSide *side : {&d.equation.left, &d.equation.right})
        for (const Rational r : {side->factor, side->inner.a, side->inner.b, side->rest.a, side->rest.b})
            key.insert(key.end(), {r.Num(), r.Den()});
    return key;
}

// A group's tasks: a task already in this group is drawn again until it is new (or
// the trainer has no more); one already in the other group as well, for a while.
std::vector<SheetTask> DrawGroup(const SheetOptions &options, std::uint32_t seed, std::set<TaskKey> &otherGroup,
                                 std::set<TaskKey> &thisGroup)
{
    RandomSource random(seed);
    std::vector<SheetTask> tasks;
    for (int i = 0; i < options.tasks; ++i) {
        for (int draw = 0;; ++draw) {
            const TrainerTask drawn = options.trainer->sheetTask(random, i, options.wholeSolutionsOnly, options.level);
            const TaskKey key = std::visit([](const auto &task) { return KeyOf(task); }, drawn);
            if ((thisGroup.count(key) && draw < kRedrawsForThisGroup)
                || (otherGroup.count(key) && draw < kRedrawsForOtherGroup))
                continue;
            thisGroup.insert(key);
            tasks.push_back(SheetTaskFor(drawn));
            break;
        }
    }
    return tasks;
}
} // namespace

SheetTask SheetTaskFor(const TrainerTask &task)
{
    return std::visit([](const auto &t) { return SheetTaskOf(t); }, task);
}

QStringList ShapingLines(const SheetOptions &options)
{
    QStringList lines;
    // Every level is named, mittel too: a teacher sees at a glance what was handed out.
    lines << QStringLiteral("Stufe: ") + QString::fromUtf8(LevelName(options.level));
    if (options.trainer != &Trainer(trainer::kEquations))
        return lines;
    // leicht's solutions are always whole, and schwer's equations have exactly one.
    if (options.wholeSolutionsOnly || options.level == Level::Easy)
        lines << QStringLiteral("Jede Gleichung hat genau eine Lösung, und die ist eine ganze Zahl.");
    else if (options.level == Level::Hard)
        lines << QStringLiteral("Jede Gleichung hat genau eine Lösung; sie kann auch ein Bruch sein.");
    else
        lines << QStringLiteral("Eine Lösung kann auch ein Bruch sein; eine Gleichung kann auch keine oder "
                                "unendlich viele Lösungen haben.");
    return lines;
}

Sheet MakeSheet(const SheetOptions &options)
{
    Sheet sheet;
    sheet.trainer = options.trainer;
    sheet.version = options.version;
    sheet.title = QStringLiteral("Quadrilo – ") + QString::fromUtf8(options.trainer->sheetTitle);
    sheet.instruction = QString::fromUtf8(options.trainer->sheetInstruction);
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

Sheet MakeSheet(const TrainerEntry &trainer, int count, int version, bool wholeSolutionsOnly, Level level)
{
    SheetOptions options;
    options.level = level;
    options.trainer = &trainer;
    options.tasks = count;
    options.version = version;
    options.wholeSolutionsOnly = wholeSolutionsOnly;
    return MakeSheet(options);
}
