#pragma once

#include "widgets/form.h"

#include <cstdint>

// The substitution-table trainer: a value table for two terms in x and y.
class TForm3 : public Form
{
    Q_OBJECT
public:
    TForm3();
};

extern TForm3 *Form3;

namespace unit3 {
extern std::int32_t A, B, C, D;
} // namespace unit3
