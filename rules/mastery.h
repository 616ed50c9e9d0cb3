#pragma once

// How sure a pupil is in a trainer at a level, from the last tasks done there.

#include "rules/practice.h"

#include <string>
#include <vector>

enum class Mastery {
    Practise,  // "üben"
    Almost,    // "fast sicher": at least 5 of the last 10 right at once
    Secure,    // "sicher": at least 8 of the last 10 right at once
};

// How many of the latest tasks count.
inline constexpr int kMasteryTasks = 10;

// From the results of the tasks, oldest first; only the last kMasteryTasks count.
Mastery MasteryOf(const std::vector<TaskResult> &results);

// "üben", "fast sicher", "sicher".
const char *MasteryText(Mastery mastery);

// The last tasks as a sentence for a screen reader, oldest first counted:
// "Die letzten 10 Aufgaben: 7 auf Anhieb richtig, 2 später richtig, 1 mit
// Lösungsweg, 0 offen. Stand: fast sicher."; "Noch keine Aufgabe." before the first.
std::string LastTasksSentence(const std::vector<TaskResult> &results);

// What a pupil sure of a level could try next: "Probiere »schwer«." at
// "sicher" in "mittel"; empty when there is no level above or not yet.
std::string NextLevelSuggestion(Mastery mastery, const std::string &level);
