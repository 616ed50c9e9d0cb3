#pragma once

// Exact reading and judging of a pupil's worksheet for A·x + B = C·x + D.
// Everything is computed with reduced fractions of 64-bit integers; any overflow
// makes the result unavailable instead of wrong.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// a·x + b
struct Linear
{
    Rational a;
    Rational b;

    friend bool operator==(const Linear &l, const Linear &r) { return l.a == r.a && l.b == r.b; }
    friend bool operator!=(const Linear &l, const Linear &r) { return !(l == r); }
};

Linear Neg(const Linear &l);
std::optional<Linear> Add(const Linear &l, const Linear &r);
std::optional<Linear> Sub(const Linear &l, const Linear &r);
std::optional<Linear> Mul(const Linear &l, const Linear &r);  // empty when both contain x
std::optional<Linear> Div(const Linear &l, const Linear &r);  // empty unless r is a nonzero number

// One side of an equation, e.g. "3x + 7", "-2/3 x", "1,5x − 2", "3(x+2)", "(2x+1)/3".
// Empty when the text is not a linear expression in x or a number does not fit.
std::optional<Linear> ReadSide(const std::string &utf8);

enum class StepKind { None, Add, Subtract, Multiply, Divide };

struct Step
{
    StepKind kind = StepKind::None;
    Linear operand;
};

// An operator and one term: "+5", "-3x", ":2", "·(-1)", "-(2x-1)". A blank text gives
// StepKind::None; an unreadable one gives nothing. "·x" or ":0" are readable here:
// whether they are allowed is the judge's business.
std::optional<Step> ReadStep(const std::string &utf8);

// Empty on overflow, and for multiplying or dividing by zero or by a term containing x.
std::optional<Linear> ApplyStep(const Step &step, const Linear &side);

struct Solutions
{
    enum class Kind { One, None, All };
    Kind kind = Kind::None;
    Rational value;  // only for Kind::One
};

// Solution set of left = right; empty on overflow.
std::optional<Solutions> Solve(const Linear &left, const Linear &right);

struct WorksheetRow
{
    std::string left, right, step;
};

struct RowVerdict
{
    bool judged = false;
    bool right = false;
};

struct WorksheetVerdict
{
    std::vector<RowVerdict> rows;  // one per given row; rows[0], the task, is never judged
    std::string sentence;
};

// rows[0] stands for the task; only its step text is read, the task itself is A..D.
WorksheetVerdict JudgeWorksheet(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                                const std::vector<WorksheetRow> &rows);
