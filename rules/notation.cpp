/*
 * Builds the texts for numbers, terms, points and equations from a few small parts. Signs are
 * split off first: the size is written without one and the long minus is put before it, so that it
 * looks the same everywhere. TermText joins XTerm and SignedSummand, and the line and equation
 * texts build on it.
 */
#include "rules/notation.h"

namespace {
const char kMinus[] = "\xE2\x88\x92";  // −

// The coefficient of x: "x", "−x", "3x", "3/4 x" (a blank keeps the fraction apart from x).
std::string XTerm(Rational a)
{
    const bool negative = a.Num() < 0;
    const Rational size = negative ? Neg(a) : a;
    std::string text = negative ? kMinus : "";
    // A coefficient of 1 or −1 is left out, so −1 gives "−x" and not "−1x".
    if (size == Rational(1))
        return text + "x";
    text += NumberText(size);
    return text + (size.Den() == 1 ? "x" : " x");
}
} // namespace

std::string NumberText(Rational r)
{
    if (r.Num() < 0)
        return kMinus + RationalText(Neg(r));
    return RationalText(r);
}

std::string DecimalText(Rational r)
{
    const std::string text = ExactText(r.Num() < 0 ? Neg(r) : r);
    return r.Num() < 0 ? kMinus + text : text;
}

std::string NumberText(std::int64_t whole)
{
    return whole < 0 ? kMinus + std::to_string(-whole) : std::to_string(whole);
}

std::string Bracketed(Rational r) { return r.Num() < 0 ? "(" + NumberText(r) + ")" : NumberText(r); }

std::string Bracketed(std::int64_t whole) { return whole < 0 ? "(" + NumberText(whole) + ")" : NumberText(whole); }

std::string SignedSummand(Rational r)
{
    // The sign becomes the operator and the number follows without it: −5 gives " − 5". The
    // std::string is needed because two character pointers cannot be added.
    return r.Num() < 0 ? std::string(" ") + kMinus + " " + NumberText(Neg(r)) : " + " + NumberText(r);
}

std::string TermText(const Linear &term)
{
    // Without x the constant is written even when it is 0, so the text is not empty.
    if (term.a.IsZero())
        return NumberText(term.b);
    std::string text = XTerm(term.a);
    if (!term.b.IsZero())
        text += SignedSummand(term.b);
    return text;
}

std::string LineEquationText(const Linear &line) { return "y(x) = " + TermText(line); }

std::string PointText(TPoint at) { return "(" + NumberText(std::int64_t{at.X}) + " | " + NumberText(std::int64_t{at.Y}) + ")"; }

std::string NamedPointNotation(const char *name, TPoint at) { return std::string(name) + " " + PointText(at); }

std::string FunctionNotation(const Linear &line) { return "y = " + TermText(line); }

std::string UnknownInterceptNotation(Rational m)
{
    return m.IsZero() ? std::string("y = c") : "y = " + XTerm(m) + " + c";
}

std::string EquationNotation(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D)
{
    return TermText({Rational(A), Rational(B)}) + " = " + TermText({Rational(C), Rational(D)});
}
