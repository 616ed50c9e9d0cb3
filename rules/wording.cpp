#include "rules/wording.h"

std::string NoTaskYet(const std::string &button)
{
    return "Es gibt noch keine Aufgabe. Drücke zuerst „" + button + "“.";
}
