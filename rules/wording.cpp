#include "rules/wording.h"

#include <algorithm>

std::string NoTaskYet(std::string button)
{
    button.erase(std::remove(button.begin(), button.end(), '&'), button.end());
    return "Es gibt noch keine Aufgabe. Drücke zuerst „" + button + "“.";
}
