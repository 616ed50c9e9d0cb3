// A trainer may use the rules, the widgets and the helpers.
#include "helpers/chance.h"
#include "rules/hints.h"
#include "trainers/practice.h"
#include "widgets/form.h"
