// The start page: its tiles open the trainers as the menu does and show the
// record of the day, kept in a data folder of each test's own.

#include "widgets/access.h"
#include "support.h"

#include "announcements.h"
#include "app/progresswindow.h"
#include "app/startup.h"
#include "app/unit1.h"
#include "helpers/chance.h"
#include "helpers/plane.h"
#include "record/progress.h"
#include "trainers/practice.h"
#include "rules/graph.h"
#include "trainers/registry.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/controls.h"
#include "widgets/stringgrid.h"
#include "widgets/tile.h"

#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

// The detail text of a tile once the record is open but holds no counted task of today. It is not
// the same as an empty detail, which a tile has while no record is open.
const QString kNoTaskToday = QStringLiteral("Heute: noch keine Aufgabe");

// Shows the main window before each test, because the tests click, move focus and measure tiles on
// it. The record is not opened here: each test that needs it calls openRecord itself, so that it
// can first put a damaged, locked or prefilled file at UserProgressPath().
class StartPageTest : public OwnDataHomeTest
{
protected:
    void SetUp() override
    {
        OwnDataHomeTest::SetUp();
        Form1->show();
    }
};

// Every trainer's tile, in the registry's order.
std::vector<Tile *> Tiles()
{
    std::vector<Tile *> tiles;
    // The position in the result is the position in the registry, and the order test relies on
    // that when it pairs tiles with menu entries by index.
    for (const TrainerEntry &entry : Trainers())
        tiles.push_back(Child<Tile>(Form1, entry.tile));
    return tiles;
}

QString Accessible(QWidget *widget, QAccessible::Text text)
{
    // Goes through Qt's accessibility interface instead of reading the widget's properties, so a
    // test sees the text that assistive technology is given.
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

// The tile's record, as shown and as a screen reader hears it.
QString Record(Tile *tile)
{
    // The latest tasks follow in the description.
    EXPECT_TRUE(Accessible(tile, QAccessible::Description).startsWith(tile->detail())) << tile->text().toStdString();
    // Only the visible text is returned, but each call also checks the accessible description
    // above. Every comparison with Record() therefore covers both.
    return tile->detail();
}

// A new equation with exactly one whole-number solution; gives the solution.
int NewEquation()
{
    // Has to be set before the click, since the click on Button2 makes the equation. It also lets
    // the integer division below come out exactly.
    Form2->wholeSolutionsOnly = true;
    Click(Form2, "Button2");
    // For example, with A = 5, B = 3, C = 2 and D = 12 this gives (12 - 3) / (5 - 2) = 3, and
    // indeed 5 * 3 + 3 = 18 = 2 * 3 + 12. A and C must differ, which holds as long as the equation
    // has exactly one solution.
    return (unit2::D - unit2::B) / (unit2::A - unit2::C);
}

// Writes "x = solution" in row 2 and checks.
void Answer(int solution)
{
    // Works on Form2 directly, so it can be used with or without the window being open. It needs a
    // task to be set, which is why callers pass it the result of NewEquation() or a value derived
    // from that.
    Type(Form2, "Edit2", QStringLiteral("x"));
    Type(Form2, "Edit3", QString::number(solution));
    Click(Form2, "Button1");
}

// Fills the value table, the first `wrong` values wrong, and checks.
void FillTable(int wrong)
{
    StringGrid *grid = Form3->StringGrid1;
    for (int k = 0; k < 6; ++k) {
        // Runs through the six answer cells row by row: k = 0 and 1 give row 1, columns 2 and 3,
        // and k = 5 gives row 3, column 3. Row 0 is left alone, and columns 0 and 1 are only read,
        // for x and y.
        const int row = 1 + k / 2, col = 2 + k % 2;
        const std::int32_t x = grid->cell(0, row).toInt(), y = grid->cell(1, row).toInt();
        // Each column has its own term. With x = 2, y = 1, A = 2 and B = 3, column 2 gets 2 * 8 +
        // 3 * 3 = 25. With C = 1 and D = 4, column 3 gets 4 - 2 + 1 * 1 = 3.
        const std::int32_t value = col == 2 ? unit3::A * x * x * x + unit3::B * (y + 2) : unit3::D - x + unit3::C * y * y;
        // A wrong value is the right one plus 1, so it can never be right by chance. `wrong` = 0
        // fills the table correctly and `wrong` = 6 leaves no value right.
        grid->setCell(col, row, QString::number(k < wrong ? value + 1 : value));
    }
    Click(Form3, "Button1");
}

TEST_F(StartPageTest, TilesStandInReadingOrderNamedAsTheirMenuEntries)
{
    EXPECT_EQ(Child<QLabel>(Form1, "algebra7Heading")->text(), "Algebra 7");
    EXPECT_EQ(Child<QLabel>(Form1, "algebra8Heading")->text(), "Algebra 8");
    // Must list the menu entries in the registry's order, which is not the order of their numbers.
    // The loop below indexes this list by tile, so a trainer added to the registry needs its entry
    // here too.
    const std::vector<QAction *> entries = {Form1->MenuItem4,  Form1->MenuItem5,  Form1->MenuItem11, Form1->MenuItem10,
                                            Form1->MenuItem13, Form1->MenuItem7,  Form1->MenuItem12, Form1->MenuItem8};
    const std::vector<Tile *> tiles = Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // The menu text carries an ampersand that marks its access key. The tile shows the plain
        // name, so the mark is removed before comparing.
        EXPECT_EQ(tiles[i]->text(), entries[i]->text().remove(QLatin1Char('&')));
        EXPECT_EQ(Accessible(tiles[i], QAccessible::Name), tiles[i]->text());
        // Reading order: left to right, then down.
        if (i % 2 == 1) {
            // The checks assume two columns, as at the window's size in this test: an odd index is
            // the right-hand neighbour of the tile before it, and the tile two places back is in
            // the row above.
            EXPECT_LT(tiles[i - 1]->x(), tiles[i]->x());
            EXPECT_EQ(tiles[i - 1]->y(), tiles[i]->y());
        }
        if (i >= 2) {
            EXPECT_GT(tiles[i]->y(), tiles[i - 2]->y());
        }
    }
    EXPECT_EQ(Form1->saveProgressButton->text(), "Fortschritt als CSV speichern …");
    EXPECT_EQ(Form1->clearProgressButton->text(), "Fortschritt löschen …");
    EXPECT_EQ(Form1->worksheetButton->text(), "Arbeitsblatt drucken …");

    EXPECT_EQ(Form1->progressButton->text(), "&Fortschritt …");

    QStringList order;
    QWidget *w = Form1->equationsTile;
    // Starts at the first tile and collects sixteen widgets that accept Tab, skipping labels and
    // containers. The focus chain is a ring, so the inner loop ends at the latest when it is back
    // at a widget with Tab focus. Only the focus policy counts here, not whether a widget is
    // enabled, so continueButton is found even while it is disabled.
    for (int i = 0; i < 16; ++i, w = w->nextInFocusChain()) {
        while (!(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
        order << w->objectName();
    }
    EXPECT_EQ(order, QStringList({"equationsTile", "substitutionTile", "graphTile", "functionEquationTile",
                                  "twoPointsTile", "proportionalTile", "slopeTile", "interceptTile", "progressButton",
                                  "saveProgressButton", "clearProgressButton", "worksheetButton", "continueButton",
                                  "switchPupilButton", "renamePupilButton", "repeatButton"}));
    // The role lets a screen reader's user jump from heading to heading instead of hearing just
    // plain text.
    for (const char *heading : {"algebra7Heading", "algebra8Heading"})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Child<QLabel>(Form1, heading))->role(), QAccessible::Heading);
}

TEST_F(StartPageTest, EachTileOpensItsTrainerByMouseEnterAndSpace)
{
    struct Case {
        Tile *tile;
        QWidget *form;
        const char *title;
    };
    // Several tiles share Form4 or Form5, so the window alone does not tell whether the right
    // trainer opened; the title does. Titles can differ from the tile's own text, for instance
    // "Steigung berechnen" for the tile named "Steigung ausrechnen".
    const Case cases[] = {
        {Form1->equationsTile, Form2, "Gleichungen"},
        {Form1->substitutionTile, Form3, "Einsetzungsgleichheit"},
        {Form1->graphTile, Form4, "Graph einer lineare Funktion zeichnen"},
        {Form1->functionEquationTile, Form4, "Funktionsgleichung linearer Funktionen"},
        {Form1->twoPointsTile, Form4, "Von zwei Punkten zu linearen Funktionen"},
        {Form1->proportionalTile, Form4, "Proportionale Funktionen"},
        {Form1->slopeTile, Form5, "Steigung berechnen"},
        {Form1->interceptTile, Form5, "y-Achsenabschnitt berechnen"},
    };
    // Return and Enter are different keys in Qt: the Enter key of the number pad arrives as
    // Key_Enter with the keypad modifier, so a tile that handled Key_Return alone would fail here.
    const std::pair<const char *, std::function<void(Tile *)>> ways[] = {
        {"mouse", [](Tile *tile) { QTest::mouseClick(tile, Qt::LeftButton); }},
        {"Return", [](Tile *tile) { QTest::keyClick(tile, Qt::Key_Return); }},
        {"Enter", [](Tile *tile) { QTest::keyClick(tile, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Space", [](Tile *tile) { QTest::keyClick(tile, Qt::Key_Space); }},
    };
    for (const Case &c : cases)
        for (const auto &[way, press] : ways) {
            SCOPED_TRACE(std::string(c.title) + " by " + way);
            // The mode of the window opened before must not linger.
            Form4->setWindowTitle(QString());
            Form5->setWindowTitle(QString());
            // The first function opens the window; the second receives it while it is modal. The
            // same pattern is used throughout for anything that runs a dialog.
            WhileModal([&] { press(c.tile); },
                       [&](QWidget *modal) {
                           EXPECT_EQ(modal, c.form);
                           EXPECT_EQ(modal->windowTitle(), QString::fromUtf8(c.title));
                       });
        }
    // Other keys do not open a tile.
    QTest::keyClick(Form1->equationsTile, Qt::Key_A);
    // Return opens a tile by itself, but not together with Ctrl.
    QTest::keyClick(Form1->equationsTile, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(StartPageTest, RecordOpensOnceThePageIsPainted)
{
    // The fixture has already shown the window. Hiding it again holds back the paint that the
    // start is to wait for.
    Form1->hide();
    Form1->completeStartAfterFirstPaint(UserProgressPath());
    // Events are handled while the window is hidden, which shows that it is the paint, and not
    // simply the next turn of the event loop, that opens the record.
    QCoreApplication::processEvents();
    EXPECT_EQ(Progress(), nullptr);
    EXPECT_EQ(Form1->equationsTile->detail(), "");
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    // Being exposed does not mean that the record is open yet, so this waits for it, for up to
    // five seconds.
    ASSERT_TRUE(QTest::qWaitFor([] { return Progress() != nullptr; }, 5000));
    EXPECT_EQ(Record(Form1->equationsTile), kNoTaskToday);
}

// The program's start: the main window alone, the rest after its first paint.
void StartAsTheProgramDoes()
{
    // Removes the windows and the record made so far, so that only the main window exists
    // afterwards and Form2 to Form5 are null until the start completes. Form1 is then a new
    // object: tile or button pointers taken before this call must not be used after it.
    DestroyForms();
    CloseProgress();
    CreateMainWindow();
    Form1->completeStartAfterFirstPaint(UserProgressPath());
}

TEST_F(StartPageTest, TrainerWindowsFollowTheFirstPaintWithTheSameTasks)
{
    // Each reading of the clock gives the next tick, so the draws that follow
    // tell how often the windows reseeded as well as what came between.
    std::uint32_t reads = 0;
    // The first reading gives 4711, the next 4712, and so on. `reads` is reset before each of the
    // two starts, so both get the same ticks in the same order and their draws can be compared.
    SetTickSource([&reads] { return 4711 + reads++; });
    // Called on the spot, this keeps two values from a start that makes all windows at once: how
    // often the clock was read, and the next random number. The second depends on the seed and on
    // every draw made since, so a changed order or an extra draw would show.
    const auto madeAtOnce = [&] {
        reads = 0;
        DestroyForms();
        CreateForms();
        return std::pair(reads, RandomBelow(1000000));
    }();

    reads = 0;
    StartAsTheProgramDoes();
    // Hidden at once, so that the following events cannot include a first paint and the null
    // checks below are meaningful.
    Form1->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(Form2, nullptr) << "made before the first paint";
    EXPECT_EQ(Form5, nullptr);
    EXPECT_EQ(Progress(), nullptr);
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    // Once Form5 is there, the other windows, the record and the tile texts are expected without
    // any further wait, so they belong to the same step after the paint.
    ASSERT_TRUE(QTest::qWaitFor([] { return Form5 != nullptr; }));
    // Making the windows later must not change the pupil's tasks: the same number of clock
    // readings and the same next draw as when all windows are made at once.
    EXPECT_EQ(std::pair(reads, RandomBelow(1000000)), madeAtOnce);
    for (QWidget *form : std::initializer_list<QWidget *>{Form2, Form3, Form4, Form5})
        EXPECT_FALSE(form->isVisible()) << form->objectName().toStdString();
    EXPECT_NE(Progress(), nullptr);
    EXPECT_EQ(Record(Form1->equationsTile), kNoTaskToday);
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST_F(StartPageTest, ATrainerOpenedBeforeTheFirstPaintMakesTheWindowsFirst)
{
    const struct {
        const char *way;
        std::function<void()> press;
        // A function and not a pointer, because every case starts the program anew. The windows
        // are null or about to be destroyed when this table is built, so they are looked up only
        // once the trainer is open. `press` looks up Form1 late for the same reason.
        std::function<QWidget *()> form;
        const char *title;
    } cases[] = {
        {"menu entry", [] { Form1->MenuItem11->trigger(); }, [] { return Form4; }, "Graph einer lineare Funktion zeichnen"},
        {"menu entry", [] { Form1->MenuItem5->trigger(); }, [] { return Form3; }, "Einsetzungsgleichheit"},
        {"tile", [] { Form1->equationsTile->click(); }, [] { return Form2; }, "Gleichungen"},
        {"Enter on a tile", [] { QTest::keyClick(Form1->interceptTile, Qt::Key_Return); }, [] { return Form5; },
         "y-Achsenabschnitt berechnen"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.way) + " for " + c.title);
        StartAsTheProgramDoes();
        // Confirms the starting point. If the windows existed already, the case would not show
        // that opening a trainer makes them.
        ASSERT_EQ(Form2, nullptr);
        WhileModal(c.press, [&](QWidget *modal) {
            EXPECT_EQ(modal, c.form());
            EXPECT_EQ(modal->windowTitle(), QString::fromUtf8(c.title));
            EXPECT_NE(Progress(), nullptr) << "a task set now would go unrecorded";
        });
    }
}

TEST_F(StartPageTest, EquationTileCountsEachTaskAsTheRulesSay)
{
    // The record has to be open before the first task. Here it is empty, so all tiles start from
    // the same text.
    Form1->openRecord(UserProgressPath());
    for (Tile *tile : Tiles())
        EXPECT_EQ(Record(tile), kNoTaskToday);
    WhileModal([] { QTest::mouseClick(Form1->equationsTile, Qt::LeftButton); },
               [](QWidget *) {
                   Click(Form2, "Button1");  // no task yet: nothing to count
                   Answer(NewEquation());
                   ASSERT_TRUE(Form2->Label10->caption().startsWith("Alles richtig.")) << "right at once";
                   // A wrong answer and then the right one for the same equation counts as right
                   // later.
                   int x = NewEquation();
                   Answer(x + 1);
                   Answer(x);
                   x = NewEquation();
                   // Reports the hint straight to the practice object instead of clicking a
                   // button. The right answer after it counts as right later, although it is the
                   // first one given.
                   Form2->practice.hintShown();
                   Answer(x);
                   NewEquation();
                   // Showing the solution is enough for the task to count, even without an answer.
                   Form2->practice.solutionShown();
                   NewEquation();
                   Form2->practice.hintShown();  // a hint alone does not count
                   // Checked once, wrong, and then replaced by a new equation: this task counts as
                   // open.
                   x = NewEquation();
                   Answer(x + 1);
                   NewEquation();  // left open; the new one is never checked
                   // The tile changes only when the trainer's window closes, so it still has its
                   // old text here.
                   EXPECT_EQ(Record(Form1->equationsTile), kNoTaskToday) << "counted before the window closed";
               });
    // Seven equations were set and five count: one right at once, two later (one after a mistake,
    // one after a hint), one with its solution, one left wrong. The one with only a hint and the
    // last, unchecked one are left out.
    EXPECT_EQ(Record(Form1->equationsTile),
              "Heute: 5 Aufgaben, 1 auf Anhieb richtig, 2 später richtig, 1 mit Lösungsweg, 1 offen");
    // The glance is the short form on the tile itself; it gives just the total and the tasks right
    // at once.
    EXPECT_EQ(Form1->equationsTile->glance(), "Heute 5 · 1 auf Anhieb");
    // The equation tile is compared with itself and so passes; the loop is there to show that no
    // other trainer's count has moved.
    for (Tile *tile : Tiles())
        EXPECT_EQ(Record(tile), tile == Form1->equationsTile ? Record(tile) : kNoTaskToday);

    // Reopened, the window shows the task set last, still to be done.
    WhileModal([] { QTest::keyClick(Form1->equationsTile, Qt::Key_Space); },
               [](QWidget *) { Answer(NewEquation()); });
    // One more task, right at once, turns 5 and 1 into 6 and 2. The equation left unchecked before
    // closing still does not count, as it was replaced without an answer.
    EXPECT_EQ(Record(Form1->equationsTile),
              "Heute: 6 Aufgaben, 2 auf Anhieb richtig, 2 später richtig, 1 mit Lösungsweg, 1 offen");
}

TEST_F(StartPageTest, ValueTableTileCountsSixOfSixAsAllRight)
{
    Form1->openRecord(UserProgressPath());
    WhileModal([] { QTest::mouseClick(Form1->substitutionTile, Qt::LeftButton); },
               [](QWidget *) {
                   Click(Form3, "Button2");
                   FillTable(0);
                   ASSERT_EQ(Form3->Label1->caption(), "6 von 6 Werten richtig.");
                   Click(Form3, "Button2");
                   FillTable(1);
                   FillTable(0);
                   Click(Form3, "Button2");
                   // All six values are wrong and the table is not filled again, so this third
                   // task stays open. Together with the one right at once and the one corrected
                   // after a single wrong value, that makes the three below.
                   FillTable(6);
               });
    EXPECT_EQ(Record(Form1->substitutionTile),
              "Heute: 3 Aufgaben, 1 auf Anhieb richtig, 1 später richtig, 0 mit Lösungsweg, 1 offen");
}

// A trainer of the graph and slope windows as a pupil works it: a new task,
// and an answer right or wrong; each answer is checked after it is given.
struct Worked {
    Tile *tile;
    QWidget *form;
    // Enters the answer but does not check it; the caller clicks Button2 afterwards. It reads the
    // task at the moment it is called, so it has to follow the click that sets the task.
    std::function<void(bool right)> answer;
};

// Types the value as exact text instead of a rounded decimal, so a fraction is not marked wrong
// because of rounding.
void TypeNumber(QWidget *form, const char *field, Rational value)
{
    Type(form, field, QString::fromStdString(RationalText(value)));
}

// A click on the drawing at a point in units.
void ClickUnits(TPoint at)
{
    // The click goes to Form4 itself, so the pixels are counted from the window's corner. The
    // plane helpers turn units into these pixels.
    QTest::mouseClick(Form4, Qt::LeftButton, Qt::NoModifier, QPoint(plane::PixelX(at.X), plane::PixelY(at.Y)));
}

std::vector<Worked> GraphAndSlopeTrainers()
{
    using namespace unit4;
    // Despite its name it gives the whole line: the slope trainer takes `a` from it and the
    // intercept trainer takes `b`. The lambdas below capture it by copy, because they outlive this
    // function.
    auto slopeOf = [] { return LineThroughPoints(Form5->P, Form5->Q); };
    return {
        {Form1->graphTile, Form4,
         [](bool right) {
             // (0 | c) and a second point of the line inside the grid; wrong: one unit above the first.
             const auto m = static_cast<std::int32_t>(M.Num());
             // Chooses the neighbour whose point stays within 5 units. With m = 3 and C = 4, x = 1
             // would give 7, so x = -1 is taken and the point is (-1 | 1). Only the numerator of M
             // is used, so this needs a whole-number slope.
             const int x = std::abs(m + Form4->C) <= 5 ? 1 : -1;
             // A wrong first point is normally one unit higher, but at C = 5 it is one unit lower
             // so that the click stays inside the grid. The second point is right in either case,
             // so the answer fails because of this one alone.
             ClickUnits({0, Form4->C + (right ? 0 : Form4->C < 5 ? 1 : -1)});
             ClickUnits({x, m * x + Form4->C});
         }},
        {Form1->functionEquationTile, Form4,
         [](bool right) {
             Type(Form4, "Edit1", QString::fromStdString(RationalText(X1)));
             Type(Form4, "Edit2", QString::number(right ? Form4->YA : Form4->YA + 1));
         }},
        {Form1->twoPointsTile, Form4,
         [](bool right) {
             const Linear line = LineThroughPoints(PointP, PointQ);
             // Only this first field is made wrong; the other field always gets its right value.
             TypeNumber(Form4, "Edit1", right ? line.a : Rational(99));
             TypeNumber(Form4, "Edit2", line.b);
         }},
        {Form1->proportionalTile, Form4,
         [](bool right) {
             const Rational m = OriginLine.m;
             // This trainer sets two kinds of task: one is answered by typing a number, the other
             // by clicking a point. The flag is read for each answer, as it can change with each
             // new task.
             if (!OriginLine.drawing)
                 return TypeNumber(Form4, "Edit1", right ? m : Rational(99));
             // The lattice point (den | num) lies on the line; one unit nearer the x-axis does not.
             const int num = static_cast<int>(m.Num()), den = static_cast<int>(m.Den());
             // For m = -3/2 the right point is (2 | -3) and the wrong one (2 | -2); for m = 2 they
             // are (1 | 2) and (1 | 1).
             ClickUnits({den, right ? num : num - (num > 0 ? 1 : -1)});
         }},
        {Form1->slopeTile, Form5,
         [slopeOf](bool right) {
             // The two differences are always typed correctly, and only the result can be wrong.
             // For P(1|2) and Q(3|5) the fields get 3 and 2, and the result is 3/2.
             Type(Form5, "Edit2", QString::number(Form5->Q.Y - Form5->P.Y));
             Type(Form5, "Edit3", QString::number(Form5->Q.X - Form5->P.X));
             TypeNumber(Form5, "Edit1", right ? slopeOf().a : Rational(99));
         }},
        {Form1->interceptTile, Form5,
         [slopeOf](bool right) { TypeNumber(Form5, "Edit1", right ? slopeOf().b : Rational(99)); }},
    };
}

TEST_F(StartPageTest, GraphAndSlopeTilesCountEachTaskAsTheRulesSay)
{
    Form1->openRecord(UserProgressPath());
    for (const Worked &trainer : GraphAndSlopeTrainers()) {
        SCOPED_TRACE(trainer.tile->text().toStdString());
        WhileModal([&] { QTest::mouseClick(trainer.tile, Qt::LeftButton); },
                   [&](QWidget *) {
                       QWidget *form = trainer.form;
                       // Gives the answer and checks it, so that the steps below read as the
                       // pupil's own actions.
                       auto answer = [&](bool right) {
                           trainer.answer(right);
                           Click(form, "Button2");
                       };
                       // No task yet: nothing to count. (The slope window keeps its points
                       // for the other mode, where they are a task already.)
                       if (!(form == Form5 ? Form5->hasTask() : Form4->hasTask()))
                           Click(form, "Button2");
                       // Sets a new task, replacing points that the slope window may have kept.
                       // The steps from here give the same five results as the equation test:
                       // right at once, corrected after a mistake, solution shown, right after a
                       // hint, and left wrong.
                       Click(form, "Button3");
                       answer(true);
                       Click(form, "Button3");
                       answer(false);
                       answer(true);
                       Click(form, "Button3");
                       Click(form, "Loesungsweg");
                       Click(form, "Button3");
                       Click(form, "Hinweis");  // right after a hint: not at once
                       answer(true);
                       Click(form, "Button3");
                       Click(form, "Hinweis");  // a hint alone does not count
                       Click(form, "Button3");
                       answer(false);
                       Click(form, "Button3");  // left open; the new one is never checked
                   });
        // Four of these trainers share one window and two share another. The same total on each
        // tile shows that tasks are kept apart by trainer and not by window.
        EXPECT_EQ(Record(trainer.tile).toStdString(),
                  "Heute: 5 Aufgaben, 1 auf Anhieb richtig, 2 später richtig, 1 mit Lösungsweg, 1 offen");
    }
    // None of the thirty tasks counted above may show up under a trainer that was not used.
    EXPECT_EQ(Record(Form1->equationsTile), kNoTaskToday);
}

TEST_F(StartPageTest, RecordSurvivesARestart)
{
    Form1->openRecord(UserProgressPath());
    // The answers are given without opening the windows, so what the tiles show after the restart
    // can only come from the file.
    Answer(NewEquation());
    Click(Form3, "Button2");
    // Two of the six values are wrong and are not corrected, so this task comes back as open.
    FillTable(2);
    // The program ends and starts anew, on the same data folder.
    DestroyForms();
    CloseProgress();
    CreateForms();
    Form1->openRecord(UserProgressPath());
    EXPECT_EQ(Record(Form1->equationsTile),
              "Heute: 1 Aufgabe, 1 auf Anhieb richtig, 0 später richtig, 0 mit Lösungsweg, 0 offen");
    EXPECT_EQ(Record(Form1->substitutionTile),
              "Heute: 1 Aufgabe, 0 auf Anhieb richtig, 0 später richtig, 0 mit Lösungsweg, 1 offen");
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("Quadrilo/fortschritt.sqlite"))));
    // An ordinary opening has nothing to report, so the message line stays hidden.
    EXPECT_FALSE(Form1->messageLabel->isVisible());
}

TEST_F(StartPageTest, ADamagedOrUnwritableRecordIsToldOnce)
{
    struct Case {
        const char *name;
        QString file;  // a file written where the record or its folder would be
        const char *told;
    };
    // In the first case, text that is no database lies where the record belongs. In the second, a
    // plain file has the name of the record's folder, so the folder cannot be made and nothing can
    // be stored.
    const Case cases[] = {
        {"damaged", UserProgressPath(), "war beschädigt"},
        {"unwritable", m_dir.filePath(QStringLiteral("Quadrilo")), "nicht gespeichert"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The record of the case before must be closed before its files are removed.
        CloseProgress();
        // What the previous case left under this name may be a folder or a plain file, so both
        // ways of removing it are tried.
        QDir(m_dir.filePath(QStringLiteral("Quadrilo"))).removeRecursively();
        QFile::remove(m_dir.filePath(QStringLiteral("Quadrilo")));
        QDir().mkpath(m_dir.path());
        QFile file(c.file);
        // For the damaged record this makes the folder Quadrilo; for the other case it is only the
        // data folder, so that Quadrilo itself can be written as a file.
        QDir().mkpath(QFileInfo(c.file).absolutePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kein Fortschritt");
        file.close();

        Announcements heard;
        Form1->openRecord(UserProgressPath());
        const std::vector<QString> spoken = heard.afterEvents();
        ASSERT_EQ(spoken.size(), 1u);
        EXPECT_TRUE(spoken[0].contains(QString::fromUtf8(c.told))) << spoken[0].toStdString();
        EXPECT_TRUE(Form1->messageLabel->isVisible());
        // The message on the page and the announcement have to say the same, once the text is put
        // into its spoken form.
        EXPECT_EQ(SpokenText(Form1->messageLabel->text()), spoken[0]);
        // The record still counts, and the news is not told again.
        WhileModal([] { QTest::mouseClick(Form1->equationsTile, Qt::LeftButton); },
                   [](QWidget *) { Answer(NewEquation()); });
        // `heard` keeps everything since it was made, so a size that is still 1 means that the
        // finished task brought no second message.
        EXPECT_EQ(heard.afterEvents().size(), 1u);
        // Holds in both cases: even where the file cannot be written, today's tasks are still
        // counted while the program runs.
        EXPECT_EQ(Record(Form1->equationsTile),
                  "Heute: 1 Aufgabe, 1 auf Anhieb richtig, 0 später richtig, 0 mit Lösungsweg, 0 offen");
    }
}

TEST_F(StartPageTest, ClearingAsksFirst)
{
    Form1->openRecord(UserProgressPath());
    Answer(NewEquation());
    // The task was answered without opening the window, and tiles are otherwise refreshed when a
    // trainer closes. So the page is told to show the record now.
    Form1->showRecord();
    const auto answer = [](const char *button) {
        WhileModal([] { QTest::mouseClick(Form1->clearProgressButton, Qt::LeftButton); },
                   [button](QWidget *modal) {
                       EXPECT_EQ(modal->objectName(), "clearProgressQuestion");
                       Click(modal, button);
                   });
    };
    // "No" has to come first, because only a record that still exists can show that nothing was
    // deleted.
    answer("clearProgressNo");
    EXPECT_TRUE(Record(Form1->equationsTile).startsWith("Heute: 1 Aufgabe"));
    answer("clearProgressYes");
    EXPECT_EQ(Record(Form1->equationsTile), kNoTaskToday);
    EXPECT_EQ(Form1->messageLabel->text(), "Der Fortschritt ist gelöscht.");
}

TEST_F(StartPageTest, SavesTheRecordAsCsvWhereThePupilChooses)
{
    Form1->openRecord(UserProgressPath());
    Answer(NewEquation());
    // Puts the equation together from its two sides on the window, to compare it with the task
    // column of the file. Neither side may contain a semicolon, since the line is split at
    // semicolons below.
    const QString task = Form2->Label1->caption() + " = " + Form2->Label3->caption();
    const QString csv = m_dir.filePath(QStringLiteral("meine Übungen.csv"));
    WhileModal([] { QTest::mouseClick(Form1->saveProgressButton, Qt::LeftButton); },
               [&](QWidget *modal) {
                   auto *dialog = qobject_cast<QFileDialog *>(modal);
                   ASSERT_NE(dialog, nullptr);
                   EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
                   // The pupil types the file's whole path and presses Enter.
                   auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                   ASSERT_NE(name, nullptr);
                   // A whole path replaces the suggested name and so also decides the folder.
                   name->setText(csv);
                   QTest::keyClick(name, Qt::Key_Return);
               });
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << Form1->messageLabel->text().toStdString();
    const QByteArray bytes = file.readAll();
    // The file starts with the three bytes of the UTF-8 byte order mark, by which spreadsheet
    // programs recognise the umlauts. They are cut off before the text is split.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    // The header, one task, and an empty piece after the last line break: the file ends with a
    // line break, and splitting leaves that piece behind it.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "Zeit;Trainer;Stufe;Aufgabe;Ergebnis;Hinweise;Lösungsweg gezeigt;Erster benannter Fehler;Name");
    const QStringList fields = lines[1].split(QLatin1Char(';'));
    ASSERT_EQ(fields.size(), 9);
    // The time differs with every run, so it is only checked to be a valid ISO date; the other
    // eight fields are compared exactly.
    EXPECT_TRUE(QDateTime::fromString(fields[0], Qt::ISODate).isValid()) << fields[0].toStdString();
    EXPECT_EQ(fields.mid(1), QStringList({"Gleichungen", "mittel", task, "auf Anhieb richtig", "0", "nein", "", "Ich"}));
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(Form1->messageLabel->text(), QStringLiteral("Der Fortschritt steht jetzt in „%1“.").arg(csv));
}

// A long export shows its progress and can be cancelled; then there is no file.
TEST_F(StartPageTest, CancelsALongCsvExportAndLeavesNoFile)
{
    Form1->openRecord(UserProgressPath());
    {
        // Fills the record through a connection of its own. The block ends before removeDatabase,
        // because Qt wants no query or database object to be using a connection when it is
        // removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(UserProgressPath());
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // The recursive query counts from 1 to 30000 and inserts a row for each number, using it
        // as the id. So many rows keep the export busy long enough for the progress dialog to
        // appear. The table exists because the record was opened first.
        ASSERT_TRUE(query.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
            "INSERT INTO attempts (id, time, trainer, task, result, hints, solution_shown, first_mistake) "
                                   "SELECT i, '2025-03-14T10:22:05+01:00', 'Gleichungen', '-2x = 4', 'offen', 0, 0, '' "
            "FROM n")))
            << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    const QString csv = m_dir.filePath(QStringLiteral("abgebrochen.csv"));
    bool sawProgress = false;
    QTimer cancel;
    // The progress dialog appears only after the file dialog has been accepted, when the callback
    // below can no longer reach it. The timer looks for it among the top-level windows while the
    // export lets events through.
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *progress = qobject_cast<QProgressDialog *>(window); progress && progress->isVisible()) {
                sawProgress = true;
                EXPECT_EQ(progress->objectName(), "csvProgressDialog");
                // Makes sure that the export is cancelled halfway and not when it is already
                // finished.
                EXPECT_LT(progress->value(), progress->maximum());
                auto *button = progress->findChild<QPushButton *>();
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->text(), "&Abbrechen");
                QTest::mouseClick(button, Qt::LeftButton);
                // One click is enough; otherwise the timer would go on looking with every turn of
                // the event loop.
                cancel.stop();
            }
    });
    WhileModal([] { QTest::mouseClick(Form1->saveProgressButton, Qt::LeftButton); },
               [&](QWidget *modal) {
                   auto *name = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                   ASSERT_NE(name, nullptr);
                   name->setText(csv);
                   // Started before the Return key, because that key press starts the export and
                   // the timer has to be running by then.
                   cancel.start(0);
                   QTest::keyClick(name, Qt::Key_Return);
               });
    // The checks on the dialog run only if the timer found it, so this shows that they ran at all.
    EXPECT_TRUE(sawProgress);
    EXPECT_FALSE(QFile::exists(csv));
    EXPECT_EQ(Form1->messageLabel->text(),
              QStringLiteral("Das Speichern wurde abgebrochen; „%1“ wurde nicht geschrieben.").arg(csv));
}

// Another program holds the record when it opens: the start page says so, the
// task done meanwhile counts, and once the lock ends it is written by itself
// and the start page says that too.
TEST_F(StartPageTest, ARecordLockedByAnotherProgramIsWrittenWhenTheLockEnds)
{
    Form1->openRecord(UserProgressPath());
    Answer(NewEquation());
    // Leaves one finished task in the file and lets go of it, so that the other connection can
    // take the lock.
    CloseProgress();
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otherProgram"));
        other.setDatabaseName(UserProgressPath());
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        // In this mode SQLite keeps its file lock even after a transaction ends, until the
        // connection is closed. Together with BEGIN EXCLUSIVE it keeps other connections from
        // reading as well as writing.
        ASSERT_TRUE(lock.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        ASSERT_TRUE(lock.exec(QStringLiteral("SELECT count(*) FROM attempts")));

        Announcements heard;
        Form1->openRecord(UserProgressPath());
        const QString locked = QStringLiteral("Ein anderes Programm hält die Datei „%1“ gerade gesperrt. Quadrilo "
                                              "bewahrt die Aufgaben bis dahin auf und speichert sie, sobald die Datei "
                                              "frei ist.")
                                   .arg(QDir::toNativeSeparators(UserProgressPath()));
        EXPECT_EQ(heard.afterEvents(), std::vector<QString>{locked});
        EXPECT_EQ(Form1->messageLabel->text(), locked);
        WhileModal([] { QTest::mouseClick(Form1->equationsTile, Qt::LeftButton); },
                   [](QWidget *) { Answer(NewEquation() + 1); });
        // Only this run's task can be counted while the file cannot even be read.
        EXPECT_EQ(Record(Form1->equationsTile),
                  "Heute: 1 Aufgabe, 0 auf Anhieb richtig, 0 später richtig, 0 mit Lösungsweg, 1 offen");
        lock.exec(QStringLiteral("COMMIT"));
        lock.finish();
        // COMMIT alone would not free the file in exclusive mode. The statement is finished and
        // the connection closed, and only then is the lock gone.
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("otherProgram"));
    const QString written = QStringLiteral("Die aufbewahrten Aufgaben sind jetzt gespeichert.");
    // Nothing is clicked here: the kept task has to be written by the program itself. Ten seconds
    // leave time for its next attempt.
    ASSERT_TRUE(QTest::qWaitFor([&written] { return Form1->messageLabel->text() == written; }, 10000))
        << Form1->messageLabel->text().toStdString();
    // The earlier task from the file and the one kept in memory now count together: one right at
    // once, one open.
    EXPECT_EQ(Record(Form1->equationsTile),
              "Heute: 2 Aufgaben, 1 auf Anhieb richtig, 0 später richtig, 0 mit Lösungsweg, 1 offen");
    // Reads the file afresh, which shows that the kept task was really stored and is not just
    // still in memory.
    CloseProgress();
    Form1->openRecord(UserProgressPath());
    EXPECT_EQ(Record(Form1->equationsTile),
              "Heute: 2 Aufgaben, 1 auf Anhieb richtig, 0 später richtig, 0 mit Lösungsweg, 1 offen");
}

} // namespace

TEST_F(StartPageTest, TilesUseTheWidthInTwoToFourColumnsAndNothingIsCut)
{
    Form1->openRecord(UserProgressPath());
    // The widths of the window at 100 % and at the largest size that fits on
    // screens of 1366 and 1920 pixels (1920 at 150 %: 1280), and the restored size.
    const struct {
        int width;
        int columns;
    } cases[] = {{648, 2}, {1000, 3}, {1280, 4}, {1366, 4}, {1920, 4}};
    for (const auto &c : cases) {
        Form1->resize(c.width, 700);
        // The layout places the tiles anew only when events are handled, so positions read before
        // this would belong to the previous width.
        QApplication::processEvents();
        const QWidget *page = Form1->startPage->widget();
        const int right = page->width() - page->layout()->contentsMargins().right();
        // Algebra 8's tiles: the first row holds as many as there are columns.
        std::set<int> lefts;
        int widest = 0;
        for (Tile *tile : Tiles()) {
            const std::string at = std::to_string(c.width) + " " + tile->text().toStdString();
            // Collects the left edges in the row of the graph tile, the first under its heading.
            // Their number is the number of columns, whatever the tiles' widths.
            if (tile->y() == Form1->graphTile->y())
                lefts.insert(tile->x());
            widest = std::max(widest, tile->geometry().right());
            EXPECT_LE(tile->geometry().right(), right) << at;
            const QFontMetrics metrics = tile->fontMetrics();
            EXPECT_LE(metrics.horizontalAdvance(tile->text()), tile->lineRect(0).width()) << at;
            // Measured with a long text of three-digit counts instead of the current one, so that
            // a busy day still fits on the tile.
            EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Heute 999 · 999 auf Anhieb")),
                      tile->lineRect(2).width())
                << at;
            EXPECT_TRUE(tile->rect().contains(tile->pictureRect())) << at;
            EXPECT_LE(tile->pictureRect().right(), tile->lineRect(0).left()) << at;
            EXPECT_LE(tile->lineRect(2).bottom(), tile->height()) << at;
            for (Tile *other : Tiles())
                EXPECT_TRUE(other == tile || !other->geometry().intersects(tile->geometry())) << at;
        }
        EXPECT_EQ(static_cast<int>(lefts.size()), c.columns) << c.width;
        // The tiles of a full row reach the page's right margin, less a rounding.
        EXPECT_GE(widest, right - c.columns) << c.width;
        // The last button must lie within the page's height, so that scrolling can reach it.
        EXPECT_LE(Form1->worksheetButton->geometry().bottom(), page->height()) << c.width;
    }
}

TEST_F(StartPageTest, ContinueOpensTheTrainerUsedLast)
{
    Form1->openRecord(UserProgressPath());
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    // The new record names no trainer to go on with, so the button is off.
    EXPECT_FALSE(Form1->continueButton->isEnabled());
    // Opening and closing the window is enough for it to become the trainer used last; no task is
    // set in it.
    WhileModal([] { Form1->MenuItem12Click(); }, [](QWidget *) {});
    // The button uses the trainer's name from the menu, while the window's title below has its own
    // wording.
    EXPECT_EQ(Form1->continueButton->text(), "&Weiter üben: Steigung ausrechnen");
    EXPECT_EQ(Form1->continueButton->shortcut(), QKeySequence(Qt::ALT | Qt::Key_W));
    QWidget *opened = nullptr;
    WhileModal([] { QTest::keyClick(Form1->continueButton, Qt::Key_Space); },
               [&opened](QWidget *modal) { opened = modal; });
    EXPECT_EQ(opened, Form5);
    EXPECT_EQ(Form5->windowTitle(), "Steigung berechnen");

    // After a restart, the trainer of the record's latest task.
    Click(Form3, "Button2");
    FillTable(0);
    DestroyForms();
    CloseProgress();
    CreateForms();
    Form1->openRecord(UserProgressPath());
    EXPECT_TRUE(Form1->continueButton->isEnabled());
    EXPECT_EQ(Form1->continueButton->text(), "&Weiter üben: Einsetzungsgleichheit");
}

namespace {
// A counted task of `daysAgo` days before today, noon local time.
void Keep(ProgressStore &store, int daysAgo, const char *trainer, TaskResult result, const char *mistake = "",
          const char *task = "2x = 4", const char *level = "mittel")
{
    // Builds a finished task by hand, because the trainers can only make tasks of today. The
    // defaults suit tests that care about counts alone; mistake, task and level are given where a
    // test looks at them.
    PracticeTask kept;
    kept.level = QString::fromUtf8(level);
    // Each task needs an id of its own, or the eight equal graph tasks further down could not be
    // counted as eight.
    kept.id = NewTaskId();
    // Noon keeps the date away from midnight on either side. Tasks of the same day share this
    // time, so tests should not depend on which of them is the latest.
    kept.time = QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(12, 0));
    kept.trainer = QString::fromUtf8(trainer);
    kept.task = QString::fromUtf8(task);
    kept.progress.checks = 1;
    kept.progress.result = result;
    kept.progress.firstMistake = mistake;
    store.save(kept);
}
} // namespace

TEST_F(StartPageTest, ProgressWindowCountsTheRecordsDaysTrainersAndMistakes)
{
    Form1->openRecord(UserProgressPath());
    ProgressStore &store = *Progress();
    const char *swapped = "Zähler und Nenner sind vertauscht.";
    const char *sign = "Das Vorzeichen ist falsch.";
    Keep(store, 0, trainer::kEquations, TaskResult::RightAtOnce);
    Keep(store, 0, trainer::kEquations, TaskResult::RightLater, sign, "3x = 9");
    Keep(store, 0, trainer::kSlope, TaskResult::Open, swapped, "P(1|2), Q(3|5)");
    Keep(store, 2, trainer::kSlope, TaskResult::WithSolution, swapped, "P(0|0), Q(2|1)");
    Keep(store, 29, trainer::kSlope, TaskResult::RightLater, swapped, "P(4|1), Q(5|3)");
    // Thirty days back is just outside the chart, whose thirty days include today and so reach
    // back 29 days. The task still counts in the slope trainer's row.
    Keep(store, 30, trainer::kSlope, TaskResult::RightAtOnce);  // a day before the chart
    for (int i = 0; i < 8; ++i)
        Keep(store, 40, trainer::kGraph, TaskResult::RightAtOnce);

    const ProgressReport report = MakeProgressReport(store, QDate::currentDate());
    ASSERT_EQ(report.days.counts.size(), 30u);
    EXPECT_EQ(report.days.first, QDate::currentDate().addDays(-29));
    using Day = std::array<int, 4>;
    // The four numbers are right at once, right later, with solution and open. Index 29 is today,
    // so index 27 is two days ago and index 0 the oldest day.
    EXPECT_EQ(report.days.counts[29], (Day{1, 1, 0, 1}));
    EXPECT_EQ(report.days.counts[27], (Day{0, 0, 1, 0}));
    EXPECT_EQ(report.days.counts[0], (Day{0, 1, 0, 0}));
    int all = 0;
    for (const Day &day : report.days.counts)
        all += day[0] + day[1] + day[2] + day[3];
    // Three tasks today, one two days ago and one 29 days ago; the nine older ones are not in the
    // chart.
    EXPECT_EQ(all, 5);

    ASSERT_EQ(report.trainers.size(), 8u);
    // Finds a trainer's row by its id. Without a match it gives an empty row with no tasks, so the
    // check above that there are eight rows matters for the trainer that was never practised.
    const auto row = [&report](const char *trainer) {
        for (const auto &r : report.trainers)
            if (r.id == QString::fromLatin1(trainer))
                return r;
        return ProgressReport::TrainerRow{};
    };
    EXPECT_EQ(row(trainer::kEquations).tasks, 2);
    EXPECT_EQ(row(trainer::kEquations).rightAtOnce, 1);
    EXPECT_EQ(row(trainer::kEquations).mastery, "üben");
    // All four slope tasks count, including the one too old for the chart: the trainers' table
    // covers the whole record.
    EXPECT_EQ(row(trainer::kSlope).tasks, 4);
    EXPECT_EQ(row(trainer::kGraph).mastery, "sicher");
    EXPECT_EQ(row(trainer::kGraph).level, "mittel");
    EXPECT_EQ(row(trainer::kIntercept).tasks, 0);
    EXPECT_EQ(row(trainer::kIntercept).mastery, "");

    // The most frequent first, each with its latest task.
    ASSERT_EQ(report.mistakes.size(), 2u);
    EXPECT_EQ(report.mistakes[0].mistake, QString::fromUtf8(swapped));
    // The swapped fraction was named today, 2 days ago and 29 days ago, against once for the sign.
    // The task shown with it is today's, the latest of the three.
    EXPECT_EQ(report.mistakes[0].times, 3);
    EXPECT_EQ(report.mistakes[0].task, "P(1|2), Q(3|5)");
    EXPECT_EQ(report.mistakes[1].mistake, QString::fromUtf8(sign));
    EXPECT_EQ(report.mistakes[1].task, "3x = 9");

    // The window shows the same; its table of days is the chart's text, today first.
    ProgressWindow window(Form1, report);
    EXPECT_EQ(window.daysTable->rowCount(), 30);
    // Row 0 is today and column 1 the day's total, 1 + 1 + 0 + 1 = 3. The four results follow in
    // columns 2 to 5, so row 2, column 4 is the task with solution of two days ago.
    EXPECT_EQ(window.daysTable->item(0, 1)->text(), "3");
    EXPECT_EQ(window.daysTable->item(0, 2)->text(), "1");
    EXPECT_EQ(window.daysTable->item(2, 4)->text(), "1");
    EXPECT_FALSE(window.chart->accessibleDescription().isEmpty());
    EXPECT_EQ(window.mistakesTable->item(0, 0)->text(), QString::fromUtf8(swapped));
    EXPECT_EQ(window.mistakesTable->item(0, 2)->text(), "Steigung ausrechnen: P(1|2), Q(3|5)");
    EXPECT_EQ(window.trainersTable->rowCount(), 8);

    // On paper: the tables as text in the PDF.
    const QString pdf = m_dir.filePath(QStringLiteral("fortschritt.pdf"));
    ASSERT_TRUE(window.saveAs(pdf));
    QProcess pdftotext;
    // Needs the program pdftotext on the machine. The last argument sends the text to standard
    // output, and -raw keeps it in the order in which it was drawn, so a table row stays together.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char *expected : {"Quadrilo – Fortschritt", "Nach Trainer und Stufe", "Die häufigsten Fehler",
                                 "Zähler und Nenner sind vertauscht.", "P(1|2), Q(3|5)", "auf Anhieb richtig"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(StartPageTest, ProgressTableHasARowPerTrainerAndLevelPractised)
{
    Form1->openRecord(UserProgressPath());
    ProgressStore &store = *Progress();
    using R = TaskResult;
    Keep(store, 0, trainer::kEquations, R::RightAtOnce, "", "3(x − 2) = 2x + 5", "schwer");
    Keep(store, 1, trainer::kEquations, R::RightAtOnce, "", "2x + 3 = 9", "leicht");
    Keep(store, 3, trainer::kEquations, R::RightLater, "", "4x − 1 = 7", "leicht");
    // Uses the default level, "mittel", and so gives the equations their third row.
    Keep(store, 0, trainer::kEquations, R::Open);
    Keep(store, 0, trainer::kTwoPoints, R::WithSolution, "", "P(1|2), Q(4|3)", "schwer");

    const ProgressReport report = MakeProgressReport(store, QDate::currentDate());
    QStringList rows;
    // Turns each row into one string, so that a single comparison checks the order, the levels and
    // the numbers. A trainer without tasks has no mastery text, and its string ends in a space.
    for (const auto &row : report.trainers)
        rows << QStringLiteral("%1 %2 %3 %4 %5").arg(row.id, row.level).arg(row.tasks).arg(row.rightAtOnce).arg(row.mastery);
    // Equations were practised at three levels and get three rows, from easy to hard. A trainer
    // never practised still gets one row, at "mittel", but zwei-punkte has only the level used.
    // That makes 3 + 7 = 10 rows.
    EXPECT_EQ(rows, (QStringList{"gleichungen leicht 2 1 üben", "gleichungen mittel 1 0 üben",
                                 "gleichungen schwer 1 1 üben", "einsetzen mittel 0 0 ", "graph-zeichnen mittel 0 0 ",
                                 "funktionsgleichung mittel 0 0 ", "zwei-punkte schwer 1 0 üben",
                                 "proportional mittel 0 0 ", "steigung mittel 0 0 ", "achsenabschnitt mittel 0 0 "}));

    ProgressWindow window(Form1, report);
    ASSERT_EQ(window.trainersTable->rowCount(), 10);
    EXPECT_EQ(window.trainersTable->item(0, 0)->text(), "Gleichungen");
    EXPECT_EQ(window.trainersTable->item(0, 1)->text(), "leicht");
    EXPECT_EQ(window.trainersTable->item(2, 1)->text(), "schwer");
    // On paper, the same rows.
    const QString pdf = m_dir.filePath(QStringLiteral("stufen.pdf"));
    ASSERT_TRUE(window.saveAs(pdf));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The paper uses the trainers' menu names where the report has ids. Each expected text is a
    // whole row, so the columns must also come out in this order.
    for (const char *expected : {"Gleichungen leicht 2 1 üben", "Gleichungen mittel 1 0 üben", "Gleichungen schwer 1 1 üben",
                                 "Funktionsgleichung aus zwei Punkten schwer 1 0 üben"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(StartPageTest, ProgressWindowIsReachedByKeyboard)
{
    Form1->openRecord(UserProgressPath());
    Form1->activateWindow();
    // QApplication::focusWidget() gives null while no window of the program is active, so the
    // focus check below depends on this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    // Alt+F, and Tab from the last tile.
    EXPECT_EQ(Form1->progressButton->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F));
    Form1->interceptTile->setFocus();
    QTest::keyClick(Form1->interceptTile, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->progressButton);
    WhileModal([] { QTest::keyClick(Form1->progressButton, Qt::Key_Space); },
               [](QWidget *modal) {
                   auto *window = qobject_cast<ProgressWindow *>(modal);
                   ASSERT_NE(window, nullptr);
                   // Every part is reached with Tab.
                   QSet<QString> reached;
                   QWidget *w = window->chart;
                   // Two hundred steps are meant to go round the whole ring of widgets, so it does
                   // not matter that the walk starts at the chart. The set absorbs repeated names,
                   // and disabled widgets are left out because Tab passes over them.
                   for (int i = 0; i < 200; ++i, w = w->nextInFocusChain())
                       if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
                           reached.insert(w->objectName());
                   for (const char *name : {"trainersTable", "saveButton", "printButton", "closeButton"})
                       EXPECT_TRUE(reached.contains(QString::fromLatin1(name))) << name;
               });
}
