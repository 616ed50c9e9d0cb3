#pragma once

#include "helpers/numtext.h"

#include <QString>

#include <cstdint>
#include <string>

// The number helpers' texts as captions of labels, fields and cells.
inline QString Caption(const std::string &text) { return QString::fromStdString(text); }
inline QString IntegerCaption(std::int64_t value) { return Caption(IntegerText(value)); }
