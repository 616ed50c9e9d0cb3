/*
 * Drives the graph window Form4 through its four modes and checks what it shows: equation texts,
 * canvas pixels, verdicts, hints and spoken announcements. The fixture searches for a tick whose
 * random draw yields the wanted task and then presses the new-task button, so a test knows its
 * line beforehand. Most tests open a mode by its menu entry, click and type while the window is
 * modal, and read captions, pixels and the variables in unit4, which outlive closing the window.
 * Pixel positions rest on one mapping: (x | y) lies at (300 + 50x, 270 − 50y), so (2 | 3) is at
 * (400, 120). A few tests leave out the window and check the text, painter and clipping routines
 * directly.
 */
#include "widgets/access.h"
#include "support.h"
#include "rules/tasks.h"

#include "announcements.h"
#include "app/unit1.h"
#include "helpers/chance.h"
#include "trainers/hinthelp.h"
#include "trainers/unit4.h"
#include "widgets/controls.h"
#include "widgets/picturepainter.h"
#include "widgets/pointersurface.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Readable colours in failure messages.
void PrintTo(const QColor &color, std::ostream *out)
{
    *out << "rgba(" << color.red() << ", " << color.green() << ", " << color.blue() << ", " << color.alpha() << ")";
}

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
// Transparent is black with alpha 0. QColor compares alpha too, so a pixel that was never drawn,
// or was erased, does not pass for kBlack.
const QColor kNothing(Qt::transparent);
const QColor kOrange(255, 140, 0);
const QColor kBlue(0, 0, 255);

// The verdicts are compared to the letter. The article "der" stands before "2. Punkt" only where
// the second point is wrong, so the four sentences cannot be put together from two fixed halves.
const char kBothRight[] = "Der 1. Punkt ist richtig und 2. Punkt ist richtig";
const char kFirstWrong[] = "Der 1. Punkt ist falsch und 2. Punkt ist richtig";
const char kSecondWrong[] = "Der 1. Punkt ist richtig und der 2. Punkt ist falsch";
const char kBothWrong[] = "Der 1. Punkt ist falsch und der 2. Punkt ist falsch";

// Form4 with the module's task and click state as at program start.
class GraphTest : public ProgramTest
{
public:
    // A graph-drawing task with slope m and intercept c: the press continues
    // the sequence of the latest seeding.
    void newFunction(std::int32_t m, std::int32_t c)
    {
        // The press takes m and c from the sequence as it stands and seeds only afterwards. So the
        // tick found is set and Reseed puts the sequence back to its start before the press;
        // without that the press would continue from wherever the last draw stopped.
        const std::uint32_t tick = tickWhere([&] { return DrawGraphToDraw(ProgramRandom()) == GraphTask{Rational(m), c}; });
        setTick(tick);
        Reseed();
        Click(Form4, "Button3");
        // A failed ASSERT leaves only this helper, not the test that called it. The test then goes
        // on with the wrong task, so the first failure reported is the one to look at.
        ASSERT_EQ(unit4::M, Rational(m));
        ASSERT_EQ(Form4->C, c);
    }

    // A function-equation task: the press seeds before it draws.
    void newGraph(std::int32_t slope, std::int32_t intercept)
    {
        // The tick returned is not needed here, since the press seeds by itself. This relies on
        // tickWhere leaving the clock at the tick it found.
        tickWhere([&] { return DrawGraphToRead(ProgramRandom()) == ReadGraphTask{Rational(slope), intercept}; });
        Click(Form4, "Button3");
        ASSERT_EQ(unit4::X1, Rational(slope));
        ASSERT_EQ(Form4->YA, intercept);
    }

    // A two-points task: the press seeds, then draws the points.
    void newPoints(TPoint P, TPoint Q)
    {
        // P and Q are matched in their order. The same two points the other way round are another
        // task, because the instruction and the worked hints name P and Q separately.
        tickWhere([&] { return DrawTwoPoints(ProgramRandom()) == TwoPointsTask{P, Q}; });
        Click(Form4, "Button3");
        ASSERT_EQ(unit4::PointP, P);
        ASSERT_EQ(unit4::PointQ, Q);
    }

    // A proportional task: the press seeds, then draws the slope.
    void newProportional(std::int32_t num, std::int32_t den)
    {
        // Only the slope is compared, because drawing and reading off take turns and the tick does
        // not settle which one comes. The fraction must be one the draw can yield: numerators from
        // -5 to 5 without 0, denominators from 1 to 4, and a slope of at most 4 in size.
        tickWhere([&] { return DrawProportional(ProgramRandom(), true).m == *Rational::Make(num, den); });
        Click(Form4, "Button3");
        ASSERT_EQ(unit4::OriginLine.m, *Rational::Make(num, den));
    }
};

// Opens a mode through its menu entry and runs whileOpen while the window is modal. A failed
// ASSERT inside whileOpen ends only that callback; the code after InMode still runs.
void InMode(QAction *entry, const std::function<void()> &whileOpen)
{
    // Two callbacks are needed because triggering the entry opens a modal window: the first one
    // opens it, the second acts on it and is handed the modal widget, which must be Form4 before
    // the test touches it.
    WhileModal([entry] { entry->trigger(); }, [&](QWidget *modal) {
        EXPECT_EQ(modal, Form4);
        whileOpen();
    });
}

// The position is in Form4's own pixels, the same ones At reads, so a mark can be looked for right
// around the click. The button can be chosen because right and middle clicks count as points too.
void ClickAt(int x, int y, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(Form4, button, Qt::NoModifier, QPoint(x, y));
}

// Reads the drawing kept by the canvas, not what is visible on the screen. What the panel covers
// can therefore still be read here; the repaint tests look at the window itself.
QColor At(int x, int y) { return Form4->canvas().pixelColor(x, y); }

// Whether a row of the strip under the grid, right of the y axis, holds a
// horizontal stroke of the colour: the legend's key to it.
bool StrokeUnderTheGrid(const QColor &color)
{
    // Rows 521 to 549 lie between the lower end of the grid at 520 and the end of the white area,
    // so no grid line gets in the way.
    for (int y = 521; y < 550; ++y) {
        int run = 0;
        for (int x = 300; x < 600; ++x) {
            // A pixel of another colour sets the run back to 0. Fifteen pixels in one row tell the
            // legend's stroke from a slanted line crossing the strip: at slope -1/3 a line moves
            // only about three pixels sideways for each row.
            run = At(x, y) == color ? run + 1 : 0;
            if (run >= 15)
                return true;
        }
    }
    return false;
}

// The legend: "Lösung" in green and "deine Gerade" in orange.
bool LegendShown()
{
    // Both colours are looked for before they are compared. If just one of them is there, the
    // expectation records a failure and the result is false, so half a legend never counts as
    // shown.
    const bool green = StrokeUnderTheGrid(QColor(0, 128, 0)), orange = StrokeUnderTheGrid(QColor(255, 140, 0));
    EXPECT_EQ(green, orange) << "the legend keys both colours";
    return green && orange;
}

// Whether the colour lies within `reach` pixels of (x, y), for lines whose ends are rounded.
bool Near(int x, int y, const QColor &color, int reach = 1)
{
    // Searches a square with sides of 2 · reach + 1 pixels: with the default, Near(300, 87, …)
    // covers columns 299 to 301 and rows 86 to 88. A reach of 0 asks for exactly one pixel.
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy)
            if (At(x + dx, y + dy) == color)
                return true;
    return false;
}

// Counts pixels of the image, of which a scaled screen has more than the window has units. The
// tests therefore compare the result only with 0: is there any of this colour or none?
int Count(const QColor &color)
{
    const QImage image = Form4->canvas().image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    return count;
}

// Builds the sentence shown when a button needs a task and there is none. The button is named as
// the user reads it, without the ampersand that marks its shortcut key.
QString NoTask(const char *button)
{
    return QStringLiteral("Es gibt noch keine Aufgabe. Drücke zuerst „") + QString::fromUtf8(button)
           + QStringLiteral("“.");
}

// Whether black ink lies in the box, both corners included. Text is
// antialiased, so dark and mostly opaque counts as black.
bool BlackIn(int x1, int y1, int x2, int y2)
{
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y) {
            // The limit of 100 keeps the other inks out: the solution's green has a green part of
            // 128, while red, orange and blue each have a part of 255. The alpha test keeps out
            // undrawn pixels, which would be black by their colour parts alone.
            const QColor c = At(x, y);
            if (c.alpha() > 127 && c.red() < 100 && c.green() < 100 && c.blue() < 100)
                return true;
        }
    return false;
}

// A slope of 1 leaves just "x" and -1 just "-x". A slope of 0 leaves its place empty, so (0, 3)
// gives two blanks before the plus, and an intercept of 0 drops its part, so (0, 0) ends in a
// blank. LineText, tested further down, writes such lines differently.
TEST(EquationText, SlopePartAndSignedIntercept)
{
    struct Case {
        std::int32_t m, c;
        const char *text;
    };
    const Case cases[] = {
        {2, 3, "y(x) = 2x + 3"}, {-1, -4, "y(x) = -x - 4"}, {1, 0, "y(x) = x"},   {-3, 4, "y(x) = -3x + 4"},
        {0, 3, "y(x) =  + 3"},   {0, -2, "y(x) =  - 2"},    {0, 0, "y(x) = "},    {-5, -5, "y(x) = -5x - 5"},
        {4, -1, "y(x) = 4x - 1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QString::fromStdString(GraphEquationText(c.m, c.c)), QString::fromUtf8(c.text)) << c.m << " " << c.c;
}

// Samples single pixels of the coordinate system that a new graph-drawing task paints. The task y
// = 0 is used just to get the system drawn; its line is not shown, since finding it is the pupil's
// job.
TEST_F(GraphTest, CoordinateSystemPixels)
{
    InMode(Form1->MenuItem11, [&] {
        newFunction(0, 0);
        // The canvas outside the white area of 600 by 550 pixels is filled with this palette
        // colour, so the expected value has to come from the running window's palette and not from
        // a constant.
        const QColor face = Form4->palette().color(QPalette::Button);
        struct Case {
            int x, y;
            QColor color;
            const char *what;
        };
        // Grid lines are 50 pixels apart, from 50 to 550 across and from 20 to 520 down. The half
        // grid lies 25 pixels between them and is dotted, one pixel set and two free. Its rows
        // start at x = 50, giving dots at 53 and 56, and its columns start at the bottom, giving
        // dots at 520 and 517.
        const Case cases[] = {
            {50, 520, kRed, "grid, lower left end"},
            {550, 20, kRed, "grid, upper right end"},
            {100, 100, kRed, "grid, vertical"},
            {130, 120, kRed, "grid, horizontal"},
            {53, 495, kRed, "half grid, horizontal dot"},
            {54, 495, kWhite, "half grid, horizontal gap"},
            {55, 495, kWhite, "half grid, horizontal gap"},
            {56, 495, kRed, "half grid, horizontal dot"},
            {75, 520, kRed, "half grid, vertical dot at the start"},
            {75, 517, kRed, "half grid, vertical dot"},
            {75, 518, kWhite, "half grid, vertical gap"},
            {75, 519, kWhite, "half grid, vertical gap"},
            {300, 4, kBlack, "y axis, top"},
            {300, 530, kBlack, "y axis, bottom"},
            {300, 100, kBlack, "y axis over the grid"},
            {40, 270, kBlack, "x axis, left"},
            {565, 270, kBlack, "x axis, right"},
            {295, 120, kBlack, "y tick, left"},
            {305, 120, kBlack, "y tick, right"},
            {306, 120, kRed, "beyond the y tick"},
            {400, 265, kBlack, "x tick, top"},
            {400, 275, kBlack, "x tick, bottom"},
            {0, 0, kBlack, "outline, top left"},
            {599, 549, kBlack, "outline, bottom right"},
            {1, 1, kWhite, "drawing area"},
            {598, 548, kWhite, "drawing area"},
            {600, 300, face, "right of the drawing area"},
            {300, 550, face, "below the drawing area"},
            {310, 290, kWhite, "between the lines"},
        };
        for (const Case &c : cases)
            EXPECT_EQ(At(c.x, c.y), c.color) << c.what << " (" << c.x << ", " << c.y << ")";

        // Neither axis carries a tick or a "0" at the origin.
        EXPECT_FALSE(BlackIn(282, 255, 296, 266)) << "no 0 left of the y axis";
        EXPECT_FALSE(BlackIn(301, 276, 310, 290)) << "no 0 below the x axis";
        // The box ends at column 299 and row 269, one pixel short of both axes, whose own black
        // would otherwise count as ink.
        EXPECT_FALSE(BlackIn(294, 258, 299, 269)) << "no y tick at the origin";
        // The numbers stand left of the y axis and below the x axis.
        EXPECT_TRUE(BlackIn(282, 112, 294, 128)) << "the 3 of the y axis";
        // Numbers are looked for around the height of their tick: -2 belongs to row 270 + 100 =
        // 370, hence rows 362 to 378, just as the 3 at row 120 is looked for in rows 112 to 128.
        EXPECT_TRUE(BlackIn(280, 362, 294, 378)) << "the -2 of the y axis";
        EXPECT_TRUE(BlackIn(347, 276, 356, 290)) << "the 1 of the x axis";
        // Painting the system needs red and dotted pens. Afterwards the canvas must be back at a
        // solid black pen and the background brush, because what is drawn next, such as a click's
        // mark, starts from that state.
        EXPECT_EQ(Form4->canvas().penColor(), kBlack);
        EXPECT_EQ(Form4->canvas().penStyle(), Qt::SolidLine);
        EXPECT_EQ(Form4->canvas().brushColor(), face);
    });
}

TEST_F(GraphTest, GraphDrawingTaskDrawsInOrderAndShowsItsEquation)
{
    InMode(Form1->MenuItem11, [&] {
        // m and c continue the latest sequence; then the press seeds for the number in Edit1.
        setTick(777);
        // The tick stays at 777, so each Reseed starts the same sequence again. The first replays
        // the draw of m and c, the second the draw of the field number, which the press makes
        // after seeding for itself, and the third puts the sequence back for the real press.
        Reseed();
        const auto [m, c] = DrawGraphToDraw(ProgramRandom());
        Reseed();
        const std::int32_t number = DrawSlopeFieldNumber(ProgramRandom());
        Reseed();
        Click(Form4, "Button3");
        EXPECT_EQ(unit4::M, m);
        EXPECT_EQ(Form4->C, c);
        // In this mode X1 holds the number written into the hidden slope field, not the slope,
        // which is in M. In function-equation mode X1 is the slope, so the two modes overwrite
        // each other's value.
        EXPECT_EQ(unit4::X1, Rational(number));
        EXPECT_EQ(Form4->Edit1->text(), QString::number(number));
        EXPECT_EQ(Form4->Label3->caption(), QString::fromStdString(GraphEquationText(static_cast<std::int32_t>(m.Num()), c)));
        EXPECT_EQ(Form4->Label1->caption(), "Klicke zwei Punkte auf der Geraden an");

        // Shows that the lowest slope really comes up, not only that the range is kept: the checks
        // inside the loop would also pass if -5 were never drawn.
        bool five = false;
        for (std::uint32_t tick = 0; tick < 300; ++tick) {
            // There is no Reseed here, so from the second press on, m and c continue the sequence
            // that the press before seeded, and the tick set now feeds the field number and the
            // next press's m and c.
            setTick(tick);
            Click(Form4, "Button3");
            ASSERT_TRUE(unit4::M.Den() == 1 && unit4::M.Num() >= -5 && unit4::M.Num() <= 4) << RationalText(unit4::M);
            ASSERT_TRUE(Form4->C >= -5 && Form4->C <= 4) << Form4->C;
            ASSERT_TRUE(unit4::X1.Den() == 1 && unit4::X1.Num() >= 1 && unit4::X1.Num() <= 9) << RationalText(unit4::X1);
            five = five || unit4::M == Rational(-5);
        }
        EXPECT_TRUE(five);
    });
}

TEST_F(GraphTest, FunctionEquationTaskDrawsItsLine)
{
    InMode(Form1->MenuItem10, [&] {
        // Old answers are typed first, so that the empty fields checked below must be the work of
        // the new task.
        Type(Form4, "Edit1", "7");
        Type(Form4, "Edit2", "8");
        newGraph(1, -1);
        EXPECT_EQ(Form4->Label1->caption(), "Gebe die Zuordnungsvorschrift der Funktion an");
        EXPECT_EQ(Form4->Label3->caption(), unit4::kEquationFrame);
        // The caption is a frame whose blanks leave room for the two fields. It is two characters
        // shorter than the text the form starts with, which has 5 + 19 + 3 = 27.
        EXPECT_EQ(Form4->Label3->caption().size(), 25);
        EXPECT_TRUE(Form4->Edit1->text().isEmpty());
        EXPECT_TRUE(Form4->Edit2->text().isEmpty());
        // y = x - 1 from (50, 570) to (550, 70): its lower end is cut at the area's edge.
        for (QPoint p : {QPoint(70, 549), QPoint(550, 70), QPoint(350, 270), QPoint(150, 470), QPoint(500, 120)})
            EXPECT_EQ(At(p.x(), p.y()), kBlack) << p.x() << ", " << p.y();
        // The end at (50, 570) lies below the last row of the white area, 549, so the line must
        // have been cut before it.
        EXPECT_NE(At(50, 570), kBlack);
        EXPECT_EQ(At(0, 0), kBlack);
        EXPECT_EQ(At(100, 100), kRed);

        // y = 5x + 5 runs from (50, 1270) to (550, -1230); only its middle shows.
        newGraph(5, 5);
        // Row = 20 − 5 · (column − 300) for this line: column 290 gives 70, column 275 gives 145
        // and column 260 gives 220.
        for (QPoint p : {QPoint(300, 20), QPoint(290, 70), QPoint(275, 145), QPoint(260, 220)})
            EXPECT_EQ(At(p.x(), p.y()), kBlack) << p.x() << ", " << p.y();
        // This pixel is off the grid and the half grid as well as off the line, so it stays white
        // unless something is drawn in the wrong place.
        EXPECT_EQ(At(330, 100), kWhite);

        // Mirrors the case above: row = 520 + 5 · (column − 300), so column 290 gives 470. The
        // line leaves through the top on the left and through the bottom near the y axis.
        newGraph(-5, -5);
        EXPECT_EQ(At(300, 520), kBlack);
        EXPECT_EQ(At(290, 470), kBlack);
    });
}

TEST_F(GraphTest, TwoPointsTaskNamesAndMarksItsPoints)
{
    // Graph-drawing mode goes first because it hides both fields and puts a number into X1. The
    // two-points mode then has to show the fields again and leave that number alone.
    InMode(Form1->MenuItem11, [&] { newFunction(2, 1); });
    const Rational number = unit4::X1;
    InMode(Form1->MenuItem13, [&] {
        // Both fields of the frame, also after graph-drawing mode hid them.
        EXPECT_TRUE(Form4->Edit1->isVisible());
        EXPECT_TRUE(Form4->Edit2->isVisible());
        EXPECT_EQ(Form4->Label3->caption(), unit4::kEquationFrame);
        // The typed answer and the click leave traces on purpose: the new task must empty the
        // field and remove the mark, both of which are checked below.
        Type(Form4, "Edit2", "7");
        ClickAt(400, 200);
        newPoints({2, 3}, {-1, 4});
        EXPECT_EQ(Form4->Label1->caption(),
                  "Gib die Funktionsgleichung der Geraden durch P( 2 | 3 ) und Q( -1 | 4 ) an");
        EXPECT_TRUE(Form4->Edit1->text().isEmpty());
        EXPECT_TRUE(Form4->Edit2->text().isEmpty());
        EXPECT_EQ(unit4::X1, number) << "the number of the old two-points mode is gone";
        EXPECT_EQ(Form4->Label3->caption(), unit4::kEquationFrame);

        // Filled dots at P (400, 120) and Q (250, 70), their names beside them.
        for (QPoint p : {QPoint(400, 120), QPoint(250, 70)})
            for (QPoint d : {QPoint(0, 0), QPoint(2, 0), QPoint(-2, 1), QPoint(0, -3), QPoint(1, 2)})
                EXPECT_EQ(At(p.x() + d.x(), p.y() + d.y()), kBlack) << p.x() + d.x() << ", " << p.y() + d.y();
        // A name stands to the upper right of its dot: both boxes start 6 pixels right of the
        // point and 18 above it, for P from (400, 120) and for Q from (250, 70).
        EXPECT_TRUE(BlackIn(406, 102, 416, 116)) << "P";
        EXPECT_TRUE(BlackIn(256, 52, 266, 66)) << "Q";
        EXPECT_EQ(At(100, 100), kRed);
        EXPECT_EQ(At(1, 1), kWhite);
        EXPECT_FALSE(BlackIn(398, 193, 408, 210)) << "the click mark is gone";
        EXPECT_EQ(Count(kGreen), 0);

        // Every press: two different points of the grid, never one above the other.
        bool lowest = false, highest = false;
        // Goes through 400 seedings. The range is checked at each press, while the two flags show
        // that both ends of it, -5 and 5, are really reached by Q's x.
        for (std::uint32_t tick = 0; tick < 400; ++tick) {
            setTick(tick);
            Click(Form4, "Button3");
            const TPoint P = unit4::PointP, Q = unit4::PointQ;
            for (std::int32_t v : {P.X, P.Y, Q.X, Q.Y})
                ASSERT_TRUE(v >= -5 && v <= 5) << v;
            // Two points with the same x would lie on a vertical line, which has no slope, so the
            // task would have no answer.
            ASSERT_NE(P.X, Q.X);
            lowest = lowest || Q.X == -5;
            highest = highest || Q.X == 5;
        }
        EXPECT_TRUE(lowest && highest);
    });
}

TEST_F(GraphTest, TwoPointsAreCheckedExactlyAndBothLinesShown)
{
    InMode(Form1->MenuItem13, [&] {
        // The caption is set to a text the program does not use, so that the message checked next
        // must come from this press.
        Form4->Label1->setCaption("alt");
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), NoTask("Neue Punkte"));
        EXPECT_EQ(At(300, 270), kNothing);

        // P(2 | 3), Q(-1 | 4): y = -1/3 x + 11/3, through (0 | 11/3) at pixel (300, 86.7),
        // (-6 | 17/3) at (0, -13.3) and (6 | 5/3) at (600, 186.7).
        newPoints({2, 3}, {-1, 4});
        struct Case {
            const char *slope, *intercept, *verdict;
            bool pupilLine;
        };
        // The pupil's line needs two readable numbers and a wrong answer, which only the third row
        // has. "-2/6" equals -1/3 and is right, with a leading blank allowed. "-0,33" is read as a
        // number but is not exactly -1/3. "3 2/3" is not readable, and with an empty field there
        // is no slope to draw.
        const Case cases[] = {
            {"-1/3", "11/3", "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig", false},
            {" -2/6", "3 2/3", "Die Steigung ist richtig und der y-Achsenabschnitt ist falsch (Eingabe nicht lesbar)",
             false},
            {"-0,33", "2", "Die Steigung ist falsch und der y-Achsenabschnitt ist falsch", true},
            {"", "11/3", "Die Steigung ist falsch (keine Eingabe) und der y-Achsenabschnitt ist richtig", false},
        };
        for (const Case &c : cases) {
            Type(Form4, "Edit1", QString::fromUtf8(c.slope));
            Type(Form4, "Edit2", QString::fromUtf8(c.intercept));
            Click(Form4, "Button2");
            EXPECT_EQ(Form4->Label1->caption(), QString::fromUtf8(c.verdict)) << c.slope << "|" << c.intercept;
            EXPECT_TRUE(Near(300, 87, kGreen)) << c.slope;
            EXPECT_TRUE(Near(599, 187, kGreen)) << "at the right edge of the area";
            // The line meets the top edge here: column 40 is x = -5.2, which gives y = 5.4 and so
            // row 270 − 270 = 0.
            EXPECT_TRUE(Near(40, 0, kGreen)) << "at the top edge of the area";
            // P at (400, 120) lies on the solution line, so a black pixel here means that the dots
            // are painted after the green line.
            EXPECT_EQ(At(400, 120), kBlack) << "the dots lie on top";
            EXPECT_EQ(Count(kOrange) > 0, c.pupilLine) << c.slope << "|" << c.intercept;
            EXPECT_EQ(LegendShown(), c.pupilLine) << c.slope << "|" << c.intercept;
            // The coloured lines change the pen. It has to be black again after each check, or the
            // next mark would take on their colour.
            EXPECT_EQ(Form4->canvas().penColor(), kBlack);
        }
        // The pupil's y = -0.33x + 2 crosses the y axis at pixel 170.
        Type(Form4, "Edit1", "-0,33");
        Type(Form4, "Edit2", "2");
        Click(Form4, "Button2");
        EXPECT_TRUE(Near(300, 170, kOrange));
        // Nothing is drawn outside the drawing area.
        for (QPoint p : {QPoint(605, 185), QPoint(700, 300), QPoint(300, 551)})
            EXPECT_EQ(At(p.x(), p.y()), Form4->palette().color(QPalette::Button)) << p.x() << ", " << p.y();
    });
}

TEST_F(GraphTest, ClickedPointsAreJudgedWithinTheVerticalTolerance)
{
    struct Case {
        std::int32_t m, c;
        QPoint first, second;
        const char *verdict;
    };
    // The pairs enclose the tolerance. On y = 2x + 1 a click at row 131 instead of 120 is 11/50 =
    // 0.22 units too low and wrong, while the 0.1 units of the last pair's first click still pass.
    // Distance counts vertically: on the slope of -5, being 3 pixels off sideways already makes
    // 0.3 units.
    const Case cases[] = {
        {2, 1, {350, 120}, {250, 320}, kBothRight},
        {2, 1, {350, 131}, {250, 320}, kFirstWrong},
        // 1 pixel right of (0 | 1), 3 pixels left of (1 | −4): 0.1 and 0.3 units off vertically
        {-5, 1, {301, 220}, {347, 470}, kSecondWrong},
    };
    for (const Case &c : cases) {
        InMode(Form1->MenuItem11, [&] {
            newFunction(c.m, c.c);
            ClickAt(c.first.x(), c.first.y());
            ClickAt(c.second.x(), c.second.y());
            // ANZ goes back to 0 with the second click, so a value of 0 can mean a full pair as
            // well as no click; only 1 means that a click is waiting for its partner.
            EXPECT_EQ(Form4->ANZ, 0);
            Click(Form4, "Button2");
            EXPECT_EQ(Form4->Label1->caption(), QString::fromUtf8(c.verdict)) << c.m << " " << c.c;
            // Checking again gives the same verdict.
            Click(Form4, "Button2");
            EXPECT_EQ(Form4->Label1->caption(), QString::fromUtf8(c.verdict));
        });
    }
}

// One point clicked twice draws no line: nothing is judged, no solution line drawn.
TEST_F(GraphTest, TwoClicksTooCloseAreNoAnswer)
{
    InMode(Form1->MenuItem11, [&] {
        newFunction(2, 1);
        ClickAt(300, 220);
        ClickAt(301, 221);
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), "Die beiden Punkte liegen zu dicht beieinander. Klicke zwei Punkte der "
                                            "Geraden an, die mindestens eine Einheit auseinanderliegen.");
        // The long sentence stands whole inside the panel.
        const QRect label = Form4->Label1->geometry();
        // The label must be at least as wide as its text and must end inside the panel. Either
        // check alone would let a sentence through that is cut off, by the label or by the panel.
        EXPECT_GE(label.width(), Form4->Label1->fontMetrics().horizontalAdvance(Form4->Label1->text()));
        EXPECT_LE(label.right(), Form4->Panel1->contentsRect().right());
        EXPECT_EQ(Count(kGreen), 0);
        // No mistake is named either, as nothing was judged.
        EXPECT_EQ(Form4->help->tipp()->caption(), QString());
        // Two points far enough apart are judged again.
        ClickAt(350, 120);
        // The two new clicks replace the close pair completely, so the refusal does not carry over
        // to the next check.
        ClickAt(250, 320);
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), QString::fromUtf8(kBothRight));
        EXPECT_GT(Count(kGreen), 0);
    });
}

TEST_F(GraphTest, ClicksAreMarkedAndJoinedAndTheSolutionLineIsGreen)
{
    InMode(Form1->MenuItem11, [&] {
        newFunction(2, 1);
        ClickAt(350, 120);
        EXPECT_EQ(Form4->ANZ, 1);
        // A mark is looked for from 2 pixels left to 6 right and from 7 above to 5 below the
        // click. The other tests use the same box, shifted to their own clicks.
        EXPECT_TRUE(BlackIn(348, 113, 356, 125)) << "mark of the first click";
        ClickAt(250, 320, Qt::RightButton);
        EXPECT_EQ(Form4->ANZ, 0);
        // P is used from index 1: P[1] is the first click and P[2] the second.
        EXPECT_EQ(unit4::P[2].X, 250);
        // The joining line lies one pixel above the clicks.
        EXPECT_EQ(At(300, 219), kBlack);
        // This pixel decides: column 300 is the y axis and black anyway. On y = 2x + 1, column 325
        // is x = 0.5, so y = 2 and row 170; the joining line lies one row above that.
        EXPECT_EQ(At(325, 169), kBlack);

        Click(Form4, "Button2");
        // From (50, 720) to (550, -280), over everything.
        for (QPoint p : {QPoint(300, 220), QPoint(325, 170), QPoint(200, 420), QPoint(400, 20), QPoint(150, 520)})
            EXPECT_EQ(At(p.x(), p.y()), kGreen) << p.x() << ", " << p.y();
        EXPECT_EQ(Form4->canvas().penColor(), kBlack);

        // A third click begins a new pair.
        ClickAt(500, 500, Qt::MiddleButton);
        EXPECT_EQ(Form4->ANZ, 1);
        EXPECT_EQ(unit4::P[1].X, 500);
        // The third click overwrites only the first slot. The second keeps its old value until the
        // next click, so the slots alone do not tell how many points the new pair has; ANZ does.
        EXPECT_EQ(unit4::P[2].X, 250);
        EXPECT_TRUE(BlackIn(498, 493, 506, 505));
    });
}

// Every pixel of the canvas outside the white area that shows more than the
// window's background, other than inside `spared`.
QStringList DrawnOutsideTheArea(const QRect &spared = QRect())
{
    // QRect counts its size from the corner, so this covers columns 0 to 599 and rows 0 to 549,
    // outline included.
    const QRect area(0, 0, 600, 550);
    const QColor background = Form4->palette().color(QPalette::Button);
    const QImage image = Form4->canvas().image();
    const qreal ratio = image.devicePixelRatio();
    QStringList drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The image is in device pixels and is brought back to window pixels by rounding down.
            // At a ratio of 2, column 1199 becomes 599 and counts as inside, while 1200 becomes
            // 600 and lies outside.
            const QPoint client(qFloor(x / ratio), qFloor(y / ratio));
            const QColor shown = image.pixelColor(x, y);
            // A pixel counts as drawn only if it is neither transparent nor the background colour,
            // as both are what an untouched place outside the area can hold.
            if (!area.contains(client) && !spared.contains(client) && shown.alpha() != 0 && shown != background)
                drawn << QStringLiteral("%1,%2").arg(client.x()).arg(client.y());
        }
    // On a scaled screen several image pixels fall on one window pixel, so repeated positions go.
    // Five of them are enough for a failure message, and an empty list still means that nothing
    // was found.
    drawn.removeDuplicates();
    return drawn.mid(0, 5);
}

TEST_F(GraphTest, EveryLineStaysInsideTheWhiteArea)
{
    InMode(Form1->MenuItem10, [&] {
        const std::pair<int, int> tasks[] = {{5, 5}, {-5, -5}, {5, -5}, {1, -1}};
        for (const auto &[slope, intercept] : tasks) {
            newGraph(slope, intercept);
            // The answer is wrong on purpose, with the sign of the slope turned round. The check
            // then draws the pupil's line besides the solution, and both must stop at the edge.
            Type(Form4, "Edit1", QString::number(-slope));
            Type(Form4, "Edit2", "5");
            Click(Form4, "Button2");
            EXPECT_EQ(DrawnOutsideTheArea().join(" ").toStdString(), "") << slope << "x + " << intercept;
        }
    });
    InMode(Form1->MenuItem11, [&] {
        newFunction(4, -5);
        // One click right of the area, on the window's background: its mark shows, its line ends at the area.
        ClickAt(700, 100);
        ClickAt(100, 540);
        Click(Form4, "Button2");
        // Covers columns 690 to 709 and rows 85 to 109, just the surroundings of the click at
        // (700, 100). A line running on outside the area would leave this box and still be found.
        const QRect mark(690, 85, 20, 25);
        EXPECT_TRUE(BlackIn(698, 93, 706, 105)) << "mark of the click outside";
        EXPECT_EQ(DrawnOutsideTheArea(mark).join(" ").toStdString(), "");
        // The joining line reaches the area's right edge about 74 pixels below the click.
        EXPECT_TRUE(Near(599, 174, kBlack, 3));
    });
}

// What a painter asks of its target, to look at its device coordinates.
class RecordingTarget final : public PictureTarget
{
public:
    // Stands in for window or paper and keeps what the painter asks for, instead of drawing it.
    // End points remain as handed over, fractions included, so they can be compared more exactly
    // than pixels allow.
    struct Stroke {
        QPointF from, to;
        QColor color;
    };
    // Entries stay in painting order. The tests rely on this when they pick a line by its index or
    // expect a number of the x axis before the same number of the y axis.
    std::vector<Stroke> lines;
    std::vector<std::pair<QPointF, QString>> texts;

    void line(QPointF from, QPointF to, const PicturePen &pen) override { lines.push_back({from, to, pen.color}); }
    // Rectangles, discs and arrow heads are accepted and dropped, since the tests compare lines
    // and texts only.
    void rectangle(const QRectF &, const QColor &, const PicturePen &) override {}
    void disc(QPointF, double, const QColor &) override {}
    void head(QPointF, QPointF, QPointF, const QColor &) override {}
    void text(QPointF topLeft, const QString &text, const QColor &, PictureText) override
    {
        texts.emplace_back(topLeft, text);
    }
    // Gives each character a width of 6 and each text a height of 10. With fixed sizes the
    // expected positions do not depend on the fonts installed.
    QSizeF textSize(const QString &text, PictureText) const override { return QSizeF(6.0 * text.size(), 10); }
};

// One routine for window and paper: on paper (fractional device units, lines
// stopping at the grid) a line ends exactly on the grid's edge; in the window
// it runs on to the last pixel of the drawing area, its ends whole pixels.
TEST(PicturePainter, LinesEndAtTheGridOnPaperAndAtTheAreaInTheWindow)
{
    using namespace picture;
    const Picture steep{{Line{Ink::Task, {Rational(3), *Rational::Make(1, 2)}, true}}};
    PictureStyle paper = ScreenStyle();
    // Switches off the rounding to whole pixels, so that the ends keep their fractions.
    paper.pixels = false;
    paper.linesInGrid = true;
    RecordingTarget onPaper;
    // 4 device units to a unit, the origin at (100, 100): the grid from 80 to 120.
    PaintPicture(steep, onPaper, paper, PictureTransform{QPointF(100, 100), 4});
    // The number of lines is asserted first, because the checks below index into the list.
    ASSERT_EQ(onPaper.lines.size(), 1u);
    // y = 3x + 1/2 leaves the grid at y = -5 and 5, x = -11/6 and 3/2.
    EXPECT_NEAR(onPaper.lines[0].from.x(), 100 - 4 * 11.0 / 6, 1e-9);
    EXPECT_NEAR(onPaper.lines[0].from.y(), 120, 1e-9);
    // x = 3/2 at 4 device units to a unit is 100 + 6 = 106. Device y grows downwards, so the upper
    // end at y = 5 lies at 100 − 20 = 80.
    EXPECT_NEAR(onPaper.lines[0].to.x(), 106, 1e-9);
    EXPECT_NEAR(onPaper.lines[0].to.y(), 80, 1e-9);

    RecordingTarget onScreen;
    PaintPicture(steep, onScreen, ScreenStyle(), ScreenTransform());
    ASSERT_EQ(onScreen.lines.size(), 1u);
    // From the area's bottom pixel row 549 to its top row 0, at whole pixels.
    // Pixel x = 300 + (245 − pixel y) / 3.
    EXPECT_EQ(onScreen.lines[0].from, QPointF(199, 549));
    // By the formula above, row 549 gives 300 − 101.33, rounded to 199, and row 0 gives 300 +
    // 81.67, rounded to 382.
    EXPECT_EQ(onScreen.lines[0].to, QPointF(382, 0));
    EXPECT_EQ(onScreen.lines[0].color, kBlack);

    // Texts stand where the style puts them from their anchors: the screen's
    // y numbers left of the axis, a negative one two pixels further.
    RecordingTarget system;
    PaintPicture(Picture{{System{}}}, system, ScreenStyle(), ScreenTransform());
    // Returns all positions of a text, as the same number stands on both axes: "5" is found first
    // below the x axis and then beside the y axis.
    const auto at = [&](const char *text) {
        std::vector<QPointF> found;
        for (const auto &[where, what] : system.texts)
            if (what == QString::fromUtf8(text))
                found.push_back(where);
        return found;
    };
    EXPECT_EQ(at("^"), std::vector<QPointF>{QPointF(297, 2)});
    EXPECT_EQ(at("x"), std::vector<QPointF>{QPointF(564, 275)});
    EXPECT_EQ(at("5"), (std::vector<QPointF>{QPointF(547, 275), QPointF(282, 12)}));
    // A number starts 3 pixels left of its tick on the x axis, 50 − 3 = 47, and 8 pixels above it
    // on the y axis, 520 − 8 = 512. The column 280 instead of 282 is the extra room for the minus.
    EXPECT_EQ(at("-5"), (std::vector<QPointF>{QPointF(47, 275), QPointF(280, 512)}));
    // Each direction has 11 grid positions, of which the middle one is an axis, so 10 grid lines
    // remain. Ten half lines fit between them, and each axis has 10 ticks because the origin has
    // none.
    EXPECT_EQ(system.lines.size(), 2u * 10 + 2u * 10 + 2 + 2u * 10) << "grid, half grid, axes, ticks";

    // A style may leave out the half grid, write a real minus, and give a task
    // line that would hide an axis or the border a colour of its own.
    paper.halfGrid = Qt::NoPen;
    paper.realMinus = true;
    paper.edge = QColor(0, 0, 140);
    RecordingTarget plain;
    Picture lines{{System{}}};
    // The three horizontal lines cover the x axis, an ordinary grid line and the upper border, in
    // this order, which the indices below follow.
    for (const int c : {0, 1, plane::kHighest})
        lines.elements.emplace_back(Line{Ink::Task, {Rational(), Rational(c)}, false});
    PaintPicture(lines, plain, paper, PictureTransform{QPointF(100, 100), 4});
    // Without the half grid the system takes 20 + 2 + 20 = 42 lines, so the task lines are numbers
    // 42, 43 and 44. Only the one at y = 1 keeps the task's black.
    ASSERT_EQ(plain.lines.size(), 2u * 10 + 2 + 2u * 10 + 3);
    EXPECT_EQ(plain.lines[42].color, paper.edge);
    EXPECT_EQ(plain.lines[43].color, kBlack);
    EXPECT_EQ(plain.lines[44].color, paper.edge);
    EXPECT_TRUE(std::any_of(plain.texts.begin(), plain.texts.end(),
                            [](const auto &text) { return text.second == QStringLiteral("\u22125"); }));
}

// The clip takes away what lies outside it and changes nothing inside.
TEST(CanvasClip, LinesKeepEveryPixelInsideTheClipAndSetNoneOutside)
{
    // The widget is larger than the clip on the right and below, so that there are pixels on which
    // a line could wrongly appear.
    QWidget owner;
    owner.resize(700, 700);
    const QRect clip(0, 0, 600, 550);
    struct Line {
        QPoint from, to;
        Qt::PenStyle style;
    };
    // The set covers steep lines in both directions, ends outside on one or both sides, the last
    // column 599, a line slipping out over the bottom edge and one that stays outside. The dotted
    // ones matter most: simply starting a line at the clip's edge would shift its dots against the
    // unclipped line.
    const Line lines[] = {
        {{50, 1270}, {550, -1230}, Qt::SolidLine}, {{50, -1230}, {550, 1270}, Qt::DotLine},
        {{700, 100}, {100, 540}, Qt::SolidLine},   {{-50, 270}, {650, 270}, Qt::DotLine},
        {{599, -20}, {599, 800}, Qt::SolidLine},   {{300, 690}, {300, -10}, Qt::DotLine},
        {{10, 549}, {690, 551}, Qt::SolidLine},    {{620, 10}, {680, 690}, Qt::SolidLine},
    };
    for (const Line &line : lines) {
        // Draws the same line on two fresh canvases, only one of them clipped. The unclipped one
        // is the pattern, so the test needs no positions of its own.
        Canvas whole(&owner), clipped(&owner);
        clipped.setLineClip(clip);
        for (Canvas *c : {&whole, &clipped}) {
            c->setPenStyle(line.style);
            c->moveTo(line.from.x(), line.from.y());
            c->lineTo(line.to.x(), line.to.y());
        }
        int inside = 0;
        for (int y = 0; y < 700; ++y)
            for (int x = 0; x < 700; ++x) {
                const QColor shown = clipped.pixelColor(x, y);
                if (clip.contains(x, y)) {
                    ASSERT_EQ(shown, whole.pixelColor(x, y)) << x << "," << y;
                    // Counts what is visible inside the clip. Without it, a clip that swallowed
                    // everything would pass on lines whose pattern is transparent at the places
                    // compared last.
                    inside += shown.alpha() != 0;
                } else {
                    ASSERT_EQ(shown.alpha(), 0) << x << "," << y;
                }
            }
        // Looking at x alone is enough for the lines above, where only the last one stays right of
        // the clip. A line passing wholly above or below the clip would need a further condition.
        const bool crossesTheClip = line.from.x() < 600 || line.to.x() < 600;
        EXPECT_EQ(inside > 0, crossesTheClip) << line.from.x() << "," << line.from.y();
    }
}

TEST_F(GraphTest, PressesOnThePanelAreNotClicks)
{
    InMode(Form1->MenuItem11, [&] {
        newFunction(2, 1);
        ClickAt(350, 120);
        for (QWidget *w : std::initializer_list<QWidget *>{Form4->Panel1, Form4->Label1, Form4->Label3})
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        // The position counts from the panel's corner, not the window's: with the panel at (8,
        // 552) this is (608, 592) in the window.
        QTest::mouseClick(Form4->Panel1, Qt::RightButton, Qt::NoModifier, QPoint(600, 40));
        EXPECT_EQ(Form4->ANZ, 1);
        // A and B hold the latest click. They must still be those of the click at (350, 120), as
        // must the count.
        EXPECT_EQ(Form4->A, 350);
        EXPECT_EQ(Form4->B, 120);
    });
}

TEST_F(GraphTest, ClicksBelongToTheirTask)
{
    const QString one = QStringLiteral("Klicke noch einen Punkt auf der Geraden an");
    const QString two = QStringLiteral("Klicke noch zwei Punkte auf der Geraden an");
    InMode(Form1->MenuItem11, [&] {
        newFunction(2, 1);
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), two);
        EXPECT_EQ(Count(kGreen), 0) << "no solution line before the points are clicked";

        // A pair, a new task, one click: the old pair is not judged.
        ClickAt(350, 120);
        ClickAt(250, 320);
        // A new task empties the click count and gives up the complete pair of the task before, so
        // one click on the new line still leaves one missing.
        newFunction(0, 1);
        EXPECT_EQ(Form4->ANZ, 0);
        ClickAt(100, 220);
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), one);
        EXPECT_EQ(Count(kGreen), 0);

        // One click, a new task, one click: no line joins them, and the pair is not complete.
        newFunction(0, -2);
        ClickAt(100, 370);
        EXPECT_EQ(Form4->ANZ, 1);
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), one);
        ClickAt(500, 370);
        EXPECT_EQ(At(300, 369), kBlack) << "the task's own pair is joined";
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), kBothRight);

        newFunction(0, 1);
        ClickAt(350, 120);
        newFunction(0, -1);
        ClickAt(100, 320);
        // A line from (350, 120) to (100, 320) would pass column 260 at row 192 and be drawn one
        // row higher, on this very pixel.
        EXPECT_EQ(At(260, 191), kWhite) << "no joining line to the earlier task's click";
    });
    // A click in another mode takes a slot: it does not count for the graph-drawing task.
    InMode(Form1->MenuItem11, [&] {
        ClickAt(200, 320);
        ClickAt(150, 320);
    });
    // Entering a mode sets ANZ to 0, so this click goes into the first slot and pushes out (200,
    // 320). The second slot keeps (150, 320), which still belongs to the graph-drawing task.
    InMode(Form1->MenuItem10, [&] { ClickAt(120, 110); });
    InMode(Form1->MenuItem11, [&] {
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), one);
        // Goes into the first slot again and completes the pair with the click left in the second.
        // Both lie on row 320, which is y = -1, the line of the latest task.
        ClickAt(250, 320);
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), kBothRight);
    });
}

TEST_F(GraphTest, NoVerdictWithoutATask)
{
    InMode(Form1->MenuItem11, [&] {
        ClickAt(350, 120);
        ClickAt(250, 320);
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), NoTask("Neue Funktion"));
        EXPECT_EQ(Count(kGreen), 0);
        newFunction(2, 1);
    });
    // The stored number of the hidden slope field is no task of this mode.
    const QString number = Form4->Edit1->text();
    InMode(Form1->MenuItem10, [&] {
        // The number matches what X1 holds after graph drawing. Comparing values alone would call
        // it right, so the window has to know which mode the task came from.
        Type(Form4, "Edit1", number);
        Type(Form4, "Edit2", "0");
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), NoTask("Neuer Graph"));
        newGraph(3, -4);
        Type(Form4, "Edit1", "3");
        Type(Form4, "Edit2", "-4");
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig");
    });
    // A graph-drawing task writes the slope anew: the function-equation task is gone.
    InMode(Form1->MenuItem11, [&] { newFunction(-1, 2); });
    // The graph-drawing task overwrote X1, the slope of the earlier function-equation task. That
    // task can no longer be judged and must be reported as missing, even if the field repeats the
    // new number.
    const QString written = Form4->Edit1->text();
    InMode(Form1->MenuItem10, [&] {
        Type(Form4, "Edit1", written);
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), NoTask("Neuer Graph"));
    });
    InMode(Form1->MenuItem7, [&] {
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), NoTask("Neue Aufgabe"));
    });
}

TEST_F(GraphTest, LaterClicksOutsideGraphModeLeaveTheTwoSlots)
{
    InMode(Form1->MenuItem10, [&] {
        newGraph(1, 1);
        // Four clicks show the difference to graph drawing: ANZ goes on counting, only the first
        // two fill the slots, and A and B follow the last one.
        const QPoint clicks[] = {{120, 110}, {220, 210}, {300, 330}, {400, 440}};
        for (QPoint p : clicks)
            ClickAt(p.x(), p.y());
        EXPECT_EQ(Form4->ANZ, 4);
        EXPECT_EQ(unit4::P[1].X, 120);
        EXPECT_EQ(unit4::P[2].Y, 210);
        EXPECT_EQ(Form4->A, 400);
        EXPECT_EQ(Form4->B, 440);
        EXPECT_TRUE(BlackIn(398, 433, 406, 445)) << "every click is marked";
        // Halfway between (120, 110) and (220, 210) a joining line would be at (170, 160), drawn
        // one row higher.
        EXPECT_EQ(At(170, 159), kWhite) << "no joining line outside graph-drawing mode";
    });
}

TEST_F(GraphTest, SlopeAndInterceptAreJudgedAsExactTexts)
{
    struct Case {
        const char *slope, *intercept, *verdict;
    };
    // A blank between the minus and the digit makes the intercept wrong. Unlike in two-points
    // mode, the verdict does not add a reason here.
    const Case cases[] = {
        {"3", "-4", "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig"},
        {"3", "- 4", "Die Steigung ist richtig und der y-Achsenabschnitt ist falsch"},
    };
    InMode(Form1->MenuItem10, [&] {
        newGraph(3, -4);
        for (const Case &c : cases) {
            Type(Form4, "Edit1", QString::fromUtf8(c.slope));
            Type(Form4, "Edit2", QString::fromUtf8(c.intercept));
            Click(Form4, "Button2");
            EXPECT_EQ(Form4->Label1->caption(), QString::fromUtf8(c.verdict)) << c.slope << "|" << c.intercept;
        }
    });
}

TEST_F(GraphTest, EnteringAModeSetsItsTableAndKeepsTheRest)
{
    using unit4::kEquationFrame;
    // This is the caption the form starts with. Entering graph drawing first leaves it as it is,
    // and once another mode has set the program's own frame, that one stays. After proportional
    // functions, which show none without a task, graph drawing brings the frame back.
    const QString designFrame = QStringLiteral("y(x)=") + QString(19, QLatin1Char(' ')) + QStringLiteral("x +");
    struct Step {
        QAction *entry;
        QString title, caption;
        bool editsShown;
        QString label1, label3;
    };
    const QString twoPoints = QStringLiteral("Von zwei Punkten zu linearen Funktionen");
    const QString graph = QStringLiteral("Graph einer lineare Funktion zeichnen");
    const QString equation = QStringLiteral("Funktionsgleichung linearer Funktionen");
    const QString proportional = QStringLiteral("Proportionale Funktionen");
    // Before each step Label1 and Label2 read "alt" and ANZ is 5. Without a task of
    // their own, two-points mode and proportional functions show no instruction.
    const Step steps[] = {
        {Form1->MenuItem11, graph, "Neue &Funktion", false, "", designFrame},
        {Form1->MenuItem13, twoPoints, "&Neue Punkte", true, "", kEquationFrame},
        {Form1->MenuItem11, graph, "Neue &Funktion", false, "", kEquationFrame},
        {Form1->MenuItem10, equation, "Neuer &Graph", true, "", kEquationFrame},
        {Form1->MenuItem7, proportional, "Neue &Aufgabe", false, "", ""},
        {Form1->MenuItem11, graph, "Neue &Funktion", false, "", kEquationFrame},
        {Form1->MenuItem10, equation, "Neuer &Graph", true, "", kEquationFrame},
        {Form1->MenuItem7, proportional, "Neue &Aufgabe", false, "", ""},
        {Form1->MenuItem13, twoPoints, "&Neue Punkte", true, "", kEquationFrame},
    };
    EXPECT_EQ(Form4->windowTitle(), "Form4");
    EXPECT_EQ(Form4->Button3->text(), "Neuer &Punkt");
    EXPECT_EQ(Form4->Label3->caption(), designFrame);

    // Puts recognisable values into the task and click variables. They are compared after the
    // loop, to show that merely entering modes does not touch them.
    unit4::X1 = Rational(7);
    unit4::M = Rational(-2);
    unit4::P[1] = {11, 12};
    unit4::P[2] = {13, 14};
    Form4->A = 21;
    Form4->B = 22;
    Form4->C = 3;
    Form4->YA = -4;
    Form4->Edit1->setText("e1");
    Form4->Edit2->setText("e2");
    int i = 0;
    for (const Step &s : steps) {
        // The old texts and the count are set anew before each step. Otherwise an empty label
        // could be left over from the step before and prove nothing.
        Form4->Label1->setCaption("alt");
        Form4->Label2->setCaption("alt");
        Form4->ANZ = 5;
        InMode(s.entry, [&] {
            EXPECT_EQ(Form4->windowTitle(), s.title) << i;
            EXPECT_EQ(Form4->Button3->text(), s.caption) << i;
            EXPECT_EQ(Form4->Edit1->isVisible(), s.editsShown) << i;
            EXPECT_EQ(Form4->Edit2->isVisible(), s.editsShown) << i;
            EXPECT_EQ(Form4->Label1->caption(), s.label1) << i;
            EXPECT_EQ(Form4->Label2->caption(), "") << i;
            EXPECT_EQ(Form4->Label3->caption(), s.label3) << i;
            EXPECT_EQ(Form4->ANZ, 0) << i;
            // The canvas is read at the origin, where both axes cross, so a coordinate system
            // drawn on opening would show here.
            EXPECT_EQ(At(300, 270), kNothing) << i << ": no drawing when shown";
        });
        ++i;
    }
    EXPECT_EQ(unit4::X1, Rational(7));
    EXPECT_EQ(unit4::M, Rational(-2));
    EXPECT_EQ(unit4::P[1].X, 11);
    EXPECT_EQ(unit4::P[2].Y, 14);
    EXPECT_EQ(Form4->A, 21);
    EXPECT_EQ(Form4->B, 22);
    EXPECT_EQ(Form4->C, 3);
    EXPECT_EQ(Form4->YA, -4);
}

TEST_F(GraphTest, AnotherModeOpensWithEmptyAnswerFieldsTheSameModeKeepsThem)
{
    // Graph drawing writes its number into the hidden slope field.
    InMode(Form1->MenuItem11, [&] { newFunction(2, 1); });
    // Makes sure there is something in the field; otherwise the check for an empty one after the
    // change of mode would pass by itself.
    ASSERT_NE(Form4->Edit1->text(), "");
    InMode(Form1->MenuItem10, [&] {
        EXPECT_EQ(Form4->Edit1->text(), "");
        EXPECT_EQ(Form4->Edit2->text(), "");
        newGraph(3, -4);
        Type(Form4, "Edit1", "3");
        Type(Form4, "Edit2", "-1");
    });
    // Reopened in the same mode, the pupil's answers are still there.
    InMode(Form1->MenuItem10, [&] {
        EXPECT_EQ(Form4->Edit1->text(), "3");
        EXPECT_EQ(Form4->Edit2->text(), "-1");
    });
    InMode(Form1->MenuItem13, [&] {
        EXPECT_EQ(Form4->Edit1->text(), "");
        EXPECT_EQ(Form4->Edit2->text(), "");
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), NoTask("Neue Punkte"));
    });
}

TEST_F(GraphTest, ErasingAndReopeningLeaveNoDrawingButTheTask)
{
    InMode(Form1->MenuItem11, [&] {
        newFunction(2, 1);
        ClickAt(350, 120);
        // Erasing takes away the drawing but not the click: ANZ stays 1, and one more click
        // completes the pair.
        Click(Form4, "Button1");
        for (QPoint p : {QPoint(0, 0), QPoint(300, 270), QPoint(100, 100), QPoint(352, 118), QPoint(700, 300)})
            EXPECT_EQ(At(p.x(), p.y()), kNothing) << p.x() << ", " << p.y();
        EXPECT_EQ(Form4->ANZ, 1);
        ClickAt(250, 320);
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), kBothRight);
        EXPECT_EQ(At(300, 220), kGreen);
        // The check draws the solution line only. The x axis does not come back after erasing, so
        // the pixel beside the y axis stays undrawn.
        EXPECT_EQ(At(301, 270), kNothing);
    });
    // Opening again starts with an empty canvas, but the task, its equation and the pair of clicks
    // are still there, so a check works at once although ANZ is 0.
    InMode(Form1->MenuItem11, [&] {
        EXPECT_EQ(At(300, 220), kNothing);
        EXPECT_EQ(At(0, 0), kNothing);
        EXPECT_EQ(Form4->Label3->caption(), "y(x) = 2x + 1");
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), kBothRight);
        EXPECT_EQ(At(300, 220), kGreen);
    });
}

TEST_F(GraphTest, ARepaintShowsTheDrawing)
{
    InMode(Form1->MenuItem11, [&] {
        newFunction(2, 1);
        ClickAt(300, 220);
        ClickAt(350, 120);
        Click(Form4, "Button2");  // the solution line ends at the white area, above the panel
        // From here the test reads a picture of the whole window with its child widgets, unlike
        // At, which reads the canvas alone.
        Form4->repaint();
        const QImage shown = Form4->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        EXPECT_EQ(shown.pixelColor(QPoint(100, 100) * ratio), kRed);
        EXPECT_EQ(shown.pixelColor(QPoint(300, 4) * ratio), kBlack);
        EXPECT_TRUE(Near(136, 548, kGreen));
        // The line y = 2x + 1 would go on to row 558 at column 131, behind the panel, which begins
        // at row 552. It has to end at the white area instead, passing (136, 548) shortly before.
        EXPECT_NE(At(131, 558), kGreen);
        EXPECT_EQ(shown.pixelColor(QPoint(131, 558) * ratio), Form4->Panel1->palette().color(QPalette::Window))
            << "the panel hides the drawing behind it";
    });
}

// What the window shows on its screen, painted by the ordinary update path.
QColor OnScreen(int x, int y)
{
    // Takes the picture from the screen and not by asking the window to render itself, as grab
    // does. A drawing that was never followed by an update would therefore be missing here.
    const QImage shown = Form4->screen()->grabWindow(Form4->winId()).toImage();
    return shown.pixelColor(QPoint(x, y) * shown.devicePixelRatio());
}

TEST_F(GraphTest, DrawingAfterAPaintReachesTheScreen)
{
    InMode(Form1->MenuItem11, [&] {
        newFunction(2, 1);
        // Painting happens some time after the drawing, so the test waits for it, up to five
        // seconds. It must be over before the check is pressed, so that the green seen later needs
        // a second paint.
        ASSERT_TRUE(QTest::qWaitFor([] { return OnScreen(100, 100) == kRed; }, 5000));
        EXPECT_EQ(OnScreen(300, 220), kBlack);
        ClickAt(350, 120);
        ClickAt(250, 320);
        Click(Form4, "Button2");  // the solution line crosses the y axis here
        // The pixel was black before as part of the y axis. It turns green only if drawing the
        // solution line leads to a repaint by itself.
        EXPECT_TRUE(QTest::qWaitFor([] { return OnScreen(300, 220) == kGreen; }, 5000));
    });
}

TEST_F(GraphTest, ProportionalTasksTakeTurnsBetweenDrawingAndReadingOff)
{
    const QString right = QStringLiteral("Der Punkt ist richtig");
    InMode(Form1->MenuItem7, [&] {
        EXPECT_TRUE(Form4->Edit1->isHidden());
        EXPECT_TRUE(Form4->Edit2->isHidden());

        // Drawing y = 3/4 x: a click on (4 | 3) at pixel (500, 120).
        newProportional(3, 4);
        EXPECT_TRUE(unit4::OriginLine.drawing);
        EXPECT_EQ(Form4->Label3->caption(), "y(x) = 3/4 x");
        EXPECT_EQ(Form4->Label1->caption(),
                  "Zeichne den Graphen: klicke einen Punkt der Geraden an, nicht den Ursprung");
        EXPECT_TRUE(Form4->Edit1->isHidden());
        // Column 340 on y = 3/4 x gives row 270 − 30 = 240, so a line already drawn would run
        // through this pixel and give the answer away.
        EXPECT_EQ(At(340, 240), kWhite) << "the grid without the line";
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), "Klicke noch einen Punkt auf der Geraden an");

        ClickAt(500, 120);
        // The pupil's line from the origin through the click, across the whole area.
        EXPECT_TRUE(Near(400, 195, kOrange));
        // The line does not stop at the grid: at the left edge x = -6 gives y = -4.5, which is row
        // 495.
        EXPECT_TRUE(Near(0, 495, kOrange));
        EXPECT_TRUE(BlackIn(498, 113, 506, 125)) << "the click's mark";
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), right);
        EXPECT_TRUE(Near(200, 345, kGreen));
        EXPECT_TRUE(Near(599, 45, kGreen));
        EXPECT_TRUE(LegendShown()) << "the pupil's line and the solution";

        // Only the latest click counts; its picture replaces the earlier one's.
        ClickAt(500, 140);
        // A click at row 140 is (4 | 2.6), so the new line passes column 400 at row 205 and leaves
        // row 195 free. The canvas must have been painted afresh, which also removes the solution.
        EXPECT_FALSE(Near(400, 195, kOrange)) << "the earlier line is gone";
        EXPECT_EQ(Count(kGreen), 0);
        EXPECT_FALSE(LegendShown()) << "the pupil's line alone";
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), "Der Punkt ist falsch");
        // The origin lies on all lines of this mode and so fixes none of them. It gets a sentence
        // of its own instead of a verdict.
        ClickAt(300, 270);
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(),
                  "Jede Ursprungsgerade geht durch den Ursprung: klicke einen anderen Punkt der Geraden an");

        // Reading off y = -5/2 x, the line through (2 | -5) at pixel (400, 520).
        newProportional(-5, 2);
        EXPECT_FALSE(unit4::OriginLine.drawing);
        EXPECT_EQ(Form4->Label3->caption(), unit4::kSlopeFrame);
        EXPECT_EQ(Form4->Label1->caption(), "Lies die Steigung m der Ursprungsgeraden ab und trage sie ein");
        EXPECT_TRUE(Form4->Edit1->isVisible());
        EXPECT_TRUE(Form4->Edit1->text().isEmpty());
        EXPECT_TRUE(Form4->Edit2->isHidden());
        EXPECT_TRUE(Near(400, 520, kBlack, 0));
        EXPECT_TRUE(Near(200, 20, kBlack, 0));
        // A click only marks.
        ClickAt(350, 200);
        // While reading off, the answer is the typed slope, so a click must not draw a pupil's
        // line.
        EXPECT_EQ(Count(kOrange), 0);
        // The decimal -2,5 is exactly -5/2 and counts as right; the same value need not be written
        // the same way.
        Type(Form4, "Edit1", "-2,5");
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), "Die Steigung ist richtig");
        EXPECT_TRUE(Near(400, 520, kGreen, 0));
        EXPECT_EQ(Count(kOrange), 0);
        Type(Form4, "Edit1", "-2");
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), "Die Steigung ist falsch");
        // With the slope -2 the pupil's line is at y = -4 for x = 2, so row 470, 50 pixels above
        // the solution.
        EXPECT_TRUE(Near(400, 470, kOrange));

        // And drawing again, its field hidden.
        Click(Form4, "Button3");
        EXPECT_TRUE(unit4::OriginLine.drawing);
        EXPECT_TRUE(Form4->Edit1->isHidden());
        EXPECT_TRUE(Form4->Label3->caption().startsWith("y(x) = "));

        // Every slope passes through a lattice point of the grid other than the origin; both signs come.
        bool negative = false, positive = false;
        for (std::uint32_t tick = 0; tick < 300; ++tick) {
            setTick(tick);
            Click(Form4, "Button3");
            const Rational m = unit4::OriginLine.m;
            // The limits keep the point (denominator | numerator) on the grid: for -5/2 that is (2
            // | -5).
            ASSERT_TRUE(m.Den() >= 1 && m.Den() <= 4 && m.Num() != 0 && m.Num() >= -5 && m.Num() <= 5)
                << RationalText(m);
            // Compares without dividing: the slope is at most 4 in size. 5/2 passes with 5 ≤ 8,
            // while 5/1 would fail with 5 > 4.
            ASSERT_LE(std::abs(m.Num()), 4 * m.Den()) << RationalText(m);
            negative = negative || m.Num() < 0;
            positive = positive || m.Num() > 0;
        }
        EXPECT_TRUE(negative && positive);
    });
}

TEST_F(GraphTest, ProportionalTaskSurvivesClosingAndLeavesNoEquationBehind)
{
    InMode(Form1->MenuItem7, [&] {
        newProportional(2, 1);
        // The first task is one for drawing, so a second is needed to get one for reading off,
        // with a field whose answer can survive the closing.
        newProportional(-1, 3);
        Type(Form4, "Edit1", "-1/3");
    });
    InMode(Form1->MenuItem7, [&] {
        EXPECT_EQ(Form4->Label1->caption(), "Lies die Steigung m der Ursprungsgeraden ab und trage sie ein");
        EXPECT_EQ(Form4->Label3->caption(), unit4::kSlopeFrame);
        EXPECT_TRUE(Form4->Edit1->isVisible());
        EXPECT_EQ(Form4->Edit1->text(), "-1/3");
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), "Die Steigung ist richtig");
        // The third task is for drawing again, so the caption is the equation and no longer the
        // frame with the field.
        newProportional(-1, 1);
        EXPECT_EQ(Form4->Label3->caption(), "y(x) = -x");
    });
    InMode(Form1->MenuItem7, [&] { EXPECT_EQ(Form4->Label3->caption(), "y(x) = -x"); });
    // The equation belongs to the proportional task. Graph drawing, which has no task yet, must
    // show its plain frame instead.
    InMode(Form1->MenuItem11, [&] { EXPECT_EQ(Form4->Label3->caption(), unit4::kEquationFrame); });
}

TEST(LineText, ExactSlopeAndIntercept)
{
    // Takes numerator and denominator of slope and intercept. The results of Make are used without
    // a check, so the denominators must not be 0.
    auto line = [](std::int64_t mn, std::int64_t md, std::int64_t cn, std::int64_t cd) {
        return unit4::LineText({*Rational::Make(mn, md), *Rational::Make(cn, cd)});
    };
    // A fraction is set off from x by a blank, a whole slope is not. If the slope is 0, the x part
    // goes entirely and the intercept stands alone with its sign, and with both 0 a single "0"
    // remains.
    EXPECT_EQ(line(3, 4, 0, 1), "y(x) = 3/4 x");
    EXPECT_EQ(line(-5, 2, 0, 1), "y(x) = -5/2 x");
    EXPECT_EQ(line(2, 1, 0, 1), "y(x) = 2x");
    EXPECT_EQ(line(-1, 1, 0, 1), "y(x) = -x");
    EXPECT_EQ(line(1, 1, 0, 1), "y(x) = x");
    EXPECT_EQ(line(-1, 3, 11, 3), "y(x) = -1/3 x + 11/3");
    EXPECT_EQ(line(2, 1, -3, 2), "y(x) = 2x - 3/2");
    EXPECT_EQ(line(0, 1, -4, 1), "y(x) = -4");
    EXPECT_EQ(line(0, 1, 0, 1), "y(x) = 0");
}

TEST_F(GraphTest, LayoutFocusAndTabOrder)
{
    struct Case {
        QWidget *control;
        QRect geometry;
    };
    // Positions count from the parent: Panel1 lies in the window, the other controls lie in
    // Panel1, as the check of the parents confirms.
    const Case cases[] = {
        {Form4->Panel1, {8, 552, 969, 80}},    {Form4->Edit1, {48, 15, 37, 23}},
        {Form4->Edit2, {120, 16, 43, 23}},     {Form4->Button1, {8, 48, 223, 25}},
        {Form4->Button2, {240, 48, 75, 25}},   {Form4->Button3, {320, 48, 112, 25}},
        {Form4->BitBtn1, {856, 43, 104, 30}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.control->geometry(), c.geometry) << c.control->objectName().toStdString();
        EXPECT_EQ(c.control->parentWidget(), c.control == Form4->Panel1 ? static_cast<QWidget *>(Form4) : Form4->Panel1);
    }
    EXPECT_EQ(Form4->Label3->pos(), QPoint(11, 19));
    EXPECT_EQ(Form4->Label1->pos(), QPoint(240, 19));
    EXPECT_EQ(Form4->Label2->pos(), QPoint(440, 50));
    EXPECT_EQ(Form4->Button1->text(), "Koordinatensystem &löschen");
    EXPECT_EQ(Form4->Button2->text(), "&Prüfen");
    EXPECT_EQ(Form4->BitBtn1->text(), "&Schließen");
    EXPECT_EQ(Form4->size(), QSize(980, 635));

    InMode(Form1->MenuItem10, [] {
        EXPECT_FALSE(Form4->BitBtn1->icon().isNull());
        EXPECT_EQ(QApplication::focusWidget(), Form4->Button1);
        QStringList order;
        QWidget *w = Form4->Button1;
        for (int i = 0; i < 9; ++i, w = w->nextInFocusChain()) {
            // The focus chain also contains widgets that the Tab key passes over, such as labels,
            // so these are skipped. The search always ends, because the chain is a ring and
            // Button1 itself takes the focus by Tab.
            while (!(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
            order << w->objectName();
        }
        EXPECT_EQ(order, QStringList({"Button1", "Button2", "Hinweis", "Loesungsweg", "Button3", "Edit1", "Edit2",
                                      "LevelChoice", "BitBtn1"}));
    });
    bool shown = true;
    // Visibility is read inside the callback, right after the press. Once InMode has returned, the
    // window would be closed in any case.
    InMode(Form1->MenuItem13, [&] { Click(Form4, "BitBtn1"); shown = Form4->isVisible(); });
    EXPECT_FALSE(shown);
}

std::string Tipp() { return Form4->help->tipp()->caption().toStdString(); }

// A text as a screen reader hears it.
std::string Spoken(const std::string &text) { return SpokenText(QString::fromStdString(text)).toStdString(); }

// What a screen reader heard, readable in failure messages.
std::vector<std::string> Heard(Announcements &listener)
{
    std::vector<std::string> texts;
    // Asks for the announcements only after pending events have run, as a text may be spoken with
    // some delay.
    for (const QString &text : listener.afterEvents())
        texts.push_back(text.toStdString());
    return texts;
}

// The sentence of the new-task button when there is no task yet.
std::string NoTaskNow() { return NoTask(Form4->Button3->text().remove(QLatin1Char('&')).toUtf8().constData()).toStdString(); }

// The menu entry that enters a mode.
QAction *EntryOf(unit4::Mode mode)
{
    // There is no default branch, so that compilers can warn when a mode is added without an entry
    // here.
    switch (mode) {
    case unit4::Mode::Graph: return Form1->MenuItem11;
    case unit4::Mode::Equation: return Form1->MenuItem10;
    case unit4::Mode::TwoPoints: return Form1->MenuItem13;
    case unit4::Mode::Proportional: return Form1->MenuItem7;
    }
    return nullptr;
}

TEST_F(GraphTest, WorkedSolutionOfEveryModeIsJudgedRight)
{
    using unit4::Mode;
    for (const Mode mode : {Mode::Graph, Mode::Equation, Mode::TwoPoints, Mode::Proportional}) {
        // Sets the mode without opening the window. Form4 stays hidden in this test, which is why
        // the fields are asked isVisibleTo below and not isVisible.
        Form4->enterMode(mode);
        Click(Form4, "Loesungsweg");
        EXPECT_EQ(Tipp(), NoTaskNow());
        for (std::uint32_t tick = 0; tick < 60; ++tick) {
            setTick(tick);
            Reseed();
            Click(Form4, "Button3");
            Click(Form4, "Loesungsweg");
            // Searching backwards from position 0 finds the text only at the very start, so this
            // checks the beginning of the solution.
            ASSERT_EQ(Tipp().rfind("Lösungsweg:\n", 0), 0u) << Tipp();
            for (Edit *field : {Form4->Edit1, Form4->Edit2})
                if (field->isVisibleTo(Form4) && !field->text().isEmpty()) {
                    // The solution has filled in the answer fields. They must be marked as the
                    // program's entry and be wide enough for the value, fractions included.
                    EXPECT_TRUE(field->filledByProgram()) << field->objectName().toStdString();
                    EXPECT_TRUE(ShowsWholeText(field))
                        << field->objectName().toStdString() << " \"" << field->text().toStdString() << "\"";
                }
            Click(Form4, "Button2");
            const std::string verdict = Form4->Label1->caption().toStdString();
            // The wording differs between the modes, but "richtig" without any "falsch" means in
            // all of them that each part is right. This ties the worked solution to the check: one
            // contradicting the other fails here.
            ASSERT_TRUE(verdict.find("richtig") != std::string::npos && verdict.find("falsch") == std::string::npos)
                << Form4->windowTitle().toStdString() << ", tick " << tick << ": " << verdict;
            EXPECT_EQ(Tipp(), "") << "no mistake is named for a right answer";
        }
    }
}

TEST_F(GraphTest, WorkedSolutionOfAGraphDrawingTaskMarksItsPointsAndDrawsTheLine)
{
    InMode(Form1->MenuItem11, [&] {
        newFunction(4, -1);
        QCoreApplication::processEvents();  // the new task's announcement
        Announcements listener;
        Click(Form4, "Loesungsweg");
        EXPECT_EQ(Tipp(), "Lösungsweg:\ny(x) = 4x − 1 geht durch (0 | −1) und (1 | 3).");
        EXPECT_EQ(Heard(listener), std::vector<std::string>{Spoken(Tipp())});
        // The marks are at the two points named: (0 | -1) is at (300, 320) and (1 | 3) at (350,
        // 120). The green line is tested halfway, at x = 0.5 and y = 1.
        EXPECT_EQ(At(300, 320), kBlue);
        EXPECT_EQ(At(350, 120), kBlue);
        EXPECT_TRUE(Near(325, 220, kGreen));
        EXPECT_TRUE(Form4->drawingArea->description().contains("blau markierter Punkt x gleich 1, y gleich 3"));
        // The solution's points take the place of the pupil's clicks, so a check right after it
        // judges them without another click.
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), kBothRight);
    });
}

struct HintCase {
    const char *name;
    unit4::Mode mode;
    // Gets the running test handed over, so that a table built beforehand can call the fixture's
    // task methods.
    std::function<void(GraphTest &)> task;
    // The texts leave out the prefix "Hinweis 1/3: ", which the test adds from the level.
    const char *hints[3];
    // A pixel in the hint colour after hint 1, 2 and 3: a marked point, a leg of the triangle.
    QPoint marked[3];
    // Whether hint 1 marks its pixel; where it does not, hint 1 marks nothing that gives the answer away there.
    bool firstMarks;
};

TEST_F(GraphTest, HintsOfEveryModeClimbToThreeDrawAndAreAnnouncedOnce)
{
    using unit4::Mode;
    // The marks follow from each task. For y = -3x + 2 the triangle starts at (0 | 2), pixel (300,
    // 170), goes 1 to the right and 3 down to (1 | -1), pixel (350, 320); (350, 250) lies on its
    // upright leg. The two-points triangle has its corner at (3 | -1), and (400, 320) lies on its
    // level leg.
    const HintCase cases[] = {
        {"graph drawing",
         Mode::Graph,
         [](GraphTest &t) { t.newFunction(2, 1); },
         {"Beginne dort, wo die Gerade die y-Achse schneidet: bei c. Die Steigung m sagt, wie es von dort weitergeht.",
          "Die Gerade schneidet die y-Achse im Punkt (0 | 1). Von dort 1 nach rechts und 2 nach oben.",
          "Klicke zum Beispiel (0 | 1) und (1 | 3) an."},
         {{300, 220}, {325, 220}, {350, 120}},
         false},
        {"function equation",
         Mode::Equation,
         [](GraphTest &t) { t.newGraph(-3, 2); },
         {"Wo schneidet die Gerade die y-Achse? Zähle vom Ursprung aus.",
          "Zeichne ein Steigungsdreieck zwischen zwei Gitterpunkten der Geraden: Δx = 1. Zähle Δy ab.",
          "m = Δy : Δx = −3 : 1 = −3, c = 2"},
         {{300, 170}, {350, 250}, {350, 320}},
         false},
        {"two points",
         Mode::TwoPoints,
         [](GraphTest &t) { t.newPoints({1, -1}, {3, 2}); },
         {"Berechne zuerst die Steigung: m = (yQ − yP) : (xQ − xP). Dann setze einen Punkt in y = m · x + c ein.",
          "m = (2 − (−1)) : (3 − 1) = 3 : 2 = 3/2", "c = yP − m · xP = −1 − 3/2 · 1 = −5/2, also y(x) = 3/2 x − 5/2"},
         {{350, 320}, {400, 320}, {450, 170}},
         true},
        {"proportional, drawing",
         Mode::Proportional,
         [](GraphTest &t) { t.newProportional(3, 2); },
         {"Die Gerade geht durch den Ursprung. Die Steigung m sagt, wie weit es von dort nach rechts und nach oben oder "
          "unten geht.",
          "m = 3/2: Gehe vom Ursprung 2 nach rechts und 3 nach oben.", "Klicke den Punkt (2 | 3) an."},
         {{300, 270}, {400, 220}, {400, 120}},
         true},
    };
    for (const HintCase &c : cases)
        InMode(EntryOf(c.mode), [&] {
            Click(Form4, "Hinweis");
            EXPECT_EQ(Tipp(), NoTaskNow()) << c.name;
            c.task(*this);
            EXPECT_EQ(Tipp(), "") << c.name << ": a new task empties Tipp";
            QCoreApplication::processEvents();  // the new task's announcement
            Announcements listener;
            // The hints given stay in view, one per line, the newest last; only the newest is heard.
            std::string shown;
            // The fourth press shows that the hints stop at level 3: the text in view does not
            // grow, but the last hint is spoken once more.
            for (int press = 0; press < 4; ++press) {
                const int level = press < 3 ? press + 1 : 3;
                const std::string hint = "Hinweis " + std::to_string(level) + "/3: " + c.hints[level - 1];
                if (press < 3)
                    shown += (shown.empty() ? "" : "\n") + hint;
                // Drops what was heard so far, so that the comparison sees the announcement of
                // this press alone and earlier hints read again would be noticed.
                listener.spoken.clear();
                Click(Form4, "Hinweis");
                EXPECT_EQ(Tipp(), shown) << c.name;
                EXPECT_EQ(Heard(listener), std::vector<std::string>{Spoken(hint)}) << c.name;
                if (level == 1 && !c.firstMarks)
                    EXPECT_NE(At(c.marked[0].x(), c.marked[0].y()), kBlue) << c.name << ", hint 1";
                else
                    EXPECT_EQ(At(c.marked[level - 1].x(), c.marked[level - 1].y()), kBlue)
                        << c.name << ", hint " << level;
            }
        });
}

TEST_F(GraphTest, HintsStartAgainWhenTheAnswerChanges)
{
    Form4->enterMode(unit4::Mode::Graph);
    newFunction(2, 1);
    Click(Form4, "Hinweis");
    Click(Form4, "Hinweis");
    // The click changes the answer, so the hints begin anew: the third press gives hint 1 and not
    // hint 3. Typing into a field, further down, has the same effect.
    ClickAt(300, 220);
    Click(Form4, "Hinweis");
    EXPECT_EQ(Tipp().rfind("Hinweis 1/3: ", 0), 0u) << Tipp();

    Form4->enterMode(unit4::Mode::Equation);
    EXPECT_EQ(Tipp(), "") << "hints belong to their mode";
    newGraph(-3, 2);
    Click(Form4, "Hinweis");
    Click(Form4, "Hinweis");
    Type(Form4, "Edit1", "-3");
    Click(Form4, "Hinweis");
    EXPECT_EQ(Tipp().rfind("Hinweis 1/3: ", 0), 0u) << Tipp();
}

TEST_F(GraphTest, CheckNamesThePupilsMistakeAfterTheVerdict)
{
    const std::string swappedLine =
        "Steigung und y-Achsenabschnitt sind vertauscht: c gibt an, wo die Gerade die y-Achse schneidet, m sagt, wie "
        "steil die Gerade ist.";
    const std::string rises = "Die Gerade steigt, ihre Steigung ist positiv.";
    const std::string falls = "Die Gerade fällt, ihre Steigung ist negativ.";
    const std::string zero =
        "Das ist die Nullstelle, die Stelle, an der die Gerade die x-Achse schneidet. Der y-Achsenabschnitt ist der "
        "Wert bei x = 0.";
    const std::string swappedQuotient =
        "Zähler und Nenner sind vertauscht: oben steht die Differenz der y-Werte, unten die der x-Werte.";

    // Graph drawing, y = 2x + 1: the clicks, in pixels.
    struct Clicks {
        QPoint first, second;
        std::string tip;
    };
    // Each pair lies exactly on the line of one typical mistake: (0 | 2) and (-1 | 1) on y = x +
    // 2, with slope and intercept exchanged, and (1 | -1) and (-1 | 3) on y = -2x + 1, with the
    // wrong sign.
    const Clicks clicks[] = {
        {{300, 220}, {450, 220},  // (3 | 1) for (1 | 3)
         "Bei einem Punkt sind x und y vertauscht: zuerst geht es nach rechts (x), dann nach oben (y)."},
        {{300, 170}, {250, 220}, swappedLine},  // y = x + 2
        {{350, 320}, {250, 120}, rises},        // y = −2x + 1
        {{300, 220}, {350, 120}, ""},           // right
    };
    InMode(Form1->MenuItem11, [&] {
        for (const Clicks &c : clicks) {
            // A new task for each pair keeps the clicks and the tip of the previous one out of
            // this one.
            newFunction(2, 1);
            ClickAt(c.first.x(), c.first.y());
            ClickAt(c.second.x(), c.second.y());
            QCoreApplication::processEvents();
            Announcements listener;
            Click(Form4, "Button2");
            EXPECT_EQ(Tipp(), c.tip);
            // Spoken together: the verdict first, then what went wrong.
            const std::vector<std::string> heard = Heard(listener);
            // Exactly one announcement is asserted before it is read: two would mean that verdict
            // and tip are spoken separately.
            ASSERT_EQ(heard.size(), 1u);
            const std::string verdict = Spoken(Form4->Label1->caption().toStdString());
            const std::string tip = Spoken(c.tip);
            EXPECT_EQ(heard[0].rfind(verdict, 0), 0u) << heard[0];
            // Checks that the announcement ends in the tip: the last place where it occurs must be
            // the total length less its own. The minimum keeps the subtraction from running below
            // 0 when the tip is longer than what was heard. An empty tip is found at the very end
            // and passes.
            EXPECT_EQ(heard[0].size() - std::min(heard[0].size(), tip.size()), heard[0].rfind(tip)) << heard[0];
            if (c.tip.empty()) {
                EXPECT_EQ(heard[0], verdict);
            }
        }
    });

    // Typed answers: function equation y = −3x + 2, two points through (1 | −1) and (3 | 2).
    struct Typed {
        unit4::Mode mode;
        const char *slope, *intercept;
        std::string tip;
    };
    // The tasks are y = -3x + 2, which is 0 at x = 2/3, and y = 3/2 x − 5/2, which is 0 at x =
    // 5/3. The last row comes from exchanging x and y in both points: (-1 | 1) and (2 | 3) give
    // slope 2/3 and intercept 5/3. Each value alone would match another mistake, but the one
    // explaining both is named.
    const Typed typed[] = {
        {unit4::Mode::Equation, "2", "-3", swappedLine},
        {unit4::Mode::Equation, "3", "2", falls},
        {unit4::Mode::Equation, "-3", "2/3", zero},
        {unit4::Mode::TwoPoints, "2/3", "-5/2", swappedQuotient},
        {unit4::Mode::TwoPoints, "3/2", "5/3", zero},
        {unit4::Mode::TwoPoints, "3/2", "-5/2", ""},
        // read as numbers; what a number still needs follows the mistake
        {unit4::Mode::Equation, "−3,0", " 2", ""},
        {unit4::Mode::Equation, "-3", "zwei", "„zwei“ ist keine Zahl."},
        {unit4::Mode::Equation, "-6/2", "zwei", "Kürze noch: −3. „zwei“ ist keine Zahl."},
        {unit4::Mode::Equation, "-6/2", "2", "Kürze noch: −3."},
        {unit4::Mode::TwoPoints, "-2,5", "1,5", swappedLine},
        {unit4::Mode::TwoPoints, "2/3", "5/3",
         "Bei beiden Punkten sind x und y vertauscht: zuerst geht es nach rechts (x), dann nach oben (y)."},
    };
    for (const Typed &t : typed) {
        Form4->enterMode(t.mode);
        // The task is set anew in each round, as entering the same mode again keeps its old
        // answers.
        if (t.mode == unit4::Mode::Equation)
            newGraph(-3, 2);
        else
            newPoints({1, -1}, {3, 2});
        Type(Form4, "Edit1", t.slope);
        Type(Form4, "Edit2", t.intercept);
        Click(Form4, "Button2");
        EXPECT_EQ(Tipp(), t.tip) << t.slope << ", " << t.intercept;
    }

    // Proportional functions, reading off y = 2/3·x: the slope upside down.
    Form4->enterMode(unit4::Mode::Proportional);
    newProportional(2, 3);
    // Which kind comes next depends on the tasks given before. If the first is for drawing, the
    // second with the same slope is for reading off and has a field to type into.
    if (unit4::OriginLine.drawing)  // drawing and reading off take turns
        newProportional(2, 3);
    Type(Form4, "Edit1", "3/2");
    Click(Form4, "Button2");
    EXPECT_EQ(Tipp(), "Zähler und Nenner sind vertauscht: m = Δy : Δx.");
}

} // namespace
