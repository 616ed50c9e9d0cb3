/*
 * Drives the slope and intercept exercise through the buttons and fields of Form5 and compares the
 * resulting labels, points, layout and spoken hints with fixed expectations. A test gets its task
 * in one of two ways: it writes P and Q into the form, or it sets the clock, reseeds the random
 * source and presses Button3. The mode decides which captions, panel and judgement apply, so it is
 * entered through enterMode or a menu entry before fields are typed and Button2 is pressed. Label5
 * carries the main verdict and the separate help text carries hints, solutions and named mistakes,
 * and the tests read both after each press.
 */
#include "widgets/access.h"
#include "support.h"
#include "rules/tasks.h"

#include "announcements.h"
#include "app/unit1.h"
#include "helpers/chance.h"
#include "rules/slope.h"
#include "trainers/hinthelp.h"
#include "trainers/unit5.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace {

using unit5::Mode;
using unit5::Title;

// Object names used to look the fields up. The names differ in one digit only, and the test of the
// delete button relies on that when it compares them as text.
const char *const kAllFields[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"};

const QString kSlopeInstruction = QStringLiteral(
    "Rechne den Wert m aus! In den Berechnungsfeldern den Zaehler- und Nennerwert eintragen! (Bruch als 0.25 oder 1/4)");
// The leading blanks belong to the expected caption, because the tests compare it without
// trimming.
const QString kInterceptInstruction = QStringLiteral(
    "              Berechne den Wert des y-Achsenabschnittes! Ansatz und Rechnung werden nicht geprueft.");
const QString kNoTask = QStringLiteral("Es gibt noch keine Aufgabe. Drücke zuerst „Neue Punkte“.");

// Assigns the two points and nothing else, so a test that needs the point labels to match must let
// Button3 draw the task instead.
void SetTask(TPoint p, TPoint q)
{
    Form5->P = p;
    Form5->Q = q;
}

// The points "&Neue Punkte" draws from the program's random source.
std::pair<TPoint, TPoint> DrawPoints()
{
    // Drawing takes numbers from the shared random source and moves it on. To get the same pair
    // again, a caller has to reseed first.
    const SlopeTask drawn = DrawSlopePoints(ProgramRandom());
    return {drawn.P, drawn.Q};
}

class SlopeTest : public ProgramTest
{
protected:
    // Sets the clock to a value after which "&Neue Punkte" draws exactly p and q.
    void setTickFor(TPoint p, TPoint q)
    {
        // Each trial draws a whole pair and accepts it when all four coordinates agree. The wanted
        // pair must be one that can be drawn: P within -5 to 5, Q within -4 to 4, and different x
        // values. The trial draw uses up numbers, so callers reseed before they press the button.
        tickWhere([&] {
            const auto [drawnP, drawnQ] = DrawPoints();
            return drawnP.X == p.X && drawnP.Y == p.Y && drawnQ.X == q.X && drawnQ.Y == q.Y;
        });
    }
};

// One press of Button2: the task, the three typed texts and the full caption expected in Label5.
// The entries are kept as text so that forms such as "-2/3" reach the fields as a pupil would type
// them.
struct Check {
    TPoint p, q;
    const char *numerator, *denominator, *answer;
    std::string verdict;
};

// The mode is entered once, and each case then overwrites the task and all three fields, so
// nothing from the case before can affect a verdict. A failing case does not stop the later ones.
void ExpectVerdicts(const std::vector<Check> &cases)
{
    Form5->enterMode(Mode::Slope);
    for (const Check &c : cases) {
        SetTask(c.p, c.q);
        Type(Form5, "Edit2", c.numerator);
        Type(Form5, "Edit3", c.denominator);
        Type(Form5, "Edit1", c.answer);
        Click(Form5, "Button2");
        EXPECT_EQ(Form5->Label5->caption().toStdString(), c.verdict)
            << "P(" << c.p.X << "|" << c.p.Y << ") Q(" << c.q.X << "|" << c.q.Y << ") " << c.numerator << " / "
            << c.denominator << " m=" << c.answer;
    }
}

TEST_F(SlopeTest, PruefenJudgesTheFieldsOfTheCurrentTask)
{
    // For P(0|0) and Q(4|1) the differences are 1 and 4, so m = 0.25. Entering -1 over 4 flips a
    // single sign and is rejected. For P(-5|2) and Q(4|-4) the differences are -6 and 9, but 6
    // over -9 also counts as right, because reversing both keeps the quotient -2/3.
    const TPoint o{0, 0}, q41{4, 1};
    const std::string rr = "Der Zaehler ist richtig. Der Nenner ist richtig.";
    ExpectVerdicts({
        {o, q41, "1", "4", "0.25", rr + " Die Steigung (m) ist richtig."},
        {o, q41, "-1", "4", "0.3", "Das Vorzeichen des Differenzenquotienten ist falsch. Die Steigung ist falsch. m=0.25"},
        {{-5, 2}, {4, -4}, "6", "-9", "-2/3", rr + " Die Steigung (m) ist richtig."},
    });
}

TEST_F(SlopeTest, PruefenBeforeTheFirstTaskAsksForOne)
{
    for (const Mode mode : {Mode::Slope, Mode::Intercept}) {
        Form5->enterMode(mode);
        Type(Form5, "Edit1", "1/4");
        Type(Form5, "Edit2", "1");
        // A zero denominator is typed on purpose: the request for a task has to come before any
        // judgement of the entries.
        Type(Form5, "Edit3", "0");
        // The old caption makes sure that the message found afterwards was written by this press.
        Form5->Label5->setCaption("alt");
        Click(Form5, "Button2");
        EXPECT_EQ(Form5->Label5->caption().trimmed(), kNoTask) << Title(mode).toStdString();
    }
}

// No mode is entered here. The label keeps its marker text through both presses, so neither button
// has written a message.
TEST_F(SlopeTest, OtherTitlesJudgeNothing)
{
    SetTask({0, 0}, {4, 1});
    Form5->Label5->setCaption("alt");
    Click(Form5, "Button2");
    Click(Form5, "Button3");
    EXPECT_EQ(Form5->Label5->caption(), "alt");
    EXPECT_EQ(Form5->Q.X, 4);
}

TEST_F(SlopeTest, InterceptModeShowsEquationAndIntercept)
{
    struct Case {
        TPoint p, q;
        const char *equation, *intercept;
    };
    // The intercept is c = yP - m * xP: for P(1|-1) and Q(3|2), m = 3/2 and c = -1 - 1.5 = -2.5.
    // Slopes appear reduced, with the sign in front, and whole ones without a denominator. The
    // second horizontal pair divides 0 by -4, which is negative zero in floating point, yet the
    // equation must show a plain 0.
    const Case cases[] = {
        {{0, 0}, {2, 4}, "y(x) = 2 x +", "                 c = 0.000"},
        {{1, 4}, {2, 1}, "y(x) = -3 x +", "                 c = 7.000"},
        {{1, -1}, {3, 2}, "y(x) = 3/2 x +", "                 c = -2.500"},
        {{-5, 2}, {4, -4}, "y(x) = -2/3 x +", "                 c = -1.333"},
        {{3, 1}, {1, 2}, "y(x) = -1/2 x +", "                 c = 2.500"},
        {{-2, 3}, {2, 3}, "y(x) = 0 x +", "                 c = 3.000"},
        {{2, 3}, {-2, 3}, "y(x) = 0 x +", "                 c = 3.000"},
        {{1, 1}, {4, 2}, "y(x) = 1/3 x +", "                 c = 0.667"},
        {{0, 3}, {2, -1}, "y(x) = -2 x +", "                 c = 3.000"},
        {{5, 5}, {4, -4}, "y(x) = 9 x +", "                 c = -40.000"},
    };
    Form5->enterMode(Mode::Intercept);
    for (const Case &c : cases) {
        setTickFor(c.p, c.q);
        // Finding the tick has already drawn from the random source, so it is started again to
        // make Button3 produce the pair that was found.
        Reseed();
        Click(Form5, "Button3");
        // These two checks stop the test if the button drew other points, since the expected
        // equation and intercept hold for this pair alone.
        ASSERT_EQ(Form5->Label1->caption(), QStringLiteral("P( %1 | %2 )").arg(c.p.X).arg(c.p.Y));
        ASSERT_EQ(Form5->Label2->caption(), QStringLiteral("Q( %1 | %2 )").arg(c.q.X).arg(c.q.Y));
        EXPECT_EQ(Form5->Label4->caption(), QString::fromUtf8(c.equation));
        EXPECT_EQ(Form5->Label5->caption(), kInterceptInstruction);
        // The intercept does not depend on anything typed.
        for (const char *field : kAllFields)
            Type(Form5, field, "7");
        Click(Form5, "Button2");
        EXPECT_EQ(Form5->Label5->caption(), QString::fromUtf8(c.intercept)) << c.equation;
    }
}

TEST_F(SlopeTest, NewTasksKeepTheirInvariantsInBothModes)
{
    int horizontal = 0, tasks = 0;
    const std::pair<Mode, QString> modes[] = {{Mode::Slope, kSlopeInstruction},
                                              {Mode::Intercept, kInterceptInstruction}};
    for (const auto &[mode, instruction] : modes) {
        Form5->enterMode(mode);
        for (std::uint32_t tick = 0; tick < 300; ++tick) {
            // The factor spreads the clock values widely; the largest is 299 * 7919 = 2367781,
            // which fits easily into 32 bits.
            setTick(tick * 7919);
            Reseed();
            // Every field gets some text first, so finding them empty later shows that Button3
            // cleared them.
            for (const char *field : kAllFields)
                Type(Form5, field, "1");
            Click(Form5, "Button3");
            const TPoint p = Form5->P, q = Form5->Q;
            ++tasks;
            horizontal += p.Y == q.Y;
            // P may reach 5 in either direction while Q stops at 4, so the two ranges must not be
            // merged into one check.
            ASSERT_TRUE(p.X >= -5 && p.X <= 5 && p.Y >= -5 && p.Y <= 5) << p.X << " " << p.Y;
            ASSERT_TRUE(q.X >= -4 && q.X <= 4 && q.Y >= -4 && q.Y <= 4) << q.X << " " << q.Y;
            // Equal x values would make the line vertical and the slope a division by zero. The
            // equation check below divides by this difference and depends on it.
            ASSERT_NE(q.X, p.X);
            ASSERT_EQ(Form5->Label1->caption(), QStringLiteral("P( %1 | %2 )").arg(p.X).arg(p.Y));
            ASSERT_EQ(Form5->Label2->caption(), QStringLiteral("Q( %1 | %2 )").arg(q.X).arg(q.Y));
            ASSERT_EQ(Form5->Label5->caption(), instruction);
            for (const char *field : kAllFields)
                ASSERT_TRUE(Child<QLineEdit>(Form5, field)->text().isEmpty()) << field;
            // Label4 shows the slope of the new task in intercept mode, so it is compared with the
            // quotient of the drawn points, converted to floating point before dividing to keep
            // fractions such as 3/2.
            if (mode == Mode::Intercept) {
                ASSERT_EQ(Form5->Label4->caption().toStdString(),
                          "y(x) = " + SlopeText(static_cast<double>(q.Y - p.Y) / (q.X - p.X)) + " x +");
            }
        }
    }
    // About one task in eleven is a horizontal line.
    EXPECT_GT(horizontal, tasks / 30);
    // Two modes with 300 ticks give 600 tasks, so the count must lie above 20 and below 120. One
    // in eleven would be about 55, which leaves room on both sides for chance.
    EXPECT_LT(horizontal, tasks / 5);
}

// Draws once directly and once through Button3 from the same clock value. Equal points show that
// the order of the draws agrees, and an equal following number shows that the button took exactly
// as many numbers from the source.
TEST_F(SlopeTest, DrawsPxPyThenQxUntilDifferentThenQy)
{
    setTick(31337);
    Reseed();
    const auto [p, q] = DrawPoints();
    // Taken straight after the pair, this is the number that must also come next after the button
    // has drawn.
    const std::int32_t next = RandomBelow(1000);

    Form5->enterMode(Mode::Slope);
    // Reseeding comes after the mode is entered and right before the press, so that the button's
    // draw is the first one of the sequence.
    Reseed();
    Click(Form5, "Button3");
    EXPECT_EQ(Form5->P.X, p.X);
    EXPECT_EQ(Form5->P.Y, p.Y);
    EXPECT_EQ(Form5->Q.X, q.X);
    EXPECT_EQ(Form5->Q.Y, q.Y);
    // A second task continues the sequence: nothing reseeds in between.
    EXPECT_EQ(RandomBelow(1000), next);
}

TEST_F(SlopeTest, DeleteButtonEmptiesOnlyAnswerNumeratorAndDenominator)
{
    Form5->enterMode(Mode::Intercept);
    Click(Form5, "Button3");
    const TPoint p = Form5->P, q = Form5->Q;
    for (const char *field : kAllFields)
        Type(Form5, field, "12");
    Form5->Label5->setCaption("Meldung");
    Click(Form5, "Button1");
    for (const char *field : kAllFields) {
        // The comparison goes byte by byte, so "Edit1" to "Edit3" give true and "Edit4" to "Edit8"
        // false. This works because each name ends in a single digit.
        const bool emptied = QByteArray(field) <= "Edit3";
        EXPECT_EQ(Child<QLineEdit>(Form5, field)->text().isEmpty(), emptied) << field;
    }
    // Clearing the entries must leave both the message and the current task alone.
    EXPECT_EQ(Form5->Label5->caption(), "Meldung");
    EXPECT_EQ(Form5->P.X, p.X);
    EXPECT_EQ(Form5->Q.Y, q.Y);
}

TEST_F(SlopeTest, FirstOpeningShowsDesignCaptionsAndFocusesDeleteButton)
{
    // The menu entry opens the window modally, so the checks are passed as a second function that
    // runs while it is open. Without a drawn task the point labels show blanks in place of
    // coordinates.
    WhileModal([] { Form1->MenuItem12->trigger(); },
               [](QWidget *modal) {
                   EXPECT_EQ(modal, Form5);
                   EXPECT_EQ(Form5->windowTitle(), "Steigung berechnen");
                   EXPECT_EQ(Form5->Label1->caption(), "P (    |    )");
                   EXPECT_EQ(Form5->Label2->caption(), "Q (    |    )");
                   EXPECT_EQ(Form5->Label4->caption(), "m=");
                   EXPECT_TRUE(Form5->Label5->caption().isEmpty());
                   EXPECT_EQ(QApplication::focusWidget(), Form5->Button1);
               });
}

TEST_F(SlopeTest, SwitchingModesKeepsTheTask)
{
    // These outlive the first opening so that the second one can compare its points and label with
    // them.
    TPoint p, q;
    QString label1, label5;
    WhileModal([] { Form1->MenuItem12->trigger(); },
               [&](QWidget *) {
                   Click(Form5, "Button3");
                   p = Form5->P;
                   q = Form5->Q;
                   label1 = Form5->Label1->caption();
                   label5 = Form5->Label5->caption();
                   Type(Form5, "Edit1", "0.5");
               });
    EXPECT_EQ(label5, kSlopeInstruction);
    WhileModal([] { Form1->MenuItem8->trigger(); },
               [&](QWidget *) {
                   EXPECT_EQ(Form5->windowTitle(), "y-Achsenabschnitt berechnen");
                   EXPECT_EQ(Form5->Button3->text(), "&Neue Punkte");
                   EXPECT_EQ(Form5->Label4->caption(), "y(x)=");
                   EXPECT_FALSE(Form5->Panel2->isVisible());
                   EXPECT_TRUE(Form5->Panel3->isVisible());
                   // Both modes share this answer field, which stands at x = 88 here and at x = 48
                   // in slope mode.
                   EXPECT_EQ(Form5->Edit1->pos(), QPoint(88, 15));
                   EXPECT_EQ(Form5->P.X, p.X);
                   EXPECT_EQ(Form5->P.Y, p.Y);
                   EXPECT_EQ(Form5->Q.X, q.X);
                   EXPECT_EQ(Form5->Q.Y, q.Y);
                   EXPECT_EQ(Form5->Label1->caption(), label1);
                   // Nothing of the slope mode stays behind: its instruction, its answer.
                   EXPECT_EQ(Form5->Label5->caption(), "");
                   EXPECT_EQ(Form5->Edit1->text(), "");
                   // No new points have been drawn since the switch, so this intercept is worked
                   // out from the task of the slope mode.
                   Click(Form5, "Button2");
                   EXPECT_TRUE(Form5->Label5->caption().startsWith("                 c = "));
                   // Replaces the task while in intercept mode. From here on p and q are out of
                   // date, which is why the next opening reads the points from the form.
                   Click(Form5, "Button3");
               });
    WhileModal([] { Form1->MenuItem12->trigger(); },
               [&](QWidget *) {
                   EXPECT_EQ(Form5->windowTitle(), "Steigung berechnen");
                   EXPECT_EQ(Form5->Label4->caption(), "m=");
                   EXPECT_TRUE(Form5->Panel2->isVisible());
                   EXPECT_FALSE(Form5->Panel3->isVisible());
                   EXPECT_EQ(Form5->Edit1->pos(), QPoint(48, 15));
                   EXPECT_EQ(Form5->Label5->caption(), "");
                   // The intercept task is judged as a slope task.
                   Type(Form5, "Edit2", QString::number(Form5->Q.Y - Form5->P.Y));
                   Type(Form5, "Edit3", QString::number(Form5->Q.X - Form5->P.X));
                   Click(Form5, "Button2");
                   // Only the beginning is compared, because the slope answer was left empty and
                   // the rest of the verdict depends on it. The raw differences are typed, so they
                   // are right even when they are negative or could be reduced.
                   EXPECT_TRUE(Form5->Label5->caption().startsWith("Der Zaehler ist richtig. Der Nenner ist richtig."))
                       << Form5->Label5->caption().toStdString();
               });
}

TEST_F(SlopeTest, ReopeningTheSameModeKeepsAnswerAndVerdict)
{
    Form5->enterMode(Mode::Slope);
    Click(Form5, "Button3");
    Type(Form5, "Edit1", "1/2");
    Click(Form5, "Button2");
    const QString verdict = Form5->Label5->caption();
    // Entering the mode that is already active must keep the answer and the verdict, whereas a
    // change of mode empties both.
    Form5->enterMode(Mode::Slope);
    EXPECT_EQ(Form5->Edit1->text(), "1/2");
    EXPECT_EQ(Form5->Label5->caption(), verdict);
}

TEST_F(SlopeTest, LayoutTabOrderAndCloseButton)
{
    EXPECT_EQ(Form5->Panel1->geometry(), QRect(0, 392, 840, 80));
    EXPECT_EQ(Form5->Panel2->geometry(), QRect(306, 168, 203, 103));
    // Only the position is fixed for this panel; its width depends on the font and is checked as a
    // lower bound below.
    EXPECT_EQ(Form5->Panel3->pos(), QPoint(264, 168));
    // The step field stands after the bar, however wide the font makes the blanks before it.
    EXPECT_GT(Form5->Edit6->x(), Form5->Label7->geometry().right());
    // The right edge of a QRect is x + width - 1, hence the added 1: a field ending at pixel 299
    // needs a panel at least 300 wide.
    EXPECT_GE(Form5->Panel3->width(), std::max(287, Form5->Edit6->geometry().right() + 1));
    EXPECT_EQ(Form5->Edit2->parentWidget(), Form5->Panel2);
    EXPECT_EQ(Form5->Edit8->parentWidget(), Form5->Panel3);
    EXPECT_EQ(Form5->Edit5->geometry(), QRect(135, 20, 40, 23));
    EXPECT_EQ(Form5->BitBtn1->geometry(), QRect(728, 43, 104, 30));
    EXPECT_EQ(Form5->BitBtn1->text(), "&Schließen");
    EXPECT_EQ(Form5->Button1->text(), "Alle Eingaben &löschen");
    EXPECT_EQ(Form5->Button3->text(), "Neuer &Punkt");
    EXPECT_EQ(Form5->Label6->caption(), "_________");
    EXPECT_EQ(Form5->Label7->caption(), "=                              |");
    EXPECT_EQ(Form5->Label3->caption(), "m =  ");
    // The answer field lies above the start of the message label.
    EXPECT_GT(Form5->Panel1->children().indexOf(Form5->Edit1), Form5->Panel1->children().indexOf(Form5->Label5));

    // Opens the window through the given menu entry and walks the focus chain from Button1,
    // collecting the names a user reaches with the Tab key.
    const auto order = [](const std::function<void()> &opener) {
        QStringList names;
        WhileModal(opener, [&](QWidget *) {
            EXPECT_FALSE(Form5->BitBtn1->icon().isNull());
            QWidget *w = Form5->Button1;
            // Thirteen is the length of the longer expected list, for the intercept mode. The
            // shorter list of ten ends earlier, when the walk comes back to Button1.
            for (int i = 0; i < 13; ++i, w = w->nextInFocusChain()) {
                // The chain also holds labels, panels and the fields of the hidden panel, so
                // widgets that cannot take focus by Tab or are not visible are passed over.
                while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible())
                    w = w->nextInFocusChain();
                // The first step starts at Button1 itself, so only a later arrival there means
                // that the circle is complete.
                if (i > 0 && w == Form5->Button1)
                    break;
                names << w->objectName();
            }
        });
        return names;
    };
    EXPECT_EQ(order([] { Form1->MenuItem12->trigger(); }),
              QStringList({"Button1", "Button2", "Hinweis", "Loesungsweg", "Button3", "Edit1", "BitBtn1", "Edit2",
                           "Edit3", "LevelChoice"}));
    // The fields of the intercept panel are not visited in the order of their numbers: Edit5 comes
    // last, after Edit8.
    EXPECT_EQ(order([] { Form1->MenuItem8->trigger(); }),
              QStringList({"Button1", "Button2", "Hinweis", "Loesungsweg", "Button3", "Edit1", "BitBtn1", "Edit4",
                           "Edit6", "Edit7", "Edit8", "Edit5", "LevelChoice"}));

    WhileModal([] { Form1->MenuItem12->trigger(); },
               [](QWidget *) {
                   Click(Form5, "BitBtn1");
                   EXPECT_FALSE(Form5->isVisible());
               });
}

// Reads the help text, which is separate from Label5. Hints, the worked solution and named
// mistakes all appear here, so a later press may replace what an earlier one showed.
std::string Tipp() { return Form5->help->tipp()->caption().toStdString(); }

TEST_F(SlopeTest, WorkedSolutionOfEveryTaskIsJudgedRightInBothModes)
{
    Form5->enterMode(Mode::Slope);
    // With no task drawn yet, asking for the solution must give the same request as pressing
    // Button2.
    Click(Form5, "Loesungsweg");
    EXPECT_EQ(Tipp(), kNoTask.toStdString());
    for (const Mode mode : {Mode::Slope, Mode::Intercept}) {
        Form5->enterMode(mode);
        for (std::uint32_t tick = 0; tick < 60; ++tick) {
            setTick(tick);
            Reseed();
            Click(Form5, "Button3");
            Click(Form5, "Loesungsweg");
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix.
            ASSERT_EQ(Tipp().rfind("Lösungsweg:\n", 0), 0u) << Tipp();
            for (const char *name : kAllFields) {
                const auto *field = Child<Edit>(Form5, name);
                // Asks whether the field would show if the window were open, which works although
                // this test never opens it. It leaves out the fields of the other mode's panel.
                if (field->isVisibleTo(Form5)) {
                    EXPECT_TRUE(field->filledByProgram() || field->text().isEmpty()) << name;
                    EXPECT_TRUE(ShowsWholeText(field)) << name << " \"" << field->text().toStdString() << "\"";
                }
            }
            // The filled-in solution goes through the same check as a typed answer, so the
            // solution and the judgement are tested against each other.
            Click(Form5, "Button2");
            if (mode == Mode::Slope) {
                ASSERT_EQ(Form5->Label5->caption(),
                          "Der Zaehler ist richtig. Der Nenner ist richtig. Die Steigung (m) ist richtig.")
                    << Form5->pointsInWords().toStdString();
                EXPECT_EQ(Tipp(), "") << "no mistake is named for a right answer";
            } else {
                // In this mode Label5 states the intercept itself, and whether the answer was
                // right is said in the help text.
                EXPECT_TRUE(Form5->Label5->caption().startsWith("                 c = "));
                ASSERT_EQ(Tipp(), "Der y-Achsenabschnitt ist richtig.") << Form5->pointsInWords().toStdString();
            }
        }
    }
}

TEST_F(SlopeTest, HintsClimbToThreeAndAreAnnouncedOnce)
{
    struct Case {
        QAction *entry;
        const char *hints[3];
    };
    // Both lists belong to P(1|-1) and Q(3|2): m = (2 + 1) / (3 - 1) = 3/2 and c = -1 - 3/2 =
    // -5/2. The hint texts use the typographic minus sign, not the hyphen typed into the fields.
    const Case cases[] = {
        {Form1->MenuItem12,
         {"Die Steigung ist der Höhenunterschied geteilt durch den Seitenunterschied: m = (yQ − yP) : (xQ − xP).",
          "m = (2 − (−1)) : (3 − 1)", "m = 3 : 2 = 3/2"}},
        {Form1->MenuItem8,
         {"Setze P (1 | −1) in y = m · x + c ein.", "3/2 · 1 + c = −1", "c = −1 − 3/2 · 1 = −5/2"}},
    };
    for (const Case &c : cases)
        WhileModal([&] { c.entry->trigger(); },
                   [&](QWidget *) {
                       SetTask({1, -1}, {3, 2});
                       QCoreApplication::processEvents();  // the window's opening words
                       Announcements listener;
                       // The window's opening words come first and are not a hint.
                       listener.afterEvents();
                       // The hints given stay in view, the newest last; only the newest is heard.
                       std::string shown;
                       for (int press = 0; press < 4; ++press) {
                           // Four presses give the levels 1, 2, 3 and 3. The last one adds no line
                           // to the text in view, but the third hint is still announced again.
                           const int level = press < 3 ? press + 1 : 3;
                           const std::string hint = "Hinweis " + std::to_string(level) + "/3: " + c.hints[level - 1];
                           if (press < 3)
                               shown += (shown.empty() ? "" : "\n") + hint;
                           // Earlier announcements are dropped before the press, so exactly one
                           // may be heard afterwards.
                           listener.spoken.clear();
                           Click(Form5, "Hinweis");
                           EXPECT_EQ(Tipp(), shown);
                           const std::vector<QString> heard = listener.afterEvents();
                           ASSERT_EQ(heard.size(), 1u);
                           EXPECT_EQ(heard[0], SpokenText(QString::fromStdString(hint)));
                       }
                       // A changed answer starts the hints again.
                       Type(Form5, "Edit1", "1");
                       Click(Form5, "Hinweis");
                       EXPECT_EQ(Tipp().rfind("Hinweis 1/3: ", 0), 0u) << Tipp();
                   });
}

TEST_F(SlopeTest, CheckNamesTheMistakeAndJudgesTheIntercept)
{
    const std::string swapped =
        "Zähler und Nenner sind vertauscht: oben steht die Differenz der y-Werte, unten die der x-Werte.";
    const std::string opposite = "Rechne oben und unten in derselben Reihenfolge: beide Male Q minus P.";
    // The tip is the complete expected help text; an empty one means that no mistake may be named.
    struct Case {
        Mode mode;
        const char *numerator, *denominator, *answer;
        std::string tip;
    };
    // The line through P(1 | −1) and Q(3 | 2): m = 3/2, c = −5/2, the x-intercept 5/3.
    const Case cases[] = {
        {Mode::Slope, "2", "3", "2/3", swapped},
        {Mode::Slope, "", "", "2/3", swapped},
        {Mode::Slope, "-3", "2", "-3/2", opposite},
        {Mode::Slope, "3", "2", "3/2", ""},
        {Mode::Intercept, "", "", "-5/2", "Der y-Achsenabschnitt ist richtig."},
        {Mode::Intercept, "", "", "-2", "Der y-Achsenabschnitt ist falsch. Er ist c = −2,5."},
        {Mode::Intercept, "", "", "5/3",
         "Der y-Achsenabschnitt ist falsch. Er ist c = −2,5. Das ist die Nullstelle, die Stelle, an der die Gerade "
         "die x-Achse schneidet. Der y-Achsenabschnitt ist der Wert bei x = 0."},
        {Mode::Intercept, "", "", "c = -5/2", "Der y-Achsenabschnitt ist richtig."},
    };
    // The differences are 3 and 2, so 2 over 3 is the swapped fraction and -3 over 2 has only the
    // numerator reversed. The answer 2/3 alone is enough to name the swap. In intercept mode 5/3
    // is recognised because 3/2 * x - 5/2 = 0 gives x = 5/3, and a leading "c =" is accepted.
    for (const Case &c : cases) {
        Form5->enterMode(c.mode);
        SetTask({1, -1}, {3, 2});
        Type(Form5, "Edit2", c.numerator);
        Type(Form5, "Edit3", c.denominator);
        Type(Form5, "Edit1", c.answer);
        Click(Form5, "Button2");
        EXPECT_EQ(Tipp(), c.tip) << c.numerator << " / " << c.denominator << " m=" << c.answer;
    }
    // The last case was an intercept one, so the label shows the value with a point and three
    // decimals, while the help text writes it with a comma.
    EXPECT_EQ(Form5->Label5->caption(), "                 c = -2.500") << "the verdict of the label stays";
}

} // namespace
