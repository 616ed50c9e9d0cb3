#pragma once

#include "helpers/point.h"

#include <cstdint>
#include <string>

// The verdicts of the function-graph trainer.

// Whether a clicked pixel lies on the graph of y = m·x + c: less than 0.2
// units above or below it.
bool OnGraph(std::int32_t m, std::int32_t c, TPoint pixel);

// The two clicked points of graph-drawing mode: "Der 1. Punkt ist richtig und 2. Punkt ist richtig".
std::string PointsVerdict(std::int32_t m, std::int32_t c, TPoint first, TPoint second);

// Slope and intercept typed in function-equation mode, compared as texts with
// the task's whole numbers: "Die Steigung ist richtig und der y-Achsenabschnitt ist falsch".
std::string EquationVerdict(const std::string &slope, const std::string &intercept, std::int32_t X1,
                            std::int32_t YA);
