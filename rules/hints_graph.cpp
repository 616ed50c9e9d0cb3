/*
 * Builds the German hint texts, worked lines and sketches for straight-line tasks: drawing,
 * reading off, two given points, and lines through the origin. For drawing and reading, Neighbour
 * picks a second lattice point beside (0 | c), Between turns the pair into a slope triangle
 * running left to right, and the text helpers quote that triangle's numbers. Two-point tasks go
 * through WayThrough, so hints and solution share the same strings. In the hint functions text and
 * sketch run in step: index 0 belongs to the first hint, index 2 to the last.
 */
#include "rules/hints_graph.h"

#include "helpers/numtext.h"
#include "helpers/plane.h"
#include "rules/graph.h"
#include "rules/notation.h"

#include <cstdlib>

namespace {

// The hex escape ends before the x only because x is no hex digit; a letter from a to f in its
// place would be read as part of the escape.
const char kDeltaX[] = "\xCE\x94x";  // Δx
const char kDeltaY[] = "\xCE\x94y";  // Δy

// Takes 64 bits so that a sum such as c + Rise(m) can be formed without 32-bit overflow before it
// is tested.
bool InGrid(std::int64_t v) { return v >= plane::kLowest && v <= plane::kHighest; }

// The slope m = rise/run in lowest terms, run positive.
std::int32_t Run(Rational m) { return static_cast<std::int32_t>(m.Den()); }
// Carries the sign of the slope, since the run is positive: −3/2 gives rise −3 and run 2. The
// narrowing cast expects the small slopes of a task.
std::int32_t Rise(Rational m) { return static_cast<std::int32_t>(m.Num()); }

// The lattice point of y = m·x + c next to (0 | c) and inside the grid: one run to
// the right if it fits, else one to the left.
TPoint Neighbour(Rational m, std::int32_t c)
{
    // Only the height of the right-hand point is tested. For m = 3/2 and c = 1 that is 1 + 3 = 4,
    // giving (2 | 4) if 4 is still in the grid.
    if (InGrid(std::int64_t{c} + Rise(m)))
        return {Run(m), c + Rise(m)};
    // Both coordinates change sign together, so the point stays on the line: m = 3/2, c = 1 gives
    // (−2 | −2). It is returned untested, so m and c must leave room on one of the two sides.
    return {-Run(m), c - Rise(m)};
}

// The slope triangle from the left one of two lattice points to the right one.
SlopeTriangle Between(TPoint a, TPoint b)
{
    // Ordering by x keeps dx positive whichever side Neighbour chose: (−2 | −2) and (0 | 1) give
    // dx = 2, dy = 3, the run and rise of m = 3/2. The two x must differ.
    const TPoint left = a.X < b.X ? a : b, right = a.X < b.X ? b : a;
    return TriangleFrom(left, right.X - left.X, right.Y - left.Y);
}

// The sign goes into the wording and the number is printed without it; 0 takes the forward words.
std::string Steps(std::int32_t size, const char *forward, const char *backward)
{
    return std::to_string(std::abs(size)) + (size < 0 ? backward : forward);
}

// "Δx = 1, Δy = −3"
std::string Deltas(const SlopeTriangle &t)
{
    return std::string(kDeltaX) + " = " + NumberText(std::int64_t{t.dx}) + ", " + kDeltaY + " = "
           + NumberText(std::int64_t{t.dy});
}

// "m = Δy : Δx = −3 : 1 = −3"
std::string SlopeFromTriangle(const SlopeTriangle &t)
{
    // Make yields an optional that is read unchecked, so dx must not be 0. It also reduces: dy = 4
    // and dx = 2 end in 2.
    return std::string("m = ") + kDeltaY + " : " + kDeltaX + " = " + NumberText(std::int64_t{t.dy}) + " : "
           + Bracketed(std::int64_t{t.dx}) + " = " + NumberText(*Rational::Make(t.dy, t.dx));
}

Linear Line(Rational m, std::int32_t c) { return {m, Rational(c)}; }

// "m = (yQ − yP) : (xQ − xP) = (4 − (−1)) : (2 − 1)" and the like, for two-points mode.
struct TwoPointsWay {
    // Ready-made pieces of one calculation: formula in letters, numbers put in, both joined as
    // quotient, then the slope and the intercept worked out.
    std::string formula, numbers, quotient, value, intercept;
    Linear line;
};
// P and Q must differ in x. For P(1 | −1) and Q(2 | 4) the value reads "m = 5 : 1 = 5" and the
// intercept ends in "−1 − 5 · 1 = −6". Rise and run are shown unreduced; only the result after the
// last equals sign comes from the line itself.
TwoPointsWay WayThrough(TPoint P, TPoint Q)
{
    const Linear line = LineThroughPoints(P, Q);
    const std::int64_t rise = std::int64_t{Q.Y} - P.Y, run = std::int64_t{Q.X} - P.X;
    const std::string minus = " \xE2\x88\x92 ";
    TwoPointsWay way;
    way.line = line;
    way.formula = "m = (yQ" + minus + "yP) : (xQ" + minus + "xP)";
    way.numbers = "(" + NumberText(std::int64_t{Q.Y}) + minus + Bracketed(std::int64_t{P.Y}) + ") : ("
                  + NumberText(std::int64_t{Q.X}) + minus + Bracketed(std::int64_t{P.X}) + ")";
    way.quotient = way.formula + " = " + way.numbers;
    way.value = "m = " + NumberText(rise) + " : " + Bracketed(run) + " = " + NumberText(line.a);
    way.intercept = "c = yP" + minus + "m \xC2\xB7 xP = " + NumberText(std::int64_t{P.Y}) + minus + Bracketed(line.a)
                    + " \xC2\xB7 " + Bracketed(std::int64_t{P.X}) + " = " + NumberText(line.b);
    return way;
}

// From (0 | c) to the next lattice point: "1 nach rechts und 4 nach oben",
// "4 nach links und 3 nach unten"; for m ≠ 0.
std::string Walk(Rational m, TPoint next)
{
    // The counts come from m and only the side from next, so next has to be Neighbour's result for
    // the same m.
    const std::string run = std::to_string(Run(m));
    // Going left swaps the words for up and down, because a rising line falls in that direction: m
    // = −4/3 to the left reads "3 nach links und 4 nach oben".
    return next.X > 0 ? run + " nach rechts und " + Steps(Rise(m), " nach oben", " nach unten")
                      : run + " nach links und " + Steps(Rise(m), " nach unten", " nach oben");
}
} // namespace

GraphHints DrawingHints(Rational m, std::int32_t c)
{
    const TPoint start{0, c}, next = Neighbour(m, c);
    const SlopeTriangle triangle = Between(start, next);
    std::string walk;
    // Zero is handled first because Walk would give a step of "0 nach oben". A fraction is
    // repeated in front of the walk so that its two counts can be recognised in it.
    if (m.IsZero())
        walk = "Die Steigung ist 0: von dort geht die Gerade waagerecht weiter.";
    else if (m.Den() == 1)
        walk = "Von dort " + Walk(m, next) + ".";
    else
        walk = "m = " + NumberText(m) + ": Gehe von dort " + Walk(m, next) + ".";
    GraphHints hints;
    hints.text = {"Beginne dort, wo die Gerade die y-Achse schneidet: bei c. Die Steigung m sagt, wie es von dort "
                  "weitergeht.",
                  "Die Gerade schneidet die y-Achse im Punkt " + PointText(start) + ". " + walk,
                  "Klicke zum Beispiel " + PointText(start) + " und " + PointText(next) + " an."};
    // The first hint keeps an empty sketch. The triangle starts at the left point, which is next
    // rather than start when Neighbour went left.
    hints.sketch[1].points = {start};
    hints.sketch[1].triangle = triangle;
    hints.sketch[2].points = {start, next};
    return hints;
}

GraphSolution DrawingSolution(Rational m, std::int32_t c)
{
    const TPoint start{0, c}, next = Neighbour(m, c);
    GraphSolution solution;
    // A fraction's way to the second point is worth writing out.
    if (m.Den() != 1)
        solution.lines = {"Die Gerade schneidet die y-Achse in " + PointText(start) + ".",
                          "m = " + NumberText(m) + ": von " + PointText(start) + " aus " + Walk(m, next) + " zu "
                              + PointText(next) + "."};
    // Appended for every slope, so a whole m has this sentence as its only line.
    solution.lines.push_back(LineEquationText(Line(m, c)) + " geht durch " + PointText(start) + " und "
                             + PointText(next) + ".");
    solution.sketch = {{start, next}, Between(start, next), Line(m, c)};
    return solution;
}

GraphHints ReadingHints(Rational X1, std::int32_t YA)
{
    const TPoint start{0, YA};
    const SlopeTriangle triangle = Between(start, Neighbour(X1, YA));
    GraphHints hints;
    // With a whole slope the line meets a lattice point at every whole x; with a fraction the
    // pupil has to look for one, hence the longer text.
    hints.text = {X1.Den() == 1 ? "Wo schneidet die Gerade die y-Achse? Zähle vom Ursprung aus."
                                : "Wo schneidet die Gerade die y-Achse? Zähle vom Ursprung aus. Suche dann den "
                                  "nächsten Gitterpunkt, durch den die Gerade genau geht.",
                  "Zeichne ein Steigungsdreieck zwischen zwei Gitterpunkten der Geraden: " + std::string(kDeltaX) + " = "
                      + NumberText(std::int64_t{triangle.dx}) + ". Zähle " + kDeltaY + " ab.",
                  SlopeFromTriangle(triangle) + ", c = " + NumberText(std::int64_t{YA})};
    hints.sketch[1].points = {triangle.from, triangle.to};
    hints.sketch[1].triangle = triangle;
    // The second hint names Δx but leaves Δy to be counted, and this flag marks the same in the
    // sketch. The third sketch leaves it unset, as its text gives the rise away.
    hints.sketch[1].riseToCount = true;
    hints.sketch[2] = {{start}, triangle, std::nullopt};
    return hints;
}

GraphSolution ReadingSolution(Rational X1, std::int32_t YA)
{
    const TPoint start{0, YA};
    const SlopeTriangle triangle = Between(start, Neighbour(X1, YA));
    GraphSolution solution;
    solution.lines = {"Die Gerade schneidet die y-Achse in " + PointText(start) + ": c = " + NumberText(std::int64_t{YA})
                          + ".",
                      "Steigungsdreieck: " + Deltas(triangle) + ", also " + SlopeFromTriangle(triangle) + ".",
                      LineEquationText(Line(X1, YA))};
    solution.sketch = {{triangle.from, triangle.to}, triangle, Line(X1, YA)};
    // The fields of this mode take the numbers exactly as written by the program.
    solution.slope = RationalText(X1);
    solution.intercept = IntegerText(YA);
    return solution;
}

GraphHints TwoPointsHints(TPoint P, TPoint Q)
{
    const TwoPointsWay way = WayThrough(P, Q);
    GraphHints hints;
    // The substr drops the leading "m = " of value, four bytes, so the chain continues: "m = (4 −
    // (−1)) : (2 − 1) = 5 : 1 = 5". A changed prefix in WayThrough must be matched here.
    hints.text = {"Berechne zuerst die Steigung: " + way.formula
                      + ". Dann setze einen Punkt in y = m \xC2\xB7 x + c ein.",
                  "m = " + way.numbers + " = " + way.value.substr(4),
                  way.intercept + ", also " + LineEquationText(way.line)};
    hints.sketch[0].points = {P, Q};
    // The triangle runs from P to Q, not left to right, so its signs agree with the formula: P(2 |
    // 4), Q(1 | −1) give dx = −1, dy = −5.
    hints.sketch[1] = {{P, Q}, TriangleFrom(P, Q.X - P.X, Q.Y - P.Y), std::nullopt};
    hints.sketch[2].points = {P, Q};
    return hints;
}

GraphSolution TwoPointsSolution(TPoint P, TPoint Q)
{
    const TwoPointsWay way = WayThrough(P, Q);
    GraphSolution solution;
    solution.lines = {way.quotient, way.value, way.intercept, LineEquationText(way.line)};
    solution.sketch = {{P, Q}, TriangleFrom(P, Q.X - P.X, Q.Y - P.Y), way.line};
    solution.slope = NumberText(way.line.a);
    solution.intercept = NumberText(way.line.b);
    return solution;
}

GraphHints ProportionalHints(Rational m, bool drawing)
{
    const TPoint origin{0, 0};
    const auto run = static_cast<std::int32_t>(m.Den()), rise = static_cast<std::int32_t>(m.Num());
    // The second point is taken to the right of the origin with no turn to the left, so the
    // numerator and denominator of m must themselves fit the grid.
    const SlopeTriangle triangle = TriangleFrom(origin, run, rise);
    GraphHints hints;
    if (drawing) {
        hints.text = {"Die Gerade geht durch den Ursprung. Die Steigung m sagt, wie weit es von dort nach rechts und "
                      "nach oben oder unten geht.",
                      "m = " + NumberText(m) + ": Gehe vom Ursprung " + std::to_string(run) + " nach rechts und "
                          + Steps(rise, " nach oben.", " nach unten."),
                      "Klicke den Punkt " + PointText(triangle.to) + " an."};
        hints.sketch[0].points = {origin};
        hints.sketch[1] = {{origin}, triangle, std::nullopt};
        // The last sketch marks just the point to click, without the origin.
        hints.sketch[2] = {{triangle.to}, std::nullopt, std::nullopt};
        return hints;
    }
    hints.text = {"Die Gerade geht durch den Ursprung. Suche den nächsten Gitterpunkt, durch den sie genau geht.",
                  "Steigungsdreieck vom Ursprung: " + std::string(kDeltaX) + " = " + NumberText(std::int64_t{run})
                      + ". Zähle " + kDeltaY + " ab.",
                  SlopeFromTriangle(triangle)};
    hints.sketch[0].points = {origin};
    hints.sketch[1] = {{origin}, triangle, std::nullopt};
    hints.sketch[1].riseToCount = true;
    hints.sketch[2] = {{origin, triangle.to}, triangle, std::nullopt};
    return hints;
}

GraphSolution ProportionalSolution(Rational m, bool drawing)
{
    const TPoint origin{0, 0};
    const SlopeTriangle triangle = TriangleFrom(origin, static_cast<std::int32_t>(m.Den()),
                                                static_cast<std::int32_t>(m.Num()));
    const Linear line{m, Rational()};
    GraphSolution solution;
    solution.sketch = {{origin, triangle.to}, triangle, line};
    if (drawing) {
        solution.lines = {LineEquationText(line) + " geht durch " + PointText(origin) + " und " + PointText(triangle.to)
                          + "."};
        // Replaces the pair set above, as the origin is not to be clicked. The slope stays empty
        // in this mode.
        solution.sketch.points = {triangle.to};
        return solution;
    }
    solution.lines = {"Steigungsdreieck vom Ursprung zu " + PointText(triangle.to) + ": " + Deltas(triangle) + ".",
                      SlopeFromTriangle(triangle), LineEquationText(line)};
    solution.slope = NumberText(m);
    return solution;
}
