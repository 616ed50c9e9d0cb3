// The widgets take strings and values, never the rules.
#include "rules/hints.h"
