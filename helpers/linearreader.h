#pragma once

// Exact reading of the sides and steps of a linear equation in x and of solution sets,
// as pupils write them.

#include "helpers/linear.h"

#include <optional>
#include <string>
#include <vector>

// One side of an equation, e.g. "3x + 7", "-2/3 x", "1,5x − 2", "3(x+2)", "(2x+1)/3",
// "4 : 1/2", "2 × –3", "½x", "3²". Empty when the text is not a linear expression in x or a
// number does not fit; why, if given, then tells whether it reads as a term that is not
// linear ("x·x", "x²", "x^2", "1/x").
std::optional<Linear> ReadSide(const std::string &utf8, NonLinear *why = nullptr);

// Places after the decimal separator when the text is one signed number: 2 for "-0,67",
// 0 for "3" or "2/3" and for any other text.
int DecimalPlaces(const std::string &utf8);

// An optional "|", then an operator and a term: "+5", "-3x", ":2", "| ·(-1)", "-(2x-1)",
// "÷ 4"; adding or taking away may take a sum: "−2x − 5" takes away 2x + 5. "| T" (a
// Termumformung) simplifies each side, keeping its value. A blank text
// gives StepKind::None; an unreadable one gives nothing. "·x", ":0" or "+x·x" are readable
// here: whether they are allowed is the judge's business.
std::optional<Step> ReadStep(const std::string &utf8);

// True when the text is one number as a result is written: "3", "-4,5", "2/3", "½";
// not "6/2", "4/6", "12 : 3" or "3 + 0", which are still to be worked out.
bool IsWrittenOut(const std::string &utf8);

// A solution set as pupils write it: "L = {3/5}", "L = { -3 }", "L={2; 7}", "L = {}" or
// "L = ∅" for none, "L = ℚ", "Q", "ℝ" or "R" for every number; "𝕃" for "L". Elements are
// numbers, separated by ";" (the comma is the decimal separator). One number without
// braces, "L = 4", is read as the set it means.
struct SolutionSet
{
    bool everyNumber = false;
    bool braces = true;              // false for "L = 4"
    std::vector<Rational> elements;  // as written, repeats included
    std::vector<int> places;         // DecimalPlaces of each element
};
std::optional<SolutionSet> ReadSolutionSet(const std::string &utf8);
