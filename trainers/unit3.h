#pragma once

#include "widgets/form.h"

#include <QString>

#include <cstdint>

class Button;
class Label;
class StringGrid;

// The substitution-table trainer: a value table for two terms in x and y.
class TForm3 : public Form
{
    Q_OBJECT
public:
    TForm3();

    StringGrid *StringGrid1;
    Button *Button1;  // "&Prüfen"
    Button *Button2;  // "&Neu"
    Label *Label1;    // the verdict of "&Prüfen"

    void Button1Click();
    void Button2Click();
};

extern TForm3 *Form3;

namespace unit3 {
// The task: the terms A·x³ + B·(y + 2) and D - x + C·y²; all 0 until the first task.
extern std::int32_t A, B, C, D;

// The terms as shown in the table's head: "1x³ +5(y+2)", "-3-x-2y²".
QString ErsterTerm(std::int32_t a, std::int32_t b);
QString ZweiterTerm(std::int32_t c, std::int32_t d);

std::int32_t ErsterWert(std::int32_t a, std::int32_t b, std::int32_t x, std::int32_t y);
std::int32_t ZweiterWert(std::int32_t c, std::int32_t d, std::int32_t x, std::int32_t y);

// Whether the pupil's entry names the value: a whole number in decimal digits,
// blanks around it allowed, also written with a decimal point or comma and
// only zeros behind it ("-5.0", "12,00").
bool Richtig(const QString &eingabe, std::int32_t wert);
} // namespace unit3
