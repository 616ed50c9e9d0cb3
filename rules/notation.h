#pragma once

// Numbers, terms and steps in school notation, as hints and worked solutions
// write them: the long minus "−", fractions reduced ("−39/4"), "3x + 7", "| :(−2)".
// Every text here reads back with the readers of helpers/ to the same value.

#include "helpers/linear.h"
#include "helpers/point.h"
#include "helpers/rational.h"

#include <cstdint>
#include <string>

// "3", "−39/4"
std::string NumberText(Rational r);
std::string NumberText(std::int64_t whole);
// The value exactly, as a decimal where it ends: "−2,5", "0,125", else "−1/3".
std::string DecimalText(Rational r);
// A number as a factor or a summand after an operator: negative ones in brackets, "(−2)".
std::string Bracketed(Rational r);
std::string Bracketed(std::int64_t whole);
// A term a·x + b: "2x + 4", "−x", "3/4 x − 1", "10", "0".
std::string TermText(const Linear &term);
// "y(x) = 4x − 1", "y(x) = 3/2 x", "y(x) = 0"
std::string LineEquationText(const Linear &line);
// A lattice point in units: "(0 | −1)".
std::string PointText(TPoint at);
// A named point: "P (0 | −1)".
std::string NamedPointNotation(const char *name, TPoint at);
// A function as a teacher writes it on paper: "y = 4", "y = x", "y = −x + 2", "y = 3/2 x".
std::string FunctionNotation(const Linear &line);
// The same with the intercept c still to find: "y = −3x + c", "y = 3/2 x + c", "y = c".
std::string UnknownInterceptNotation(Rational m);
// The equation A·x + B = C·x + D: "3x + 7 = −12x − 5", "x = 4", "−2x − 3 = 4".
std::string EquationNotation(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D);
// The number after a blank and its sign: " + 5", " − 5" (for a sum written on).
std::string SignedSummand(Rational r);
