/*
 * Converts an equation in x between three forms: typed text, factor·(inner) + rest, and the
 * collected a·x + b. A factor of 0 is what marks a side without a bracket, so inner is then
 * ignored by Collected and SideText. Parsing is left to ReadSide; ReadWrittenSide only finds the
 * bracket and uses Collected to check it. No state is kept.
 */
#include "rules/equation.h"

#include "helpers/linearreader.h"
#include "rules/notation.h"

#include <numeric>

// Compares the written form, not the value: 2(x + 1) and 2x + 2 differ here, though both collect
// to 2x + 2.
bool operator==(const EquationSide &l, const EquationSide &r)
{
    return l.factor == r.factor && l.inner == r.inner && l.rest == r.rest;
}

bool operator==(const WrittenEquation &l, const WrittenEquation &r) { return l.left == r.left && l.right == r.right; }

WrittenEquation PlainEquation(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D)
{
    return {{Rational(), {}, {Rational(A), Rational(B)}}, {Rational(), {}, {Rational(C), Rational(D)}}};
}

Linear Collected(const EquationSide &side)
{
    if (side.factor.IsZero())
        return side.rest;
    // The factor goes in as the constant term 0·x + factor: 3(x − 2) + 2x becomes 3x − 6, then 5x
    // − 6.
    const auto multiplied = Mul({Rational(), side.factor}, side.inner);
    const auto sum = multiplied ? Add(*multiplied, side.rest) : std::nullopt;
    return sum.value_or(Linear{});
}

bool HasBracket(const WrittenEquation &equation) { return !equation.left.factor.IsZero() || !equation.right.factor.IsZero(); }

std::int64_t CommonDenominator(const WrittenEquation &equation)
{
    std::int64_t common = 1;
    for (const EquationSide *side : {&equation.left, &equation.right})
        for (Rational r : {side->factor, side->inner.a, side->inner.b, side->rest.a, side->rest.b})
            common = std::lcm(common, r.Den());
    return common;
}

namespace {
// The x-summand of a term as a task writes it: "x/2" for a unit fraction, else as
// TermText does ("3x", "−2/3 x").
std::string XText(Rational a)
{
    const bool negative = a.Num() < 0;
    // Without its sign, −1/2 meets the unit-fraction test too and gives "−x/2".
    const Rational amount = negative ? Neg(a) : a;
    if (amount.Num() == 1 && amount.Den() > 1)
        return (negative ? "\xE2\x88\x92x/" : "x/") + std::to_string(amount.Den());
    return TermText({a, Rational()});
}

std::string Term(const Linear &term)
{
    if (term.a.IsZero())
        return NumberText(term.b);
    return XText(term.a) + (term.b.IsZero() ? std::string() : SignedSummand(term.b));
}

// " + 2x", " − x/2"
std::string SignedX(Rational a) { return a.Num() < 0 ? " \xE2\x88\x92 " + XText(Neg(a)) : " + " + XText(a); }
} // namespace

std::string SideText(const EquationSide &side)
{
    if (side.factor.IsZero())
        return Term(side.rest);
    std::string text;
    if (side.factor == Rational(-1))
        text = "\xE2\x88\x92";
    else if (side.factor != Rational(1))
        text = NumberText(side.factor);
    // The order is fixed as bracket, x term, number, so "5 − 2(x + 1)" once read is written "−2(x
    // + 1) + 5".
    text += "(" + Term(side.inner) + ")";
    if (!side.rest.a.IsZero())
        text += SignedX(side.rest.a);
    if (!side.rest.b.IsZero())
        text += SignedSummand(side.rest.b);
    return text;
}

std::string EquationText(const WrittenEquation &equation)
{
    return SideText(equation.left) + " = " + SideText(equation.right);
}

std::optional<EquationSide> ReadWrittenSide(const std::string &text)
{
    const std::optional<Linear> value = ReadSide(text);
    if (!value)
        return std::nullopt;
    const EquationSide plain{Rational(), {}, *value};
    const std::size_t open = text.find('(');
    std::size_t close = std::string::npos;
    int depth = 0;
    // Depth counts nested brackets, so close is the partner of the first "(".
    for (std::size_t i = open; open != std::string::npos && i < text.size(); ++i) {
        depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
        if (depth == 0) {
            close = i;
            break;
        }
    }
    if (close == std::string::npos)
        return plain;
    // The side is linear in what the bracket holds: with 0 in it, the rest is left; with
    // 1, the rest and the factor.
    const auto with = [&](const char *inside) { return ReadSide(text.substr(0, open + 1) + inside + text.substr(close)); };
    // For "5 − 2(x + 1)", 0 in the bracket gives the rest 5 and 1 gives 3, so the factor is 3 − 5
    // = −2.
    const std::optional<Linear> inner = ReadSide(text.substr(open + 1, close - open - 1)), rest = with("0"),
                                once = with("1");
    const std::optional<Linear> factor = rest && once ? Sub(*once, *rest) : std::nullopt;
    // A factor that contains x, is a fraction, 0 or 1 leaves nothing to multiply out by a whole
    // number; −1 passes.
    if (!inner || !factor || !factor->a.IsZero() || factor->b.Den() != 1 || factor->b.IsZero()
        || factor->b == Rational(1))
        return plain;
    const EquationSide side{factor->b, *inner, *rest};
    // "(−2)x" is no bracket to multiply out: the bracket read so must give the side.
    return Collected(side) == *value ? side : plain;
}
