#pragma once

// A task kept in the record so that it can be set again exactly: its kind and
// the numbers of its value as one short text, "gleichung -25 7 14 -50"; a value
// table's terms of leicht or schwer add their shape (0 or 2) last.

#include "rules/tasks.h"

#include <optional>
#include <string>

std::string TaskValue(const TrainerTask &task);
// The task such a text names, when a trainer could have drawn it: a record
// changed by hand never sets a task a window cannot judge (two points on one
// vertical line, a factor out of range).
std::optional<TrainerTask> TaskFromValue(const std::string &text);
