/*
 * Runs the equation trainer: it draws or accepts an equation, shows it above a worksheet of four
 * to seven rows, and judges, hints at or fills in the pupil's rows. Drawn and given tasks alike
 * pass through showTask(), which stores them in the variables of unit2 and empties the sheet.
 * Check, hint and solution then share one path: Task() rebuilds the equation, worksheetTexts()
 * reads the rows, a function of the rules does the work, and results go back by row index. That
 * index is one higher than in worksheet(), because the texts begin with the task's own row.
 */
#include "trainers/unit2.h"

#include "helpers/chance.h"
#include "rules/hints_equation.h"
#include "rules/tasks.h"
#include "rules/wording.h"
#include "rules/worksheet.h"
#include "trainers/briefing.h"
#include "trainers/captions.h"
#include "trainers/hinthelp.h"
#include "trainers/levelchoice.h"
#include "trainers/registry.h"
#include "widgets/access.h"
#include "widgets/controls.h"

#include <QComboBox>

#include <cstdlib>

TForm2 *Form2 = nullptr;

namespace unit2 {
// A doubles as the sign that a plain task is set, so a plain equation has to have a non-zero A; B,
// C and D may be 0.
std::int32_t A = 0, B = 0, C = 0, D = 0;
std::optional<WrittenEquation> hard;
Level level = kDefaultLevel;

void ResetModule()
{
    A = B = C = D = 0;
    hard.reset();
    level = kDefaultLevel;
}

// The written equation in hard wins over A to D, so a plain task counts only while hard is empty;
// showTask() has to empty it before setting one.
WrittenEquation Task() { return hard ? *hard : PlainEquation(A, B, C, D); }

bool HasTask() { return hard || A != 0; }
} // namespace unit2

using namespace unit2;

// Builds all seven rows at once and hides what four rows do not need, so that fonts, tab order and
// connections are set up a single time and hold for each length. No task is set here; both sides
// of the first row stay empty until showTask().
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

    // At schwer a task may need up to three rows more, laid out as the rows above; row 4
    // then takes a step too.
    constexpr int kRowStep = 48;
    m_step4 = new Edit(this, "Edit10", 296, 176, 80, 23);
    m_stepWidgets[0] = {new Label(this, "Label11", 272, 177, QStringLiteral("/")), m_step4};
    for (int row = 5; row <= 7; ++row) {
        const int top = 176 + (row - 4) * kRowStep;
        const int first = 11 + (row - 5) * 3;  // Edit11, Label12, …
        const auto name = [](const char *kind, int n) { return QByteArray(kind) + QByteArray::number(n); };
        Row fields{new Edit(this, name("Edit", first).constData(), 32, top, 80, 23),
                   new Edit(this, name("Edit", first + 1).constData(), 176, top, 80, 23),
                   row < 7 ? new Edit(this, name("Edit", first + 2).constData(), 296, top, 80, 23) : nullptr};
        m_extraRows.push_back(fields);
        const QString number = QString::number(row);
        auto *rowNumber = new Label(this, qPrintable(QStringLiteral("RowNumber") + number), 12, top + 1, number);
        rowNumber->setAccessibleName(QStringLiteral("Zeile ") + number);
        // Index 0 stands for row 4. m_extraWidgets[0] stays empty, as row 4 is shown at each
        // length, and m_stepWidgets[3] stays empty, as row 7 has no step.
        std::vector<QWidget *> &shown = m_extraWidgets[row - 4];
        shown = {rowNumber, fields.left, fields.right,
                 new Label(this, name("Label", 12 + (row - 5) * 2).constData(), 136, top + 1, QStringLiteral("="))};
        fields.left->setAccessibleName(QStringLiteral("linke Seite, Zeile ") + number);
        fields.right->setAccessibleName(QStringLiteral("rechte Seite, Zeile ") + number);
        if (fields.step) {
            m_stepWidgets[row - 4] = {
                new Label(this, name("Label", 13 + (row - 5) * 2).constData(), 272, top + 1, QStringLiteral("/")),
                fields.step};
            fields.step->setAccessibleName(QStringLiteral("Umformung, Zeile ") + number);
        }
    }
    m_step4->setAccessibleName(QStringLiteral("Umformung, Zeile 4"));
    // Has to be done here: m_rowCount starts at 4, so a first setRowCount(4) returns early and
    // would leave rows 5 to 7 on show.
    for (const auto *widgets : {m_extraWidgets, m_stepWidgets})
        for (int row = 0; row < 4; ++row)
            for (QWidget *widget : widgets[row])
                widget->hide();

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
    placeWalk(QPoint(400, 12));
    // The tip is made after the two font loops have run, so they do not reach it and it gets the
    // font by itself.
    help->tipp()->setFont(sans);
    levelChoice = new LevelChoice(this, 436, 256, QString::fromLatin1(trainer::kEquations));

    taskText = new TaskText(this, "taskText", {Label1, Label2, Label3});
    taskText->setFont(sans);
    taskText->setAccessibleName(QStringLiteral("Gleichung"));

    // Fields of hidden rows get their place in the order as well. Qt passes over hidden widgets
    // when Tab is pressed, so the order needs no change when rows appear.
    std::vector<QWidget *> order = {taskText};
    for (Edit *edit : allFields())
        order.push_back(edit);
    for (QWidget *widget : std::initializer_list<QWidget *>{Button1, help->hintButton(), help->solutionButton(),
                                                            Button2, levelChoice->box()})
        order.push_back(widget);
    SetTabOrder(order);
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
    for (Edit *edit : {Edit1, Edit4, Edit7, m_step4, m_extraRows[0].step, m_extraRows[1].step})
        edit->setAccessibleDescription(QStringLiteral("der Schritt, mit dem beide Seiten umgeformt werden"));
    Label10->setAccessibleDescription(QStringLiteral("Bewertung"));
    Label10->setAnnounced(true);

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(help->hintButton(), &QPushButton::clicked, this, &TForm2::HinweisClick);
    connect(help->solutionButton(), &QPushButton::clicked, this, &TForm2::LoesungswegClick);
    for (Edit *edit : allFields())
        help->watch(edit);
    // Enter goes on to the next field as the worksheet is read; in the last one it checks.
    EnterMovesOn(this, allFields(), [this] { Button1Click(); });

    setBriefing([this] { return EquationBriefing(*this); });

    FormCreate();
}

void TForm2::FormCreate() { Reseed(); }

std::vector<TForm2::Row> TForm2::worksheet() const
{
    // Entry i is worksheet row i + 2. Row 4's step starts as null, which fits a sheet of four
    // rows, so callers have to expect a null step.
    std::vector<Row> rows = {{Edit2, Edit3, Edit4}, {Edit5, Edit6, Edit7}, {Edit8, Edit9, nullptr}};
    for (int row = 5; row <= m_rowCount; ++row)
        rows.push_back(m_extraRows[static_cast<std::size_t>(row - 5)]);
    // The last row's step leads nowhere.
    if (m_rowCount > 4) {
        // With six rows, rows[2] is row 4 and gains m_step4, while row 6 loses its step although
        // the field exists: that hidden field is then neither read nor filled.
        rows[2].step = m_step4;
        rows.back().step = nullptr;
    }
    return rows;
}

// Gives 18 fields: ten fixed ones, then three each for rows 5 and 6 and two for row 7, whose null
// step is skipped. The order decides the way of both Tab and Enter.
std::vector<Edit *> TForm2::allFields() const
{
    std::vector<Edit *> fields = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, m_step4};
    for (const Row &row : m_extraRows)
        for (Edit *edit : {row.left, row.right, row.step})
            if (edit)
                fields.push_back(edit);
    return fields;
}

// The number of rows has to lie between 4 and 7, since worksheet() uses it to index m_extraRows,
// which holds three rows.
void TForm2::setRowCount(int rows)
{
    if (rows == m_rowCount)
        return;
    // Taken before m_rowCount changes, and negative when the sheet shrinks: from 4 to 6 rows the
    // widgets below move down by 96, from 6 back to 4 they move up by 96.
    const int shift = (rows - m_rowCount) * 48;
    m_rowCount = rows;
    // A row shows its step field and "/" only when a row follows it.
    for (int row = 4; row <= 7; ++row) {
        for (QWidget *widget : m_extraWidgets[row - 4])
            widget->setVisible(row <= rows);
        for (QWidget *widget : m_stepWidgets[row - 4])
            widget->setVisible(row < rows);
    }
    for (QWidget *widget : std::initializer_list<QWidget *>{Label10, Button1, Button2, help->hintButton(),
                                                            help->solutionButton(), levelChoice->box(),
                                                            levelChoice->label()})
        widget->move(widget->x(), widget->y() + shift);
    // The height starts from kClientSize and not from the present height, so nothing adds up over
    // several tasks: seven rows give 300 + 3 · 48 = 444.
    setClientSize(kClientSize.width(), kClientSize.height() + (rows - 4) * 48);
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
    for (Edit *edit : allFields())
        edit->setMark(Mark::None);
}

// Judges every row of the worksheet against the task and the row above.
void TForm2::Button1Click()
{
    clearVerdictColours();
    if (!HasTask()) {
        Label10->setCaption(Caption(NoTaskYet(Button2->text().toStdString())));
        return;
    }
    const std::vector<Row> pupilRows = worksheet();
    const WorksheetVerdict verdict = JudgeWorksheet(Task(), worksheetTexts(), reveal);
    for (std::size_t i = 0; i < pupilRows.size(); ++i) {
        // verdict.rows[0] belongs to the task's own row, so pupilRows[0], which is worksheet row
        // 2, is judged by verdict.rows[1].
        const RowVerdict &row = verdict.rows[i + 1];
        // Where one side is right, only the other is marked wrong.
        pupilRows[i].left->setMark(row.rightSide == RightSide::Left ? Mark::Right : row.mark);
        pupilRows[i].right->setMark(row.rightSide == RightSide::Right ? Mark::Right : row.mark);
    }
    Label10->setCaption(QString::fromStdString(verdict.sentence));
    help->say(CheckTip(verdict.tip, verdict.allRight, reveal, help->hintButton()->text().toStdString()));
    practice.checked(verdict.allRight, QString::fromStdString(verdict.tip));
}

void TForm2::Button2Click()
{
    // A drawn task is none of the tasks due that the walk sets.
    setWalk(QString());
    const Level chosen = levelChoice->level();
    // Medium draws four plain numbers and goes through setTask(); the other levels draw a written
    // equation, which showTask() takes directly. wholeSolutionsOnly applies to both ways.
    if (chosen == Level::Medium) {
        setTask(DrawEquation(ProgramRandom(), wholeSolutionsOnly), chosen);
        return;
    }
    showTask(chosen, DrawEquationAt(ProgramRandom(), chosen, wholeSolutionsOnly).equation);
}

// PlainEquation() turns the numbers into the written form showTask() takes. Where the task is
// stored depends on the level and not on this overload: with Level::Hard it would end up in hard.
void TForm2::setTask(const EquationTask &task, Level taskLevel)
{
    showTask(taskLevel, PlainEquation(task.A, task.B, task.C, task.D));
}

void TForm2::setTask(const WrittenEquationTask &task) { showTask(Level::Hard, task.equation); }

void TForm2::showTask(Level taskLevel, const WrittenEquation &task)
{
    Label10->setCaption(QString());
    level = taskLevel;
    // Both stores are emptied first, so that just one of them holds the task afterwards and Task()
    // and HasTask() see nothing of the previous one.
    hard.reset();
    A = B = C = D = 0;
    if (level == Level::Hard) {
        hard = task;
    } else {
        // Whole coefficients without brackets: A·x + B = C·x + D.
        A = static_cast<std::int32_t>(task.left.rest.a.Num());
        B = static_cast<std::int32_t>(task.left.rest.b.Num());
        C = static_cast<std::int32_t>(task.right.rest.a.Num());
        D = static_cast<std::int32_t>(task.right.rest.b.Num());
    }
    clearVerdictColours();
    help->newTask();
    // mittel shows the task as the window always has; the other levels as a teacher writes it.
    if (level == Level::Medium) {
        Label1->setCaption(Caption(EquationSideText(A, B)));
        Label3->setCaption(Caption(EquationSideText(C, D)));
    } else {
        Label1->setCaption(QString::fromStdString(SideText(task.left)));
        Label3->setCaption(QString::fromStdString(SideText(task.right)));
    }
    setRowCount(level == Level::Hard ? static_cast<int>(WorksheetRowsFor(task)) : 4);
    for (Edit *edit : allFields())
        edit->clear();
    // taskText is built on Label1 to Label3, so it follows them once both sides are set, and
    // before the announcement below reads its text.
    taskText->follow();
    const QString shown = Label1->caption() + QStringLiteral(" = ") + Label3->caption();
    // The record gets the type that the matching setTask() takes, so tasks below schwer are kept
    // as four numbers even though showTask() received a written equation.
    if (level == Level::Hard)
        practice.newTask(trainer::kEquations, shown, WrittenEquationTask{task}, level);
    else
        practice.newTask(trainer::kEquations, shown, EquationTask{A, B, C, D}, level);
    announce(QStringLiteral("Neue Gleichung: ") + taskText->text());
    Edit1->setFocus();
}

// Answers in one of three ways: no task yet, all rows already right, or a hint for the sheet as it
// stands at this press. Only the last is entered in the record.
void TForm2::HinweisClick()
{
    if (!HasTask()) {
        help->say(NoTaskYet(Button2->text().toStdString()));
        return;
    }
    if (JudgeWorksheet(Task(), worksheetTexts()).allRight) {
        help->say(SolvedHint(Button2->text().toStdString()));
        return;
    }
    help->showHint(EquationHints(Task(), worksheetTexts()));
    practice.hintShown();
}

// Fills the worksheet from the first row that is not right on; the pupil's right rows stay.
void TForm2::LoesungswegClick()
{
    if (!HasTask()) {
        help->say(NoTaskYet(Button2->text().toStdString()));
        return;
    }
    const FilledWorksheet filled = FillWorksheet(Task(), worksheetTexts());
    // Leaves a field alone if its text is already the wanted one, and skips the null step of the
    // last row, so the loop below needs no test of its own.
    const auto write = [](Edit *edit, const std::string &text) {
        const QString now = QString::fromStdString(text);
        if (edit && edit->text() != now)
            edit->setProgramText(now);
    };
    // Edit1 belongs to the task's row, which worksheet() leaves out, so its step is written
    // separately.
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
