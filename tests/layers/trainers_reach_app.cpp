// A trainer never reaches up into the program's start or main window.
#include "app/unit1.h"
