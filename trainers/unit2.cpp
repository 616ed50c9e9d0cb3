#include "trainers/unit2.h"

#include "helpers/chance.h"
#include "rules/hints_equation.h"
#include "rules/tasks.h"
#include "rules/wording.h"
#include "rules/worksheet.h"
#include "trainers/briefing.h"
#include "trainers/captions.h"
#include "trainers/hinthelp.h"
#include "trainers/registry.h"
#include "widgets/access.h"
#include "widgets/controls.h"

#include <cstdlib>

TForm2 *Form2 = nullptr;

namespace unit2 {
std::int32_t A = 0, B = 0, C = 0, D = 0;

void ResetModule() { A = B = C = D = 0; }
} // namespace unit2

using namespace unit2;

TForm2::TForm2() : Form("Form2", QString::fromUtf8(Trainer(trainer::kEquations).title))
{
    // Wider than the worksheet: hints and the worked solution stand right of it.
    setClientSize(kClientSize.width(), kClientSize.height());

    QFont sans(QStringLiteral("Sans"));
    sans.setPixelSize(14);

    Label1 = new Label(this, "Label1", 32, 43, QString());
    Label2 = new Label(this, "Label2", 136, 43, QStringLiteral("="));
    Label3 = new Label(this, "Label3", 176, 43, QString());
    Label4 = new Label(this, "Label4", 136, 81, QStringLiteral("="));
    Label5 = new Label(this, "Label5", 136, 129, QStringLiteral("="));
    Label6 = new Label(this, "Label6", 271, 41, QStringLiteral("/"));
    Label7 = new Label(this, "Label7", 272, 81, QStringLiteral("/"));
    Label8 = new Label(this, "Label8", 272, 129, QStringLiteral("/"));
    Label9 = new Label(this, "Label9", 136, 177, QStringLiteral("="));
    Label10 = new Label(this, "Label10", 46, 217, QString());

    Edit1 = new Edit(this, "Edit1", 296, 40, 80, 23);
    Edit2 = new Edit(this, "Edit2", 32, 80, 80, 23);
    Edit3 = new Edit(this, "Edit3", 176, 80, 80, 23);
    Edit4 = new Edit(this, "Edit4", 296, 80, 80, 23);
    Edit5 = new Edit(this, "Edit5", 32, 128, 80, 23);
    Edit6 = new Edit(this, "Edit6", 176, 128, 80, 23);
    Edit7 = new Edit(this, "Edit7", 296, 128, 80, 23);
    Edit8 = new Edit(this, "Edit8", 32, 176, 80, 23);
    Edit9 = new Edit(this, "Edit9", 176, 176, 80, 23);

    // Row numbers at the left, so that the "Zeile 3" of a verdict can be found.
    const int rowTops[] = {43, 81, 129, 177};
    for (int row = 1; row <= 4; ++row) {
        const QString number = QString::number(row);
        auto *label = new Label(this, qPrintable(QStringLiteral("RowNumber") + number), 12, rowTops[row - 1], number);
        label->setAccessibleName(QStringLiteral("Zeile ") + number);
    }

    // Labels and fields of the worksheet in Sans 14 px; the buttons keep the default font.
    for (QLabel *label : findChildren<QLabel *>())
        label->setFont(sans);
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->setFont(sans);

    // The verdict wraps within the window instead of running off its edge.
    Label10->setWrapWidth(400 - 46 - 8);

    Button1 = new Button(this, "Button1", 32, 256, 75, 25, QStringLiteral("&Prüfen"));
    Button2 = new Button(this, "Button2", 160, 256, 75, 25, QStringLiteral("&Neu"));
    help = new HintHelp(this, QPoint(248, 256), QPoint(400, 40), 640 - 400 - 12);
    help->tipp()->setFont(sans);

    taskText = new TaskText(this, "taskText", {Label1, Label2, Label3});
    taskText->setFont(sans);
    taskText->setAccessibleName(QStringLiteral("Gleichung"));

    SetTabOrder({taskText, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Button1, help->hintButton(),
                 help->solutionButton(), Button2});
    setActiveControl(Edit1);

    // The worksheet's line 1 is the task itself; the pupil writes from line 2 on.
    Edit1->setAccessibleName(QStringLiteral("Umformung, Zeile 1"));
    Edit2->setAccessibleName(QStringLiteral("linke Seite, Zeile 2"));
    Edit3->setAccessibleName(QStringLiteral("rechte Seite, Zeile 2"));
    Edit4->setAccessibleName(QStringLiteral("Umformung, Zeile 2"));
    Edit5->setAccessibleName(QStringLiteral("linke Seite, Zeile 3"));
    Edit6->setAccessibleName(QStringLiteral("rechte Seite, Zeile 3"));
    Edit7->setAccessibleName(QStringLiteral("Umformung, Zeile 3"));
    Edit8->setAccessibleName(QStringLiteral("linke Seite, Zeile 4"));
    Edit9->setAccessibleName(QStringLiteral("rechte Seite, Zeile 4"));
    for (Edit *edit : {Edit1, Edit4, Edit7})
        edit->setAccessibleDescription(QStringLiteral("der Schritt, mit dem beide Seiten umgeformt werden"));
    Label10->setAccessibleDescription(QStringLiteral("Bewertung"));
    Label10->setAnnounced(true);

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(help->hintButton(), &QPushButton::clicked, this, &TForm2::HinweisClick);
    connect(help->solutionButton(), &QPushButton::clicked, this, &TForm2::LoesungswegClick);
    for (Edit *edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        help->watch(edit);
    // Enter goes on to the next field as the worksheet is read; in the last one it checks.
    EnterMovesOn(this, {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9}, [this] { Button1Click(); });

    setBriefing([this] { return EquationBriefing(*this); });

    FormCreate();
}

void TForm2::FormCreate() { Reseed(); }

std::vector<TForm2::Row> TForm2::worksheet() const
{
    return {{Edit2, Edit3, Edit4}, {Edit5, Edit6, Edit7}, {Edit8, Edit9, nullptr}};
}

std::vector<WorksheetRow> TForm2::worksheetTexts() const
{
    const auto text = [](const Edit *edit) { return edit ? edit->text().toStdString() : std::string(); };
    std::vector<WorksheetRow> rows = {{Label1->caption().toStdString(), Label3->caption().toStdString(), text(Edit1)}};
    for (const Row &row : worksheet())
        rows.push_back({text(row.left), text(row.right), text(row.step)});
    return rows;
}

void TForm2::clearVerdictColours()
{
    for (Edit *edit : {Edit2, Edit3, Edit5, Edit6, Edit8, Edit9})
        edit->setMark(Mark::None);
}

// Judges every row of the worksheet against the task and the row above.
void TForm2::Button1Click()
{
    clearVerdictColours();
    if (A == 0) {
        Label10->setCaption(Caption(NoTaskYet(Button2->text().toStdString())));
        return;
    }
    const std::vector<Row> pupilRows = worksheet();
    const WorksheetVerdict verdict = JudgeWorksheet(A, B, C, D, worksheetTexts(), reveal);
    for (std::size_t i = 0; i < pupilRows.size(); ++i) {
        const RowVerdict &row = verdict.rows[i + 1];
        // Where one side is right, only the other is marked wrong.
        pupilRows[i].left->setMark(row.rightSide == RightSide::Left ? Mark::Right : row.mark);
        pupilRows[i].right->setMark(row.rightSide == RightSide::Right ? Mark::Right : row.mark);
    }
    Label10->setCaption(QString::fromStdString(verdict.sentence));
    help->say(CheckTip(verdict.tip, verdict.allRight, reveal, help->hintButton()->text().toStdString()));
    practice.checked(verdict.allRight, QString::fromStdString(verdict.tip));
}

void TForm2::Button2Click() { setTask(DrawEquation(ProgramRandom(), wholeSolutionsOnly)); }

void TForm2::setTask(const EquationTask &task)
{
    Label10->setCaption(QString());
    A = task.A;
    B = task.B;
    C = task.C;
    D = task.D;
    clearVerdictColours();
    help->newTask();
    Label1->setCaption(Caption(EquationSideText(A, B)));
    Label3->setCaption(Caption(EquationSideText(C, D)));
    for (Edit *edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        edit->clear();
    taskText->follow();
    practice.newTask(trainer::kEquations, Caption(EquationText(task)));
    announce(QStringLiteral("Neue Gleichung: ") + taskText->text());
    Edit1->setFocus();
}

void TForm2::HinweisClick()
{
    if (A == 0) {
        help->say(NoTaskYet(Button2->text().toStdString()));
        return;
    }
    if (JudgeWorksheet(A, B, C, D, worksheetTexts()).allRight) {
        help->say(SolvedHint(Button2->text().toStdString()));
        return;
    }
    help->showHint(EquationHints(A, B, C, D, worksheetTexts()));
    practice.hintShown();
}

// Fills the worksheet from the first row that is not right on; the pupil's right rows stay.
void TForm2::LoesungswegClick()
{
    if (A == 0) {
        help->say(NoTaskYet(Button2->text().toStdString()));
        return;
    }
    const FilledWorksheet filled = FillWorksheet(A, B, C, D, worksheetTexts());
    const auto write = [](Edit *edit, const std::string &text) {
        const QString now = QString::fromStdString(text);
        if (edit && edit->text() != now)
            edit->setProgramText(now);
    };
    write(Edit1, filled.rows[0].step);
    const std::vector<Row> rows = worksheet();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        write(rows[i].left, filled.rows[i + 1].left);
        write(rows[i].right, filled.rows[i + 1].right);
        write(rows[i].step, filled.rows[i + 1].step);
    }
    // The verdict of an earlier check judged other rows.
    clearVerdictColours();
    Label10->setCaption(QString());
    help->restartHints();
    help->showSolution(filled.lines);
    practice.solutionShown();
}
