#pragma once

#include <cstdint>

// A calendar day as a plain number, days since 1 January 1970 in the
// Gregorian calendar: counting days this way knows no time zone and no summer
// time, so "three days later" is always the date three days on.
std::int64_t DayNumber(int year, int month, int day);
