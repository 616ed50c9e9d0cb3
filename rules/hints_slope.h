#pragma once

// Hints and worked solutions of the slope and intercept trainer for the line
// through P and Q (Q.X ≠ P.X), from the exact slope the judge compares with.

#include "helpers/point.h"
#include "rules/hints.h"

#include <string>
#include <vector>

// What the slope is, the quotient with P's and Q's numbers put in, then m.
HintSteps SlopeHints(TPoint P, TPoint Q);

// The worked solution: numerator "yQ − yP = …", denominator "xQ − xP = …", then m.
struct SlopeWorked {
    std::string numerator, denominator, answer;  // the differences themselves and m, reduced
    std::vector<std::string> lines;
};
SlopeWorked SlopeSolution(TPoint P, TPoint Q);

// Put P into y = m·x + c, then solve for c.
HintSteps InterceptHints(TPoint P, TPoint Q);

struct InterceptWorked {
    // The two rows of work fields: ansatz = yP | step, and c = value; then the answer.
    std::string ansatz, yP, step, unknown, value, answer;
    std::vector<std::string> lines;
};
InterceptWorked InterceptSolution(TPoint P, TPoint Q);
