#pragma once

#include <array>

// The three levels of every trainer (rules/levels draws at them).
enum class Level { Easy, Medium, Hard };
constexpr Level kDefaultLevel = Level::Medium;
constexpr std::array<Level, 3> kLevels = {Level::Easy, Level::Medium, Level::Hard};
