/*
 * Tests the hints, sketches and worked solutions for lines in a grid from −5 to 5: drawing a line,
 * reading its equation, finding it from two points, and working out slope and intercept. Exact
 * German texts are pinned for chosen tasks, and loops over the task ranges then feed the produced
 * answers to the verdict functions, which must call them right. Points pass through Pixel first,
 * because the verdicts on drawings take screen positions. ExpectTriangleOn checks the geometry of
 * slope triangles with exact fractions. A last group scans the program's own sentences, the
 * equation worksheet's included, for numbers that are not in school notation.
 */
#include "helpers/exactnumber.h"
#include "helpers/plane.h"
#include "rules/graph.h"
#include "rules/hints_graph.h"
#include "rules/hints_equation.h"
#include "rules/hints_slope.h"
#include "rules/slope.h"

#include "rules/notation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using plane::Pixel;

// The edges belong to the grid, so (5 | −5) is inside.
bool InGrid(TPoint p) { return p.X >= -5 && p.X <= 5 && p.Y >= -5 && p.Y <= 5; }

// The triangle runs along the line from one of its points to another.
void ExpectTriangleOn(const SlopeTriangle &t, const Linear &line)
{
    EXPECT_TRUE(InGrid(t.from) && InGrid(t.corner) && InGrid(t.to));
    // From the starting point the triangle goes sideways first and then up or down, so the corner
    // shares its height with one end and its x with the other.
    EXPECT_EQ(t.corner.Y, t.from.Y);
    EXPECT_EQ(t.corner.X, t.to.X);
    // Both legs are signed: a triangle drawn to the left has a negative dx, and dy : dx is still
    // the slope.
    EXPECT_EQ(t.dx, t.corner.X - t.from.X);
    EXPECT_EQ(t.dy, t.to.Y - t.corner.Y);
    // Puts each end into y = a · x + b using exact fractions, so a slope like 3/2 is compared
    // without rounding. The corner is left out, as it normally lies off the line.
    for (TPoint p : {t.from, t.to})
        EXPECT_EQ(*Add(*Mul(line.a, Rational(p.X)), line.b), Rational(p.Y)) << p.X << " " << p.Y;
}

// Each ladder nudges first (what to look at, no number of the answer), then puts
// the task's numbers in, then gives the step in full.
TEST(GraphHints, ExactTexts)
{
    // The arguments are the slope and the intercept. From (0 | −1), one step right and four up
    // leads to (1 | 3), the second point of the last hint.
    EXPECT_EQ(DrawingHints(Rational(4), -1).text,
              (HintSteps{"Beginne dort, wo die Gerade die y-Achse schneidet: bei c. Die Steigung m sagt, wie es von "
                         "dort weitergeht.",
                         "Die Gerade schneidet die y-Achse im Punkt (0 | −1). Von dort 1 nach rechts und 4 nach oben.",
                         "Klicke zum Beispiel (0 | −1) und (1 | 3) an."}));
    // The sign of the slope turns into a direction, so the text says 2 down and not −2 up.
    EXPECT_EQ(DrawingHints(Rational(-2), 3).text[1],
              "Die Gerade schneidet die y-Achse im Punkt (0 | 3). Von dort 1 nach rechts und 2 nach unten.");
    // No room to the right: one to the left instead.
    EXPECT_EQ(DrawingHints(Rational(4), 4).text[1],
              "Die Gerade schneidet die y-Achse im Punkt (0 | 4). Von dort 1 nach links und 4 nach unten.");
    // One step to the right would reach 4 · 1 + 4 = 8, above the grid; one to the left gives 4 ·
    // (−1) + 4 = 0, which fits.
    EXPECT_EQ(DrawingHints(Rational(4), 4).text[2], "Klicke zum Beispiel (0 | 4) und (−1 | 0) an.");
    EXPECT_EQ(DrawingSolution(Rational(4), -1).lines, std::vector<std::string>{"y(x) = 4x − 1 geht durch (0 | −1) und (1 | 3)."});

    // The second hint gives Δx and asks for Δy; only the third shows the numbers of the answer.
    EXPECT_EQ(ReadingHints(Rational(3), 2).text,
              (HintSteps{"Wo schneidet die Gerade die y-Achse? Zähle vom Ursprung aus.",
                         "Zeichne ein Steigungsdreieck zwischen zwei Gitterpunkten der Geraden: Δx = 1. Zähle Δy ab.",
                         "m = Δy : Δx = 3 : 1 = 3, c = 2"}));
    // Hint 2's triangle leaves Δy to count; hint 1 marks nothing that gives c away.
    EXPECT_TRUE(ReadingHints(Rational(3), 2).sketch[1].riseToCount);
    // The third hint's text states Δy, so its triangle no longer has to hold it back.
    EXPECT_FALSE(ReadingHints(Rational(3), 2).sketch[2].riseToCount);
    EXPECT_TRUE(ReadingHints(Rational(3), 2).sketch[0].points.empty());

    // Traced: 2 − (−1) = 3 and 3 − 1 = 2 give m = 3/2, and −1 − 3/2 gives c = −5/2. Negative
    // values are bracketed where they follow an operator.
    EXPECT_EQ(TwoPointsHints({1, -1}, {3, 2}).text,
              (HintSteps{"Berechne zuerst die Steigung: m = (yQ − yP) : (xQ − xP). Dann setze einen Punkt in "
                         "y = m · x + c ein.",
                         "m = (2 − (−1)) : (3 − 1) = 3 : 2 = 3/2",
                         "c = yP − m · xP = −1 − 3/2 · 1 = −5/2, also y(x) = 3/2 x − 5/2"}));
    // A negative divisor is bracketed in the quotient, but the finished fraction carries its minus
    // in front: 1 : (−4) = −1/4.
    EXPECT_EQ(TwoPointsHints({2, 3}, {-2, 4}).text[1], "m = (4 − 3) : (−2 − 2) = 1 : (−4) = −1/4");
    EXPECT_EQ(TwoPointsSolution({1, -1}, {3, 2}).lines,
              (std::vector<std::string>{"m = (yQ − yP) : (xQ − xP) = (2 − (−1)) : (3 − 1)", "m = 3 : 2 = 3/2",
                                        "c = yP − m · xP = −1 − 3/2 · 1 = −5/2", "y(x) = 3/2 x − 5/2"}));

    // The denominator is the way to the right and the numerator the way up or down, so −3/2 leads
    // from the origin to (2 | −3), a grid point without any fraction.
    EXPECT_EQ(ProportionalHints(*Rational::Make(-3, 2), true).text[1],
              "m = −3/2: Gehe vom Ursprung 2 nach rechts und 3 nach unten.");
    EXPECT_EQ(ProportionalHints(*Rational::Make(3, 2), true).text[2], "Klicke den Punkt (2 | 3) an.");
    // The flag picks the task: true for clicking a point of the given line, false for reading the
    // slope off a drawn one. In the second case the numerator stays hidden until the last hint.
    EXPECT_EQ(ProportionalHints(*Rational::Make(3, 2), false).text,
              (HintSteps{"Die Gerade geht durch den Ursprung. Suche den nächsten Gitterpunkt, durch den sie genau geht.",
                         "Steigungsdreieck vom Ursprung: Δx = 2. Zähle Δy ab.", "m = Δy : Δx = 3 : 2 = 3/2"}));
    EXPECT_EQ(ProportionalHints(*Rational::Make(3, 2), false).sketch[0].points, (std::vector<TPoint>{TPoint{0, 0}}));

    // The example of a teacher: P(−1 | 3), Q(2 | −3).
    EXPECT_EQ(SlopeHints({-1, 3}, {2, -3}),
              (HintSteps{"Die Steigung ist der Höhenunterschied geteilt durch den Seitenunterschied: "
                         "m = (yQ − yP) : (xQ − xP).",
                         "m = (−3 − 3) : (2 − (−1))", "m = −6 : 3 = −2"}));
    EXPECT_EQ(SlopeSolution({1, -1}, {3, 2}).lines,
              (std::vector<std::string>{"Zähler: yQ − yP = 2 − (−1) = 3", "Nenner: xQ − xP = 3 − 1 = 2",
                                        "m = 3 : 2 = 3/2"}));
    EXPECT_EQ(InterceptHints({1, -1}, {3, 2}),
              (HintSteps{"Setze P (1 | −1) in y = m · x + c ein.", "3/2 · 1 + c = −1", "c = −1 − 3/2 · 1 = −5/2"}));
    // Two minus signs in one product: m = (−1 − 2) : (2 − (−4)) = −1/2, then (−1/2) · (−4) = 2 and
    // 2 − 2 = 0. Both factors need their brackets here.
    EXPECT_EQ(InterceptHints({-4, 2}, {2, -1})[2], "c = 2 − (−1/2) · (−4) = 0");

    // The worked solutions' first steps.
    EXPECT_EQ(ReadingSolution(Rational(3), 2).lines.front(), "Die Gerade schneidet die y-Achse in (0 | 2): c = 2.");
    EXPECT_EQ(ProportionalSolution(*Rational::Make(3, 2), false).lines.front(),
              "Steigungsdreieck vom Ursprung zu (2 | 3): Δx = 2, Δy = 3.");
    EXPECT_EQ(ProportionalSolution(*Rational::Make(-3, 2), true).lines.front(),
              "y(x) = −3/2 x geht durch (0 | 0) und (2 | −3).");
    EXPECT_EQ(InterceptSolution({1, -1}, {3, 2}).lines.front(), "Setze P (1 | −1) in y = m · x + c ein:");
}

// Hint 1 of the graph and slope windows is the same sentence for every task,
// or names only the task's own point: it cannot give the answer away.
TEST(GraphHints, TheFirstHintNamesNoNumberOfTheAnswer)
{
    // Collects the first hints of many tasks, one set for each kind. A set drops duplicates, so a
    // single entry at the end proves that the sentence does not depend on the task.
    std::set<std::string> drawing, reading, twoPoints, slope, proportional;
    for (std::int32_t m = -5; m <= 5; ++m)
        for (std::int32_t c = -5; c <= 5; ++c) {
            drawing.insert(DrawingHints(Rational(m), c).text[0]);
            reading.insert(ReadingHints(Rational(m), c).text[0]);
            // The sketch must keep the secret too: a marked point on the y-axis would show c even
            // if the text did not.
            EXPECT_TRUE(DrawingHints(Rational(m), c).sketch[0].points.empty());
            EXPECT_TRUE(ReadingHints(Rational(m), c).sketch[0].points.empty());
        }
    for (std::int32_t px = -5; px <= 5; ++px)
        for (std::int32_t py = -5; py <= 5; ++py)
            for (std::int32_t qx = -4; qx <= 4; ++qx)
                for (std::int32_t qy = -4; qy <= 4; ++qy) {
                    // Equal x values make a vertical line, which has no slope and would mean
                    // dividing by 0.
                    if (qx == px)
                        continue;
                    twoPoints.insert(TwoPointsHints({px, py}, {qx, qy}).text[0]);
                    slope.insert(SlopeHints({px, py}, {qx, qy})[0]);
                    // This hint names P, so it differs from task to task and is compared with its
                    // full text instead of being collected. P is given in the task and reveals
                    // nothing.
                    EXPECT_EQ(InterceptHints({px, py}, {qx, qy})[0],
                              "Setze " + std::string("P ") + PointText({px, py}) + " in y = m · x + c ein.");
                }
    for (const int sign : {1, -1})
        for (std::int32_t num = 1; num <= 5; ++num)
            for (std::int32_t den = 1; den <= 4; ++den) {
                const Rational m = *Rational::Make(sign * num, den);
                // Both variants are joined into one entry, so a change in either the drawing or
                // the reading sentence would add a second entry to the set.
                proportional.insert(ProportionalHints(m, true).text[0] + ProportionalHints(m, false).text[0]);
                // The origin may be marked, since a proportional line goes through it whatever its
                // slope is.
                for (const bool draw : {true, false})
                    EXPECT_EQ(ProportionalHints(m, draw).sketch[0].points, (std::vector<TPoint>{TPoint{0, 0}}));
            }
    // The loops above have filled every set, so begin() can be read. If the sentences differ, the
    // first of them is printed.
    for (const auto *one : {&drawing, &reading, &twoPoints, &slope, &proportional})
        EXPECT_EQ(one->size(), 1u) << *one->begin();
}

TEST(GraphSolutions, GraphDrawingPointsAreJudgedRight)
{
    for (std::int32_t m = -5; m <= 4; ++m)
        for (std::int32_t c = -5; c <= 4; ++c) {
            const GraphSolution s = DrawingSolution(Rational(m), c);
            // Must come before the points are indexed; ASSERT stops here if one is missing.
            ASSERT_EQ(s.sketch.points.size(), 2u);
            ASSERT_TRUE(InGrid(s.sketch.points[0]) && InGrid(s.sketch.points[1]));
            // The points go through the same kind of screen position that a click gives, so a
            // mismatch between the solution and the judge's conversion to pixels would show up
            // here.
            EXPECT_EQ(PointsVerdict(Rational(m), c, Pixel(s.sketch.points[0]), Pixel(s.sketch.points[1])),
                      "Der 1. Punkt ist richtig und 2. Punkt ist richtig");
            const GraphHints h = DrawingHints(Rational(m), c);
            // The last hint and the worked solution have to point at the same two places, in the
            // same order.
            EXPECT_EQ(h.sketch[2].points, s.sketch.points);
            ExpectTriangleOn(*h.sketch[1].triangle, {Rational(m), Rational(c)});
        }
}

TEST(GraphSolutions, FunctionEquationFieldsAreJudgedRight)
{
    for (std::int32_t X1 = -5; X1 <= 5; ++X1)
        for (std::int32_t YA = -5; YA <= 5; ++YA) {
            const GraphSolution s = ReadingSolution(Rational(X1), YA);
            // The slope and intercept are handed over as the solution gives them, so the verdict
            // reads them like the entries of a pupil.
            EXPECT_EQ(EquationVerdict(s.slope, s.intercept, Rational(X1), YA),
                      "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig");
            const SlopeTriangle t = *ReadingHints(Rational(X1), YA).sketch[1].triangle;
            ExpectTriangleOn(t, {Rational(X1), Rational(YA)});
            // The legs must give the slope as an exact quotient. A triangle to the left works as
            // well: −1 across and −4 up or down give 4.
            EXPECT_EQ(*Rational::Make(t.dy, t.dx), Rational(X1));
        }
}

TEST(GraphSolutions, TwoPointsSlopeAndInterceptTheWholeRange)
{
    for (std::int32_t px = -5; px <= 5; ++px)
        for (std::int32_t py = -5; py <= 5; ++py)
            for (std::int32_t qx = -5; qx <= 5; ++qx)
                for (std::int32_t qy = -5; qy <= 5; ++qy) {
                    // No function of x goes through two points one above the other, so these pairs
                    // are left out here too.
                    if (qx == px)
                        continue;
                    const TPoint P{px, py}, Q{qx, qy};
                    const GraphSolution s = TwoPointsSolution(P, Q);
                    // ASSERT is used in this test because more than thirteen thousand pairs are
                    // tried and one mistake could repeat itself in most of them.
                    ASSERT_EQ(TwoPointsVerdict(P, Q, s.slope, s.intercept),
                              "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig");
                    const SlopeWorked w = SlopeSolution(P, Q);
                    // The verdict takes the slope first, then numerator and denominator, although
                    // the worked solution calculates them the other way round.
                    ASSERT_EQ(SlopeVerdict(P, Q, {w.answer, w.numerator, w.denominator}),
                              "Der Zaehler ist richtig. Der Nenner ist richtig. Die Steigung (m) ist richtig.");
                    const InterceptWorked i = InterceptSolution(P, Q);
                    // Reads the written answer back into an exact number, so a wrongly written
                    // sign or fraction is caught and not just a wrong calculation.
                    ASSERT_EQ(ReadExactNumber(i.answer), LineThroughPoints(P, Q).b);
                    ASSERT_EQ(i.value, i.answer);
                    ASSERT_EQ(ReadExactNumber(i.yP), Rational(py));
                    // The worked step line by line, signs included: the step takes
                    // m · xP from the left side, and the same from yP gives c.
                    const Linear line = LineThroughPoints(P, Q);
                    const Rational product = *Mul(line.a, Rational(px));
                    // The ansatz must leave c alone at its end, because the step that follows
                    // takes away everything standing before it.
                    ASSERT_EQ(i.ansatz.substr(i.ansatz.size() - 4), " + c");
                    // The product m · xP is 0 when the line is level or P lies on the y-axis. Then
                    // c equals yP already and there is no step to write.
                    if (product.IsZero()) {
                        ASSERT_EQ(i.step, "");
                    } else {
                        // The long minus takes three bytes in UTF-8 and the plus one, which is why
                        // the sign is skipped with 3 or 1 further down.
                        const bool minus = i.step.rfind("\xE2\x88\x92", 0) == 0;
                        ASSERT_TRUE(minus || i.step.rfind('+', 0) == 0) << i.step;
                        // The sign is cut off and the amount read by itself. For P (1 | −1) and Q
                        // (3 | 2) the product is 3/2, so the step reads −3/2 and the amount is
                        // 3/2.
                        const auto amount = ReadExactNumber(i.step.substr(minus ? 3 : 1));
                        ASSERT_TRUE(amount.has_value()) << i.step;
                        // The step has to undo the product: its signed value is the product with
                        // the opposite sign.
                        ASSERT_EQ(minus ? Neg(*amount) : *amount, Neg(product)) << i.lines[1];
                        // Applying the step to the right side must give c, here −1 − 3/2 = −5/2.
                        // Together with the check before it, this ties the step to both sides of
                        // the equation.
                        ASSERT_EQ(*Add(Rational(py), minus ? Neg(*amount) : *amount), *ReadExactNumber(i.value));
                    }
                    ASSERT_EQ(i.lines.size(), 3u);
                    // Without a step the bar is left out as well, so the line ends with yP.
                    ASSERT_EQ(i.lines[1], i.ansatz + " = " + i.yP + (i.step.empty() ? "" : " | " + i.step));
                    ASSERT_EQ(i.lines[2], "c = " + i.value);
                }
}

TEST(GraphSolutions, ProportionalPointAndSlopeAreJudgedRight)
{
    // Numerator and denominator of reduced slopes. None is larger than 5, so the grid point
    // (denominator | numerator) nearest to the origin still lies in the grid, with either sign.
    const std::int32_t slopes[][2] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {3, 2}, {5, 2},
                                      {1, 3}, {2, 3}, {4, 3}, {5, 3}, {1, 4}, {3, 4}, {5, 4}};
    for (const auto &f : slopes)
        for (const int sign : {1, -1}) {
            const Rational m = *Rational::Make(sign * f[0], f[1]);
            const GraphSolution drawing = ProportionalSolution(m, true);
            // One point is enough, because the origin already fixes the other end of the line.
            ASSERT_EQ(drawing.sketch.points.size(), 1u);
            EXPECT_TRUE(InGrid(drawing.sketch.points[0]));
            EXPECT_EQ(ProportionalPointVerdict(m, Pixel(drawing.sketch.points[0])), "Der Punkt ist richtig");
            EXPECT_EQ(ProportionalSlopeVerdict(m, ProportionalSolution(m, false).slope), "Die Steigung ist richtig");
            // Rational() is zero, so the triangle is tested against a line through the origin.
            ExpectTriangleOn(*ProportionalHints(m, false).sketch[1].triangle, {m, Rational()});
        }
}

} // namespace

namespace {

// The program's own sentences write numbers with the long minus and the decimal comma:
// never "-2" or "0.5" (a hyphen between letters, as in "y-Achse", is no minus).
bool SchoolNumbers(const std::string &text)
{
    // Comparing i + 1 with the size keeps the look ahead inside the text. It also holds for an
    // empty text, where size() − 1 would wrap round to a huge number.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const bool digitNext = text[i + 1] >= '0' && text[i + 1] <= '9';
        const bool digitBefore = i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9';
        // A hyphen counts as a wrong minus when a digit follows it; a full stop counts as a wrong
        // decimal sign when it stands between two digits. So "-2" and "0.5" fail, while "y-Achse",
        // "1. Punkt" and a sentence ending in a number pass.
        if (digitNext && (text[i] == '-' || (text[i] == '.' && digitBefore)))
            return false;
    }
    return true;
}

// Returns nothing because ASSERT needs a void function. A failure leaves just this helper, and the
// calling test goes on with its next task.
void ExpectSchoolNumbers(const std::vector<std::string> &texts, const std::string &where)
{
    for (const std::string &text : texts)
        ASSERT_TRUE(SchoolNumbers(text)) << where << ": " << text;
}

// Joins the hints and the lines of a worked solution into one list, so that both are scanned in a
// single call.
std::vector<std::string> All(const HintSteps &hints, const std::vector<std::string> &lines)
{
    std::vector<std::string> texts(hints.begin(), hints.end());
    texts.insert(texts.end(), lines.begin(), lines.end());
    return texts;
}

TEST(ProgramsOwnSentences, LongMinusAndDecimalCommaInHintsAndWorkedSolutions)
{
    for (std::int32_t m = -5; m <= 5; ++m)
        for (std::int32_t c = -5; c <= 5; ++c) {
            ExpectSchoolNumbers(All(DrawingHints(Rational(m), c).text, DrawingSolution(Rational(m), c).lines), "drawing");
            ExpectSchoolNumbers(All(ReadingHints(Rational(m), c).text, ReadingSolution(Rational(m), c).lines), "reading");
        }
    for (std::int32_t px = -5; px <= 5; ++px)
        for (std::int32_t py = -5; py <= 5; ++py)
            for (std::int32_t qx = -5; qx <= 5; ++qx)
                for (std::int32_t qy : {-5, -2, 0, 3}) {
                    if (px == qx)
                        continue;
                    const TPoint P{px, py}, Q{qx, qy};
                    ExpectSchoolNumbers(All(TwoPointsHints(P, Q).text, TwoPointsSolution(P, Q).lines), "two points");
                    ExpectSchoolNumbers(All(SlopeHints(P, Q), SlopeSolution(P, Q).lines), "slope");
                    ExpectSchoolNumbers(All(InterceptHints(P, Q), InterceptSolution(P, Q).lines), "intercept");
                }
    // Slope 0 is left out, as it is in the other tests of proportional lines.
    for (std::int32_t num = -5; num <= 5; ++num)
        for (std::int32_t den = 1; den <= 4; ++den)
            if (num != 0)
                for (const bool drawing : {false, true}) {
                    const Rational m = *Rational::Make(num, den);
                    ExpectSchoolNumbers(All(ProportionalHints(m, drawing).text, ProportionalSolution(m, drawing).lines),
                                        "proportional");
                }
    // A sample instead of the full range, chosen so that special cases occur: A = C = 3 makes x
    // cancel, B = D = 0 then makes every number a solution, and A = 1, B = C = 0 is solved from
    // the start.
    for (std::int32_t A : {-25, -7, -1, 1, 3, 24})
        for (std::int32_t B : {-15, 0, 4})
            for (std::int32_t C : {-15, -2, 0, 3, 14})
                for (std::int32_t D : {-50, -3, 0, 9}) {
                    // Four empty rows, so the hints start from the task.
                    const std::vector<WorksheetRow> rows(4);
                    ExpectSchoolNumbers(All(EquationHints(A, B, C, D, rows), EquationSolutionLines(A, B, C, D)),
                                        "equation");
                    std::vector<WorksheetRow> wrong = rows;
                    // The pupil's entry has a plain hyphen on purpose: the sentence and the tip
                    // are the program's own and must show the long minus even when they speak
                    // about this row. Whether the row is right does not matter here; it does solve
                    // −25x − 15 = −15x, where both sides give 22,5.
                    wrong[1] = {"x", "-1,5", ""};
                    ExpectSchoolNumbers({JudgeWorksheet(A, B, C, D, wrong).sentence, JudgeWorksheet(A, B, C, D, wrong).tip},
                                        "worksheet");
                }
}

} // namespace
