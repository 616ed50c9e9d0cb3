/*
 * Drives the equation trainer's window, Form2, through its buttons and fields and reads back
 * captions, colours, names and spoken words. The task is held in the four shared numbers unit2::A
 * to unit2::D, meaning Ax + B = Cx + D, and is shown in Label1 and Label3. A test either lets
 * Button2 draw a task, repeatable after setTick and Reseed, or sets numbers and captions itself.
 * Button1 then judges the typed rows into Label10 and the field colours, while the hint and
 * solution buttons write to the label that Tipp() reads. Tests that need focus or the opened
 * window run their steps inside WhileModal.
 */
#include "widgets/access.h"
#include "support.h"
#include "rules/tasks.h"

#include "announcements.h"
#include "app/unit1.h"
#include "helpers/chance.h"
#include "trainers/hinthelp.h"
#include "trainers/unit2.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <vector>
#include <cstdlib>
#include <string>

namespace {

using EquationTest = ProgramTest;

// The worksheet in reading order: Edit1 is the step after row 1, Edit2 to Edit4 are left side,
// right side and step of row 2, Edit5 to Edit7 the same for row 3, and Edit8 and Edit9 the two
// sides of row 4, which has no step.
const char *const kFields[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"};

TEST(SideText, WritesCoefficientAlwaysAndConstantBySign)
{
    struct Case {
        std::int32_t k, m;
        const char *text;
    };
    // The coefficient is written even when it is 1, -1 or 0, but a constant of 0 is left out: (1,
    // 0) gives "1x" and (0, 4) gives "0x + 4".
    const Case cases[] = {
        {3, 7, "3x + 7"}, {-12, -5, "-12x - 5"}, {1, 0, "1x"},     {0, 4, "0x + 4"},  {0, -7, "0x - 7"},
        {-1, 0, "-1x"},   {-25, 14, "-25x + 14"}, {24, -15, "24x - 15"}, {-4, 0, "-4x"}, {14, -50, "14x - 50"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QString::fromStdString(EquationSideText(c.k, c.m)), QString::fromUtf8(c.text)) << c.k << " " << c.m;
}

TEST_F(EquationTest, NewTaskDrawsInRangeAndShowsBothSides)
{
    // Each tick is a new seed, so 400 different starts are tried. The ranges are lopsided, -25 to
    // 24 for instance, and A must never be 0. ASSERT stops at the first bad draw instead of
    // reporting hundreds.
    for (std::uint32_t tick = 0; tick < 400; ++tick) {
        setTick(tick);
        Reseed();
        Click(Form2, "Button2");
        ASSERT_NE(unit2::A, 0);
        ASSERT_TRUE(unit2::A >= -25 && unit2::A <= 24);
        ASSERT_TRUE(unit2::B >= -15 && unit2::B <= 14);
        ASSERT_TRUE(unit2::C >= -15 && unit2::C <= 14);
        ASSERT_TRUE(unit2::D >= -50 && unit2::D <= 49);
        ASSERT_EQ(Form2->Label1->caption(), QString::fromStdString(EquationSideText(unit2::A, unit2::B)));
        ASSERT_EQ(Form2->Label3->caption(), QString::fromStdString(EquationSideText(unit2::C, unit2::D)));
    }
}

// The order of the draws is the task model's (tests/test_tasks).
TEST_F(EquationTest, NewTaskIsTheModelsDrawFromTheProgramsSource)
{
    setTick(4242);
    Reseed();
    const EquationTask drawn = DrawEquation(ProgramRandom(), false);
    // The model's draw has used up numbers from the program's source. Seeding again with the same
    // tick puts the source back, so the button draws from the same start; without this it would
    // get the numbers that follow.
    Reseed();
    Click(Form2, "Button2");
    EXPECT_EQ(unit2::A, drawn.A);
    EXPECT_EQ(unit2::B, drawn.B);
    EXPECT_EQ(unit2::C, drawn.C);
    EXPECT_EQ(unit2::D, drawn.D);
}

TEST_F(EquationTest, NewTaskEmptiesTheWorksheetAndTheMessage)
{
    // All nine fields get text first, the step fields too, so that an empty field afterwards is
    // the button's doing.
    for (const char *field : kFields)
        Type(Form2, field, "3x+1");
    Form2->Label10->setCaption("alt");
    Click(Form2, "Button2");
    for (const char *field : kFields)
        EXPECT_TRUE(Child<QLineEdit>(Form2, field)->text().isEmpty()) << field;
    EXPECT_TRUE(Form2->Label10->caption().isEmpty());
}

TEST_F(EquationTest, ReopeningKeepsTaskAndTypedTexts)
{
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [](QWidget *) {
                   Click(Form2, "Button2");
                   Type(Form2, "Edit2", "2x");
               });
    // Read between the two openings, while the window is closed; the second opening must show the
    // same task and the half-filled row.
    const QString left = Form2->Label1->caption();
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [&](QWidget *) {
                   EXPECT_EQ(Form2->Label1->caption(), left);
                   EXPECT_EQ(Form2->Edit2->text(), "2x");
               });
}

TEST_F(EquationTest, EnterInAFieldPressesNoButton)
{
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [](QWidget *) {
                   Click(Form2, "Button2");
                   const QString task = Form2->Label1->caption();
                   Type(Form2, "Edit2", "5x");
                   // Qt reports the main Return key and the keypad's Enter as different keys, and
                   // in a dialog either can press a default button. A pressed Button2 would change
                   // the task and empty the field; a closing button would hide the window.
                   QTest::keyClick(Form2->Edit2, Qt::Key_Return);
                   QTest::keyClick(Form2->Edit2, Qt::Key_Enter);
                   EXPECT_EQ(Form2->Edit2->text(), "5x");
                   EXPECT_EQ(Form2->Label1->caption(), task);
                   EXPECT_TRUE(Form2->isVisible());
               });
}

TEST_F(EquationTest, LayoutFocusAndTabOrder)
{
    EXPECT_EQ(Form2->Edit1->geometry(), QRect(296, 40, 80, 23));
    EXPECT_EQ(Form2->Edit9->geometry(), QRect(176, 176, 80, 23));
    EXPECT_EQ(Form2->Button2->geometry(), QRect(160, 256, 75, 25));
    EXPECT_EQ(Form2->Edit1->font().pixelSize(), 14);
    EXPECT_EQ(Form2->Label2->font().family(), "Sans");
    EXPECT_EQ(Form2->Button1->text(), "&Prüfen");
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [](QWidget *) {
                   // The first field has the focus as soon as the window opens, so a pupil can
                   // type at once.
                   EXPECT_EQ(QApplication::focusWidget(), Form2->Edit1);
                   QStringList order;
                   QWidget *w = Form2->Edit1;
                   // Follows Qt's focus chain, which is a ring, and notes the next 14 widgets that
                   // Tab would reach. The window has to be open here: in a closed one no child is
                   // visible and the inner loop would find nothing to stop at.
                   for (int i = 0; i < 14; ++i, w = w->nextInFocusChain()) {
                       // The rows that schwer adds are hidden here.
                       while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible())
                           w = w->nextInFocusChain();
                       order << w->objectName();
                   }
                   EXPECT_EQ(order, QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
                                                 "Edit8", "Edit9", "Button1", "Hinweis", "Loesungsweg", "Button2",
                                                 "LevelChoice"}));
               });
}

TEST_F(EquationTest, LabelsGrowWithTheirText)
{
    Click(Form2, "Button2");
    for (Label *label : {Form2->Label1, Form2->Label3}) {
        // The left edges stay at 32 and 176, so a longer text may grow only to the right; the
        // width must hold the whole caption in the label's own font.
        EXPECT_EQ(label->x(), label == Form2->Label1 ? 32 : 176);
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->caption()));
    }
}

// A worksheet as the pupil fills it: the step after row 1, then rows 2 to 4.
struct Worksheet {
    // Also becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char *name;
    // The task ax + b = cx + d.
    std::int32_t a, b, c, d;
    const char *step1;
    // Left side, right side and the step to the next row; row 4 below has no step.
    const char *row2[3];
    const char *row3[3];
    const char *row4[2];
    // Per pupil row: g right, r wrong, f Folgefehler, - not judged; < a wrong row
    // whose left side alone is right, > one whose right side alone is right.
    const char *colours;
    // The whole verdict expected in Label10. With several wrong rows it names the first one.
    const char *sentence;
};

// Most cases start from 2x + 1 = 5x + 3, solved by x = −2/3. EquivalentButNotFromItsStep shows
// that the right solution is not enough: adding 1 to -3x + 1 = 3 gives -3x + 2 = 4, but row 3 says
// -3x = 2. OtherSolution has only its left side right, RightSideAloneRight only its right side. In
// the Folgefehler case the true solution is 2; the wrong 7 + 3 makes 2x = 10, from which x = 5
// follows rightly, so rows 3 and 4 are f and not r.
const Worksheet kWorksheets[] = {
    {"SolvedInThreeSteps", 2, 1, 5, 3, "-5x", {"-3x + 1", "3", "-1"}, {"-3x", "2", ":(-3)"}, {"x", "-2/3"},
     "ggg", "Alles richtig. Die Lösung ist x = −2/3."},
    {"SolutionInAnyExactForm", 2, 1, 5, 3, "", {"-4/6", "x", ""}, {"", "", ""}, {"", ""}, "g--",
     "Alles richtig. Die Lösung ist x = −2/3."},
    {"RightRowWithoutStep", 2, 1, 5, 3, "", {"1 − 3x", "3", ""}, {"", "", ""}, {"", ""}, "g--",
     "Bisher alles richtig. Die Lösung ist noch nicht erreicht."},
    {"EquivalentButNotFromItsStep", 2, 1, 5, 3, "-5x", {"-3x+1", "3", "+1"}, {"-3x", "2", ""}, {"", ""}, "gr-",
     "Zeile 3 folgt nicht aus dem Schritt in Zeile 2."},
    {"OtherSolution", 2, 1, 5, 3, "-5x", {"-3x+1", "4", ""}, {"", "", ""}, {"", ""}, "<--",
     "Zeile 2 hat eine andere Lösung als die Aufgabe."},
    {"UnreadableRow", 2, 1, 5, 3, "", {"3x+", "2", ""}, {"", "", ""}, {"", ""}, "r--", "Zeile 2 ist nicht lesbar."},
    {"MultiplyByZero", 2, 1, 5, 3, "·0", {"0", "0", ""}, {"", "", ""}, {"", ""}, "r--",
     "Mit 0 malnehmen oder durch 0 teilen ist keine Äquivalenzumformung (Zeile 1)."},
    {"NoSolution", 3, 1, 3, 4, "-3x", {"1", "4", ""}, {"", "", ""}, {"", ""}, "g--",
     "Alles richtig. Die Gleichung hat keine Lösung."},
    {"EveryNumberSolves", 3, 2, 3, 2, "-3x", {"2", "2", "-2"}, {"0", "0", ""}, {"", ""}, "gg-",
     "Alles richtig. Jede Zahl ist eine Lösung: L = ℚ."},
    {"DecimalsWithComma", 2, 1, 4, 0, "-4x", {"-2x+1", "0", "-1"}, {"-2x", "-1", ":(-2)"}, {"x", "0,5"}, "ggg",
     "Alles richtig. Die Lösung ist x = 0,5."},
    // 2x + 3 = 7: 3 taken across without its sign changed, then worked on rightly
    {"FolgefehlerAfterAWrongRow", 2, 3, 0, 7, "| −3", {"2x", "7 + 3", "| :2"}, {"x", "5", ""}, {"L = {5}", ""},
     "<ff", "Zeile 2 hat eine andere Lösung als die Aufgabe."},
    {"RightSideAloneRight", 2, 1, 5, 3, "-5x", {"-3x", "3", ""}, {"", "", ""}, {"", ""}, ">--",
     "Zeile 2 hat eine andere Lösung als die Aufgabe."},
};

// GoogleTest finds this by the type of its argument and prints the name in a failure message
// instead of the bytes of the struct.
void PrintTo(const Worksheet &w, std::ostream *os) { *os << w.name; }

// Joins the program's fixture with GetParam(), so each worksheet runs as a test of its own with a
// fresh fixture.
class WorksheetTest : public ProgramTest, public testing::WithParamInterface<Worksheet> {};

TEST_P(WorksheetTest, ColoursRowsAndNamesTheFirstFault)
{
    const Worksheet &w = GetParam();
    // The task is set by hand, numbers and captions together, because Button2 would draw a random
    // one.
    unit2::A = w.a;
    unit2::B = w.b;
    unit2::C = w.c;
    unit2::D = w.d;
    Form2->Label1->setCaption(QString::fromStdString(EquationSideText(w.a, w.b)));
    Form2->Label3->setCaption(QString::fromStdString(EquationSideText(w.c, w.d)));
    const std::vector<std::pair<const char *, const char *>> typed = {
        {"Edit1", w.step1},  {"Edit2", w.row2[0]}, {"Edit3", w.row2[1]}, {"Edit4", w.row2[2]}, {"Edit5", w.row3[0]},
        {"Edit6", w.row3[1]}, {"Edit7", w.row3[2]}, {"Edit8", w.row4[0]}, {"Edit9", w.row4[1]}};
    for (const auto &[field, text] : typed)
        Type(Form2, field, QString::fromUtf8(text));

    Click(Form2, "Button1");

    EXPECT_EQ(Form2->Label10->caption(), QString::fromUtf8(w.sentence));
    // Edit1 holds a step and is not among the judged sides below, so its background serves as the
    // colour of an unmarked field.
    const QColor base = Form2->Edit1->palette().color(QPalette::Base);
    const char *const sides[3][2] = {{"Edit2", "Edit3"}, {"Edit5", "Edit6"}, {"Edit8", "Edit9"}};
    for (int row = 0; row < 3; ++row)
        for (int s = 0; s < 2; ++s) {
            const char *side = sides[row][s];
            // Turns a row's code into one for this side. '<' picks from "gr": g for the left side
            // (s = 0), r for the right (s = 1). '>' picks from "rg", the other way round. The
            // remaining codes hold for both sides.
            const char code = w.colours[row] == '<' ? "gr"[s] : w.colours[row] == '>' ? "rg"[s] : w.colours[row];
            auto *field = Child<Edit>(Form2, side);
            const QColor colour = field->palette().color(QPalette::Base);
            const QString description = field->accessibleDescription();
            // Compares two truths, so it also fails when a field that is merely wrong or right is
            // described as a Folgefehler.
            EXPECT_EQ(description == "Folgefehler", code == 'f') << side;
            // An f must have the exact follow-up colour. For g and r only the balance of green and
            // red is compared, so their shades may change without breaking the test.
            if (code == '-')
                EXPECT_EQ(colour, base) << side;
            else if (code == 'f')
                EXPECT_EQ(colour, MarkColor(Mark::FollowUp)) << side;
            else
                EXPECT_EQ(colour.green() > colour.red(), code == 'g') << side;
            // A screen reader hears each side's own verdict: "rechte Seite, Zeile 2, richtig".
            if (code == 'g' || code == 'r') {
                EXPECT_TRUE(field->accessibleName().endsWith(code == 'g' ? ", richtig" : ", falsch"))
                    << field->accessibleName().toStdString();
            }
        }
    // Judging must leave the pupil's text alone, down to the kind of minus sign and the spaces.
    for (const auto &[field, text] : typed)
        EXPECT_EQ(Child<QLineEdit>(Form2, field)->text(), QString::fromUtf8(text)) << field;
    // The verdict stays inside the window, above the buttons.
    EXPECT_LE(Form2->Label10->geometry().right(), 400);
    // The sentences in the table differ in length, so this also guards the layout when a longer
    // one is added.
    EXPECT_LE(Form2->Label10->geometry().bottom(), Form2->Button1->y());
}

// The last argument replaces the running number with the worksheet's name, so a single case can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Worksheets, WorksheetTest, testing::ValuesIn(kWorksheets),
                         [](const testing::TestParamInfo<Worksheet> &info) { return std::string(info.param.name); });

TEST_F(EquationTest, ColoursGoOnTypingAndOnNewTask)
{
    Click(Form2, "Button2");
    // 7 = 8 holds for no x, and row 3 reads 9 = x; what matters here is only that the check
    // colours row 2, whatever task was drawn.
    Type(Form2, "Edit2", "7");
    Type(Form2, "Edit3", "8");
    Type(Form2, "Edit5", "9");
    Type(Form2, "Edit6", "x");
    const QColor base = Form2->Edit1->palette().color(QPalette::Base);
    Click(Form2, "Button1");
    ASSERT_NE(Form2->Edit2->palette().color(QPalette::Base), base);
    // Typing takes the colour from the edited field alone: Edit3, the other side of the same row,
    // keeps its mark until the new task clears the rest.
    QTest::keyClicks(Form2->Edit2, "1");
    EXPECT_EQ(Form2->Edit2->palette().color(QPalette::Base), base);
    EXPECT_NE(Form2->Edit3->palette().color(QPalette::Base), base);
    Click(Form2, "Button2");
    for (const char *field : {"Edit3", "Edit5", "Edit6"})
        EXPECT_EQ(Child<QLineEdit>(Form2, field)->palette().color(QPalette::Base), base) << field;
    EXPECT_TRUE(Form2->Label10->caption().isEmpty());
}

TEST_F(EquationTest, AMarkedFieldShowsItsVerdictAlsoWithoutColourAndSaysIt)
{
    Form2->show();
    Type(Form2, "Edit2", "-3x + 1");
    Edit *edit = Form2->Edit2;
    const QString name = edit->accessibleName();
    // The dark pixels of the field's right end, where a pupil who tells no
    // red from green still sees the verdict.
    const auto darkEnd = [&] {
        const QImage shot = edit->grab().toImage();
        std::vector<bool> dark;
        for (int y = 2; y < shot.height() - 2; ++y)
            for (int x = shot.width() - 16; x < shot.width() - 2; ++x)
                dark.push_back(qGray(shot.pixel(x, y)) < 100);
        return dark;
    };
    const auto count = [](const std::vector<bool> &dark) { return std::count(dark.begin(), dark.end(), true); };
    // Nothing dark before the mark is set: this also shows that the typed text does not reach into
    // the strip, so dark pixels found later belong to the sign.
    EXPECT_EQ(count(darkEnd()), 0);
    // The mark is set directly, without Button1, so this test needs no task.
    edit->setMark(Mark::Right);
    const std::vector<bool> right = darkEnd();
    EXPECT_EQ(edit->accessibleName(), name + ", richtig");
    edit->setMark(Mark::Wrong);
    const std::vector<bool> wrong = darkEnd();
    EXPECT_EQ(edit->accessibleName(), name + ", falsch");
    EXPECT_GT(count(right), 5);
    EXPECT_GT(count(wrong), 5);
    // Two signs with the same dark pixels would differ by colour only, which is just what must not
    // happen.
    EXPECT_NE(right, wrong);
    // A single key press takes away both the sign and the spoken verdict, since the judged text is
    // no longer there.
    QTest::keyClicks(edit, "0");
    EXPECT_EQ(count(darkEnd()), 0);
    EXPECT_EQ(edit->accessibleName(), name);
}

TEST_F(EquationTest, RowNumbersStandLeftOfTheRows)
{
    // The leftmost widget of each row. Row 1 is the given task, so it begins with a label and not
    // a field.
    const char *const rows[4] = {"Label1", "Edit2", "Edit5", "Edit8"};
    for (int row = 1; row <= 4; ++row) {
        const auto *number = Child<QLabel>(Form2, ("RowNumber" + std::to_string(row)).c_str());
        const QWidget *first = Child<QWidget>(Form2, rows[row - 1]);
        EXPECT_EQ(number->text(), QString::number(row));
        EXPECT_FALSE(number->isHidden());
        EXPECT_LT(number->geometry().right(), first->x());
        // The centres may differ by up to 5 pixels, as a label and a field need not have the same
        // height.
        EXPECT_LT(std::abs(number->geometry().center().y() - first->geometry().center().y()), 6) << row;
    }
}

TEST_F(EquationTest, PruefenBeforeTheFirstTaskAsksForOne)
{
    // A row typed before there is a task is neither judged nor lost: the text stays and the field
    // keeps the unmarked colour.
    Type(Form2, "Edit2", "x");
    Click(Form2, "Button1");
    EXPECT_EQ(Form2->Label10->caption(), "Es gibt noch keine Aufgabe. Drücke zuerst „Neu“.");
    EXPECT_EQ(Form2->Edit2->text(), "x");
    EXPECT_EQ(Form2->Edit2->palette().color(QPalette::Base), Form2->Edit1->palette().color(QPalette::Base));
}

// Puts a chosen task into the window in place of a drawn one. Numbers and captions are set
// together so that the window shows the same task the program works with. Fields and hints are not
// touched, so call it before typing.
void SetTask(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
{
    unit2::A = a;
    unit2::B = b;
    unit2::C = c;
    unit2::D = d;
    Form2->Label1->setCaption(QString::fromStdString(EquationSideText(a, b)));
    Form2->Label3->setCaption(QString::fromStdString(EquationSideText(c, d)));
}

// Reads the label afresh on each call; requests, hints and the worked solution all appear in it.
QString Tipp() { return Form2->help->tipp()->caption(); }

TEST_F(EquationTest, HintsClimbToThreeAreAnnouncedAndStartAgainOnTyping)
{
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [](QWidget *) {
                   EXPECT_EQ(Form2->help->hintButton()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_H));
                   EXPECT_EQ(Form2->help->solutionButton()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_W));
                   Click(Form2, "Hinweis");
                   EXPECT_EQ(Tipp(), "Es gibt noch keine Aufgabe. Drücke zuerst „Neu“.");
                   // 5x + 4 = 3x + 10: taking away 3x, the smaller x term, leaves 2x + 4 = 10,
                   // which is what hints 2 and 3 say.
                   SetTask(5, 4, 3, 10);
                   Announcements listener;
                   // The window's opening words come first and are not a hint.
                   listener.afterEvents();
                   const char *const hints[] = {"Hinweis 1/3: Bringe alle Terme mit x auf eine Seite.",
                                                "Hinweis 2/3: Rechne | −3x.", "Hinweis 3/3: 2x + 4 = 10",
                                                "Hinweis 3/3: 2x + 4 = 10"};
                   // The hints given stay in view, one per line, the newest last; each is heard once.
                   QStringList shown;
                   // The fourth click finds no further hint: it repeats the third aloud but adds
                   // no line, so the label stays at three.
                   for (const char *hint : hints) {
                       // Without this, words from the click before would still be in the list and
                       // the comparison with a single entry would fail.
                       listener.spoken.clear();
                       Click(Form2, "Hinweis");
                       if (shown.size() < 3)
                           shown << QString::fromUtf8(hint);
                       EXPECT_EQ(Tipp(), shown.join(QLatin1Char('\n')));
                       const std::vector<QString> heard = listener.afterEvents();
                       EXPECT_EQ(heard, std::vector<QString>{SpokenText(QString::fromUtf8(hint))});
                       // Heard in words: the count and the step.
                       if (hint == hints[1]) {
                           // The check above uses SpokenText on the expected side too, so it would
                           // pass whatever that function made of the signs. This one pins the
                           // words themselves: "2/3" is heard as "2 von 3" and "| −3x" as a step.
                           EXPECT_EQ(heard, std::vector<QString>{QStringLiteral("Hinweis 2 von 3: Rechne Schritt: minus 3 x.")});
                       }
                   }
                   // The pupil follows hint 2 and 3: the next hint is for the row after.
                   Type(Form2, "Edit1", QStringLiteral("| −3x"));
                   // With row 2 filled in as 2x + 4 = 10 the count starts again at 1/3, now about
                   // the numbers instead of the x terms.
                   Type(Form2, "Edit2", QStringLiteral("2x + 4"));
                   Type(Form2, "Edit3", QStringLiteral("10"));
                   Click(Form2, "Hinweis");
                   EXPECT_EQ(Tipp(), "Hinweis 1/3: Bringe die Zahlen auf die andere Seite.");
                   Click(Form2, "Button2");
                   EXPECT_EQ(Tipp(), "");
               });
}

TEST_F(EquationTest, WorkedSolutionFillsTheRowsMarksThemAndIsJudgedRight)
{
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [](QWidget *) {
                   Click(Form2, "Loesungsweg");
                   EXPECT_EQ(Tipp(), "Es gibt noch keine Aufgabe. Drücke zuerst „Neu“.");
                   // 5x + 3 = 2x + 9 has the solution 2.
                   SetTask(5, 3, 2, 9);
                   // The pupil's own right row, written the other way round, stays as it is.
                   Type(Form2, "Edit2", QStringLiteral("2x + 9"));
                   Type(Form2, "Edit3", QStringLiteral("5x + 3"));
                   // A half-filled row 3 that does not fit; the solution replaces it with 9 = 3x +
                   // 3.
                   Type(Form2, "Edit5", QStringLiteral("7"));
                   // Listening starts before the click, so that the announcement it causes is
                   // caught.
                   Announcements listener;
                   Click(Form2, "Loesungsweg");
                   EXPECT_EQ(Form2->Edit2->text(), "2x + 9");
                   EXPECT_FALSE(Form2->Edit2->filledByProgram());
                   // Two rows are left: the last step stands in Tipp only.
                   // The smaller x term is taken away: x keeps a positive coefficient.
                   EXPECT_EQ(Form2->Edit4->text(), "−2x");
                   // Goes on from the pupil's row with its sides as they stand: 2x + 9 = 5x + 3
                   // minus 2x is 9 = 3x + 3, and minus 3 is 6 = 3x. The x term therefore ends up
                   // on the right.
                   EXPECT_EQ(Form2->Edit5->text(), "9");
                   EXPECT_EQ(Form2->Edit6->text(), "3x + 3");
                   EXPECT_EQ(Form2->Edit7->text(), "−3");
                   EXPECT_EQ(Form2->Edit8->text(), "6");
                   EXPECT_EQ(Form2->Edit9->text(), "3x");
                   EXPECT_EQ(Tipp(), "Lösungsweg:\n5x + 3 = 2x + 9\n2x + 9 = 5x + 3 | −2x\n9 = 3x + 3 | −3\n"
                                     "6 = 3x | :3\n2 = x\nL = {2}");
                   // The filled fields and the long text make one announcement together, not one
                   // per field.
                   EXPECT_EQ(listener.afterEvents().size(), 1u);
                   // Fields filled by the program are set apart twice, by italics for the eye and
                   // by the description for a screen reader.
                   for (Edit *filled : {Form2->Edit4, Form2->Edit5, Form2->Edit9}) {
                       EXPECT_TRUE(filled->font().italic()) << filled->objectName().toStdString();
                       EXPECT_TRUE(filled->accessibleDescription().contains("vom Programm eingetragen"));
                   }
                   EXPECT_FALSE(Form2->Edit3->font().italic());
                   Click(Form2, "Button1");
                   // The last row on the sheet is 6 = 3x, which is right but not yet solved for x,
                   // because the pupil's turned row took up one of the three rows.
                   EXPECT_EQ(Form2->Label10->caption(), "Bisher alles richtig. Die Lösung ist noch nicht erreicht.");
                   // The pupil's edit makes the field the pupil's again.
                   Type(Form2, "Edit4", QStringLiteral("-2x"));
                   EXPECT_FALSE(Form2->Edit4->font().italic());
                   EXPECT_EQ(Form2->Edit4->accessibleDescription(),
                             "der Schritt, mit dem beide Seiten umgeformt werden");
               });
}

TEST_F(EquationTest, WorkedSolutionOfEveryTaskIsJudgedAllRight)
{
    // Runs 60 different draws through solution and check, so the solver and the judge have to
    // agree on tasks nobody picked by hand.
    for (std::uint32_t tick = 0; tick < 60; ++tick) {
        setTick(tick);
        Reseed();
        Click(Form2, "Button2");
        // Odd ticks begin with a row 2 whose right side is empty, even ones with an empty sheet;
        // both must end in a complete solution.
        if (tick % 2)
            Type(Form2, "Edit2", QStringLiteral("3x"));  // a wrong row is replaced
        Click(Form2, "Loesungsweg");
        Click(Form2, "Button1");
        // Only the opening words are compared, because the rest depends on whether the task has
        // one solution, none or every number.
        ASSERT_TRUE(Form2->Label10->caption().startsWith("Alles richtig")) << Form2->Label10->caption().toStdString();
    }
}
} // namespace

TEST_F(EquationTest, TippNamesTheMistakeAndTheFolgefehlerAfterTheCheck)
{
    // 2x + 3 = 7: 3 taken across without its sign changed, then worked on rightly.
    unit2::A = 2;
    unit2::B = 3;
    unit2::C = 0;
    unit2::D = 7;
    Form2->Label1->setCaption(QString::fromStdString(EquationSideText(2, 3)));
    Form2->Label3->setCaption(QString::fromStdString(EquationSideText(0, 7)));
    Form2->show();
    // Row 2 says 2x = 7 + 3, which is 10, and row 3 draws x = 5 from it: one real mistake, then
    // correct work.
    for (const auto &[field, text] : std::vector<std::pair<const char *, const char *>>{
             {"Edit1", "| −3"}, {"Edit2", "2x"}, {"Edit3", "7 + 3"}, {"Edit4", "| :2"}, {"Edit5", "x"}, {"Edit6", "5"}})
        Type(Form2, field, QString::fromUtf8(text));
    Click(Form2, "Button1");
    const QString tip = Form2->help->tipp()->caption();
    // Names the number that was moved and gives the right sum, 7 − 3 = 4, where the pupil's row
    // has 7 + 3.
    EXPECT_TRUE(tip.startsWith("In Zeile 2 hat +3 beim Seitenwechsel das Vorzeichen nicht geändert: 7 − 3 = 4."))
        << tip.toStdString();
    EXPECT_TRUE(tip.contains("Zeile 3 folgt richtig aus Zeile 2 (Folgefehler).")) << tip.toStdString();
    // Edit2 holds the right side of a wrong row and Edit5 a follow-up, and the two must not look
    // alike.
    EXPECT_NE(Form2->Edit5->palette().color(QPalette::Base), Form2->Edit2->palette().color(QPalette::Base));

    // A right worksheet names no mistake, and the label empties.
    Type(Form2, "Edit3", "7 − 3");
    // Only the right sides change: 2x = 7 − 3 and x = 2 now solve the task, and the steps already
    // typed fit them.
    Type(Form2, "Edit6", "2");
    Click(Form2, "Button1");
    EXPECT_EQ(Form2->help->tipp()->caption(), QString());
}
