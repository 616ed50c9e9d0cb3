#pragma once

// How a verdict marks one answer of the pupil.
enum class Mark { None, Right, Wrong };
