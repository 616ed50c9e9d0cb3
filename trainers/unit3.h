#pragma once

#include "rules/levels.h"
#include "rules/tasks.h"
#include "rules/reveal.h"
#include "trainers/practice.h"
#include "widgets/form.h"

#include <QString>

#include <array>
#include <cstdint>

class Button;
class Label;
class StringGrid;
class HintHelp;
class LevelChoice;
struct TableRow;

// The substitution-table trainer: a value table for two terms in x and y.
class TForm3 : public Form
{
    Q_OBJECT
public:
    TForm3();
    // The client area's size, known before the window is made.
    static constexpr QSize kClientSize{830, 300};

    StringGrid *StringGrid1;
    Button *Button1;  // "&Prüfen"
    Button *Button2;  // "&Neu"
    Label *Label1;    // the verdict of "&Prüfen"
    // "&Hinweis", "Lösungs&weg" and the label Tipp.
    HintHelp *help;
    // "Stufe": the level of the next new task, per mode where there are modes.
    LevelChoice *levelChoice;
    // The record of the table's task.
    PracticeLog practice;
    // What a verdict may say of the values before everything is right.
    Reveal reveal = Reveal::Solution;

    void Button1Click();
    void Button2Click();
    // Sets the given task of that level as "&Neu" sets a drawn one.
    void setTask(const TableTask &task, Level level);
    void HinweisClick();
    void LoesungswegClick();

    // The task as a screen reader says it: both terms and the x and y of each row.
    QString taskInWords() const;

private:
    // Return in a cell of the terms: on to the next one as the table is read, a check after the last.
    void cellSubmitted(int col, int row);
    // The task rows as the rules read them: x, y and the pupil's two values.
    std::array<TableRow, 3> tableRows() const;

    TableTask m_task;
};

extern TForm3 *Form3;

namespace unit3 {
// The task's terms: A to D of the shape `terms` (TableTask's shapes); all 0 until the first task.
extern std::int32_t A, B, C, D;
extern Level terms;
// The terms as the rules take them.
TableTask Terms();

// Back to a fresh program's values.
void ResetModule();
} // namespace unit3
