#include "helpers/linear.h"

#include <cstddef>
#include <limits>
#include <numeric>
#include <utility>

namespace {

std::uint64_t Magnitude(std::int64_t v)
{
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

} // namespace

std::optional<Rational> Rational::Make(std::int64_t num, std::int64_t den)
{
    if (den == 0)
        return std::nullopt;
    const bool negative = (num < 0) != (den < 0);
    std::uint64_t n = Magnitude(num);
    std::uint64_t d = Magnitude(den);
    const std::uint64_t g = std::gcd(n, d);
    n /= g;
    d /= g;
    constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (n > limit || d > limit)
        return std::nullopt;
    Rational r;
    r.num_ = negative ? -static_cast<std::int64_t>(n) : static_cast<std::int64_t>(n);
    r.den_ = static_cast<std::int64_t>(d);
    return r;
}

Rational Neg(Rational r)
{
    return *Rational::Make(-r.Num(), r.Den());
}

std::optional<Rational> Add(Rational l, Rational r)
{
    const std::int64_t g = std::gcd(l.Den(), r.Den());
    std::int64_t ln, rn, num, den;
    if (__builtin_mul_overflow(l.Num(), r.Den() / g, &ln) || __builtin_mul_overflow(r.Num(), l.Den() / g, &rn)
        || __builtin_add_overflow(ln, rn, &num) || __builtin_mul_overflow(l.Den(), r.Den() / g, &den))
        return std::nullopt;
    return Rational::Make(num, den);
}

std::optional<Rational> Sub(Rational l, Rational r)
{
    return Add(l, Neg(r));
}

std::optional<Rational> Mul(Rational l, Rational r)
{
    // Cancelling crosswise first keeps the products as small as they can be.
    const std::int64_t g1 = std::gcd(l.Num(), r.Den());
    const std::int64_t g2 = std::gcd(r.Num(), l.Den());
    std::int64_t num, den;
    if (__builtin_mul_overflow(l.Num() / g1, r.Num() / g2, &num)
        || __builtin_mul_overflow(l.Den() / g2, r.Den() / g1, &den))
        return std::nullopt;
    return Rational::Make(num, den);
}

std::optional<Rational> Div(Rational l, Rational r)
{
    if (r.IsZero())
        return std::nullopt;
    return Mul(l, *Rational::Make(r.Den(), r.Num()));
}

std::string RationalText(Rational r)
{
    std::string text = std::to_string(r.Num());
    if (r.Den() != 1)
        text += "/" + std::to_string(r.Den());
    return text;
}

Linear Neg(const Linear &l)
{
    return {Neg(l.a), Neg(l.b)};
}

std::optional<Linear> Add(const Linear &l, const Linear &r)
{
    const auto a = Add(l.a, r.a);
    const auto b = Add(l.b, r.b);
    if (!a || !b)
        return std::nullopt;
    return Linear{*a, *b};
}

std::optional<Linear> Sub(const Linear &l, const Linear &r)
{
    return Add(l, Neg(r));
}

namespace {

std::optional<Linear> Scale(const Linear &l, Rational k)
{
    const auto a = Mul(l.a, k);
    const auto b = Mul(l.b, k);
    if (!a || !b)
        return std::nullopt;
    return Linear{*a, *b};
}

} // namespace

std::optional<Linear> Mul(const Linear &l, const Linear &r)
{
    if (!l.a.IsZero() && !r.a.IsZero())
        return std::nullopt;
    return l.a.IsZero() ? Scale(r, l.b) : Scale(l, r.b);
}

std::optional<Linear> Div(const Linear &l, const Linear &r)
{
    if (!r.a.IsZero() || r.b.IsZero())
        return std::nullopt;
    const auto a = Div(l.a, r.b);
    const auto b = Div(l.b, r.b);
    if (!a || !b)
        return std::nullopt;
    return Linear{*a, *b};
}

namespace {

enum class Tok { Number, X, Open, Close, Plus, Minus, Times, Divide };

struct Token
{
    Tok kind;
    Rational value;
};

const char kNoBreakSpace[] = "\xC2\xA0";
const char kMinusSign[] = "\xE2\x88\x92";  // U+2212
const char kMiddleDot[] = "\xC2\xB7";      // U+00B7

bool At(const std::string &s, std::size_t i, const char *utf8)
{
    return s.compare(i, std::char_traits<char>::length(utf8), utf8) == 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the blank at s[i], 0 if there is none.
std::size_t BlankLength(const std::string &s, std::size_t i)
{
    switch (s[i]) {
    case ' ': case '\t': case '\n': case '\r': case '\v': case '\f':
        return 1;
    default:
        return At(s, i, kNoBreakSpace) ? 2 : 0;
    }
}

bool IsBlank(const std::string &s)
{
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = BlankLength(s, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

// Digits with an optional decimal comma or point, read exactly; trailing zeros of the
// decimals are dropped first so that "0,50000000000000000000" still fits.
std::optional<Rational> ReadNumber(const std::string &s, std::size_t &i)
{
    std::int64_t num = 0;
    std::int64_t den = 1;
    auto push = [&num](char digit) {
        return !__builtin_mul_overflow(num, 10, &num) && !__builtin_add_overflow(num, digit - '0', &num);
    };
    for (; i < s.size() && IsDigit(s[i]); ++i)
        if (!push(s[i]))
            return std::nullopt;
    if (i < s.size() && (s[i] == ',' || s[i] == '.')) {
        const std::size_t start = ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i;
        if (i == start)
            return std::nullopt;
        std::size_t end = i;
        while (end > start && s[end - 1] == '0')
            --end;
        for (std::size_t k = start; k < end; ++k)
            if (!push(s[k]) || __builtin_mul_overflow(den, 10, &den))
                return std::nullopt;
    }
    return Rational::Make(num, den);
}

std::optional<std::vector<Token>> Tokenize(const std::string &s)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    auto add = [&](Tok kind, std::size_t length) {
        tokens.push_back({kind, Rational()});
        i += length;
    };
    while (i < s.size()) {
        const char c = s[i];
        if (const std::size_t blank = BlankLength(s, i)) {
            i += blank;
        } else if (IsDigit(c)) {
            const auto value = ReadNumber(s, i);
            if (!value)
                return std::nullopt;
            tokens.push_back({Tok::Number, *value});
        } else if (c == 'x' || c == 'X') {
            add(Tok::X, 1);
        } else if (c == '(') {
            add(Tok::Open, 1);
        } else if (c == ')') {
            add(Tok::Close, 1);
        } else if (c == '+') {
            add(Tok::Plus, 1);
        } else if (c == '-') {
            add(Tok::Minus, 1);
        } else if (At(s, i, kMinusSign)) {
            add(Tok::Minus, 3);
        } else if (c == '*') {
            add(Tok::Times, 1);
        } else if (At(s, i, kMiddleDot)) {
            add(Tok::Times, 2);
        } else if (c == ':' || c == '/') {
            add(Tok::Divide, 1);
        } else {
            return std::nullopt;
        }
    }
    return tokens;
}

// expression: [+|-] term {(+|-) term}
// term:       factor {(·|*|:|/) factor | factor starting with x or "("}
// factor:     number | x | "(" expression ")"
// Products and quotients bind left to right, so "2/3x" is (2/3)·x.
class Parser
{
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    bool AtEnd() const { return pos_ == tokens_.size(); }

    bool Accept(Tok kind)
    {
        if (AtEnd() || tokens_[pos_].kind != kind)
            return false;
        ++pos_;
        return true;
    }

    std::optional<Linear> Expression()
    {
        const bool negate = Accept(Tok::Minus);
        if (!negate)
            Accept(Tok::Plus);
        auto sum = Term();
        if (sum && negate)
            sum = Neg(*sum);
        while (sum) {
            if (Accept(Tok::Plus)) {
                const auto t = Term();
                sum = t ? Add(*sum, *t) : std::nullopt;
            } else if (Accept(Tok::Minus)) {
                const auto t = Term();
                sum = t ? Sub(*sum, *t) : std::nullopt;
            } else {
                break;
            }
        }
        return sum;
    }

    std::optional<Linear> Term()
    {
        auto product = Factor();
        while (product) {
            if (Accept(Tok::Times)) {
                const auto f = Factor();
                product = f ? Mul(*product, *f) : std::nullopt;
            } else if (Accept(Tok::Divide)) {
                const auto f = Factor();
                product = f ? Div(*product, *f) : std::nullopt;
            } else if (!AtEnd() && (tokens_[pos_].kind == Tok::X || tokens_[pos_].kind == Tok::Open)) {
                const auto f = Factor();
                product = f ? Mul(*product, *f) : std::nullopt;
            } else {
                break;
            }
        }
        return product;
    }

private:
    // Deep enough for any sensible input, shallow enough that a pasted wall of "(" cannot
    // exhaust the stack.
    static constexpr int kMaxNesting = 50;

    std::optional<Linear> Factor()
    {
        if (AtEnd())
            return std::nullopt;
        const Token token = tokens_[pos_++];
        switch (token.kind) {
        case Tok::Number:
            return Linear{Rational(), token.value};
        case Tok::X:
            return Linear{Rational(1), Rational()};
        case Tok::Open: {
            if (++depth_ > kMaxNesting)
                return std::nullopt;
            const auto inner = Expression();
            --depth_;
            if (!inner || !Accept(Tok::Close))
                return std::nullopt;
            return inner;
        }
        default:
            return std::nullopt;
        }
    }

    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

} // namespace

std::optional<Linear> ReadSide(const std::string &utf8)
{
    auto tokens = Tokenize(utf8);
    if (!tokens)
        return std::nullopt;
    Parser parser(std::move(*tokens));
    const auto side = parser.Expression();
    if (!side || !parser.AtEnd())
        return std::nullopt;
    return side;
}

std::optional<Step> ReadStep(const std::string &utf8)
{
    auto tokens = Tokenize(utf8);
    if (!tokens)
        return std::nullopt;
    if (tokens->empty())
        return Step{};
    Parser parser(std::move(*tokens));
    Step step;
    if (parser.Accept(Tok::Plus))
        step.kind = StepKind::Add;
    else if (parser.Accept(Tok::Minus))
        step.kind = StepKind::Subtract;
    else if (parser.Accept(Tok::Times))
        step.kind = StepKind::Multiply;
    else if (parser.Accept(Tok::Divide))
        step.kind = StepKind::Divide;
    else
        return std::nullopt;
    // ":-3" is unambiguous, "+-3" is not how anyone writes a step.
    bool negate = false;
    if (step.kind == StepKind::Multiply || step.kind == StepKind::Divide) {
        negate = parser.Accept(Tok::Minus);
        if (!negate)
            parser.Accept(Tok::Plus);
    }
    const auto operand = parser.Term();
    if (!operand || !parser.AtEnd())
        return std::nullopt;
    step.operand = negate ? Neg(*operand) : *operand;
    return step;
}

std::optional<Linear> ApplyStep(const Step &step, const Linear &side)
{
    switch (step.kind) {
    case StepKind::None:
        return side;
    case StepKind::Add:
        return Add(side, step.operand);
    case StepKind::Subtract:
        return Sub(side, step.operand);
    case StepKind::Multiply:
        if (!step.operand.a.IsZero() || step.operand.b.IsZero())
            return std::nullopt;
        return Mul(side, step.operand);
    case StepKind::Divide:
        return Div(side, step.operand);
    }
    return std::nullopt;
}

std::optional<Solutions> Solve(const Linear &left, const Linear &right)
{
    // (a - c)·x = d - b
    const auto factor = Sub(left.a, right.a);
    const auto rest = Sub(right.b, left.b);
    if (!factor || !rest)
        return std::nullopt;
    Solutions s;
    if (factor->IsZero()) {
        s.kind = rest->IsZero() ? Solutions::Kind::All : Solutions::Kind::None;
        return s;
    }
    const auto value = Div(*rest, *factor);
    if (!value)
        return std::nullopt;
    s.kind = Solutions::Kind::One;
    s.value = *value;
    return s;
}

namespace {

enum class Fault { None, Incomplete, Unreadable, OtherSolution, DoesNotFollow, StepUnreadable, StepByZero, StepByX };

// row is the 1-based row the fault is found in; for step faults the row holding the step.
std::string FaultSentence(Fault fault, std::size_t row)
{
    const std::string n = std::to_string(row);
    switch (fault) {
    case Fault::None:
        break;
    case Fault::Incomplete:
        return "Zeile " + n + " ist unvollständig.";
    case Fault::Unreadable:
        return "Zeile " + n + " ist nicht lesbar.";
    case Fault::OtherSolution:
        return "Zeile " + n + " hat eine andere Lösung als die Aufgabe.";
    case Fault::DoesNotFollow:
        return "Zeile " + n + " folgt nicht aus dem Schritt in Zeile " + std::to_string(row - 1) + ".";
    case Fault::StepUnreadable:
        return "Der Schritt in Zeile " + n + " ist nicht lesbar.";
    case Fault::StepByZero:
        return "Mit 0 malnehmen oder durch 0 teilen ist keine Äquivalenzumformung (Zeile " + n + ").";
    case Fault::StepByX:
        return "Mit einem Term mit x malnehmen oder teilen ist keine Äquivalenzumformung (Zeile " + n + ").";
    }
    return {};
}

struct StepCheck
{
    Fault fault = Fault::None;
    std::optional<Step> step;  // empty when no step is written or it is faulty
};

StepCheck CheckStep(const std::string &text)
{
    if (IsBlank(text))
        return {};
    const auto step = ReadStep(text);
    if (!step)
        return {Fault::StepUnreadable, std::nullopt};
    if (step->kind == StepKind::Multiply || step->kind == StepKind::Divide) {
        if (!step->operand.a.IsZero())
            return {Fault::StepByX, std::nullopt};
        if (step->operand.b.IsZero())
            return {Fault::StepByZero, std::nullopt};
    }
    return {Fault::None, step};
}

bool HoldsText(const WorksheetRow &row)
{
    return !IsBlank(row.left) || !IsBlank(row.right) || !IsBlank(row.step);
}

bool SameSolutions(const Solutions &l, const Solutions &r)
{
    return l.kind == r.kind && (l.kind != Solutions::Kind::One || l.value == r.value);
}

bool IsX(const Linear &side)
{
    return side.a == Rational(1) && side.b.IsZero();
}

// The row is known to be equivalent to the task, so only its shape matters.
bool IsFinished(const Linear &left, const Linear &right, const Solutions &task)
{
    if (task.kind == Solutions::Kind::One)
        return (IsX(left) && right.a.IsZero()) || (IsX(right) && left.a.IsZero());
    return left.a.IsZero() && right.a.IsZero();
}

struct Sides
{
    Linear left, right;
};

} // namespace

WorksheetVerdict JudgeWorksheet(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                                const std::vector<WorksheetRow> &rows)
{
    WorksheetVerdict verdict;
    verdict.rows.resize(rows.size());

    std::size_t last = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (HoldsText(rows[i]))
            last = i;

    const Sides task{{Rational(A), Rational(B)}, {Rational(C), Rational(D)}};
    // 32-bit coefficients leave 64-bit fractions plenty of room.
    const Solutions taskSolutions = *Solve(task.left, task.right);

    std::string firstFault;
    auto note = [&firstFault](Fault fault, std::size_t row) {
        if (firstFault.empty())
            firstFault = FaultSentence(fault, row);
    };

    std::optional<Sides> above = task;
    for (std::size_t i = 1; i <= last; ++i) {
        const WorksheetRow &row = rows[i];
        const StepCheck step = CheckStep(rows[i - 1].step);
        const auto left = ReadSide(row.left);
        const auto right = ReadSide(row.right);

        Fault fault = Fault::None;
        std::size_t faultRow = i + 1;
        if (step.fault != Fault::None) {
            fault = step.fault;
            faultRow = i;
        } else if (IsBlank(row.left) || IsBlank(row.right)) {
            fault = Fault::Incomplete;
        } else if (!left || !right) {
            fault = Fault::Unreadable;
        } else if (const auto solutions = Solve(*left, *right); !solutions) {
            fault = Fault::Unreadable;
        } else if (!SameSolutions(*solutions, taskSolutions)) {
            fault = Fault::OtherSolution;
        } else if (step.step && above) {
            const auto l = ApplyStep(*step.step, above->left);
            const auto r = ApplyStep(*step.step, above->right);
            if (!l || !r)
                fault = Fault::Unreadable;
            else if (!((*l == *left && *r == *right) || (*l == *right && *r == *left)))
                fault = Fault::DoesNotFollow;
        }

        verdict.rows[i] = {true, fault == Fault::None};
        if (fault != Fault::None)
            note(fault, faultRow);
        above = left && right ? std::optional<Sides>(Sides{*left, *right}) : std::nullopt;
    }

    // A step after the last row leads nowhere yet, but a faulty one is still a fault.
    if (!rows.empty()) {
        const StepCheck trailing = CheckStep(rows[last].step);
        if (trailing.fault != Fault::None) {
            note(trailing.fault, last + 1);
            if (last > 0)
                verdict.rows[last].right = false;
        }
    }

    if (!firstFault.empty())
        verdict.sentence = firstFault;
    else if (last == 0)
        verdict.sentence = "Es gibt noch nichts zu prüfen.";
    else if (!IsFinished(above->left, above->right, taskSolutions))
        verdict.sentence = "Bisher alles richtig. Die Lösung ist noch nicht erreicht.";
    else if (taskSolutions.kind == Solutions::Kind::One)
        verdict.sentence = "Alles richtig. Die Lösung ist x = " + RationalText(taskSolutions.value) + ".";
    else if (taskSolutions.kind == Solutions::Kind::None)
        verdict.sentence = "Alles richtig. Die Gleichung hat keine Lösung.";
    else
        verdict.sentence = "Alles richtig. Jede Zahl ist Lösung.";
    return verdict;
}
