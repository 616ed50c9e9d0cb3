#pragma once

// Exact arithmetic on the sides of a linear equation in x, the steps between its rows,
// and its solution set. Reading them from a pupil's text: helpers/linearreader.h.

#include "helpers/rational.h"

#include <optional>

// a·x + b
struct Linear
{
    Rational a;
    Rational b;

    friend bool operator==(const Linear &l, const Linear &r) { return l.a == r.a && l.b == r.b; }
    friend bool operator!=(const Linear &l, const Linear &r) { return !(l == r); }
};

Linear Neg(const Linear &l);
std::optional<Linear> Add(const Linear &l, const Linear &r);
std::optional<Linear> Sub(const Linear &l, const Linear &r);
std::optional<Linear> Mul(const Linear &l, const Linear &r);  // empty when both contain x
std::optional<Linear> Div(const Linear &l, const Linear &r);  // empty unless r is a nonzero number

// Why a text that reads as a term still is no linear one.
enum class NonLinear { No, Product, Quotient };  // x·x, a divisor with x

enum class StepKind { None, Add, Subtract, Multiply, Divide, Simplify };  // Simplify: each side keeps its value

struct Step
{
    StepKind kind = StepKind::None;
    Linear operand;
    NonLinear nonLinear = NonLinear::No;  // when not No, the operand is not linear and left 0
};

// Empty on overflow, for a step that is not linear, and for multiplying or dividing by
// zero or by a term containing x.
std::optional<Linear> ApplyStep(const Step &step, const Linear &side);

struct Solutions
{
    enum class Kind { One, None, All };
    Kind kind = Kind::None;
    Rational value;  // only for Kind::One
};

// Solution set of left = right; empty on overflow.
std::optional<Solutions> Solve(const Linear &left, const Linear &right);
