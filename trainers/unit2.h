#pragma once

#include "rules/equation.h"
#include "rules/levels.h"
#include "rules/tasks.h"
#include "rules/reveal.h"
#include "trainers/practice.h"
#include "widgets/form.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class Button;
class Edit;
class Label;
class HintHelp;
struct WorksheetRow;
class TaskText;
class LevelChoice;

// The equation trainer: random equations A·x + B = C·x + D and a worksheet of
// four rows to solve them in.
class TForm2 : public Form
{
    Q_OBJECT
public:
    TForm2();
    // The client area's size, known before the window is made.
    static constexpr QSize kClientSize{640, 300};

    Button *Button1;  // "&Prüfen"
    Button *Button2;  // "&Neu"
    Edit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
    Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
    TaskText *taskText;  // the task row as one text for a screen reader
    // "&Neu" sets only equations with exactly one whole-number solution.
    bool wholeSolutionsOnly = false;
    // What a verdict may say of the solution before everything is right.
    Reveal reveal = Reveal::Solution;
    // The record of the task on the worksheet.
    PracticeLog practice;

    // "&Hinweis", "Lösungs&weg" and the label Tipp.
    HintHelp *help;
    // "Stufe": the level of the next new task.
    LevelChoice *levelChoice;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    // Sets the given task of that level as "&Neu" sets a drawn one.
    void setTask(const EquationTask &task, Level taskLevel);
    // A task with brackets or fractions, as schwer sets it.
    void setTask(const WrittenEquationTask &task);
    void HinweisClick();
    void LoesungswegClick();

    // The rows of the worksheet shown, the task's row included: 4, at schwer up to 7.
    int rowCount() const { return m_rowCount; }

private:
    // The pupil's rows: left side, right side and the step written after "/".
    struct Row {
        Edit *left, *right, *step;
    };
    // Sets a task of a level: the labels, the rows it needs, the record.
    void showTask(Level taskLevel, const WrittenEquation &task);
    // Shows rows 1 to `rows` and moves what stands below them.
    void setRowCount(int rows);
    // Every edit field, in reading order, those of hidden rows included.
    std::vector<Edit *> allFields() const;
    // Rows 5 to 7 of schwer, each with its "=" and "/"; the step field and "/" of row 4.
    std::vector<Row> m_extraRows;
    // Per row 4 to 7: what a longer sheet shows of it, and its "/" and step field.
    std::vector<QWidget *> m_extraWidgets[4], m_stepWidgets[4];
    Edit *m_step4 = nullptr;
    int m_rowCount = 4;
    std::vector<Row> worksheet() const;
    // The worksheet as the rules read it: the task's row, then the pupil's rows.
    std::vector<WorksheetRow> worksheetTexts() const;
    void clearVerdictColours();
};

extern TForm2 *Form2;

namespace unit2 {
// The task: A·x + B = C·x + D; at schwer, with brackets or fractions, `hard` holds it
// and A to D are 0.
extern std::int32_t A, B, C, D;
extern std::optional<WrittenEquation> hard;
extern Level level;  // of the task on display

// The task as the rules take it; whether there is one.
WrittenEquation Task();
bool HasTask();

// Back to a fresh program's values.
void ResetModule();
} // namespace unit2
