#pragma once

#include "widgets/form.h"

#include <cstdint>

// The function-graph trainer: a coordinate system drawn on the window, graphs
// to draw by two clicks or to read off.
class TForm4 : public Form
{
    Q_OBJECT
public:
    TForm4();

    std::int32_t A = 0, B = 0, C = 0, YA = 0, ANZ = 0;

    void FormCreate();
};

extern TForm4 *Form4;
