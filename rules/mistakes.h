#pragma once

#include "helpers/point.h"
#include "rules/slope.h"
#include "rules/table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The pupil's mistake named as a teacher names it, for the slope, graph and value-table
// trainers. Each rule takes the task and what the pupil gave and returns the sentence
// for the label `Tipp`: the first named mistake that fits, empty when none does, and
// always empty for a right answer. Before the first task the handler says so and does
// not ask.

// Slope mode: numerator and denominator swapped, or the differences taken in opposite
// orders, in the fields of the difference quotient or in the slope typed.
std::string SlopeMistake(TPoint P, TPoint Q, const SlopeEntries &entries);

// Two-points mode, the line through P and Q: both points read with x and y swapped,
// slope and intercept swapped, the slope upside down or of the wrong sign, the
// x-intercept given as the y-intercept.
std::string TwoPointsMistake(TPoint P, TPoint Q, const std::string &slope, const std::string &intercept);

// Intercept mode: "Der y-Achsenabschnitt ist richtig." or "Der y-Achsenabschnitt ist
// falsch. Er ist c = 1/3." (c exactly), the x-intercept named when that was given. The
// answer is read as the slope trainer reads answers, also after "c ="; an empty field
// is not judged. Held back (Reveal::RightOrWrong), the verdict of the label says right
// or wrong and this only the mistake.
std::string InterceptTip(TPoint P, TPoint Q, const std::string &answer, Reveal reveal = Reveal::Solution);
// Whether the intercept typed is exactly that of the line through P and Q.
bool InterceptRight(TPoint P, TPoint Q, const std::string &answer);
// The mistake InterceptTip names, alone: the x-intercept given; empty when none.
std::string InterceptMistake(TPoint P, TPoint Q, const std::string &answer);

// Graph-drawing mode, y = m·x + c (m whole or a fraction): the two clicked points of
// the pair (clicked as ClickedPointsVerdict takes it) lying on the line with slope and
// intercept swapped, with the slope's sign changed, for a fraction m = p/q with the
// slope upside down (q up and p to the right) or with the numerator alone as the
// slope; or one point with x and y swapped.
std::string GraphMistake(Rational m, std::int32_t c, int clicked, TPoint first, TPoint second);

// Function-equation mode, y = X1·x + YA: slope and intercept swapped, the slope's sign
// wrong, a fraction's slope upside down or rounded to a decimal ("0,33" for 1/3), the
// x-intercept given as the y-intercept.
std::string EquationMistake(const std::string &slope, const std::string &intercept, Rational X1, std::int32_t YA);

// What `Tipp` says after a check in function-equation mode: the named mistake,
// then what a typed number still needs ("Kürze noch: 2.", "„zwei“ ist keine Zahl.").
std::string EquationTip(const std::string &slope, const std::string &intercept, Rational X1, std::int32_t YA);

// Proportional functions, y = m·x: in a drawing task the click with x and y
// swapped, in a reading task the slope upside down.
std::string ProportionalMistake(Rational m, bool drawing, const std::string &slope, std::optional<TPoint> click);

// Value table: the first wrong cell, with its row and term numbered as the table names
// them: a negative number powered without brackets, or a minus before a bracket that
// reached only its first summand; in the terms of leicht a number and x or y written
// side by side as digits ("3x" at x = 2 taken as 32); in those of schwer "x − (−3)"
// taken as x − 3, (x − y)² taken as x² − y², or −5·(−2) taken as −10.
std::string TableMistake(const TableTask &task, const std::array<TableRow, 3> &rows);
