/*
 * Drives the table of terms in Form3 as a pupil would, with clicks and typed keys, and compares
 * cells, colours, captions and spoken texts with what it expects. The expected values are reckoned
 * here from the x and y in the grid and the shared coefficients in unit3, not taken from the
 * program's own evaluation. Where a test needs a known task, it sets the tick, calls Reseed and
 * then presses Button2, in that order. The grid's own calls count columns first and rows from 0
 * for the head, while Qt's calls take the row first and leave the head out, so cell(2, 1) is
 * item(0, 2).
 */
#include "widgets/access.h"
#include "support.h"
#include "rules/tasks.h"
#include "rules/levels.h"
#include "trainers/levelchoice.h"

#include "announcements.h"
#include "app/unit1.h"
#include "helpers/chance.h"
#include "helpers/numtext.h"
#include "trainers/hinthelp.h"
#include "trainers/unit3.h"
#include "widgets/controls.h"
#include "widgets/stringgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <vector>

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Each test is a fresh run of the program: no task yet.
using SubstitutionTest = ProgramTest;

// Expected both when the answers are checked and when a hint is asked for before any task was
// drawn.
const QString kNoTask = QStringLiteral("Es gibt noch keine Aufgabe. Drücke zuerst „Neu“.");


// The value of the task's first and second term in a row, computed here on its own.
std::array<std::int32_t, 2> Values(int row)
{
    // Reads the x and y of the given body row, 1 to 3. An empty cell reads as 0, so the result
    // means something only after a task has been set.
    const std::int32_t x = Form3->StringGrid1->cell(0, row).toInt();
    const std::int32_t y = Form3->StringGrid1->cell(1, row).toInt();
    // With A = -2, B = -5, C = -2, D = -3 at x = -2, y = -1 this gives -2·(-8) - 5·1 = 11 and -3 +
    // 2 - 2·1 = -3. The formulas fit only tasks with the cubic first term; LevelValues covers the
    // Easy and Hard shapes.
    return {unit3::A * x * x * x + unit3::B * (y + 2), unit3::D - x + unit3::C * y * y};
}

// None stands for an unset colour as well as for one in which neither green nor red stands out,
// such as white or grey.
enum class Shade { None, Green, Red };

// Sorts by which channel leads, not by exact values, so the tests hold for different tints of
// green and red.
Shade ShadeOf(const QColor &color)
{
    if (!color.isValid())
        return Shade::None;
    // Green must lead both other channels by more than 30: (200, 240, 200) counts as green, (220,
    // 240, 220) does not.
    if (color.green() > color.red() + 30 && color.green() > color.blue() + 30)
        return Shade::Green;
    if (color.red() > color.green() + 30 && color.red() > color.blue() + 30)
        return Shade::Red;
    return Shade::None;
}

// The colour the grid shows inside a cell, away from its text and its sign.
QColor ShownColor(StringGrid *grid, int col, int row)
{
    // The rectangle is in the coordinates of the viewport, which is why the viewport is grabbed
    // and not the whole grid with its head. This serves body rows only; Shot handles row 0 too.
    const QRect r = grid->cellRect(col, row);
    const QImage image = grid->viewport()->grab().toImage();
    return image.pixelColor(r.center().x(), r.top() + 2);
}

// A new task with all six values typed right and checked.
void SolveATaskRight(StringGrid *grid)
{
    // Relies on the cubic shape of the terms, since the answers come from Values. The assertion at
    // the end leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop
    // as well.
    Click(Form3, "Button2");
    for (int row = 1; row <= 3; ++row)
        for (int col = 2; col <= 3; ++col)
            TypeInCell(grid, col, row, QString::number(Values(row)[col - 2]));
    Click(Form3, "Button1");
    ASSERT_EQ(Form3->Label1->caption(), "6 von 6 Werten richtig.");
}

// The draws of "Neu" make the terms of A to D.
std::function<bool()> DrawsTerms(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
{
    // The four numbers are captured by value, so the returned predicate stays usable after this
    // call has ended.
    return [=] {
        // Asking the question uses up draws from the program's own source. After tickWhere the
        // tests therefore call Reseed once more, so that "Neu" starts from the same point and gets
        // this very task.
        const TableTask drawn = DrawTable(ProgramRandom());
        return drawn.A == a && drawn.B == b && drawn.C == c && drawn.D == d;
    };
}

// What a cell (row 0: a head section) shows, in the cell's own coordinates;
// the grid first scrolls the column into view.
QImage Shot(StringGrid *grid, int col, int row)
{
    // The head is not a row of the model, so the column is brought into view through its first
    // body row, whichever row is wanted.
    grid->scrollTo(grid->model()->index(0, col));
    QCoreApplication::processEvents();
    // The head is drawn by a widget of its own; grabbing the grid's viewport for row 0 would show
    // body cells instead.
    QWidget *surface = row == 0 ? grid->horizontalHeader()->viewport() : grid->viewport();
    return surface->grab(grid->cellRect(col, row)).toImage();
}

// Drags the right border of a column by dx pixels, as the pupil does in the
// head row (the mouse stays inside the window: the offscreen platform drops
// moves beyond it).
void DragBorder(StringGrid *grid, int col, int dx)
{
    grid->scrollTo(grid->model()->index(0, col));
    QCoreApplication::processEvents();
    QHeaderView *header = grid->horizontalHeader();
    // The last pixel of the section lies on the handle that resizes it. The section's viewport
    // position already takes the scrolling into account.
    const QPoint border(header->sectionViewportPosition(col) + header->sectionSize(col) - 1, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, border);
    // Moves in two steps, for dx = 40 first to +20 and then to +40, so the header sees a drag
    // under way before the end point.
    QTest::mouseMove(header->viewport(), border + QPoint(dx / 2, 0));
    QTest::mouseMove(header->viewport(), border + QPoint(dx, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, border + QPoint(dx, 0));
    QCoreApplication::processEvents();
}

// Checks that the column, as narrow as it is now, shows the text of the cell
// whole: every pixel the text sets when the column has room to spare lies
// inside the column and looks the same there.
void ExpectShownWhole(StringGrid *grid, int col, int row)
{
    // The width and the text are remembered because the cell is changed for the comparison shots
    // and must be left as it was found.
    const int width = grid->columnWidth(col);
    const QImage narrow = Shot(grid, col, row);
    const QString text = grid->cell(col, row);
    // 400 pixels stand for "room to spare". The shot with the text and the one without it are both
    // taken at this width, so they have the same size and differ only where the text is drawn.
    grid->setColumnWidth(col, 400);
    const QImage roomy = Shot(grid, col, row);
    grid->setCell(col, row, QString());
    const QImage blank = Shot(grid, col, row);
    grid->setCell(col, row, text);
    // Everything is put back before the first assertion, so a failure does not leave the grid wide
    // or the cell empty for the checks that follow.
    grid->setColumnWidth(col, width);

    // Ends as the rightmost pixel column the text touches, and stays -1 if the two wide shots are
    // alike. In a column 90 wide, 88 still passes and 89, the border, does not.
    int right = -1;
    for (int y = 0; y < roomy.height(); ++y)
        for (int x = 0; x < roomy.width(); ++x)
            if (roomy.pixel(x, y) != blank.pixel(x, y))
                right = std::max(right, x);
    ASSERT_GE(right, 0) << "no text drawn in " << col << "," << row;
    // The last pixel of a column is its border.
    EXPECT_LT(right, width - 1) << text.toStdString() << " in " << col << "," << row << " is cut at the border";
    // Pixels are compared at equal distances from the left edge, so the text has to start at the
    // same place whatever the width. The cap at the narrow image's last column keeps the loop
    // inside that image when the text was already found to be cut.
    int differ = 0;
    for (int y = 0; y < roomy.height(); ++y)
        for (int x = 0; x <= std::min(right, narrow.width() - 1); ++x)
            differ += narrow.pixel(x, y) != roomy.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differ, 0) << text.toStdString() << " in " << col << "," << row << " is drawn otherwise than with room";
}

// Calls the text functions directly and needs no form, hence TEST without the fixture.
TEST(Terms, TextsWriteEveryCoefficientAndTheSignOfTheSecond)
{
    // One pair of numbers feeds both functions, but in different roles: 1 and 5 are A and B in
    // "1x³ +5(y+2)" and then C and D in "5-x+1y²".
    struct Case {
        std::int32_t first, second;
        const char *erster, *zweiter;  // FirstTerm(A = first, B = second), SecondTerm(C = first, D = second)
    };
    // The cases cover a coefficient of 1 or -1, which is written out and not dropped, and both
    // signs of each number. The plus before a positive later coefficient is part of the text.
    const Case cases[] = {
        {1, 5, "1x³ +5(y+2)", "5-x+1y²"},       {-2, -7, "-2x³ -7(y+2)", "-7-x-2y²"},
        {-1, 9, "-1x³ +9(y+2)", "9-x-1y²"},     {1, -10, "1x³ -10(y+2)", "-10-x+1y²"},
        {-2, 1, "-2x³ +1(y+2)", "1-x-2y²"},     {-2, -3, "-2x³ -3(y+2)", "-3-x-2y²"},
        {-1, -10, "-1x³ -10(y+2)", "-10-x-1y²"}, {1, 9, "1x³ +9(y+2)", "9-x+1y²"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(QString::fromStdString(FirstTermText(c.first, c.second)), QString::fromUtf8(c.erster)) << c.first << " " << c.second;
        EXPECT_EQ(QString::fromStdString(SecondTermText(c.first, c.second)), QString::fromUtf8(c.zweiter)) << c.first << " " << c.second;
    }
    // The exponents must be the single characters for superscript three and two. Given as code
    // points, they do not depend on how the literals in the table were encoded.
    EXPECT_TRUE(QString::fromStdString(FirstTermText(1, 5)).contains(QChar(0x00B3)));
    EXPECT_TRUE(QString::fromStdString(SecondTermText(1, 5)).contains(QChar(0x00B2)));
}

// The order of the draws is the task model's (tests/test_tasks).
TEST_F(SubstitutionTest, NewTaskIsTheModelsDrawFromTheProgramsSource)
{
    // The same tick followed by Reseed gives the same sequence of draws. The first pass draws the
    // task directly, the second lets the button draw it.
    setTick(777);
    Reseed();
    const TableTask task = DrawTable(ProgramRandom());
    // Indexed like the grid: first the column, then body rows 1 to 3. Index 0, the head, is never
    // filled or read.
    std::int32_t cells[2][4];
    for (int j = 1; j <= 3; ++j) {
        cells[0][j] = task.x[j - 1];
        cells[1][j] = task.y[j - 1];
    }
    const std::int32_t drawn[4] = {task.A, task.B, task.C, task.D};

    // Without this second Reseed the button would go on from where the direct draw stopped and get
    // another task.
    Reseed();
    Click(Form3, "Button2");
    StringGrid *grid = Form3->StringGrid1;
    for (int i = 0; i <= 1; ++i)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(grid->cell(i, j), QString::number(cells[i][j])) << i << "," << j;
    EXPECT_EQ(unit3::A, drawn[0]);
    EXPECT_EQ(unit3::B, drawn[1]);
    EXPECT_EQ(unit3::C, drawn[2]);
    EXPECT_EQ(unit3::D, drawn[3]);
    EXPECT_EQ(grid->cell(0, 0), "x");
    EXPECT_EQ(grid->cell(1, 0), "y");
    EXPECT_EQ(grid->cell(2, 0), QString::fromStdString(FirstTermText(drawn[0], drawn[1])));
    EXPECT_EQ(grid->cell(3, 0), QString::fromStdString(SecondTermText(drawn[2], drawn[3])));
}

// 150 ticks with 4 presses each give 600 tasks and 3600 values of x and y. The ticks are fixed, so
// the result is the same in each run and does not hang on luck.
TEST_F(SubstitutionTest, DrawsStayInTheirRangesAndReachBothEnds)
{
    std::set<std::int32_t> xy, a, b, c, d;
    for (std::uint32_t tick = 0; tick < 150; ++tick) {
        setTick(tick * 37);
        Reseed();
        for (int press = 0; press < 4; ++press) {
            Click(Form3, "Button2");
            for (int col = 0; col <= 1; ++col)
                for (int row = 1; row <= 3; ++row)
                    xy.insert(Form3->StringGrid1->cell(col, row).toInt());
            a.insert(unit3::A);
            b.insert(unit3::B);
            c.insert(unit3::C);
            d.insert(unit3::D);
            // Heads and coefficients are compared for each task, so a head left over from the
            // press before would show up here.
            ASSERT_EQ(Form3->StringGrid1->cell(2, 0), QString::fromStdString(FirstTermText(unit3::A, unit3::B)));
            ASSERT_EQ(Form3->StringGrid1->cell(3, 0), QString::fromStdString(SecondTermText(unit3::C, unit3::D)));
        }
    }
    // The 19 values from -10 to 9 without 0, expected for B and D alike.
    std::set<std::int32_t> tenNoZero;
    for (std::int32_t v = -10; v <= 9; ++v)
        if (v != 0)
            tenNoZero.insert(v);
    // Comparing whole sets checks two things at once: no value lies outside the range, and none
    // inside it is missing.
    EXPECT_EQ(xy, (std::set<std::int32_t>{-4, -3, -2, -1, 0, 1, 2, 3}));
    EXPECT_EQ(a, (std::set<std::int32_t>{-2, -1, 1}));
    EXPECT_EQ(c, (std::set<std::int32_t>{-2, -1, 1}));
    EXPECT_EQ(b, tenNoZero);
    EXPECT_EQ(d, tenNoZero);
}

TEST_F(SubstitutionTest, NewTaskLeavesNothingOfTheOldAnswers)
{
    StringGrid *grid = Form3->StringGrid1;
    // Six right answers with their green marks are what the new task has to clear away.
    ASSERT_NO_FATAL_FAILURE(SolveATaskRight(grid));
    // One more answer is still being typed when the new task comes.
    TypeInCell(grid, 3, 3, "1");
    // Row first, counted without the head: this is cell(2, 2).
    grid->setCurrentCell(1, 2);
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_NE(grid->indexWidget(grid->currentIndex()), nullptr);
    // The keys go to the open editor and are not confirmed, so "77" is not yet in the cell when
    // the button is pressed.
    QTest::keyClicks(grid->indexWidget(grid->currentIndex()), "77");

    Click(Form3, "Button2");
    // Lets queued events run first; an editor that hands over its text late would otherwise write
    // "77" into the new task unnoticed.
    QCoreApplication::processEvents();
    for (int row = 1; row <= 3; ++row)
        for (int col = 2; col <= 3; ++col) {
            EXPECT_EQ(grid->cell(col, row), "") << col << "," << row;
            EXPECT_EQ(grid->cellMark(col, row), Mark::None) << col << "," << row;
            EXPECT_EQ(ShadeOf(ShownColor(grid, col, row)), Shade::None) << col << "," << row;
        }
    // A check counts what the form itself takes for answers, so an old entry that survived would
    // change the number of empty cells.
    Click(Form3, "Button1");
    EXPECT_EQ(Form3->Label1->caption(), "0 von 6 Werten richtig. 6 Felder sind noch leer.");
}

TEST_F(SubstitutionTest, OnlyTheTasksCellsTakeInputOrSpeak)
{
    StringGrid *grid = Form3->StringGrid1;
    Click(Form3, "Button2");
    // Pairs of column and row: the whole fifth column, and the last row under the two terms.
    const std::pair<int, int> closed[] = {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {2, 4}, {3, 4}};
    for (const auto &[col, row] : closed) {
        SCOPED_TRACE(testing::Message() << "cell " << col << "," << row);
        EXPECT_FALSE(grid->isInputCell(col, row));
        EXPECT_EQ(grid->item(row - 1, col)->data(Qt::AccessibleTextRole).toString(), "");
        // Closed cells are painted in the palette's button colour, the same that the cells for x
        // and y show.
        EXPECT_EQ(ShownColor(grid, col, row), grid->palette().color(QPalette::Button));
        // Tries both ways into a cell, a double click and plain typing; neither may open an editor
        // or leave text there.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(col, row).center());
        EXPECT_EQ(grid->indexWidget(grid->model()->index(row - 1, col)), nullptr);
        QTest::keyClicks(grid, "5");
        EXPECT_EQ(grid->cell(col, row), "");
    }
    for (int row = 1; row <= 3; ++row)
        for (int col = 2; col <= 3; ++col) {
            EXPECT_TRUE(grid->isInputCell(col, row));
            EXPECT_EQ(grid->item(row - 1, col)->data(Qt::AccessibleTextRole).toString(),
                      QStringLiteral("Zeile %1, Term %2: leer").arg(row).arg(col - 1));
        }
    // The cursor keys stop at the last answer cell of a row and of a column.
    grid->setFocus();
    // This is cell(3, 1), the last answer cell of its row. One more step to the right would enter
    // the closed fifth column.
    grid->setCurrentCell(0, 3);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->currentColumn(), 3);
    // This is cell(2, 3), in the last answer row. Down and Page Down must not reach the closed row
    // below, nor End the fifth column.
    grid->setCurrentCell(2, 2);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 2);
    QTest::keyClick(grid, Qt::Key_End);
    EXPECT_EQ(grid->currentColumn(), 3);
    QTest::keyClick(grid, Qt::Key_PageDown);
    EXPECT_EQ(grid->currentRow(), 2);
}

TEST_F(SubstitutionTest, AMarkedCellShowsItsVerdictAlsoWithoutColour)
{
    StringGrid *grid = Form3->StringGrid1;
    Click(Form3, "Button2");
    // Both cells get the same text, so any difference found between them later comes from the
    // marks alone.
    TypeInCell(grid, 2, 1, "12");
    TypeInCell(grid, 2, 2, "12");
    // What a pupil who tells no red from green still sees: the dark pixels of
    // the cell's right half, where its text does not reach.
    const auto darkRight = [&](int col, int row) {
        const QImage shot = Shot(grid, col, row);
        std::vector<bool> dark;
        // Leaves out the last pixel column, the border, and counts a pixel as dark below a grey
        // value of 100, so a pale background does not count.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = shot.width() / 2; x < shot.width() - 1; ++x)
                dark.push_back(qGray(shot.pixel(x, y)) < 100);
        return dark;
    };
    const auto count = [](const std::vector<bool> &dark) { return std::count(dark.begin(), dark.end(), true); };
    // Shows that the text itself puts no dark pixel into the right half; the counts below thus
    // belong to the sign.
    EXPECT_EQ(count(darkRight(2, 1)), 0);
    // The marks are set directly, so this test does not depend on the task drawn or on the check.
    grid->setCellMark(2, 1, Mark::Right);
    grid->setCellMark(2, 2, Mark::Wrong);
    const std::vector<bool> right = darkRight(2, 1);
    const std::vector<bool> wrong = darkRight(2, 2);
    EXPECT_GT(count(right), 5);
    EXPECT_GT(count(wrong), 5);
    // Compares the positions of the dark pixels, not their number: the two signs must differ in
    // shape.
    EXPECT_NE(right, wrong);
    EXPECT_EQ(grid->item(0, 2)->data(Qt::AccessibleTextRole).toString(), "Zeile 1, Term 1: 12, richtig");
    EXPECT_EQ(grid->item(1, 2)->data(Qt::AccessibleTextRole).toString(), "Zeile 2, Term 1: 12, falsch");
}

// Each case fills the six cells of the pupil, row by row, column 2 before
// column 3: "%1" stands for the right value, "%2" for a wrong one.
struct CheckCase {
    const char *name;
    // Index k belongs to row 1 + k / 2 and column 2 + k % 2, so k = 3 is row 2, column 3. The
    // shades use the same order.
    std::array<const char *, 6> entries;
    std::array<Shade, 6> shades;
    const char *summary;
};

constexpr Shade G = Shade::Green, R = Shade::Red, N = Shade::None;

// Blanks around a number and a decimal ".0" or ",0" do not make a right value wrong. A cell with
// only blanks counts as empty and gets no shade, while text that is no plain number is wrong and
// turns red. The summary names right and empty cells only: with 4 right, 1 empty and 1 wrong, the
// wrong one is not mentioned.
const CheckCase kCheckCases[] = {
    {"all right", {"%1", "%1", "%1", "%1", "%1", "%1"}, {G, G, G, G, G, G}, "6 von 6 Werten richtig."},
    {"one wrong", {"%1", "%1", "%1", "%2", "%1", "%1"}, {G, G, G, R, G, G}, "5 von 6 Werten richtig."},
    {"blanks and decimals", {" %1", "%1 ", "%1.0", "%1,0", "%2.0", "%1"}, {G, G, G, G, R, G},
     "5 von 6 Werten richtig."},
    {"one empty", {"%1", "", "%1", "%1", "%1", "%2"}, {G, N, G, G, G, R},
     "4 von 6 Werten richtig. 1 Feld ist noch leer."},
    {"blank counts as empty", {"", "  ", "%1", "", "%2", ""}, {N, N, G, N, R, N},
     "1 von 6 Werten richtig. 4 Felder sind noch leer."},
    {"not numbers", {"abc", "x", "%1x", "$%1", "1/2", "%1"}, {R, R, R, R, R, G}, "1 von 6 Werten richtig."},
    {"all empty", {"", "", "", "", "", ""}, {N, N, N, N, N, N}, "0 von 6 Werten richtig. 6 Felder sind noch leer."},
};

TEST_F(SubstitutionTest, CheckJudgesEachTypedValueAndSumsUp)
{
    StringGrid *grid = Form3->StringGrid1;
    for (const CheckCase &c : kCheckCases) {
        SCOPED_TRACE(c.name);
        // A new task for each case also clears the entries and marks of the case before.
        Click(Form3, "Button2");
        QString texts[6];
        for (int k = 0; k < 6; ++k) {
            const int row = 1 + k / 2, col = 2 + k % 2;
            const std::int32_t value = Values(row)[k % 2];
            // The wrong value is the right one plus 1, so it is wrong whatever task was drawn: for
            // 11, "%2.0" becomes "12.0".
            texts[k] = QString::fromUtf8(c.entries[k])
                           .replace(QLatin1String("%1"), QString::number(value))
                           .replace(QLatin1String("%2"), QString::number(value + 1));
            TypeInCell(grid, col, row, texts[k]);
        }
        Click(Form3, "Button1");
        EXPECT_EQ(Form3->Label1->caption(), QString::fromUtf8(c.summary));
        for (int k = 0; k < 6; ++k) {
            const int row = 1 + k / 2, col = 2 + k % 2;
            // Looks at the colour the grid holds and then at the pixels it paints, since either
            // could go astray without the other.
            EXPECT_EQ(ShadeOf(grid->cellColor(col, row)), c.shades[k]) << "cell " << col << "," << row;
            EXPECT_EQ(ShadeOf(ShownColor(grid, col, row)), c.shades[k]) << "shown " << col << "," << row;
            // The check must leave the text as typed, with its blanks and decimals.
            EXPECT_EQ(grid->cell(col, row), texts[k]);
        }
    }
}

TEST_F(SubstitutionTest, EditingClearsOneVerdictAndNewTaskClearsAll)
{
    StringGrid *grid = Form3->StringGrid1;
    ASSERT_NO_FATAL_FAILURE(SolveATaskRight(grid));

    // Typing another text takes the verdict from this cell only; its neighbour in the same row
    // stays green.
    TypeInCell(grid, 3, 2, "0815");
    EXPECT_EQ(ShadeOf(grid->cellColor(3, 2)), Shade::None);
    EXPECT_EQ(ShadeOf(ShownColor(grid, 3, 2)), Shade::None);
    EXPECT_EQ(ShadeOf(grid->cellColor(2, 2)), Shade::Green);
    // The same text again is no change.
    TypeInCell(grid, 2, 2, grid->cell(2, 2));
    EXPECT_EQ(ShadeOf(grid->cellColor(2, 2)), Shade::Green);

    Click(Form3, "Button2");
    EXPECT_TRUE(Form3->Label1->caption().isEmpty());
    for (int row = 1; row <= 3; ++row)
        for (int col = 2; col <= 3; ++col)
            EXPECT_EQ(ShadeOf(ShownColor(grid, col, row)), Shade::None) << col << "," << row;
}

TEST_F(SubstitutionTest, CheckTakesTheTextOfAnOpenEditor)
{
    StringGrid *grid = Form3->StringGrid1;
    Click(Form3, "Button2");
    grid->setCurrentCell(0, 3);
    QTest::keyClick(grid, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
    ASSERT_NE(editor, nullptr);
    // No Return follows: when the button is pressed the number exists only in the editor, and the
    // check has to fetch it from there.
    QTest::keyClicks(editor, QString::number(Values(1)[1]));
    Click(Form3, "Button1");
    EXPECT_EQ(grid->cell(3, 1), QString::number(Values(1)[1]));
    EXPECT_EQ(Form3->Label1->caption(), "1 von 6 Werten richtig. 5 Felder sind noch leer.");
    EXPECT_EQ(ShadeOf(grid->cellColor(3, 1)), Shade::Green);
}

TEST_F(SubstitutionTest, CheckBeforeTheFirstTaskSaysThereIsNone)
{
    StringGrid *grid = Form3->StringGrid1;
    // The grid takes input even before a task. With empty x and y and all coefficients 0 the first
    // term would come to 0, so this entry would pass as right if the check did not first ask
    // whether there is a task.
    TypeInCell(grid, 2, 1, "0");
    TypeInCell(grid, 3, 1, "7");
    Click(Form3, "Button1");
    EXPECT_EQ(Form3->Label1->caption(), kNoTask);
    EXPECT_EQ(ShadeOf(grid->cellColor(2, 1)), Shade::None);
    EXPECT_EQ(ShadeOf(grid->cellColor(3, 1)), Shade::None);
    EXPECT_EQ(grid->cell(2, 1), "0");
}

TEST_F(SubstitutionTest, ReopeningKeepsTaskEntriesAndVerdict)
{
    // Filled while the form is open for the first time and compared when it is open again.
    QString heads[4], verdict;
    WhileModal([] { Form1->MenuItem5->trigger(); },
               [&](QWidget *modal) {
                   EXPECT_EQ(modal, Form3);
                   Click(Form3, "Button2");
                   TypeInCell(Form3->StringGrid1, 2, 1, QString::number(Values(1)[0]));
                   // One less than the right value, so one cell is right, one is wrong and four
                   // are empty. The verdict below names only the first and the last of these.
                   TypeInCell(Form3->StringGrid1, 3, 2, QString::number(Values(2)[1] - 1));
                   Click(Form3, "Button1");
                   verdict = Form3->Label1->caption();
                   for (int col = 0; col < 4; ++col)
                       heads[col] = Form3->StringGrid1->cell(col, 0);
               });
    EXPECT_EQ(verdict, "1 von 6 Werten richtig. 4 Felder sind noch leer.");
    // A changed tick, so that a task drawn anew on reopening would not simply repeat the old one.
    setTick(999);
    WhileModal([] { Form1->MenuItem5->trigger(); },
               [&](QWidget *) {
                   StringGrid *grid = Form3->StringGrid1;
                   for (int col = 0; col < 4; ++col)
                       EXPECT_EQ(grid->cell(col, 0), heads[col]);
                   EXPECT_EQ(Form3->Label1->caption(), verdict);
                   EXPECT_EQ(ShadeOf(ShownColor(grid, 2, 1)), Shade::Green);
                   EXPECT_EQ(ShadeOf(ShownColor(grid, 3, 2)), Shade::Red);
                   // Checking again shows that the coefficients behind the heads were kept too,
                   // not just the texts and colours.
                   Click(Form3, "Button1");
                   EXPECT_EQ(Form3->Label1->caption(), verdict);
               });
}

TEST_F(SubstitutionTest, FirstOpeningShowsAnEmptyTableWithFocusOnIt)
{
    EXPECT_EQ(Form3->windowTitle(), "Einsetzungsgleichheit");
    // The sizes and places are fixed values; a change to the form's layout has to be carried over
    // here.
    EXPECT_EQ(Form3->size(), QSize(830, 300));
    EXPECT_EQ(Form3->StringGrid1->geometry(), QRect(24, 24, 408, 106));
    EXPECT_EQ(Form3->Button1->geometry(), QRect(32, 256, 75, 25));
    EXPECT_EQ(Form3->Button2->geometry(), QRect(160, 256, 75, 25));
    EXPECT_EQ(Form3->Button1->text(), "&Prüfen");
    EXPECT_EQ(Form3->Button2->text(), "&Neu");
    WhileModal([] { Form1->MenuItem5->trigger(); },
               [](QWidget *) {
                   StringGrid *grid = Form3->StringGrid1;
                   EXPECT_EQ(QApplication::focusWidget(), grid);
                   for (int col = 0; col < 5; ++col) {
                       EXPECT_EQ(grid->columnWidth(col), 80);
                       for (int row = 0; row < 5; ++row)
                           EXPECT_TRUE(grid->cell(col, row).isEmpty()) << col << "," << row;
                   }
                   // Five columns of 80 make 400 pixels, which fits into the grid's width of 408
                   // without scrolling.
                   EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
                   EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
                   EXPECT_TRUE(grid->showGrid());
                   // Tab leaves the grid for the buttons.
                   QTest::keyClick(grid, Qt::Key_Tab);
                   EXPECT_EQ(QApplication::focusWidget(), Form3->Button1);
                   QTest::keyClick(Form3->Button1, Qt::Key_Tab);
                   // From the check button Tab goes to the hint button, not to Button2.
                   EXPECT_EQ(QApplication::focusWidget(), Form3->help->hintButton());
               });
}

TEST_F(SubstitutionTest, FixedCellsStayClosedAndTypingOpensTheOthers)
{
    WhileModal([] { Form1->MenuItem5->trigger(); },
               [](QWidget *) {
                   StringGrid *grid = Form3->StringGrid1;
                   Click(Form3, "Button2");
                   // The click on "Neu" may have moved the focus, and the keys below are meant for
                   // the grid.
                   grid->setFocus();
                   // The cursor starts on the first cell of the pupil and cannot enter the fixed ones.
                   EXPECT_EQ(grid->currentRow(), 0);
                   EXPECT_EQ(grid->currentColumn(), 2);
                   QTest::keyClick(grid, Qt::Key_Left);
                   EXPECT_EQ(grid->currentColumn(), 2);
                   const QString x = grid->cell(0, 2);
                   QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(0, 2).center());
                   // Model row 1 and column 0 are cell(0, 2), the x cell just double-clicked: no
                   // editor may be open there.
                   EXPECT_EQ(grid->indexWidget(grid->model()->index(1, 0)), nullptr);
                   EXPECT_EQ(grid->currentColumn(), 2);
                   EXPECT_EQ(grid->cell(0, 2), x);
                   EXPECT_EQ(ShownColor(grid, 1, 2), grid->palette().color(QPalette::Button));

                   // A key typed at once after a click into the selected cell starts editing with that key.
                   grid->setCurrentCell(1, 2);
                   QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(2, 2).center());
                   // This key goes to the grid and has to open the editor with "5" already in it.
                   // The "7" then goes to the editor, and "57" shows that the first key was
                   // neither lost nor overwritten.
                   QTest::keyClick(grid, Qt::Key_5);
                   auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
                   ASSERT_NE(editor, nullptr);
                   QTest::keyClicks(editor, "7");
                   QTest::keyClick(editor, Qt::Key_Return);
                   QCoreApplication::processEvents();
                   EXPECT_EQ(grid->cell(2, 2), "57");
               });
}

TEST_F(SubstitutionTest, DraggedNarrowEveryColumnStillShowsItsHeadAndAFourDigitNumber)
{
    WhileModal([] { Form1->MenuItem5->trigger(); },
               [this](QWidget *) {
                   StringGrid *grid = Form3->StringGrid1;
                   // The longest terms there are.
                   tickWhere(DrawsTerms(-2, -10, -2, -10));
                   Reseed();
                   Click(Form3, "Button2");
                   // Makes sure the wanted task really was drawn; with shorter heads the width
                   // checks below would prove little.
                   ASSERT_EQ(grid->cell(2, 0), "-2x³ -10(y+2)");
                   ASSERT_EQ(grid->cell(3, 0), "-10-x-2y²");
                   for (int col = 0; col < grid->columnCount(); ++col) {
                       SCOPED_TRACE(col);
                       // Written by the program into every column, the closed ones included,
                       // because each column has to have room for a sign and four digits.
                       grid->setCell(col, 2, "-8888");
                       const int before = grid->columnWidth(col);
                       DragBorder(grid, col, 40);
                       // Widening follows the mouse exactly; only narrowing is stopped by a least
                       // width.
                       EXPECT_EQ(grid->columnWidth(col), before + 40);
                       // Down to the column's left edge.
                       DragBorder(grid, col, 2 - grid->columnWidth(col));
                       // The drag aims at a spot just inside the column's left edge: with a width
                       // of 120 it runs from 119 to 1. The column stops earlier, and the exact
                       // width is left open.
                       EXPECT_LT(grid->columnWidth(col), before + 40);
                       // The fifth column has no head text, and ExpectShownWhole fails when
                       // nothing is drawn.
                       if (!grid->cell(col, 0).isEmpty())
                           ExpectShownWhole(grid, col, 0);
                       ExpectShownWhole(grid, col, 2);
                   }
               });
}

TEST_F(SubstitutionTest, ALongerTermWidensTheColumnDraggedNarrowForAShorterOne)
{
    WhileModal([] { Form1->MenuItem5->trigger(); },
               [this](QWidget *) {
                   StringGrid *grid = Form3->StringGrid1;
                   tickWhere(DrawsTerms(1, 5, 1, 5));
                   Reseed();
                   Click(Form3, "Button2");
                   ASSERT_EQ(grid->cell(2, 0), "1x³ +5(y+2)");
                   DragBorder(grid, 2, 2 - grid->columnWidth(2));
                   // The least width that the short head allows. It has to grow with the longer
                   // head, without another drag by the pupil.
                   const int narrowest = grid->columnWidth(2);
                   tickWhere(DrawsTerms(-2, -10, 1, 5));
                   Reseed();
                   Click(Form3, "Button2");
                   ASSERT_EQ(grid->cell(2, 0), "-2x³ -10(y+2)");
                   // Only the first term gets longer here, so the growth comes from the new head
                   // of this column.
                   EXPECT_GT(grid->columnWidth(2), narrowest);
                   ExpectShownWhole(grid, 2, 0);
               });
}

QString Tipp() { return Form3->help->tipp()->caption(); }

TEST_F(SubstitutionTest, HintsWalkThroughTheFirstEmptyOrWrongCell)
{
    WhileModal([] { Form1->MenuItem5->trigger(); },
               [](QWidget *) {
                   Click(Form3, "Hinweis");
                   EXPECT_EQ(Tipp(), kNoTask);
                   Click(Form3, "Button2");
                   EXPECT_EQ(Tipp(), "");
                   StringGrid *grid = Form3->StringGrid1;
                   // The task of the hints' own example.
                   unit3::A = -2, unit3::B = -5, unit3::C = -2, unit3::D = -3;
                   grid->setCell(0, 1, QStringLiteral("-2"));
                   grid->setCell(1, 1, QStringLiteral("-1"));
                   QCoreApplication::processEvents();  // the new task is spoken
                   // Created after the events have run, so the announcement of the new task is not
                   // among the texts it collects.
                   Announcements listener;
                   // Four presses on three hints: the last one repeats the third. The first entry
                   // is one text written as two adjacent literals.
                   const char *const hints[] = {
                       "Hinweis 1/3: Zeile 1, Term 1: Setze x = −2 und y = −1 ein, negative Zahlen in Klammern. "
                       "Rechne zuerst x³ und die Klammer (y + 2) aus.",
                       "Hinweis 2/3: Zeile 1, Term 1: −2·(−2)³ − 5·((−1) + 2)",
                       "Hinweis 3/3: = −2·(−8) − 5·1 = 16 − 5 = 11", "Hinweis 3/3: = −2·(−8) − 5·1 = 16 − 5 = 11"};
                   // The hints given stay in view, the newest last; each is heard once.
                   QStringList shown;
                   for (const char *hint : hints) {
                       // Emptied before each press, so the comparison below sees just what this
                       // press made the program say.
                       listener.spoken.clear();
                       Click(Form3, "Hinweis");
                       if (shown.size() < 3)
                           shown << QString::fromUtf8(hint);
                       // The fourth press leaves the three lines as they are, although the hint is
                       // spoken again.
                       EXPECT_EQ(Tipp(), shown.join(QLatin1Char('\n')));
                       EXPECT_EQ(listener.afterEvents(), std::vector<QString>{SpokenText(QString::fromUtf8(hint))});
                   }
                   // 11 is the right value, so the hints move on to the next cell and start again
                   // at 1/3.
                   TypeInCell(grid, 2, 1, QStringLiteral("11"));
                   Click(Form3, "Hinweis");
                   EXPECT_TRUE(Tipp().startsWith("Hinweis 1/3: Zeile 1, Term 2: ")) << Tipp().toStdString();
               });
}

TEST_F(SubstitutionTest, WorkedSolutionFillsEmptyAndWrongCellsAndIsJudgedSixOfSix)
{
    for (std::uint32_t tick = 1; tick <= 20; ++tick) {
        setTick(tick);
        Reseed();
        Click(Form3, "Button2");
        StringGrid *grid = Form3->StringGrid1;
        // The entries of the task before stay with a new task: empty them.
        for (int row = 1; row <= 3; ++row)
            for (int col : {2, 3})
                grid->setCell(col, row, QString());
        const QString right = QString::number(Values(2)[0]);
        // A right entry that the worked solution must leave alone and must not claim as its own.
        grid->setCell(2, 2, right);
        // Surely wrong: with D from -10 to 9, C from -2 to 1, and x and y from -4 to 3, the second
        // term lies between -45 and 29.
        grid->setCell(3, 3, QStringLiteral("1000"));
        Click(Form3, "Loesungsweg");
        EXPECT_EQ(grid->cell(2, 2), right);
        EXPECT_FALSE(grid->cellByProgram(2, 2));
        EXPECT_TRUE(grid->cellByProgram(3, 3));
        // The minus sign U+2212 is turned into a plain "-" first, so that the test does not hang
        // on how toInt reads it.
        EXPECT_EQ(grid->cell(3, 3).replace(QChar(0x2212), QLatin1Char('-')).toInt(), Values(3)[1]);
        // Five cells written, each with its substitution in Tipp.
        EXPECT_EQ(Tipp().count(QLatin1Char('\n')), 5);
        Click(Form3, "Button1");
        ASSERT_EQ(Form3->Label1->caption(), "6 von 6 Werten richtig.");
    }
    // What the program wrote is set apart, in italics and in words, until the pupil edits it.
    StringGrid *grid = Form3->StringGrid1;
    // Model row 0 and column 3 are cell(3, 1). It was emptied in the last round of the loop, so
    // its text now comes from the worked solution.
    const QModelIndex cell = grid->model()->index(0, 3);
    EXPECT_TRUE(grid->model()->data(cell, Qt::FontRole).value<QFont>().italic());
    EXPECT_TRUE(grid->model()->data(cell, Qt::AccessibleTextRole).toString().endsWith("vom Programm eingetragen"));
    TypeInCell(grid, 3, 1, QStringLiteral("5"));
    EXPECT_FALSE(grid->cellByProgram(3, 1));
    EXPECT_FALSE(grid->model()->data(cell, Qt::FontRole).value<QFont>().italic());
}

// The values of leicht's and schwer's terms, reckoned here on their own.
std::array<std::int32_t, 2> LevelValues(std::int32_t x, std::int32_t y)
{
    using namespace unit3;
    // Only Easy is told apart, and anything else gets the Hard formulas below, so call this for
    // these two levels only. Easy with A = 5, B = -5, C = -5, D = 10 at (0|5) gives -25 and 10 - 0
    // - 25 = -15.
    if (terms == Level::Easy)
        return {A * x + B * y, D - x + C * y};
    // Hard with A = -2, B = -5, C = -2, D = -9 at (-5|5) gives -2·100 + 25 = -175 and -50 - (5 -
    // 9) = -46.
    return {A * (x - y) * (x - y) + B * x, C * x * x - (y + D)};
}

TEST_F(SubstitutionTest, AtLeichtAndSchwerTheLevelsTermsAreSetAndTheWorkedSolutionIsRight)
{
    StringGrid *grid = Form3->StringGrid1;
    for (Level level : {Level::Easy, Level::Hard}) {
        // The level has to be chosen before "Neu" is pressed, as it is the next task that takes it
        // up.
        ChooseLevel(QString::fromLatin1(trainer::kSubstitution), level);
        // The range listed for "x" is used for y as well.
        const LevelRange xs = RangeOf(trainer::kSubstitution, level, "x");
        for (std::uint32_t tick = 1; tick <= 1000; ++tick) {
            setTick(tick);
            Reseed();
            Click(Form3, "Button2");
            ASSERT_EQ(unit3::terms, level);
            ASSERT_EQ(grid->cell(2, 0), QString::fromStdString(FirstTermText(unit3::Terms())));
            ASSERT_EQ(grid->cell(3, 0), QString::fromStdString(SecondTermText(unit3::Terms())));
            Click(Form3, "Loesungsweg");
            for (int row = 1; row <= 3; ++row) {
                const std::int32_t x = grid->cell(0, row).toInt(), y = grid->cell(1, row).toInt();
                ASSERT_TRUE(x >= xs.lowest && x <= xs.highest && y >= xs.lowest && y <= xs.highest);
                for (int col : {2, 3})
                    ASSERT_EQ(grid->cell(col, row).replace(QChar(0x2212), QLatin1Char('-')).toInt(),
                              LevelValues(x, y)[col - 2])
                        << TableText(unit3::Terms()) << " at " << x << "|" << y;
            }
            Click(Form3, "Button1");
            ASSERT_EQ(Form3->Label1->caption(), "6 von 6 Werten richtig.") << TableText(unit3::Terms());
            // The check also clears the lines that the worked solution had put into Tipp.
            ASSERT_EQ(Tipp(), "");
        }
    }
}

// At schwer the hints walk through the level's terms: each third hint's result, typed
// into the cell its first hint names, is judged right.
TEST_F(SubstitutionTest, AtSchwerTheHintsTypedInAreJudgedRight)
{
    WhileModal([] { Form1->MenuItem5->trigger(); },
               [this](QWidget *) {
                   StringGrid *grid = Form3->StringGrid1;
                   ChooseLevel(QString::fromLatin1(trainer::kSubstitution), Level::Hard);
                   // Captures the row and the number of the term, so the hint itself decides which
                   // cell is filled.
                   const QRegularExpression cell(QStringLiteral("Hinweis 1/3: Zeile (\\d), Term (\\d): "));
                   for (std::uint32_t tick = 1; tick <= 20; ++tick) {
                       setTick(tick);
                       Reseed();
                       Click(Form3, "Button2");
                       // Six rounds for six answer cells. Each typed result must be right, or the
                       // hints would stay at the same cell and the final count would fall short.
                       for (int n = 0; n < 6; ++n) {
                           for (int hint = 0; hint < 3; ++hint)
                               Click(Form3, "Hinweis");
                           // The three hints given stand one per line; the split relies on none of
                           // them holding a line break of its own.
                           const QStringList shown = Tipp().split(QLatin1Char('\n'));
                           ASSERT_EQ(shown.size(), 3) << Tipp().toStdString();
                           const QRegularExpressionMatch named = cell.match(shown[0]);
                           ASSERT_TRUE(named.hasMatch()) << shown[0].toStdString();
                           // Typed as a pupil types it, with "-".
                           const QString result = shown[2].mid(shown[2].lastIndexOf(QStringLiteral("= ")) + 2)
                                                      .replace(QChar(0x2212), QLatin1Char('-'));
                           // Term 1 sits in column 2, hence 1 + the captured number. The result is
                           // what follows the last "= ": "= 16 − 5 = 11" yields "11".
                           TypeInCell(grid, 1 + named.captured(2).toInt(), named.captured(1).toInt(), result);
                       }
                       Click(Form3, "Button1");
                       ASSERT_EQ(Form3->Label1->caption(), "6 von 6 Werten richtig.") << TableText(unit3::Terms());
                   }
               });
}

// A task of any shape is set as given, whatever level is chosen, and its longest terms
// are shown whole; the screen reader hears them.
TEST_F(SubstitutionTest, SetTaskShowsTheTermsOfAnyShapeWhole)
{
    WhileModal([] { Form1->MenuItem5->trigger(); },
               [](QWidget *) {
                   StringGrid *grid = Form3->StringGrid1;
                   const struct {
                       // Filled in the order three x, three y, A, B, C, D, level. The last case
                       // leaves the level out and takes the member's default, which goes with the
                       // cubic shape.
                       TableTask task;
                       const char *first, *second, *heard;
                   } cases[] = {
                       {{{0, 5, 5}, {5, 0, 5}, 5, -5, -5, 10, Level::Easy}, "5x -5y", "10-x-5y", "5 x minus 5 y"},
                       {{{-5, 0, 5}, {5, -5, 5}, -2, -5, -2, -9, Level::Hard}, "-2(x-y)² -5x", "-2x²-(y-9)",
                        "(x minus y) hoch 2 minus 5 x"},
                       {{{-4, 0, 3}, {3, -4, 0}, -2, -10, -2, -10}, "-2x³ -10(y+2)", "-10-x-2y²", "x hoch 3"},
                   };
                   for (const auto &c : cases) {
                       // A new listener for each case, so the first text heard belongs to the task
                       // set just below.
                       Announcements listener;
                       // The level is passed along with the task and must reach unit3::terms, even
                       // though no level was chosen beforehand.
                       Form3->setTask(c.task, c.task.terms);
                       EXPECT_EQ(unit3::terms, c.task.terms);
                       EXPECT_EQ(grid->cell(2, 0), QString::fromUtf8(c.first));
                       EXPECT_EQ(grid->cell(3, 0), QString::fromUtf8(c.second));
                       ExpectShownWhole(grid, 2, 0);
                       ExpectShownWhole(grid, 3, 0);
                       const std::vector<QString> heard = listener.afterEvents();
                       // Stops here if nothing was spoken, because front() on an empty vector is
                       // undefined.
                       ASSERT_FALSE(heard.empty());
                       EXPECT_TRUE(heard.front().contains(QString::fromUtf8(c.heard))) << heard.front().toStdString();
                   }
                   // Judged by the terms set: schwer's at (−5|5) are −2·100 + 25 and −50 − (−4).
                   Form3->setTask(cases[1].task, Level::Hard);
                   TypeInCell(grid, 2, 1, QStringLiteral("-175"));
                   TypeInCell(grid, 3, 1, QStringLiteral("-46"));
                   Click(Form3, "Button1");
                   EXPECT_EQ(Form3->Label1->caption(), "2 von 6 Werten richtig. 4 Felder sind noch leer.");
               });
}
} // namespace
