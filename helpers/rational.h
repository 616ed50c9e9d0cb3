#pragma once

// Exact fractions of 64-bit integers; any overflow makes the result unavailable
// instead of wrong.

#include <cstdint>
#include <optional>
#include <string>

// A reduced fraction with a positive denominator. The numerator never is INT64_MIN,
// so negation is always safe.
class Rational
{
public:
    Rational() = default;
    explicit Rational(std::int32_t whole) : num_(whole) {}

    // Empty when den is 0 or the reduced fraction does not fit.
    static std::optional<Rational> Make(std::int64_t num, std::int64_t den);

    std::int64_t Num() const { return num_; }
    std::int64_t Den() const { return den_; }
    bool IsZero() const { return num_ == 0; }

    friend bool operator==(Rational l, Rational r) { return l.num_ == r.num_ && l.den_ == r.den_; }
    friend bool operator!=(Rational l, Rational r) { return !(l == r); }

private:
    std::int64_t num_ = 0;
    std::int64_t den_ = 1;
};

Rational Neg(Rational r);
std::optional<Rational> Add(Rational l, Rational r);
std::optional<Rational> Sub(Rational l, Rational r);
std::optional<Rational> Mul(Rational l, Rational r);
std::optional<Rational> Div(Rational l, Rational r);  // empty for r = 0

// "4", "-2/3"
std::string RationalText(Rational r);

// The value exactly as a German sentence writes it: "4", "-2,5", "0,125" where the
// decimal ends, else the reduced fraction "1/3".
std::string ExactText(Rational r);
