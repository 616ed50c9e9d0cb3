#pragma once

#include "helpers/point.h"
#include "helpers/rational.h"
#include "rules/reveal.h"

#include <string>

// The verdicts of the slope and intercept trainer for the line through P and Q.

// What the pupil typed in slope mode: the slope m and the difference quotient.
struct SlopeEntries {
    std::string answer, numerator, denominator;
};

// The exact slope of the line through P and Q; Q.X must differ from P.X.
Rational SlopeThrough(TPoint P, TPoint Q);

// Numerator, denominator, sign and slope judged in one sentence, e.g.
// "Der Zaehler ist richtig. Der Nenner ist falsch. Die Steigung ist falsch. m=0.25".
// The answer is read exactly (a decimal with point or comma, or a fraction)
// and right only with exactly the slope's value; the numerator and denominator
// fields hold the differences themselves, their signs judged only through the
// quotient. Before the first task (P and Q both the origin) it asks for one.
// Held back (Reveal::RightOrWrong), a wrong slope is not followed by "m=…".
std::string SlopeVerdict(TPoint P, TPoint Q, const SlopeEntries &entries, Reveal reveal = Reveal::Solution);
// Whether all three fields are right: numerator, denominator, their sign and the slope.
bool SlopeAllRight(TPoint P, TPoint Q, const SlopeEntries &entries);

// The slope as a wrong verdict names it: two decimals where they are exact
// ("0.25", "-1.50", "3.00"), else the reduced fraction with the rounded value
// after it ("1/3 (≈ 0.33)"). What stands before the first blank reads back as
// the slope.
std::string SlopeCorrection(TPoint P, TPoint Q);

// The y-intercept of the line, shown in intercept mode: "                 c = -2.500".
std::string InterceptVerdict(TPoint P, TPoint Q);
// The same, held back as `reveal` asks: with Reveal::RightOrWrong only whether
// the typed `answer` is right, indented alike: "                 Der
// y-Achsenabschnitt ist falsch."; an empty field asks for c.
std::string InterceptVerdict(TPoint P, TPoint Q, const std::string &answer, Reveal reveal);

// The slope in intercept mode's equation, as a whole number ("2", "-3", and
// "0" without a minus also for a slope of -0) or a fraction reduced by search,
// its sign in the numerator ("-2/3").
std::string SlopeText(double M);
