#include "rules/hints_equation.h"

#include "helpers/linearreader.h"
#include "helpers/text.h"
#include "rules/notation.h"

namespace {

struct Sides {
    Linear left, right;
};

enum class Aim { Collect, Numbers, Divide };

// One step of the way and the row it leads to.
struct Move {
    Aim aim;
    std::string step;  // as the step field takes it: "−3x", "+7", ":(−2)"
    Sides next;
};

std::string RowText(const Sides &row) { return TermText(row.left) + " = " + TermText(row.right); }

std::string AimSentence(Aim aim)
{
    switch (aim) {
    case Aim::Collect:
        return "Bringe alle Terme mit x auf eine Seite.";
    case Aim::Numbers:
        return "Bringe die Zahlen auf die andere Seite.";
    case Aim::Divide:
        break;
    }
    return "Teile durch die Zahl vor dem x.";
}

std::string SetText(const Solutions &solutions)
{
    switch (solutions.kind) {
    case Solutions::Kind::One:
        return "L = {" + NumberText(solutions.value) + "}";
    case Solutions::Kind::None:
        return "L = { }";
    case Solutions::Kind::All:
        break;
    }
    return "L = \xE2\x84\x9A";  // ℚ
}

// What stands at the end of the work; `row` is empty for a row that states the solution set.
std::string EndSentence(const std::optional<Sides> &row, const Solutions &task)
{
    switch (task.kind) {
    case Solutions::Kind::One:
        return "Die Gleichung ist gelöst: " + SetText(task) + ".";
    case Solutions::Kind::None:
        return (row ? RowText(*row) + " ist falsch: " : "Die Gleichung hat keine Lösung: ") + SetText(task);
    case Solutions::Kind::All:
        break;
    }
    return (row ? RowText(*row) + " ist immer wahr: " : "Jede Zahl ist Lösung: ") + SetText(task);
}

// "−3x", "+2x", "−x", "+7", "−3/4"
std::string TakeAwayText(const Linear &term)
{
    const bool negative = (term.a.IsZero() ? term.b : term.a).Num() < 0;
    return (negative ? "+" : "\xE2\x88\x92") + TermText(negative ? Neg(term) : term);
}

// ":3", ":(−2)", ":(3/4)"
std::string DivideText(Rational k)
{
    return ":" + (k.Num() < 0 || k.Den() != 1 ? "(" + NumberText(k) + ")" : NumberText(k));
}

// The next step from a right row. Empty when the row ends the work; `overflow`
// tells when the step cannot be computed instead.
std::optional<Move> NextMove(const Sides &row, bool &overflow)
{
    overflow = false;
    const bool xLeft = !row.left.a.IsZero(), xRight = !row.right.a.IsZero();
    Move move{};
    Step step;
    if (xLeft && xRight) {
        move.aim = Aim::Collect;
        step = {StepKind::Subtract, {row.right.a, Rational()}};
        move.step = TakeAwayText(step.operand);
    } else if (!xLeft && !xRight) {
        return std::nullopt;
    } else {
        const Linear &side = xLeft ? row.left : row.right;
        if (!side.b.IsZero()) {
            move.aim = Aim::Numbers;
            step = {StepKind::Subtract, {Rational(), side.b}};
            move.step = TakeAwayText(step.operand);
        } else if (side.a != Rational(1)) {
            move.aim = Aim::Divide;
            step = {StepKind::Divide, {Rational(), side.a}};
            move.step = DivideText(side.a);
        } else {
            return std::nullopt;
        }
    }
    const auto left = ApplyStep(step, row.left), right = ApplyStep(step, row.right);
    if (!left || !right) {
        overflow = true;
        return std::nullopt;
    }
    move.next = {*left, *right};
    return move;
}

// The moves from a right row to the end; empty on overflow.
std::optional<std::vector<Move>> Way(const Sides &from)
{
    std::vector<Move> moves;
    Sides row = from;
    // Every step takes away an x term, a number or the coefficient: three at most.
    for (int i = 0; i < 4; ++i) {
        bool overflow = false;
        const auto move = NextMove(row, overflow);
        if (overflow)
            return std::nullopt;
        if (!move)
            break;
        moves.push_back(*move);
        row = move->next;
    }
    return moves;
}

// Where the pupil stands: the first row that is not right and the right row above it.
struct Position {
    std::size_t first = 1;
    std::optional<Sides> current;  // empty for a right row that states the solution set
    std::vector<Move> way;         // from current to the end
};

Position Locate(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                const std::vector<WorksheetRow> &rows)
{
    const Sides task{{Rational(A), Rational(B)}, {Rational(C), Rational(D)}};
    const WorksheetVerdict verdict = JudgeWorksheet(A, B, C, D, rows);
    Position at;
    at.first = rows.size();
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (!verdict.rows[i].judged || !verdict.rows[i].right) {
            at.first = i;
            break;
        }
    at.current = task;
    if (at.first > 1) {
        const WorksheetRow &row = rows[at.first - 1];
        const auto left = ReadSide(row.left), right = ReadSide(row.right);
        at.current = left && right ? std::optional<Sides>(Sides{*left, *right}) : std::nullopt;
    }
    if (!at.current)
        return at;
    if (const auto way = Way(*at.current)) {
        at.way = *way;
        return at;
    }
    // Numbers too large for exact steps: the way from the task, which always fits.
    at.first = 1;
    at.current = task;
    at.way = *Way(task);
    return at;
}

Solutions TaskSolutions(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D)
{
    return *Solve({Rational(A), Rational(B)}, {Rational(C), Rational(D)});
}

// A task that already reads "x = 5" is written once more as the pupil's first row.
bool TaskIsSolved(const Position &at) { return at.first == 1 && at.way.empty(); }

// A step field's text for a line of the way: "| −3x".
std::string StepOfLine(const std::string &typed)
{
    std::string step = Trimmed(typed);
    if (step.rfind('|', 0) == 0)
        step = Trimmed(step.substr(1));
    return step.empty() ? std::string() : " | " + step;
}

} // namespace

HintSteps EquationHints(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                        const std::vector<WorksheetRow> &rows)
{
    const Position at = Locate(A, B, C, D, rows);
    const Solutions task = TaskSolutions(A, B, C, D);
    if (TaskIsSolved(at))
        return {EndSentence(std::nullopt, task), EndSentence(std::nullopt, task), RowText(*at.current)};
    if (at.way.empty())
        return SameHint(EndSentence(at.current, task));
    const Move &move = at.way.front();
    return {AimSentence(move.aim), "Rechne | " + move.step + ".", RowText(move.next)};
}

FilledWorksheet FillWorksheet(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                              const std::vector<WorksheetRow> &rows)
{
    const Position at = Locate(A, B, C, D, rows);
    FilledWorksheet filled{rows, {}};
    std::vector<std::string> &lines = filled.lines;

    // The task and the pupil's right rows, each with the step that led on.
    const Sides task{{Rational(A), Rational(B)}, {Rational(C), Rational(D)}};
    lines.push_back(RowText(task));
    for (std::size_t i = 1; i < at.first; ++i) {
        lines.back() += StepOfLine(rows[i - 1].step);
        const std::string left = Trimmed(rows[i].left), right = Trimmed(rows[i].right);
        // A solution set may stand in one field alone.
        lines.push_back(left.empty() ? right : right.empty() ? left : left + " = " + right);
    }

    std::vector<Move> way = at.way;
    if (TaskIsSolved(at))
        way.push_back({Aim::Divide, std::string(), *at.current});
    std::size_t row = at.first;
    Sides last = at.current.value_or(task);
    for (const Move &move : way) {
        lines.back() += move.step.empty() ? std::string() : " | " + move.step;
        lines.push_back(RowText(move.next));
        last = move.next;
        if (row < rows.size()) {
            filled.rows[row - 1].step = move.step;
            filled.rows[row].left = TermText(move.next.left);
            filled.rows[row].right = TermText(move.next.right);
            ++row;
        }
    }
    // Rows left over stay empty, and so does the step after the last row written.
    if (row < rows.size())
        filled.rows[row - 1].step.clear();
    for (std::size_t i = row; i < rows.size(); ++i)
        filled.rows[i] = WorksheetRow{};
    // A pupil's row that states the solution set needs no line after it.
    if (!at.current)
        return filled;
    const Solutions solutions = TaskSolutions(A, B, C, D);
    lines.push_back(solutions.kind == Solutions::Kind::One ? SetText(solutions) : EndSentence(last, solutions));
    return filled;
}

std::vector<std::string> EquationSolutionLines(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D)
{
    return FillWorksheet(A, B, C, D, {WorksheetRow{}}).lines;
}
