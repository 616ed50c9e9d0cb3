#include "rules/worksheet.h"

#include "helpers/exactnumber.h"
#include "helpers/linearreader.h"
#include "helpers/text.h"
#include "rules/notation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

namespace {

enum class Fault {
    None, Incomplete, Unreadable, NotLinearProduct, NotLinearQuotient, OtherSolution, Rounded, SeveralSolutions,
    DoesNotFollow, StepUnreadable, StepNotLinearProduct, StepNotLinearQuotient, StepByZero, StepByX
};

// row is the 1-based row the fault is found in; for step faults the row holding the step.
// stepRow is the row whose step a row does not follow; exact is the task's solution,
// named when a row gives it rounded (empty: held back).
std::string FaultSentence(Fault fault, std::size_t row, std::size_t stepRow, const std::string &exact)
{
    const std::string n = std::to_string(row);
    switch (fault) {
    case Fault::None:
        break;
    case Fault::Incomplete:
        return "Zeile " + n + " ist unvollständig.";
    case Fault::Unreadable:
        return "Zeile " + n + " ist nicht lesbar.";
    case Fault::NotLinearProduct:
        return "Zeile " + n + " ist keine lineare Gleichung: Dort wird x mit x multipliziert.";
    case Fault::NotLinearQuotient:
        return "Zeile " + n + " ist keine lineare Gleichung: Dort wird durch einen Term mit x dividiert.";
    case Fault::OtherSolution:
        return "Zeile " + n + " hat eine andere Lösung als die Aufgabe.";
    case Fault::Rounded:
        if (exact.empty())
            return "In Zeile " + n + " ist der Wert gerundet. Rechne genau, zum Beispiel mit einem Bruch.";
        return "In Zeile " + n + " ist der Wert gerundet. Die genaue Lösung ist x = " + exact + ".";
    case Fault::SeveralSolutions:
        return "Eine lineare Gleichung hat keine, genau eine oder unendlich viele Lösungen (Zeile " + n + ").";
    case Fault::DoesNotFollow:
        return "Zeile " + n + " folgt nicht aus dem Schritt in Zeile " + std::to_string(stepRow) + ".";
    case Fault::StepUnreadable:
        return "Der Schritt in Zeile " + n + " ist nicht lesbar.";
    case Fault::StepNotLinearProduct:
        return "Der Schritt in Zeile " + n + " ist nicht linear: Dort wird x mit x multipliziert.";
    case Fault::StepNotLinearQuotient:
        return "Der Schritt in Zeile " + n + " ist nicht linear: Dort wird durch einen Term mit x dividiert.";
    case Fault::StepByZero:
        return "Mit 0 malnehmen oder durch 0 teilen ist keine Äquivalenzumformung (Zeile " + n + ").";
    case Fault::StepByX:
        return "Mit einem Term mit x malnehmen oder teilen ist keine Äquivalenzumformung (Zeile " + n + ").";
    }
    return {};
}

struct StepCheck
{
    Fault fault = Fault::None;
    std::optional<Step> step;  // empty when no step is written or it is faulty
};

StepCheck CheckStep(const std::string &text)
{
    if (IsBlank(text))
        return {};
    const auto step = ReadStep(text);
    if (!step)
        return {Fault::StepUnreadable, std::nullopt};
    const bool scales = step->kind == StepKind::Multiply || step->kind == StepKind::Divide;
    if (step->nonLinear != NonLinear::No) {
        // "·x·x" multiplies by a term with x like "·x" does.
        if (scales)
            return {Fault::StepByX, std::nullopt};
        return {step->nonLinear == NonLinear::Product ? Fault::StepNotLinearProduct : Fault::StepNotLinearQuotient,
                std::nullopt};
    }
    if (scales) {
        if (!step->operand.a.IsZero())
            return {Fault::StepByX, std::nullopt};
        if (step->operand.b.IsZero())
            return {Fault::StepByZero, std::nullopt};
    }
    return {Fault::None, step};
}

bool HoldsText(const WorksheetRow &row)
{
    return !IsBlank(row.left) || !IsBlank(row.right) || !IsBlank(row.step);
}

bool SameSolutions(const Solutions &l, const Solutions &r)
{
    return l.kind == r.kind && (l.kind != Solutions::Kind::One || l.value == r.value);
}

bool IsX(const Linear &side)
{
    return side.a == Rational(1) && side.b.IsZero();
}

// "x = 3" or "3 = x"
bool NamesValue(const Linear &left, const Linear &right)
{
    return (IsX(left) && right.a.IsZero()) || (IsX(right) && left.a.IsZero());
}

// The row is known to be equivalent to the task, so only its shape matters.
bool IsFinished(const Linear &left, const Linear &right, const Solutions &task)
{
    if (task.kind == Solutions::Kind::One)
        return NamesValue(left, right);
    return left.a.IsZero() && right.a.IsZero();
}

// True when written, given with places decimals, is exact rounded to that many places.
bool IsRounded(Rational written, int places, Rational exact)
{
    if (places <= 0 || places > 18)
        return false;
    std::int64_t scale = 2;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    const auto difference = Sub(written, exact);
    const auto measured = difference ? Mul(*difference, *Rational::Make(scale, 1)) : std::nullopt;
    return measured && measured->Num() <= measured->Den() && -measured->Num() <= measured->Den();
}

struct Sides
{
    Linear left, right;
};

// A row as read: an equation, or its solution set as "L = {…}".
struct Row
{
    Fault fault = Fault::None;   // Incomplete, Unreadable, not linear, several solutions
    std::optional<Sides> sides;  // when both sides are readable terms
    Solutions solutions;         // when fault is None
    bool set = false;            // written as a solution set
    bool braces = true;          // a set written as "L = {…}", not "L = 4", "x = {4}", "L = [4]"
    bool oneField = false;       // the whole equation typed into the left field
    bool finished = false;       // the row states the solution set, if it is right
    // A finished equation reads "x = 3", not "x = 6/2", "x = 12 : 4" or "1x = 3".
    enum class Form { Done, Reduce, Compute, OneX } form = Form::Done;
    int places = 0;              // decimal places of the value a finished row names
    std::string leftText, rightText;  // the sides as written, when both are there
};

bool IsXText(const std::string &text) { return text == "x" || text == "X"; }

// A set in a notation of its own: "x = {4}", "L = [4]", "L = {x = 4}", read as the set it means.
std::optional<SolutionSet> ReadSlippedSet(const std::string &text)
{
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos)
        return std::nullopt;
    const std::string head = Trimmed(text.substr(0, eq)), rest = Trimmed(text.substr(eq + 1));
    const bool x = IsXText(head);
    if (!x && head != "L" && head != "\xF0\x9D\x95\x83")  // 𝕃
        return std::nullopt;
    if (rest.size() < 2 || !((rest.front() == '{' && rest.back() == '}') || (rest.front() == '[' && rest.back() == ']')))
        return std::nullopt;
    std::string inner = rest.substr(1, rest.size() - 2);
    if (const std::size_t inside = inner.find('='); inside != std::string::npos) {
        if (!IsXText(Trimmed(inner.substr(0, inside))))
            return std::nullopt;
        inner = inner.substr(inside + 1);
    }
    auto set = ReadSolutionSet("L = {" + inner + "}");
    if (set)
        set->braces = false;
    return set;
}

// "L = {3}" in one field, the other one blank; or "L" left and "{3}" right.
std::optional<SolutionSet> ReadSetRow(const WorksheetRow &text)
{
    const std::string whole = IsBlank(text.left)    ? text.right
                              : IsBlank(text.right) ? text.left
                                                    : text.left + " = " + text.right;
    if (auto set = ReadSolutionSet(whole))
        return set;
    return ReadSlippedSet(whole);
}

Row ReadRow(const WorksheetRow &text, const Solutions &task)
{
    Row row;
    if (const auto set = ReadSetRow(text)) {
        row.set = true;
        row.braces = set->braces;
        row.finished = true;
        if (set->everyNumber) {
            row.solutions.kind = Solutions::Kind::All;
            return row;
        }
        std::vector<Rational> distinct;
        for (std::size_t i = 0; i < set->elements.size(); ++i) {
            if (std::find(distinct.begin(), distinct.end(), set->elements[i]) != distinct.end())
                continue;
            if (distinct.empty())
                row.places = set->places[i];
            distinct.push_back(set->elements[i]);
        }
        if (distinct.size() > 1)
            row.fault = Fault::SeveralSolutions;
        else if (distinct.empty())
            row.solutions.kind = Solutions::Kind::None;
        else
            row.solutions = {Solutions::Kind::One, distinct[0]};
        return row;
    }
    WorksheetRow sides = text;
    // "x = 3" typed into the left field alone is that row.
    if (const std::size_t eq = text.left.find('=');
        IsBlank(text.right) && eq != std::string::npos && text.left.find('=', eq + 1) == std::string::npos
        && !IsBlank(text.left.substr(0, eq)) && !IsBlank(text.left.substr(eq + 1))) {
        sides = {text.left.substr(0, eq), text.left.substr(eq + 1), text.step};
        row.oneField = true;
    }
    if (IsBlank(sides.left) || IsBlank(sides.right)) {
        row.fault = Fault::Incomplete;
        return row;
    }
    row.leftText = sides.left;
    row.rightText = sides.right;
    NonLinear whyLeft, whyRight;
    const auto left = ReadSide(sides.left, &whyLeft);
    const auto right = ReadSide(sides.right, &whyRight);
    if (!left || !right) {
        // A side that cannot be read at all outweighs one that is not linear.
        const NonLinear why = (!left && whyLeft == NonLinear::No) || (!right && whyRight == NonLinear::No)
                                  ? NonLinear::No
                                  : whyLeft != NonLinear::No ? whyLeft : whyRight;
        row.fault = why == NonLinear::Product    ? Fault::NotLinearProduct
                    : why == NonLinear::Quotient ? Fault::NotLinearQuotient
                                                 : Fault::Unreadable;
        return row;
    }
    row.sides = Sides{*left, *right};
    const auto solutions = Solve(*left, *right);
    if (!solutions) {
        row.fault = Fault::Unreadable;
        return row;
    }
    row.solutions = *solutions;
    row.finished = IsFinished(*left, *right, task);
    if (NamesValue(*left, *right)) {
        const bool xLeft = IsX(*left);
        const std::string &value = xLeft ? sides.right : sides.left;
        std::string x;
        for (const char c : Trimmed(xLeft ? sides.left : sides.right))
            if (c != ' ')
                x += c;
        row.places = DecimalPlaces(value);
        if (!IsWrittenOut(value))
            row.form = value.find('/') != std::string::npos && ReadExactNumber(value) ? Row::Form::Reduce
                                                                                      : Row::Form::Compute;
        else if (x == "1x" || x == "1X")
            row.form = Row::Form::OneX;
        else if (!IsXText(x))
            row.form = Row::Form::Compute;
    }
    return row;
}

// The value as the closing sentence names it: as a decimal where the pupil wrote one.
std::string ValueText(Rational value, int places)
{
    return places > 0 ? DecimalText(value) : NumberText(value);
}

// A set as the notation sentence writes it.
std::string SetText(const Solutions &solutions, int places)
{
    switch (solutions.kind) {
    case Solutions::Kind::One:
        return "L = {" + ValueText(solutions.value, places) + "}";
    case Solutions::Kind::None:
        return "L = { }";
    case Solutions::Kind::All:
        break;
    }
    return "L = \xE2\x84\x9A";  // ℚ
}

bool Changed(const std::optional<Linear> &difference)
{
    return !difference || !difference->a.IsZero() || !difference->b.IsZero();
}

bool HasFraction(const Sides &row)
{
    return row.left.a.Den() != 1 || row.left.b.Den() != 1 || row.right.a.Den() != 1 || row.right.b.Den() != 1;
}

// A side of the task with a bracket f·(i·x + n) + rest multiplied out wrongly: only
// one summand in the bracket multiplied by f, or, for f < 0, one summand's sign kept.
std::string BracketSideMistake(const EquationSide &side, const Linear &written)
{
    if (side.factor.IsZero())
        return {};
    const Rational f = side.factor;
    const auto with = [&side](Rational ax, Rational n) -> std::optional<Linear> {
        return Add({ax, n}, side.rest);
    };
    const auto fx = Mul(f, side.inner.a), fn = Mul(f, side.inner.b);
    if (!fx || !fn)
        return {};
    if (f.Num() < 0) {
        // −2(x + 1) written −2x + 2: the minus reached the first summand only, or the second.
        const auto firstOnly = with(*fx, Neg(*fn)), secondOnly = with(Neg(*fx), *fn);
        if ((firstOnly && *firstOnly == written) || (secondOnly && *secondOnly == written))
            return "Ein Minus vor der Klammer ändert das Vorzeichen jedes Summanden in der Klammer.";
    }
    const auto firstOnly = with(*fx, side.inner.b), secondOnly = with(side.inner.a, *fn);
    if ((firstOnly && *firstOnly == written) || (secondOnly && *secondOnly == written))
        return "Beim Ausmultiplizieren wurde nicht jeder Summand in der Klammer mit " + NumberText(f)
               + " multipliziert.";
    return {};
}

// A row with brackets as written (the task, or a pupil's row), then a wrong row: each
// side is the side above multiplied out rightly or with one of the mistakes above, at
// least one wrongly, and, where a sum is added or taken away in the same go, with the
// step applied. A side of the wrong row that still has a bracket (keeps, left and
// right) was not multiplied out.
std::string BracketMistake(const WrittenEquation &above, const Sides &now, const std::optional<Step> &step,
                           const std::array<bool, 2> &keeps)
{
    const bool adds = step && (step->kind == StepKind::Add || step->kind == StepKind::Subtract);
    const auto stepped = [&](const Linear &side) { return adds ? ApplyStep(*step, side) : std::optional<Linear>(side); };
    for (const bool swapped : {false, true}) {
        const Sides seen = swapped ? Sides{now.right, now.left} : now;
        std::string named;
        bool fits = true;
        for (const auto &[side, written, kept] : {std::tuple{&above.left, seen.left, keeps[swapped ? 1 : 0]},
                                                  std::tuple{&above.right, seen.right, keeps[swapped ? 0 : 1]}}) {
            if (stepped(Collected(*side)) == written)
                continue;
            if (kept) {
                fits = false;
                continue;
            }
            // The mistake is made in multiplying out; the step taken back shows it.
            const std::optional<Linear> before =
                adds ? ApplyStep({step->kind == StepKind::Add ? StepKind::Subtract : StepKind::Add, step->operand}, written)
                     : std::optional<Linear>(written);
            const std::string mistake = before ? BracketSideMistake(*side, *before) : std::string();
            if (mistake.empty())
                fits = false;
            else if (named.empty())
                named = mistake;
        }
        if (fits && !named.empty())
            return named;
    }
    return {};
}

// The row as written, its brackets kept; empty when a side has none to multiply out.
std::optional<WrittenEquation> WrittenRow(const std::string &left, const std::string &right)
{
    const std::optional<EquationSide> l = ReadWrittenSide(left), r = ReadWrittenSide(right);
    if (!l || !r || !HasBracket(WrittenEquation{*l, *r}))
        return std::nullopt;
    return WrittenEquation{*l, *r};
}

// now is wrong, and each of its sides is the side above with only some of its summands
// scaled by the step, or the side scaled rightly; at least one of them only partly.
bool ScaledPartly(const Sides &above, const Sides &now, const Step &step)
{
    bool partly = false;
    for (const auto &[was, is] : {std::pair{above.left, now.left}, std::pair{above.right, now.right}}) {
        const auto scaled = ApplyStep(step, was);
        if (!scaled)
            return false;
        if (is == *scaled)
            continue;
        const bool twoSummands = !was.a.IsZero() && !was.b.IsZero();
        if (!twoSummands || !(is == Linear{scaled->a, was.b} || is == Linear{was.a, scaled->b}))
            return false;
        partly = true;
    }
    return partly;
}

// "+1", "−1", "+2x", "−x": a summand with its sign.
std::string SummandText(Rational value, bool x)
{
    const std::string text = TermText(x ? Linear{value, Rational()} : Linear{Rational(), value});
    return value.Num() < 0 ? text : "+" + text;
}

// "11 + 1 = 12", "5x − 2x = 3x": one part of a side and what is added to it, worked out.
std::optional<std::string> PartSum(Rational was, Rational added, bool x)
{
    const auto sum = Add(was, added);
    if (!sum)
        return std::nullopt;
    auto term = [x](Rational r) { return TermText(x ? Linear{r, Rational()} : Linear{Rational(), r}); };
    const bool minus = added.Num() < 0;
    return term(was) + (minus ? " \xE2\x88\x92 " : " + ") + term(minus ? Neg(added) : added) + " = " + term(*sum);
}

Rational Part(const Linear &side, bool x) { return x ? side.a : side.b; }

// One summand taken across to the other side without its sign changed: in one part of
// the sides (the x terms or the numbers) the two sides changed oppositely, in the other
// alike. Names the summand as it stood and works out the side it went to.
std::string SignSlip(const std::string &n, const Sides &above, const Sides &now, const std::optional<Step> &step)
{
    const auto dL = Sub(now.left, above.left), dR = Sub(now.right, above.right);
    if (!dL || !dR)
        return {};
    for (const bool x : {true, false}) {
        const Rational l = Part(*dL, x), r = Part(*dR, x);
        if (l.IsZero() || l != Neg(r) || Part(*dL, !x) != Part(*dR, !x))
            continue;
        // The side the summand went to, and the summand as it stood.
        bool toRight;
        if (l == Neg(Part(above.left, x)))
            toRight = true;
        else if (r == Neg(Part(above.right, x)))
            toRight = false;
        else if (step && (step->kind == StepKind::Add || step->kind == StepKind::Subtract))
            toRight = Part(step->kind == StepKind::Add ? step->operand : Neg(step->operand), x) == l;
        else
            continue;
        const Rational summand = toRight ? Neg(l) : l;
        const auto sum = PartSum(Part(toRight ? above.right : above.left, x), Neg(summand), x);
        if (!sum)
            continue;
        return "In Zeile " + n + " hat " + SummandText(summand, x) + " beim Seitenwechsel das Vorzeichen nicht geändert: "
               + *sum + ".";
    }
    return {};
}

// The step written, applied rightly to one side and wrongly to the other: that side
// worked out as it should be.
std::string SideSlip(const std::string &n, const Sides &above, const Sides &now, const Step &step)
{
    const auto l = ApplyStep(step, above.left), r = ApplyStep(step, above.right);
    if (!l || !r || (*l == now.left) == (*r == now.right))
        return {};
    const bool rightWrong = *l == now.left;
    const Linear &was = rightWrong ? above.right : above.left, &should = rightWrong ? *r : *l,
                 &is = rightWrong ? now.right : now.left;
    std::string sum;
    if (step.kind == StepKind::Add || step.kind == StepKind::Subtract) {
        const Linear added = step.kind == StepKind::Add ? step.operand : Neg(step.operand);
        // Only the part that went wrong, where the other one is right.
        for (const bool x : {true, false})
            if (Part(is, !x) == Part(should, !x) && Part(is, x) != Part(should, x))
                if (const auto part = PartSum(Part(was, x), Part(added, x), x))
                    sum = *part;
        if (sum.empty()) {
            sum = TermText(was);
            for (const bool x : {true, false})
                if (const Rational part = Part(added, x); !part.IsZero()) {
                    const bool minus = part.Num() < 0;
                    sum += (minus ? " \xE2\x88\x92 " : " + ") + TermText(x ? Linear{minus ? Neg(part) : part, Rational()}
                                                                     : Linear{Rational(), minus ? Neg(part) : part});
                }
            sum += " = " + TermText(should);
        }
    } else if (step.kind == StepKind::Multiply || step.kind == StepKind::Divide) {
        const bool two = !was.a.IsZero() && !was.b.IsZero();
        sum = (two ? "(" + TermText(was) + ")" : TermText(was)) + (step.kind == StepKind::Multiply ? " \xC2\xB7 " : " : ")
              + Bracketed(step.operand.b) + " = " + TermText(should);
    } else {
        return {};
    }
    return "In Zeile " + n + " ist die " + (rightWrong ? "rechte" : "linke") + " Seite falsch gerechnet: " + sum + ".";
}

// What went wrong from the row above to a wrong row k, as a teacher names it: a term
// taken across without its sign changed, one side only transformed, not every summand
// multiplied or divided, one side worked out wrongly. Empty when none of them fits.
// Sides swapped as a whole count.
std::string ChangeMistake(std::size_t k, const Sides &above, const Sides &now, const std::optional<Step> &step)
{
    const std::string n = std::to_string(k);
    const Sides ways[] = {now, Sides{now.right, now.left}};
    for (const Sides &seen : ways)
        if (step && (step->kind == StepKind::Multiply || step->kind == StepKind::Divide)
            && ScaledPartly(above, seen, *step)) {
            const std::string q = Bracketed(step->operand.b);
            if (step->kind == StepKind::Divide)
                return "In Zeile " + n + " wurde nicht jeder Summand durch " + q + " geteilt.";
            // Multiplying to clear a fraction.
            if (HasFraction(above))
                return "Beim Malnehmen mit " + q + " wurde nicht jeder Summand mit " + q + " multipliziert.";
            return "In Zeile " + n + " wurde nicht jeder Summand mit " + q + " multipliziert.";
        }
    for (const Sides &seen : ways)
        if (Changed(Sub(seen.left, above.left)) != Changed(Sub(seen.right, above.right)))
            return "In Zeile " + n + " wurde nur eine Seite umgeformt.";
    // One summand explains more than the whole change does.
    for (const Sides &seen : ways)
        if (std::string slip = SignSlip(n, above, seen, step); !slip.empty())
            return slip;
    // The step written rightly, but one side worked out wrongly.
    if (step)
        for (const Sides &seen : ways)
            if (std::string slip = SideSlip(n, above, seen, *step); !slip.empty())
                return slip;
    for (const Sides &seen : ways) {
        const auto dL = Sub(seen.left, above.left);
        const auto dR = Sub(seen.right, above.right);
        if (Changed(dL) && dL && dR && *dL == Neg(*dR))
            return "In Zeile " + n + " hat sich beim Seitenwechsel das Vorzeichen nicht geändert.";
    }
    return {};
}

// The row above as the next written row is judged against it.
struct Above
{
    std::size_t index = 0;  // in rows; its step leads to the next written row
    std::optional<Sides> sides;
    std::optional<Solutions> solutions;
    Mark mark = Mark::Right;
    // The row as written where it has a bracket: a wrong row under it may have
    // multiplied that out wrongly.
    std::optional<WrittenEquation> written;
};

// Whether a row follows from the one above: by the step written there, or, without a
// step, or for a solution set, by having the same solutions.
bool Follows(const Above &above, const std::optional<Step> &step, const Row &row)
{
    if (!step || !row.sides || !above.sides)
        return above.solutions && SameSolutions(row.solutions, *above.solutions);
    const auto l = ApplyStep(*step, above.sides->left);
    const auto r = ApplyStep(*step, above.sides->right);
    const Sides &now = *row.sides;
    return l && r && ((*l == now.left && *r == now.right) || (*l == now.right && *r == now.left));
}

// The one side of a row that is the step applied to the same side above, if only one is.
RightSide SideThatFollows(const Above &above, const Step &step, const Sides &now)
{
    const auto l = ApplyStep(step, above.sides->left);
    const auto r = ApplyStep(step, above.sides->right);
    const bool left = l && *l == now.left, right = r && *r == now.right;
    return left == right ? RightSide::Neither : left ? RightSide::Left : RightSide::Right;
}

} // namespace

WorksheetVerdict JudgeWorksheet(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                                const std::vector<WorksheetRow> &rows, Reveal reveal)
{
    return JudgeWorksheet(PlainEquation(A, B, C, D), rows, reveal);
}

WorksheetVerdict JudgeWorksheet(const WrittenEquation &equation, const std::vector<WorksheetRow> &rows, Reveal reveal)
{
    WorksheetVerdict verdict;
    verdict.rows.resize(rows.size());

    std::size_t last = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (HoldsText(rows[i]))
            last = i;

    const Sides task{Collected(equation.left), Collected(equation.right)};
    // The small coefficients of a task leave 64-bit fractions plenty of room.
    const Solutions taskSolutions = Solve(task.left, task.right).value_or(Solutions{});

    // The first named mistake comes first in the tip, then the first note on notation.
    std::string firstFault, named, notation, followUp;
    // A fault is never everything right.
    const bool valueShown = MayShowSolution(reveal, false);
    auto note = [&firstFault, &taskSolutions, valueShown](Fault fault, std::size_t row, std::size_t stepRow) {
        if (firstFault.empty())
            firstFault =
                FaultSentence(fault, row, stepRow, valueShown ? NumberText(taskSolutions.value) : std::string());
    };
    auto name = [&named](std::string sentence) {
        if (named.empty())
            named = std::move(sentence);
    };

    Above above{0, task, taskSolutions, Mark::Right,
                HasBracket(equation) ? std::optional<WrittenEquation>(equation) : std::nullopt};
    bool finished = false, wrongSeen = false;
    int places = 0;
    for (std::size_t i = 1; i <= last; ++i) {
        // A row left empty between written ones is skipped.
        if (!HoldsText(rows[i]))
            continue;
        const std::string &stepText = rows[above.index].step;
        const std::size_t k = i + 1, stepRow = above.index + 1;
        const StepCheck step = CheckStep(stepText);
        const Row row = ReadRow(rows[i], taskSolutions);

        Fault fault = Fault::None;
        std::size_t faultRow = k;
        if (step.fault != Fault::None) {
            fault = step.fault;
            faultRow = stepRow;
        } else if (row.fault != Fault::None) {
            fault = row.fault;
        } else if (!SameSolutions(row.solutions, taskSolutions)) {
            const bool rounded = taskSolutions.kind == Solutions::Kind::One && row.solutions.kind == Solutions::Kind::One
                                 && IsRounded(row.solutions.value, row.places, taskSolutions.value);
            fault = rounded ? Fault::Rounded : Fault::OtherSolution;
        } else if (step.step && above.sides && row.sides) {
            // A solution set is judged on its own: it states the result, it is no transformation.
            if (!ApplyStep(*step.step, above.sides->left) || !ApplyStep(*step.step, above.sides->right))
                fault = Fault::Unreadable;
            else if (!Follows(above, step.step, row))
                fault = Fault::DoesNotFollow;
        }

        Mark mark = fault == Fault::None ? Mark::Right : Mark::Wrong;
        // Rightly worked on from a wrong row: a Folgefehler, not a new mistake.
        if ((fault == Fault::OtherSolution || fault == Fault::Rounded) && above.mark != Mark::Right
            && Follows(above, step.step, row))
            mark = Mark::FollowUp;
        verdict.rows[i] = {true, mark == Mark::Right, mark, RightSide::Neither};
        if (mark == Mark::Wrong && step.step && above.sides && row.sides)
            verdict.rows[i].rightSide = SideThatFollows(above, *step.step, *row.sides);

        if (mark == Mark::Wrong) {
            note(fault, faultRow, stepRow);
            if (!wrongSeen) {
                wrongSeen = true;
                // Under a bracket a row that only multiplies out is judged by that alone; one
                // that adds or takes away as well may have slipped in either.
                const StepKind kind = step.step ? step.step->kind : StepKind::None;
                const bool multipliesOut = above.written && (kind == StepKind::None || kind == StepKind::Simplify);
                const bool adds = above.written && (kind == StepKind::Add || kind == StepKind::Subtract);
                // A side that still has a bracket has not multiplied it out: its mistake lies elsewhere.
                const auto keeps = [](const std::string &text) {
                    const std::optional<EquationSide> side = ReadWrittenSide(text);
                    return side && !side->factor.IsZero();
                };
                const std::array<bool, 2> kept = {keeps(row.leftText), keeps(row.rightText)};
                const bool keepsBracket = kept[0] || kept[1];
                const std::string bracketMistake = fault == Fault::OtherSolution && row.sides && (multipliesOut || adds)
                                                       ? BracketMistake(*above.written, *row.sides, step.step, kept)
                                                       : std::string();
                if (!bracketMistake.empty() || (fault == Fault::OtherSolution && multipliesOut && !keepsBracket))
                    name(bracketMistake);
                else if (fault == Fault::OtherSolution && above.sides && row.sides)
                    name(ChangeMistake(k, *above.sides, *row.sides, step.step));
                else if (fault == Fault::DoesNotFollow)
                    name("In Zeile " + std::to_string(k) + " passt die Umformung nicht zum Schritt „" + Trimmed(stepText)
                         + "“.");
                else if (fault == Fault::OtherSolution && row.set && taskSolutions.kind == Solutions::Kind::None
                         && row.solutions.kind == Solutions::Kind::One && row.solutions.value.IsZero())
                    name("L = {0} heißt: x = 0 ist eine Lösung. Hat die Gleichung keine Lösung, schreibt man L = { }.");
                else if (fault == Fault::OtherSolution && row.set && row.solutions.kind == Solutions::Kind::None
                         && taskSolutions.kind == Solutions::Kind::One && taskSolutions.value.IsZero())
                    name("L = { } heißt: Die Gleichung hat keine Lösung. Ist x = 0 die Lösung, schreibt man L = {0}.");
            }
        } else if (mark == Mark::FollowUp && followUp.empty()) {
            followUp = "Zeile " + std::to_string(k) + " folgt richtig aus Zeile " + std::to_string(above.index + 1)
                       + " (Folgefehler).";
        }
        auto noteNotation = [&notation](const std::string &sentence) {
            if (notation.empty())
                notation = sentence;
        };
        if (!row.braces && row.fault == Fault::None)
            noteNotation("Eine Lösungsmenge schreibt man mit Mengenklammern: " + SetText(row.solutions, row.places) + ".");
        if (row.oneField)
            noteNotation("Schreibe die rechte Seite in das rechte Feld.");

        above = {i, row.sides, row.fault == Fault::None ? std::optional<Solutions>(row.solutions) : std::nullopt,
                 mark, row.sides ? WrittenRow(row.leftText, row.rightText) : std::nullopt};
        finished = row.finished;
        places = row.places;
        if (i == last && mark == Mark::Right && finished && row.form != Row::Form::Done
            && taskSolutions.kind == Solutions::Kind::One) {
            const std::string x = "x = " + ValueText(taskSolutions.value, places) + ".";
            noteNotation(row.form == Row::Form::Reduce ? "Kürze noch: " + x
                 : row.form == Row::Form::OneX ? std::string("Statt 1x schreibt man x.")
                                               : "Rechne noch aus: " + x);
        }
    }

    // A step after the last row leads nowhere yet, but a faulty one is still a fault.
    if (!rows.empty()) {
        const StepCheck trailing = CheckStep(rows[last].step);
        if (trailing.fault != Fault::None) {
            note(trailing.fault, last + 1, last + 1);
            if (last > 0)
                verdict.rows[last] = {true, false, Mark::Wrong};
        }
    }

    for (const std::string *sentence : {&named, &notation, &followUp})
        if (!sentence->empty())
            verdict.tip += (verdict.tip.empty() ? "" : " ") + *sentence;
    if (!firstFault.empty())
        verdict.sentence = firstFault;
    else if (last == 0)
        verdict.sentence = "Es gibt noch nichts zu prüfen.";
    else if (!finished)
        verdict.sentence = "Bisher alles richtig. Die Lösung ist noch nicht erreicht.";
    else if (taskSolutions.kind == Solutions::Kind::One)
        verdict.sentence = "Alles richtig. Die Lösung ist x = " + ValueText(taskSolutions.value, places) + ".";
    else if (taskSolutions.kind == Solutions::Kind::None)
        verdict.sentence = "Alles richtig. Die Gleichung hat keine Lösung.";
    else
        verdict.sentence = "Alles richtig. Jede Zahl ist eine Lösung: L = ℚ.";
    verdict.allRight = firstFault.empty() && last > 0 && finished;
    return verdict;
}
