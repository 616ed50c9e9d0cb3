/*
 * Checks three text helpers against tables of inputs and expected outputs: reading an exact
 * number, shortening the long minus, and turning decimal points into commas. A number that was
 * read goes back into text through RationalText, so one string comparison covers its sign, value
 * and reduction.
 */
#include "helpers/exactnumber.h"
#include "helpers/text.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadExactNumber, Table)
{
    // Digits on both sides of a comma count together towards the limit: 9999999999.999999999 has
    // 10 + 9 = 19 and is refused, while 99999999999999999,9 has 17 + 1 = 18 and is read. In a
    // fraction the limit applies to each part alone.
    const struct {
        const char *text;
        const char *value;  // RationalText, or "-" for unreadable
    } cases[] = {
        // decimals with point or comma, read exactly
        {"0.25", "1/4"}, {"0,25", "1/4"}, {".25", "1/4"}, {",5", "1/2"}, {"-1,5", "-3/2"}, {"3", "3"},
        {"+3", "3"}, {"-0", "0"}, {"0.1", "1/10"}, {"2,50", "5/2"}, {"0.333", "333/1000"},
        // fractions of two whole numbers, a sign only in front
        {"1/4", "1/4"}, {"-3/8", "-3/8"}, {"+2/8", "1/4"}, {"12/16", "3/4"}, {"1 / 4", "1/4"}, {"1/45", "1/45"},
        {"0/7", "0"}, {"-0/3", "0"},
        // blanks around, the long minus
        {" 1/4 ", "1/4"}, {"\t-2\xC2\xA0", "-2"}, {"\xE2\x88\x92" "1/3", "-1/3"}, {"\xE2\x88\x92" "0,5", "-1/2"},
        // unreadable
        {"", "-"}, {" ", "-"}, {"-", "-"}, {"+", "-"}, {"a", "-"}, {"1x4", "-"}, {"1/", "-"}, {"/4", "-"},
        {"5/0", "-"}, {"1/-4", "-"}, {"- 1/4", "-"}, {"1.", "-"}, {"1,2,3", "-"}, {"1.5/2", "-"}, {"1 2", "-"},
        {"0x10", "-"}, {"1e2", "-"}, {"--1", "-"}, {"1/4/2", "-"},
        // 18 digits are read exactly, wherever they stand
        {"999999999999999999", "999999999999999999"}, {"-999999999999999999", "-999999999999999999"},
        {"99999999999999999,9", "999999999999999999/10"}, {"0,99999999999999999", "99999999999999999/100000000000000000"},
        {",999999999999999999", "999999999999999999/1000000000000000000"},
        {"999999999999999999/999999999999999998", "999999999999999999/999999999999999998"},
        {"-1/999999999999999999", "-1/999999999999999999"},
        // 19 digits and more are refused, never wrapped: 2^63, 2^64 + 1
        {"1234567890123456789", "-"}, {"0.1234567890123456789", "-"}, {"9223372036854775808", "-"},
        {"18446744073709551617", "-"}, {"-18446744073709551617", "-"}, {"1/18446744073709551617", "-"},
        {"18446744073709551617/18446744073709551617", "-"}, {"1,0000000000000000000", "-"},
        {"9999999999.999999999", "-"}, {"1/1000000000000000000", "-"},
    };
    for (const auto &c : cases) {
        // The result is empty for unreadable text, so it may be dereferenced only after the test.
        const auto value = ReadExactNumber(c.text);
        EXPECT_EQ(value ? RationalText(*value) : std::string("-"), c.value) << '"' << c.text << '"';
    }
}

TEST(AsciiMinus, WritesEveryLongMinusShort)
{
    // The literals are split after the long minus because a hex escape takes in the hex digits
    // that follow it, here the 3 and the 4.
    EXPECT_EQ(AsciiMinus("\xE2\x88\x92" "3 \xE2\x88\x92" "4"), "-3 -4");
    EXPECT_EQ(AsciiMinus("5"), "5");
}

TEST(DecimalCommas, DecimalPointsBecomeCommasAndSentenceStopsStay)
{
    // A point changes only with a digit right behind it and no letter or second point before it:
    // -.5 becomes -,5, but b.2 and 1..5 stay.
    const struct {
        const char *text, *spoken;
    } cases[] = {
        {"c = 2.000", "c = 2,000"},
        {"y(x) = -0.667 x +", "y(x) = -0,667 x +"},
        {"(Bruch als 0.25 oder 1/4)", "(Bruch als 0,25 oder 1/4)"},
        {".5 und -.5", ",5 und -,5"},
        {"Zeile 1: x = 2. Zeile 2: x = 3.", "Zeile 1: x = 2. Zeile 2: x = 3."},
        {"Punkt P. 3 Fehler", "Punkt P. 3 Fehler"},
        {"Abschnitt b.2 und 1..5", "Abschnitt b.2 und 1..5"},
        {"1.", "1."},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DecimalCommas(c.text), c.spoken) << c.text;
}

} // namespace
