/*
 * Writes the two terms of a value table as on paper, computes them for a row and judges the
 * pupil's six entries. JudgeTable leads: it has ReadTableRow parse x and y and compute both
 * values, passes each filled cell to CellRight and turns the counts into the summary. The task's
 * level picks the shape in both TermNotation and TermValue, so a change to one shape has to be
 * made in both.
 */
#include "rules/table.h"

#include "helpers/parse.h"
#include "helpers/text.h"
#include "rules/notation.h"
#include "rules/wording.h"

#include <algorithm>

namespace {
// Three rows times two terms. It must match the cells JudgeTable walks, because allRight compares
// the count with it.
constexpr int kValueCount = 6;

bool IsDigits(const std::string &text)
{
    // An empty text needs its own test, as all_of is true for an empty range; this is also what
    // rejects a lone sign in CellRight.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Summary(int right, int empty)
{
    std::string text = std::to_string(right) + " von " + std::to_string(kValueCount) + " Werten richtig.";
    if (empty == 1)
        text += " 1 Feld ist noch leer.";
    else if (empty > 1)
        text += " " + std::to_string(empty) + " Felder sind noch leer.";
    return text;
}
// k·v after a first summand, k ≠ 0: " + 5(y + 2)", " − (y + 2)", " − 2y²".
std::string Times(std::int32_t k, const std::string &v)
{
    // Widened before the negation, so that even the smallest 32-bit k has a magnitude.
    const std::int64_t size = k < 0 ? -std::int64_t{k} : k;
    return (k < 0 ? " \xE2\x88\x92 " : " + ") + (size == 1 ? std::string() : std::to_string(size)) + v;
}
// " + 3" or " − 3" after a first summand.
std::string Plus(std::int64_t k) { return (k < 0 ? " \xE2\x88\x92 " : " + ") + std::to_string(k < 0 ? -k : k); }
} // namespace

std::string FirstTermNotation(std::int32_t A, std::int32_t B)
{
    return TermText({Rational(A), Rational()}) + "\xC2\xB3" + Times(B, "(y + 2)");
}

std::string SecondTermNotation(std::int32_t C, std::int32_t D)
{
    return NumberText(std::int64_t{D}) + " \xE2\x88\x92 x" + Times(C, "y\xC2\xB2");
}

std::int32_t FirstTermValue(std::int32_t A, std::int32_t B, std::int32_t x, std::int32_t y)
{
    // With A = -2, B = 5, x = -1 and y = 2 this is 2 + 20 = 22.
    return A * x * x * x + B * (y + 2);
}

std::int32_t SecondTermValue(std::int32_t C, std::int32_t D, std::int32_t x, std::int32_t y)
{
    return D - x + C * y * y;
}

std::string TermNotation(const TableTask &t, std::size_t term)
{
    // The text ends in the one-byte "x", which the cases below build on: an exponent can be
    // appended directly, or the "x" cut off and replaced by a bracket. So A = -1 turns "−x" into
    // "−(x − y)²".
    const std::string coefficient = TermText({Rational(term == 0 ? t.A : t.C), Rational()});
    switch (t.terms) {
    case Level::Easy:
        return term == 0 ? coefficient + Times(t.B, "y")
                         : NumberText(std::int64_t{t.D}) + " \xE2\x88\x92 x" + Times(t.C, "y");
    // Medium leaves the switch for the return after it, which uses the functions made for that
    // shape alone.
    case Level::Medium:
        break;
    case Level::Hard: {
        if (term == 1)
            return coefficient + "\xC2\xB2 \xE2\x88\x92 (y" + Plus(t.D) + ")";
        // A·(x − y)²: the coefficient's "x" stands for the bracket.
        return coefficient.substr(0, coefficient.size() - 1) + "(x \xE2\x88\x92 y)\xC2\xB2" + Times(t.B, "x");
    }
    }
    return term == 0 ? FirstTermNotation(t.A, t.B) : SecondTermNotation(t.C, t.D);
}

std::int32_t TermValue(const TableTask &t, std::size_t term, std::int32_t x, std::int32_t y)
{
    // The products of the easy and hard shapes are formed in 64 bits and narrowed only at the end.
    const std::int64_t X = x, Y = y;
    switch (t.terms) {
    case Level::Easy:
        return static_cast<std::int32_t>(term == 0 ? t.A * X + t.B * Y : t.D - X + t.C * Y);
    case Level::Medium:
        break;
    case Level::Hard:
        return static_cast<std::int32_t>(term == 0 ? t.A * (X - Y) * (X - Y) + t.B * X : t.C * X * X - (Y + t.D));
    }
    return term == 0 ? FirstTermValue(t.A, t.B, x, y) : SecondTermValue(t.C, t.D, x, y);
}

bool CellRight(const std::string &entry, std::int32_t value)
{
    // The typographic minus becomes a one-byte "-" first, because the sign test below looks at a
    // single char.
    std::string number = Trimmed(AsciiMinus(entry));
    // The first point counts as the separator, a comma only where there is no point. Neither
    // groups thousands: "1.000" is read as 1.
    std::size_t separator = number.find('.');
    if (separator == std::string::npos)
        separator = number.find(',');
    if (separator != std::string::npos) {
        // At least one decimal is required and each must be 0, so "5," and "5.0,0" are wrong while
        // "5.0" goes on as "5".
        const std::string decimals = number.substr(separator + 1);
        if (decimals.empty() || decimals.find_first_not_of('0') != std::string::npos)
            return false;
        number.resize(separator);
    }
    // Decimal digits only: the reader would also take "$1F" or "x10" as numbers.
    const bool signed_ = !number.empty() && (number[0] == '-' || number[0] == '+');
    if (!IsDigits(signed_ ? number.substr(1) : number))
        return false;
    int error = 0;
    const std::int32_t read = ParseInteger(number, error);
    // Digits alone do not mean that the number fits, so the error code is checked as well as the
    // value.
    return error == 0 && read == value;
}

TableCells ReadTableRow(const TableTask &task, const TableRow &row)
{
    int error = 0;
    const std::int32_t x = ParseInteger(row.x, error);
    const std::int32_t y = ParseInteger(row.y, error);
    // The entries are pointers into `row`, so the row must outlive the returned cells.
    return {x, y, {&row.first, &row.second}, {TermValue(task, 0, x, y), TermValue(task, 1, x, y)}};
}

TableVerdict JudgeTable(const TableTask &task, const std::array<TableRow, 3> &rows)
{
    TableVerdict verdict;
    if (task.A == 0) {
        verdict.summary = NoTaskYet("Neu");
        return verdict;
    }
    int right = 0, empty = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TableCells cells = ReadTableRow(task, rows[i]);
        for (std::size_t term = 0; term < 2; ++term) {
            // A blank cell counts as empty, not as wrong, and keeps its default mark. Four right,
            // one wrong and one blank therefore give "4 von 6 Werten richtig. 1 Feld ist noch
            // leer."
            if (Trimmed(*cells.entries[term]).empty()) {
                ++empty;
                continue;
            }
            const bool ok = CellRight(*cells.entries[term], cells.values[term]);
            right += ok ? 1 : 0;
            verdict.marks[i][term] = ok ? Mark::Right : Mark::Wrong;
        }
    }
    verdict.summary = Summary(right, empty);
    verdict.allRight = right == kValueCount;
    return verdict;
}
