#pragma once

#include <string>

// Sentences that every trainer says in the same words.

// The new-task button of the slope trainer and of the graph trainer's
// two-points mode.
inline constexpr char kNewPointsCaption[] = "&Neue Punkte";

// Before the first task: `button` is the new-task button's caption, e.g.
// "&Neue Punkte"; the sentence names it without its accelerator.
std::string NoTaskYet(std::string button);
