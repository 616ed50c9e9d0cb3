#pragma once

#include <string>

// Sentences that every trainer says in the same words.

// The new-task button of the slope trainer and of the graph trainer's
// two-points mode.
inline constexpr char kNewPointsCaption[] = "&Neue Punkte";

// Before the first task: `button` is the new-task button's caption, e.g.
// "&Neue Punkte"; the sentence names it without its accelerator.
std::string NoTaskYet(std::string button);

// The key that presses a button with this caption: "&Neu" gives "Alt+N",
// "Lösungs&weg" "Alt+W", "&Übernehmen" "Alt+Ü"; a caption without an
// accelerator gives "".
std::string AltKey(const std::string &caption);

// Before the first task, as a screen reader says it: the key of the new-task
// button with the caption `button`, "Es gibt noch keine Aufgabe. Drücke Alt+N.".
std::string NoTaskYetSpoken(const std::string &button);
