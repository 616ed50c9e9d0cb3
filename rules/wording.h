#pragma once

#include "helpers/rational.h"

#include <cstdint>
#include <string>

// Sentences that every trainer says in the same words.

// The new-task button of the slope trainer and of the graph trainer's
// two-points mode.
inline constexpr char kNewPointsCaption[] = "&Neue Punkte";

// Before the first task: `button` is the new-task button's caption, e.g.
// "&Neue Punkte"; the sentence names it without its accelerator.
std::string NoTaskYet(std::string button);

// "&Hinweis" once everything is right: the key of the new-task button with the
// caption `button`, "Die Aufgabe ist gelöst. Eine neue Aufgabe gibt es mit Alt+N.".
std::string SolvedHint(const std::string &button);

// Before the first task, as a screen reader says it: the key of the new-task
// button with the caption `button`, "Es gibt noch keine Aufgabe. Drücke Alt+N.".
std::string NoTaskYetSpoken(const std::string &button);

// The equation y(x) = m·x + c of a graph-drawing task as a screen reader
// speaks it: as shown ("y(x) = 2x + 3", "y(x) = -x - 4"), but with m = 0 the
// number alone, "y(x) = 3" and "y(x) = 0", where the window shows "y(x) =  + 3"
// and "y(x) = "; a fraction as the window shows it, "y(x) = -3/4 x + 2".
std::string SpokenEquation(Rational m, std::int32_t c);
