#include "trainers/unit3.h"

TForm3 *Form3 = nullptr;

namespace unit3 {
std::int32_t A = 0, B = 0, C = 0, D = 0;
} // namespace unit3

TForm3::TForm3() : Form("Form3", QStringLiteral("Einsetzungsgleichheit"))
{
    setClientSize(525, 300);
    placeAt(290, 200);
}
