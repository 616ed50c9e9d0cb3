#include "rules/hints_equation.h"

#include "helpers/linearreader.h"
#include "helpers/text.h"
#include "rules/notation.h"

#include <numeric>

namespace {

struct Sides {
    Linear left, right;
};

enum class Aim { MultiplyOut, ClearFractions, Collect, Numbers, Divide };

// One step of the way and the row it leads to.
struct Move {
    Aim aim;
    std::string step;  // as the step field takes it: "−3x", "+7", ":(−2)"
    Sides next;
    bool pupils = false;  // the step the pupil typed
    std::string says;     // for the pupil's step: what it does
};

std::string RowText(const Sides &row) { return TermText(row.left) + " = " + TermText(row.right); }

std::string AimSentence(Aim aim)
{
    switch (aim) {
    case Aim::MultiplyOut:
        return "Multipliziere zuerst die Klammer aus und fasse jede Seite zusammen.";
    case Aim::ClearFractions:
        return "Multipliziere zuerst beide Seiten mit dem Hauptnenner, dann fallen die Brüche weg.";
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

bool Less(Rational l, Rational r)
{
    return static_cast<__int128>(l.Num()) * r.Den() < static_cast<__int128>(r.Num()) * l.Den();
}

// The next step from a right row. Empty when the row ends the work; `overflow`
// tells when the step cannot be computed instead. With x on both sides (or a
// negative x term on one side) the x term of the smaller coefficient is taken
// away, so x keeps a positive coefficient and is never divided by a negative number.
std::optional<Move> NextMove(const Sides &row, bool &overflow)
{
    overflow = false;
    const Rational a = row.left.a, c = row.right.a;
    const Rational smaller = Less(a, c) ? a : c;
    Move move{};
    Step step;
    if (!smaller.IsZero()) {
        move.aim = Aim::Collect;
        step = {StepKind::Subtract, {smaller, Rational()}};
        move.step = TakeAwayText(step.operand);
    } else if (a.IsZero() && c.IsZero()) {
        return std::nullopt;
    } else {
        const Linear &side = a.IsZero() ? row.right : row.left;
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

// A fraction before x; one among the numbers alone is worked with as it is.
bool HasFractionOfX(const Sides &row) { return row.left.a.Den() != 1 || row.right.a.Den() != 1; }

// The first move of a task with brackets or fractions, before the moves of a plain
// equation: multiplying out the task's brackets ("| T"), or clearing the fractions
// of a row with a fraction before x by their common denominator ("| ·6"). Empty
// when neither is needed.
std::optional<Move> FirstMove(const Sides &row, const WrittenEquation &task, bool atTask)
{
    if (atTask && HasBracket(task))
        return Move{Aim::MultiplyOut, "T", row, false, {}};
    if (!HasFractionOfX(row))
        return std::nullopt;
    std::int64_t common = 1;
    for (Rational r : {row.left.a, row.left.b, row.right.a, row.right.b})
        common = std::lcm(common, r.Den());
    const auto q = Rational::Make(common, 1);
    const Step step{StepKind::Multiply, {Rational(), q.value_or(Rational(1))}};
    const auto left = ApplyStep(step, row.left), right = ApplyStep(step, row.right);
    if (!q || !left || !right)
        return std::nullopt;
    return Move{Aim::ClearFractions, "\xC2\xB7" + NumberText(*q), {*left, *right}, false, {}};
}

// Equations with brackets or fractions: their pupils multiply out or clear fractions first.
bool IsPlain(const WrittenEquation &task) { return !HasBracket(task) && CommonDenominator(task) == 1; }

// The moves from a right row to the end; empty on overflow. `task` is given where the
// row belongs to a task with brackets or fractions, `atTask` when the row is the task's.
std::optional<std::vector<Move>> Way(const Sides &from, const WrittenEquation *task = nullptr, bool atTask = false)
{
    std::vector<Move> moves;
    Sides row = from;
    if (task && !IsPlain(*task))
        if (const auto first = FirstMove(row, *task, atTask)) {
            moves.push_back(*first);
            row = first->next;
        }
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
    // Why the step the pupil typed under current is no equivalence transformation;
    // empty when there is none or it is one.
    std::string refused;
};

bool IsXAlone(const Linear &term) { return term.a == Rational(1) && term.b.IsZero(); }

bool HoldsText(const WorksheetRow &row) { return !IsBlank(row.left) || !IsBlank(row.right) || !IsBlank(row.step); }

// "Du ziehst auf beiden Seiten 5 ab.": what adding `added` to both sides does.
std::string AddSentence(const Linear &added)
{
    std::vector<std::pair<bool, std::string>> parts;  // adds, amount
    for (const Linear &part : {Linear{added.a, Rational()}, Linear{Rational(), added.b}}) {
        const Rational value = part.a.IsZero() ? part.b : part.a;
        if (!value.IsZero())
            parts.push_back({value.Num() > 0, TermText(value.Num() > 0 ? part : Neg(part))});
    }
    if (parts.empty())
        return "Du addierst auf beiden Seiten 0.";
    auto verb = [](bool adds, const std::string &amount, bool first) {
        if (adds)
            return std::string(first ? "addierst auf beiden Seiten " : "addierst ") + amount;
        return std::string(first ? "ziehst auf beiden Seiten " : "ziehst ") + amount + " ab";
    };
    if (parts.size() == 1)
        return "Du " + verb(parts[0].first, parts[0].second, true) + ".";
    if (parts[0].first == parts[1].first)
        return "Du " + verb(parts[0].first, parts[0].second + " und " + parts[1].second, true) + ".";
    return "Du " + verb(parts[0].first, parts[0].second, true) + " und " + verb(parts[1].first, parts[1].second, false)
           + ".";
}

// The pupil's step in school notation, "−5", "−2x + 1", "·(−2)", ":3", "T", and what it does.
std::pair<std::string, std::string> OwnStep(const Step &step)
{
    switch (step.kind) {
    case StepKind::Add:
    case StepKind::Subtract: {
        const Linear added = step.kind == StepKind::Add ? step.operand : Neg(step.operand);
        const Rational lead = added.a.IsZero() ? added.b : added.a;
        return {(lead.Num() < 0 ? "" : "+") + TermText(added), AddSentence(added)};
    }
    case StepKind::Multiply:
        return {"\xC2\xB7" + Bracketed(step.operand.b), "Du multiplizierst beide Seiten mit " + Bracketed(step.operand.b) + "."};
    case StepKind::Divide:
        return {DivideText(step.operand.b), "Du teilst beide Seiten durch " + Bracketed(step.operand.b) + "."};
    case StepKind::Simplify:
    case StepKind::None:
        break;
    }
    return {"T", "Du fasst die Terme auf beiden Seiten zusammen."};
}

// Why a step typed is no equivalence transformation; empty when it is one.
std::string Refusal(const std::string &typed, const std::optional<Step> &step)
{
    if (!step)
        return "Der Schritt „" + Trimmed(typed) + "“ ist nicht lesbar.";
    const bool scales = step->kind == StepKind::Multiply || step->kind == StepKind::Divide;
    const bool multiplies = step->kind == StepKind::Multiply;
    const bool byX = step->nonLinear != NonLinear::No || !step->operand.a.IsZero();
    if (scales && byX) {
        const bool justX = step->nonLinear == NonLinear::No && IsXAlone(step->operand);
        if (multiplies)
            return justX ? "Mit x malnehmen ist keine Umformung: Für x = 0 nimmt man dabei mit 0 mal."
                         : "Mit einem Term mit x malnehmen ist keine Umformung: Er kann 0 werden.";
        return justX ? "Durch x teilen ist keine Umformung: Für x = 0 teilt man dabei durch 0."
                     : "Durch einen Term mit x teilen ist keine Umformung: Er kann 0 werden.";
    }
    if (step->nonLinear != NonLinear::No)
        return "Nach diesem Schritt ist die Gleichung nicht mehr linear.";
    if (scales && step->operand.b.IsZero())
        return multiplies ? "Mit 0 malnehmen ist keine Umformung: Danach steht nur noch 0 = 0 da."
                          : "Durch 0 kann man nicht teilen.";
    return {};
}

// A step the pupil typed under the current row: the way goes on with it when it is
// an equivalence transformation, else the position says why it is replaced.
void FollowPupil(Position &at, const std::string &typed, const WrittenEquation &task)
{
    if (IsBlank(typed))
        return;
    const auto step = ReadStep(typed);
    if (step && step->kind == StepKind::None)
        return;
    at.refused = Refusal(typed, step);
    if (!at.refused.empty())
        return;
    const auto left = ApplyStep(*step, at.current->left), right = ApplyStep(*step, at.current->right);
    if (!left || !right)
        return;
    const Sides next{*left, *right};
    const auto rest = Way(next, &task);
    if (!rest)
        return;
    auto [text, says] = OwnStep(*step);
    at.way = {Move{Aim::Collect, text, next, true, says}};
    at.way.insert(at.way.end(), rest->begin(), rest->end());
}

Sides TaskSides(const WrittenEquation &task) { return {Collected(task.left), Collected(task.right)}; }

Position Locate(const WrittenEquation &equation, const std::vector<WorksheetRow> &rows)
{
    const Sides task = TaskSides(equation);
    // A step under the last written row is the pupil's next move: that row is judged without it.
    std::vector<WorksheetRow> judged = rows;
    for (std::size_t i = judged.size(); i-- > 1;)
        if (HoldsText(judged[i])) {
            judged[i].step.clear();
            break;
        }
    const WorksheetVerdict verdict = JudgeWorksheet(equation, judged);
    Position at;
    at.first = rows.size();
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (!verdict.rows[i].judged || !verdict.rows[i].right) {
            at.first = i;
            break;
        }
    at.current = task;
    if (at.first > 1) {
        WorksheetRow row = rows[at.first - 1];
        // A whole row typed into the left field, as the judge reads it.
        if (const std::size_t eq = row.left.find('='); IsBlank(row.right) && eq != std::string::npos)
            row = {row.left.substr(0, eq), row.left.substr(eq + 1), row.step};
        const auto left = ReadSide(row.left), right = ReadSide(row.right);
        at.current = left && right ? std::optional<Sides>(Sides{*left, *right}) : std::nullopt;
    }
    if (!at.current)
        return at;
    if (const auto way = Way(*at.current, &equation, at.first == 1)) {
        at.way = *way;
        if (at.first >= 1 && at.first - 1 < rows.size())
            FollowPupil(at, rows[at.first - 1].step, equation);
        return at;
    }
    // Numbers too large for exact steps: the way from the task, which always fits.
    at.first = 1;
    at.current = task;
    at.way = Way(task, &equation, true).value_or(std::vector<Move>{});
    return at;
}

Solutions TaskSolutions(const WrittenEquation &task)
{
    const Sides sides = TaskSides(task);
    return Solve(sides.left, sides.right).value_or(Solutions{});
}

// "3(x − 2) = 3x − 6" for each side with a bracket, joined by "und".
std::string MultipliedOut(const WrittenEquation &task)
{
    std::string text;
    for (const EquationSide *side : {&task.left, &task.right})
        if (!side->factor.IsZero())
            text += (text.empty() ? "" : " und ") + SideText(*side) + " = " + TermText(Collected(*side));
    return text;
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

HintSteps EquationHints(const WrittenEquation &equation, const std::vector<WorksheetRow> &rows)
{
    const Position at = Locate(equation, rows);
    const Solutions task = TaskSolutions(equation);
    const std::string why = at.refused.empty() ? std::string() : at.refused + " ";
    if (TaskIsSolved(at))
        return {why + EndSentence(std::nullopt, task), EndSentence(std::nullopt, task), RowText(*at.current)};
    if (at.way.empty())
        return {why + EndSentence(at.current, task), EndSentence(at.current, task), EndSentence(at.current, task)};
    const Move &move = at.way.front();
    if (move.pupils)
        return {move.says, "Rechne | " + move.step + " auf beiden Seiten aus.", RowText(move.next)};
    if (move.aim == Aim::MultiplyOut)
        return {why + AimSentence(move.aim), "Rechne | T: " + MultipliedOut(equation) + ".", RowText(move.next)};
    return {why + AimSentence(move.aim), "Rechne | " + move.step + ".", RowText(move.next)};
}

HintSteps EquationHints(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                        const std::vector<WorksheetRow> &rows)
{
    return EquationHints(PlainEquation(A, B, C, D), rows);
}

FilledWorksheet FillWorksheet(const WrittenEquation &equation, const std::vector<WorksheetRow> &rows)
{
    const Position at = Locate(equation, rows);
    FilledWorksheet filled{rows, {}};
    std::vector<std::string> &lines = filled.lines;

    // The task and the pupil's right rows, each with the step that led on.
    const Sides task = TaskSides(equation);
    lines.push_back(EquationText(equation));
    for (std::size_t i = 1; i < at.first; ++i) {
        lines.back() += StepOfLine(rows[i - 1].step);
        const std::string left = Trimmed(rows[i].left), right = Trimmed(rows[i].right);
        // A solution set may stand in one field alone.
        lines.push_back(left.empty() ? right : right.empty() ? left : left + " = " + right);
    }

    std::size_t row = at.first;
    Sides last = at.current.value_or(task);
    // A task that reads "x = 7" already is not written again: its solution set follows.
    if (TaskIsSolved(at) && row < rows.size()) {
        filled.rows[row - 1].step.clear();
        filled.rows[row] = {SetText(TaskSolutions(equation)), "", ""};
        ++row;
    }
    for (const Move &move : at.way) {
        lines.back() += move.step.empty() ? std::string() : " | " + move.step;
        lines.push_back(RowText(move.next));
        last = move.next;
        if (row < rows.size()) {
            // The pupil's own step stays as typed.
            if (!move.pupils)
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
    const Solutions solutions = TaskSolutions(equation);
    lines.push_back(solutions.kind == Solutions::Kind::One ? SetText(solutions) : EndSentence(last, solutions));
    return filled;
}

FilledWorksheet FillWorksheet(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                              const std::vector<WorksheetRow> &rows)
{
    return FillWorksheet(PlainEquation(A, B, C, D), rows);
}

std::vector<std::string> EquationSolutionLines(const WrittenEquation &task)
{
    return FillWorksheet(task, {WorksheetRow{}}).lines;
}

std::vector<std::string> EquationSolutionLines(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D)
{
    return EquationSolutionLines(PlainEquation(A, B, C, D));
}

std::size_t WorksheetRowsFor(const WrittenEquation &task)
{
    // The task's row, a row per step of the way, and one row to spare.
    const auto way = Way(TaskSides(task), &task, true);
    const std::size_t rows = 1 + (way ? way->size() : 3) + 1;
    return rows < 4 ? 4 : rows > 7 ? 7 : rows;
}
