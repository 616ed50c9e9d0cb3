#include "rules/worksheet.h"

#include "helpers/linearreader.h"
#include "helpers/text.h"

#include <algorithm>
#include <cstddef>

namespace {

enum class Fault {
    None, Incomplete, Unreadable, NotLinearProduct, NotLinearQuotient, OtherSolution, Rounded, SeveralSolutions,
    DoesNotFollow, StepUnreadable, StepNotLinearProduct, StepNotLinearQuotient, StepByZero, StepByX
};

// row is the 1-based row the fault is found in; for step faults the row holding the step.
// exact is the task's solution, named when a row gives it rounded.
std::string FaultSentence(Fault fault, std::size_t row, const std::string &exact)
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
        return "Zeile " + n + " ist keine lineare Gleichung: Dort wird x mit x malgenommen.";
    case Fault::NotLinearQuotient:
        return "Zeile " + n + " ist keine lineare Gleichung: Dort wird durch einen Term mit x geteilt.";
    case Fault::OtherSolution:
        return "Zeile " + n + " hat eine andere Lösung als die Aufgabe.";
    case Fault::Rounded:
        return "In Zeile " + n + " ist der Wert gerundet. Die genaue Lösung ist x = " + exact + ".";
    case Fault::SeveralSolutions:
        return "Eine lineare Gleichung hat keine, genau eine oder unendlich viele Lösungen (Zeile " + n + ").";
    case Fault::DoesNotFollow:
        return "Zeile " + n + " folgt nicht aus dem Schritt in Zeile " + std::to_string(row - 1) + ".";
    case Fault::StepUnreadable:
        return "Der Schritt in Zeile " + n + " ist nicht lesbar.";
    case Fault::StepNotLinearProduct:
        return "Der Schritt in Zeile " + n + " ist nicht linear: Dort wird x mit x malgenommen.";
    case Fault::StepNotLinearQuotient:
        return "Der Schritt in Zeile " + n + " ist nicht linear: Dort wird durch einen Term mit x geteilt.";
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
    bool finished = false;       // the row states the solution set, if it is right
    int places = 0;              // decimal places of the value a finished row names
};

// "L = {3}" in one field, the other one blank; or "L" left and "{3}" right.
std::optional<SolutionSet> ReadSetRow(const WorksheetRow &text)
{
    if (IsBlank(text.left))
        return ReadSolutionSet(text.right);
    if (IsBlank(text.right))
        return ReadSolutionSet(text.left);
    return ReadSolutionSet(text.left + " = " + text.right);
}

Row ReadRow(const WorksheetRow &text, const Solutions &task)
{
    Row row;
    if (const auto set = ReadSetRow(text)) {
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
    if (IsBlank(text.left) || IsBlank(text.right)) {
        row.fault = Fault::Incomplete;
        return row;
    }
    NonLinear whyLeft, whyRight;
    const auto left = ReadSide(text.left, &whyLeft);
    const auto right = ReadSide(text.right, &whyRight);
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
    if (NamesValue(*left, *right))
        row.places = DecimalPlaces(IsX(*left) ? text.right : text.left);
    return row;
}

} // namespace

WorksheetVerdict JudgeWorksheet(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                                const std::vector<WorksheetRow> &rows)
{
    WorksheetVerdict verdict;
    verdict.rows.resize(rows.size());

    std::size_t last = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (HoldsText(rows[i]))
            last = i;

    const Sides task{{Rational(A), Rational(B)}, {Rational(C), Rational(D)}};
    // 32-bit coefficients leave 64-bit fractions plenty of room.
    const Solutions taskSolutions = *Solve(task.left, task.right);

    std::string firstFault;
    auto note = [&firstFault, &taskSolutions](Fault fault, std::size_t row) {
        if (firstFault.empty())
            firstFault = FaultSentence(fault, row, RationalText(taskSolutions.value));
    };

    std::optional<Sides> above = task;
    bool finished = false;
    for (std::size_t i = 1; i <= last; ++i) {
        const StepCheck step = CheckStep(rows[i - 1].step);
        const Row row = ReadRow(rows[i], taskSolutions);

        Fault fault = Fault::None;
        std::size_t faultRow = i + 1;
        if (step.fault != Fault::None) {
            fault = step.fault;
            faultRow = i;
        } else if (row.fault != Fault::None) {
            fault = row.fault;
        } else if (!SameSolutions(row.solutions, taskSolutions)) {
            const bool rounded = taskSolutions.kind == Solutions::Kind::One && row.solutions.kind == Solutions::Kind::One
                                 && IsRounded(row.solutions.value, row.places, taskSolutions.value);
            fault = rounded ? Fault::Rounded : Fault::OtherSolution;
        } else if (step.step && above && row.sides) {
            // A solution set is judged on its own: it states the result, it is no transformation.
            const auto l = ApplyStep(*step.step, above->left);
            const auto r = ApplyStep(*step.step, above->right);
            const Sides &now = *row.sides;
            if (!l || !r)
                fault = Fault::Unreadable;
            else if (!((*l == now.left && *r == now.right) || (*l == now.right && *r == now.left)))
                fault = Fault::DoesNotFollow;
        }

        verdict.rows[i] = {true, fault == Fault::None};
        if (fault != Fault::None)
            note(fault, faultRow);
        above = row.sides;
        finished = row.finished;
    }

    // A step after the last row leads nowhere yet, but a faulty one is still a fault.
    if (!rows.empty()) {
        const StepCheck trailing = CheckStep(rows[last].step);
        if (trailing.fault != Fault::None) {
            note(trailing.fault, last + 1);
            if (last > 0)
                verdict.rows[last].right = false;
        }
    }

    if (!firstFault.empty())
        verdict.sentence = firstFault;
    else if (last == 0)
        verdict.sentence = "Es gibt noch nichts zu prüfen.";
    else if (!finished)
        verdict.sentence = "Bisher alles richtig. Die Lösung ist noch nicht erreicht.";
    else if (taskSolutions.kind == Solutions::Kind::One)
        verdict.sentence = "Alles richtig. Die Lösung ist x = " + RationalText(taskSolutions.value) + ".";
    else if (taskSolutions.kind == Solutions::Kind::None)
        verdict.sentence = "Alles richtig. Die Gleichung hat keine Lösung.";
    else
        verdict.sentence = "Alles richtig. Jede Zahl ist Lösung.";
    verdict.allRight = firstFault.empty() && last > 0 && finished;
    return verdict;
}
