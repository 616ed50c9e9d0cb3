// Worksheets built from a random task by correct steps, written the many ways a pupil
// writes them (solution sets included), must be judged right in every row, with no named
// mistake beyond "Rechne noch aus" (or "Kürze noch", "Statt 1x schreibt man x"). One row changed (a number, a term that is not linear,
// the solution rounded) makes exactly the rows wrong that the check's own reckoning says
// are wrong, with the sentence for the first of them; where the rows below it are worked
// on rightly from the changed row, they are Folgefehler, named in the tip. An empty row
// between written ones is skipped. Swapping the two sides of a row never changes a
// verdict. Steps may add sums of several terms; a correct step after the last row changes
// nothing, a faulty one makes that row wrong. The fuzz input chooses task, steps,
// notation and the empty row. One input in four sets an equation of the level schwer
// instead, with a bracket or a fraction (RunBracketsAndFractions).

#include "helpers/linearreader.h"
#include "rules/worksheet.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Draws the choices from the fuzz input while it lasts, then from a generator seeded with
// it, so that even a short input gives a worksheet in a full mix of notations.
class Choices
{
public:
    Choices(const std::uint8_t *data, std::size_t size) : data_(data), size_(size)
    {
        std::uint32_t seed = 2166136261u;
        for (std::size_t i = 0; i < size; ++i)
            seed = (seed ^ data[i]) * 16777619u;
        random_.seed(seed);
    }

    // lo to hi, both included
    std::int64_t Between(std::int64_t lo, std::int64_t hi)
    {
        const std::uint64_t v = pos_ < size_ ? data_[pos_++] : random_();
        return lo + static_cast<std::int64_t>(v % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool Flip() { return Between(0, 1) == 1; }
    const char *Pick(std::initializer_list<const char *> options)
    {
        return options.begin()[Between(0, static_cast<std::int64_t>(options.size()) - 1)];
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::minstd_rand random_;
};

// Exact fractions of the check's own, so that a fault in the program's arithmetic
// cannot hide in the expected values. Values stay small; should one ever overflow,
// the input is skipped.
struct TooLarge
{
};

std::int64_t Checked(bool overflow, std::int64_t v)
{
    if (overflow)
        throw TooLarge();
    return v;
}

struct Q
{
    std::int64_t n = 0, d = 1;

    static Q Make(std::int64_t n, std::int64_t d)
    {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        std::int64_t a = n < 0 ? -n : n, b = d;
        while (b != 0) {
            const std::int64_t t = a % b;
            a = b;
            b = t;
        }
        return {n / a, d / a};
    }
    friend bool operator==(Q l, Q r) { return l.n == r.n && l.d == r.d; }
    friend bool operator!=(Q l, Q r) { return !(l == r); }
    friend Q operator*(Q l, Q r)
    {
        std::int64_t n, d;
        return Make(Checked(__builtin_mul_overflow(l.n, r.n, &n), n), Checked(__builtin_mul_overflow(l.d, r.d, &d), d));
    }
    friend Q operator+(Q l, Q r)
    {
        std::int64_t a, b, n, d;
        Checked(__builtin_mul_overflow(l.n, r.d, &a), 0);
        Checked(__builtin_mul_overflow(r.n, l.d, &b), 0);
        Checked(__builtin_add_overflow(a, b, &n), 0);
        Checked(__builtin_mul_overflow(l.d, r.d, &d), 0);
        return Make(n, d);
    }
    friend Q operator-(Q r) { return {-r.n, r.d}; }
    friend Q operator-(Q l, Q r) { return l + -r; }
    Q Inverse() const { return Make(d, n); }
    bool IsZero() const { return n == 0; }
    bool IsWhole() const { return d == 1; }
};

Q Whole(std::int64_t n)
{
    return {n, 1};
}

std::string Text(Q q)
{
    return std::to_string(q.n) + (q.d == 1 ? "" : "/" + std::to_string(q.d));
}

// A value as the program's own sentences write it: with the long minus.
std::string SentenceText(Q q)
{
    const std::string text = Text(q);
    return text[0] == '-' ? "\xE2\x88\x92" + text.substr(1) : text;
}

struct Side
{
    Q a, b;  // a·x + b
    friend bool operator==(const Side &l, const Side &r) { return l.a == r.a && l.b == r.b; }
};

struct Equation
{
    Side left, right;
};

enum class Kind { One, None, All };

// A solution set as the check works it out.
struct Answer
{
    Kind kind;
    Q value;
    friend bool operator==(const Answer &l, const Answer &r)
    {
        return l.kind == r.kind && (l.kind != Kind::One || l.value == r.value);
    }
};

Answer Solve(const Equation &e)
{
    const Q factor = e.left.a - e.right.a;
    const Q rest = e.right.b - e.left.b;
    if (factor.IsZero())
        return {rest.IsZero() ? Kind::All : Kind::None, {}};
    return {Kind::One, rest * factor.Inverse()};
}

enum class Op { Add, Multiply };

// A step as the check knows it: add a·x + b, or multiply by a nonzero number.
struct Move
{
    bool written = false;
    Op op = Op::Add;
    Side term;
    Q factor;
};

Side Apply(const Move &step, const Side &s)
{
    if (step.op == Op::Add)
        return {s.a + step.term.a, s.b + step.term.b};
    return {s.a * step.factor, s.b * step.factor};
}

bool Follows(const Move &step, const Equation &above, const Equation &row)
{
    const Side l = Apply(step, above.left), r = Apply(step, above.right);
    return (l == row.left && r == row.right) || (l == row.right && r == row.left);
}

const struct
{
    const char *utf8;
    std::int64_t n, d;
} kVulgarFractions[] = {
    {"\xC2\xBD", 1, 2}, {"\xE2\x85\x93", 1, 3}, {"\xE2\x85\x94", 2, 3}, {"\xC2\xBC", 1, 4}, {"\xC2\xBE", 3, 4},
};

bool IsX(const Side &s)
{
    return s.a == Whole(1) && s.b.IsZero();
}

bool IsFinished(const Equation &e, Kind kind)
{
    if (kind == Kind::One)
        return (IsX(e.left) && e.right.a.IsZero()) || (IsX(e.right) && e.left.a.IsZero());
    return e.left.a.IsZero() && e.right.a.IsZero();
}

// ---------------------------------------------------------------- writing

class Writer
{
public:
    explicit Writer(Choices &in) : in_(in) {}

    std::string Minus() { return in_.Pick({"-", "-", "\xE2\x88\x92" /* − */, "\xE2\x80\x93" /* – */}); }
    std::string Blank() { return in_.Pick({"", " ", " ", "\xC2\xA0"}); }
    std::string Times() { return in_.Pick({"\xC2\xB7", "*", "\xC3\x97" /* × */}); }

    // The magnitude of a nonzero number, in one of the ways it can be written.
    std::string Magnitude(Q q)
    {
        const std::int64_t n = q.n < 0 ? -q.n : q.n;
        if (q.d == 1 && in_.Between(0, 7) != 0)
            return std::to_string(n);
        if (const std::string decimal = Decimal(n, q.d); !decimal.empty() && in_.Flip())
            return decimal;
        for (const auto &f : kVulgarFractions)
            if (n == f.n && q.d == f.d && in_.Flip())
                return f.utf8;
        const std::int64_t k = in_.Between(0, 5) == 0 ? 2 : 1;  // unreduced now and then
        return std::to_string(n * k) + "/" + std::to_string(q.d * k);
    }

    // The x-term of a nonzero coefficient, without its sign.
    std::string XTerm(Q a)
    {
        const Q m = a.n < 0 ? -a : a;
        if (m == Whole(1) && in_.Between(0, 3) != 0)
            return "x";
        if (!m.IsWhole() && in_.Between(0, 2) == 0) {
            switch (in_.Between(0, 2)) {
            case 0:  // "2x/3"
                return (m.n == 1 ? "" : std::to_string(m.n)) + "x/" + std::to_string(m.d);
            case 1:  // "x : 3/2"
                return "x" + Blank() + in_.Pick({":", "\xC3\xB7"}) + Blank() + std::to_string(m.d) + "/"
                       + std::to_string(m.n);
            default:
                return "(" + Magnitude(m) + ")x";
            }
        }
        return Magnitude(m) + in_.Pick({"x", "x", " x", "\xC2\xB7x", "*x", "\xC3\x97x", "\xC2\xB7" " x"});
    }

    // signed: a positive first term gets its "+", as a step needs it.
    std::string SideText(const Side &s, bool isSigned = false)
    {
        struct Term
        {
            Q value;
            bool x;
        };
        std::vector<Term> terms;
        if (!s.a.IsZero() || (!isSigned && in_.Between(0, 7) == 0))
            terms.push_back({s.a, true});
        if (!s.b.IsZero() || terms.empty())
            terms.push_back({s.b, false});
        if (terms.size() == 2 && in_.Flip())
            std::swap(terms[0], terms[1]);
        std::string text = Blank();
        for (std::size_t i = 0; i < terms.size(); ++i) {
            const Term &t = terms[i];
            const bool negative = t.value.n < 0;
            const bool first = i == 0;
            if (negative && !t.value.IsZero() && in_.Between(0, 5) == 0) {
                // The sign right after an operator: "x·−3", "+ 6 : −2"
                text += first ? (isSigned ? "+" : "") : Blank() + "+" + Blank();
                if (t.x)
                    text += "x" + Blank() + Times() + Minus() + Magnitude(-t.value);
                else
                    text += Magnitude(Whole(-2) * t.value) + Blank() + in_.Pick({":", "\xC3\xB7"}) + Minus() + "2";
                continue;
            }
            if (first)
                text += negative ? Minus() : (isSigned || in_.Between(0, 7) == 0 ? "+" : "");
            else
                text += Blank() + (negative ? Minus() : "+") + Blank();
            if (t.x)
                text += t.value.IsZero() ? "0x" : XTerm(t.value);
            else
                text += t.value.IsZero() ? "0" : Magnitude(t.value);
        }
        return text + Blank();
    }

    std::string StepText(const Move &step)
    {
        std::string text = in_.Pick({"", "", "|", "| ", " |"}) + Blank();
        if (step.op == Op::Multiply) {
            const bool divide = !step.factor.IsWhole() && step.factor.n != 1 && step.factor.n != -1
                                    ? in_.Between(0, 3) == 0
                                    : !step.factor.IsWhole() || in_.Flip();
            // Dividing by k is multiplying by 1/k.
            const Q operand = divide ? step.factor.Inverse() : step.factor;
            text += divide ? in_.Pick({":", ":", "/", "\xC3\xB7"}) : Times();
            text += Blank();
            if (operand.n < 0) {
                if (in_.Flip())
                    return text + "(" + Minus() + Magnitude(operand) + ")" + Blank();
                return text + Minus() + Magnitude(operand) + Blank();
            }
            return text + Magnitude(operand) + Blank();
        }
        // A term or a sum, added or taken away: "+ 3x", "−2x − 5", "−(2x + 5)", or a
        // sum of several terms that add up to it: "+ 5x − 2 − 3x + 7"
        if (!step.term.a.IsZero() && !step.term.b.IsZero() && in_.Between(0, 3) == 0)
            return text + Minus() + Blank() + "(" + SideText({-step.term.a, -step.term.b}) + ")" + Blank();
        if (in_.Between(0, 3) == 0) {
            const Side part{SmallPart(), SmallPart()};
            return text + SideText(part, true) + SideText({step.term.a - part.a, step.term.b - part.b}, true);
        }
        return text + SideText(step.term, true);
    }

private:
    Q SmallPart() { return Q::Make(in_.Between(-9, 9), in_.Between(0, 3) == 0 ? 2 : 1); }

    // "1,5", "0.25"; empty when the fraction has no finite decimal form.
    std::string Decimal(std::int64_t n, std::int64_t d)
    {
        int places = 0;
        std::int64_t scale = 1;
        while (scale % d != 0 && places < 6) {
            scale *= 10;
            ++places;
        }
        if (scale % d != 0 || places == 0)
            return {};
        const std::int64_t digits = n * (scale / d);
        std::string fraction = std::to_string(digits % scale);
        fraction.insert(0, static_cast<std::size_t>(places) - fraction.size(), '0');
        return std::to_string(digits / scale) + in_.Pick({",", ",", "."}) + fraction;
    }

    Choices &in_;
};

// ---------------------------------------------------------------- steps

Q SmallNumber(Choices &in)
{
    std::int64_t n = in.Between(-12, 12);
    if (n == 0)
        n = 1;
    return Q::Make(n, in.Between(0, 3) == 0 ? in.Between(2, 5) : 1);
}

// A correct step a pupil might take from e, most often one towards the solution.
Move ChooseStep(Choices &in, const Equation &e)
{
    Move step;
    step.written = in.Between(0, 5) != 0;
    switch (in.Between(0, 5)) {
    case 0:  // x-terms to the left
        if (!e.right.a.IsZero()) {
            step.term = {-e.right.a, {}};
            return step;
        }
        [[fallthrough]];
    case 1:  // numbers to the right
        if (!e.left.b.IsZero()) {
            step.term = {{}, -e.left.b};
            return step;
        }
        [[fallthrough]];
    case 2:  // divide by the coefficient
        if (!e.left.a.IsZero() && e.left.a != Whole(1)) {
            step.op = Op::Multiply;
            step.factor = e.left.a.Inverse();
            return step;
        }
        [[fallthrough]];
    case 3:
        step.op = Op::Multiply;
        step.factor = SmallNumber(in);
        return step;
    default:
        if (in.Flip())
            step.term = {SmallNumber(in), {}};
        else
            step.term = {{}, SmallNumber(in)};
        return step;
    }
}

// ---------------------------------------------------------------- the worksheet

// How a row is written, as far as the verdict depends on it.
enum class Form {
    Equation,   // two sides
    Set,        // "L = {…}", standing for the equation in rows
    Split,      // "L" in the left field, the set in the right one
    NotLinear,  // two sides, one with "x·x" or "1/x" in it
};

struct Sheet
{
    Equation task;
    std::vector<Equation> rows;  // rows[0] is the task
    std::vector<Form> forms;
    std::vector<bool> rounded;   // the row names the solution rounded
    std::vector<Move> steps;     // steps[i] leads from rows[i] to rows[i + 1]
    std::vector<bool> jumps;     // the row names the solution of the row above, without a step
    std::vector<WorksheetRow> texts;
    std::size_t gap = 0;         // an empty row stands before rows[gap]; 0 for none
};

// The worksheet's line of rows[i], 0 for the task.
std::size_t Line(const Sheet &sheet, std::size_t i)
{
    return i + (sheet.gap != 0 && i >= sheet.gap ? 1 : 0);
}

// The texts as the judge gets them, the empty row included.
std::vector<WorksheetRow> Lines(const Sheet &sheet)
{
    std::vector<WorksheetRow> lines = sheet.texts;
    if (sheet.gap != 0)
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sheet.gap), WorksheetRow{});
    return lines;
}

[[noreturn]] void Fail(const std::string &what, const Sheet &sheet)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    for (const WorksheetRow &row : Lines(sheet))
        std::fprintf(stderr, "  [%s] = [%s]   | [%s]\n", row.left.c_str(), row.right.c_str(), row.step.c_str());
    std::abort();
}

bool Same(const std::optional<Linear> &read, const Side &side)
{
    return read && read->a.Num() == side.a.n && read->a.Den() == side.a.d && read->b.Num() == side.b.n
           && read->b.Den() == side.b.d;
}

// The equation a solution set stands for: x = v, 0 = 1 or 0 = 0.
Equation SetEquation(const Answer &s)
{
    if (s.kind == Kind::One)
        return {{Whole(1), {}}, {{}, s.value}};
    return {{}, {{}, Whole(s.kind == Kind::None ? 1 : 0)}};
}

// "0,67" for 2/3 at two places, rounded half away from zero; empty when the value
// needs no rounding there.
std::string RoundedText(Writer &w, Choices &in, Q value, int places, Q &rounded)
{
    std::int64_t scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    const Q scaled = value * Whole(scale);
    if (scaled.IsWhole())
        return {};
    const std::int64_t magnitude = ((scaled.n < 0 ? -scaled.n : scaled.n) * 2 + scaled.d) / (2 * scaled.d);
    rounded = Q::Make(scaled.n < 0 ? -magnitude : magnitude, scale);
    std::string digits = std::to_string(magnitude % scale);
    digits.insert(0, static_cast<std::size_t>(places) - digits.size(), '0');
    return (scaled.n < 0 ? w.Minus() : "") + std::to_string(magnitude / scale) + in.Pick({",", "."}) + digits;
}

void WriteSet(Writer &w, Choices &in, Sheet &sheet, std::size_t i, const std::string &value)
{
    const Answer s = Solve(sheet.rows[i]);
    std::string set;
    if (s.kind == Kind::None)
        set = in.Pick({"{}", "{ }", "\xE2\x88\x85" /* ∅ */});
    else if (s.kind == Kind::All)
        set = in.Pick({"\xE2\x84\x9A" /* ℚ */, "Q", "\xE2\x84\x9D" /* ℝ */, "R"});
    else
        set = "{" + w.Blank() + value + (in.Between(0, 7) == 0 ? ";" + w.Blank() + value : "") + w.Blank() + "}";
    WorksheetRow &row = sheet.texts[i];
    row.left = row.right = "";
    if (sheet.forms[i] == Form::Split) {
        row.left = w.Blank() + "L" + w.Blank();
        row.right = w.Blank() + set;
    } else {
        (in.Flip() ? row.left : row.right) = w.Blank() + "L" + w.Blank() + "=" + w.Blank() + set + w.Blank();
    }
}

std::string ValueText(Writer &w, Q v)
{
    return v.IsZero() ? "0" : (v.n < 0 ? w.Minus() : "") + w.Magnitude(v);
}

void WriteRow(Writer &w, Choices &in, Sheet &sheet, std::size_t i)
{
    const Equation &e = sheet.rows[i];
    if (sheet.forms[i] == Form::Set || sheet.forms[i] == Form::Split) {
        WriteSet(w, in, sheet, i, ValueText(w, e.right.b));
        return;
    }
    const bool swap = in.Between(0, 4) == 0;
    WorksheetRow &row = sheet.texts[i];
    row.left = w.SideText(swap ? e.right : e.left);
    row.right = w.SideText(swap ? e.left : e.right);
    if (!Same(ReadSide(row.left), swap ? e.right : e.left) || !Same(ReadSide(row.right), swap ? e.left : e.right))
        Fail("a side is not read as written", sheet);
    if (sheet.forms[i] == Form::NotLinear) {
        // Terms that cancel, but only after a product or quotient that is not linear.
        const bool product = in.Flip();
        const char *term = product ? "x\xC2\xB7x" : "1/x";
        (in.Flip() ? row.left : row.right) += w.Blank() + "+" + w.Blank() + term + w.Blank() + w.Minus() + term;
    }
}

// The solution as the closing sentence may name it: a fraction, or where the pupil wrote
// a decimal, the decimal with a comma.
bool NamesValue(const std::string &sentence, const std::string &before, Q value)
{
    if (sentence == before + SentenceText(value) + ".")
        return true;
    std::int64_t scale = 1;
    for (int places = 1; places <= 6; ++places) {
        scale *= 10;
        const Q scaled = value * Whole(scale);
        if (!scaled.IsWhole())
            continue;
        const std::int64_t magnitude = scaled.n < 0 ? -scaled.n : scaled.n;
        std::string digits = std::to_string(magnitude % scale);
        digits.insert(0, static_cast<std::size_t>(places) - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        return sentence
               == before + (scaled.n < 0 ? "\xE2\x88\x92" : "") + std::to_string(magnitude / scale) + "," + digits + ".";
    }
    return false;
}

bool EndsRight(const Sheet &sheet, const Answer &task, const std::string &sentence)
{
    const std::size_t n = sheet.rows.size() - 1;
    if (sheet.forms[n] == Form::Equation && !IsFinished(sheet.rows[n], task.kind))
        return sentence == "Bisher alles richtig. Die Lösung ist noch nicht erreicht.";
    if (task.kind == Kind::One)
        return NamesValue(sentence, "Alles richtig. Die Lösung ist x = ", task.value);
    if (task.kind == Kind::None)
        return sentence == "Alles richtig. Die Gleichung hat keine Lösung.";
    return sentence == "Alles richtig. Jede Zahl ist eine Lösung: L = \xE2\x84\x9A.";
}

struct Expectation
{
    std::string marks;     // per line of the worksheet below the task
    std::string sentence;  // the first fault; empty when there is none
    std::string followUp;  // the tip's sentence for the first Folgefehler
};

// Whether rows[i] follows from the row above it: by the step written there between two
// equations, else by having the same solutions.
bool FollowsAbove(const Sheet &sheet, std::size_t i)
{
    const Move &step = sheet.steps[i - 1];
    if (sheet.forms[i - 1] == Form::NotLinear)
        return false;
    if (step.written && sheet.forms[i] == Form::Equation && sheet.forms[i - 1] == Form::Equation)
        return Follows(step, sheet.rows[i - 1], sheet.rows[i]);
    return Solve(sheet.rows[i]) == Solve(sheet.rows[i - 1]);
}

// The marks and the sentences the judge must give, worked out independently.
Expectation Expected(const Sheet &sheet, const Answer &task)
{
    const std::size_t n = sheet.rows.size() - 1;
    Expectation e;
    std::vector<char> marks(n + 1, 'R');
    for (std::size_t i = 1; i <= n; ++i) {
        const std::string row = std::to_string(Line(sheet, i) + 1);
        const Form form = sheet.forms[i], formAbove = sheet.forms[i - 1];
        const Move &step = sheet.steps[i - 1];
        std::string fault;
        bool otherSolution = false;
        if (form == Form::NotLinear) {
            fault = "Zeile " + row + " ist keine lineare Gleichung: Dort wird ";
        } else if (!(Solve(sheet.rows[i]) == task)) {
            otherSolution = true;
            fault = sheet.rounded[i] ? "In Zeile " + row + " ist der Wert gerundet. Die genaue Lösung ist x = "
                                           + SentenceText(task.value) + "."
                                     : "Zeile " + row + " hat eine andere Lösung als die Aufgabe.";
        } else if (step.written && form == Form::Equation && formAbove == Form::Equation
                   && !Follows(step, sheet.rows[i - 1], sheet.rows[i])) {
            fault = "Zeile " + row + " folgt nicht aus dem Schritt in Zeile " + std::to_string(Line(sheet, i - 1) + 1)
                    + ".";
        }
        if (fault.empty())
            continue;
        if (otherSolution && marks[i - 1] != 'R' && FollowsAbove(sheet, i)) {
            marks[i] = 'F';
            if (e.followUp.empty())
                e.followUp = "Zeile " + row + " folgt richtig aus Zeile " + std::to_string(Line(sheet, i - 1) + 1)
                             + " (Folgefehler).";
            continue;
        }
        marks[i] = 'W';
        if (e.sentence.empty())
            e.sentence = fault;
    }
    for (std::size_t i = 1; i <= n; ++i) {
        if (i == sheet.gap)
            e.marks += '.';
        e.marks += marks[i];
    }
    return e;
}

std::string Marks(const WorksheetVerdict &v)
{
    std::string marks;
    for (std::size_t i = 1; i < v.rows.size(); ++i)
        marks += ".RWF"[static_cast<int>(v.rows[i].mark)];
    return marks;
}

WorksheetVerdict Judge(const Sheet &sheet)
{
    const Equation &t = sheet.task;
    return JudgeWorksheet(static_cast<std::int32_t>(t.left.a.n), static_cast<std::int32_t>(t.left.b.n),
                          static_cast<std::int32_t>(t.right.a.n), static_cast<std::int32_t>(t.right.b.n),
                          Lines(sheet));
}

bool EndsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void CheckVerdict(const Sheet &sheet, const Answer &task, const char *what)
{
    const WorksheetVerdict verdict = Judge(sheet);
    if (verdict.rows.size() != Lines(sheet).size() || verdict.rows[0].judged)
        Fail("the verdict has the wrong shape", sheet);
    const Expectation e = Expected(sheet, task);
    // A sentence about a term that is not linear goes on to say why; that the reason is
    // the right one, the reader's tests show.
    const bool sameSentence =
        e.sentence.empty()
            ? EndsRight(sheet, task, verdict.sentence)
            : verdict.sentence == e.sentence
                  || (e.sentence.back() == ' ' && verdict.sentence.compare(0, e.sentence.size(), e.sentence) == 0);
    if (Marks(verdict) != e.marks || !sameSentence)
        Fail(std::string(what) + ": judged " + Marks(verdict) + " \"" + verdict.sentence + "\", expected " + e.marks
                 + " \"" + e.sentence + "\"",
             sheet);
    // A right worksheet names no mistake; at most its last row is still to be worked out.
    const bool toWorkOut = verdict.tip.rfind("Rechne noch aus: x = ", 0) == 0
                           || verdict.tip.rfind("K\xC3\xBCrze noch: x = ", 0) == 0
                           || verdict.tip == "Statt 1x schreibt man x.";
    if (e.marks.find_first_of("WF") == std::string::npos && !verdict.tip.empty()
        && !(toWorkOut && task.kind == Kind::One && sheet.forms.back() == Form::Equation))
        Fail(std::string(what) + ": a mistake named for a right worksheet: \"" + verdict.tip + "\"", sheet);
    if (!e.followUp.empty() && !EndsWith(verdict.tip, e.followUp))
        Fail(std::string(what) + ": tip \"" + verdict.tip + "\", expected it to end \"" + e.followUp + "\"", sheet);
    if (e.followUp.empty() && verdict.tip.find("Folgefehler") != std::string::npos)
        Fail(std::string(what) + ": a Folgefehler named where there is none: \"" + verdict.tip + "\"", sheet);
}

// Swapping the two fields of a row of two sides keeps every verdict.
void CheckSwap(Choices &in, Sheet sheet, const Answer &task)
{
    const std::size_t j = in.Between(1, sheet.texts.size() - 1);
    if (sheet.forms[j] == Form::Split)
        return;
    std::swap(sheet.texts[j].left, sheet.texts[j].right);
    CheckVerdict(sheet, task, "sides swapped");
}

// A faulty step after the last row makes that row wrong, with the step's sentence.
void CheckTrailingStep(Choices &in, Writer &w, Sheet sheet, const Answer &task)
{
    const std::size_t n = sheet.texts.size() - 1;
    // The sentences count the worksheet's lines, an empty one between rows included.
    const std::string row = std::to_string(Line(sheet, n) + 1);
    const std::string byZero = "Mit 0 malnehmen oder durch 0 teilen ist keine Äquivalenzumformung (Zeile " + row + ").";
    const std::string byX = "Mit einem Term mit x malnehmen oder teilen ist keine Äquivalenzumformung (Zeile " + row + ").";
    const std::string notLinear = "Der Schritt in Zeile " + row + " ist nicht linear: Dort wird ";
    const std::pair<std::string, std::string> faults[] = {
        {w.Times() + w.Blank() + "0", byZero},
        {in.Pick({":", "\xC3\xB7"}) + w.Blank() + "0", byZero},
        {w.Times() + w.Blank() + in.Pick({"x", "2x", "(x + 1)"}), byX},
        {"+" + w.Blank() + "x\xC2\xB7x", notLinear + "x mit x multipliziert."},
        {w.Minus() + w.Blank() + "1/x", notLinear + "durch einen Term mit x dividiert."},
        {"+" + w.Blank() + in.Pick({"3 ?", "(2", "2 :"}), "Der Schritt in Zeile " + row + " ist nicht lesbar."},
    };
    const auto &fault = faults[in.Between(0, 5)];
    sheet.texts[n].step = in.Pick({"", "| "}) + fault.first;
    const WorksheetVerdict verdict = Judge(sheet);
    std::string marks = Expected(sheet, task).marks;
    marks.back() = 'W';
    if (Marks(verdict) != marks || verdict.sentence != fault.second)
        Fail("a faulty step after the last row: judged " + Marks(verdict) + " \"" + verdict.sentence + "\", expected "
                 + marks + " \"" + fault.second + "\"",
             sheet);
}

void Run(Choices &in)
{
    Writer w(in);
    Sheet sheet;
    // As the trainer sets them, with C = A and D = B reachable on purpose.
    std::int64_t A = in.Between(-25, 24);
    const std::int64_t B = in.Between(-15, 14);
    const std::int64_t C = in.Between(0, 5) == 0 ? A : in.Between(-15, 14);
    const std::int64_t D = in.Between(0, 5) == 0 ? B : in.Between(-50, 49);
    if (A == 0)
        A = 1;
    sheet.task = {{Whole(A), Whole(B)}, {Whole(C), Whole(D)}};
    const Answer task = Solve(sheet.task);

    const std::size_t n = in.Between(1, 5);
    sheet.rows.push_back(sheet.task);
    sheet.jumps.assign(n + 1, false);
    for (std::size_t i = 1; i <= n; ++i) {
        const Equation &above = sheet.rows.back();
        if (i == n && task.kind == Kind::One && in.Flip()) {
            // Straight to the solution, without a step.
            sheet.steps.push_back({});
            sheet.rows.push_back(SetEquation(task));
            sheet.jumps[i] = true;
            continue;
        }
        const Move step = ChooseStep(in, above);
        sheet.steps.push_back(step);
        sheet.rows.push_back({Apply(step, above.left), Apply(step, above.right)});
    }
    sheet.steps.push_back({});
    sheet.forms.assign(n + 1, Form::Equation);
    sheet.rounded.assign(n + 1, false);
    // A finished last row may give the solution set instead.
    if (IsFinished(sheet.rows[n], task.kind) && in.Flip()) {
        sheet.forms[n] = in.Between(0, 2) == 0 ? Form::Split : Form::Set;
        sheet.rows[n] = SetEquation(task);
    }

    sheet.texts.resize(n + 1);
    sheet.texts[0] = {w.SideText(sheet.task.left), w.SideText(sheet.task.right), ""};
    for (std::size_t i = 1; i <= n; ++i)
        WriteRow(w, in, sheet, i);
    for (std::size_t i = 0; i < n; ++i) {
        if (!sheet.steps[i].written)
            continue;
        sheet.texts[i].step = w.StepText(sheet.steps[i]);
        const auto step = ReadStep(sheet.texts[i].step);
        if (!step || step->nonLinear != NonLinear::No)
            Fail("a step is not readable", sheet);
    }

    // Now and then a row left empty between written ones.
    if (in.Between(0, 3) == 0)
        sheet.gap = in.Between(1, n);
    // A correct step after the last row leads nowhere yet and changes nothing.
    if (in.Between(0, 3) == 0) {
        sheet.texts[n].step = w.StepText(ChooseStep(in, sheet.rows[n]));
        if (!ReadStep(sheet.texts[n].step))
            Fail("a step is not readable", sheet);
    }

    // Every row right.
    const Expectation right = Expected(sheet, task);
    if (right.marks.find_first_not_of("R.") != std::string::npos || !right.sentence.empty())
        Fail("the check itself is wrong", sheet);
    CheckVerdict(sheet, task, "a correct worksheet");
    CheckSwap(in, sheet, task);
    if (in.Between(0, 3) == 0)
        CheckTrailingStep(in, w, sheet, task);

    // One row changed: a number, a term that is not linear, or the solution rounded.
    const std::size_t k = in.Between(1, n);
    const Answer named = Solve(sheet.rows[k]);
    const int change = in.Between(0, 7);
    if (change == 7 && k == n && named.kind == Kind::One && named == task) {
        Q rounded;
        const std::string text = RoundedText(w, in, task.value, static_cast<int>(in.Between(1, 4)), rounded);
        if (text.empty())
            return;
        sheet.rows[k] = SetEquation({Kind::One, rounded});
        sheet.rounded[k] = true;
        if (sheet.forms[k] == Form::Equation) {
            WorksheetRow &row = sheet.texts[k];
            const bool swap = in.Flip();
            (swap ? row.right : row.left) = w.Blank() + "x" + w.Blank();
            (swap ? row.left : row.right) = w.Blank() + text + w.Blank();
        } else {
            WriteSet(w, in, sheet, k, text);
        }
    } else if (change == 6 && sheet.forms[k] == Form::Equation) {
        sheet.forms[k] = Form::NotLinear;
        WriteRow(w, in, sheet, k);
    } else if (sheet.forms[k] == Form::Equation || named.kind == Kind::One) {
        Equation &changed = sheet.rows[k];
        if (sheet.forms[k] == Form::Equation) {
            Side &side = in.Flip() ? changed.left : changed.right;
            Q &number = in.Flip() ? side.a : side.b;
            const std::int64_t delta = in.Between(-3, 3);
            number = number + Whole(delta == 0 ? 4 : delta);
        } else {
            changed.right.b = changed.right.b + Whole(in.Between(1, 3));
        }
        WriteRow(w, in, sheet, k);
        // The rows below worked on rightly from the changed one: Folgefehler.
        if (in.Flip())
            for (std::size_t i = k + 1; i <= n; ++i) {
                if (sheet.jumps[i] || sheet.forms[i] != Form::Equation)
                    sheet.rows[i] = SetEquation(Solve(sheet.rows[i - 1]));
                else
                    sheet.rows[i] = {Apply(sheet.steps[i - 1], sheet.rows[i - 1].left),
                                     Apply(sheet.steps[i - 1], sheet.rows[i - 1].right)};
                WriteRow(w, in, sheet, i);
            }
    } else {
        return;
    }
    CheckVerdict(sheet, task, "a changed worksheet");
    CheckSwap(in, sheet, task);
}


[[noreturn]] void FailRows(const std::string &what, const std::vector<WorksheetRow> &rows, const WorksheetVerdict &v)
{
    std::fprintf(stderr, "%s: %s | %s\n", what.c_str(), v.sentence.c_str(), v.tip.c_str());
    for (const WorksheetRow &row : rows)
        std::fprintf(stderr, "  [%s] = [%s]   | [%s]\n", row.left.c_str(), row.right.c_str(), row.step.c_str());
    std::abort();
}

std::string Signed(std::int64_t n)
{
    return n < 0 ? " - " + std::to_string(-n) : " + " + std::to_string(n);
}

// Equations as the level schwer sets them: a bracket f·(i·x + n) + e, or a fraction
// p/q·x + b, on the left, c·x + d on the right. The right way first multiplies out
// (step "T" or none) or multiplies by q, at once or after a number added to both sides; a typical slip there (one summand in the
// bracket not multiplied, the minus before it reaching one summand only, the number
// not multiplied by q) changes the solution set by the check's own reckoning, and then
// the row is wrong and nothing is "richtig".
void RunBracketsAndFractions(Choices &in, Writer &w)
{
    const bool bracket = in.Flip();
    std::int64_t f = in.Between(-5, 5);
    if (f == 0 || f == 1)
        f = -1;
    const std::int64_t i = in.Between(1, 2), n = in.Between(-9, 9);
    std::int64_t e = in.Between(-9, 9);
    std::int64_t p = in.Between(-5, 5);
    const std::int64_t q = in.Between(2, 4);
    if (p % q == 0)
        p += 1;
    std::int64_t b = in.Between(-9, 9);
    const std::int64_t c = in.Between(-5, 5), d = in.Between(-20, 20);

    const Side right{Whole(c), Whole(d)};
    const Side left = bracket ? Side{Whole(f * i), Whole(f * n + e)} : Side{Q::Make(p, q), Whole(b)};
    const Answer task = Solve({left, right});
    WrittenEquation written;
    written.right.rest = {Rational(static_cast<std::int32_t>(c)), Rational(static_cast<std::int32_t>(d))};
    std::string leftText;
    if (bracket) {
        written.left = {Rational(static_cast<std::int32_t>(f)),
                        {Rational(static_cast<std::int32_t>(i)), Rational(static_cast<std::int32_t>(n))},
                        {Rational(), Rational(static_cast<std::int32_t>(e))}};
        leftText = (f == -1 ? std::string("-") : std::to_string(f)) + "(" + (i == 1 ? "x" : "2x")
                   + (n == 0 ? "" : Signed(n)) + ")" + (e == 0 ? "" : Signed(e));
    } else {
        written.left.rest = {*Rational::Make(p, q), Rational(static_cast<std::int32_t>(b))};
        leftText = std::to_string(p) + "/" + std::to_string(q) + "x" + (b == 0 ? "" : Signed(b));
    }
    const WorksheetRow taskRow{leftText, w.SideText(right), ""};

    // Now and then a number is added first, the bracket or fraction kept ("| +4"), so that
    // the slip comes in row 3.
    std::vector<WorksheetRow> rows = {taskRow};
    Side keptLeft = left, keptRight = right;
    if (in.Flip()) {
        std::int64_t k = in.Between(-9, 9);
        if (k == 0)
            k = 4;
        rows[0].step = "| " + std::string(k < 0 ? "-" : "+") + std::to_string(k < 0 ? -k : k);
        const Move add{true, Op::Add, {Q(), Whole(k)}, {}};
        keptLeft = Apply(add, left);
        keptRight = Apply(add, right);
        rows.push_back({leftText + Signed(k), w.SideText(keptRight), ""});
        e += bracket ? k : 0;
        b += bracket ? 0 : k;
    }
    const std::size_t kept = rows.size() - 1;  // the row whose step multiplies out or clears

    // The right row after it, and then the solution where there is exactly one.
    const Move times{true, Op::Multiply, {}, Whole(q)};
    const Side rightNext = bracket ? keptRight : Apply(times, keptRight);
    const Side leftNext = bracket ? keptLeft : Apply(times, keptLeft);
    rows[kept].step = bracket ? (in.Flip() ? "| T" : "") : "| \xC2\xB7" + std::to_string(q);
    rows.push_back({w.SideText(leftNext), w.SideText(rightNext), ""});
    if (task.kind == Kind::One)
        rows.push_back({"x", Text(task.value), ""});
    WorksheetVerdict v = JudgeWorksheet(written, rows);
    for (std::size_t row = 1; row < rows.size(); ++row)
        if (!v.rows[row].right)
            FailRows("a right sheet at schwer is not judged right", rows, v);
    if (!v.tip.empty() || (task.kind == Kind::One && !v.allRight))
        FailRows("a right sheet at schwer is not judged right", rows, v);

    // The slip.
    Side slipped = leftNext;
    std::string expected;
    if (bracket) {
        if (n == 0)
            return;
        const bool sign = f < 0 && in.Flip();
        // One summand multiplied, the other kept, or (for the minus) taken with its sign unchanged.
        slipped = sign ? Side{Whole(f * i), Whole(-f * n + e)} : Side{Whole(f * i), Whole(n + e)};
        expected = sign || f == -1 ? "Ein Minus vor der Klammer ändert das Vorzeichen jedes Summanden in der Klammer."
                                   : "Beim Ausmultiplizieren wurde nicht jeder Summand in der Klammer mit "
                                         + SentenceText(Whole(f)) + " multipliziert.";
    } else {
        if (b == 0)
            return;
        slipped = {leftNext.a, Whole(b)};
        expected = "Beim Malnehmen mit " + std::to_string(q) + " wurde nicht jeder Summand mit " + std::to_string(q)
                   + " multipliziert.";
    }
    const std::size_t slip = kept + 1;
    rows.resize(slip + 1);
    rows[slip] = {w.SideText(slipped), w.SideText(rightNext), ""};
    if (Solve({slipped, rightNext}) == task)
        return;
    v = JudgeWorksheet(written, rows);
    const std::string where = "Zeile " + std::to_string(slip + 1) + " ";
    if (v.rows[slip].right || v.allRight || v.sentence.rfind(where, 0) != 0)
        FailRows("a slip at schwer is not found in row " + std::to_string(slip + 1), rows, v);
    for (std::size_t row = 1; row < slip; ++row)
        if (!v.rows[row].right)
            FailRows("a right row above a slip at schwer is not judged right", rows, v);
    if (v.tip.rfind(expected, 0) != 0)
        FailRows("a slip at schwer is not named as \"" + expected + "\"", rows, v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Choices in(data, size);
    try {
        if (in.Between(0, 3) == 0) {
            Writer w(in);
            RunBracketsAndFractions(in, w);
        } else {
            Run(in);
        }
    } catch (const TooLarge &) {
    }
    return 0;
}
