#pragma once

#include <string>

// The text without the blanks around it: spaces, tabs, line breaks and the
// no-break space (UTF-8).
std::string Trimmed(const std::string &utf8);

// A number text without the minus of a negative zero: "-0.00" becomes "0.00";
// any other text stays as it is.
std::string NoMinusOnZero(std::string number);
