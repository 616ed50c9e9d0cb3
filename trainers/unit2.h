#pragma once

#include "rules/tasks.h"
#include "rules/reveal.h"
#include "trainers/practice.h"
#include "widgets/form.h"

#include <QString>

#include <cstdint>
#include <vector>

class Button;
class Edit;
class Label;
class HintHelp;
struct WorksheetRow;
class TaskText;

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

    void FormCreate();
    void Button1Click();
    void Button2Click();
    // Sets the given task as "&Neu" sets a drawn one.
    void setTask(const EquationTask &task);
    void HinweisClick();
    void LoesungswegClick();

private:
    // The pupil's rows: left side, right side and the step written after "/".
    struct Row {
        Edit *left, *right, *step;
    };
    std::vector<Row> worksheet() const;
    // The worksheet as the rules read it: the task's row, then the pupil's rows.
    std::vector<WorksheetRow> worksheetTexts() const;
    void clearVerdictColours();
};

extern TForm2 *Form2;

namespace unit2 {
// The task: A·x + B = C·x + D.
extern std::int32_t A, B, C, D;

// Back to a fresh program's values.
void ResetModule();
} // namespace unit2
