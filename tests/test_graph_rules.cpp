#include "helpers/plane.h"
#include "rules/graph.h"

#include <gtest/gtest.h>

namespace {

const char kBothRight[] = "Der 1. Punkt ist richtig und 2. Punkt ist richtig";
const char kFirstWrong[] = "Der 1. Punkt ist falsch und 2. Punkt ist richtig";
const char kSecondWrong[] = "Der 1. Punkt ist richtig und der 2. Punkt ist falsch";
const char kBothWrong[] = "Der 1. Punkt ist falsch und der 2. Punkt ist falsch";

TEST(Plane, PixelsAndUnitsMapBothWays)
{
    EXPECT_EQ(plane::PixelX(-5), 50);
    EXPECT_EQ(plane::PixelY(5), 20);
    EXPECT_EQ(plane::PixelY(-0.5), 295);
    EXPECT_EQ(plane::PixelY(0.25), 258);   // 257.5 rounds to the even 258
    EXPECT_EQ(plane::PixelY(-0.75), 308);  // 307.5 rounds to the even 308
    EXPECT_DOUBLE_EQ(plane::UnitX(325), 0.5);
    EXPECT_DOUBLE_EQ(plane::UnitY(301), -0.62);
    EXPECT_EQ(plane::HundredthsX(301), 2);
    EXPECT_EQ(plane::HundredthsY(295), -50);
}

TEST(PointsVerdict, ClickedPointsAreJudgedWithinTheVerticalTolerance)
{
    struct Case {
        std::int32_t m, c;
        TPoint first, second;
        const char *verdict;
    };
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
        EXPECT_EQ(PointsVerdict(c.m, c.c, c.first, c.second), c.verdict) << c.m << " " << c.c;
}

TEST(EquationVerdict, SlopeAndInterceptAreJudgedAsExactTexts)
{
    struct Case {
        const char *slope, *intercept, *verdict;
    };
    const Case cases[] = {
        {"3", "-4", "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig"},
        {" 3", "-4", "Die Steigung ist falsch und der y-Achsenabschnitt ist richtig"},
        {"3 ", "-4", "Die Steigung ist falsch und der y-Achsenabschnitt ist richtig"},
        {"+3", "-4", "Die Steigung ist falsch und der y-Achsenabschnitt ist richtig"},
        {"03", "-4", "Die Steigung ist falsch und der y-Achsenabschnitt ist richtig"},
        {"3.0", "-4", "Die Steigung ist falsch und der y-Achsenabschnitt ist richtig"},
        {"3", "", "Die Steigung ist richtig und der y-Achsenabschnitt ist falsch"},
        {"3", "- 4", "Die Steigung ist richtig und der y-Achsenabschnitt ist falsch"},
        {"", "4", "Die Steigung ist falsch und der y-Achsenabschnitt ist falsch"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EquationVerdict(c.slope, c.intercept, 3, -4), c.verdict) << c.slope << "|" << c.intercept;
}

} // namespace
