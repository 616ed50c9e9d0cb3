// Worksheets built from a random task by correct steps, written the many ways a pupil
// writes them, must be judged right in every row; changing one number of one row makes
// exactly the rows wrong that an independent check says are wrong; swapping the sides of
// a row never changes a verdict. The fuzz input chooses task, steps and notation.

#include "helpers/linear.h"
#include "rules/worksheet.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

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

struct Solutions
{
    Kind kind;
    Q value;
    friend bool operator==(const Solutions &l, const Solutions &r)
    {
        return l.kind == r.kind && (l.kind != Kind::One || l.value == r.value);
    }
};

Solutions Solve(const Equation &e)
{
    const Q factor = e.left.a - e.right.a;
    const Q rest = e.right.b - e.left.b;
    if (factor.IsZero())
        return {rest.IsZero() ? Kind::All : Kind::None, {}};
    return {Kind::One, rest * factor.Inverse()};
}

enum class Op { Add, Multiply };

// A step as the check knows it: add a·x + b, or multiply by a nonzero number.
struct Step
{
    bool written = false;
    Op op = Op::Add;
    Side term;
    Q factor;
};

Side Apply(const Step &step, const Side &s)
{
    if (step.op == Op::Add)
        return {s.a + step.term.a, s.b + step.term.b};
    return {s.a * step.factor, s.b * step.factor};
}

bool Follows(const Step &step, const Equation &above, const Equation &row)
{
    const Side l = Apply(step, above.left), r = Apply(step, above.right);
    return (l == row.left && r == row.right) || (l == row.right && r == row.left);
}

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
    explicit Writer(FuzzedDataProvider &in) : in_(in) {}

    std::string Minus() { return in_.PickValueInArray({"-", "-", "\xE2\x88\x92"}); }
    std::string Blank() { return in_.PickValueInArray({"", " ", " ", "\xC2\xA0"}); }

    // The magnitude of a nonzero number, in one of the ways it can be written.
    std::string Magnitude(Q q)
    {
        const std::int64_t n = q.n < 0 ? -q.n : q.n;
        if (q.d == 1 && in_.ConsumeIntegralInRange(0, 7) != 0)
            return std::to_string(n);
        if (const std::string decimal = Decimal(n, q.d); !decimal.empty() && in_.ConsumeBool())
            return decimal;
        const std::int64_t k = in_.ConsumeIntegralInRange(0, 5) == 0 ? 2 : 1;  // unreduced now and then
        return std::to_string(n * k) + "/" + std::to_string(q.d * k);
    }

    // The x-term of a nonzero coefficient, without its sign.
    std::string XTerm(Q a)
    {
        const Q m = a.n < 0 ? -a : a;
        if (m == Whole(1) && in_.ConsumeIntegralInRange(0, 3) != 0)
            return "x";
        if (!m.IsWhole() && in_.ConsumeIntegralInRange(0, 3) == 0) {
            // "2x/3", "(2/3)x"
            if (in_.ConsumeBool())
                return (m.n == 1 ? "" : std::to_string(m.n)) + "x/" + std::to_string(m.d);
            return "(" + Magnitude(m) + ")x";
        }
        return Magnitude(m) + in_.PickValueInArray({"x", "x", " x", "\xC2\xB7x", "*x", "\xC2\xB7" " x"});
    }

    std::string SideText(const Side &s)
    {
        struct Term
        {
            Q value;
            bool x;
        };
        std::vector<Term> terms;
        if (!s.a.IsZero() || in_.ConsumeIntegralInRange(0, 7) == 0)
            terms.push_back({s.a, true});
        if (!s.b.IsZero() || terms.empty())
            terms.push_back({s.b, false});
        if (terms.size() == 2 && in_.ConsumeBool())
            std::swap(terms[0], terms[1]);
        std::string text = Blank();
        for (std::size_t i = 0; i < terms.size(); ++i) {
            const Term &t = terms[i];
            const bool negative = t.value.n < 0;
            if (i == 0)
                text += negative ? Minus() : (in_.ConsumeIntegralInRange(0, 7) == 0 ? "+" : "");
            else
                text += Blank() + (negative ? Minus() : "+") + Blank();
            if (t.x)
                text += t.value.IsZero() ? "0x" : XTerm(t.value);
            else
                text += t.value.IsZero() ? "0" : Magnitude(t.value);
        }
        return text + Blank();
    }

    std::string StepText(const Step &step)
    {
        std::string text = Blank();
        if (step.op == Op::Multiply) {
            const bool divide = !step.factor.IsWhole() && step.factor.n != 1 && step.factor.n != -1
                                    ? in_.ConsumeIntegralInRange(0, 3) == 0
                                    : !step.factor.IsWhole() || in_.ConsumeBool();
            // Dividing by k is multiplying by 1/k.
            const Q operand = divide ? step.factor.Inverse() : step.factor;
            text += divide ? in_.PickValueInArray({":", ":", "/"}) : in_.PickValueInArray({"\xC2\xB7", "*"});
            text += Blank();
            if (operand.n < 0) {
                if (in_.ConsumeBool())
                    return text + "(" + Minus() + Magnitude(operand) + ")" + Blank();
                return text + Minus() + Magnitude(operand) + Blank();
            }
            return text + Magnitude(operand) + Blank();
        }
        // One term, added or taken away.
        const bool x = !step.term.a.IsZero();
        const Q value = x ? step.term.a : step.term.b;
        text += value.n < 0 ? Minus() : "+";
        text += Blank() + (x ? XTerm(value) : Magnitude(value)) + Blank();
        return text;
    }

private:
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
        return std::to_string(digits / scale) + in_.PickValueInArray({",", ",", "."}) + fraction;
    }

    FuzzedDataProvider &in_;
};

// ---------------------------------------------------------------- steps

Q SmallNumber(FuzzedDataProvider &in)
{
    std::int64_t n = in.ConsumeIntegralInRange<std::int64_t>(-12, 12);
    if (n == 0)
        n = 1;
    return Q::Make(n, in.ConsumeIntegralInRange(0, 3) == 0 ? in.ConsumeIntegralInRange(2, 5) : 1);
}

// A correct step a pupil might take from e, most often one towards the solution.
Step ChooseStep(FuzzedDataProvider &in, const Equation &e)
{
    Step step;
    step.written = in.ConsumeIntegralInRange(0, 5) != 0;
    switch (in.ConsumeIntegralInRange(0, 5)) {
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
        if (in.ConsumeBool())
            step.term = {SmallNumber(in), {}};
        else
            step.term = {{}, SmallNumber(in)};
        return step;
    }
}

// ---------------------------------------------------------------- the worksheet

struct Sheet
{
    Equation task;
    std::vector<Equation> rows;  // rows[0] is the task
    std::vector<Step> steps;     // steps[i] leads from rows[i] to rows[i + 1]
    std::vector<WorksheetRow> texts;
};

[[noreturn]] void Fail(const char *what, const Sheet &sheet)
{
    std::fprintf(stderr, "%s\n", what);
    for (const WorksheetRow &row : sheet.texts)
        std::fprintf(stderr, "  [%s] = [%s]   | [%s]\n", row.left.c_str(), row.right.c_str(), row.step.c_str());
    std::abort();
}

bool Same(const std::optional<Linear> &read, const Side &side)
{
    return read && read->a.Num() == side.a.n && read->a.Den() == side.a.d && read->b.Num() == side.b.n
           && read->b.Den() == side.b.d;
}

void WriteRow(Writer &w, FuzzedDataProvider &in, Sheet &sheet, std::size_t i)
{
    const Equation &e = sheet.rows[i];
    const bool swap = in.ConsumeIntegralInRange(0, 4) == 0;
    WorksheetRow &row = sheet.texts[i];
    row.left = w.SideText(swap ? e.right : e.left);
    row.right = w.SideText(swap ? e.left : e.right);
    if (!Same(ReadSide(row.left), swap ? e.right : e.left) || !Same(ReadSide(row.right), swap ? e.left : e.right))
        Fail("a side is not read as written", sheet);
}

std::string ExpectedEnding(const Equation &last, const Solutions &task)
{
    if (!IsFinished(last, task.kind))
        return "Bisher alles richtig. Die Lösung ist noch nicht erreicht.";
    if (task.kind == Kind::One)
        return "Alles richtig. Die Lösung ist x = " + Text(task.value) + ".";
    if (task.kind == Kind::None)
        return "Alles richtig. Die Gleichung hat keine Lösung.";
    return "Alles richtig. Jede Zahl ist Lösung.";
}

std::string Marks(const WorksheetVerdict &v)
{
    std::string marks;
    for (std::size_t i = 1; i < v.rows.size(); ++i)
        marks += !v.rows[i].judged ? '.' : v.rows[i].right ? 'R' : 'W';
    return marks;
}

WorksheetVerdict Judge(const Sheet &sheet)
{
    const Equation &t = sheet.task;
    return JudgeWorksheet(static_cast<std::int32_t>(t.left.a.n), static_cast<std::int32_t>(t.left.b.n),
                          static_cast<std::int32_t>(t.right.a.n), static_cast<std::int32_t>(t.right.b.n),
                          sheet.texts);
}

// Swapping the sides of one row keeps every verdict.
void CheckSwap(FuzzedDataProvider &in, Sheet sheet, const WorksheetVerdict &verdict)
{
    const std::size_t j = in.ConsumeIntegralInRange<std::size_t>(1, sheet.texts.size() - 1);
    std::swap(sheet.texts[j].left, sheet.texts[j].right);
    const WorksheetVerdict swapped = Judge(sheet);
    if (Marks(swapped) != Marks(verdict) || swapped.sentence != verdict.sentence)
        Fail("swapping the sides of a row changes a verdict", sheet);
}

void Run(FuzzedDataProvider &in)
{
    Writer w(in);
    Sheet sheet;
    // As the trainer sets them, with C = A and D = B reachable on purpose.
    std::int64_t A = in.ConsumeIntegralInRange(-25, 24);
    const std::int64_t B = in.ConsumeIntegralInRange(-15, 14);
    const std::int64_t C = in.ConsumeIntegralInRange(0, 5) == 0 ? A : in.ConsumeIntegralInRange(-15, 14);
    const std::int64_t D = in.ConsumeIntegralInRange(0, 5) == 0 ? B : in.ConsumeIntegralInRange(-50, 49);
    if (A == 0)
        A = 1;
    sheet.task = {{Whole(A), Whole(B)}, {Whole(C), Whole(D)}};
    const Solutions task = Solve(sheet.task);

    const std::size_t n = in.ConsumeIntegralInRange(1, 5);
    sheet.rows.push_back(sheet.task);
    for (std::size_t i = 1; i <= n; ++i) {
        const Equation &above = sheet.rows.back();
        if (i == n && task.kind == Kind::One && in.ConsumeBool()) {
            // Straight to the solution, without a step.
            sheet.steps.push_back({});
            sheet.rows.push_back({{Whole(1), {}}, {{}, task.value}});
            continue;
        }
        const Step step = ChooseStep(in, above);
        sheet.steps.push_back(step);
        sheet.rows.push_back({Apply(step, above.left), Apply(step, above.right)});
    }
    sheet.steps.push_back({});

    sheet.texts.resize(n + 1);
    sheet.texts[0] = {w.SideText(sheet.task.left), w.SideText(sheet.task.right), ""};
    for (std::size_t i = 1; i <= n; ++i)
        WriteRow(w, in, sheet, i);
    for (std::size_t i = 0; i < n; ++i) {
        if (!sheet.steps[i].written)
            continue;
        sheet.texts[i].step = w.StepText(sheet.steps[i]);
        if (!ReadStep(sheet.texts[i].step))
            Fail("a step is not readable", sheet);
    }

    const WorksheetVerdict right = Judge(sheet);
    if (right.rows.size() != sheet.texts.size() || right.rows[0].judged)
        Fail("the verdict has the wrong shape", sheet);
    if (Marks(right) != std::string(n, 'R') || right.sentence != ExpectedEnding(sheet.rows[n], task))
        Fail("a correct worksheet is not judged right", sheet);
    CheckSwap(in, sheet, right);

    // One number of one row changed.
    const std::size_t k = in.ConsumeIntegralInRange<std::size_t>(1, n);
    Equation &changed = sheet.rows[k];
    Side &side = in.ConsumeBool() ? changed.left : changed.right;
    Q &number = in.ConsumeBool() ? side.a : side.b;
    std::int64_t delta = in.ConsumeIntegralInRange(-3, 3);
    number = number + Whole(delta == 0 ? 4 : delta);
    WriteRow(w, in, sheet, k);

    std::string expected(n, 'R');
    std::string sentence;
    for (std::size_t i = k; i <= n && i <= k + 1; ++i) {
        const Step &step = sheet.steps[i - 1];
        const bool sameSolutions = Solve(sheet.rows[i]) == task;
        const bool follows = !step.written || Follows(step, sheet.rows[i - 1], sheet.rows[i]);
        if (sameSolutions && follows)
            continue;
        expected[i - 1] = 'W';
        if (sentence.empty())
            sentence = !sameSolutions ? "Zeile " + std::to_string(i + 1) + " hat eine andere Lösung als die Aufgabe."
                                      : "Zeile " + std::to_string(i + 1) + " folgt nicht aus dem Schritt in Zeile "
                                            + std::to_string(i) + ".";
    }
    if (sentence.empty())
        sentence = ExpectedEnding(sheet.rows[n], task);
    const WorksheetVerdict verdict = Judge(sheet);
    if (Marks(verdict) != expected || verdict.sentence != sentence)
        Fail(("a changed row is judged " + Marks(verdict) + " \"" + verdict.sentence + "\", expected " + expected
              + " \"" + sentence + "\"").c_str(),
             sheet);
    CheckSwap(in, sheet, verdict);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    try {
        Run(in);
    } catch (const TooLarge &) {
    }
    return 0;
}
