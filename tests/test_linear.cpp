/*
 * Tests the reader that turns typed text into exact linear terms a·x + b, into steps applied to an
 * equation and into solution sets. The tests are mostly tables of inputs and expected results, and
 * the Text overloads turn terms and sets into plain strings, so that a refusal is just another
 * string to compare. The refusals matter as much as the values: overflow, unfinished input and
 * terms that are not linear must give no result instead of a wrong one. For the last kind a
 * NonLinear reason tells a product or quotient containing x from text that cannot be read.
 */
#include "helpers/linearreader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// The coefficient of x comes first and the constant second, so 3x + 7 becomes "3 | 7". An empty
// optional becomes "unreadable".
std::string Text(const std::optional<Linear> &l)
{
    return l ? RationalText(l->a) + " | " + RationalText(l->b) : "unreadable";
}

TEST(ReadSide, Table)
{
    // Expected "a | b" for a·x + b.
    const struct {
        // A fraction of whole numbers after ":" is taken as one number, so 4 : 1/2 is 8. After "/"
        // or with a decimal the reading runs from left to right: x/2/3 is x/6, and 4 : 1,5/3 is
        // 8/3 : 3 = 8/9. A power binds tighter than a leading minus, so -2² is −4 while (−2)³ is
        // −8.
        const char *text;
        // The limits are those of 64-bit integers: 4611686018427387904·2 is one more than the
        // largest value, and the common denominator of 1/3037000501 and 1/3037000500 just exceeds
        // it too. Trailing zeros of a decimal do no harm, and 1^65 is refused although its value
        // is 1. The literal with the no-break space is split because a hex escape would otherwise
        // take in the 5 as a further digit.
        const char *expected;
    } cases[] = {
        // as the trainer writes the task
        {"3x + 7", "3 | 7"}, {"-12x - 5", "-12 | -5"}, {"1x", "1 | 0"}, {"0x + 4", "0 | 4"}, {"0x - 7", "0 | -7"},
        // x and its coefficient
        {"x", "1 | 0"}, {"-x", "-1 | 0"}, {"+x", "1 | 0"}, {"3·x", "3 | 0"}, {"3*x", "3 | 0"}, {"3 x", "3 | 0"},
        {"X", "1 | 0"},
        // decimals, read exactly
        {"1,5x", "3/2 | 0"}, {"1.5", "0 | 3/2"}, {"0,125", "0 | 1/8"}, {"2,50", "0 | 5/2"},
        {"0,50000000000000000000000", "0 | 1/2"},
        // fractions and division by a number
        {"2/3", "0 | 2/3"}, {"-2/3x", "-2/3 | 0"}, {"2/3 x", "2/3 | 0"}, {"x/2", "1/2 | 0"},
        {"(2x+1)/3", "2/3 | 1/3"}, {"6x : 3", "2 | 0"}, {"-4/6", "0 | -2/3"},
        // a fraction of two whole numbers is one number wherever it stands
        {"4 : 1/2", "0 | 8"}, {"x : 2/3", "3/2 | 0"}, {"2 : 4/6", "0 | 3"}, {"4 : 1/2x", "8 | 0"},
        {"−4 : 1/2", "0 | -8"}, {"x : 2/3 − 1/2", "3/2 | -1/2"}, {"1 − x : 4/3", "-3/4 | 1"},
        // ... but not after a "/", nor with decimals
        {"x/2/3", "1/6 | 0"}, {"6/2/3", "0 | 1"}, {"(4 : 1)/2", "0 | 2"}, {"4 : 1,5/3", "0 | 8/9"},
        // signs and symbols from other keyboards, a sign right after an operator
        {"2 × 3x", "6 | 0"}, {"6x ÷ 3", "2 | 0"}, {"–3x – 2", "-3 | -2"}, {"2·-3", "0 | -6"},
        {"4 : −2", "0 | -2"}, {"x · –1", "-1 | 0"}, {"2·−x", "-2 | 0"}, {"x/−2", "-1/2 | 0"},
        {"4 : −1/2", "0 | -8"}, {"4 · +2", "0 | 8"}, {"½x + ¼", "1/2 | 1/4"}, {"⅓ − ⅔x", "-2/3 | 1/3"},
        {"¾ : ½", "0 | 3/2"},
        // sums in any order, blanks, the minus sign U+2212
        {" 7 - x + 2x ", "1 | 7"}, {"−3x − 2", "-3 | -2"}, {"x - x", "0 | 0"}, {"\xC2\xA0" "5\t", "0 | 5"},
        // brackets
        {"3(x+2)", "3 | 6"}, {"-(x-1)", "-1 | 1"}, {"(x+1)·2", "2 | 2"}, {"2 - 3(x - 4)", "-3 | 14"},
        {"((((x))))", "1 | 0"}, {"x·(x - x + 2)", "2 | 0"},
        {"9223372036854775807", "0 | 9223372036854775807"},
        // powers of numbers: a product of equal factors
        {"3²", "0 | 9"}, {"(−2)³", "0 | -8"}, {"-2²", "0 | -4"}, {"2^3x", "8 | 0"}, {"x + 2 ^ 2", "1 | 4"},
        {"2^64", "unreadable"}, {"1^65", "unreadable"},

        // unreadable
        {"", "unreadable"}, {"   ", "unreadable"}, {"x x", "unreadable"}, {"3(x", "unreadable"},
        {"3x)", "unreadable"}, {"2x·x", "unreadable"}, {"(x+1)(x-1)", "unreadable"}, {"1/0", "unreadable"},
        {"x/x", "unreadable"}, {"1/(x-1)", "unreadable"}, {"3 : 3/0", "unreadable"}, {"1/(2-2)", "unreadable"}, {"3x +", "unreadable"},
        {"+", "unreadable"}, {"--x", "unreadable"}, {"2·--3", "unreadable"}, {"2·-", "unreadable"},
        {"x3", "unreadable"}, {"| 3x", "unreadable"}, {"1½", "unreadable"},
        {"3 4", "unreadable"}, {"1,", "unreadable"}, {",5", "unreadable"}, {"1,5,3", "unreadable"},
        {"x²", "unreadable"}, {"y", "unreadable"}, {"3x = 2", "unreadable"},
        // overflow is unreadable, never wrapped
        {"99999999999999999999x", "unreadable"}, {"9223372036854775808", "unreadable"},
        {"4611686018427387904·2", "unreadable"}, {"9223372036854775807 + 1", "unreadable"},
        {"0,1234567890123456789012", "unreadable"}, {"1/3037000501 + 1/3037000500", "unreadable"},
    };
    for (const auto &c : cases) {
        // The trace adds the input text to a failure message, which would otherwise not tell which
        // row failed.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Text(ReadSide(c.text)), c.expected);
    }
}

TEST(ReadSide, DeepBracketsAreRefusedWithoutExhaustingTheStack)
{
    // A reader that calls itself for each bracket would need 100000 nested calls here, so it has
    // to give up at some depth. Shallow nesting such as ((((x)))) must still be read, as the table
    // above shows.
    const std::string deep = std::string(100000, '(') + "x" + std::string(100000, ')');
    EXPECT_FALSE(ReadSide(deep));
    EXPECT_FALSE(ReadStep("+" + deep));
}

TEST(ReadStep, Table)
{
    const auto none = StepKind::None, add = StepKind::Add, sub = StepKind::Subtract, mul = StepKind::Multiply,
               div = StepKind::Divide, simplify = StepKind::Simplify;
    // The first sign gives the kind, and the operand is what is then added or taken away as a
    // whole: -3x+5 means subtracting 3x − 5, hence "3 | -5", and - (x - 1) + 2 means subtracting x
    // − 3. Empty text is a readable step of kind None, which is not the same as an unreadable one.
    // A sum after "·" is refused.
    const struct {
        const char *text;
        // In rows with false, the kind and the operand are mere fillers; the loop compares them
        // only when a step was read.
        bool readable;
        StepKind kind;
        const char *operand;  // "a | b"
    } cases[] = {
        {"", true, none, "0 | 0"}, {"  ", true, none, "0 | 0"},
        {"+5", true, add, "0 | 5"}, {"-3x", true, sub, "3 | 0"}, {"−4", true, sub, "0 | 4"},
        {"+ 2/3x", true, add, "2/3 | 0"}, {"-(2x-1)", true, sub, "2 | -1"}, {"+1,5", true, add, "0 | 3/2"},
        {":2", true, div, "0 | 2"}, {"/ 4", true, div, "0 | 4"}, {": (-3)", true, div, "0 | -3"},
        {":-3", true, div, "0 | -3"}, {": 1/2", true, div, "0 | 1/2"}, {":−2/3", true, div, "0 | -2/3"}, {"·(-1)", true, mul, "0 | -1"}, {"*(-2)", true, mul, "0 | -2"},
        {"· 2/3", true, mul, "0 | 2/3"},
        // the bar of the textbooks, other keyboards, sums added or taken away as a whole
        {"| −3", true, sub, "0 | 3"}, {"|:3", true, div, "0 | 3"}, {"| · (−1)", true, mul, "0 | -1"},
        {"|−2x", true, sub, "2 | 0"}, {"× 2", true, mul, "0 | 2"}, {"÷ –4", true, div, "0 | -4"},
        {"– 3", true, sub, "0 | 3"}, {": ½", true, div, "0 | 1/2"}, {"−2x − 5", true, sub, "2 | 5"},
        {"+ 3x + 4", true, add, "3 | 4"}, {"-3x+5", true, sub, "3 | -5"}, {"| - (x - 1) + 2", true, sub, "1 | -3"},
        // a Termumformung: each side simplified
        {"| T", true, simplify, "0 | 0"}, {"T", true, simplify, "0 | 0"}, {"|t", true, simplify, "0 | 0"},
        {"T + 1", false, none, ""}, {"+T", false, none, ""}, {"| TT", false, none, ""},
        // readable, but no equivalence: left to the judge
        {"·x", true, mul, "1 | 0"}, {":0", true, div, "0 | 0"},

        {"5", false, none, ""}, {"x", false, none, ""}, {"+", false, none, ""}, {"·", false, none, ""},
        {"+-3", false, none, ""}, {"|", false, none, ""}, {"||3", false, none, ""},
        {"| 5", false, none, ""}, {"3 |", false, none, ""}, {"·2 + 3", false, none, ""}, {"+(x", false, none, ""}, {"::2", false, none, ""},
        {"2+", false, none, ""}, {"+5 = 3", false, none, ""}, {"+ x·x -", false, none, ""},
        {"+99999999999999999999", false, none, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto step = ReadStep(c.text);
        // ASSERT leaves the whole test at the first mismatch, so the rows after it are not tried.
        ASSERT_EQ(step.has_value(), c.readable);
        if (step) {
            EXPECT_EQ(step->kind, c.kind);
            EXPECT_EQ(Text(std::optional<Linear>(step->operand)), c.operand);
        }
    }
}

TEST(ReadSide, NamesWhatIsNotLinear)
{
    const auto no = NonLinear::No, product = NonLinear::Product, quotient = NonLinear::Quotient;
    const struct {
        const char *text;
        // A reason is given only if the text can be read as a whole: x·x + ends too early and
        // gives No. In 2/(x·x) the bracket is read before the division, so the product is met
        // first. Powers of x with exponent 2 or 3 count as products, while exponents 0, −2, 1,5
        // and x give No.
        NonLinear why;
    } cases[] = {
        {"x·x", product}, {"2x·x", product}, {"(x+1)(x-1)", product}, {"x·x + 1", product}, {"3 - x(x - 1)", product},
        {"1/x", quotient}, {"x/x", quotient}, {"1/(x-1)", quotient}, {"4 : (2x)", quotient}, {"2/(x·x)", product},
        // the first reason counts; a text that cannot be read is not named as a term at all
        {"1/x + x·x", quotient}, {"x·x +", no}, {"x·x = 1", no}, {"1/0", no},
        // powers as pupils type them
        {"x²", product}, {"3x² - 1", product}, {"x^2", product}, {"(x+1)³", product}, {"x ^ 3", product},
        {"2/x²", product}, {"x^", no}, {"x^0", no}, {"x^x", no}, {"x^-2", no}, {"x^1,5", no}, {"2/3²", no},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from Quotient shows that ReadSide really sets the reason. Starting from No, the
        // rows that expect No would pass even if it left the variable alone.
        NonLinear why = NonLinear::Quotient;
        EXPECT_FALSE(ReadSide(c.text, &why));
        EXPECT_EQ(why, c.why);
    }
}

TEST(ReadStep, NamesWhatIsNotLinear)
{
    const struct {
        const char *text;
        StepKind kind;
        NonLinear why;
    } cases[] = {
        {"+x·x", StepKind::Add, NonLinear::Product}, {"| − 1/x", StepKind::Subtract, NonLinear::Quotient},
        {"·2x·x", StepKind::Multiply, NonLinear::Product}, {":(1/x)", StepKind::Divide, NonLinear::Quotient},
        {"+ 3 - x·x", StepKind::Add, NonLinear::Product},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto step = ReadStep(c.text);
        // Unlike ReadSide, ReadStep still returns a value here: the kind is known and nonLinear
        // holds the reason.
        ASSERT_TRUE(step);
        EXPECT_EQ(step->kind, c.kind);
        EXPECT_EQ(step->nonLinear, c.why);
        // Such a step has no usable operand, so applying it to x + 2 must give nothing.
        EXPECT_FALSE(ApplyStep(*step, Linear{Rational(1), Rational(2)}));
    }
}

TEST(DecimalPlaces, CountsWhatIsWrittenOfOneNumber)
{
    const struct {
        const char *text;
        // Digits count as written, so 0,670 has three places although it equals 0,67. Fractions,
        // terms, sums and unreadable texts give 0, the same as a whole number, so 0 alone does not
        // show that a whole number was typed.
        int places;
    } cases[] = {
        {"0,67", 2}, {" -0,670 ", 3}, {"−1.5", 1}, {"+2,25", 2}, {"3", 0}, {"2/3", 0}, {"0,5x", 0},
        {"1,25 + 1", 0}, {"--1,5", 0}, {"", 0}, {"½", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecimalPlaces(c.text), c.places);
    }
}

TEST(IsWrittenOut, OnlyAWorkedOutNumber)
{
    // A fraction counts as worked out only when nothing is left to reduce: 2/3 does, but 4/6, 2/1
    // and 0/5 do not. A decimal may keep its trailing zero, as in 0,50.
    for (const char *done : {"3", " -4,5 ", "+2/3", "−2/3", "½", "0", "0,50"})
        EXPECT_TRUE(IsWrittenOut(done)) << done;
    for (const char *open : {"6/2", "4/6", "2/1", "0/5", "12 : 3", "3 + 0", "1,5/2", "x", "", "--3", "2²"})
        EXPECT_FALSE(IsWrittenOut(open)) << open;
}

// Writes a set as its elements, each followed by its decimal places, so {3,5} becomes "{7/2 (1)}".
// If everyNumber is set, the elements are not looked at.
std::string Text(const std::optional<SolutionSet> &set)
{
    if (!set)
        return "unreadable";
    if (set->everyNumber)
        return "every number";
    std::string text = "{";
    // elements and places belong together by index and need the same length. The semicolon stands
    // before each element but the first.
    for (std::size_t i = 0; i < set->elements.size(); ++i)
        text += (i ? "; " : "") + RationalText(set->elements[i]) + " (" + std::to_string(set->places[i]) + ")";
    return text + "}" + (set->braces ? "" : " without braces");
}

TEST(ReadSolutionSet, Table)
{
    // The comma is a decimal sign and only the semicolon separates elements: {3,5} holds one
    // number, {2; 7} holds two. Calculations inside the braces are worked out, so {4 : 2} is the
    // set with 2. Without braces a single number is still read, but two are not, and the leading L
    // = is required.
    const struct {
        const char *text;
        const char *expected;  // elements with their decimal places
    } cases[] = {
        {"L = {3/5}", "{3/5 (0)}"}, {"L = { -3 }", "{-3 (0)}"}, {"L={−2/3}", "{-2/3 (0)}"}, {" L = {0,67} ", "{67/100 (2)}"},
        {"L = {3,5}", "{7/2 (1)}"}, {"L = {2; 7}", "{2 (0); 7 (0)}"}, {"L = {4 : 2}", "{2 (0)}"},
        {"L = {}", "{}"}, {"L = { }", "{}"}, {"L = ∅", "{}"},
        {"L = ℚ", "every number"}, {"L = Q", "every number"}, {"L = ℝ", "every number"}, {"L = R", "every number"},

        {"𝕃 = {3}", "{3 (0)}"}, {" 𝕃={ }", "{}"},
        // one number without braces is the set it means
        {"L = 3", "{3 (0)} without braces"}, {"L = −4,5", "{-9/2 (1)} without braces"},
        {"L = 3; 4", "unreadable"}, {"L = x", "unreadable"}, {"L = {x}", "unreadable"}, {"L = {2x}", "unreadable"}, {"L = {3;}", "unreadable"},
        {"L = {3", "unreadable"}, {"L = {{3}}", "unreadable"}, {"{3}", "unreadable"}, {"L {3}", "unreadable"},
        {"x = {3}", "unreadable"}, {"L = q", "unreadable"}, {"L = {∅}", "unreadable"}, {"L = ", "unreadable"},
        {"", "unreadable"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Text(ReadSolutionSet(c.text)), c.expected);
    }
}

} // namespace
