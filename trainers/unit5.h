#pragma once

#include "widgets/form.h"

// The slope and intercept trainer: two random lattice points P and Q.
class TForm5 : public Form
{
    Q_OBJECT
public:
    TForm5();

    void FormCreate();
};

extern TForm5 *Form5;
