#pragma once

// A task kept in the record so that it can be set again exactly: the numbers
// of the trainer's draw as one short text, "3 7 1 -5".

#include "rules/tasks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

std::string NumbersText(const std::vector<std::int32_t> &numbers);
// The numbers of such a text, when it holds exactly `count` whole numbers.
std::optional<std::vector<std::int32_t>> NumbersFromText(const std::string &text, std::size_t count);

std::string TaskValue(const EquationDraw &task);
std::string TaskValue(const TableDraw &task);
// The task a text names, when it could have been drawn: what a window would
// take from a record that was changed by hand is never set.
std::optional<EquationDraw> EquationFromValue(const std::string &text);
std::optional<TableDraw> TableFromValue(const std::string &text);
