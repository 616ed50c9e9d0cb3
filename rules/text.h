#pragma once

#include <string>

// The text without the blanks around it: spaces, tabs, line breaks and the
// no-break space (UTF-8).
std::string Trimmed(const std::string &utf8);
