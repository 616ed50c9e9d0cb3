#pragma once

#include "helpers/linear.h"
#include "helpers/point.h"

// Whether the keyboard's crosshair at a pixel of the coordinate system stands
// on the line y = a·x + b, as far as the crosshair's finest step can tell: the
// line passes within half a tenth of a unit above or below it.
bool CrosshairOnLine(const Linear &line, TPoint pixel);
