#pragma once

#include "helpers/linear.h"
#include "helpers/point.h"
#include "helpers/rational.h"

#include <cstdint>
#include <optional>
#include <string>

// The verdicts of the function-graph trainer.

// Whether a clicked pixel lies on the line y = a·x + b: less than 0.2 units
// above or below it, computed exactly, so that a pixel exactly 0.2 off is wrong
// for every line.
bool OnLine(const Linear &line, TPoint pixel);
// The same for the graph of y = m·x + c, m whole or a fraction.
bool OnGraph(Rational m, std::int32_t c, TPoint pixel);

// The two clicked points of graph-drawing mode: "Der 1. Punkt ist richtig und 2. Punkt ist richtig".
std::string PointsVerdict(Rational m, std::int32_t c, TPoint first, TPoint second);

// "&Prüfen" in graph-drawing mode, given the clicks made for the current task:
// `clicked` of them, the first two in first and second. With fewer than two it
// asks for the points still missing instead of judging.
std::string ClickedPointsVerdict(Rational m, std::int32_t c, int clicked, TPoint first, TPoint second);

// Whether the check of graph-drawing mode found everything right: both clicks
// made for the task lie on the graph.
bool ClickedPointsRight(Rational m, std::int32_t c, int clicked, TPoint first, TPoint second);

// Two clicked points less than one unit apart draw no line: they are no answer,
// and the check judges nothing.
bool PointsTooClose(TPoint first, TPoint second);
// Whether "&Prüfen" judges the clicks: two of them, far enough apart.
bool ClickedPointsJudged(int clicked, TPoint first, TPoint second);

// Slope and intercept typed in function-equation mode, read exactly as numbers
// (as every other mode reads them: "3/4", "-0,75") and compared with the task's
// slope X1 and intercept YA: "Die Steigung ist richtig und der y-Achsenabschnitt
// ist falsch". A decimal that only comes near a fraction, "0,33" for 1/3, is wrong.
std::string EquationVerdict(const std::string &slope, const std::string &intercept, Rational X1, std::int32_t YA);

bool EquationRight(const std::string &slope, const std::string &intercept, Rational X1, std::int32_t YA);

// What a typed number still needs, for `Tipp`: "„zwei“ ist keine Zahl." for a
// text that is none, "Kürze noch: 2." for a fraction not in lowest terms;
// empty for a blank field and a number written out.
std::string NumberNote(const std::string &typed);

// The line through two lattice points of different x, exactly: y = a·x + b.
Linear LineThroughPoints(TPoint P, TPoint Q);

// Two-points mode: slope and intercept typed for the line through P and Q,
// read exactly and judged by value: "Die Steigung ist richtig und der
// y-Achsenabschnitt ist falsch (Eingabe nicht lesbar)".
std::string TwoPointsVerdict(TPoint P, TPoint Q, const std::string &slope, const std::string &intercept);
bool TwoPointsRight(TPoint P, TPoint Q, const std::string &slope, const std::string &intercept);

// Proportional functions, reading off: the slope typed for y = m·x, read exactly.
std::string ProportionalSlopeVerdict(Rational m, const std::string &slope);
bool ProportionalSlopeRight(Rational m, const std::string &slope);

// Proportional functions, drawing: whether a clicked pixel lies on y = m·x,
// less than 0.2 units above or below it, computed exactly.
bool OnProportional(Rational m, TPoint pixel);
// Whether a clicked pixel lies less than 0.2 units from the origin in both
// directions: every line through the origin passes there, so it tells nothing.
bool AtOrigin(TPoint pixel);
// The latest click made for the drawing task, if there is one.
std::string ProportionalPointVerdict(Rational m, std::optional<TPoint> click);
bool ProportionalPointRight(Rational m, std::optional<TPoint> click);
