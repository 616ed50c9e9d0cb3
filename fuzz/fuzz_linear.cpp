/*
 * Feeds one input as text to ReadSide, ReadSolutionSet, DecimalPlaces and ReadStep, then cuts the
 * same bytes into a small worksheet for JudgeWorksheet. The right answer for random text is
 * unknown, so the checks are on properties that must hold for whatever was read. A broken property
 * aborts, which the fuzzer records as a crash.
 */
#include "helpers/linearreader.h"
#include "rules/worksheet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace {

void CheckReduced(Rational r)
{
    // The order matters: std::gcd is undefined for the minimum, whose magnitude does not fit the
    // type. Zero passes as 0/1 alone, since gcd(0, d) is d.
    if (r.Den() <= 0 || r.Num() == std::numeric_limits<std::int64_t>::min() || std::gcd(r.Num(), r.Den()) != 1)
        std::abort();
}

// Whatever was read must read back the same from its own written form.
void CheckSide(const std::optional<Linear> &side)
{
    if (!side)
        return;
    CheckReduced(side->a);
    CheckReduced(side->b);
    const std::string written = "(" + RationalText(side->a) + ")x + (" + RationalText(side->b) + ")";
    const auto again = ReadSide(written);
    if (!again || *again != *side)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);

    NonLinear why = NonLinear::No;
    const auto side = ReadSide(text, &why);
    // A side that was read may not also carry a reason for being non-linear.
    if (side && why != NonLinear::No)
        std::abort();
    CheckSide(side);
    if (const auto set = ReadSolutionSet(text)) {
        if (set->elements.size() != set->places.size() || (set->everyNumber && !set->elements.empty()))
            std::abort();
        for (const Rational element : set->elements)
            CheckReduced(element);
    }
    if (DecimalPlaces(text) < 0)
        std::abort();
    if (const auto step = ReadStep(text)) {
        CheckReduced(step->operand.a);
        CheckReduced(step->operand.b);
    }

    // A small worksheet: four bytes for the task, then fields separated by '\n'.
    if (size < 4)
        return 0;
    // The signed cast gives -128 to 127, so byte 0xFF becomes -1.
    const std::int32_t A = static_cast<std::int8_t>(data[0]);
    const std::int32_t B = static_cast<std::int8_t>(data[1]);
    const std::int32_t C = static_cast<std::int8_t>(data[2]);
    const std::int32_t D = static_cast<std::int8_t>(data[3]);
    std::vector<std::string> fields(12);
    std::size_t field = 0;
    // Twelve fields make four rows; missing ones stay empty, and text after the twelfth '\n' is
    // dropped.
    for (std::size_t i = 4; i < size && field < fields.size(); ++i) {
        if (text[i] == '\n')
            ++field;
        else
            fields[field] += text[i];
    }
    std::vector<WorksheetRow> rows;
    for (std::size_t i = 0; i < fields.size(); i += 3)
        rows.push_back({fields[i], fields[i + 1], fields[i + 2]});

    const WorksheetVerdict verdict = JudgeWorksheet(A, B, C, D, rows);
    if (verdict.rows.size() != rows.size() || verdict.rows[0].judged || verdict.sentence.empty())
        std::abort();
    return 0;
}
