#pragma once

// The three levels of every trainer and their draws. "mittel" is each trainer's
// own draw, call for call; "leicht" and "schwer" draw from the ranges of one
// table, so that a test can hold every draw against the same numbers.

#include "helpers/point.h"
#include "helpers/rational.h"
#include "rules/level.h"
#include "rules/equation.h"
#include "rules/tasks.h"
#include "rules/trainerids.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class RandomSource;

// "leicht", "mittel", "schwer"
const char *LevelName(Level level);
// The level of a name as LevelName writes it; empty for any other text.
std::optional<Level> LevelNamed(const std::string &name);

// One range of the table: for the trainer (its id, as the worksheet command line
// names it) at the level, the quantity lies in lowest..highest.
struct LevelRange {
    const char *trainer;
    Level level;
    const char *quantity;
    std::int32_t lowest, highest;
};
const std::vector<LevelRange> &LevelRanges();
// The range of a quantity; a quantity the table does not list for the trainer and
// level is not drawn there (0..0).
LevelRange RangeOf(const std::string &trainer, Level level, const std::string &quantity);

// Equations. leicht: a·x + b = d, x only on the left, two steps (a in 2..9, b ≠ 0) to a
// whole solution. mittel: A·x + B = C·x + D as ever. schwer: a bracket with a factor
// on one or both sides, or fractions as coefficients; exactly one solution, whole or
// a fraction with a denominator of at most 12. wholeSolutionsOnly asks for a whole
// solution at mittel and schwer; leicht always has one.
struct LevelEquation {
    Level level = kDefaultLevel;
    WrittenEquation equation;
};
LevelEquation DrawEquationAt(RandomSource &random, Level level, bool wholeSolutionsOnly);

// Value tables with the terms of the level (TableTask's shapes): x and y in 0..5
// (leicht), -4..3 (mittel, the trainer's own draw), -5..5 (schwer).
TableTask DrawTableAt(RandomSource &random, Level level);

// A line y = m·x + c to draw or read off. leicht: whole m and c in -3..3; mittel: as
// ever; schwer: m = p/q with q in 2..4, c whole, so that the pupil finds the line's
// lattice points: (0 | c) and (q | c + p) both lie inside the grid.
struct LevelLine {
    Rational m;
    std::int32_t c = 0;
};
LevelLine DrawGraphToDrawAt(RandomSource &random, Level level);
LevelLine DrawGraphToReadAt(RandomSource &random, Level level);

// Lines through the origin, to draw or to read off: leicht m whole, ±1..±3; mittel as
// ever; schwer m = ±p/q with q in 2..4.
ProportionalTask DrawProportionalAt(RandomSource &random, Level level, bool drawing);

// Two points with different x. leicht: Q right of P and a whole slope; mittel: as
// ever; schwer: the result is a fraction (the slope for the two-points and the slope
// trainer, the intercept for the intercept trainer). Points from the ranges of the
// trainer's own draw.
TwoPointsTask DrawTwoPointsAt(RandomSource &random, Level level);
SlopeTask DrawSlopePointsAt(RandomSource &random, Level level);
InterceptTask DrawInterceptPointsAt(RandomSource &random, Level level);
