#pragma once

// Exact reading of the sides and steps of a linear equation in x, and its solution set.

#include "helpers/rational.h"

#include <optional>
#include <string>
#include <vector>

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

// One side of an equation, e.g. "3x + 7", "-2/3 x", "1,5x − 2", "3(x+2)", "(2x+1)/3",
// "4 : 1/2", "2 × –3", "½x". Empty when the text is not a linear expression in x or a
// number does not fit; why, if given, then tells whether it reads as a term that is not
// linear ("x·x", "1/x").
std::optional<Linear> ReadSide(const std::string &utf8, NonLinear *why = nullptr);

// Places after the decimal separator when the text is one signed number: 2 for "-0,67",
// 0 for "3" or "2/3" and for any other text.
int DecimalPlaces(const std::string &utf8);

enum class StepKind { None, Add, Subtract, Multiply, Divide };

struct Step
{
    StepKind kind = StepKind::None;
    Linear operand;
    NonLinear nonLinear = NonLinear::No;  // when not No, the operand is not linear and left 0
};

// An optional "|", then an operator and a term: "+5", "-3x", ":2", "| ·(-1)", "-(2x-1)",
// "÷ 4"; adding or taking away may take a sum: "−2x − 5" takes away 2x + 5. A blank text
// gives StepKind::None; an unreadable one gives nothing. "·x", ":0" or "+x·x" are readable
// here: whether they are allowed is the judge's business.
std::optional<Step> ReadStep(const std::string &utf8);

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

// A solution set as pupils write it: "L = {3/5}", "L = { -3 }", "L={2; 7}", "L = {}" or
// "L = ∅" for none, "L = ℚ", "Q", "ℝ" or "R" for every number. Elements are numbers,
// separated by ";" (the comma is the decimal separator).
struct SolutionSet
{
    bool everyNumber = false;
    std::vector<Rational> elements;  // as written, repeats included
    std::vector<int> places;         // DecimalPlaces of each element
};
std::optional<SolutionSet> ReadSolutionSet(const std::string &utf8);
