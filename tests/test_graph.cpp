#include "support.h"

#include "app/unit1.h"
#include "helpers/chance.h"
#include "trainers/unit4.h"
#include "widgets/controls.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>

#include <functional>
#include <ostream>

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
const QColor kNothing(Qt::transparent);

const char kBothRight[] = "Der 1. Punkt ist richtig und 2. Punkt ist richtig";
const char kFirstWrong[] = "Der 1. Punkt ist falsch und 2. Punkt ist richtig";
const char kSecondWrong[] = "Der 1. Punkt ist richtig und der 2. Punkt ist falsch";
const char kBothWrong[] = "Der 1. Punkt ist falsch und der 2. Punkt ist falsch";

// Form4 with the module's task and click state as at program start.
class GraphTest : public ProgramTest
{
protected:
    // A graph-drawing task with slope m and intercept c: the press continues
    // the sequence of the latest seeding.
    void newFunction(std::int32_t m, std::int32_t c)
    {
        const std::uint32_t tick = tickWhere([&] { return RandomBelow(10) - 5 == m && RandomBelow(10) - 5 == c; });
        setTick(tick);
        Reseed();
        Click(Form4, "Button3");
        ASSERT_EQ(unit4::M, m);
        ASSERT_EQ(Form4->C, c);
    }

    // A function-equation task: the press seeds before it draws.
    void newGraph(std::int32_t slope, std::int32_t intercept)
    {
        tickWhere([&] { return RandomBelow(11) - 5 == slope && RandomBelow(11) - 5 == intercept; });
        Click(Form4, "Button3");
        ASSERT_EQ(unit4::X1, slope);
        ASSERT_EQ(Form4->YA, intercept);
    }
};

void InMode(QAction *entry, const std::function<void()> &whileOpen)
{
    WhileModal([entry] { entry->trigger(); }, [&](QWidget *modal) {
        EXPECT_EQ(modal, Form4);
        whileOpen();
    });
}

void ClickAt(int x, int y, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(Form4, button, Qt::NoModifier, QPoint(x, y));
}

QColor At(int x, int y) { return Form4->canvas().pixelColor(x, y); }

// Whether black ink lies in the box, both corners included. Text is
// antialiased, so dark and mostly opaque counts as black.
bool BlackIn(int x1, int y1, int x2, int y2)
{
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y) {
            const QColor c = At(x, y);
            if (c.alpha() > 127 && c.red() < 100 && c.green() < 100 && c.blue() < 100)
                return true;
        }
    return false;
}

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
        EXPECT_EQ(unit4::EquationText(c.m, c.c), QString::fromUtf8(c.text)) << c.m << " " << c.c;
}

TEST_F(GraphTest, CoordinateSystemPixels)
{
    InMode(Form1->MenuItem11, [&] {
        newFunction(0, 0);
        const QColor face = Form4->palette().color(QPalette::Button);
        struct Case {
            int x, y;
            QColor color;
            const char *what;
        };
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
        EXPECT_FALSE(BlackIn(294, 258, 299, 269)) << "no y tick at the origin";
        // The numbers stand left of the y axis and below the x axis.
        EXPECT_TRUE(BlackIn(282, 112, 294, 128)) << "the 3 of the y axis";
        EXPECT_TRUE(BlackIn(280, 362, 294, 378)) << "the -2 of the y axis";
        EXPECT_TRUE(BlackIn(347, 276, 356, 290)) << "the 1 of the x axis";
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
        Reseed();
        const std::int32_t m = RandomBelow(10) - 5, c = RandomBelow(10) - 5;
        Reseed();
        const std::int32_t number = RandomBelow(9) + 1;
        Reseed();
        Click(Form4, "Button3");
        EXPECT_EQ(unit4::M, m);
        EXPECT_EQ(Form4->C, c);
        EXPECT_EQ(unit4::X1, number);
        EXPECT_EQ(Form4->Edit1->text(), QString::number(number));
        EXPECT_EQ(Form4->Label3->caption(), unit4::EquationText(m, c));
        EXPECT_EQ(Form4->Label1->caption(), "Klicke zwei Punkte auf der Geraden an");

        bool five = false;
        for (std::uint32_t tick = 0; tick < 300; ++tick) {
            setTick(tick);
            Click(Form4, "Button3");
            ASSERT_TRUE(unit4::M >= -5 && unit4::M <= 4) << unit4::M;
            ASSERT_TRUE(Form4->C >= -5 && Form4->C <= 4) << Form4->C;
            ASSERT_TRUE(unit4::X1 >= 1 && unit4::X1 <= 9) << unit4::X1;
            five = five || unit4::M == -5;
        }
        EXPECT_TRUE(five);
    });
}

TEST_F(GraphTest, FunctionEquationTaskDrawsItsLine)
{
    InMode(Form1->MenuItem10, [&] {
        Type(Form4, "Edit1", "7");
        Type(Form4, "Edit2", "8");
        newGraph(1, -1);
        EXPECT_EQ(Form4->Label1->caption(), "Gebe die Zuordnungsvorschrift der Funktion an");
        EXPECT_EQ(Form4->Label3->caption(), unit4::kEquationFrame);
        EXPECT_EQ(Form4->Label3->caption().size(), 25);
        EXPECT_TRUE(Form4->Edit1->text().isEmpty());
        EXPECT_TRUE(Form4->Edit2->text().isEmpty());
        // y = x - 1 from (50, 570) to (550, 70): its lower end is cut by nothing but lies below the area.
        for (QPoint p : {QPoint(50, 570), QPoint(550, 70), QPoint(350, 270), QPoint(150, 470), QPoint(500, 120)})
            EXPECT_EQ(At(p.x(), p.y()), kBlack) << p.x() << ", " << p.y();
        EXPECT_EQ(At(0, 0), kBlack);
        EXPECT_EQ(At(100, 100), kRed);

        // y = 5x + 5 runs from (50, 1270) to (550, -1230); only its middle shows.
        newGraph(5, 5);
        for (QPoint p : {QPoint(300, 20), QPoint(290, 70), QPoint(275, 145), QPoint(260, 220)})
            EXPECT_EQ(At(p.x(), p.y()), kBlack) << p.x() << ", " << p.y();
        EXPECT_EQ(At(330, 100), kWhite);

        newGraph(-5, -5);
        EXPECT_EQ(At(300, 520), kBlack);
        EXPECT_EQ(At(290, 470), kBlack);
    });
}

TEST_F(GraphTest, TwoPointsTaskErasesAndWritesItsNumber)
{
    InMode(Form1->MenuItem11, [&] { newFunction(2, 1); });
    InMode(Form1->MenuItem13, [&] {
        ClickAt(400, 200);
        EXPECT_TRUE(BlackIn(398, 193, 408, 210)) << "the click mark";
        setTick(4321);
        Reseed();
        const std::int32_t number = RandomBelow(9) + 1;
        Click(Form4, "Button3");
        EXPECT_EQ(unit4::X1, number);
        EXPECT_EQ(Form4->Edit1->text(), QString::number(number));
        EXPECT_TRUE(Form4->Edit1->isHidden());
        EXPECT_EQ(unit4::M, 2);
        EXPECT_EQ(Form4->Label3->caption(), "y(x) = 2x + 1");
        const QColor face = Form4->palette().color(QPalette::Button);
        for (QPoint p : {QPoint(300, 270), QPoint(0, 0), QPoint(400, 200), QPoint(700, 300)})
            EXPECT_EQ(At(p.x(), p.y()), face);
        EXPECT_FALSE(BlackIn(398, 193, 408, 210)) << "the click mark is gone";
    });
}

TEST_F(GraphTest, ClickedPointsAreJudgedWithinTheVerticalTolerance)
{
    struct Case {
        std::int32_t m, c;
        QPoint first, second;
        const char *verdict;
    };
    const Case cases[] = {
        {2, 1, {350, 120}, {250, 320}, kBothRight},
        {2, 1, {350, 131}, {250, 320}, kFirstWrong},
        {-5, 1, {301, 220}, {297, 220}, kSecondWrong}, // 1 and 3 pixels aside at the line's y
    };
    for (const Case &c : cases) {
        InMode(Form1->MenuItem11, [&] {
            newFunction(c.m, c.c);
            ClickAt(c.first.x(), c.first.y());
            ClickAt(c.second.x(), c.second.y());
            EXPECT_EQ(Form4->ANZ, 0);
            Click(Form4, "Button2");
            EXPECT_EQ(Form4->Label1->caption(), QString::fromUtf8(c.verdict)) << c.m << " " << c.c;
            // Checking again gives the same verdict.
            Click(Form4, "Button2");
            EXPECT_EQ(Form4->Label1->caption(), QString::fromUtf8(c.verdict));
        });
    }
}

TEST_F(GraphTest, ClicksAreMarkedAndJoinedAndTheSolutionLineIsGreen)
{
    InMode(Form1->MenuItem11, [&] {
        newFunction(2, 1);
        ClickAt(350, 120);
        EXPECT_EQ(Form4->ANZ, 1);
        EXPECT_TRUE(BlackIn(348, 113, 356, 125)) << "mark of the first click";
        ClickAt(250, 320, Qt::RightButton);
        EXPECT_EQ(Form4->ANZ, 0);
        EXPECT_EQ(unit4::P[2].X, 250);
        // The joining line lies one pixel above the clicks.
        EXPECT_EQ(At(300, 219), kBlack);
        EXPECT_EQ(At(325, 169), kBlack);

        Click(Form4, "Button2");
        // From (50, 720) to (550, -280), over everything.
        for (QPoint p : {QPoint(300, 220), QPoint(325, 170), QPoint(200, 420), QPoint(400, 20), QPoint(150, 520),
                         QPoint(95, 630)})
            EXPECT_EQ(At(p.x(), p.y()), kGreen) << p.x() << ", " << p.y();
        EXPECT_EQ(Form4->canvas().penColor(), kBlack);

        // A third click begins a new pair.
        ClickAt(500, 500, Qt::MiddleButton);
        EXPECT_EQ(Form4->ANZ, 1);
        EXPECT_EQ(unit4::P[1].X, 500);
        EXPECT_EQ(unit4::P[2].X, 250);
        EXPECT_TRUE(BlackIn(498, 493, 506, 505));
    });
}

TEST_F(GraphTest, PressesOnThePanelAreNotClicks)
{
    InMode(Form1->MenuItem11, [&] {
        newFunction(2, 1);
        ClickAt(350, 120);
        for (QWidget *w : std::initializer_list<QWidget *>{Form4->Panel1, Form4->Label1, Form4->Label3})
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QTest::mouseClick(Form4->Panel1, Qt::RightButton, Qt::NoModifier, QPoint(600, 40));
        EXPECT_EQ(Form4->ANZ, 1);
        EXPECT_EQ(Form4->A, 350);
        EXPECT_EQ(Form4->B, 120);
    });
}

TEST_F(GraphTest, PairsCarryOverANewTask)
{
    InMode(Form1->MenuItem11, [&] {
        newFunction(2, 1);
        ClickAt(350, 120);
        ClickAt(250, 320);
        newFunction(0, 1);
        ClickAt(100, 220);
        Click(Form4, "Button2");
        // The new click against the new task; the pair's second click is still P[2].
        EXPECT_EQ(Form4->Label1->caption(), kSecondWrong);

        // One click counted; the next task's first click completes the pair
        // and joins it to the earlier click, whose mark is gone.
        newFunction(0, -2);
        ClickAt(100, 370);
        EXPECT_EQ(Form4->ANZ, 0);
        EXPECT_EQ(At(100, 300), kBlack);
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), kFirstWrong);
    });
}

TEST_F(GraphTest, LaterClicksOutsideGraphModeLeaveTheTwoSlots)
{
    InMode(Form1->MenuItem10, [&] {
        newGraph(1, 1);
        const QPoint clicks[] = {{120, 110}, {220, 210}, {300, 330}, {400, 440}};
        for (QPoint p : clicks)
            ClickAt(p.x(), p.y());
        EXPECT_EQ(Form4->ANZ, 4);
        EXPECT_EQ(unit4::P[1].X, 120);
        EXPECT_EQ(unit4::P[2].Y, 210);
        EXPECT_EQ(Form4->A, 400);
        EXPECT_EQ(Form4->B, 440);
        EXPECT_TRUE(BlackIn(398, 433, 406, 445)) << "every click is marked";
        EXPECT_EQ(At(170, 159), kWhite) << "no joining line outside graph-drawing mode";
    });
}

TEST_F(GraphTest, SlopeAndInterceptAreJudgedAsExactTexts)
{
    struct Case {
        const char *slope, *intercept, *verdict;
    };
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

TEST_F(GraphTest, EquationModeAfterGraphModeJudgesTheWrittenNumber)
{
    InMode(Form1->MenuItem11, [&] { newFunction(2, 1); });
    const QString number = Form4->Edit1->text();
    InMode(Form1->MenuItem10, [&] {
        EXPECT_EQ(Form4->Edit1->text(), number);
        Type(Form4, "Edit2", "0");
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), "Die Steigung ist richtig und der y-Achsenabschnitt ist richtig");
    });
}

TEST_F(GraphTest, PruefenInTwoPointsModeChangesNothing)
{
    InMode(Form1->MenuItem13, [&] {
        Form4->Label1->setCaption("alt");
        ClickAt(350, 120);
        ClickAt(250, 320);
        const QImage before = Form4->canvas().image();
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), "alt");
        EXPECT_EQ(Form4->canvas().image(), before);
    });
}

TEST_F(GraphTest, EnteringAModeSetsItsTableAndKeepsTheRest)
{
    using unit4::kEquationFrame;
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
    // Before each step Label1 reads "alt" and ANZ is 5.
    const Step steps[] = {
        // With both fields shown, two-points mode frames them as function-equation mode does.
        {Form1->MenuItem13, twoPoints, "&Neue Punkte", true, "alt", kEquationFrame},
        {Form1->MenuItem11, graph, "Neue &Funktion", false, "", kEquationFrame},
        {Form1->MenuItem13, twoPoints, "&Neue Punkte", false, "alt", kEquationFrame},
        {Form1->MenuItem10, equation, "Neuer &Graph", true, "", kEquationFrame},
        {Form1->MenuItem11, graph, "Neue &Funktion", false, "", kEquationFrame},
        {Form1->MenuItem10, equation, "Neuer &Graph", true, "", kEquationFrame},
        {Form1->MenuItem13, twoPoints, "&Neue Punkte", true, "alt", kEquationFrame},
    };
    EXPECT_EQ(Form4->windowTitle(), "Form4");
    EXPECT_EQ(Form4->Button3->text(), "Neuer &Punkt");
    EXPECT_EQ(Form4->Label3->caption(), designFrame);

    unit4::X1 = 7;
    unit4::M = -2;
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
        Form4->Label1->setCaption("alt");
        Form4->Label2->setCaption("zwei");
        Form4->ANZ = 5;
        InMode(s.entry, [&] {
            EXPECT_EQ(Form4->windowTitle(), s.title) << i;
            EXPECT_EQ(Form4->Button3->text(), s.caption) << i;
            EXPECT_EQ(Form4->Edit1->isVisible(), s.editsShown) << i;
            EXPECT_EQ(Form4->Edit2->isVisible(), s.editsShown) << i;
            EXPECT_EQ(Form4->Label1->caption(), s.label1) << i;
            EXPECT_EQ(Form4->Label2->caption(), s.label1 == "alt" ? "zwei" : "") << i;
            EXPECT_EQ(Form4->Label3->caption(), s.label3) << i;
            EXPECT_EQ(Form4->ANZ, 0) << i;
            EXPECT_EQ(At(300, 270), kNothing) << i << ": no drawing when shown";
        });
        ++i;
    }
    EXPECT_EQ(unit4::X1, 7);
    EXPECT_EQ(unit4::M, -2);
    EXPECT_EQ(unit4::P[1].X, 11);
    EXPECT_EQ(unit4::P[2].Y, 14);
    EXPECT_EQ(Form4->A, 21);
    EXPECT_EQ(Form4->B, 22);
    EXPECT_EQ(Form4->C, 3);
    EXPECT_EQ(Form4->YA, -4);
    EXPECT_EQ(Form4->Edit1->text(), "e1");
    EXPECT_EQ(Form4->Edit2->text(), "e2");
}

TEST_F(GraphTest, ErasingAndReopeningLeaveNoDrawingButTheTask)
{
    InMode(Form1->MenuItem11, [&] {
        newFunction(2, 1);
        ClickAt(350, 120);
        Click(Form4, "Button1");
        for (QPoint p : {QPoint(0, 0), QPoint(300, 270), QPoint(100, 100), QPoint(352, 118), QPoint(700, 300)})
            EXPECT_EQ(At(p.x(), p.y()), kNothing) << p.x() << ", " << p.y();
        EXPECT_EQ(Form4->ANZ, 1);
        ClickAt(250, 320);
        Click(Form4, "Button2");
        EXPECT_EQ(Form4->Label1->caption(), kBothRight);
        EXPECT_EQ(At(300, 220), kGreen);
        EXPECT_EQ(At(301, 270), kNothing);
    });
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
        Click(Form4, "Button2");  // the solution line runs on below the panel
        Form4->repaint();
        const QImage shown = Form4->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        EXPECT_EQ(shown.pixelColor(QPoint(100, 100) * ratio), kRed);
        EXPECT_EQ(shown.pixelColor(QPoint(300, 4) * ratio), kBlack);
        EXPECT_EQ(At(131, 558), kGreen);
        EXPECT_EQ(shown.pixelColor(QPoint(131, 558) * ratio), Form4->Panel1->palette().color(QPalette::Window))
            << "the panel hides the drawing behind it";
    });
}

// What the window shows on its screen, painted by the ordinary update path.
QColor OnScreen(int x, int y)
{
    const QImage shown = Form4->screen()->grabWindow(Form4->winId()).toImage();
    return shown.pixelColor(QPoint(x, y) * shown.devicePixelRatio());
}

TEST_F(GraphTest, DrawingAfterAPaintReachesTheScreen)
{
    InMode(Form1->MenuItem11, [&] {
        newFunction(2, 1);
        ASSERT_TRUE(QTest::qWaitFor([] { return OnScreen(100, 100) == kRed; }, 5000));
        EXPECT_EQ(OnScreen(300, 220), kBlack);
        Click(Form4, "Button2");  // the solution line crosses the y axis here
        EXPECT_TRUE(QTest::qWaitFor([] { return OnScreen(300, 220) == kGreen; }, 5000));
    });
}

TEST_F(GraphTest, LayoutFocusAndTabOrder)
{
    struct Case {
        QWidget *control;
        QRect geometry;
    };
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
        for (int i = 0; i < 6; ++i, w = w->nextInFocusChain()) {
            while (!(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
            order << w->objectName();
        }
        EXPECT_EQ(order, QStringList({"Button1", "Button2", "Button3", "Edit1", "Edit2", "BitBtn1"}));
    });
    bool shown = true;
    InMode(Form1->MenuItem13, [&] { Click(Form4, "BitBtn1"); shown = Form4->isVisible(); });
    EXPECT_FALSE(shown);
}

} // namespace
