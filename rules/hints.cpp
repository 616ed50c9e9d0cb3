/*
 * Counts and collects the hints given for a task, and builds slope triangles.
 */
#include "rules/hints.h"

#include <algorithm>

HintSteps SameHint(const std::string &sentence) { return {sentence, sentence, sentence}; }

std::string HintLadder::Next(const HintSteps &hints)
{
    // Read before m_shown rises; otherwise the third hint would overwrite the second. Later
    // presses replace the third line, so at most three are kept.
    const bool again = m_shown == static_cast<int>(hints.size());
    m_shown = std::min(m_shown + 1, static_cast<int>(hints.size()));
    std::string line = "Hinweis " + std::to_string(m_shown) + "/" + std::to_string(hints.size()) + ": " + hints[m_shown - 1];
    if (again && !m_lines.empty())
        m_lines.back() = line;
    else
        m_lines.push_back(line);
    return line;
}

SlopeTriangle TriangleFrom(TPoint from, std::int32_t run, std::int32_t rise)
{
    const TPoint corner{from.X + run, from.Y};
    return {from, corner, {corner.X, corner.Y + rise}, run, rise};
}
