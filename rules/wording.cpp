/*
 * Builds German hint sentences and the spoken form of a line's equation, keeping no state between
 * calls. The spoken and solved hints name the button by its key, or by its caption when AltKey
 * gives none.
 */
#include "rules/wording.h"

#include "helpers/numtext.h"
#include "helpers/text.h"
#include "rules/tasks.h"

#include <algorithm>

std::string NoTaskYet(std::string button)
{
    button.erase(std::remove(button.begin(), button.end(), '&'), button.end());
    return "Es gibt noch keine Aufgabe. Drücke zuerst „" + button + "“.";
}

std::string NoTaskYetSpoken(const std::string &button)
{
    const std::string key = AltKey(button);
    return key.empty() ? NoTaskYet(button) : "Es gibt noch keine Aufgabe. Drücke " + key + ".";
}

std::string SolvedHint(const std::string &button)
{
    std::string key = AltKey(button);
    if (key.empty()) {
        key = button;
        key.erase(std::remove(key.begin(), key.end(), '&'), key.end());
        key = "„" + key + "“";
    }
    return "Die Aufgabe ist gelöst. Eine neue Aufgabe gibt es mit " + key + ".";
}

std::string SpokenEquation(Rational exact, std::int32_t c)
{
    // Past this check the denominator is 1, so the numerator alone is the slope.
    if (exact.Den() != 1)
        return GraphTaskText({exact, c});
    const auto m = static_cast<std::int32_t>(exact.Num());
    const std::string text = "y(x) = ";
    // Tested before c == 0, so that m = 0 and c = 0 give "y(x) = 0", not "y(x) = 0x".
    if (m == 0)
        return text + IntegerText(c);
    const std::string slope = m == 1 ? "x" : m == -1 ? "-x" : IntegerText(m) + "x";
    // Otherwise c's sign becomes the operator: m = -1, c = -4 gives "-x - 4".
    if (c == 0)
        return text + slope;
    // The magnitude in 64 bits: the most negative c has none in 32.
    return text + slope + (c > 0 ? " + " : " - ") + IntegerText(c > 0 ? std::int64_t{c} : -std::int64_t{c});
}
