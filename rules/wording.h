#pragma once

#include <string>

// Sentences that every trainer says in the same words.

// Before the first task: `button` is the new-task button's caption without
// its accelerator, e.g. "Neue Punkte".
std::string NoTaskYet(const std::string &button);
