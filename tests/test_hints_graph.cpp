#include "helpers/exactnumber.h"
#include "helpers/plane.h"
#include "rules/graph.h"
#include "rules/hints_graph.h"
#include "rules/hints_slope.h"
#include "rules/slope.h"

#include <gtest/gtest.h>

namespace {

using plane::Pixel;

bool InGrid(TPoint p) { return p.X >= -5 && p.X <= 5 && p.Y >= -5 && p.Y <= 5; }

// The triangle runs along the line from one of its points to another.
void ExpectTriangleOn(const SlopeTriangle &t, const Linear &line)
{
    EXPECT_TRUE(InGrid(t.from) && InGrid(t.corner) && InGrid(t.to));
    EXPECT_EQ(t.corner.Y, t.from.Y);
    EXPECT_EQ(t.corner.X, t.to.X);
    EXPECT_EQ(t.dx, t.corner.X - t.from.X);
    EXPECT_EQ(t.dy, t.to.Y - t.corner.Y);
    for (TPoint p : {t.from, t.to})
        EXPECT_EQ(*Add(*Mul(line.a, Rational(p.X)), line.b), Rational(p.Y)) << p.X << " " << p.Y;
}

TEST(GraphHints, ExactTexts)
{
    EXPECT_EQ(DrawingHints(4, -1).text,
              (HintSteps{"Die Gerade schneidet die y-Achse im Punkt (0 | −1).", "Von dort 1 nach rechts und 4 nach oben.",
                         "Klicke zum Beispiel (0 | −1) und (1 | 3) an."}));
    EXPECT_EQ(DrawingHints(-2, 3).text[1], "Von dort 1 nach rechts und 2 nach unten.");
    // No room to the right: one to the left instead.
    EXPECT_EQ(DrawingHints(4, 4).text[1], "Von dort 1 nach links und 4 nach unten.");
    EXPECT_EQ(DrawingHints(4, 4).text[2], "Klicke zum Beispiel (0 | 4) und (−1 | 0) an.");
    EXPECT_EQ(DrawingSolution(4, -1).lines, std::vector<std::string>{"y(x) = 4x − 1 geht durch (0 | −1) und (1 | 3)."});

    EXPECT_EQ(ReadingHints(3, 2).text, (HintSteps{"Lies c dort ab, wo die Gerade die y-Achse schneidet.",
                                                    "Zeichne ein Steigungsdreieck zwischen zwei Gitterpunkten der Geraden: Δx = 1, Δy = 3.",
                                                    "m = Δy : Δx = 3 : 1 = 3"}));

    EXPECT_EQ(TwoPointsHints({1, -1}, {3, 2}).text,
              (HintSteps{"m = (yQ − yP) : (xQ − xP) = (2 − (−1)) : (3 − 1)", "m = 3 : 2 = 3/2",
                         "c = yP − m · xP = −1 − 3/2 · 1 = −5/2"}));
    EXPECT_EQ(TwoPointsHints({2, 3}, {-2, 4}).text[1], "m = 1 : (−4) = −1/4");
    EXPECT_EQ(TwoPointsSolution({1, -1}, {3, 2}).lines.back(), "y(x) = 3/2 x − 5/2");

    EXPECT_EQ(ProportionalHints(*Rational::Make(-3, 2), true).text[1], "Gehe vom Ursprung 2 nach rechts und 3 nach unten.");
    EXPECT_EQ(ProportionalHints(*Rational::Make(3, 2), true).text[2], "Klicke den Punkt (2 | 3) an.");
    EXPECT_EQ(ProportionalHints(*Rational::Make(3, 2), false).text[2], "m = Δy : Δx = 3 : 2 = 3/2");

    EXPECT_EQ(SlopeHints({1, -1}, {3, 2}),
              (HintSteps{"Zähler: yQ − yP = 2 − (−1) = 3", "Nenner: xQ − xP = 3 − 1 = 2", "m = 3 : 2 = 3/2"}));
    EXPECT_EQ(InterceptHints({1, -1}, {3, 2}),
              (HintSteps{"Setze P (1 | −1) in y = m · x + c ein.", "3/2 · 1 + c = −1", "c = −1 − 3/2 · 1 = −5/2"}));
    EXPECT_EQ(InterceptHints({-4, 2}, {2, -1})[2], "c = 2 − (−1/2) · (−4) = 0");
}

TEST(GraphSolutions, GraphDrawingPointsAreJudgedRight)
{
    for (std::int32_t m = -5; m <= 4; ++m)
        for (std::int32_t c = -5; c <= 4; ++c) {
            const GraphSolution s = DrawingSolution(m, c);
            ASSERT_EQ(s.sketch.points.size(), 2u);
            ASSERT_TRUE(InGrid(s.sketch.points[0]) && InGrid(s.sketch.points[1]));
            EXPECT_EQ(PointsVerdict(m, c, Pixel(s.sketch.points[0]), Pixel(s.sketch.points[1])),
                      "Der 1. Punkt ist richtig und 2. Punkt ist richtig");
            const GraphHints h = DrawingHints(m, c);
            EXPECT_EQ(h.sketch[2].points, s.sketch.points);
            ExpectTriangleOn(*h.sketch[1].triangle, {Rational(m), Rational(c)});
        }
}

TEST(GraphSolutions, FunctionEquationFieldsAreJudgedRight)
{
    for (std::int32_t X1 = -5; X1 <= 5; ++X1)
        for (std::int32_t YA = -5; YA <= 5; ++YA) {
            const GraphSolution s = ReadingSolution(X1, YA);
            EXPECT_EQ(EquationVerdict(s.slope, s.intercept, X1, YA),
                      "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig");
            const SlopeTriangle t = *ReadingHints(X1, YA).sketch[1].triangle;
            ExpectTriangleOn(t, {Rational(X1), Rational(YA)});
            EXPECT_EQ(*Rational::Make(t.dy, t.dx), Rational(X1));
        }
}

TEST(GraphSolutions, TwoPointsSlopeAndInterceptTheWholeRange)
{
    for (std::int32_t px = -5; px <= 5; ++px)
        for (std::int32_t py = -5; py <= 5; ++py)
            for (std::int32_t qx = -5; qx <= 5; ++qx)
                for (std::int32_t qy = -5; qy <= 5; ++qy) {
                    if (qx == px)
                        continue;
                    const TPoint P{px, py}, Q{qx, qy};
                    const GraphSolution s = TwoPointsSolution(P, Q);
                    ASSERT_EQ(TwoPointsVerdict(P, Q, s.slope, s.intercept),
                              "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig");
                    const SlopeWorked w = SlopeSolution(P, Q);
                    ASSERT_EQ(SlopeVerdict(P, Q, {w.answer, w.numerator, w.denominator}),
                              "Der Zaehler ist richtig. Der Nenner ist richtig. Die Steigung (m) ist richtig.");
                    const InterceptWorked i = InterceptSolution(P, Q);
                    ASSERT_EQ(ReadExactNumber(i.answer), LineThroughPoints(P, Q).b);
                    ASSERT_EQ(i.value, i.answer);
                    ASSERT_EQ(ReadExactNumber(i.yP), Rational(py));
                    // The worked step line by line, signs included: the step takes
                    // m · xP from the left side, and the same from yP gives c.
                    const Linear line = LineThroughPoints(P, Q);
                    const Rational product = *Mul(line.a, Rational(px));
                    ASSERT_EQ(i.ansatz.substr(i.ansatz.size() - 4), " + c");
                    if (product.IsZero()) {
                        ASSERT_EQ(i.step, "");
                    } else {
                        const bool minus = i.step.rfind("\xE2\x88\x92", 0) == 0;
                        ASSERT_TRUE(minus || i.step.rfind('+', 0) == 0) << i.step;
                        const auto amount = ReadExactNumber(i.step.substr(minus ? 3 : 1));
                        ASSERT_TRUE(amount.has_value()) << i.step;
                        ASSERT_EQ(minus ? Neg(*amount) : *amount, Neg(product)) << i.lines[1];
                        ASSERT_EQ(*Add(Rational(py), minus ? Neg(*amount) : *amount), *ReadExactNumber(i.value));
                    }
                    ASSERT_EQ(i.lines.size(), 3u);
                    ASSERT_EQ(i.lines[1], i.ansatz + " = " + i.yP + (i.step.empty() ? "" : " | " + i.step));
                    ASSERT_EQ(i.lines[2], "c = " + i.value);
                }
}

TEST(GraphSolutions, ProportionalPointAndSlopeAreJudgedRight)
{
    const std::int32_t slopes[][2] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {3, 2}, {5, 2},
                                      {1, 3}, {2, 3}, {4, 3}, {5, 3}, {1, 4}, {3, 4}, {5, 4}};
    for (const auto &f : slopes)
        for (const int sign : {1, -1}) {
            const Rational m = *Rational::Make(sign * f[0], f[1]);
            const GraphSolution drawing = ProportionalSolution(m, true);
            ASSERT_EQ(drawing.sketch.points.size(), 1u);
            EXPECT_TRUE(InGrid(drawing.sketch.points[0]));
            EXPECT_EQ(ProportionalPointVerdict(m, Pixel(drawing.sketch.points[0])), "Der Punkt ist richtig");
            EXPECT_EQ(ProportionalSlopeVerdict(m, ProportionalSolution(m, false).slope), "Die Steigung ist richtig");
            ExpectTriangleOn(*ProportionalHints(m, false).sketch[1].triangle, {m, Rational()});
        }
}

} // namespace
