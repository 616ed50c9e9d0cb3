#include "rules/taskvalue.h"

#include <charconv>

std::string NumbersText(const std::vector<std::int32_t> &numbers)
{
    std::string text;
    for (const std::int32_t number : numbers) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(number);
    }
    return text;
}

std::optional<std::vector<std::int32_t>> NumbersFromText(const std::string &text, std::size_t count)
{
    std::vector<std::int32_t> numbers;
    const char *at = text.data();
    const char *end = at + text.size();
    while (at < end) {
        std::int32_t number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc() || (next < end && *next != ' '))
            return std::nullopt;
        numbers.push_back(number);
        at = next;
        // One blank between two numbers, none at the end.
        if (at < end && ++at == end)
            return std::nullopt;
    }
    if (numbers.size() != count)
        return std::nullopt;
    return numbers;
}

std::string TaskValue(const EquationDraw &task) { return NumbersText({task.A, task.B, task.C, task.D}); }

std::string TaskValue(const TableDraw &task)
{
    return NumbersText({task.x[0], task.x[1], task.x[2], task.y[0], task.y[1], task.y[2], task.A, task.B, task.C,
                        task.D});
}

namespace {
bool Within(std::int32_t value, std::int32_t lowest, std::int32_t highest) { return value >= lowest && value <= highest; }
} // namespace

std::optional<EquationDraw> EquationFromValue(const std::string &text)
{
    const auto n = NumbersFromText(text, 4);
    // A of 0 is a window with no task yet.
    if (!n || (*n)[0] == 0)
        return std::nullopt;
    for (const std::int32_t number : *n)
        if (!Within(number, -100, 100))
            return std::nullopt;
    return EquationDraw{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

std::optional<TableDraw> TableFromValue(const std::string &text)
{
    const auto n = NumbersFromText(text, 10);
    if (!n)
        return std::nullopt;
    TableDraw task;
    for (std::size_t i = 0; i < 3; ++i) {
        task.x[i] = (*n)[i];
        task.y[i] = (*n)[3 + i];
        if (!Within(task.x[i], -4, 3) || !Within(task.y[i], -4, 3))
            return std::nullopt;
    }
    task.A = (*n)[6];
    task.B = (*n)[7];
    task.C = (*n)[8];
    task.D = (*n)[9];
    const auto factor = [](std::int32_t f) { return f == -2 || f == -1 || f == 1; };
    const auto summand = [](std::int32_t s) { return Within(s, -10, 9) && s != 0; };
    if (!factor(task.A) || !factor(task.C) || !summand(task.B) || !summand(task.D))
        return std::nullopt;
    return task;
}
