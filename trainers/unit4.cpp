#include "trainers/unit4.h"

#include "helpers/chance.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4() : Form("Form4", QStringLiteral("Form4"))
{
    setClientSize(980, 635);
    FormCreate();
}

void TForm4::FormCreate() { Reseed(); }
