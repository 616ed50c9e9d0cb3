/*
 * Checks the rules that judge a pupil's answers about straight lines: clicked pixels, typed slopes
 * and intercepts, and the German sentences returned for them. Tables of hand-picked edge cases
 * stand beside loops that sweep whole ranges of small lines and grid points and work out the
 * expected result on their own. Clicks are pixels on a plane with 50 pixels to the unit, its
 * origin at pixel (300, 270) and pixel y growing downwards, while slopes are exact Rational
 * values. Verdict, yes/no and tip functions are often called on the same input, so a change to one
 * that leaves the others behind fails here. The tests share constants and stateless helpers, so
 * their order does not matter.
 */
#include "helpers/plane.h"
#include "rules/crosshair.h"
#include "rules/graph.h"
#include "rules/mistakes.h"
#include "rules/wording.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

// The second half carries "der" only where the second point is wrong. The verdicts are compared as
// whole texts, so even this small difference in wording has to be kept.
const char kBothRight[] = "Der 1. Punkt ist richtig und 2. Punkt ist richtig";
const char kFirstWrong[] = "Der 1. Punkt ist falsch und 2. Punkt ist richtig";
const char kSecondWrong[] = "Der 1. Punkt ist richtig und der 2. Punkt ist falsch";
const char kBothWrong[] = "Der 1. Punkt ist falsch und der 2. Punkt ist falsch";

// With 50 pixels to the unit a pixel is worth 2 hundredths, so PixelX(-5) is 300 − 250 = 50 and
// HundredthsY(295) is (270 − 295)·2 = −50. Pixel y grows downwards, which is why y is subtracted
// from the origin and x is added to it.
TEST(Plane, PixelsAndUnitsMapBothWays)
{
    EXPECT_EQ(plane::PixelX(-5), 50);
    EXPECT_EQ(plane::PixelY(5), 20);
    EXPECT_EQ(plane::PixelY(-0.5), 295);
    EXPECT_EQ(plane::PixelY(0.25), 258);   // 257.5 rounds to the even 258
    EXPECT_EQ(plane::PixelY(-0.75), 308);  // 307.5 rounds to the even 308
    EXPECT_EQ(plane::HundredthsX(301), 2);
    EXPECT_EQ(plane::HundredthsY(295), -50);
    // At the ends of a pixel's type the difference from the origin still holds.
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The expected value is widened before the subtraction, because kMin − 300 no longer fits in
    // 32 bits. The functions have to widen at the same point; widening only the result would be
    // too late.
    EXPECT_EQ(plane::HundredthsX(kMin), (std::int64_t{kMin} - 300) * 2);
    EXPECT_EQ(plane::HundredthsX(kMax), (std::int64_t{kMax} - 300) * 2);
    EXPECT_EQ(plane::HundredthsY(kMin), (270 - std::int64_t{kMin}) * 2);
    EXPECT_EQ(plane::HundredthsY(kMax), (270 - std::int64_t{kMax}) * 2);
}

// Every task of graph-drawing mode and every column of the window: the pixels
// exactly 10 above and below the line are 0.2 off and wrong, 9 off are right.
TEST(OnGraph, ExactlyTwoTenthsOffIsWrongForEveryTaskAndColumn)
{
    // Counts the edge pixels checked, so that the total at the end proves the sweep covered 100
    // lines, 980 columns and both sides: 196000 checks. Changing a loop range means changing that
    // product too.
    int edges = 0;
    for (std::int32_t m = -5; m <= 4; ++m)
        for (std::int32_t c = -5; c <= 4; ++c)
            for (std::int32_t x = 0; x < 980; ++x) {
                // A slope of m climbs m pixels per pixel, so no scaling is needed and the line
                // meets each column at a whole pixel. For m = 2, c = 1 and x = 350 this is 270 −
                // 100 − 50 = 120, the point (1 | 3).
                const std::int32_t y = 270 - m * (x - 300) - 50 * c;  // the line's pixel in this column
                ASSERT_TRUE(OnGraph(Rational(m), c, {x, y}));
                for (const std::int32_t off : {-9, 9})
                    ASSERT_TRUE(OnGraph(Rational(m), c, {x, y + off})) << m << " " << c << " " << x << " " << off;
                // Ten pixels are 10·0.02 = 0.2 units, and the comparison is strict: an offset
                // equal to the tolerance already fails. The offset is vertical, so the same limit
                // holds however steep the line is.
                for (const std::int32_t off : {-10, 10}) {
                    ASSERT_FALSE(OnGraph(Rational(m), c, {x, y + off})) << m << " " << c << " " << x << " " << off;
                    ++edges;
                }
            }
    EXPECT_EQ(edges, 100 * 980 * 2);
}

// Lines and pixels at the ends of their types: m·x and c·100 overflow 32 and 64 bits.
TEST(OnGraph, HoldsAtTheLimitsOfWholeNumbers)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Each row drives one intermediate result out of range. With m = kMax and one pixel to the
    // right of the origin the line is already at about 43 million, while with x = 0 only the
    // intercept counts, and kMin·100 needs more than 32 bits. A wrapped product could land near
    // the pixel's height and turn a far miss into a hit.
    const struct {
        std::int32_t m, c;
        TPoint pixel;
        bool on;
    } cases[] = {
        {0, kMax, {300, 270}, false},         // y = c lies far above the origin
        {0, 0, {300, kMin}, false},           // far above the x axis
        {0, 0, {kMax, 270}, true},            // far along it
        {0, 0, {kMin, 265}, true},            // 0.1 above it at the far left
        {kMax, 0, {301, 270}, false},         // 0.02·m is no small number
        {kMax, kMin, {300, 270}, false},      // c·100 beyond 32 bits
        {1, 0, {kMax, 270 - (kMax - 300)}, true},  // y = x at the window's far right
        {kMin, 0, {kMin, 270}, false},        // m·x just beyond 64 bits
        {kMax, kMax, {kMin, kMin}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OnGraph(Rational(c.m), c.c, c.pixel), c.on) << c.m << " " << c.c << " " << c.pixel.X << " " << c.pixel.Y;
}

// A fraction's line judged exactly: a pixel exactly 0.2 above or below the line is
// wrong, one a pixel nearer right, where floating point would come out either way.
TEST(OnGraph, FractionalSlopesExactlyAtTheTolerance)
{
    // The rows come in pairs of neighbouring pixels on either side of the limit. For y = x/2 at x
    // = 1, pixel 255 is y = 0.3 and exactly 0.2 off, while 254 is 0.32 and 0.18 off. With thirds
    // the limit falls between two pixels: for y = 2/3, pixel 226 is 0.88 and about 0.213 off, 227
    // is 0.86 and about 0.193 off.
    const struct {
        std::int64_t p, q;
        std::int32_t c;
        TPoint pixel;
        bool on;
    } cases[] = {
        {1, 2, 0, {350, 255}, false}, {1, 2, 0, {350, 254}, true},  // y = 1/2 at x = 1: 0.3 and 0.32
        {1, 2, 0, {350, 235}, false}, {1, 2, 0, {350, 236}, true},  // 0.7 and 0.68
        {3, 4, 0, {400, 205}, false}, {3, 4, 0, {400, 204}, true},  // y = 1.5 at x = 2
        {3, 4, 0, {400, 185}, false}, {3, 4, 0, {400, 186}, true},
        {-1, 3, 1, {350, 226}, false}, {-1, 3, 1, {350, 227}, true},  // y = 2/3 at x = 1
        {-1, 3, 1, {350, 246}, true},  {-1, 3, 1, {350, 247}, false},
        {5, 3, -4, {450, 220}, true},  {5, 3, -4, {450, 230}, false},  // y = 1 at x = 3: 0.8
    };
    // Make yields an optional, which is dereferenced unchecked here, so a row must hold a fraction
    // that can be formed: a zero denominator has no place in the table.
    for (const auto &c : cases)
        EXPECT_EQ(OnGraph(*Rational::Make(c.p, c.q), c.c, c.pixel), c.on)
            << c.p << "/" << c.q << " " << c.c << " at " << c.pixel.X << " " << c.pixel.Y;
}

TEST(Plane, NextGridLineFromALineAndFromBetweenLines)
{
    const struct {
        std::int32_t at;
        int direction;
        std::int32_t next;
    } cases[] = {
        {300, 1, 350}, {300, -1, 250},  // from a line to its neighbours
        {303, 1, 350}, {303, -1, 300},  // from between, to the nearer line on that side
        {297, 1, 300}, {297, -1, 250},
        {-1, 1, 0},    {-1, -1, -50},  // left of the first line of the area
        {0, -1, -50},  {549, 1, 550},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plane::NextLine(c.at, 300, 50, c.direction), c.next) << c.at << " " << c.direction;
}

TEST(PointsVerdict, ClickedPointsAreJudgedWithinTheVerticalTolerance)
{
    struct Case {
        std::int32_t m, c;
        TPoint first, second;
        const char *verdict;
    };
    // Only the vertical distance counts, so a steep line leaves little room sideways. On y = -5x +
    // 1 one pixel to the right is x = 0.02, where the line is at 0.9, 0.1 from the clicked y = 1
    // and right. Three pixels to the left is x = −0.06, where the line is at 1.3, 0.3 off and
    // wrong.
    const Case cases[] = {
        {2, 1, {350, 120}, {250, 320}, kBothRight},
        {2, 1, {350, 131}, {250, 320}, kFirstWrong},
        {2, 1, {350, 200}, {100, 100}, kBothWrong},
        {0, 1, {100, 229}, {100, 211}, kBothRight},    // 9 pixels below and above y = 1
        {0, 1, {100, 231}, {100, 209}, kBothWrong},    // 11 pixels off
        {0, 1, {100, 220}, {100, 220}, kBothRight},    // the same pixel twice
        {-5, 1, {301, 220}, {297, 220}, kSecondWrong}, // 1 and 3 pixels aside at the line's y
        {-5, 1, {303, 220}, {299, 220}, kFirstWrong},
        {-4, -3, {300, 420}, {0, 0}, kSecondWrong},    // (0, 0) lies at x = -6, y = 5.4
    };
    for (const Case &c : cases)
        EXPECT_EQ(PointsVerdict(Rational(c.m), c.c, c.first, c.second), c.verdict) << c.m << " " << c.c;
}

TEST(SpokenEquation, SaysTheShownEquationAndANumberWhereTheSlopeIsZero)
{
    // The size of kMin, 2147483648, does not fit in 32 bits. Writing the intercept as a minus sign
    // followed by its size therefore needs a wider type than the value came in.
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t m, c;
        const char *spoken;
    } cases[] = {
        {2, 3, "y(x) = 2x + 3"},   {-1, -4, "y(x) = -x - 4"}, {1, 0, "y(x) = x"},   {-3, 4, "y(x) = -3x + 4"},
        {-5, -1, "y(x) = -5x - 1"}, {4, 1, "y(x) = 4x + 1"},   {-1, 0, "y(x) = -x"},
        {0, 3, "y(x) = 3"},        {0, -2, "y(x) = -2"},       {0, 0, "y(x) = 0"},   {0, -5, "y(x) = -5"},
        {kMin, kMin, "y(x) = -2147483648x - 2147483648"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SpokenEquation(Rational(c.m), c.c), c.spoken) << c.m << " " << c.c;
}

// Read as numbers, as every other mode reads them: y = 3x − 4.
TEST(EquationVerdict, SlopeAndInterceptAreReadAsNumbers)
{
    const char *right = "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig";
    struct Case {
        const char *slope, *intercept, *verdict, *tip;
    };
    // Spaces around a number, a leading plus or zero, comma or point and both minus signs leave an
    // answer right, but a space between sign and digits makes it unreadable. The tip depends on
    // the kind of error: an unreduced fraction is right yet still gets one, unreadable text is
    // quoted back, and swapped values are explained. An empty field is wrong without a tip, and so
    // is a plain wrong number such as 3,1.
    const Case cases[] = {
        {"3", "-4", right, ""},
        {" 3", "−4", right, ""},
        {"3 ", "-4,0", right, ""},
        {"+3", "−4.0", right, ""},
        {"03", "-4", right, ""},
        {"3.0", "-4", right, ""},
        {"3,0", " -4 ", right, ""},
        {"6/2", "-4", right, "Kürze noch: 3."},
        {"3", "-8/2", right, "Kürze noch: −4."},
        {"3", "", "Die Steigung ist richtig und der y-Achsenabschnitt ist falsch", ""},
        {"3", "- 4", "Die Steigung ist richtig und der y-Achsenabschnitt ist falsch", "„- 4“ ist keine Zahl."},
        {"drei", "-4", "Die Steigung ist falsch und der y-Achsenabschnitt ist richtig", "„drei“ ist keine Zahl."},
        {"", "4", "Die Steigung ist falsch und der y-Achsenabschnitt ist falsch", ""},
        {"3,1", "-4", "Die Steigung ist falsch und der y-Achsenabschnitt ist richtig", ""},
        {"-4", "3", "Die Steigung ist falsch und der y-Achsenabschnitt ist falsch",
         "Steigung und y-Achsenabschnitt sind vertauscht: c gibt an, wo die Gerade die y-Achse schneidet, m sagt, "
         "wie steil die Gerade ist."},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EquationVerdict(c.slope, c.intercept, Rational(3), -4), c.verdict) << c.slope << "|" << c.intercept;
        // One side is wrapped in std::string so that the characters are compared; two const char
        // pointers would be compared by address.
        EXPECT_EQ(EquationRight(c.slope, c.intercept, Rational(3), -4), c.verdict == std::string(right));
        EXPECT_EQ(EquationTip(c.slope, c.intercept, Rational(3), -4), c.tip) << c.slope << "|" << c.intercept;
    }
    // y = 2x − 3, as the teacher typed it
    for (const char *slope : {"2", "+2", " 2", "2,0", "2.0", "4/2"})
        for (const char *intercept : {"\u22123", "-3", "\u22123,0"})
            EXPECT_TRUE(EquationRight(slope, intercept, Rational(2), -3)) << slope << " " << intercept;
    EXPECT_EQ(EquationTip("zwei", "-3", Rational(2), -3), "„zwei“ ist keine Zahl.");
}

// A fraction's slope typed as a fraction or as the decimal that equals it exactly;
// a decimal that only comes near it is wrong, and `Tipp` says it is rounded.
TEST(EquationVerdict, FractionalSlopesAreJudgedExactly)
{
    const char *right = "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig";
    const char *slopeWrong = "Die Steigung ist falsch und der y-Achsenabschnitt ist richtig";
    // The quoted input goes in front of this text, so each expected tip repeats exactly what was
    // typed, comma or point included.
    const std::string rounded = " ist gerundet. Gib die Steigung genau an, am besten als Bruch.";
    const Rational threeQuarters = *Rational::Make(3, 4), third = *Rational::Make(1, 3);
    const Rational minusTwoThirds = *Rational::Make(-2, 3);
    // A decimal counts as rounded if it is the slope rounded or cut off at the digits typed: for
    // −2/3 both -0,67 and -0,66 get the tip. For 1/3, 0,34 is neither and is simply wrong. Typing
    // more digits does not help, so 0,3333333333 stays wrong too. A minus is read before the
    // numerator but not before the denominator, so 2/-3 is no number.
    const struct {
        Rational m;
        std::int32_t c;
        const char *slope, *intercept, *verdict;
        std::string tip;
    } cases[] = {
        {threeQuarters, -2, "3/4", "-2", right, ""},
        {threeQuarters, -2, " 3 / 4 ", "−2", right, ""},
        {threeQuarters, -2, "+3/4", "-4/2", right, "Kürze noch: −2."},
        {threeQuarters, -2, "0,75", "-2", right, ""},
        {threeQuarters, -2, "0.75", "-2,0", right, ""},
        {threeQuarters, -2, "6/8", "-2", right, "Kürze noch: 3/4."},
        {threeQuarters, -2, "0,8", "-2", slopeWrong, "„0,8“" + rounded},
        {threeQuarters, -2, "0,7", "-2", slopeWrong, "„0,7“" + rounded},
        {threeQuarters, -2, "0,76", "-2", slopeWrong, ""},
        {threeQuarters, -2, "3/5", "-2", slopeWrong, ""},
        {third, 0, "1/3", "0", right, ""},
        {third, 0, "2/6", "0", right, "Kürze noch: 1/3."},
        {third, 0, "0,33", "0", slopeWrong, "„0,33“" + rounded},
        {third, 0, "0,3333333333", "0", slopeWrong, "„0,3333333333“" + rounded},
        {third, 0, "0.3", "0", slopeWrong, "„0.3“" + rounded},
        {third, 0, "0,34", "0", slopeWrong, ""},
        {minusTwoThirds, 1, "−2/3", "1", right, ""},
        {minusTwoThirds, 1, "-2/3", "1", right, ""},
        {minusTwoThirds, 1, "2/-3", "1", slopeWrong, "„2/-3“ ist keine Zahl."},
        {minusTwoThirds, 1, "-0,67", "1", slopeWrong, "„-0,67“" + rounded},
        {minusTwoThirds, 1, "-0,66", "1", slopeWrong, "„-0,66“" + rounded},
        {minusTwoThirds, 1, "", "1", slopeWrong, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(EquationVerdict(c.slope, c.intercept, c.m, c.c), c.verdict) << c.slope << "|" << c.intercept;
        EXPECT_EQ(EquationRight(c.slope, c.intercept, c.m, c.c), c.verdict == std::string(right)) << c.slope;
        EXPECT_EQ(EquationTip(c.slope, c.intercept, c.m, c.c), c.tip) << c.slope << "|" << c.intercept;
    }
}

// Every task of the mode: each right value in each of its written forms is right, and
// a value one off is wrong.
TEST(EquationVerdict, EveryTaskInEveryWrittenForm)
{
    // Six spellings of one value: plain, padded with spaces, with ",0", with ".0", as an unreduced
    // half such as "-6/2" for −3, and with an explicit sign. The typographic minus has to be put
    // before the bare digits, which is why they are built without a sign first. Zero takes the
    // plus branch and gives "+0".
    auto forms = [](std::int32_t v) {
        const std::string digits = std::to_string(v < 0 ? -v : v);
        std::vector<std::string> texts = {std::to_string(v), " " + std::to_string(v) + " ", std::to_string(v) + ",0",
                                          std::to_string(v) + ".0", std::to_string(2 * v) + "/2"};
        if (v < 0)
            texts.push_back("\u2212" + digits);
        else
            texts.push_back("+" + digits);
        return texts;
    };
    for (std::int32_t m = -5; m <= 5; ++m)
        for (std::int32_t c = -5; c <= 5; ++c) {
            // Slope and intercept forms are crossed, 36 pairs for each line, so that the spelling
            // of one field cannot change how the other is read.
            for (const std::string &slope : forms(m))
                for (const std::string &intercept : forms(c)) {
                    ASSERT_TRUE(EquationRight(slope, intercept, Rational(m), c)) << slope << " " << intercept;
                    // An unreduced form earns a tip but is no mistake, so the mistake text has to
                    // stay empty for 2v/2 as well.
                    ASSERT_EQ(EquationMistake(slope, intercept, Rational(m), c), "") << slope << " " << intercept;
                }
            ASSERT_FALSE(EquationRight(std::to_string(m + 1), std::to_string(c), Rational(m), c));
            ASSERT_FALSE(EquationRight(std::to_string(m), std::to_string(c - 1), Rational(m), c));
        }
}

// The third argument is the number of points clicked so far. Below two the points passed along
// must be ignored: with counts 0 and 1 both are on the line, yet the verdict asks for more clicks
// and the answer is not right.
TEST(ClickedPointsVerdict, JudgesOnlyAPairClickedForTheTask)
{
    // y = 2x + 1: (1 | 3) and (0 | 1) lie on it
    const TPoint on{350, 120}, alsoOn{300, 220}, off{350, 200};
    EXPECT_EQ(ClickedPointsVerdict(Rational(2), 1, 0, on, on), "Klicke noch zwei Punkte auf der Geraden an");
    EXPECT_EQ(ClickedPointsVerdict(Rational(2), 1, 1, on, on), "Klicke noch einen Punkt auf der Geraden an");
    EXPECT_EQ(ClickedPointsVerdict(Rational(2), 1, 2, on, off), kSecondWrong);
    // All right only with both points of a pair on the line.
    EXPECT_FALSE(ClickedPointsRight(Rational(2), 1, 1, on, on));
    // The wrong point is tried in both places, so that judging just the first or just the second
    // would be noticed.
    EXPECT_FALSE(ClickedPointsRight(Rational(2), 1, 2, on, off));
    EXPECT_FALSE(ClickedPointsRight(Rational(2), 1, 2, off, on));
    EXPECT_TRUE(ClickedPointsRight(Rational(2), 1, 2, on, alsoOn));
}

// One point clicked twice, or two points less than a unit apart, draw no line: no answer.
TEST(ClickedPointsVerdict, PointsTooCloseAreNoAnswer)
{
    const std::string tooClose = "Die beiden Punkte liegen zu dicht beieinander. Klicke zwei Punkte der Geraden an, "
                                 "die mindestens eine Einheit auseinanderliegen.";
    const TPoint at{300, 220};  // (0 | 1) on y = 2x + 1
    // Closeness is straight-line distance measured against 50 pixels, and exactly one unit is far
    // enough: 30 and 40 pixels give √(900 + 1600) = 50. It says nothing about lying on the line,
    // so the point one unit up passes here although it would be judged wrong.
    const struct {
        const char *what;
        TPoint second;
        bool close;
    } cases[] = {
        {"the same point twice", at, true},
        {"0.04 units apart", {301, 221}, true},
        {"49 pixels right", {349, 220}, true},
        {"30 and 40 pixels: one unit exactly", {330, 180}, false},
        {"one unit up, off the line", {300, 170}, false},
        {"(1 | 3), on the line", {350, 120}, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PointsTooClose(at, c.second), c.close) << c.what;
        // A pair is judged only with two clicks that are far enough apart. A close pair is not
        // right, but it is not recorded as a mistake either, hence the empty GraphMistake below.
        EXPECT_EQ(ClickedPointsJudged(2, at, c.second), !c.close) << c.what;
        if (c.close) {
            EXPECT_EQ(ClickedPointsVerdict(Rational(2), 1, 2, at, c.second), tooClose) << c.what;
            EXPECT_FALSE(ClickedPointsRight(Rational(2), 1, 2, at, c.second)) << c.what;
            EXPECT_EQ(GraphMistake(Rational(2), 1, 2, at, c.second), "") << c.what;
        }
    }
    // Every task: two lattice points of the line a unit or more apart are right, the same one twice is no answer.
    for (std::int32_t m = -5; m <= 4; ++m)
        for (std::int32_t c = -5; c <= 4; ++c)
            for (std::int32_t x1 = -5; x1 <= 5; ++x1)
                for (std::int32_t x2 = -5; x2 <= 5; ++x2) {
                    const std::int32_t y1 = m * x1 + c, y2 = m * x2 + c;
                    // Points outside the −5 to 5 grid are left out; a steep line such as y = 4x +
                    // 4 keeps only x = −2, −1 and 0.
                    if (y1 < -5 || y1 > 5 || y2 < -5 || y2 > 5)
                        continue;
                    const TPoint p1 = plane::Pixel({x1, y1}), p2 = plane::Pixel({x2, y2});
                    // Comparing x is enough, since both points lie on the same line: equal x means
                    // the same point, and different whole x puts them at least one unit apart.
                    const bool same = x1 == x2;
                    ASSERT_EQ(ClickedPointsRight(Rational(m), c, 2, p1, p2), !same) << m << " " << c << " " << x1 << " " << x2;
                    const std::string verdict = ClickedPointsVerdict(Rational(m), c, 2, p1, p2);
                    ASSERT_EQ(verdict, same ? tooClose : "Der 1. Punkt ist richtig und 2. Punkt ist richtig");
                }
}

// A number as the pupil may type it: "-2/3", or with a decimal comma where the value has an end.
std::string Fraction(Rational r, std::int64_t factor = 1)
{
    // The factor stretches numerator and denominator alike, so the value stays the same while the
    // text is unreduced: 2/3 with factor 3 becomes "6/9".
    return std::to_string(r.Num() * factor) + "/" + std::to_string(r.Den() * factor);
}

// Gives the exact decimal, or nothing if the expansion never ends. For −3/8 the scale grows to
// 1000 with 3 digits, the scaled value is −3·125 = −375, and the comma goes before the last three
// digits: "-0,375".
std::optional<std::string> DecimalComma(Rational r)
{
    // A fraction in lowest terms has a finite decimal only if its denominator consists of twos and
    // fives. This test must come before the scale loop, which would find no power of ten divisible
    // by 3, for example, and would not end properly.
    std::int64_t rest = r.Den();
    for (const std::int64_t prime : {2, 5})
        while (rest % prime == 0)
            rest /= prime;
    if (rest != 1)
        return std::nullopt;
    std::int64_t scale = 1;
    int digits = 0;
    for (; scale % r.Den() != 0; scale *= 10)
        ++digits;
    const std::int64_t scaled = r.Num() * (scale / r.Den());
    std::string all = std::to_string(scaled < 0 ? -scaled : scaled);
    // The sign is kept apart so that the padding zeros go between it and the digits.
    const std::string sign = scaled < 0 ? "-" : "";
    if (digits == 0)
        return sign + all;
    // At least one digit must remain before the comma: 1/20 scales to 5 with two digits, and "5"
    // is padded to "005" to give "0,05".
    while (static_cast<int>(all.size()) <= digits)
        all.insert(0, "0");
    return sign + all.substr(0, all.size() - digits) + "," + all.substr(all.size() - digits);
}

TEST(TwoPointsVerdict, EveryPairOfLatticePointsIsJudgedByExactValue)
{
    const std::string both = "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig";
    const std::string slopeWrong = "Die Steigung ist falsch und der y-Achsenabschnitt ist richtig";
    const std::string interceptWrong = "Die Steigung ist richtig und der y-Achsenabschnitt ist falsch";
    const Rational hundredth = *Rational::Make(1, 100);
    int decimals = 0;
    for (int px = -5; px <= 5; ++px)
        for (int py = -5; py <= 5; ++py)
            for (int qx = -5; qx <= 5; ++qx)
                for (int qy = -5; qy <= 5; ++qy) {
                    // Two points with equal x, the same point twice among them, have no slope, so
                    // they are skipped before the line is computed.
                    if (qx == px)
                        continue;
                    // These points hold grid units, not pixels as in the click tests, so they go
                    // to the rules without conversion.
                    const TPoint P{px, py}, Q{qx, qy};
                    const Linear line = LineThroughPoints(P, Q);
                    const Rational m = line.a, c = line.b;
                    // On the line, exactly.
                    ASSERT_EQ(*Add(*Mul(m, Rational(px)), c), Rational(py));
                    ASSERT_EQ(*Add(*Mul(m, Rational(qx)), c), Rational(qy));
                    const std::string where = "P(" + std::to_string(px) + "|" + std::to_string(py) + ") Q("
                                              + std::to_string(qx) + "|" + std::to_string(qy) + ")";
                    ASSERT_EQ(TwoPointsVerdict(P, Q, RationalText(m), RationalText(c)), both) << where;
                    // Unreduced on purpose, with different factors for the two fields: the verdict
                    // has to compare values, not texts.
                    ASSERT_EQ(TwoPointsVerdict(P, Q, Fraction(m, 3), Fraction(c, 2)), both) << where;
                    if (const auto dm = DecimalComma(m), dc = DecimalComma(c); dm && dc) {
                        ASSERT_EQ(TwoPointsVerdict(P, Q, " " + *dm + " ", *dc), both) << where << " " << *dm;
                        ++decimals;
                    }
                    // Typed answers have no tolerance, unlike clicks: one hundredth too much in
                    // the slope is wrong, and the other field must still be called right.
                    ASSERT_EQ(TwoPointsVerdict(P, Q, RationalText(*Add(m, hundredth)), RationalText(c)), slopeWrong)
                        << where;
                    ASSERT_EQ(TwoPointsVerdict(P, Q, RationalText(m), RationalText(*Sub(c, hundredth))),
                              interceptWrong)
                        << where;
                    // Zero is its own negative, so flipping the sign would give the right answer
                    // again.
                    if (!m.IsZero()) {
                        ASSERT_EQ(TwoPointsVerdict(P, Q, RationalText(Neg(m)), RationalText(c)), slopeWrong) << where;
                    }
                    if (!c.IsZero()) {
                        ASSERT_EQ(TwoPointsVerdict(P, Q, RationalText(m), RationalText(Neg(c))), interceptWrong)
                            << where;
                    }
                }
    // The decimal check runs only where both values have a finite decimal. This bound keeps the
    // test from passing with that branch hardly ever entered.
    EXPECT_GT(decimals, 1000);
}

TEST(TwoPointsVerdict, ReadsTheNotationsAndSaysWhatItCouldNotRead)
{
    // P(2 | 3), Q(-1 | 4): m = -1/3, c = 11/3. P(1 | 1), Q(3 | 6): m = 5/2, c = -3/2.
    struct Case {
        TPoint P, Q;
        const char *slope, *intercept, *verdict;
    };
    // Three kinds of wrong are told apart: a readable number with another value, text that cannot
    // be read, and an empty field, which includes one of spaces only. A zero denominator counts as
    // unreadable. The minus bytes stand in a literal of their own because a hex escape would
    // otherwise take in the digit 1 after them. In the rows with 32-bit ends the coordinates
    // differ by 2^32 − 1, so the differences need 64 bits.
    const Case cases[] = {
        {{2, 3}, {-1, 4}, "-1/3", "11/3", "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig"},
        {{2, 3}, {-1, 4}, " -2 / 6 ", "+22/6", "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig"},
        {{2, 3}, {-1, 4}, "\xe2\x88\x92" "1/3", "11/3", "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig"},
        {{2, 3}, {-1, 4}, "-0,33", "3,67", "Die Steigung ist falsch und der y-Achsenabschnitt ist falsch"},
        {{1, 1}, {3, 6}, "2,5", "-1.5", "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig"},
        {{1, 1}, {3, 6}, "5/2", "", "Die Steigung ist richtig und der y-Achsenabschnitt ist falsch (keine Eingabe)"},
        {{1, 1}, {3, 6}, "5/2x", "  ",
         "Die Steigung ist falsch (Eingabe nicht lesbar) und der y-Achsenabschnitt ist falsch (keine Eingabe)"},
        {{1, 1}, {3, 6}, "5/0", "-3/2", "Die Steigung ist falsch (Eingabe nicht lesbar) und der y-Achsenabschnitt ist richtig"},
        {{1, 1}, {3, 6}, "2.5", "1,5-", "Die Steigung ist richtig und der y-Achsenabschnitt ist falsch (Eingabe nicht lesbar)"},
        {{0, 4}, {5, 4}, "0", "4", "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig"},
        {{0, 4}, {5, 4}, "-0", "4,0", "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig"},
        // 18 digits are read exactly; 19 and more are refused, never wrapped (2^64 + 4)
        {{0, 4}, {5, 4}, "0/999999999999999999", "399999999999999996/99999999999999999",
         "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig"},
        {{0, 4}, {5, 4}, "0,000000000000000000", "18446744073709551620",
         "Die Steigung ist falsch (Eingabe nicht lesbar) und der y-Achsenabschnitt ist falsch (Eingabe nicht lesbar)"},
        // the ends of 32 bits: the line through them, exactly
        {{-2147483647 - 1, -2147483647 - 1}, {2147483647, 2147483647}, "1", "0",
         "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig"},
        {{-2147483647 - 1, 2147483647}, {2147483647, -2147483647 - 1}, "-1", "-1",
         "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TwoPointsVerdict(c.P, c.Q, c.slope, c.intercept), c.verdict) << c.slope << "|" << c.intercept;
        // The first row's verdict is the fully right one and serves as the reference, so that row
        // has to stay first.
        EXPECT_EQ(TwoPointsRight(c.P, c.Q, c.slope, c.intercept), c.verdict == std::string(cases[0].verdict))
            << c.slope << "|" << c.intercept;
    }
}

// The slopes of the proportional tasks: a line through (den | num) of the grid, |m| at most 4.
std::vector<Rational> OriginSlopes()
{
    std::vector<Rational> slopes;
    for (std::int64_t num = -5; num <= 5; ++num)
        for (std::int64_t den = 1; den <= 4; ++den)
            if (num != 0 && std::gcd(num, den) == 1 && (num < 0 ? -num : num) <= 4 * den)
                slopes.push_back(*Rational::Make(num, den));
    return slopes;
}

TEST(ProportionalPointVerdict, EveryLatticePointOfTheLineIsRightTheOriginAndPointsOffItAreNot)
{
    const std::string right = "Der Punkt ist richtig", wrong = "Der Punkt ist falsch";
    const std::string origin = "Jede Ursprungsgerade geht durch den Ursprung: klicke einen anderen Punkt der Geraden an";
    const std::vector<Rational> slopes = OriginSlopes();
    ASSERT_EQ(slopes.size(), 28u);
    for (const Rational m : slopes) {
        int onLine = 0;
        for (int x = -5; x <= 5; ++x)
            for (int y = -5; y <= 5; ++y) {
                const TPoint pixel{plane::PixelX(x), plane::PixelY(y)};
                // The expected result comes from exact arithmetic on grid units, independent of
                // the pixel tolerance under test.
                const bool on = Rational::Make(y, 1) == Mul(m, Rational(x));
                const std::string where = RationalText(m) + " at (" + std::to_string(x) + "|" + std::to_string(y) + ")";
                if (x == 0 && y == 0) {
                    EXPECT_EQ(ProportionalPointVerdict(m, pixel), origin) << where;
                    EXPECT_FALSE(ProportionalPointRight(m, pixel)) << where;
                    continue;
                }
                EXPECT_EQ(ProportionalPointVerdict(m, pixel), on ? right : wrong) << where;
                EXPECT_EQ(ProportionalPointRight(m, pixel), on) << where;
                onLine += on ? 1 : 0;
                // A grid point on the line other than the origin has x at least one unit from 0,
                // so moving it 9 or 11 pixels up or down cannot bring it into the zone around the
                // origin, which has a verdict of its own.
                if (on) {
                    // 9 pixels above or below is 0.18 off; 11 pixels is 0.22 off.
                    EXPECT_EQ(ProportionalPointVerdict(m, TPoint{pixel.X, pixel.Y - 9}), right) << where;
                    EXPECT_EQ(ProportionalPointVerdict(m, TPoint{pixel.X, pixel.Y + 9}), right) << where;
                    EXPECT_EQ(ProportionalPointVerdict(m, TPoint{pixel.X, pixel.Y - 11}), wrong) << where;
                    EXPECT_EQ(ProportionalPointVerdict(m, TPoint{pixel.X, pixel.Y + 11}), wrong) << where;
                }
            }
        // With numerators up to 5 and denominators up to 4, both (den | num) and (−den | −num) lie
        // on the grid, so each line offers at least two points to click.
        EXPECT_GE(onLine, 2) << RationalText(m);
    }
    // Near the origin every line passes: that tells nothing.
    const Rational m = *Rational::Make(3, 4);
    // Nine pixels from the origin in both directions still counts as the origin, even though (0.18
    // | 0.18) is only 0.045 from the line. Ten pixels aside is outside that zone and is judged as
    // usual.
    EXPECT_EQ(ProportionalPointVerdict(m, TPoint{309, 261}), origin);
    EXPECT_EQ(ProportionalPointVerdict(m, TPoint{291, 279}), origin);
    EXPECT_EQ(ProportionalPointVerdict(m, TPoint{310, 263}), right);  // (0.2 | 0.14): 0.01 off
    EXPECT_EQ(ProportionalPointVerdict(m, TPoint{300, 258}), wrong);  // (0 | 0.24)
    // Exactly 0.2 off is not less than 0.2.
    EXPECT_EQ(ProportionalPointVerdict(*Rational::Make(1, 1), TPoint{350, 210}), wrong);
    EXPECT_EQ(ProportionalPointVerdict(m, std::nullopt), "Klicke noch einen Punkt auf der Geraden an");
}

TEST(ProportionalSlopeVerdict, ReadsTheSlopeExactly)
{
    const Rational m = *Rational::Make(-5, 2);
    struct Case {
        const char *typed, *verdict;
    };
    // Up to 18 digits per number are read, counting those on both sides of the comma: the long
    // fraction has 17 in each part and is right, while -2,5 with 18 decimals has 19 and is
    // refused. The last row is 2^64 + 5 over 2; wrapped to 64 bits it would become 5/2 and, with
    // its minus, pass as the right slope.
    const Case cases[] = {
        {"-5/2", "Die Steigung ist richtig"},
        {"-2,5", "Die Steigung ist richtig"},
        {" -10/4 ", "Die Steigung ist richtig"},
        {"5/2", "Die Steigung ist falsch"},
        {"-2.49", "Die Steigung ist falsch"},
        {"-5/2x", "Die Steigung ist falsch (Eingabe nicht lesbar)"},
        {"", "Die Steigung ist falsch (keine Eingabe)"},
        {"-25000000000000000/10000000000000000", "Die Steigung ist richtig"},
        {"-2,500000000000000000", "Die Steigung ist falsch (Eingabe nicht lesbar)"},
        {"-18446744073709551621/2", "Die Steigung ist falsch (Eingabe nicht lesbar)"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ProportionalSlopeVerdict(m, c.typed), c.verdict) << c.typed;
        EXPECT_EQ(ProportionalSlopeRight(m, c.typed), c.verdict == std::string("Die Steigung ist richtig")) << c.typed;
    }
}

// Slopes and pixels at the ends of their types, where m·x overflows 64 bits.
TEST(OnProportional, HoldsAtTheLimitsOfWholeNumbers)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
    // (2^63 − 1)·0.02 is far from −0.02, though both are −2 hundredths modulo 2^64.
    EXPECT_FALSE(OnProportional(*Rational::Make(kMax, 1), {301, 271}));
    // y = x/(2^63 − 1) is the x axis within far less than a pixel, also at the window's far left.
    EXPECT_TRUE(OnProportional(*Rational::Make(1, kMax), {kMin32, 270}));
    // Ten pixels up is y = 0.2, and the line lies a trace below 0 here, so the distance is just
    // over the limit and no rounding may pull it back.
    EXPECT_FALSE(OnProportional(*Rational::Make(1, kMax), {kMin32, 260}));
    EXPECT_TRUE(OnProportional(*Rational::Make(-1, 1), {kMax32, kMax32 - 30}));  // y = -x at the far right
    EXPECT_FALSE(OnProportional(*Rational::Make(-1, 1), {kMax32, kMax32 - 20}));
    // Subtracting 300 from kMin32 leaves the 32-bit range, and a wrapped difference must not be
    // taken for a small one.
    EXPECT_FALSE(AtOrigin({kMin32, kMin32}));
    EXPECT_TRUE(AtOrigin({309, 279}));
}

} // namespace

namespace {
TEST(CrosshairOnLine, WithinHalfATenthOfTheLine)
{
    const auto line = [](std::int64_t num, std::int64_t den, std::int32_t b) {
        return Linear{*Rational::Make(num, den), Rational(b)};
    };
    // The limit here is 0.05 and, unlike the 0.2 for clicks, it is inclusive: on y = 3/4 x at x =
    // 0.2 the line is at 0.15, and crosshairs at 0.2 and at 0.1, each exactly 0.05 off, are both
    // on it.
    const struct {
        const char *name;
        Linear line;
        TPoint units100;  // the crosshair in hundredths of a unit
        bool on;
    } cases[] = {
        {"lattice point of y = 2x + 1", line(2, 1, 1), {100, 300}, true},
        {"a tenth above it", line(2, 1, 1), {100, 310}, false},
        {"origin of y = 3/4 x", line(3, 4, 0), {0, 0}, true},
        {"y = 3/4 x at x = 0,2: 0,15, crosshair at 0,2", line(3, 4, 0), {20, 20}, true},
        {"y = 3/4 x at x = 0,2, crosshair at 0,1 (0,05 off)", line(3, 4, 0), {20, 10}, true},
        {"y = 3/4 x at x = 1, crosshair at 0,6", line(3, 4, 0), {100, 60}, false},
        {"constant y = −4", line(0, 1, -4), {-500, -400}, true},
        {"beside the constant", line(0, 1, -4), {-500, -300}, false},
    };
    for (const auto &c : cases) {
        // 2 hundredths per pixel, origin at (300, 270), pixel y downwards.
        const TPoint pixel{plane::kOriginX + c.units100.X / 2, plane::kOriginY - c.units100.Y / 2};
        EXPECT_EQ(CrosshairOnLine(c.line, pixel), c.on) << c.name;
    }
}
} // namespace
