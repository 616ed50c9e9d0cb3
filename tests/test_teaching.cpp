// What the trainers do for a pupil beyond judging: Enter walks the answer
// fields, the worked solution leaves no stale verdict, a solved task says so,
// and the teacher's two settings hold in every trainer.
#include "support.h"

#include "app/unit1.h"
#include "helpers/chance.h"
#include "helpers/plane.h"
#include "helpers/rational.h"
#include "rules/notation.h"
#include "trainers/hinthelp.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/controls.h"
#include "widgets/pointersurface.h"
#include "widgets/stringgrid.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

namespace {

using TeachingTest = ProgramTest;

// Pixels compares whole colours, so a pixel counts only when it has exactly these values. With a
// changed shade in the drawing code the checks for more than zero would fail.
const QColor kGreen(0, 128, 0);
const QColor kOrange(255, 140, 0);

// Null while no widget of the program has the keyboard focus, so a comparison with an expected
// field then fails instead of passing by accident.
QWidget *Focus() { return QApplication::focusWidget(); }

// Goes to whichever widget has the focus at that moment. A test sets the focus once and then
// presses Enter repeatedly, each press starting where the one before left the focus, so some
// widget must have it before the call.
void Enter() { QTest::keyClick(Focus(), Qt::Key_Return); }

// Pixels of a colour in the drawing area of the graph window.
int Pixels(const QColor &color)
{
    const QImage image = Form4->canvas().image();
    int count = 0;
    // The scan runs from 0 up to, but not including, the two bounds, so colour painted outside the
    // drawing area is not counted. Each comparison adds 1 for true and 0 for false.
    for (int y = 0; y < unit4::kAreaBottom; ++y)
        for (int x = 0; x < unit4::kAreaRight; ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}

QString Tipp(const HintHelp *help) { return help->tipp()->caption(); }


// Each trainer is opened through its menu entry, given a task and walked with Enter alone. Three
// of the five walks also check that the verdict label stays as it was until Enter is pressed in
// the last field.
TEST_F(TeachingTest, EnterGoesToTheNextAnswerFieldAndChecksInTheLast)
{
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [](QWidget *) {
                   Click(Form2, "Button2");
                   // Starting in Edit1, eight presses must pass through Edit2 to Edit9 in this
                   // order. The ninth press is the one that checks.
                   Form2->Edit1->setFocus();
                   for (Edit *next : {Form2->Edit2, Form2->Edit3, Form2->Edit4, Form2->Edit5, Form2->Edit6,
                                      Form2->Edit7, Form2->Edit8, Form2->Edit9}) {
                       Enter();
                       EXPECT_EQ(Focus(), next) << next->objectName().toStdString();
                   }
                   // Still empty after eight presses: moving on has not checked anything. The
                   // press that follows checks, and as no field was filled in, the verdict is that
                   // there is nothing to check yet.
                   EXPECT_EQ(Form2->Label10->caption(), "");
                   Enter();
                   EXPECT_EQ(Form2->Label10->caption(), "Es gibt noch nichts zu prüfen.");
                   EXPECT_EQ(Focus(), Form2->Edit9);
               });

    WhileModal([] { Form1->MenuItem12->trigger(); },
               [](QWidget *) {
                   Click(Form5, "Button3");
                   // Label5 shows the instruction first and the verdict later, so the text is kept
                   // here to prove that walking the fields has not replaced it.
                   const QString instruction = Form5->Label5->caption();
                   Form5->Edit2->setFocus();
                   Enter();
                   EXPECT_EQ(Focus(), Form5->Edit3);
                   Enter();
                   EXPECT_EQ(Focus(), Form5->Edit1) << "the work fields are hidden in slope mode";
                   EXPECT_EQ(Form5->Label5->caption(), instruction);
                   Enter();
                   EXPECT_TRUE(Form5->Label5->caption().startsWith("Der Zaehler ist")) << Form5->Label5->caption().toStdString();
               });
    WhileModal([] { Form1->MenuItem8->trigger(); },
               [](QWidget *) {
                   Click(Form5, "Button3");
                   Form5->Edit4->setFocus();
                   // In this mode the walk passes the work fields Edit4 to Edit8 first and ends in
                   // Edit1, the field of the answer; only the press in Edit1 checks.
                   for (Edit *next : {Form5->Edit5, Form5->Edit6, Form5->Edit7, Form5->Edit8, Form5->Edit1}) {
                       Enter();
                       EXPECT_EQ(Focus(), next) << next->objectName().toStdString();
                   }
                   Enter();
                   EXPECT_TRUE(Form5->Label5->caption().contains("c = ")) << Form5->Label5->caption().toStdString();
               });

    WhileModal([] { Form1->MenuItem10->trigger(); },
               [](QWidget *) {
                   Click(Form4, "Button3");
                   Form4->Edit1->setFocus();
                   Enter();
                   EXPECT_EQ(Focus(), Form4->Edit2);
                   Enter();
                   EXPECT_TRUE(Form4->Label1->caption().startsWith("Die Steigung ist")) << Form4->Label1->caption().toStdString();
               });

    WhileModal([] { Form1->MenuItem5->trigger(); },
               [](QWidget *) {
                   Click(Form3, "Button2");
                   StringGrid *grid = Form3->StringGrid1;
                   // Cells are addressed with the header row counted, currentRow is not: after
                   // typing in cell (2, 1) the current cell is column 3, row 0, which is cell (3,
                   // 1). From there the next Enter goes to column 2, row 1, the start of the
                   // following line.
                   TypeInCell(grid, 2, 1, QStringLiteral("1"));
                   EXPECT_EQ(grid->currentColumn(), 3);
                   EXPECT_EQ(grid->currentRow(), 0);
                   TypeInCell(grid, 3, 1, QStringLiteral("2"));
                   EXPECT_EQ(grid->currentColumn(), 2);
                   EXPECT_EQ(grid->currentRow(), 1);
                   EXPECT_EQ(Form3->Label1->caption(), "");
                   // Cell (3, 3) is the last one, so Enter checks here although the cells in
                   // between are still empty. The verdict counts all 3 rows times 2 columns, hence
                   // 6 values.
                   TypeInCell(grid, 3, 3, QStringLiteral("3"));
                   EXPECT_TRUE(Form3->Label1->caption().contains("von 6 Werten richtig")) << Form3->Label1->caption().toStdString();
               });
}

// For each trainer a wrong answer is checked first, then the worked solution is asked for. The
// ASSERT lines in between make sure that a verdict was really there; without them an empty label
// at the end would prove nothing.
TEST_F(TeachingTest, TheWorkedSolutionLeavesNoVerdictOfAnEarlierCheck)
{
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [](QWidget *) {
                   Click(Form2, "Button2");
                   Type(Form2, "Edit2", "x");
                   // Together with Edit2 the row reads x = 123456. That is wrong for any task,
                   // because the solutions the trainer can draw do not go beyond 64 in amount.
                   Type(Form2, "Edit3", "123456");
                   Click(Form2, "Button1");
                   ASSERT_EQ(Form2->Edit2->mark(), Mark::Wrong);
                   ASSERT_FALSE(Form2->Label10->caption().isEmpty());
                   Click(Form2, "Loesungsweg");
                   EXPECT_EQ(Form2->Label10->caption(), "");
                   for (Edit *edit : {Form2->Edit2, Form2->Edit3, Form2->Edit5, Form2->Edit6, Form2->Edit8, Form2->Edit9})
                       EXPECT_EQ(edit->mark(), Mark::None) << edit->objectName().toStdString();
                   // Checks the rows the solution has written. The full mark shows that the marks
                   // went because the solution replaced the answer, not because the form was
                   // emptied.
                   Click(Form2, "Button1");
                   EXPECT_TRUE(Form2->Label10->caption().startsWith("Alles richtig.")) << Form2->Label10->caption().toStdString();
               });

    WhileModal([] { Form1->MenuItem5->trigger(); },
               [](QWidget *) {
                   Click(Form3, "Button2");
                   StringGrid *grid = Form3->StringGrid1;
                   // Written into the grid directly, so the check comes from Button1 below and not
                   // from Enter in a cell.
                   grid->setCell(2, 1, QStringLiteral("123456"));
                   Click(Form3, "Button1");
                   ASSERT_EQ(grid->cellMark(2, 1), Mark::Wrong);
                   Click(Form3, "Loesungsweg");
                   EXPECT_EQ(Form3->Label1->caption(), "");
                   for (int row = 1; row <= 3; ++row)
                       for (int col : {2, 3})
                           EXPECT_EQ(grid->cellMark(col, row), Mark::None) << col << "," << row;
               });

    for (QAction *entry : {Form1->MenuItem12, Form1->MenuItem8})
        WhileModal([entry] { entry->trigger(); },
                   [](QWidget *) {
                       Click(Form5, "Button3");
                       // Read after the new task is set, since this is the text that must come
                       // back once the solution has taken the verdict off the same label.
                       const QString instruction = Form5->Label5->caption();
                       Type(Form5, "Edit1", "99");
                       Click(Form5, "Button2");
                       ASSERT_NE(Form5->Label5->caption(), instruction);
                       Click(Form5, "Loesungsweg");
                       EXPECT_EQ(Form5->Label5->caption(), instruction);
                   });

    // Two points: the pupil's orange line and the legend go with the verdict; the solution line stays.
    WhileModal([] { Form1->MenuItem13->trigger(); },
               [](QWidget *) {
                   Click(Form4, "Button3");
                   const QString instruction = Form4->Label1->caption();
                   Type(Form4, "Edit1", "7");
                   Type(Form4, "Edit2", "9");
                   Click(Form4, "Button2");
                   // The orange line must be there after the check, or the later count of 0 would
                   // hold without anything having been removed.
                   ASSERT_GT(Pixels(kOrange), 0);
                   // A QImage of its own keeps the pixels as they were after the check; what is
                   // painted on the canvas later does not change it.
                   const QImage checked = Form4->canvas().image();
                   Click(Form4, "Loesungsweg");
                   EXPECT_EQ(Form4->Label1->caption(), instruction);
                   EXPECT_EQ(Pixels(kOrange), 0);
                   EXPECT_GT(Pixels(kGreen), 0);
                   EXPECT_TRUE(Form4->drawingArea->description().contains("grüne Lösungsgerade"));
                   EXPECT_FALSE(Form4->drawingArea->description().contains("orange"));
                   // The legend stood in the strip under the grid: it names no line that is gone.
                   const QImage now = Form4->canvas().image();
                   // Counts the pixels of the strip that were orange after the check and are no
                   // longer so. A result above 0 shows both that the legend had orange in it and
                   // that this orange has gone.
                   int legend = 0;
                   for (int y = 525; y < unit4::kAreaBottom; ++y)
                       for (int x = 300; x < unit4::kAreaRight; ++x)
                           legend += checked.pixelColor(x, y) == kOrange && now.pixelColor(x, y) != kOrange;
                   EXPECT_GT(legend, 0);
               });
}

// The same button gives a numbered hint while the task is open and points to a new task once the
// solution has been shown. The loop asks for one hint before and one after, so both answers are
// seen in each trainer.
TEST_F(TeachingTest, AHintOnASolvedTaskNamesTheNewTaskKey)
{
    const struct {
        QAction *entry;
        QWidget *form;
        HintHelp *help;
        // newTask is the object name of the button to click, key the shortcut that the hint must
        // name. Form4 uses the one Button3 in four modes with four different keys, so the key has
        // to follow the mode in which the window was opened.
        const char *newTask;
        const char *key;
    } cases[] = {
        {Form1->MenuItem4, Form2, Form2->help, "Button2", "Alt+N"},
        {Form1->MenuItem5, Form3, Form3->help, "Button2", "Alt+N"},
        {Form1->MenuItem11, Form4, Form4->help, "Button3", "Alt+F"},
        {Form1->MenuItem10, Form4, Form4->help, "Button3", "Alt+G"},
        {Form1->MenuItem13, Form4, Form4->help, "Button3", "Alt+N"},
        {Form1->MenuItem7, Form4, Form4->help, "Button3", "Alt+A"},
        {Form1->MenuItem12, Form5, Form5->help, "Button3", "Alt+N"},
        {Form1->MenuItem8, Form5, Form5->help, "Button3", "Alt+N"},
    };
    for (const auto &c : cases)
        WhileModal([&] { c.entry->trigger(); },
                   [&](QWidget *) {
                       Click(c.form, c.newTask);
                       Click(c.form, "Hinweis");
                       EXPECT_TRUE(Tipp(c.help).startsWith("Hinweis 1/3: ")) << Tipp(c.help).toStdString();
                       Click(c.form, "Loesungsweg");
                       Click(c.form, "Hinweis");
                       // The whole sentence is compared, down to the full stop after the key, so a
                       // wrong key or an added hint fails.
                       EXPECT_EQ(Tipp(c.help),
                                 QStringLiteral("Die Aufgabe ist gelöst. Eine neue Aufgabe gibt es mit ") + c.key + ".")
                           << c.form->windowTitle().toStdString();
                   });
}

// All entries are opened twice, first with the setting as the fixture leaves it and then with
// taskOnOpen on. No button is clicked in between, so a task can only come from the opening itself.
TEST_F(TeachingTest, OpeningSetsATaskOnlyWithTheSetting)
{
    const struct {
        QAction *entry;
        // Called while the window is open, so it sees the state after opening and not the one at
        // the time the table is built. In unit2 and unit3 a coefficient A of 0 stands for no task.
        std::function<bool()> hasTask;
    } cases[] = {
        {Form1->MenuItem4, [] { return unit2::A != 0; }},
        {Form1->MenuItem5, [] { return unit3::A != 0; }},
        {Form1->MenuItem11, [] { return Form4->hasTask(); }},
        {Form1->MenuItem10, [] { return Form4->hasTask(); }},
        {Form1->MenuItem13, [] { return Form4->hasTask(); }},
        {Form1->MenuItem7, [] { return Form4->hasTask(); }},
        {Form1->MenuItem12, [] { return Form5->hasTask(); }},
        {Form1->MenuItem8, [] { return Form5->hasTask(); }},
    };
    for (const auto &c : cases) {
        // Starts with the value the test does not want. If the window did not open and the second
        // lambda did not run, the expectation would fail rather than pass unnoticed; the loop
        // below starts from false for the same reason.
        bool had = true;
        WhileModal([&] { c.entry->trigger(); }, [&](QWidget *) { had = c.hasTask(); });
        EXPECT_FALSE(had) << c.entry->text().toStdString();
    }
    Form1->taskOnOpen = true;
    for (const auto &c : cases) {
        bool had = false;
        WhileModal([&] { c.entry->trigger(); }, [&](QWidget *) { had = c.hasTask(); });
        EXPECT_TRUE(had) << c.entry->text().toStdString();
    }
    // The graph window's task is drawn: showing a window erases what was drawn before it was shown.
    for (QAction *entry : {Form1->MenuItem11, Form1->MenuItem10, Form1->MenuItem13, Form1->MenuItem7}) {
        // A default QColor is invalid and differs from black, so this too fails if the pixel is
        // never read. The pixel taken lies on the vertical axis, 20 pixels below the height of 3.
        QColor axis;
        WhileModal([&] { entry->trigger(); },
                   [&](QWidget *) { axis = Form4->canvas().pixelColor(plane::PixelX(0), plane::PixelY(3) + 20); });
        EXPECT_EQ(axis, QColor(Qt::black)) << entry->text().toStdString();
    }
    // Each opening sets a task of its own.
    QString first, second;
    WhileModal([] { Form1->MenuItem4->trigger(); }, [&](QWidget *) { first = Form2->Label1->caption() + Form2->Label3->caption(); });
    // The second opening takes place at another tick, so that the two tasks do not come from the
    // same starting point of the draw. Both sides of the equation are joined for the comparison,
    // as one side alone could be equal by chance.
    setTick(99);
    WhileModal([] { Form1->MenuItem4->trigger(); }, [&](QWidget *) { second = Form2->Label1->caption() + Form2->Label3->caption(); });
    EXPECT_NE(first, second);
}

// With the solution held back, no verdict of any trainer names a value of the
// answer, over many tasks; with the setting off the same answers get it named.
TEST_F(TeachingTest, HeldBackVerdictsNameNoValueOfTheAnswer)
{
    // Everything below runs once for each setting, and most expectations compare with held or
    // !held. The pass with Reveal::Solution is the control: it shows that the text or colour
    // searched for does appear when it is allowed, so its absence in the other pass means
    // something.
    for (const Reveal reveal : {Reveal::RightOrWrong, Reveal::Solution}) {
        const bool held = reveal == Reveal::RightOrWrong;
        Form2->reveal = Form3->reveal = Form4->reveal = Form5->reveal = reveal;
        const QString hintKey = QStringLiteral("Ein Hinweis hilft: Alt+H.");

        // Equations with a solution that is not whole, given rounded.
        WhileModal([] { Form1->MenuItem4->trigger(); },
                   [&](QWidget *) {
                       int rounded = 0;
                       // Setting the tick and reseeding before each new task makes the tasks
                       // repeatable. Unsuitable ones are skipped, so the loop ends at 30 usable
                       // tasks or at tick 3000; the expectation after it fails if fewer were
                       // found.
                       for (std::uint32_t tick = 1; rounded < 30 && tick < 3000; ++tick) {
                           setTick(tick);
                           Reseed();
                           Click(Form2, "Button2");
                           // A·x + B = C·x + D gives x = (D − B) / (A − C). With A equal to C
                           // there is no such number, and the test for an empty result below skips
                           // the task before Den is read.
                           const auto x = Rational::Make(std::int64_t{unit2::D} - unit2::B, std::int64_t{unit2::A} - unit2::C);
                           // A denominator with a factor 2 or 5 is skipped, since its decimal
                           // might end. What is left, such as 3, 7 or 39, has no finite decimal,
                           // so two places are a rounded value in every case: 2/3 is typed as
                           // 0,67.
                           if (!x || x->Den() == 1 || x->Den() % 2 == 0 || x->Den() % 5 == 0)
                               continue;
                           ++rounded;
                           const double value = static_cast<double>(x->Num()) / static_cast<double>(x->Den());
                           Type(Form2, "Edit2", "x");
                           Type(Form2, "Edit3", QString::number(value, 'f', 2).replace('.', ','));
                           Click(Form2, "Button1");
                           // The verdict and the tip are joined because the value must not slip
                           // out through either of them.
                           const QString said = Form2->Label10->caption() + Tipp(Form2->help);
                           // Makes sure the answer was recognised as rounded. Otherwise a verdict
                           // of another kind, which has no reason to name the value, would pass
                           // the held-back case.
                           ASSERT_TRUE(said.contains("gerundet")) << said.toStdString();
                           // as the program's own sentences write it, with the long minus
                           const QString exact = QString::fromStdString(NumberText(*x));
                           EXPECT_EQ(said.contains(QStringLiteral("x = ") + exact), !held) << said.toStdString();
                           EXPECT_EQ(Tipp(Form2->help).endsWith(hintKey), held) << Tipp(Form2->help).toStdString();
                       }
                       EXPECT_EQ(rounded, 30);
                   });

        // Slope and intercept, a wrong answer for every task.
        for (QAction *entry : {Form1->MenuItem12, Form1->MenuItem8})
            WhileModal([entry] { entry->trigger(); },
                       [&](QWidget *) {
                           // The same lambda serves both entries, so the mode is read from the
                           // window title to know whether m or c must be looked for.
                           const bool slope = Form5->windowTitle() == unit5::Title(unit5::Mode::Slope);
                           for (std::uint32_t tick = 1; tick <= 60; ++tick) {
                               setTick(tick);
                               Reseed();
                               Click(Form5, "Button3");
                               Type(Form5, "Edit1", "99");
                               Click(Form5, "Button2");
                               const QString label = Form5->Label5->caption(), tip = Tipp(Form5->help);
                               // Held back, the label names no number at all.
                               if (held) {
                                   EXPECT_FALSE(label.contains(QRegularExpression("[0-9]"))) << label.toStdString();
                               }
                               // The slope is looked for in the label only; the intercept may
                               // stand in the label or in the tip, so either place counts as
                               // named.
                               if (slope)
                                   EXPECT_EQ(label.contains("m="), !held) << label.toStdString();
                               else
                                   EXPECT_EQ(label.contains("c =") || tip.contains("c ="), !held)
                                       << label.toStdString() << " | " << tip.toStdString();
                               EXPECT_EQ(tip.endsWith(hintKey), held) << tip.toStdString();
                           }
                       });

        // Graph drawing, two points and proportional functions: no green line after a wrong check.
        WhileModal([] { Form1->MenuItem11->trigger(); },
                   [&](QWidget *) {
                       for (std::uint32_t tick = 1; tick <= 20; ++tick) {
                           setTick(tick);
                           Reseed();
                           Click(Form4, "Button3");
                           // Two clicks far off any line of the task: the corners of the window's margin.
                           QTest::mouseClick(Form4, Qt::LeftButton, {}, QPoint(5, 5));
                           // The two points lie at the same height, so the pupil's line is level
                           // and at the very top of the window.
                           QTest::mouseClick(Form4, Qt::LeftButton, {}, QPoint(595, 5));
                           Click(Form4, "Button2");
                           EXPECT_TRUE(Form4->Label1->caption().contains("falsch"));
                           EXPECT_EQ(Pixels(kGreen) > 0, !held) << "tick " << tick;
                       }
                   });
        for (QAction *entry : {Form1->MenuItem13, Form1->MenuItem10})
            WhileModal([entry] { entry->trigger(); },
                       [&](QWidget *) {
                           const bool twoPoints = Form4->buttonSays(unit4::Mode::TwoPoints);
                           for (std::uint32_t tick = 1; tick <= 20; ++tick) {
                               setTick(tick);
                               Reseed();
                               Click(Form4, "Button3");
                               Type(Form4, "Edit1", "99");
                               Type(Form4, "Edit2", "99");
                               Click(Form4, "Button2");
                               const QString label = Form4->Label1->caption();
                               EXPECT_TRUE(label.contains("falsch")) << label.toStdString();
                               // Holds under both settings: here the label names no number even
                               // when the solution may be shown, which then appears as the green
                               // line.
                               EXPECT_FALSE(label.contains(QRegularExpression("[0-9]"))) << label.toStdString();
                               // Reading a drawn line off draws nothing after a check.
                               if (twoPoints) {
                                   EXPECT_EQ(Pixels(kGreen) > 0, !held) << "tick " << tick;
                               }
                               EXPECT_EQ(Tipp(Form4->help).endsWith(hintKey), held);
                           }
                       });
        WhileModal([] { Form1->MenuItem7->trigger(); },
                   [&](QWidget *) {
                       for (std::uint32_t tick = 1; tick <= 20; ++tick) {
                           setTick(tick);
                           Reseed();
                           Click(Form4, "Button3");
                           // A task of this kind asks either for a drawn line or for a typed
                           // value, and the answer has to match. One click is enough for the
                           // drawing, because a proportional function already passes through the
                           // origin.
                           if (unit4::OriginLine.drawing)
                               QTest::mouseClick(Form4, Qt::LeftButton, {}, QPoint(560, 260));
                           else
                               Type(Form4, "Edit1", "99");
                           Click(Form4, "Button2");
                           EXPECT_EQ(Pixels(kGreen) > 0, !held) << "tick " << tick;
                       }
                   });

        // The value table names no value in any case; held back, Tipp adds the key of the hints.
        WhileModal([] { Form1->MenuItem5->trigger(); },
                   [&](QWidget *) {
                       Click(Form3, "Button2");
                       Form3->StringGrid1->setCell(2, 1, QStringLiteral("123456"));
                       Click(Form3, "Button1");
                       EXPECT_EQ(Tipp(Form3->help).endsWith(hintKey), held);
                   });
    }
}

} // namespace
