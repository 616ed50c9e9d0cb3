/*
 * Computes with sides of the form a·x + b by working on the two coefficients separately with the
 * Rational functions of the same names. An empty result from either coefficient makes the whole
 * result empty, so a half-computed side never gets out. ApplyStep and Solve are built on these
 * operations and pass that emptiness on.
 */
#include "helpers/linear.h"

#include <utility>

Linear Neg(const Linear &l)
{
    return {Neg(l.a), Neg(l.b)};
}

std::optional<Linear> Add(const Linear &l, const Linear &r)
{
    const auto a = Add(l.a, r.a);
    const auto b = Add(l.b, r.b);
    if (!a || !b)
        return std::nullopt;
    return Linear{*a, *b};
}

std::optional<Linear> Sub(const Linear &l, const Linear &r)
{
    return Add(l, Neg(r));
}

namespace {

std::optional<Linear> Scale(const Linear &l, Rational k)
{
    const auto a = Mul(l.a, k);
    const auto b = Mul(l.b, k);
    if (!a || !b)
        return std::nullopt;
    return Linear{*a, *b};
}

} // namespace

std::optional<Linear> Mul(const Linear &l, const Linear &r)
{
    if (!l.a.IsZero() && !r.a.IsZero())
        return std::nullopt;
    // At most one side contains x here, and the other is a plain number that scales it: (2x + 3) ·
    // 4 becomes 8x + 12.
    return l.a.IsZero() ? Scale(r, l.b) : Scale(l, r.b);
}

std::optional<Linear> Div(const Linear &l, const Linear &r)
{
    if (!r.a.IsZero() || r.b.IsZero())
        return std::nullopt;
    const auto a = Div(l.a, r.b);
    const auto b = Div(l.b, r.b);
    if (!a || !b)
        return std::nullopt;
    return Linear{*a, *b};
}

std::optional<Linear> ApplyStep(const Step &step, const Linear &side)
{
    // Has to come first: such a step carries the operand 0, and adding that would return the side
    // unchanged as if the step had worked.
    if (step.nonLinear != NonLinear::No)
        return std::nullopt;
    switch (step.kind) {
    case StepKind::None:
    case StepKind::Simplify:
        return side;
    case StepKind::Add:
        return Add(side, step.operand);
    case StepKind::Subtract:
        return Sub(side, step.operand);
    case StepKind::Multiply:
        // Mul would accept 0, which turns every equation into 0 = 0, and also a term with x when
        // the side is a plain number. Division needs no such check, as Div refuses both.
        if (!step.operand.a.IsZero() || step.operand.b.IsZero())
            return std::nullopt;
        return Mul(side, step.operand);
    case StepKind::Divide:
        return Div(side, step.operand);
    }
    return std::nullopt;
}

std::optional<Solutions> Solve(const Linear &left, const Linear &right)
{
    // (a - c)·x = d - b
    const auto factor = Sub(left.a, right.a);
    const auto rest = Sub(right.b, left.b);
    if (!factor || !rest)
        return std::nullopt;
    Solutions s;
    // With x gone, the constants decide: 2x + 1 = 2x + 1 leaves 0 = 0 and holds for every x, 2x +
    // 1 = 2x + 4 leaves 0 = 3 and for none. Otherwise 5x + 3 = 2x + 9 gives 3x = 6, so x = 2.
    if (factor->IsZero()) {
        s.kind = rest->IsZero() ? Solutions::Kind::All : Solutions::Kind::None;
        return s;
    }
    const auto value = Div(*rest, *factor);
    if (!value)
        return std::nullopt;
    s.kind = Solutions::Kind::One;
    s.value = *value;
    return s;
}
