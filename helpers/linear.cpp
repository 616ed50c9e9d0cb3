#include "helpers/linear.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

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

enum class Tok { Number, X, Open, Close, Plus, Minus, Times, Divide, Slash };

struct Token
{
    Tok kind;
    Rational value;
    bool whole = false;  // a number written without decimals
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
        tokens.push_back({kind, Rational(), false});
        i += length;
    };
    while (i < s.size()) {
        const char c = s[i];
        if (const std::size_t blank = BlankLength(s, i)) {
            i += blank;
        } else if (IsDigit(c)) {
            const std::size_t start = i;
            const auto value = ReadNumber(s, i);
            if (!value)
                return std::nullopt;
            const bool whole = std::all_of(s.begin() + start, s.begin() + i, IsDigit);
            tokens.push_back({Tok::Number, *value, whole});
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
        } else if (c == ':') {
            add(Tok::Divide, 1);
        } else if (c == '/') {
            add(Tok::Slash, 1);
        } else {
            return std::nullopt;
        }
    }
    return tokens;
}

// expression: [+|-] term {(+|-) term}
// term:       factor {(·|*|:|/) factor | factor starting with x or "("}
// factor:     number ["/" number] | x | "(" expression ")"
// Products and quotients bind left to right, so "2/3x" is (2/3)·x. A fraction of two
// whole numbers is one number, so "4 : 1/2" is 8; after a "/" a number stands alone,
// so "x/2/3" is still x/6.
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
            } else if (Accept(Tok::Slash)) {
                const auto f = Factor(false);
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

    bool Ahead(std::size_t ahead, Tok kind) const
    {
        return pos_ + ahead < tokens_.size() && tokens_[pos_ + ahead].kind == kind;
    }

    std::optional<Linear> Factor(bool fraction = true)
    {
        if (AtEnd())
            return std::nullopt;
        const Token token = tokens_[pos_++];
        switch (token.kind) {
        case Tok::Number:
            if (fraction && token.whole && Ahead(0, Tok::Slash) && Ahead(1, Tok::Number) && tokens_[pos_ + 1].whole) {
                const Rational denominator = tokens_[pos_ + 1].value;
                pos_ += 2;
                const auto value = Div(token.value, denominator);
                return value ? std::optional<Linear>(Linear{Rational(), *value}) : std::nullopt;
            }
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

bool IsBlank(const std::string &utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = BlankLength(utf8, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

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
    else if (parser.Accept(Tok::Divide) || parser.Accept(Tok::Slash))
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
