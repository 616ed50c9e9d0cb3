#pragma once

// An equation in x as a task writes it: each side factor·(inner) + rest with exact
// coefficients, "3(x − 2) = 2x + 5", "−2(x + 1) + 4 = −x + 3", "x/2 + 1 = 3",
// "2/3 x − 1 = x + 1/3". A side without a bracket has the factor 0 and is its rest.

#include "helpers/linear.h"

#include <cstdint>
#include <optional>
#include <string>

struct EquationSide {
    Rational factor;  // 0: no bracket
    Linear inner;
    Linear rest;
};

struct WrittenEquation {
    EquationSide left, right;
};

bool operator==(const EquationSide &l, const EquationSide &r);
bool operator==(const WrittenEquation &l, const WrittenEquation &r);

// A·x + B = C·x + D, the sides without brackets.
WrittenEquation PlainEquation(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D);

// The side multiplied out and collected, a·x + b. The coefficients a task draws are
// small, so this never overflows for them; an overflow gives 0.
Linear Collected(const EquationSide &side);

bool HasBracket(const WrittenEquation &equation);
// The least common multiple of the denominators of every coefficient written; 1 when
// all are whole.
std::int64_t CommonDenominator(const WrittenEquation &equation);

// In school notation, every text read back by ReadSide to the same side:
// "3(x − 2)", "−(x + 4) + 2x", "x/2 + 1", "−2/3 x − 1", "1/3".
std::string SideText(const EquationSide &side);
std::string EquationText(const WrittenEquation &equation);

// A side as a pupil writes it, read with its first bracket that a whole number other
// than 1 multiplies ("3(x − 2) + 2x", "5 − 2(x + 1)", "−(x + 4)"); a side without such
// a bracket is its value alone. Empty when the side is no linear term.
std::optional<EquationSide> ReadWrittenSide(const std::string &text);
