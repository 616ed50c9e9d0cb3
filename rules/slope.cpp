#include "rules/slope.h"

#include "helpers/exactnumber.h"
#include "helpers/numtext.h"
#include "helpers/parse.h"
#include "helpers/rounding.h"
#include "helpers/text.h"
#include "rules/graph.h"
#include "rules/wording.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
// The denominator search of the slope text gives up here; every run of a task
// is at most 9 in size, so it never gets that far.
constexpr int kDenominatorLimit = 10;
// A product of the slope and its reduced denominator counts as whole below this distance.
constexpr long double kWholeDistance = 0.01L;

bool NoTask(TPoint P, TPoint Q) { return Q.X == P.X; }

// The fields of slope mode judged one by one.
struct SlopeJudgement {
    bool numeratorRight, denominatorRight, signWrong, slopeRight;
};

SlopeJudgement JudgeSlope(TPoint P, TPoint Q, const SlopeEntries &entries)
{
    const std::int64_t rise = std::int64_t{Q.Y} - P.Y;
    const std::int64_t run = std::int64_t{Q.X} - P.X;
    const Rational K = SlopeThrough(P, Q);
    // Unreadable answers have no value, so they are wrong.
    const std::optional<Rational> E = ReadExactNumber(entries.answer);

    int F = 0;
    const std::int64_t Z1 = ParseInteger(AsciiMinus(entries.numerator), F);
    const std::int64_t Z2 = ParseInteger(AsciiMinus(entries.denominator), F);
    // A zero denominator field has no quotient whose sign could be judged.
    const std::optional<Rational> quotient = Rational::Make(Z1, Z2);
    return {std::llabs(rise) == std::llabs(Z1), std::llabs(run) == std::llabs(Z2),
            !K.IsZero() && quotient && *quotient == Neg(K), E && *E == K};
}
} // namespace

Rational SlopeThrough(TPoint P, TPoint Q)
{
    // Lattice points of a task: every number here is tiny.
    return *Rational::Make(std::int64_t{Q.Y} - P.Y, std::int64_t{Q.X} - P.X);
}

std::string SlopeCorrection(TPoint P, TPoint Q)
{
    const Rational m = SlopeThrough(P, Q);
    const std::string rounded =
        NoMinusOnZero(FixedText(static_cast<long double>(m.Num()) / static_cast<long double>(m.Den()), 4, 2));
    // Two decimals name the slope exactly when its reduced denominator divides 100.
    if (100 % m.Den() == 0)
        return rounded;
    return RationalText(m) + " (≈ " + rounded + ")";
}

std::string SlopeVerdict(TPoint P, TPoint Q, const SlopeEntries &entries, Reveal reveal)
{
    if (NoTask(P, Q))
        return NoTaskYet(kNewPointsCaption);
    const SlopeJudgement judged = JudgeSlope(P, Q, entries);
    std::string verdict;
    if (judged.signWrong)
        verdict = "Das Vorzeichen des Differenzenquotienten ist falsch.";
    else
        verdict = std::string(judged.numeratorRight ? "Der Zaehler ist richtig." : "Der Zaehler ist falsch.")
                  + (judged.denominatorRight ? " Der Nenner ist richtig." : " Der Nenner ist falsch.");
    if (judged.slopeRight)
        verdict += " Die Steigung (m) ist richtig.";
    else if (MayShowSolution(reveal, false))
        verdict += " Die Steigung ist falsch. m=" + SlopeCorrection(P, Q);
    else
        verdict += " Die Steigung ist falsch.";
    return verdict;
}

bool SlopeAllRight(TPoint P, TPoint Q, const SlopeEntries &entries)
{
    if (NoTask(P, Q))
        return false;
    const SlopeJudgement judged = JudgeSlope(P, Q, entries);
    return judged.numeratorRight && judged.denominatorRight && !judged.signWrong && judged.slopeRight;
}

std::string InterceptVerdict(TPoint P, TPoint Q)
{
    // Indented as the mode's other texts, clear of the answer field.
    if (NoTask(P, Q))
        return "                 " + NoTaskYet(kNewPointsCaption);
    // In 64 bits no difference of two 32-bit coordinates overflows.
    const std::int64_t rise = std::int64_t{Q.Y} - P.Y;
    const std::int64_t run = std::int64_t{Q.X} - P.X;
    const double E = static_cast<double>(static_cast<long double>(P.Y)
                                         - static_cast<long double>(rise) / static_cast<long double>(run) * P.X);
    return "                 c = " + NoMinusOnZero(FixedText(E, 5, 3));
}

std::string InterceptVerdict(TPoint P, TPoint Q, const std::string &answer, Reveal reveal)
{
    if (reveal == Reveal::Solution || NoTask(P, Q))
        return InterceptVerdict(P, Q);
    const std::string indent = "                 ";
    if (IsBlank(answer))
        return indent + "Trage den y-Achsenabschnitt c ein.";
    return indent + (ReadExactNumber(answer) == LineThroughPoints(P, Q).b ? "Der y-Achsenabschnitt ist richtig."
                                                                           : "Der y-Achsenabschnitt ist falsch.");
}

std::string SlopeText(double M)
{
    if (static_cast<long double>(M) - static_cast<long double>(RoundHalfEven(M)) == 0.0L)
        return NoMinusOnZero(FixedText(M, 1, 0));
    int I = 1;
    for (;;) {
        ++I;
        if (I == kDenominatorLimit)
            break;
        const long double product = static_cast<long double>(I) * M;
        if (std::fabs(product - static_cast<long double>(RoundHalfEven(product))) < kWholeDistance)
            break;
    }
    return IntegerText(RoundHalfEven(static_cast<long double>(I) * M)) + "/" + IntegerText(I);
}
