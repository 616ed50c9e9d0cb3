#include "rules/taskvalue.h"

#include "rules/levels.h"

#include <charconv>
#include <type_traits>
#include <vector>

namespace {
// The kinds' names, in the order of TrainerTask's alternatives; they are
// kept in records, so a name never changes.
constexpr const char *kKinds[] = {"gleichung",   "tabelle",      "graph",    "ablesen",        "zwei-punkte",
                                  "proportional", "steigung", "achsenabschnitt", "gleichung-schwer"};
static_assert(std::size(kKinds) == std::variant_size_v<TrainerTask>);

using Numbers = std::vector<std::int64_t>;

// A side of a written equation: factor, the bracket's x and number, the rest's x and
// number, each as numerator and denominator.
void AddSide(Numbers &numbers, const EquationSide &side)
{
    for (const Rational r : {side.factor, side.inner.a, side.inner.b, side.rest.a, side.rest.b}) {
        numbers.push_back(r.Num());
        numbers.push_back(r.Den());
    }
}
constexpr std::size_t kSideNumbers = 10;

// The shapes of a table's terms as kept: 0 leicht, 1 mittel, 2 schwer.
constexpr std::int64_t ShapeNumber(Level terms) { return static_cast<std::int64_t>(terms); }
static_assert(ShapeNumber(Level::Easy) == 0 && ShapeNumber(Level::Medium) == 1 && ShapeNumber(Level::Hard) == 2);

Numbers NumbersOf(const TrainerTask &task)
{
    return std::visit(
        [](const auto &t) -> Numbers {
            using T = std::decay_t<decltype(t)>;
            if constexpr (std::is_same_v<T, EquationTask>)
                return {t.A, t.B, t.C, t.D};
            else if constexpr (std::is_same_v<T, TableTask>) {
                Numbers n{t.x[0], t.x[1], t.x[2], t.y[0], t.y[1], t.y[2], t.A, t.B, t.C, t.D};
                // The terms of mittel as ever; any other shape after them.
                if (t.terms != Level::Medium)
                    n.push_back(ShapeNumber(t.terms));
                return n;
            }
            else if constexpr (std::is_same_v<T, GraphTask> || std::is_same_v<T, ReadGraphTask>)
                // A whole slope as the record always kept it, a fraction as numerator and denominator.
                return t.m.Den() == 1 ? Numbers{t.m.Num(), t.c} : Numbers{t.m.Num(), t.m.Den(), t.c};
            else if constexpr (std::is_same_v<T, ProportionalTask>)
                return {t.m.Num(), t.m.Den(), t.drawing ? 1 : 0};
            else if constexpr (std::is_same_v<T, WrittenEquationTask>) {
                Numbers numbers;
                AddSide(numbers, t.equation.left);
                AddSide(numbers, t.equation.right);
                return numbers;
            }
            else
                return {t.P.X, t.P.Y, t.Q.X, t.Q.Y};
        },
        task);
}

// The numbers after the kind: whole numbers, one blank between two, none at the end.
std::optional<Numbers> ReadNumbers(const char *at, const char *end)
{
    Numbers numbers;
    while (at < end) {
        std::int64_t number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc() || (next < end && *next != ' '))
            return std::nullopt;
        numbers.push_back(number);
        at = next;
        if (at < end && ++at == end)
            return std::nullopt;
    }
    return numbers;
}

bool Within(std::int64_t value, std::int64_t lowest, std::int64_t highest) { return value >= lowest && value <= highest; }

bool AllWithin(const Numbers &numbers, std::size_t from, std::size_t to, std::int64_t lowest, std::int64_t highest)
{
    for (std::size_t i = from; i < to; ++i)
        if (!Within(numbers[i], lowest, highest))
            return false;
    return true;
}

std::int32_t Int(std::int64_t number) { return static_cast<std::int32_t>(number); }

// A table's numbers as its level draws them: x and y in range, A to D in range and never 0.
std::optional<TableTask> TableOf(const Numbers &n)
{
    TableTask table;
    if (n.size() == 11) {
        if (!Within(n[10], 0, 2))
            return std::nullopt;
        table.terms = kLevels[static_cast<std::size_t>(n[10])];
    }
    const auto in = [&](std::int64_t value, const char *quantity) {
        const LevelRange range = RangeOf(trainer::kSubstitution, table.terms, quantity);
        return Within(value, range.lowest, range.highest);
    };
    for (std::size_t i = 0; i < 3; ++i)
        if (!in(n[i], "x") || !in(n[3 + i], "y"))
            return std::nullopt;
    const char *const terms[] = {"A", "B", "C", "D"};
    for (std::size_t i = 0; i < 4; ++i)
        if (n[6 + i] == 0 || !in(n[6 + i], terms[i]))
            return std::nullopt;
    for (std::size_t i = 0; i < 3; ++i) {
        table.x[i] = static_cast<std::int32_t>(n[i]);
        table.y[i] = static_cast<std::int32_t>(n[3 + i]);
    }
    table.A = static_cast<std::int32_t>(n[6]);
    table.B = static_cast<std::int32_t>(n[7]);
    table.C = static_cast<std::int32_t>(n[8]);
    table.D = static_cast<std::int32_t>(n[9]);
    return table;
}

// Two points of the grid on a line that is not vertical.
bool TwoPointsFit(const Numbers &n) { return AllWithin(n, 0, 4, -5, 5) && n[0] != n[2]; }

// Coefficients as written in lowest terms, no larger than a level draws them with room
// to spare, so that the exact algebra of the judge never runs out of digits.
std::optional<Rational> Coefficient(std::int64_t num, std::int64_t den)
{
    const std::optional<Rational> r = Rational::Make(num, den);
    if (!Within(num, -50, 50) || !Within(den, 1, 12) || !r || r->Num() != num || r->Den() != den)
        return std::nullopt;
    return r;
}

// A side: a bracket holds x, and a side without a bracket has none written.
std::optional<EquationSide> SideOf(const Numbers &n, std::size_t from)
{
    Rational r[5];
    for (std::size_t i = 0; i < 5; ++i) {
        const std::optional<Rational> c = Coefficient(n[from + 2 * i], n[from + 2 * i + 1]);
        if (!c)
            return std::nullopt;
        r[i] = *c;
    }
    const EquationSide side{r[0], {r[1], r[2]}, {r[3], r[4]}};
    if (side.factor.IsZero() ? !(side.inner == Linear{}) : side.inner.a.IsZero())
        return std::nullopt;
    return side;
}

// Exactly one solution, as every draw of the level has.
std::optional<TrainerTask> WrittenOf(const Numbers &n)
{
    const std::optional<EquationSide> left = SideOf(n, 0), right = SideOf(n, kSideNumbers);
    if (!left || !right)
        return std::nullopt;
    const WrittenEquation equation{*left, *right};
    const auto solutions = Solve(Collected(equation.left), Collected(equation.right));
    if (!solutions || solutions->kind != Solutions::Kind::One)
        return std::nullopt;
    return WrittenEquationTask{equation};
}

// A line y = m·x + c to draw or to read off: "m c" with m whole, or "p q c" with
// m = p/q in lowest terms, q from 2 to 4 and the lattice point (q | c + p) in the grid.
template <typename Task> std::optional<TrainerTask> LineTask(const Numbers &n)
{
    if (n.size() == 2)
        return AllWithin(n, 0, 2, -5, 5) ? std::optional<TrainerTask>(Task{Rational(Int(n[0])), Int(n[1])})
                                         : std::nullopt;
    if (n.size() != 3 || !Within(n[0], -5, 5) || !Within(n[1], 2, 4) || !Within(n[2], -5, 5)
        || !Within(n[0] + n[2], -5, 5))
        return std::nullopt;
    const std::optional<Rational> m = Rational::Make(n[0], n[1]);
    if (!m || m->Num() != n[0] || m->Den() != n[1])
        return std::nullopt;
    return Task{*m, Int(n[2])};
}

std::optional<TrainerTask> Make(std::size_t kind, const Numbers &n)
{
    // The lines' slopes are a whole number or a fraction of two.
    if (kind == 2)
        return LineTask<GraphTask>(n);
    if (kind == 3)
        return LineTask<ReadGraphTask>(n);
    const std::size_t counts[] = {4, 10, 2, 2, 4, 3, 4, 4, 2 * kSideNumbers};
    // A table's shape follows its numbers, when it is not mittel's.
    if (n.size() != counts[kind] && !(kind == 1 && n.size() == counts[kind] + 1))
        return std::nullopt;
    switch (kind) {
    case 0:
        if (n[0] == 0 || !AllWithin(n, 0, 4, -50, 50))
            return std::nullopt;
        return EquationTask{Int(n[0]), Int(n[1]), Int(n[2]), Int(n[3])};
    case 1: {
        const std::optional<TableTask> table = TableOf(n);
        if (!table)
            return std::nullopt;
        return *table;
    }
    case 5: {
        const std::optional<Rational> m = Rational::Make(n[0], n[1]);
        // ±p/q in lowest terms with p, q up to 5, as drawn.
        if (!Within(n[0], -5, 5) || n[0] == 0 || !Within(n[1], 1, 5) || !Within(n[2], 0, 1) || !m
            || m->Num() != n[0] || m->Den() != n[1])
            return std::nullopt;
        return ProportionalTask{*m, n[2] == 1};
    }
    case 8:
        return WrittenOf(n);
    default: {
        if (!TwoPointsFit(n))
            return std::nullopt;
        const TPoint P{Int(n[0]), Int(n[1])}, Q{Int(n[2]), Int(n[3])};
        if (kind == 4)
            return TwoPointsTask{P, Q};
        if (kind == 6)
            return SlopeTask{P, Q};
        return InterceptTask{P, Q};
    }
    }
}
} // namespace

std::string TaskValue(const TrainerTask &task)
{
    std::string text = kKinds[task.index()];
    for (const std::int64_t number : NumbersOf(task))
        text += ' ' + std::to_string(number);
    return text;
}

std::optional<TrainerTask> TaskFromValue(const std::string &text)
{
    const std::size_t blank = text.find(' ');
    const std::string kind = text.substr(0, blank);
    if (blank == std::string::npos)
        return std::nullopt;
    for (std::size_t k = 0; k < std::size(kKinds); ++k) {
        if (kind != kKinds[k])
            continue;
        const std::optional<Numbers> numbers = ReadNumbers(text.data() + blank + 1, text.data() + text.size());
        return numbers ? Make(k, *numbers) : std::nullopt;
    }
    return std::nullopt;
}
