#pragma once

// How much a verdict may give away. A teacher who wants the pupil to find the
// value alone has the verdicts say only what is right and what is wrong; the
// value comes with the worked solution, or once everything is right.

#include <string>

enum class Reveal {
    Solution,     // a wrong answer's verdict names the right value, the solution line is drawn
    RightOrWrong  // no value of the answer before everything is right
};

// Whether a check may draw the solution line (or name the right value) now.
bool MayShowSolution(Reveal reveal, bool allRight);

// What the label Tipp says after a check: the named mistake, and, when the
// value is held back and something is still wrong, on a line of its own the
// key of "&Hinweis" (`hintCaption`): "Ein Hinweis hilft: Alt+H.".
std::string CheckTip(const std::string &mistake, bool allRight, Reveal reveal, const std::string &hintCaption);
