/*
 * Writes the hints and worked solutions for two calculations from points P and Q: the slope, and
 * the intercept once the slope is known. The differences are formed here for display, while the
 * results come from SlopeThrough and LineThroughPoints. Both points must have different x, since
 * the run is the divisor.
 */
#include "rules/hints_slope.h"

#include "rules/graph.h"
#include "rules/notation.h"
#include "rules/slope.h"

namespace {

const char kMinus[] = " \xE2\x88\x92 ";  //  −
const char kTimes[] = " \xC2\xB7 ";      //  ·

// For "y", 4 and −1 this gives "yQ − yP = 4 − (−1) = 5".
std::string Difference(const char *name, std::int32_t q, std::int32_t p)
{
    return std::string(name) + "Q" + kMinus + name + "P = " + NumberText(std::int64_t{q}) + kMinus
           + Bracketed(std::int64_t{p}) + " = " + NumberText(std::int64_t{q} - p);
}

// The division is shown unreduced and the result reduced: P(1 | 1), Q(3 | 4) give "m = 3 : 2 =
// 3/2".
std::string Quotient(TPoint P, TPoint Q)
{
    return "m = " + NumberText(std::int64_t{Q.Y} - P.Y) + " : " + Bracketed(std::int64_t{Q.X} - P.X) + " = "
           + NumberText(SlopeThrough(P, Q));
}

std::string PointName(TPoint P) { return NamedPointNotation("P", P); }

// "3/2 · 1 + c": the right side of y = m·x + c with P's x put in.
std::string Ansatz(TPoint P, Rational m)
{
    return NumberText(m) + kTimes + Bracketed(std::int64_t{P.X}) + " + c";
}

} // namespace

HintSteps SlopeHints(TPoint P, TPoint Q)
{
    return {std::string("Die Steigung ist der Höhenunterschied geteilt durch den Seitenunterschied: m = (yQ") + kMinus
                + "yP) : (xQ" + kMinus + "xP).",
            "m = (" + NumberText(std::int64_t{Q.Y}) + kMinus + Bracketed(std::int64_t{P.Y}) + ") : ("
                + NumberText(std::int64_t{Q.X}) + kMinus + Bracketed(std::int64_t{P.X}) + ")",
            Quotient(P, Q)};
}

SlopeWorked SlopeSolution(TPoint P, TPoint Q)
{
    // Numerator and denominator keep their signs and are not reduced, matching the lines below;
    // only the answer is in lowest terms.
    SlopeWorked worked;
    worked.numerator = NumberText(std::int64_t{Q.Y} - P.Y);
    worked.denominator = NumberText(std::int64_t{Q.X} - P.X);
    worked.answer = NumberText(SlopeThrough(P, Q));
    worked.lines = {"Zähler: " + Difference("y", Q.Y, P.Y), "Nenner: " + Difference("x", Q.X, P.X), Quotient(P, Q)};
    return worked;
}

HintSteps InterceptHints(TPoint P, TPoint Q)
{
    const Linear line = LineThroughPoints(P, Q);
    // With P(1 | 1) and slope 3/2 the second hint is "3/2 · 1 + c = 1" and the third ends in −1/2.
    return {"Setze " + PointName(P) + " in y = m" + kTimes + "x + c ein.",
            Ansatz(P, line.a) + " = " + NumberText(std::int64_t{P.Y}),
            "c = " + NumberText(std::int64_t{P.Y}) + kMinus + Bracketed(line.a) + kTimes + Bracketed(std::int64_t{P.X})
                + " = " + NumberText(line.b)};
}

InterceptWorked InterceptSolution(TPoint P, TPoint Q)
{
    const Linear line = LineThroughPoints(P, Q);
    // Lattice points of a task: the product is tiny.
    const Rational product = *Mul(line.a, Rational(P.X));
    InterceptWorked worked;
    worked.ansatz = Ansatz(P, line.a);
    worked.yP = NumberText(std::int64_t{P.Y});
    // The step undoes the product beside c, so its sign is the opposite one: product 5 gives "−5",
    // product −5 gives "+5", with Neg removing the printed minus. When P.X or the slope is 0
    // nothing has to be moved; step stays empty and the line below drops its " | " part.
    if (!product.IsZero())
        worked.step = (product.Num() > 0 ? "\xE2\x88\x92" : "+") + NumberText(product.Num() > 0 ? product : Neg(product));
    worked.unknown = "c";
    worked.value = NumberText(line.b);
    worked.answer = worked.value;
    worked.lines = {"Setze " + PointName(P) + " in y = m" + kTimes + "x + c ein:",
                    worked.ansatz + " = " + worked.yP + (worked.step.empty() ? "" : " | " + worked.step),
                    "c = " + worked.value};
    return worked;
}
