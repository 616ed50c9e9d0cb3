#include "helpers/exactnumber.h"
#include "helpers/plane.h"
#include "helpers/chance.h"
#include "rules/graph.h"
#include "rules/levels.h"
#include "rules/mistakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

const std::string swappedQuotient =
    "Zähler und Nenner sind vertauscht: oben steht die Differenz der y-Werte, unten die der x-Werte.";
const std::string oppositeOrders = "Rechne oben und unten in derselben Reihenfolge: beide Male Q minus P.";
const std::string swappedPoint =
    "Bei einem Punkt sind x und y vertauscht: zuerst geht es nach rechts (x), dann nach oben (y).";
const std::string swappedBoth =
    "Bei beiden Punkten sind x und y vertauscht: zuerst geht es nach rechts (x), dann nach oben (y).";
const std::string swappedLine = "Steigung und y-Achsenabschnitt sind vertauscht: c gibt an, wo die Gerade die "
                                "y-Achse schneidet, m sagt, wie steil die Gerade ist.";
const std::string upsideDown = "Zähler und Nenner sind vertauscht: m = Δy : Δx.";
const std::string rises = "Die Gerade steigt, ihre Steigung ist positiv.";
const std::string falls = "Die Gerade fällt, ihre Steigung ist negativ.";
const std::string zero = "Das ist die Nullstelle, die Stelle, an der die Gerade die x-Achse schneidet. Der "
                         "y-Achsenabschnitt ist der Wert bei x = 0.";

// GraphMistake judges clicks, which are pixels, while the tables are easier to read in grid units;
// this converts one point.
TPoint Pixel(std::int32_t x, std::int32_t y) { return {plane::PixelX(x), plane::PixelY(y)}; }

TEST(SlopeMistake, Table)
{
    const TPoint o{0, 0}, q41{4, 1};
    const struct {
        TPoint p, q;
        const char *numerator, *denominator, *answer;
        std::string tip;
    } cases[] = {
        // rise 1, run 4
        {o, q41, "4", "1", "", swappedQuotient},
        {o, q41, "1", "4", "4", swappedQuotient},
        {o, q41, "-4", "-1", "", swappedQuotient},
        {o, q41, "-1", "4", "", oppositeOrders},
        // the quotient written rightly, its sign lost in working it out
        {o, q41, "1", "4", "−0,25", "Bei 1 : 4 ist das Ergebnis positiv."},
        {o, q41, "1", "4", "-1/4", "Bei 1 : 4 ist das Ergebnis positiv."},
        {o, q41, "-1", "-4", "-1/4", "Bei −1 : (−4) ist das Ergebnis positiv."},
        {{-1, 3}, {2, -3}, "-6", "3", "2", "Bei −6 : 3 ist das Ergebnis negativ."},
        {{-1, 3}, {2, -3}, "6", "-3", "2", "Bei 6 : (−3) ist das Ergebnis negativ."},
        // near misses: the differences in opposite orders, and the answer right
        {{-1, 3}, {2, -3}, "6", "3", "2", oppositeOrders},
        {{-1, 3}, {2, -3}, "-6", "3", "-2", ""},
        {o, q41, "1", "4", "0,25", ""},
        {o, q41, "-1", "-4", "1/4", ""},
        {o, q41, "1", "4", "0,3", ""},
        {o, q41, "2", "8", "4/1", swappedQuotient},
        {o, q41, "", "", "", ""},
        // slope 1: swapping changes nothing; horizontal: no sign to change, no quotient upside down
        {o, {2, 2}, "2", "2", "1", ""},
        {o, {2, 2}, "2", "2", "-1", "Bei 2 : 2 ist das Ergebnis positiv."},
        {o, {2, 2}, "-2", "2", "-1", oppositeOrders},
        {{-2, 3}, {2, 3}, "0", "4", "0", ""},
        {{-2, 3}, {2, 3}, "0", "4", "-0", ""},
        {{-2, 3}, {2, 3}, "4", "0", "", swappedQuotient},
        // no task yet
        {o, o, "4", "1", "4", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SlopeMistake(c.p, c.q, {c.answer, c.numerator, c.denominator}), c.tip)
            << c.numerator << " / " << c.denominator << " m=" << c.answer;
}

TEST(TwoPointsMistake, Table)
{
    // y = 3/2·x − 5/2, the x-axis met at 5/3
    const TPoint p{1, -1}, q{3, 2};
    const struct {
        const char *slope, *intercept;
        std::string tip;
    } cases[] = {
        {"2/3", "-2,5", swappedQuotient}, {"-1,5", "-5/2", oppositeOrders}, {"3/2", "5/3", zero},
        {"2/3", "5/3", swappedBoth}, {"3/2", "-2,5", ""}, {"3/2", "2,5", ""}, {"2", "-3", ""}, {"", "", ""},
        // m and c swapped; both points read as (−1 | 1) and (2 | 3): y = 2/3·x + 5/3
        {"-2,5", "1,5", swappedLine}, {"-5/2", "3/2", swappedLine}, {"2/3", "4/3", swappedQuotient},
        {"−2,5", "1", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TwoPointsMistake(p, q, c.slope, c.intercept), c.tip) << c.slope << " " << c.intercept;
    // y = x/2 + 1 through (0 | 1) and (2 | 2); read swapped, (1 | 0) and (2 | 2) give y = 2x − 2
    EXPECT_EQ(TwoPointsMistake({0, 1}, {2, 2}, "2", "-2"), swappedBoth);
    EXPECT_EQ(TwoPointsMistake({0, 1}, {2, 2}, "2", "1"), swappedQuotient);
    EXPECT_EQ(TwoPointsMistake({0, 1}, {2, 2}, "1", "0,5"), swappedLine);
    // slope 1 upside down is still 1; a line through the origin meets the x-axis there too
    EXPECT_EQ(TwoPointsMistake({0, 0}, {1, 1}, "1", "0"), "");
    EXPECT_EQ(TwoPointsMistake({0, 0}, {0, 0}, "1", "0"), "");
}

TEST(InterceptTip, NamesTheInterceptExactly)
{
    const std::string right = "Der y-Achsenabschnitt ist richtig.";
    const std::string wrong = "Der y-Achsenabschnitt ist falsch. Er ist c = ";
    const struct {
        TPoint p, q;
        const char *answer;
        std::string tip;
    } cases[] = {
        {{-1, 0}, {2, 1}, "1/3", right},
        {{-1, 0}, {2, 1}, " 2/6 ", right},
        {{-1, 0}, {2, 1}, "0,33", wrong + "1/3."},
        {{-1, 0}, {2, 1}, "0.333", wrong + "1/3."},
        {{-1, 0}, {2, 1}, "-1", wrong + "1/3. " + zero},
        {{-1, 0}, {2, 1}, "c = 1/3", right},
        {{-1, 0}, {2, 1}, "c=2/6", right},
        {{-1, 0}, {2, 1}, "C = 1/2", wrong + "1/3."},
        {{-1, 0}, {2, 1}, "c 1/3", wrong + "1/3."},
        {{-1, 0}, {2, 1}, "y = 1/3", wrong + "1/3."},
        {{1, -1}, {3, 2}, "-2.5", right},
        {{1, -1}, {3, 2}, "c = -5/2", right},
        {{1, -1}, {3, 2}, "2,5", wrong + "−2,5."},
        {{0, 3}, {2, -1}, "3,0", right},
        {{0, 3}, {2, -1}, "1,5", wrong + "3. " + zero},
        {{1, 1}, {5, 2}, "0,75", right},
        {{1, 1}, {5, 2}, "3/5", wrong + "0,75."},
        {{5, 5}, {4, -4}, "−40", right},
        {{0, 2}, {1, 3}, "c = 2", right},
        {{0, 2}, {1, 3}, "c=2", right},
        {{-1, 0}, {2, 1}, "  ", ""},
        {{0, 0}, {0, 0}, "0", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(InterceptTip(c.p, c.q, c.answer), c.tip) << c.answer;
        // The record counts what the tip calls right, and keeps the mistake it names.
        EXPECT_EQ(InterceptRight(c.p, c.q, c.answer), c.tip == right) << c.answer;
        const bool named = c.tip.size() > wrong.size() && c.tip.find(zero) != std::string::npos;
        EXPECT_EQ(InterceptMistake(c.p, c.q, c.answer), named ? zero : "") << c.answer;
    }
}

TEST(GraphMistake, Table)
{
    const struct {
        const char *name;
        std::int32_t m, c;
        TPoint first, second;
        std::string tip;
    } cases[] = {
        {"right", 2, 1, Pixel(0, 1), Pixel(1, 3), ""},
        {"on y = 1·x + 2", 2, 1, Pixel(0, 2), Pixel(1, 3), swappedLine},
        {"on y = −2x + 1", 2, 1, Pixel(0, 1), Pixel(1, -1), rises},
        {"on y = x + 2 for y = −x + 2", -1, 2, Pixel(0, 2), Pixel(1, 3), falls},
        {"(3|1) for (1|3)", 2, 1, Pixel(0, 1), Pixel(3, 1), swappedPoint},
        {"(1|0) for (0|1), the other point also wrong", 2, 1, Pixel(1, 0), Pixel(2, 2), swappedPoint},
        {"both swapped: (1|0) and (3|1)", 2, 1, Pixel(1, 0), Pixel(3, 1), swappedBoth},
        {"near miss: one swapped, one right", 2, 1, Pixel(1, 0), Pixel(1, 3), swappedPoint},
        {"a point off the line, swapped also off", 2, 1, Pixel(0, 1), Pixel(2, 2), ""},
        {"horizontal: no sign", 0, 2, Pixel(0, 0), Pixel(1, 0), ""},
        {"off by a pixel more than the tolerance", 2, 1, Pixel(0, 1), {Pixel(3, 1).X, Pixel(3, 1).Y + 10},
         ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GraphMistake(Rational(c.m), c.c, 2, c.first, c.second), c.tip) << c.name;
    EXPECT_EQ(GraphMistake(Rational(2), 1, 1, Pixel(0, 2), Pixel(1, 3)), "");
}

// At schwer, m = p/q: the steps to the right and up swapped, the denominator lost, the
// sign, slope and intercept swapped; as at mittel, only both points on such a line name it.
TEST(GraphMistake, FractionalSlopes)
{
    const Rational m = *Rational::Make(3, 4);  // y = 3/4 x + 1
    const Rational falling = *Rational::Make(-2, 3);  // y = −2/3 x + 1
    const std::string upside = "Zähler und Nenner sind vertauscht: m = 3/4 heißt 4 nach rechts und 3 nach oben.";
    const std::string noDenominator = "Der Nenner der Steigung fehlt: m = 3/4 heißt 4 nach rechts und 3 nach oben.";
    // y = x + 3/4 at x = 0 and x = 2: 0.75 and 2.75, a pixel from the line.
    const TPoint swappedAt0{300, plane::PixelY(0.76)}, swappedAt2{400, plane::PixelY(2.76)};
    const struct {
        const char *name;
        Rational m;
        TPoint first, second;
        std::string tip;
    } cases[] = {
        {"right: the lattice points", m, Pixel(0, 1), Pixel(4, 4), ""},
        {"right: two other lattice points", m, Pixel(-4, -2), Pixel(4, 4), ""},
        {"3 to the right and 4 up", m, Pixel(0, 1), Pixel(3, 5), upside},
        {"3 up from the start, 1 to the right", m, Pixel(0, 1), Pixel(1, 4), noDenominator},
        {"4 to the right and 3 down", m, Pixel(0, 1), Pixel(4, -2), rises},
        {"3 to the right and 2 up for −2/3", falling, Pixel(0, 1), Pixel(3, 3), falls},
        {"2 to the right and 3 down for −2/3", falling, Pixel(0, 1), Pixel(2, -2),
         "Zähler und Nenner sind vertauscht: m = −2/3 heißt 3 nach rechts und 2 nach unten."},
        {"slope 1, intercept 3/4", m, swappedAt0, swappedAt2, swappedLine},
        {"(4 | 4) swapped to (4 | 4) is no mistake, (1 | 0) for (0 | 1) is", m, Pixel(1, 0), Pixel(4, 4), swappedPoint},
        {"near miss: one point on the upside-down line only", m, Pixel(0, 2), Pixel(3, 5), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GraphMistake(c.m, 1, 2, c.first, c.second), c.tip) << c.name;
}

TEST(EquationMistake, FractionalSlopes)
{
    const Rational m = *Rational::Make(-3, 4);  // y = −3/4 x + 2
    const std::string rounded = " ist gerundet. Gib die Steigung genau an, am besten als Bruch.";
    const struct {
        const char *slope, *intercept;
        std::string tip;
    } cases[] = {
        {"-4/3", "2", upsideDown}, {"−4/3", "7", upsideDown}, {"3/4", "2", falls}, {"2", "-3/4", swappedLine},
        {"-3/4", "8/3", zero},     {"-0,8", "2", "„-0,8“" + rounded}, {"-0,75", "2", ""}, {"-6/8", "2", ""},
        {"4/3", "2", ""},          {"-3", "2", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EquationMistake(c.slope, c.intercept, m, 2), c.tip) << c.slope << " " << c.intercept;
}

TEST(EquationMistake, Table)
{
    const struct {
        const char *slope, *intercept;
        std::int32_t X1, YA;
        std::string tip;
    } cases[] = {
        {"−2", "3", 3, -2, swappedLine}, {"-3", "-2", 3, -2, rises}, {"3", "2/3", 3, -2, zero},
        {"2", "4", -2, 4, falls}, {"3", "-2", 3, -2, ""}, {"-3", "2", 3, -2, ""}, {"3", "-2/3", 3, -2, ""},
        {"1", "1", 1, 1, ""}, {"0", "3", 0, 3, ""}, {"0", "0", 0, 0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EquationMistake(c.slope, c.intercept, Rational(c.X1), c.YA), c.tip) << c.slope << " " << c.intercept;
}

TEST(ProportionalMistake, Table)
{
    const Rational twoThirds = *Rational::Make(2, 3);
    const std::string swappedPoint1 = swappedPoint;
    const struct {
        const char *what;
        Rational m;
        bool drawing;
        const char *slope;
        std::optional<TPoint> click;
        std::string tip;
    } cases[] = {
        {"3/2 for 2/3", twoThirds, false, "3/2", std::nullopt, upsideDown},
        {"1,5 for 2/3", twoThirds, false, "1,5", std::nullopt, upsideDown},
        {"−3/2 for −2/3", Neg(twoThirds), false, "−3/2", std::nullopt, upsideDown},
        {"near miss: right", twoThirds, false, "4/6", std::nullopt, ""},
        {"near miss: the sign", twoThirds, false, "-2/3", std::nullopt, ""},
        {"slope 1 upside down is 1", Rational(1), false, "1", std::nullopt, ""},
        {"(2 | 3) for (3 | 2)", twoThirds, true, "", Pixel(2, 3), swappedPoint1},
        {"near miss: (3 | 2) right", twoThirds, true, "", Pixel(3, 2), ""},
        {"near miss: off the line", twoThirds, true, "", Pixel(2, 4), ""},
        {"the origin tells nothing", twoThirds, true, "", Pixel(0, 0), ""},
        {"no click", twoThirds, true, "", std::nullopt, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProportionalMistake(c.m, c.drawing, c.slope, c.click), c.tip) << c.what;
}

TEST(TableMistake, Table)
{
    // 1x³ -7(y+2) and 5-x+1y²; x = −2, y = −3 give −1 and 16.
    const std::string cube = "Eine negative Zahl hoch 3 ist negativ: (−2)³ = −8.";
    const std::string brackets = "Setze negative Zahlen in Klammern: (−3)² = 9, aber −3² = −9.";
    const std::string minus = "Das Minus vor der Klammer gilt für jeden Summanden in der Klammer.";
    const TableRow right{"-2", "-3", "-1", "16"};
    const struct {
        const char *name;
        std::array<TableRow, 3> rows;
        std::string tip;
    } cases[] = {
        {"all right", {{right, right, right}}, ""},
        {"(−2)³ as 8", {{right, {"-2", "-3", "15", "16"}, right}}, "Zeile 2, Term 1: " + cube},
        {"near miss: (−2)³ right, a slip elsewhere", {{right, {"-2", "-3", "14", "16"}, right}}, ""},
        {"(−3)² as −9", {{right, right, {"-2", "-3", "-1", "-2"}}}, "Zeile 3, Term 2: " + brackets},
        {"−7(y+2) as −7y + 14", {{{"-2", "-3", "27", ""}, right, right}}, "Zeile 1, Term 1: " + minus},
        {"the first wrong cell decides", {{{"-2", "-3", "0", "-2"}, right, right}}, ""},
        {"empty cells are not wrong", {{{"-2", "-3", "", ""}, right, {"-2", "-3", "", "−2"}}},
         "Zeile 3, Term 2: " + brackets},
        {"a positive y squared has no brackets to forget", {{{"2", "3", "", "-2"}, right, right}}, ""},
        {"a positive x has no sign to drop", {{{"2", "1", "-29", ""}, right, right}}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TableMistake({{}, {}, 1, -7, 1, 5}, c.rows), c.tip) << c.name;
    // +5(y+2) has no minus before its bracket: 1x³ +5(y+2) at x = 1, y = 0 is 11; 1 + 5·0 − 10 = −9.
    EXPECT_EQ(TableMistake({{}, {}, 1, 5, 1, 5}, {{{"1", "0", "-9", ""}, right, right}}), "");
    EXPECT_EQ(TableMistake({{}, {}, 0, 0, 0, 0}, {{{"1", "0", "-9", ""}, right, right}}), "");
}

TEST(TableMistake, TheTermsOfLeichtAndSchwer)
{
    // 3x − 2y and 8 − x + 2y at (2|4): −2 and 14.
    const TableTask easy{{}, {}, 3, -2, 2, 8, Level::Easy};
    // 2(x − y)² + 3x and −x² − (y − 3) at (3|−2): 59 and −4; at (−4|1): 38 and −14.
    const TableTask hard{{}, {}, 2, 3, -1, -3, Level::Hard};
    const TableTask negative{{}, {}, -1, -5, 2, 4, Level::Hard};
    const std::string minus = "Das Minus vor der Klammer gilt für jeden Summanden in der Klammer.";
    const struct {
        const char *name;
        const TableTask &task;
        TableRow row;
        std::string tip;
    } cases[] = {
        {"3x at x = 2 as 32", easy, {"2", "4", "24", ""},
         "Zeile 1, Term 1: Zwischen Zahl und Variable steht ein Malpunkt: 3x heißt 3·2 = 6, nicht 32."},
        {"2y at y = 4 as 24", easy, {"2", "4", "", "30"},
         "Zeile 1, Term 2: Zwischen Zahl und Variable steht ein Malpunkt: 2y heißt 2·4 = 8, nicht 24."},
        {"a slip", easy, {"2", "4", "-3", "15"}, ""},
        {"3 − (−2) as 1", hard, {"3", "-2", "11", ""}, "Zeile 1, Term 1: Eine negative Zahl abzuziehen heißt, ihren Betrag zu addieren: 3 − (−2) = 3 + 2 = 5."},
        {"(x − y)² as x² − y²", hard, {"3", "-2", "19", ""},
         "Zeile 1, Term 1: Rechne zuerst die Klammer aus und quadriere dann ihren Wert: (x − y)² ist nicht x² − y²."},
        {"−x² at x = −4 as 16", hard, {"-4", "1", "", "18"},
         "Zeile 1, Term 2: Setze negative Zahlen in Klammern: (−4)² = 16, aber −4² = −16."},
        {"−(y − 3) as −y − 3", hard, {"-4", "1", "", "-20"}, "Zeile 1, Term 2: " + minus},
        {"a slip at schwer", hard, {"-4", "1", "166", ""}, ""},
        // −(x − y)² − 5x at (−2|1): −9 + 10 = 1.
        {"−5·(−2) as −10", negative, {"-2", "1", "-19", ""}, "Zeile 1, Term 1: Minus mal Minus ergibt Plus: −5·(−2) = 10."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TableMistake(c.task, {{c.row, {}, {}}}), c.tip) << c.name;
}

// No named mistake is ever given for a right answer: every task of the slope, graph and
// table trainers, answered rightly in the ways pupils write right answers.
std::vector<std::string> RightTexts(Rational r)
{
    std::vector<std::string> texts = {RationalText(r), ExactText(r), " " + RationalText(r) + " "};
    // Doubling numerator and denominator gives an unreduced fraction of the same value, 3/2
    // becoming 6/4. A whole number gets a decimal place instead, 3 becoming 3,0.
    if (r.Den() != 1)
        texts.push_back(std::to_string(2 * r.Num()) + "/" + std::to_string(2 * r.Den()));
    else
        texts.push_back(RationalText(r) + ",0");
    // Pupils may paste the typographic minus, so a negative value is also written with that sign
    // before its magnitude.
    if (r.Num() < 0)
        texts.push_back("\u2212" + RationalText(Neg(r)));
    return texts;
}

TEST(NoMistakeForARightAnswer, SlopeTwoPointsAndIntercept)
{
    for (std::int32_t px = -5; px <= 5; ++px)
        for (std::int32_t py = -5; py <= 5; ++py)
            for (std::int32_t qx = -5; qx <= 5; ++qx)
                for (std::int32_t qy = -5; qy <= 5; ++qy) {
                    const TPoint P{px, py}, Q{qx, qy};
                    if (px == qx)
                        continue;
                    const Linear line = LineThroughPoints(P, Q);
                    const std::string rise = std::to_string(qy - py), run = std::to_string(qx - px);
                    const std::string fall = std::to_string(py - qy), back = std::to_string(px - qx);
                    for (const std::string &m : RightTexts(line.a)) {
                        ASSERT_EQ(SlopeMistake(P, Q, {m, rise, run}), "") << m;
                        ASSERT_EQ(SlopeMistake(P, Q, {m, fall, back}), "") << m;
                        for (const std::string &c : RightTexts(line.b))
                            ASSERT_EQ(TwoPointsMistake(P, Q, m, c), "") << m << " " << c;
                    }
                    for (const std::string &c : RightTexts(line.b))
                        for (const std::string &typed : {c, "c = " + c, "c=" + c, " C = " + c})
                            ASSERT_EQ(InterceptTip(P, Q, typed), "Der y-Achsenabschnitt ist richtig.") << typed;
                }
}

// No verdict of intercept mode says "falsch" and then names the pupil's own value.
TEST(InterceptTip, NeverContradictsItsOwnValue)
{
    const std::string wrong = "Der y-Achsenabschnitt ist falsch. Er ist c = ";
    for (std::int32_t px = -5; px <= 5; ++px)
        for (std::int32_t qx = -5; qx <= 5; ++qx)
            for (std::int32_t py : {-4, 0, 3})
                for (std::int32_t qy : {-5, 1, 5}) {
                    if (px == qx)
                        continue;
                    const TPoint P{px, py}, Q{qx, qy};
                    const Rational c = LineThroughPoints(P, Q).b;
                    const Rational near[] = {c, *Add(c, Rational(1)), Neg(c), *Add(c, *Rational::Make(1, 100))};
                    for (const Rational value : near)
                        for (const std::string &text : RightTexts(value))
                            for (const std::string &typed : {text, "c = " + text, "c=" + text}) {
                                const std::string tip = InterceptTip(P, Q, typed);
                                if (tip.rfind(wrong, 0) != 0)
                                    continue;
                                // "… c = −9." or "… c = 1/3. Das ist die Nullstelle …"
                                std::string named = tip.substr(wrong.size());
                                named = named.substr(0, std::min(named.find(". "), named.size() - 1));
                                const auto said = ReadExactNumber(named);
                                ASSERT_TRUE(said) << tip;
                                ASSERT_NE(*said, value) << typed << ": " << tip;
                                // the program's own sentence: the long minus, the decimal comma
                                ASSERT_EQ(named.find_first_of("-."), std::string::npos) << tip;
                            }
                }
}

TEST(NoMistakeForARightAnswer, GraphAndEquation)
{
    for (std::int32_t m = -5; m <= 5; ++m)
        for (std::int32_t c = -5; c <= 5; ++c) {
            for (const std::string &slope : RightTexts(Rational(m)))
                for (const std::string &intercept : RightTexts(Rational(c)))
                    ASSERT_EQ(EquationMistake(slope, intercept, Rational(m), c), "") << slope << " " << intercept;
            // Points of the line, and points up to 9 pixels above or below them (0.18 units).
            std::vector<TPoint> clicks;
            for (std::int32_t x = -5; x <= 5; ++x)
                for (std::int32_t dy : {-9, 0, 9})
                    if (const std::int32_t y = m * x + c; y >= -5 && y <= 5)
                        clicks.push_back({plane::PixelX(x), plane::PixelY(y) + dy});
            for (const TPoint first : clicks)
                for (const TPoint second : clicks)
                    ASSERT_EQ(GraphMistake(Rational(m), c, 2, first, second), "");
        }
    // Proportional functions: the slopes the trainer sets, read off and drawn rightly.
    for (std::int32_t num = -5; num <= 5; ++num)
        for (std::int32_t den = 1; den <= 4; ++den) {
            if (num == 0)
                continue;
            const Rational m = *Rational::Make(num, den);
            for (const std::string &slope : RightTexts(m))
                ASSERT_EQ(ProportionalMistake(m, false, slope, std::nullopt), "") << slope;
            for (std::int32_t x = -4; x <= 4; ++x)
                if (x != 0 && (x * num) % den == 0 && x * num / den >= -5 && x * num / den <= 5) {
                    ASSERT_EQ(ProportionalMistake(m, true, "", Pixel(x, x * num / den)), "") << num << "/" << den;
                }
        }
}

TEST(NoMistakeForARightAnswer, ValueTable)
{
    for (std::int32_t A : {-2, -1, 1})
        for (std::int32_t B = -10; B <= 9; ++B)
            for (std::int32_t C : {-2, -1, 1})
                for (std::int32_t D = -10; D <= 9; ++D) {
                    if (B == 0 || D == 0)
                        continue;
                    std::array<TableRow, 3> rows;
                    std::size_t filled = 0;
                    for (std::int32_t x = -4; x <= 3; ++x)
                        for (std::int32_t y = -4; y <= 3; ++y) {
                            rows[filled++] = {std::to_string(x), std::to_string(y),
                                              std::to_string(FirstTermValue(A, B, x, y)),
                                              std::to_string(SecondTermValue(C, D, x, y))};
                            if (filled == rows.size()) {
                                ASSERT_EQ(TableMistake({{}, {}, A, B, C, D}, rows), "");
                                filled = 0;
                            }
                        }
                }
    // The terms of leicht and schwer, over their ranges of x and y.
    for (Level level : {Level::Easy, Level::Hard})
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            RandomSource random(seed);
            const TableTask task = DrawTableAt(random, level);
            std::array<TableRow, 3> rows;
            for (std::int32_t x = -5; x <= 5; ++x)
                for (std::int32_t y = -5; y <= 5; ++y) {
                    rows[0] = {std::to_string(x), std::to_string(y), std::to_string(TermValue(task, 0, x, y)),
                               std::to_string(TermValue(task, 1, x, y))};
                    ASSERT_EQ(TableMistake(task, rows), "") << TableText(task);
                }
        }
}

} // namespace
