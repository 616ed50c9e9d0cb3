/*
 * Turns a pupil's text into exact values. Tokenize cuts the bytes into tokens and joins mixed
 * numbers; Parser then walks the tokens once by recursive descent and folds each part into a·x + b
 * at once, with no tree in between. Expression and Term simply stop at a token they cannot use, so
 * ReadSide and ReadStep must check AtEnd before they accept a result. DecimalPlaces and
 * IsWrittenOut judge the written form from the tokens, and ReadSolutionSet splits the raw text and
 * hands its elements to ReadSide. Unreadable text gives an empty optional, whereas a readable term
 * that is not linear is carried along as a flag with 0 as its value.
 */
#include "helpers/linearreader.h"

#include "helpers/text.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// Divide (":" and "÷") and Slash stay apart because only a slash can join two whole numbers into
// one fraction, in Base, JoinMixedNumbers and IsWrittenOut.
enum class Tok { Number, X, Open, Close, Plus, Minus, Times, Divide, Slash, Bar, Caret, Simplify };

struct Token
{
    Tok kind;
    Rational value;
    // False for decimals, for "½" and for joined mixed numbers, which keeps these from serving as
    // an exponent or as part of a "number / number" fraction.
    bool whole = false;  // a number written with digits only
    int places = 0;      // digits written after its decimal separator
    // Set for numbers that begin with a digit, and read when mixed numbers are joined.
    bool afterBlank = false;
};

// "2 1/4" is the mixed number 9/4: a whole number, a blank, a proper fraction of whole numbers.
void JoinMixedNumbers(std::vector<Token> &tokens)
{
    auto whole = [&tokens](std::size_t i) { return tokens[i].kind == Tok::Number && tokens[i].whole; };
    // Four tokens are needed: whole, numerator, slash, denominator. The size is read anew on each
    // pass because joining shortens the list.
    for (std::size_t i = 0; i + 3 < tokens.size(); ++i) {
        if (!whole(i) || !whole(i + 1) || !tokens[i + 1].afterBlank || tokens[i + 2].kind != Tok::Slash || !whole(i + 3))
            continue;
        // In "1/2 1/4" the 2 already belongs to the fraction before it, and after "^" the number
        // is an exponent. Left unjoined, two neighbouring numbers fit no grammar rule, so the text
        // is rejected.
        if (i > 0 && (tokens[i - 1].kind == Tok::Slash || tokens[i - 1].kind == Tok::Caret))
            continue;
        if (i + 4 < tokens.size() && (tokens[i + 4].kind == Tok::Slash || tokens[i + 4].kind == Tok::Caret))
            continue;
        const std::int64_t w = tokens[i].value.Num(), n = tokens[i + 1].value.Num(), d = tokens[i + 3].value.Num();
        // Only a proper fraction counts, so "2 5/4" is not joined. A zero denominator is caught
        // here too, since n is never negative.
        if (n >= d)
            continue;
        std::int64_t num = 0;
        // For "2 1/4": 2·4 = 8, plus 1 gives 9, over 4. On overflow the tokens stay as they are
        // and the parser refuses them.
        if (__builtin_mul_overflow(w, d, &num) || __builtin_add_overflow(num, n, &num))
            continue;
        const auto value = Rational::Make(num, d);
        if (!value)
            continue;
        tokens[i] = {Tok::Number, *value, false, 0, tokens[i].afterBlank};
        // Removes the numerator, slash and denominator, which are now part of token i; the end of
        // the range is exclusive.
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1, tokens.begin() + static_cast<std::ptrdiff_t>(i) + 4);
    }
}


// Operators and letters as pupils type them, from any keyboard or document.
const struct
{
    // One UTF-8 character of one to three bytes. No entry is the beginning of another, so their
    // order does not matter; a new entry must keep to this.
    const char *utf8;
    Tok kind;
} kSymbols[] = {
    {"x", Tok::X}, {"X", Tok::X}, {"(", Tok::Open}, {")", Tok::Close}, {"+", Tok::Plus},
    {"-", Tok::Minus}, {"\xE2\x88\x92", Tok::Minus} /* − */, {"\xE2\x80\x93", Tok::Minus} /* – */,
    {"*", Tok::Times}, {"\xC2\xB7", Tok::Times} /* · */, {"\xC3\x97", Tok::Times} /* × */,
    {":", Tok::Divide}, {"\xC3\xB7", Tok::Divide} /* ÷ */, {"/", Tok::Slash}, {"|", Tok::Bar},
    {"^", Tok::Caret}, {"T", Tok::Simplify}, {"t", Tok::Simplify},
};

// "x²" is read as "x^2".
const struct
{
    const char *utf8;
    std::int32_t exponent;
} kSuperscripts[] = {
    {"\xC2\xB2", 2} /* ² */, {"\xC2\xB3", 3} /* ³ */,
};

// The highest power read; "x^100" is no school term, and the bound keeps the work small.
constexpr std::int64_t kMaxExponent = 64;

// Each sign becomes one finished number, so "½/3" is the quotient of 1/2 and 3.
const struct
{
    const char *utf8;
    std::int32_t num, den;
} kVulgarFractions[] = {
    {"\xC2\xBD", 1, 2} /* ½ */, {"\xE2\x85\x93", 1, 3} /* ⅓ */, {"\xE2\x85\x94", 2, 3} /* ⅔ */,
    {"\xC2\xBC", 1, 4} /* ¼ */, {"\xC2\xBE", 3, 4} /* ¾ */,
};

// Compares at most the bytes left in s, so a character cut off at the end does not match. i must
// not exceed s.size(), or compare throws.
bool At(const std::string &s, std::size_t i, const char *utf8)
{
    return s.compare(i, std::char_traits<char>::length(utf8), utf8) == 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits with an optional decimal comma or point, read exactly; trailing zeros of the
// decimals are dropped first so that "0,50000000000000000000" still fits.
std::optional<Token> ReadNumber(const std::string &s, std::size_t &i)
{
    Token token{Tok::Number, Rational(), true, 0};
    std::int64_t num = 0;
    std::int64_t den = 1;
    // Appends one digit to num and returns false on overflow. num is then unusable, so the callers
    // give up at once.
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
        // A separator needs a digit after it: "3," is unreadable.
        if (i == start)
            return std::nullopt;
        token.whole = false;
        // Counted before the zeros are dropped: "0,50" has 2 places although its value is 1/2.
        token.places = static_cast<int>(i - start);
        std::size_t end = i;
        while (end > start && s[end - 1] == '0')
            --end;
        // "0,25" gives num 25 and den 100. With "3,00" no decimals remain, so den stays 1, yet the
        // number is not whole.
        for (std::size_t k = start; k < end; ++k)
            if (!push(s[k]) || __builtin_mul_overflow(den, 10, &den))
                return std::nullopt;
    }
    const auto value = Rational::Make(num, den);
    if (!value)
        return std::nullopt;
    token.value = *value;
    return token;
}

// Empty as soon as one character is unknown. Blank text gives an empty list instead, a difference
// ReadStep relies on.
std::optional<std::vector<Token>> Tokenize(const std::string &s)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    // Reads one symbol at i and moves i past it; on false, neither i nor the tokens have changed.
    auto symbol = [&]() -> bool {
        for (const auto &sym : kSymbols)
            if (At(s, i, sym.utf8)) {
                tokens.push_back({sym.kind, Rational()});
                i += std::char_traits<char>::length(sym.utf8);
                return true;
            }
        for (const auto &sup : kSuperscripts)
            if (At(s, i, sup.utf8)) {
                // Two tokens for one character, so that Factor needs no separate rule for "²".
                tokens.push_back({Tok::Caret, Rational()});
                tokens.push_back({Tok::Number, Rational(sup.exponent), true, 0});
                i += std::char_traits<char>::length(sup.utf8);
                return true;
            }
        for (const auto &f : kVulgarFractions)
            if (At(s, i, f.utf8)) {
                tokens.push_back({Tok::Number, *Rational::Make(f.num, f.den)});
                i += std::char_traits<char>::length(f.utf8);
                return true;
            }
        return false;
    };
    bool afterBlank = false;
    while (i < s.size()) {
        if (const std::size_t blank = BlankLength(s, i)) {
            i += blank;
            afterBlank = true;
            continue;
        }
        if (IsDigit(s[i])) {
            auto number = ReadNumber(s, i);
            if (!number)
                return std::nullopt;
            number->afterBlank = afterBlank;
            tokens.push_back(*number);
        } else if (!symbol()) {
            return std::nullopt;
        }
        afterBlank = false;
    }
    // Done last, because joining looks at the tokens on both sides of the mixed number.
    JoinMixedNumbers(tokens);
    return tokens;
}

// expression: [+|-] term {(+|-) term}
// term:       factor {(·|*|×|:|÷|/) [+|-] factor | factor starting with x or "("}
// factor:     base ["^" number]   ("²" and "³" are "^2" and "^3")
// base:       number ["/" number] | x | "(" expression ")"
// Products and quotients bind left to right, so "2/3x" is (2/3)·x. A fraction of two
// whole numbers is one number, so "4 : 1/2" is 8; after a "/" a number stands alone,
// so "x/2/3" is still x/6. A power is a product of equal factors, so "x²" is x·x; a
// fraction is not raised to a power, as "2/3²" reads both ways. Once a product or quotient turns out not to be linear, only
// the form of the rest is read, so that a term like "x·x + 1" can be named as such.
class Parser
{
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    bool AtEnd() const { return pos_ == tokens_.size(); }
    // The first reason met while parsing; it says something about the text only if the whole text
    // was read.
    NonLinear nonLinear() const { return nonLinear_; }

    // False beyond the last token, so callers may look ahead without checking the end.
    bool Ahead(std::size_t ahead, Tok kind) const
    {
        return pos_ + ahead < tokens_.size() && tokens_[pos_ + ahead].kind == kind;
    }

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
        // A leading sign applies to the whole first term, powers included: "-3²" is -(3²) = -9.
        auto sum = Term();
        if (sum && negate)
            sum = Neg(*sum);
        while (sum) {
            const bool plus = Accept(Tok::Plus);
            if (!plus && !Accept(Tok::Minus))
                break;
            const auto t = Term();
            if (!t)
                return std::nullopt;
            // After a nonlinear part the values mean nothing, so 0 stands in for the sum and
            // reading goes on. An empty result from Add or Sub ends the loop and is returned as a
            // failure.
            sum = nonLinear_ != NonLinear::No ? Linear{} : plus ? Add(*sum, *t) : Sub(*sum, *t);
        }
        return sum;
    }

    std::optional<Linear> Term()
    {
        // Folding from the left makes "12 : 3 · 2" equal to 4 · 2 = 8, and "x/2/3" equal to
        // (x/2)/3.
        auto product = Factor();
        while (product) {
            std::optional<Linear> f;
            bool divide = true;
            if (Accept(Tok::Times))
                f = SignedFactor(true), divide = false;
            else if (Accept(Tok::Divide))
                f = SignedFactor(true);
            else if (Accept(Tok::Slash))
                f = SignedFactor(false);
            else if (Ahead(0, Tok::X) || Ahead(0, Tok::Open))
                f = Factor(), divide = false;
            else
                break;
            // A missing or unreadable factor empties product, which ends the loop and fails the
            // term.
            product = f ? Combine(*product, *f, divide) : std::nullopt;
        }
        return product;
    }

    // After "·" or ":" a sign may follow, as in "2·−3" or "4 : −2".
    std::optional<Linear> SignedFactor(bool fraction)
    {
        const bool negate = Accept(Tok::Minus);
        if (!negate)
            Accept(Tok::Plus);
        const auto f = Factor(fraction);
        return f && negate ? std::optional<Linear>(Neg(*f)) : f;
    }

private:
    // Deep enough for any sensible input, shallow enough that a pasted wall of "(" cannot
    // exhaust the stack.
    static constexpr int kMaxNesting = 50;

    // Multiplies or divides, and notes the first reason why the result is not linear. The
    // coefficients decide, not the spelling: "x·(x-x)" stays linear, because the second factor has
    // no x left.
    std::optional<Linear> Combine(const Linear &l, const Linear &r, bool divide)
    {
        if (nonLinear_ == NonLinear::No) {
            if (divide && !r.a.IsZero())
                nonLinear_ = NonLinear::Quotient;
            else if (!divide && !l.a.IsZero() && !r.a.IsZero())
                nonLinear_ = NonLinear::Product;
        }
        // A value, not a failure, so that the parser still checks the form of what follows.
        if (nonLinear_ != NonLinear::No)
            return Linear{};
        return divide ? Div(l, r) : Mul(l, r);
    }

    std::optional<Linear> Factor(bool fraction = true)
    {
        auto base = Base(fraction);
        while (base && Accept(Tok::Caret)) {
            // The exponent must be a bare whole number, without sign or parentheses.
            if (AtEnd() || tokens_[pos_].kind != Tok::Number || !tokens_[pos_].whole)
                return std::nullopt;
            const Rational exponent = tokens_[pos_++].value;
            if (exponent.IsZero() || exponent.Num() > kMaxExponent)
                return std::nullopt;
            Linear power = *base;
            // "2^3" runs twice: 2·2 = 4, then 4·2 = 8. "x^1" does not run at all and stays x,
            // while "x²" passes through Combine and is marked as a Product.
            for (std::int64_t i = 1; i < exponent.Num(); ++i) {
                const auto product = Combine(power, *base, false);
                if (!product)
                    return std::nullopt;
                power = *product;
            }
            base = power;
        }
        return base;
    }

    std::optional<Linear> Base(bool fraction)
    {
        if (AtEnd())
            return std::nullopt;
        const Token token = tokens_[pos_++];
        switch (token.kind) {
        case Tok::Number:
            // Takes "1/2" as one number, so "4 : 1/2" divides by a half. After a slash, fraction
            // is false and only the 2 of "x/2/3" is taken.
            if (fraction && token.whole && Ahead(0, Tok::Slash) && Ahead(1, Tok::Number) && tokens_[pos_ + 1].whole) {
                const Rational denominator = tokens_[pos_ + 1].value;
                pos_ += 2;
                if (Ahead(0, Tok::Caret))
                    return std::nullopt;
                const auto value = Div(token.value, denominator);
                return value ? std::optional<Linear>(Linear{Rational(), *value}) : std::nullopt;
            }
            return Linear{Rational(), token.value};
        case Tok::X:
            return Linear{Rational(1), Rational()};
        case Tok::Open: {
            // Counts parentheses open at the same time; groups side by side do not add up, because
            // the count drops again after each one.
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
    // Set by Combine and not reset, so each text needs a Parser of its own.
    NonLinear nonLinear_ = NonLinear::No;
};

} // namespace

std::optional<Linear> ReadSide(const std::string &utf8, NonLinear *why)
{
    // Cleared first, so an unreadable text leaves No and differs from one that is readable but not
    // linear.
    if (why)
        *why = NonLinear::No;
    auto tokens = Tokenize(utf8);
    if (!tokens)
        return std::nullopt;
    Parser parser(std::move(*tokens));
    const auto side = parser.Expression();
    if (!side || !parser.AtEnd())
        return std::nullopt;
    if (parser.nonLinear() != NonLinear::No) {
        if (why)
            *why = parser.nonLinear();
        return std::nullopt;
    }
    return side;
}

int DecimalPlaces(const std::string &utf8)
{
    const auto tokens = Tokenize(utf8);
    // The empty check must come before back(). At most two tokens may remain: an optional sign and
    // the number.
    if (!tokens || tokens->empty() || tokens->size() > 2 || tokens->back().kind != Tok::Number)
        return 0;
    if (tokens->size() == 2 && tokens->front().kind != Tok::Minus && tokens->front().kind != Tok::Plus)
        return 0;
    return tokens->back().places;
}

std::optional<Step> ReadStep(const std::string &utf8)
{
    auto tokens = Tokenize(utf8);
    if (!tokens)
        return std::nullopt;
    // Only a blank text is "no step"; a lone "|" has a token, finds no operator below and is
    // unreadable.
    if (tokens->empty())
        return Step{};
    Parser parser(std::move(*tokens));
    parser.Accept(Tok::Bar);
    Step step;
    if (parser.Accept(Tok::Simplify)) {
        if (!parser.AtEnd())
            return std::nullopt;
        step.kind = StepKind::Simplify;
        return step;
    }
    std::optional<Linear> operand;
    if (parser.Ahead(0, Tok::Plus) || parser.Ahead(0, Tok::Minus)) {
        // A sum is added or taken away as a whole: "−2x − 5" takes away 2x + 5. "+-3" is
        // not how anyone writes a step.
        step.kind = parser.Ahead(0, Tok::Plus) ? StepKind::Add : StepKind::Subtract;
        // The leading sign is read as part of the sum: "-2x - 5" gives -2x - 5, and Neg turns it
        // into the 2x + 5 to be subtracted.
        operand = parser.Expression();
        if (operand && step.kind == StepKind::Subtract)
            operand = Neg(*operand);
    } else {
        if (parser.Accept(Tok::Times))
            step.kind = StepKind::Multiply;
        else if (parser.Accept(Tok::Divide) || parser.Accept(Tok::Slash))
            step.kind = StepKind::Divide;
        else
            return std::nullopt;
        // ":-3" is unambiguous.
        const bool negate = parser.Accept(Tok::Minus);
        if (!negate)
            parser.Accept(Tok::Plus);
        // Only one term may follow ":" or "·", so ":2+1" leaves "+1" over and fails the AtEnd
        // check.
        operand = parser.Term();
        if (operand && negate)
            operand = Neg(*operand);
    }
    if (!operand || !parser.AtEnd())
        return std::nullopt;
    step.nonLinear = parser.nonLinear();
    // Otherwise the operand stays 0, so callers must look at nonLinear before they use it.
    if (step.nonLinear == NonLinear::No)
        step.operand = *operand;
    return step;
}

bool IsWrittenOut(const std::string &utf8)
{
    const auto tokens = Tokenize(utf8);
    if (!tokens)
        return false;
    std::size_t i = 0;
    if (i < tokens->size() && ((*tokens)[i].kind == Tok::Minus || (*tokens)[i].kind == Tok::Plus))
        ++i;
    const std::size_t left = tokens->size() - i;
    const auto number = [&tokens](std::size_t at) { return (*tokens)[at].kind == Tok::Number; };
    // Also true for "½" and "2 1/4", each a single token by now.
    if (left == 1)
        return number(i);
    if (left != 3 || !number(i) || (*tokens)[i + 1].kind != Tok::Slash || !number(i + 2))
        return false;
    const Token &num = (*tokens)[i], &den = (*tokens)[i + 2];
    // Both whole, so each value is its own digits; a fraction in lowest terms is not 1.
    const auto value = Div(num.value, den.value);
    // "4/6" becomes 2/3 and no longer matches its digits. "3/1" does match, so the denominator 1
    // has to be ruled out separately.
    return num.whole && den.whole && value && value->Num() == num.value.Num() && value->Den() == den.value.Num()
           && value->Den() != 1;
}

std::optional<SolutionSet> ReadSolutionSet(const std::string &utf8)
{
    static const std::string kDoubleStruckL = "\xF0\x9D\x95\x83";  // 𝕃
    std::string text = Trimmed(utf8);
    // Replaces the four bytes of 𝕃 by one, so that substr(1) below removes exactly the letter.
    if (text.compare(0, kDoubleStruckL.size(), kDoubleStruckL) == 0)
        text.replace(0, kDoubleStruckL.size(), "L");
    if (text.empty() || text[0] != 'L')
        return std::nullopt;
    const std::string afterL = Trimmed(text.substr(1));
    if (afterL.empty() || afterL[0] != '=')
        return std::nullopt;
    const std::string set = Trimmed(afterL.substr(1));

    SolutionSet result;
    // The untouched result, with no elements and everyNumber false, is the empty set.
    if (set == "\xE2\x88\x85")  // ∅
        return result;
    for (const char *every : {"\xE2\x84\x9A" /* ℚ */, "Q", "\xE2\x84\x9D" /* ℝ */, "R"})
        if (set == every) {
            result.everyNumber = true;
            return result;
        }
    // The length is tested first: front and back need a nonempty text, and a single "{" must not
    // count as both braces.
    if (set.size() < 2 || set.front() != '{' || set.back() != '}') {
        // "L = 4": one number, the braces forgotten.
        const auto number = ReadSide(set);
        // A remaining x means this is no number. A calculation is accepted by its value, so "L =
        // 6/2" holds 3.
        if (!number || !number->a.IsZero())
            return std::nullopt;
        result.braces = false;
        result.elements.push_back(number->b);
        result.places.push_back(DecimalPlaces(set));
        return result;
    }
    const std::string inner = set.substr(1, set.size() - 2);
    if (IsBlank(inner))
        return result;
    // Running up to and including inner.size() makes an empty last element visible: "{2;}" yields
    // "2" and "", and the latter makes the whole set unreadable.
    for (std::size_t begin = 0; begin <= inner.size();) {
        const std::size_t end = std::min(inner.find(';', begin), inner.size());
        const std::string element = inner.substr(begin, end - begin);
        const auto number = ReadSide(element);
        if (!number || !number->a.IsZero())
            return std::nullopt;
        // Both lists grow together, so places[k] belongs to elements[k].
        result.elements.push_back(number->b);
        result.places.push_back(DecimalPlaces(element));
        begin = end + 1;
    }
    return result;
}
