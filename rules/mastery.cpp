/*
 * Rates how securely a pupil solves a trainer's tasks and puts it into German sentences. The
 * rating and the sentence both look only at the end of the result list, cut by Latest, so the
 * newest results must stand last.
 */
#include "rules/mastery.h"

#include <algorithm>

namespace {
std::vector<TaskResult> Latest(const std::vector<TaskResult> &results)
{
    // With fewer results than the window all are taken, so the start never lies before begin().
    const std::size_t count = std::min(results.size(), static_cast<std::size_t>(kMasteryTasks));
    return {results.end() - static_cast<std::ptrdiff_t>(count), results.end()};
}
} // namespace

Mastery MasteryOf(const std::vector<TaskResult> &results)
{
    const std::vector<TaskResult> latest = Latest(results);
    const auto atOnce = std::count(latest.begin(), latest.end(), TaskResult::RightAtOnce);
    // The limits are counts, not shares: seven results, all right at once, still give Almost.
    if (atOnce >= 8)
        return Mastery::Secure;
    if (atOnce >= 5)
        return Mastery::Almost;
    return Mastery::Practise;
}

const char *MasteryText(Mastery mastery)
{
    switch (mastery) {
    case Mastery::Secure:
        return "sicher";
    case Mastery::Almost:
        return "fast sicher";
    case Mastery::Practise:
        break;
    }
    return "üben";
}

std::string LastTasksSentence(const std::vector<TaskResult> &results)
{
    const std::vector<TaskResult> latest = Latest(results);
    if (latest.empty())
        return "Noch keine Aufgabe.";
    DayCounts counts;
    for (const TaskResult result : latest)
        ++counts[result];
    std::string text = latest.size() == 1 ? "Die letzte Aufgabe: "
                                          : "Die letzten " + std::to_string(latest.size()) + " Aufgaben: ";
    // Goes through all kinds in fixed order, so a kind that did not occur is listed with 0.
    for (const TaskResult result : kTaskResults) {
        if (result != kTaskResults[0])
            text += ", ";
        text += std::to_string(counts[result]) + " " + ResultText(result);
    }
    return text + ". Stand: " + MasteryText(MasteryOf(results)) + ".";
}

std::string NextLevelSuggestion(Mastery mastery, const std::string &level)
{
    if (mastery != Mastery::Secure)
        return {};
    const char *next = level == "leicht" ? "mittel" : level == "mittel" ? "schwer" : nullptr;
    // Any level but "leicht" and "mittel" leaves next null, which must not reach std::string.
    return next ? std::string("Probiere »") + next + "«." : std::string();
}
