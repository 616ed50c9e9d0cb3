/*
 * Supplies the building blocks shared by the trainers' hints.
 */
#include "rules/hints.h"

#include <algorithm>

HintSteps SameHint(const std::string &sentence) { return {sentence, sentence, sentence}; }

std::string HintLadder::Next(const HintSteps &hints)
{
    // Capped at the number of hints, so a fourth press stays at 3 and reads index 2 again.
    m_shown = std::min(m_shown + 1, static_cast<int>(hints.size()));
    return "Hinweis " + std::to_string(m_shown) + "/" + std::to_string(hints.size()) + ": " + hints[m_shown - 1];
}

SlopeTriangle TriangleFrom(TPoint from, std::int32_t run, std::int32_t rise)
{
    const TPoint corner{from.X + run, from.Y};
    return {from, corner, {corner.X, corner.Y + rise}, run, rise};
}
