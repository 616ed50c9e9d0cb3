/*
 * Runs the trainer in which the pupil works out two terms for three given pairs of x and y in a
 * grid. Drawn and given tasks alike enter through setTask(), which keeps the whole task in m_task
 * and its numbers and shape in the variables of unit3, from which Terms() rebuilds the terms.
 * Check, hint and solution first commit the open cell editor, since a value still being typed
 * would otherwise be missing. They then pass Terms() and the texts of tableRows() to the rules and
 * write marks, sentences or values back.
 */
#include "trainers/unit3.h"

#include "helpers/chance.h"
#include "rules/hints_table.h"
#include "rules/mistakes.h"
#include "rules/table.h"
#include "rules/tasks.h"
#include "rules/wording.h"
#include "trainers/briefing.h"
#include "trainers/captions.h"
#include "trainers/hinthelp.h"
#include "trainers/levelchoice.h"
#include "trainers/registry.h"
#include "widgets/controls.h"

#include <QComboBox>
#include "widgets/stringgrid.h"

TForm3 *Form3 = nullptr;

namespace unit3 {
// A being 0 means that no task is set yet; hint and solution test for it.
std::int32_t A = 0, B = 0, C = 0, D = 0;
Level terms = kDefaultLevel;

// x and y are left empty here; the values of a row reach the rules as texts through tableRows().
TableTask Terms() { return {{}, {}, A, B, C, D, terms}; }

void ResetModule()
{
    A = B = C = D = 0;
    terms = kDefaultLevel;
}

namespace {
// The grid's shape: the x and y columns and the head row are fixed.
constexpr int kColCount = 5;
constexpr int kRowCount = 5;
constexpr int kFixedCols = 2;
constexpr int kFixedRows = 1;
constexpr int kDefaultColWidth = 80;
// Small enough that all five rows fit into the grid without a scroll bar.
constexpr int kRowHeight = 20;

// The pupil's cells: rows of the three pairs, columns of the two terms.
constexpr int kFirstTaskRow = 1;
constexpr int kFirstTermCol = 2;
} // namespace

} // namespace unit3

using namespace unit3;

TForm3::TForm3() : Form("Form3", QString::fromUtf8(Trainer(trainer::kSubstitution).title))
{
    // Wider than the table: hints and the worked solution stand right of it.
    setClientSize(kClientSize.width(), kClientSize.height());

    StringGrid1 = new StringGrid(this, "StringGrid1", 24, 24, 408, 106, kColCount, kRowCount, kFixedCols, kFixedRows);
    StringGrid1->setDefaultColWidth(kDefaultColWidth);
    StringGrid1->setDefaultRowHeight(kRowHeight);
    // The last column and row belong to no task.
    for (int row = kFirstTaskRow; row < kRowCount; ++row)
        StringGrid1->closeCell(kColCount - 1, row);
    // Closes the last row from column 2 to 4, the corner for a second time. Open to the pupil
    // remain six cells: columns 2 and 3 in rows 1 to 3.
    for (int col = kFixedCols; col < kColCount; ++col)
        StringGrid1->closeCell(col, kRowCount - 1);
    Button1 = new Button(this, "Button1", 32, 256, 75, 25, QStringLiteral("&Prüfen"));
    Button2 = new Button(this, "Button2", 160, 256, 75, 25, QStringLiteral("&Neu"));
    Label1 = new Label(this, "Label1", 24, 144, QString());
    help = new HintHelp(this, QPoint(248, 256), QPoint(448, 24), 830 - 448 - 12);
    placeWalk(QPoint(448, 4));

    levelChoice = new LevelChoice(this, 436, 256, QString::fromLatin1(trainer::kSubstitution));
    SetTabOrder({StringGrid1, Button1, help->hintButton(), help->solutionButton(), Button2, levelChoice->box()});
    setActiveControl(StringGrid1);

    StringGrid1->setAccessibleName(QStringLiteral("Wertetabelle"));
    StringGrid1->setAccessibleDescription(
        QStringLiteral("x und y sind vorgegeben; trage in jeder Zeile die Werte der beiden Terme ein"));
    Label1->setAccessibleDescription(QStringLiteral("Bewertung"));
    Label1->setAnnounced(true);
    StringGrid1->setColumnNames({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("Term 1"), QStringLiteral("Term 2")});

    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(help->hintButton(), &QPushButton::clicked, this, &TForm3::HinweisClick);
    connect(help->solutionButton(), &QPushButton::clicked, this, &TForm3::LoesungswegClick);
    connect(StringGrid1, &StringGrid::cellTextChanged, help, &TrainerHelp::restartHints);
    connect(StringGrid1, &StringGrid::editSubmitted, this, &TForm3::cellSubmitted);
    setBriefing([this] { return SubstitutionBriefing(*this); });
}

// Reads x and y back from the grid along with the answers, so the rules judge what stands on the
// screen. An empty cell gives an empty text.
std::array<TableRow, 3> TForm3::tableRows() const
{
    std::array<TableRow, 3> rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = kFirstTaskRow + static_cast<int>(i);
        const auto text = [&](int col) { return StringGrid1->cell(col, row).toStdString(); };
        rows[i] = {text(0), text(1), text(kFirstTermCol), text(kFirstTermCol + 1)};
    }
    return rows;
}

void TForm3::cellSubmitted(int col, int row)
{
    // Turns the grid position into term 0 or 1 and pair 0 to 2; a cell outside these, such as one
    // in the closed column, is ignored.
    const int termCol = col - kFirstTermCol, taskRow = row - kFirstTaskRow;
    if (termCol < 0 || termCol > 1 || taskRow < 0 || taskRow > 2)
        return;
    // Numbers the six cells from 0 to 5, left to right and then down, and goes one on: the second
    // term of the first pair gives 0 · 2 + 1 + 1 = 2.
    const int next = taskRow * 2 + termCol + 1;
    if (next == 6) {
        Button1Click();
        return;
    }
    // Here the row comes first and is counted from below the head row, while the column is counted
    // from the grid's left edge. For next = 2 that is row 1 + 1 - 1 = 1 and column 2: the second
    // pair's first term.
    StringGrid1->setCurrentCell(kFirstTaskRow + next / 2 - kFixedRows, kFirstTermCol + next % 2);
}

void TForm3::Button1Click()
{
    // An accelerator press leaves the cell editor open; its text counts.
    StringGrid1->commitEdit();
    // Read once, after the commit, so that the verdict and the mistake speak of the same values.
    const std::array<TableRow, 3> rows = tableRows();
    // A cell judged Mark::None keeps the mark it already has.
    const TableVerdict verdict = JudgeTable(Terms(), rows);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t term = 0; term < 2; ++term)
            if (verdict.marks[i][term] != Mark::None)
                StringGrid1->setCellMark(kFirstTermCol + static_cast<int>(term), kFirstTaskRow + static_cast<int>(i),
                                         verdict.marks[i][term]);
    Label1->setCaption(Caption(verdict.summary));
    const std::string mistake = TableMistake(Terms(), rows);
    help->say(CheckTip(mistake, verdict.allRight, reveal, help->hintButton()->text().toStdString()));
    practice.checked(verdict.allRight, QString::fromStdString(mistake));
}

void TForm3::Button2Click()
{
    // A drawn task is none of the tasks due that the walk sets.
    setWalk(QString());
    const Level level = levelChoice->level();
    setTask(DrawTableAt(ProgramRandom(), level), level);
}

void TForm3::setTask(const TableTask &task, Level level)
{
    // Keeps x and y, which the variables of unit3 do not hold. It has to be set before the
    // announcement at the end, which reads it through taskInWords().
    m_task = task;
    StringGrid1->setCell(0, 0, QStringLiteral("x"));
    StringGrid1->setCell(1, 0, QStringLiteral("y"));
    for (int j = 1; j <= 3; ++j) {
        StringGrid1->setCell(0, j, IntegerCaption(task.x[j - 1]));
        StringGrid1->setCell(1, j, IntegerCaption(task.y[j - 1]));
    }
    A = task.A;
    B = task.B;
    C = task.C;
    D = task.D;
    terms = task.terms;
    StringGrid1->setCell(2, 0, Caption(FirstTermText(task)));
    StringGrid1->setCell(3, 0, Caption(SecondTermText(task)));

    // Nothing of the previous task's answers stays, not even in an open editor.
    StringGrid1->commitEdit();
    // Has to follow the commit: the old text lands in its cell first and is wiped here.
    for (int row = kFirstTaskRow; row < kFirstTaskRow + 3; ++row)
        for (int col : {kFirstTermCol, kFirstTermCol + 1}) {
            StringGrid1->setCell(col, row, QString());
            StringGrid1->setCellMark(col, row, Mark::None);
        }
    Label1->setCaption(QString());
    help->newTask();
    practice.newTask(trainer::kSubstitution, Caption(TableText(task)), task, level);
    announce(QStringLiteral("Neue Terme: ") + taskInWords());
    StringGrid1->setFocus();
}

void TForm3::HinweisClick()
{
    StringGrid1->commitEdit();
    if (A == 0) {
        help->say(NoTaskYet(Button2->text().toStdString()));
        return;
    }
    // Judges afresh instead of relying on the last check, as cells may have changed since.
    if (JudgeTable(Terms(), tableRows()).allRight) {
        help->say(SolvedHint(Button2->text().toStdString()));
        return;
    }
    help->showHint(TableHints(Terms(), tableRows()));
    practice.hintShown();
}

// Fills every empty or wrong cell with its value; right cells stay as typed.
void TForm3::LoesungswegClick()
{
    // Puts a value still being typed into the grid first, so that FillTable() sees it and can
    // leave it if it is right.
    StringGrid1->commitEdit();
    if (A == 0) {
        help->say(NoTaskYet(Button2->text().toStdString()));
        return;
    }
    const FilledTable filled = FillTable(Terms(), tableRows());
    for (std::size_t i = 0; i < filled.cells.size(); ++i)
        for (std::size_t term = 0; term < 2; ++term)
            if (filled.filled[i][term])
                StringGrid1->setProgramCell(kFirstTermCol + static_cast<int>(term), kFirstTaskRow + static_cast<int>(i),
                                            Caption(filled.cells[i][term]));
    // The verdict of an earlier check judged other values.
    for (int row = kFirstTaskRow; row < kFirstTaskRow + 3; ++row)
        for (int col : {kFirstTermCol, kFirstTermCol + 1})
            StringGrid1->setCellMark(col, row, Mark::None);
    Label1->setCaption(QString());
    help->restartHints();
    help->showSolution(filled.lines);
    practice.solutionShown();
}

// Reads m_task and not the grid, so before the first setTask() it has no real task to put into
// words.
QString TForm3::taskInWords() const { return Caption(TableInWords(m_task)); }
