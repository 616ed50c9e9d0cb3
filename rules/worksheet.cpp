#include "rules/worksheet.h"

#include "helpers/linear.h"

#include <cstddef>

namespace {

enum class Fault { None, Incomplete, Unreadable, OtherSolution, DoesNotFollow, StepUnreadable, StepByZero, StepByX };

// row is the 1-based row the fault is found in; for step faults the row holding the step.
std::string FaultSentence(Fault fault, std::size_t row)
{
    const std::string n = std::to_string(row);
    switch (fault) {
    case Fault::None:
        break;
    case Fault::Incomplete:
        return "Zeile " + n + " ist unvollständig.";
    case Fault::Unreadable:
        return "Zeile " + n + " ist nicht lesbar.";
    case Fault::OtherSolution:
        return "Zeile " + n + " hat eine andere Lösung als die Aufgabe.";
    case Fault::DoesNotFollow:
        return "Zeile " + n + " folgt nicht aus dem Schritt in Zeile " + std::to_string(row - 1) + ".";
    case Fault::StepUnreadable:
        return "Der Schritt in Zeile " + n + " ist nicht lesbar.";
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
    if (step->kind == StepKind::Multiply || step->kind == StepKind::Divide) {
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

// The row is known to be equivalent to the task, so only its shape matters.
bool IsFinished(const Linear &left, const Linear &right, const Solutions &task)
{
    if (task.kind == Solutions::Kind::One)
        return (IsX(left) && right.a.IsZero()) || (IsX(right) && left.a.IsZero());
    return left.a.IsZero() && right.a.IsZero();
}

struct Sides
{
    Linear left, right;
};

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
    auto note = [&firstFault](Fault fault, std::size_t row) {
        if (firstFault.empty())
            firstFault = FaultSentence(fault, row);
    };

    std::optional<Sides> above = task;
    for (std::size_t i = 1; i <= last; ++i) {
        const WorksheetRow &row = rows[i];
        const StepCheck step = CheckStep(rows[i - 1].step);
        const auto left = ReadSide(row.left);
        const auto right = ReadSide(row.right);

        Fault fault = Fault::None;
        std::size_t faultRow = i + 1;
        if (step.fault != Fault::None) {
            fault = step.fault;
            faultRow = i;
        } else if (IsBlank(row.left) || IsBlank(row.right)) {
            fault = Fault::Incomplete;
        } else if (!left || !right) {
            fault = Fault::Unreadable;
        } else if (const auto solutions = Solve(*left, *right); !solutions) {
            fault = Fault::Unreadable;
        } else if (!SameSolutions(*solutions, taskSolutions)) {
            fault = Fault::OtherSolution;
        } else if (step.step && above) {
            const auto l = ApplyStep(*step.step, above->left);
            const auto r = ApplyStep(*step.step, above->right);
            if (!l || !r)
                fault = Fault::Unreadable;
            else if (!((*l == *left && *r == *right) || (*l == *right && *r == *left)))
                fault = Fault::DoesNotFollow;
        }

        verdict.rows[i] = {true, fault == Fault::None};
        if (fault != Fault::None)
            note(fault, faultRow);
        above = left && right ? std::optional<Sides>(Sides{*left, *right}) : std::nullopt;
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
    else if (!IsFinished(above->left, above->right, taskSolutions))
        verdict.sentence = "Bisher alles richtig. Die Lösung ist noch nicht erreicht.";
    else if (taskSolutions.kind == Solutions::Kind::One)
        verdict.sentence = "Alles richtig. Die Lösung ist x = " + RationalText(taskSolutions.value) + ".";
    else if (taskSolutions.kind == Solutions::Kind::None)
        verdict.sentence = "Alles richtig. Die Gleichung hat keine Lösung.";
    else
        verdict.sentence = "Alles richtig. Jede Zahl ist Lösung.";
    return verdict;
}
