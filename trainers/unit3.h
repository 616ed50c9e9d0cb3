#pragma once

#include "trainers/practice.h"
#include "widgets/form.h"

#include <QString>

#include <array>
#include <cstdint>

class Button;
class Label;
class StringGrid;
class HintHelp;
struct TableRow;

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
    // "&Hinweis", "Lösungs&weg" and the label Tipp.
    HintHelp *help;
    // The record of the table's task.
    PracticeLog practice;

    void Button1Click();
    void Button2Click();
    void HinweisClick();
    void LoesungswegClick();

    // The task as a screen reader says it: both terms and the x and y of each row.
    QString taskInWords() const;

private:
    // The task rows as the rules read them: x, y and the pupil's two values.
    std::array<TableRow, 3> tableRows() const;
    // The task as the record keeps it: "1x³ +5(y+2) und -3-x-2y² für (x|y) = (1|2), (0|-1), (3|3)".
    QString taskText() const;
};

extern TForm3 *Form3;

namespace unit3 {
// The task: the terms A·x³ + B·(y + 2) and D - x + C·y²; all 0 until the first task.
extern std::int32_t A, B, C, D;

// Back to a fresh program's values.
void ResetModule();

// The terms as shown in the table's head: "1x³ +5(y+2)", "-3-x-2y²".
QString FirstTerm(std::int32_t a, std::int32_t b);
QString SecondTerm(std::int32_t c, std::int32_t d);
} // namespace unit3
