#include "trainers/unit5.h"

#include "helpers/chance.h"

TForm5 *Form5 = nullptr;

TForm5::TForm5() : Form("Form5", QStringLiteral("Form5"))
{
    setClientSize(842, 480);
    FormCreate();
}

void TForm5::FormCreate() { Reseed(); }
