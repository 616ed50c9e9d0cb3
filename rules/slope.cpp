#include "rules/slope.h"

#include "helpers/numtext.h"
#include "helpers/parse.h"
#include "helpers/rounding.h"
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

// A quotient of two whole numbers, computed in extended precision and stored as a double.
double Quotient(std::int32_t a, std::int32_t b)
{
    return static_cast<double>(static_cast<long double>(a) / static_cast<long double>(b));
}

bool NoTask(TPoint P, TPoint Q) { return Q.X == P.X; }
} // namespace

std::string SlopeVerdict(TPoint P, TPoint Q, const SlopeEntries &entries)
{
    if (NoTask(P, Q))
        return NoTaskYet(kNewPointsCaption);
    const std::int32_t rise = Q.Y - P.Y;
    const std::int32_t run = Q.X - P.X;
    int F = 0;
    std::int32_t Z1 = 0, Z2 = 0;

    const std::string &answer = entries.answer;
    double E = ParseReal(answer, F);
    // False when the answer is neither a number nor a fraction by position: it has no value, so it is wrong.
    bool readable = true;
    if (F != 0) {
        const std::size_t I = !answer.empty() && answer[0] == '-' ? 1 : 0;
        // The denominator digit stands at position I + 3; without a digit from 1 to 9 there is no fraction.
        const std::size_t denominator = I + 2;
        if (answer.size() > denominator && answer[denominator] >= '1' && answer[denominator] <= '9') {
            Z1 = ParseInteger(answer.substr(I, 1), F);
            Z2 = ParseInteger(answer.substr(denominator, 1), F);
            E = I == 0 ? Quotient(Z1, Z2) : Quotient(-Z1, Z2);
        } else {
            readable = false;
        }
    }

    const double K = Quotient(rise, run);
    const std::string S = FixedText(static_cast<long double>(rise) / static_cast<long double>(run), 4, 2);

    // Magnitudes in 64 bits: the most negative 32-bit number has no 32-bit magnitude.
    Z1 = ParseInteger(entries.numerator, F);
    const bool numeratorRight = std::llabs(rise) == std::llabs(static_cast<long long>(Z1));
    Z2 = ParseInteger(entries.denominator, F);
    const bool denominatorRight = std::llabs(run) == std::llabs(static_cast<long long>(Z2));
    // A zero denominator field has no quotient whose sign could be judged.
    const bool signWrong = K != 0 && Z2 != 0 && Quotient(Z1, Z2) == -K;

    std::string verdict;
    if (signWrong)
        verdict = "Das Vorzeichen des Differenzenquotienten ist falsch.";
    else
        verdict = std::string(numeratorRight ? "Der Zaehler ist richtig." : "Der Zaehler ist falsch.")
                  + (denominatorRight ? " Der Nenner ist richtig." : " Der Nenner ist falsch.");
    if (readable && K == E)
        verdict += " Die Steigung (m) ist richtig.";
    else
        verdict += " Die Steigung ist falsch. m=" + S;
    return verdict;
}

std::string InterceptVerdict(TPoint P, TPoint Q)
{
    if (NoTask(P, Q))
        return NoTaskYet(kNewPointsCaption);
    const std::int32_t rise = Q.Y - P.Y;
    const std::int32_t run = Q.X - P.X;
    const double E = static_cast<double>(static_cast<long double>(P.Y)
                                         - static_cast<long double>(rise) / static_cast<long double>(run) * P.X);
    return "                 c = " + FixedText(E, 5, 3);
}

std::string SlopeText(double M)
{
    if (static_cast<long double>(M) - static_cast<long double>(RoundHalfEven(M)) == 0.0L)
        return FixedText(M, 1, 0);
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
