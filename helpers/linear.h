#pragma once

// Exact reading of the sides and steps of a linear equation in x, and its solution set.

#include "helpers/rational.h"

#include <optional>
#include <string>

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

// True when the text holds nothing but blanks (the no-break space counts as one).
bool IsBlank(const std::string &utf8);

// One side of an equation, e.g. "3x + 7", "-2/3 x", "1,5x − 2", "3(x+2)", "(2x+1)/3".
// Empty when the text is not a linear expression in x or a number does not fit.
std::optional<Linear> ReadSide(const std::string &utf8);

enum class StepKind { None, Add, Subtract, Multiply, Divide };

struct Step
{
    StepKind kind = StepKind::None;
    Linear operand;
};

// An operator and one term: "+5", "-3x", ":2", "·(-1)", "-(2x-1)". A blank text gives
// StepKind::None; an unreadable one gives nothing. "·x" or ":0" are readable here:
// whether they are allowed is the judge's business.
std::optional<Step> ReadStep(const std::string &utf8);

// Empty on overflow, and for multiplying or dividing by zero or by a term containing x.
std::optional<Linear> ApplyStep(const Step &step, const Linear &side);

struct Solutions
{
    enum class Kind { One, None, All };
    Kind kind = Kind::None;
    Rational value;  // only for Kind::One
};

// Solution set of left = right; empty on overflow.
std::optional<Solutions> Solve(const Linear &left, const Linear &right);
