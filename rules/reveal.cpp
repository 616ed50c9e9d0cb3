/*
 * Decides whether a verdict may name the right value; while it may not, the mistake text gets the
 * key of the hint appended.
 */
#include "rules/reveal.h"

#include "helpers/text.h"

bool MayShowSolution(Reveal reveal, bool allRight) { return reveal == Reveal::Solution || allRight; }

std::string CheckTip(const std::string &mistake, bool allRight, Reveal reveal, const std::string &hintCaption)
{
    if (MayShowSolution(reveal, allRight))
        return mistake;
    const std::string help = "Ein Hinweis hilft: " + AltKey(hintCaption) + ".";
    return mistake.empty() ? help : mistake + "\n" + help;
}
