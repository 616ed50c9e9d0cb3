/*
 * Checks that the trainers can be used by ear and by keyboard: names, descriptions and
 * announcements as Qt's accessibility interfaces give them, and tasks solved with keys alone.
 * Where a test needs a certain task it first fixes the draws with tickWhere or seedFunction, then
 * opens a window directly or inside WhileModal, acts with Key, Click or Accelerator, and compares
 * what is heard with what the window shows. Announcements collects speech from its construction
 * on, so the place where it is built or cleared decides what counts. The forms are shared globals
 * and carry state from one opening to the next within a test.
 */
#include "support.h"
#include "rules/tasks.h"

#include "announcements.h"

#include "app/unit1.h"
#include "helpers/chance.h"
#include "helpers/picture.h"
#include "trainers/drawingdescription.h"
#include "trainers/registry.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/access.h"
#include "widgets/controls.h"
#include "widgets/pointersurface.h"
#include "widgets/stringgrid.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kCrosshair(0, 0, 255);

// The text with every "-" written as the minus sign that the descriptions use.
QString Minus(const char *text) { return QString::fromUtf8(text).replace(QLatin1Char('-'), QChar(0x2212)); }

// A text as a screen reader hears it.
QString Spoken(const char *text) { return SpokenText(QString::fromUtf8(text)); }

// A key pressed where the keyboard focus is, as the pupil would.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A failed ASSERT here ends Key and not the test that called it, so later steps still run and
    // may report failures that follow from the missing focus.
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
}

// Alt and the caption's accelerator letter; the button shows itself pressed
// for a moment before it clicks.
void Accelerator(QAbstractButton *button, Qt::Key letter)
{
    // The spy must exist before the key goes out. The click follows from the event loop once the
    // pressed look is over, so wait() runs that loop for up to two seconds; when it succeeds the
    // click has been handled, and callers may check its effects at once.
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    Key(letter, Qt::AltModifier);
    EXPECT_TRUE(clicked.wait(2000)) << button->objectName().toStdString();
}

// A widget without an accessibility interface gives a text that no expected name equals, so the
// comparison fails with a readable message where a null pointer would crash. Description does the
// same.
QString Name(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

QString Description(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Description) : QStringLiteral("<no interface>");
}

// Every visible element of a window that a screen reader presents, as it sees it.
struct Seen {
    // Copies of what the interface said, so that a list of them stays valid after the window
    // changes. object is empty for an element that has no QObject behind it, and cls then too;
    // both serve to tell elements apart in failure messages and in searches by name.
    QString object, name, description;
    QAccessible::Role role;
    std::string cls;
};

// Goes through the tree depth first, an element before its children. An invisible element ends its
// branch, so nothing under it is listed either; a null interface or child is passed over the same
// way. Callers can therefore take a missing entry as hidden from the screen reader.
void Walk(QAccessibleInterface *iface, std::vector<Seen> &seen)
{
    if (!iface || iface->state().invisible)
        return;
    seen.push_back({iface->object() ? iface->object()->objectName() : QString(), iface->text(QAccessible::Name),
                    iface->text(QAccessible::Description), iface->role(),
                    iface->object() ? iface->object()->metaObject()->className() : ""});
    // A table's cells are named by their text.
    if (iface->role() == QAccessible::Table)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        Walk(iface->child(i), seen);
}

// Names every control of the window carries: fields, buttons, panels, the
// grid and the drawing area have a name, and no name shows an accelerator's "&".
void ExpectEveryControlNamed(QWidget *window)
{
    std::vector<Seen> seen;
    Walk(QAccessible::queryAccessibleInterface(window), seen);
    // Guards against an empty pass: an invisible window would give no elements, and the loop below
    // would then have nothing to reject.
    ASSERT_GT(seen.size(), 3u) << window->objectName().toStdString();
    for (const Seen &s : seen) {
        const std::string where = window->objectName().toStdString() + "/" + s.object.toStdString() + " " + s.cls
                                  + " role " + std::to_string(s.role);
        // These roles are the ones a pupil acts on or lands in, so a blank name is an error. Other
        // roles, such as plain text, may go unnamed: a verdict label has no words before the first
        // check. The test for "&" after the switch holds for both groups.
        switch (s.role) {
        case QAccessible::EditableText:
        case QAccessible::PushButton:
        case QAccessible::Table:
        case QAccessible::Grouping:
        case QAccessible::Pane:
        case QAccessible::Client:
        case QAccessible::Canvas:
        case QAccessible::MenuItem:
        case QAccessible::Dialog:
        case QAccessible::Window:
            EXPECT_FALSE(s.name.trimmed().isEmpty()) << where;
            break;
        default:
            break;
        }
        EXPECT_FALSE(s.name.contains(QLatin1Char('&'))) << where << ": " << s.name.toStdString();
    }
}

struct Expected {
    const char *object;
    const char *name;
    const char *description;  // nullptr: not looked at
};

void ExpectNames(QWidget *window, std::initializer_list<Expected> expected)
{
    for (const Expected &e : expected) {
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(e.object));
        ASSERT_NE(control, nullptr) << e.object;
        EXPECT_EQ(Name(control), QString::fromUtf8(e.name)) << e.object;
        // An empty string is a real expectation and differs from nullptr: the "" in Edit2's entry
        // demands that the field has no description, while the nullptr in Edit1's entry skips the
        // comparison.
        if (e.description) {
            EXPECT_EQ(Description(control), QString::fromUtf8(e.description)) << e.object;
        }
    }
}

using AccessTest = ProgramTest;

// Looks at the windows before a task is set, which is why the verdict labels are expected with an
// empty name and their purpose in the description, and the drawing area with its crosshair at the
// origin. Form4 and Form5 are opened once per mode, since a mode changes captions and names of the
// same widgets.
TEST_F(AccessTest, ScreenReaderNamesEveryControlOfEveryWindow)
{
    Form1->show();
    ExpectEveryControlNamed(Form1);
    for (QMenu *menu : Form1->findChildren<QMenu *>()) {
        std::vector<Seen> entries;
        Walk(QAccessible::queryAccessibleInterface(menu), entries);
        for (const Seen &entry : entries)
            if (entry.role == QAccessible::MenuItem) {
                EXPECT_FALSE(entry.name.isEmpty()) << menu->objectName().toStdString();
                EXPECT_FALSE(entry.name.contains(QLatin1Char('&'))) << entry.name.toStdString();
            }
    }

    WhileModal([] { Form1->MenuItem4Click(); },
               [](QWidget *) {
                   ExpectEveryControlNamed(Form2);
                   ExpectNames(Form2, {{"Edit1", "Umformung, Zeile 1", nullptr},
                                       {"Edit2", "linke Seite, Zeile 2", ""},
                                       {"Edit6", "rechte Seite, Zeile 3", ""},
                                       {"Edit9", "rechte Seite, Zeile 4", ""},
                                       {"Button1", "Prüfen", nullptr},
                                       {"Button2", "Neu", nullptr},
                                       {"taskText", "Gleichung", nullptr},
                                       {"Label10", "", "Bewertung"}});
               });
    WhileModal([] { Form1->MenuItem5Click(); },
               [](QWidget *) {
                   ExpectEveryControlNamed(Form3);
                   ExpectNames(Form3, {{"StringGrid1", "Wertetabelle", nullptr}, {"Label1", "", "Bewertung"}});
               });
    // One window serves these four menu entries, so the same expectations run after each change of
    // mode. What an earlier mode left behind would show here: the crosshair must be at x 0, y 0
    // and the drawing empty on each opening.
    for (auto enter :
         {&TForm1::MenuItem11Click, &TForm1::MenuItem10Click, &TForm1::MenuItem13Click, &TForm1::MenuItem7Click})
        WhileModal([enter] { (Form1->*enter)(); },
                   [](QWidget *) {
                       ExpectEveryControlNamed(Form4);
                       ExpectNames(Form4, {{"Edit1", "Steigung m", nullptr},
                                           {"Edit2", "y-Achsenabschnitt", nullptr},
                                           {"Button1", "Koordinatensystem löschen", nullptr},
                                           {"BitBtn1", "Schließen", nullptr},
                                           {"Label1", "", "Anweisung und Bewertung"},
                                           {"drawingArea",
                                            "Zeichenfläche. Fadenkreuz bei x 0, y 0. Pfeiltasten bewegen, Leertaste markiert.",
                                            ""}});
                       // The drawing area names its keys after the picture.
                       EXPECT_EQ(Form4->drawingArea->description(),
                                 QStringLiteral("Leere Zeichenfläche. ") + SpokenText(PointerSurface::KeysText()));
                       // Button3's caption differs by mode, for example "Neue &Funktion" when
                       // drawing graphs and "Neue &Aufgabe" for proportional functions, so the
                       // expected name is taken from the caption with the accelerator sign
                       // removed.
                       EXPECT_EQ(Name(Form4->Button3), Form4->Button3->text().remove(QLatin1Char('&')));
                       EXPECT_EQ(QAccessible::queryAccessibleInterface(Form4->drawingArea)->role(),
                                 QAccessible::Canvas);
                   });
    WhileModal([] { Form1->MenuItem12Click(); },
               [](QWidget *) {
                   ExpectEveryControlNamed(Form5);
                   ExpectNames(Form5, {{"Edit1", "Steigung m", nullptr},
                                       {"Edit2", "Zähler", nullptr},
                                       {"Edit3", "Nenner", nullptr},
                                       {"Button3", "Neue Punkte", nullptr},
                                       {"Label5", "", "Anweisung und Bewertung"}});
               });
    WhileModal([] { Form1->MenuItem8Click(); },
               [](QWidget *) {
                   ExpectEveryControlNamed(Form5);
                   ExpectNames(Form5, {{"Edit1", "y-Achsenabschnitt c", nullptr},
                                       {"Edit4", "Ansatz, Zeile 1, links", "Nebenrechnung, wird nicht geprüft"},
                                       {"Edit5", "Ansatz, Zeile 1, Mitte", nullptr},
                                       {"Edit8", "Rechnung, Zeile 2, rechts", nullptr},
                                       {"Button1", "Alle Eingaben löschen", nullptr}});
               });
}

// Every new task and every verdict reaches a screen reader once, as an
// announcement: the task in words, the verdict as the label reads, with "−"
// for every minus. (A label's own text changes are not spoken by Orca.)
TEST_F(AccessTest, EveryNewTaskAndEveryVerdictIsAnnouncedOnce)
{
    // newTask and check act on the window; task reads the expected words from it and must be
    // called after newTask, because the captions hold the task only from then on. The verdict
    // pointers are taken when the array is built, so the forms must exist by then, as SetUp
    // ensures.
    struct Case {
        const char *name;
        Form *window;
        std::function<void()> newTask, check;
        Label *verdict;
        // Texts the task's announcement holds, read off the window.
        std::function<std::vector<QString>()> task;
    };
    // Column first, then row, with row 0 as the head: grid(2, 0) is the first term and grid(0, 3)
    // the x value of the third line.
    const auto grid = [](int col, int row) { return SpokenText(Form3->StringGrid1->cell(col, row)); };
    const auto points = [] {
        return SpokenText(Form5->Label1->caption() + QStringLiteral(" und ") + Form5->Label2->caption());
    };
    const Case cases[] = {
        {"equations", Form2, [] { Form2->Button2Click(); }, [] { Form2->Button1Click(); }, Form2->Label10,
         [] {
             return std::vector<QString>{QStringLiteral("Neue Gleichung: ")
                                         + SpokenText(Form2->Label1->caption() + QStringLiteral(" = ")
                                                      + Form2->Label3->caption())};
         }},
        {"substitution", Form3, [] { Form3->Button2Click(); }, [] { Form3->Button1Click(); }, Form3->Label1,
         [&] {
             return std::vector<QString>{QStringLiteral("Term 1 ist ") + grid(2, 0), QStringLiteral("Term 2 ist ") + grid(3, 0),
                                         QStringLiteral("Zeile 3: x = ") + grid(0, 3) + QStringLiteral(", y = ") + grid(1, 3)};
         }},
        {"graph drawing",
         Form4,
         [] {
             Form4->enterMode(unit4::Mode::Graph);
             Form4->Button3Click();
         },
         [] { Form4->Button2Click(); }, Form4->Label1,
         [] {
             return std::vector<QString>{QStringLiteral("Neue Funktion: ") + SpokenText(Form4->Label3->caption()),
                                         QStringLiteral("Klicke zwei Punkte auf der Geraden an")};
         }},
        {"function equation",
         Form4,
         [] {
             Form4->enterMode(unit4::Mode::Equation);
             Form4->Button3Click();
         },
         [] { Form4->Button2Click(); }, Form4->Label1,
         [] {
             // The drawn line's numbers are not fixed here, so just the wording around them is
             // compared. The values themselves are checked where the draws are chosen, in the
             // DrawingTest cases.
             return std::vector<QString>{QStringLiteral("Neuer Graph: Gerade durch Punkt x gleich 0, y gleich "),
                                         QStringLiteral(" auf der y-Achse und Punkt x gleich ")};
         }},
        {"two points",
         Form4,
         [] {
             Form4->enterMode(unit4::Mode::TwoPoints);
             Form4->Button3Click();
         },
         [] { Form4->Button2Click(); }, Form4->Label1,
         [] {
             return std::vector<QString>{QStringLiteral("Gib die Funktionsgleichung der Geraden durch P mit x gleich "),
                                         QStringLiteral(" und Q mit x gleich ")};
         }},
        {"proportional",
         Form4,
         [] {
             Form4->enterMode(unit4::Mode::Proportional);
             Form4->Button3Click();
         },
         [] { Form4->Button2Click(); }, Form4->Label1,
         [] {
             return std::vector<QString>{QStringLiteral("Neue Funktion: ") + SpokenText(Form4->Label3->caption()),
                                         QStringLiteral("Zeichne den Graphen")};
         }},
        {"slope",
         Form5,
         [] {
             Form5->enterMode(unit5::Mode::Slope);
             Form5->Button3Click();
         },
         [] { Form5->Button2Click(); }, Form5->Label5,
         [&] { return std::vector<QString>{points() + QStringLiteral(". Rechne den Wert m aus!")}; }},
        {"intercept",
         Form5,
         [] {
             Form5->enterMode(unit5::Mode::Intercept);
             Form5->Button3Click();
         },
         [] { Form5->Button2Click(); }, Form5->Label5,
         [&] {
             return std::vector<QString>{points() + QStringLiteral(". y von x = "), QStringLiteral(" x + c. Berechne")};
         }},
    };
    for (const Case &c : cases) {
        c.window->show();
        // What the window says on opening is not the task's announcement.
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.window));
        QCoreApplication::processEvents();
        // Built at this point, after the window has become active and pending events are done, so
        // that the opening words are not counted. Its filter hears the whole application until the
        // end of this round.
        Announcements heard;
        c.newTask();
        const std::vector<QString> task = heard.afterEvents();
        ASSERT_EQ(task.size(), 1u) << c.name;
        for (const QString &part : c.task())
            EXPECT_TRUE(task.front().contains(part)) << c.name << ": " << task.front().toStdString() << " lacks "
                                                      << part.toStdString();
        // SpokenText turns signs into words, so applying it to a text already in words must change
        // nothing. If a sign had slipped through, the second pass would differ from the first. The
        // loop after it names three signs expressly, in case SpokenText itself should leave them.
        EXPECT_EQ(SpokenText(task.front()), task.front()) << c.name << ": a sign not in words";
        for (const QChar sign : {QChar(u'|'), QChar(0x2212), QChar(0x00B7)})
            EXPECT_FALSE(task.front().contains(sign)) << c.name << ": " << task.front().toStdString();

        // afterEvents() returns what has been heard since the list was last cleared, so the task
        // must go before the verdict is compared. The comparison with a list of one entry then
        // proves wording and count together.
        heard.spoken.clear();
        c.check();
        ASSERT_FALSE(c.verdict->caption().isEmpty()) << c.name;
        EXPECT_EQ(heard.afterEvents(), std::vector<QString>{SpokenText(c.verdict->caption().trimmed())}) << c.name;
        c.window->hide();
    }
}

// Names use the minus sign that speech says as "minus". The equation is one
// text with both sides and the "=" between them, reached by Tab; the labels
// that show it are hidden from a screen reader, so that it is read once.
TEST_F(AccessTest, TaskNamesSpeakMinusAndTheWholeEquation)
{
    // tickWhere stops with the generator already past the values it tried. Reseed() starts the
    // sequence again from the same tick, so Button2Click draws the very equation with negative B
    // that the condition found.
    tickWhere([] { return DrawEquation(ProgramRandom(), false).B < 0; });
    Reseed();
    Form2->show();
    EXPECT_EQ(Form2->taskText->text(), QString());
    Form2->Button2Click();
    ASSERT_TRUE(Form2->Label1->caption().contains(QLatin1Char('-')));
    const QString equation = Form2->Label1->caption() + QStringLiteral(" = ") + Form2->Label3->caption();
    EXPECT_EQ(Form2->taskText->text(), equation);
    // Read sign by sign, every minus is "−", each sign in its place.
    QAccessibleTextInterface *read = QAccessible::queryAccessibleInterface(Form2->taskText)->textInterface();
    // The widget's own text keeps the "-" of the captions, while its text interface gives the
    // signs as speech needs them. Both are checked, since a screen reader that moves by character
    // reads through the interface and not through text().
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(0, read->characterCount()), SpokenSigns(equation));
    EXPECT_TRUE(read->text(0, read->characterCount()).contains(QChar(0x2212)));
    EXPECT_TRUE(Form2->taskText->isReadOnly());
    std::vector<Seen> seen;
    Walk(QAccessible::queryAccessibleInterface(Form2), seen);
    int equations = 0;
    for (const Seen &s : seen) {
        EXPECT_NE(s.object, QStringLiteral("Label1"));
        EXPECT_NE(s.object, QStringLiteral("Label2"));
        EXPECT_NE(s.object, QStringLiteral("Label3"));
        equations += s.object == QStringLiteral("taskText") ? 1 : 0;
    }
    EXPECT_EQ(equations, 1);
    // It covers the labels that show the task, so that its focus frame surrounds them.
    for (const QLabel *label : {Form2->Label1, Form2->Label2, Form2->Label3})
        EXPECT_TRUE(Form2->taskText->geometry().contains(label->geometry())) << label->objectName().toStdString();
    Form2->hide();

    Form5->enterMode(unit5::Mode::Slope);
    tickWhere([] { return DrawSlopePoints(ProgramRandom()).P.X < 0; });
    Reseed();
    Form5->Button3Click();
    ASSERT_TRUE(Form5->Label1->caption().contains(QLatin1Char('-')));
    EXPECT_EQ(Name(Form5->Label1), SpokenText(Form5->Label1->caption()));
    EXPECT_TRUE(Name(Form5->Label1).contains(QStringLiteral("minus"))) << Name(Form5->Label1).toStdString();
}

// Form4 in a mode, with a task of the given draws.
class DrawingTest : public ProgramTest
{
protected:
    // Graph-drawing mode: the press continues the sequence of the latest seeding.
    void seedFunction(std::int32_t m, std::int32_t c)
    {
        // The wanted pair must be one the task can draw, or tickWhere runs out of ticks and
        // records a failure. The tests use whole slopes and intercepts from -5 to 4. Reseed()
        // afterwards gives the press the same first draws that the condition saw.
        tickWhere([&] { return DrawGraphToDraw(ProgramRandom()) == GraphTask{Rational(m), c}; });
        Reseed();
    }
    void enterGraphMode()
    {
        Form4->enterMode(unit4::Mode::Graph);
    }
    // Pixels of Form4 itself: the origin lies at (300, 270), a unit is 50 pixels and y grows
    // downwards. So (350, 120) is 50 / 50 = 1 to the right and 150 / 50 = 3 up, the point (1 | 3).
    void press(int x, int y) { QTest::mouseClick(Form4, Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
    // What the drawing shows; the keys follow it.
    QString description() const
    {
        const QString all = Form4->drawingArea->description();
        const QString keys = QLatin1Char(' ') + SpokenText(PointerSurface::KeysText());
        // The key help is appended to what the picture shows. The expectation proves that it is
        // there before its length is cut off; otherwise the cut would take away words of the
        // picture and the comparisons after it would mislead.
        EXPECT_TRUE(all.endsWith(keys)) << all.toStdString();
        return all.left(all.size() - keys.size());
    }
};

TEST_F(DrawingTest, DescriptionNamesRangeMarksAndSolutionButNotTheAnswer)
{
    Form4->show();
    enterGraphMode();
    seedFunction(2, 1);
    Click(Form4, "Button3");
    // The function to draw comes first: it is the task, not its answer.
    const QString task = Spoken("Zu zeichnen: y(x) = 2x + 1. ");
    const QString range = Spoken("Koordinatensystem, x und y von -5 bis 5");
    EXPECT_TRUE(description().startsWith(task + range)) << description().toStdString();
    EXPECT_FALSE(description().contains(QStringLiteral("Gerade"))) << description().toStdString();

    // With 50 pixels to the unit these are (1 | 3), (-1 | -1), a spot one pixel off the origin,
    // which is 0,02, and one 75 pixels off, which is 1,5. The last two show that a mark is told
    // where it was set and not rounded to a grid point.
    press(350, 120);
    press(250, 320);
    press(301, 269);
    press(225, 345);
    EXPECT_TRUE(description().endsWith(Spoken("Markierte Punkte: (1 | 3), (-1 | -1), (0,02 | 0,02), (-1,5 | -1,5).")))
        << description().toStdString();

    Click(Form4, "Button2");
    Click(Form4, "Button2");
    EXPECT_EQ(description().count(Spoken("grüne Lösungsgerade y(x) = 2x + 1.")), 1)
        << description().toStdString();

    // Button1 clears marks and solution but not the task, so the function to draw remains in front
    // of the words for an empty area.
    Click(Form4, "Button1");
    EXPECT_EQ(description(), task + QStringLiteral("Leere Zeichenfläche."));

    // Function-equation mode: what the grid shows of the line, its crossing with
    // the y-axis and the nearest lattice point, never slope or intercept as numbers.
    Form4->enterMode(unit4::Mode::Equation);
    // No Reseed() follows here: the tick found stays set, and the press in this mode gives the
    // task drawn from that tick, unlike graph-drawing mode, where the press goes on with the
    // running sequence.
    tickWhere([] { return DrawGraphToRead(ProgramRandom()) == ReadGraphTask{Rational(3), -4}; });
    Click(Form4, "Button3");
    EXPECT_EQ(description(), range
                                 + QStringLiteral(", Gitterlinien bei jeder ganzen Einheit, gepunktet bei jeder halben. ")
                                 + Spoken("Gerade durch (0 | −4) auf der y-Achse und (1 | −1)."));

    // Many marks: only the latest are listed.
    for (int i = 0; i < 25; ++i)
        press(10 + i, 10);
    // The last press is at x = 10 + 24 = 34, so (34 - 300) / 50 = -5,32, and at y = 10, so (270 -
    // 10) / 50 = 5,2. Of 25 marks the latest 20 are listed, which leaves 5 to be counted as
    // earlier.
    EXPECT_TRUE(description().endsWith(Spoken("(-5,32 | 5,2). Dazu 5 frühere.")))
        << description().toStdString();
    // Hiding and showing the window ends the drawing: the task's line and the coordinate system
    // are gone from the description, not just the marks.
    Form4->hide();
    Form4->show();
    EXPECT_EQ(description(), QStringLiteral("Leere Zeichenfläche."));
    Form4->hide();
}

TEST(DrawingWords, ALineIsNamedByWhatTheGridShowsOfIt)
{
    // The grid reaches from -5 to 5. With the intercept on it, the second point in these rows is
    // the one at x = 1 if that fits, else the one at x = -1: slope 5 and intercept 3 give 8 at x =
    // 1, so (-1 | -2) is named. Slope 2 and intercept 9 miss the axis, and x = -2 and -3 give 5
    // and 3. With slope 20 no neighbour fits, and the origin stands alone.
    const struct {
        std::int32_t slope, intercept;
        const char *words;
    } cases[] = {
        {3, -4, "Gerade durch (0 | −4) auf der y-Achse und (1 | −1)"},
        {5, 3, "Gerade durch (0 | 3) auf der y-Achse und (−1 | −2)"},
        {-5, -5, "Gerade durch (0 | −5) auf der y-Achse und (−1 | 0)"},
        {0, 5, "Gerade durch (0 | 5) auf der y-Achse und (1 | 5)"},
        // Beyond the grid's edge the line is named by two lattice points inside it.
        {2, 9, "Gerade durch (−2 | 5) und (−3 | 3)"},
        {20, 0, "Gerade durch (0 | 0) auf der y-Achse"},
        {0, 9, "Gerade ohne Gitterpunkt im Koordinatensystem"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DrawingDescription::LineOnGrid(Rational(c.slope), c.intercept), QString::fromUtf8(c.words)) << c.words;
}

// The description reads the picture that is painted: from its latest
// coordinate system on, each thing in its own words, a line once, the latest
// 20 clicks.
TEST(DrawingWords, ThePictureIsReadFromItsLatestCoordinateSystemOn)
{
    using namespace picture;
    const Linear line{Rational(2), Rational(1)};
    Picture shown;
    auto &e = shown.elements;
    // Placed before the coordinate system on purpose: the expected text has no word of it, since
    // reading starts at the latest System.
    e.emplace_back(Line{Ink::Task, line, false, Named::GridPoints});
    e.emplace_back(System{});
    // This entry and the next differ in their last value but are the same line in the same ink,
    // and so give one sentence.
    e.emplace_back(Line{Ink::Solution, line, true});
    e.emplace_back(Line{Ink::Solution, line, false});
    e.emplace_back(Line{Ink::Pupil, {Rational(1), Rational(2)}, true});
    e.emplace_back(OriginRay{Spot::OfPixel({325, 245})});
    e.emplace_back(Point{Ink::Task, {2, 3}, "P"});
    e.emplace_back(Point{Ink::Hint, {-1, 0}, {}});
    e.emplace_back(picture::Triangle{{0, 1}, {1, 1}, {1, 3}, 1, 2, "Δx = 1", "Δy = 2"});
    e.emplace_back(Join{Spot::Of({0, 0}), Spot::Of({1, 1})});
    e.emplace_back(Legend{{{Ink::Solution, "Lösung"}}});
    // Drawn again it is kept once; a click's mark counts each time.
    const std::size_t drawn = e.size();
    // add() leaves out a line the picture already holds, so the size stays. The entries above went
    // in by emplace_back, which bypasses that test.
    shown.add(Line{Ink::Solution, line, true});
    EXPECT_EQ(e.size(), drawn);
    EXPECT_EQ(DrawingDescription::Of(shown),
              Minus("Koordinatensystem, x und y von -5 bis 5, Gitterlinien bei jeder ganzen Einheit, gepunktet bei "
                    "jeder halben. grüne Lösungsgerade y(x) = 2x + 1. orange Gerade deiner Eingabe y(x) = x + 2. "
                    "orange Gerade durch den Ursprung und (0,5 | 0,5). Punkt P (2 | 3). blau markierter Punkt (-1 | 0). "
                    "blaues Steigungsdreieck von (0 | 1) über (1 | 1) nach (1 | 3), Δx = 1, Δy = 2."));

    Picture clicked{{System{}}};
    // The marks run from 0 to 20 pixels right of the origin, that is from 0 to 0,4 in steps of
    // 0,02, and the one added after the loop repeats 0,4. Of the 22 marks the first two, 0 and
    // 0,02, fall out of the list, so it starts at 0,04 and ends with 0,4 twice.
    for (int i = 0; i < 21; ++i)
        clicked.add(picture::Mark{Spot::OfPixel({300 + i, 270})});
    clicked.add(picture::Mark{Spot::OfPixel({320, 270})});
    EXPECT_TRUE(DrawingDescription::Of(clicked).endsWith(
        Minus("Markierte Punkte: (0,04 | 0), (0,06 | 0), (0,08 | 0), (0,1 | 0), (0,12 | 0), (0,14 | 0), "
              "(0,16 | 0), (0,18 | 0), (0,2 | 0), (0,22 | 0), (0,24 | 0), (0,26 | 0), (0,28 | 0), (0,3 | 0), "
              "(0,32 | 0), (0,34 | 0), (0,36 | 0), (0,38 | 0), (0,4 | 0), (0,4 | 0). Dazu 2 frühere.")))
        << DrawingDescription::Of(clicked).toStdString();
    EXPECT_EQ(DrawingDescription::Of(Picture{}), QStringLiteral("Leere Zeichenfläche."));
}

// Every task of graph-drawing mode is spoken as an equation a pupil can draw,
// also with slope 0, where the window shows "y(x) =  + 3" or "y(x) = ".
TEST_F(DrawingTest, EveryGraphTaskIsSpokenWithItsWholeEquation)
{
    Form4->show();
    enterGraphMode();
    // The window's opening words, said once it is active, are not the task's.
    Form4->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form4));
    // A temporary object that just lets pending events run. What it hears goes with it, so that
    // the collectors made in the loop start with silence.
    Announcements().afterEvents();
    for (std::int32_t m = -5; m <= 4; ++m)
        for (std::int32_t c = -5; c <= 4; ++c) {
            seedFunction(m, c);
            const QString shown = QString::fromStdString(GraphEquationText(m, c));
            // With m = 0 the caption does not read as an equation: for c = 3 it is "y(x) =  + 3".
            // Speech must say the equivalent of "y(x) = 3", so the expectation is built from c;
            // for other slopes it comes from the caption's own text.
            const QString equation = SpokenText(m == 0 ? QStringLiteral("y(x) = %1").arg(c) : shown);
            Announcements heard;
            Click(Form4, "Button3");
            ASSERT_EQ(Form4->Label3->caption(), shown);
            EXPECT_EQ(heard.afterEvents(), std::vector<QString>{QStringLiteral("Neue Funktion: ") + equation
                                                               + QStringLiteral(". Klicke zwei Punkte auf der Geraden an")})
                << m << " " << c;
            EXPECT_TRUE(description().startsWith(QStringLiteral("Zu zeichnen: ") + equation + QStringLiteral(". ")))
                << description().toStdString();
            // The solution line comes with the worked solution (no check draws it before two clicks).
            Click(Form4, "Loesungsweg");
            EXPECT_TRUE(description().contains(QStringLiteral("grüne Lösungsgerade ") + equation + QLatin1Char('.')))
                << description().toStdString();
        }
    Form4->hide();
}

// At schwer the function to draw is spoken with its fraction, and a line to read off by
// its lattice points, never by its slope.
TEST_F(DrawingTest, SchwerLinesAreSpokenWithTheirFractionsAndLatticePoints)
{
    Form4->show();
    enterGraphMode();
    Form4->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form4));
    Announcements().afterEvents();
    const QString equation = SpokenText(QStringLiteral("y(x) = -3/4 x + 2"));
    // Fixes the spoken form itself, so that the later comparisons cannot agree by both sides being
    // wrong: the sign becomes "minus" and 3/4 becomes "3 Viertel".
    EXPECT_EQ(equation, QStringLiteral("y von x = minus 3 Viertel x + 2"));
    {
        Announcements heard;
        // setTask gives the trainer this task directly, so no tick has to be found for a fraction.
        // The trainer must still announce and describe it as it would a task from its button.
        ASSERT_TRUE(Trainer(trainer::kGraph).setTask(GraphTask{*Rational::Make(-3, 4), 2}, Level::Hard));
        EXPECT_EQ(heard.afterEvents(), std::vector<QString>{QStringLiteral("Neue Funktion: ") + equation
                                                           + QStringLiteral(". Klicke zwei Punkte auf der Geraden an")});
    }
    EXPECT_TRUE(description().startsWith(QStringLiteral("Zu zeichnen: ") + equation + QStringLiteral(". ")))
        << description().toStdString();
    Click(Form4, "Loesungsweg");
    EXPECT_TRUE(description().contains(QStringLiteral("grüne Lösungsgerade ") + equation + QLatin1Char('.')))
        << description().toStdString();
    // With slope -3/4 the triangle starts on the y-axis at (0 | 2), goes the denominator, 4, to
    // the right and the numerator, 3, down to (4 | -1). Its three corners are lattice points.
    EXPECT_TRUE(description().contains(Spoken("blaues Steigungsdreieck von (0 | 2) über (4 | 2) nach (4 | −1), "
                                              "Δx = 4, Δy = −3.")))
        << description().toStdString();

    Form4->enterMode(unit4::Mode::Equation);
    ASSERT_TRUE(Trainer(trainer::kFunctionEquation).setTask(ReadGraphTask{*Rational::Make(5, 3), -4}, Level::Hard));
    // Right of the y-axis, 5/3 x - 4 is first whole at x = 3, where it gives 5 - 4 = 1; at 1 and 2
    // it gives -7/3 and -2/3. The slope can be worked out from the two points but is not spoken.
    const QString line = Spoken("Gerade durch (0 | −4) auf der y-Achse und (3 | 1)");
    EXPECT_TRUE(description().endsWith(line + QLatin1Char('.'))) << description().toStdString();
    EXPECT_EQ(Trainer(trainer::kFunctionEquation).briefing(), QStringLiteral("Der Graph ist eine ")
                                                                  + DrawingDescription::LineOnGrid(*Rational::Make(5, 3), -4));
    Form4->hide();
}

// The crosshair's colour anywhere in the picture on the screen, or on the canvas.
int CrosshairPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == kCrosshair ? 1 : 0;
    return count;
}

TEST_F(DrawingTest, GraphTaskSolvedWithTheKeyboardAlone)
{
    seedFunction(2, 1);
    WhileModal([] { Form1->MenuItem11Click(); },
               [](QWidget *window) {
                   ASSERT_EQ(QApplication::focusWidget(), Form4->Button1);
                   Accelerator(Form4->Button3, Qt::Key_F);  // "Neue &Funktion"
                   ASSERT_EQ(unit4::M, Rational(2));
                   ASSERT_EQ(Form4->C, 1);
                   // The new task hands the focus to the drawing, where it is answered.
                   ASSERT_EQ(QApplication::focusWidget(), Form4->drawingArea);
                   EXPECT_EQ(Form4->drawingArea->position(), QPoint(300, 270));

                   // (1 | 3): an arrow key moves one unit, to the next grid point.
                   Key(Qt::Key_Right);
                   for (int i = 0; i < 3; ++i)
                       Key(Qt::Key_Up);
                   Key(Qt::Key_Space);
                   // One unit right and three up from (300, 270) is (300 + 50, 270 - 150) = (350,
                   // 120), which P[1] must hold exactly. A mark set by key is kept in the same
                   // pixels as one set by mouse.
                   EXPECT_EQ(unit4::P[1].X, 350);
                   EXPECT_EQ(unit4::P[1].Y, 120);
                   EXPECT_EQ(Name(Form4->drawingArea),
                             QStringLiteral("Zeichenfläche. Fadenkreuz bei x 1, y 3. Pfeiltasten bewegen, Leertaste markiert."));

                   // (−1 | −1) by way of Home: Shift moves a tenth of a unit, and an
                   // arrow from between grid points goes to the nearest one that way.
                   Key(Qt::Key_Home);
                   EXPECT_EQ(Form4->drawingArea->position(), QPoint(300, 270));
                   // A tenth of a unit is 5 pixels, so after both keys the crosshair stands at
                   // (295, 275). Left then goes to x = 250 and Down to y = 320, the next grid
                   // points that way, and not a full 50 pixels on to 245 and 325.
                   Key(Qt::Key_Left, Qt::ShiftModifier);
                   Key(Qt::Key_Down, Qt::ShiftModifier);
                   EXPECT_TRUE(Name(Form4->drawingArea).startsWith(QStringLiteral("Zeichenfläche. Fadenkreuz bei x minus 0,1, y minus 0,1.")));
                   Key(Qt::Key_Left);
                   Key(Qt::Key_Down);
                   EXPECT_EQ(Form4->drawingArea->position(), QPoint(250, 320));
                   Key(Qt::Key_Down, Qt::ShiftModifier);
                   Key(Qt::Key_Up);
                   Key(Qt::Key_Return);
                   EXPECT_EQ(unit4::P[2].X, 250);
                   EXPECT_EQ(unit4::P[2].Y, 320);
                   // ANZ is 1 after a first mark, as CrosshairStaysInTheDrawingArea shows, and 0
                   // again after the second, so 0 here means that the pair is complete.
                   EXPECT_EQ(Form4->ANZ, 0);
                   // The joining line, one pixel above the two presses.
                   EXPECT_EQ(Form4->canvas().pixelColor(300, 219), kBlack);

                   // On the screen, not on the canvas.
                   EXPECT_EQ(CrosshairPixels(Form4->canvas().image()), 0);
                   // grab() renders the widget with its children, the crosshair included, while
                   // canvas() holds the drawing alone. The pixels 12 to the right and 12 above are
                   // painted and the centre is not, so the spot to be marked stays visible under
                   // the crosshair.
                   const QImage screen = window->grab().toImage();
                   EXPECT_EQ(screen.pixelColor(250 + 12, 320), kCrosshair);
                   EXPECT_EQ(screen.pixelColor(250, 320 - 12), kCrosshair);
                   EXPECT_NE(screen.pixelColor(250, 320), kCrosshair);

                   Accelerator(Form4->Button2, Qt::Key_P);
                   EXPECT_EQ(Form4->Label1->caption(),
                             QStringLiteral("Der 1. Punkt ist richtig und 2. Punkt ist richtig"));

                   // Without the focus the crosshair is gone from the screen too.
                   Key(Qt::Key_Tab);
                   EXPECT_NE(QApplication::focusWidget(), Form4->drawingArea);
                   EXPECT_EQ(CrosshairPixels(window->grab().toImage()), 0);
               });
}

TEST_F(DrawingTest, NewModesDescribeTheirTaskButNotItsAnswer)
{
    Form4->show();
    Form4->enterMode(unit4::Mode::TwoPoints);
    // P(2 | 3), Q(-1 | 4)
    tickWhere([] { return DrawTwoPoints(ProgramRandom()) == TwoPointsTask{{2, 3}, {-1, 4}}; });
    Click(Form4, "Button3");
    // P (2 | 3) and Q (-1 | 4) differ by -3 in x and 1 in y, so the slope is -1/3 and the
    // intercept 3 + 2/3 = 11/3. The description may give that equation after the check but not
    // before it.
    ASSERT_EQ(unit4::PointQ.X, -1);
    const QString points = Spoken("Punkt P (2 | 3). Punkt Q (-1 | 4).");
    EXPECT_TRUE(description().endsWith(points)) << description().toStdString();
    EXPECT_FALSE(description().contains(QStringLiteral("y(x)"))) << description().toStdString();
    Form4->Edit1->setText(QStringLiteral("1"));
    Form4->Edit2->setText(QStringLiteral("2"));
    Click(Form4, "Button2");
    EXPECT_TRUE(description().contains(Spoken("orange Gerade deiner Eingabe y(x) = x + 2. "
                                            "grüne Lösungsgerade y(x) = -1/3 x + 11/3. ")
                                       + points))
        << description().toStdString();

    Form4->enterMode(unit4::Mode::Proportional);
    // Drawing y = 3/4 x, then reading off y = -5/2 x.
    tickWhere([] { return DrawProportional(ProgramRandom(), true).m == *Rational::Make(3, 4); });
    Click(Form4, "Button3");
    EXPECT_FALSE(description().contains(QStringLiteral("Gerade"))) << description().toStdString();
    // The function to draw comes first.
    EXPECT_TRUE(description().startsWith(Spoken("Zu zeichnen: y(x) = 3/4 x. Koordinatensystem")))
        << description().toStdString();
    // (500 - 300) / 50 = 4 and (270 - 120) / 50 = 3. One click settles the line, as the origin is
    // its other point.
    press(500, 120);
    EXPECT_TRUE(description().endsWith(Spoken("orange Gerade durch den Ursprung und (4 | 3). "
                                              "Markierte Punkte: (4 | 3).")))
        << description().toStdString();
    // The second argument of DrawProportional is true for a line to be drawn and false for one to
    // be read off. It must match the kind of task the next press sets, here the reading task that
    // follows the drawing task.
    tickWhere([] { return DrawProportional(ProgramRandom(), false).m == *Rational::Make(-5, 2); });
    Click(Form4, "Button3");
    EXPECT_TRUE(description().endsWith(Spoken("Gerade durch (-2 | 5) und (2 | -5).")))
        << description().toStdString();
    EXPECT_FALSE(description().contains(QStringLiteral("5/2"))) << description().toStdString();
    Form4->hide();
}

TEST_F(DrawingTest, ProportionalLineDrawnWithTheKeyboardAlone)
{
    // y = 3/4 x, to draw.
    tickWhere([] { return DrawProportional(ProgramRandom(), true).m == *Rational::Make(3, 4); });
    WhileModal([] { Form1->MenuItem7Click(); },
               [](QWidget *) {
                   Accelerator(Form4->Button3, Qt::Key_A);  // "Neue &Aufgabe"
                   ASSERT_TRUE(unit4::OriginLine.drawing);
                   Form4->drawingArea->setFocus();
                   // (4 | 3): four units right, three up.
                   for (int i = 0; i < 4; ++i)
                       Key(Qt::Key_Right);
                   for (int i = 0; i < 3; ++i)
                       Key(Qt::Key_Up);
                   Key(Qt::Key_Space);
                   ASSERT_TRUE(unit4::OriginLine.click.has_value());
                   EXPECT_EQ(*unit4::OriginLine.click, (TPoint{500, 120}));
                   Accelerator(Form4->Button2, Qt::Key_P);
                   EXPECT_EQ(Form4->Label1->caption(), QStringLiteral("Der Punkt ist richtig"));
                   EXPECT_EQ(CrosshairPixels(Form4->canvas().image()), 0);
               });
}

// A new task hands the focus to where it is answered, never to "Schließen":
// Space on the drawing marks a point and the window stays open. Reading a
// line off, the crosshair says when it stands on it.
TEST_F(DrawingTest, NewTaskFocusesTheAnswerAndTheCrosshairFindsTheLine)
{
    // y = 3/4 x, to draw; then a line to read off.
    tickWhere([] { return RandomBelow(14) == 12 && RandomBelow(2) == 0; });
    WhileModal([] { Form1->MenuItem7Click(); },
               [](QWidget *) {
                   // The three presses give a drawing, a reading and a drawing task, so both
                   // changes of focus are covered, including the one away from a field that has
                   // just been hidden.
                   Accelerator(Form4->Button3, Qt::Key_A);
                   ASSERT_TRUE(unit4::OriginLine.drawing);
                   EXPECT_EQ(QApplication::focusWidget(), Form4->drawingArea);
                   Accelerator(Form4->Button3, Qt::Key_A);
                   ASSERT_FALSE(unit4::OriginLine.drawing);
                   EXPECT_EQ(QApplication::focusWidget(), Form4->Edit1);
                   // The field is hidden by the next task: the focus goes on to the drawing.
                   Accelerator(Form4->Button3, Qt::Key_A);
                   ASSERT_TRUE(unit4::OriginLine.drawing);
                   ASSERT_EQ(QApplication::focusWidget(), Form4->drawingArea);
                   // Had the focus fallen to the close button, Space would press it and the window
                   // would be gone; the visible window and the stored click show that the drawing
                   // took the key.
                   Key(Qt::Key_Space);
                   EXPECT_TRUE(Form4->isVisible());
                   EXPECT_TRUE(unit4::OriginLine.click.has_value());
               });
    Form4->enterMode(unit4::Mode::Equation);
    // The condition repeats the two draws of this mode, slope then intercept, both from -5 to 5:
    // RandomBelow(11) must give 8 for slope 3 and then 1 for intercept -4.
    tickWhere([] { return RandomBelow(11) - 5 == 3 && RandomBelow(11) - 5 == -4; });
    WhileModal([] { Form1->MenuItem10Click(); },
               [this](QWidget *) {
                   Accelerator(Form4->Button3, Qt::Key_G);
                   QCoreApplication::processEvents();  // the new task's announcement
                   Form4->drawingArea->setFocus();
                   // y = 3x − 4: off the line at the origin, on it at (1 | −1).
                   EXPECT_FALSE(Name(Form4->drawingArea).contains(QStringLiteral("auf der Geraden")));
                   // Created after the task's own announcement has been handled. The way from (0 |
                   // 0) leads over (1 | 0), which is off the line, to (1 | -1), which is on it,
                   // since 3 · 1 - 4 = -1. One message is expected, for the place where the
                   // crosshair stops.
                   Announcements heard;
                   Key(Qt::Key_Right);
                   Key(Qt::Key_Down);
                   EXPECT_TRUE(QTest::qWaitFor([&] { return !heard.spoken.empty(); }, 5000));
                   EXPECT_EQ(heard.spoken, std::vector<QString>{QStringLiteral("x 1, y minus 1, auf der Geraden")});
                   EXPECT_TRUE(Name(Form4->drawingArea)
                                   .startsWith(QStringLiteral("Zeichenfläche. Fadenkreuz bei x 1, y minus 1, auf der Geraden.")));
                   // The next line, y = 2x + 3, misses the crosshair: its name says so at once.
                   tickWhere([] { return RandomBelow(11) - 5 == 2 && RandomBelow(11) - 5 == 3; });
                   // At x = 1 the new line has y = 2 + 3 = 5, while the crosshair is still at y =
                   // -1. The name must follow the new task without a key being pressed on the
                   // drawing.
                   Accelerator(Form4->Button3, Qt::Key_G);
                   EXPECT_FALSE(Name(Form4->drawingArea).contains(QStringLiteral("auf der Geraden")))
                       << Name(Form4->drawingArea).toStdString();
               });
}

// By ear the pupil cannot see a wrong mark: Backspace takes back the latest
// point, and a third point is refused until then, both said aloud.
TEST_F(DrawingTest, BackspaceTakesBackTheLatestPointAndAThirdIsRefused)
{
    seedFunction(2, 1);
    WhileModal([] { Form1->MenuItem11Click(); },
               [](QWidget *) {
                   Accelerator(Form4->Button3, Qt::Key_F);
                   QCoreApplication::processEvents();
                   ASSERT_EQ(QApplication::focusWidget(), Form4->drawingArea);
                   // Home puts the crosshair on the origin first, so right and up are the
                   // coordinates of the mark whatever was done before.
                   const auto markAt = [](int right, int up) {
                       Key(Qt::Key_Home);
                       for (int i = 0; i < right; ++i)
                           Key(Qt::Key_Right);
                       for (int i = 0; i < up; ++i)
                           Key(Qt::Key_Up);
                       Key(Qt::Key_Space);
                   };
                   Announcements heard;
                   Key(Qt::Key_Backspace);
                   EXPECT_EQ(heard.afterEvents(),
                             std::vector<QString>{QStringLiteral(
                                 "Es ist kein Punkt markiert, den die Rücktaste zurücknehmen könnte.")});
                   markAt(1, 3);
                   markAt(0, 2);  // wrong: (0 | 2)
                   EXPECT_EQ(unit4::P.clickedForTask(), 2);
                   heard.afterEvents();
                   heard.spoken.clear();
                   Key(Qt::Key_Space);
                   EXPECT_EQ(heard.afterEvents(),
                             std::vector<QString>{QStringLiteral("Es sind schon zwei Punkte markiert. Die Rücktaste "
                                                                 "nimmt den zweiten zurück, Alt+P prüft.")});
                   // A refused press must leave the pair alone: ANZ is unchanged and P[1] still
                   // holds (350, 120), the first mark, which the start of a new pair would
                   // overwrite.
                   EXPECT_EQ(Form4->ANZ, 0);
                   EXPECT_EQ(unit4::P[1], (TPoint{350, 120}));
                   // Between (350, 120) and (300, 170) the line passes (335, 135), and it is
                   // painted one pixel higher, so (335, 134) is black. The same pixel must be
                   // white once the second mark is taken back, which shows that the drawing itself
                   // was redone and not just the count lowered.
                   EXPECT_EQ(Form4->canvas().pixelColor(335, 134), QColor(0, 0, 0));  // the line joining them
                   heard.spoken.clear();
                   Key(Qt::Key_Backspace);
                   EXPECT_EQ(heard.afterEvents(),
                             std::vector<QString>{QStringLiteral("Punkt bei x 0, y 2 zurückgenommen.")});
                   EXPECT_EQ(unit4::P.clickedForTask(), 1);
                   // The drawing shows the first mark alone: the wrong one and its line are gone.
                   EXPECT_EQ(Form4->canvas().pixelColor(335, 134), QColor(255, 255, 255));
                   EXPECT_TRUE(Form4->drawingArea->picture().contains(QStringLiteral("Markierte Punkte: Punkt x gleich 1, y gleich 3.")))
                       << Form4->drawingArea->picture().toStdString();
                   markAt(0, 1);
                   Accelerator(Form4->Button2, Qt::Key_P);
                   EXPECT_EQ(Form4->Label1->caption(), QStringLiteral("Der 1. Punkt ist richtig und 2. Punkt ist richtig"));
               });
}

TEST_F(DrawingTest, CrosshairStaysInTheDrawingArea)
{
    WhileModal([] { Form1->MenuItem13Click(); },
               [](QWidget *) {
                   Form4->drawingArea->setFocus();
                   // The last grid point inside, then the edge of the area.
                   for (int i = 0; i < 6; ++i)
                       Key(Qt::Key_Left);
                   for (int i = 0; i < 5; ++i)
                       Key(Qt::Key_Down);
                   EXPECT_EQ(Form4->drawingArea->position(), QPoint(0, 520));
                   // A further unit down would be 570. The crosshair stops at 549, the last pixel
                   // row in reach, and Left changes nothing at x = 0.
                   Key(Qt::Key_Left);
                   Key(Qt::Key_Down);
                   EXPECT_EQ(Form4->drawingArea->position(), QPoint(0, 549));
                   Key(Qt::Key_Enter);
                   EXPECT_EQ(Form4->ANZ, 1);
                   EXPECT_EQ(unit4::P[1].X, 0);
                   EXPECT_EQ(unit4::P[1].Y, 549);
                   // Escape is not the drawing's key: it reaches the window and closes it.
                   Key(Qt::Key_Escape);
                   EXPECT_FALSE(Form4->isVisible());
               });
    // Shown anew, the crosshair starts at the origin again.
    WhileModal([] { Form1->MenuItem13Click(); },
               [](QWidget *) { EXPECT_EQ(Form4->drawingArea->position(), QPoint(300, 270)); });
}

// Each trainer window and mode, opened as the menu opens it.
struct Opening {
    const char *name;
    void (TForm1::*open)();
    QWidget *(*window)();
    // The focus chain from the active control on, once round.
    std::vector<const char *> tabOrder;
};

std::vector<Opening> Openings()
{
    // The chains list the controls in reach as the window opens in that mode: Form4 has Edit1 and
    // Edit2 where an equation is typed in, and Form5 swaps Edit2 and Edit3 for the fields of the
    // side calculation, where Edit5 comes after Edit8. A control added to a window has to be
    // entered here at its place in the focus order.
    return {
        {"equations", &TForm1::MenuItem4Click, []() -> QWidget * { return Form2; },
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Button1", "Hinweis",
          "Loesungsweg", "Button2", "LevelChoice", "taskText"}},
        {"substitution", &TForm1::MenuItem5Click, []() -> QWidget * { return Form3; },
         {"StringGrid1", "Button1", "Hinweis", "Loesungsweg", "Button2", "LevelChoice"}},
        {"graph drawing", &TForm1::MenuItem11Click, []() -> QWidget * { return Form4; },
         {"Button1", "Button2", "Hinweis", "Loesungsweg", "Button3", "LevelChoice", "BitBtn1", "drawingArea"}},
        {"function equation", &TForm1::MenuItem10Click, []() -> QWidget * { return Form4; },
         {"Button1", "Button2", "Hinweis", "Loesungsweg", "Button3", "Edit1", "Edit2", "LevelChoice", "BitBtn1", "drawingArea"}},
        {"two points", &TForm1::MenuItem13Click, []() -> QWidget * { return Form4; },
         {"Button1", "Button2", "Hinweis", "Loesungsweg", "Button3", "Edit1", "Edit2", "LevelChoice", "BitBtn1", "drawingArea"}},
        {"proportional functions", &TForm1::MenuItem7Click, []() -> QWidget * { return Form4; },
         {"Button1", "Button2", "Hinweis", "Loesungsweg", "Button3", "LevelChoice", "BitBtn1", "drawingArea"}},
        {"slope", &TForm1::MenuItem12Click, []() -> QWidget * { return Form5; },
         {"Button1", "Button2", "Hinweis", "Loesungsweg", "Button3", "Edit1", "BitBtn1", "Edit2", "Edit3", "LevelChoice"}},
        {"intercept", &TForm1::MenuItem8Click, []() -> QWidget * { return Form5; },
         {"Button1", "Button2", "Hinweis", "Loesungsweg", "Button3", "Edit1", "BitBtn1", "Edit4", "Edit6", "Edit7",
          "Edit8", "Edit5", "LevelChoice"}},
    };
}

TEST_F(AccessTest, TabWalksTheControlsInOrderAndRoundAgain)
{
    for (const Opening &o : Openings())
        WhileModal([&] { (Form1->*o.open)(); },
                   [&](QWidget *window) {
                       // A window shown again keeps the focus where it was left.
                       window->findChild<QWidget *>(QString::fromLatin1(o.tabOrder.front()))->setFocus();
                       std::vector<std::string> walked;
                       // Runs once more than the chain is long: for the six controls of the
                       // substitution trainer seven names are taken, and the seventh must equal
                       // the first. A skipped control, an extra one and a dead end would show up
                       // as a difference.
                       for (std::size_t i = 0; i <= o.tabOrder.size(); ++i) {
                           walked.push_back(QApplication::focusWidget()->objectName().toStdString());
                           Key(Qt::Key_Tab);
                       }
                       std::vector<std::string> expected(o.tabOrder.begin(), o.tabOrder.end());
                       expected.push_back(expected.front());
                       EXPECT_EQ(walked, expected) << o.name;
                   });
}

// Opening a trainer says its title and its task, or the key that sets one; F1
// says the task, the latest instruction or verdict and the keys, in every mode.
TEST_F(AccessTest, OpeningAndF1SayWhereThePupilIsAndWhatToDo)
{
    // open, newTask and check drive the trainer, the last two as object names for Click; title and
    // newTaskKey are what must be heard. verdict and task are functions because their captions are
    // read after the task has been set.
    struct Case {
        const char *name;
        void (TForm1::*open)();
        Form *(*window)();
        const char *title, *newTaskKey, *newTask, *check;
        Label *(*verdict)();
        // What the task is called in words, read off the window.
        std::function<QString()> task;
    };
    const auto form4 = []() -> Form * { return Form4; };
    const auto form5 = []() -> Form * { return Form5; };
    const auto label1 = []() { return Form4->Label1; };
    const auto label5 = []() { return Form5->Label5; };
    const Case cases[] = {
        {"equations", &TForm1::MenuItem4Click, []() -> Form * { return Form2; }, "Gleichungen", "Alt+N", "Button2",
         "Button1", [] { return Form2->Label10; },
         [] { return QStringLiteral("Löse die Gleichung ") + Form2->taskText->text(); }},
        {"substitution", &TForm1::MenuItem5Click, []() -> Form * { return Form3; }, "Einsetzungsgleichheit", "Alt+N",
         "Button2", "Button1", [] { return Form3->Label1; },
         [] { return QStringLiteral("Setze ein. ") + Form3->taskInWords(); }},
        {"graph drawing", &TForm1::MenuItem11Click, form4, "Graph einer lineare Funktion zeichnen", "Alt+F",
         "Button3", "Button2", label1,
         [] { return QStringLiteral("Zeichne den Graphen von ") + Form4->Label3->caption(); }},
        {"function equation", &TForm1::MenuItem10Click, form4, "Funktionsgleichung linearer Funktionen", "Alt+G",
         "Button3", "Button2", label1,
         // The line of the task, slope X1 and intercept YA, never the other way round.
         [] { return QStringLiteral("Der Graph ist eine ") + DrawingDescription::LineOnGrid(unit4::X1, Form4->YA); }},
        {"two points", &TForm1::MenuItem13Click, form4, "Von zwei Punkten zu linearen Funktionen", "Alt+N", "Button3",
         "Button2", label1, [] { return QString::fromStdString(TwoPointsInstructionText(unit4::PointP, unit4::PointQ)); }},
        {"proportional", &TForm1::MenuItem7Click, form4, "Proportionale Funktionen", "Alt+A", "Button3", "Button2",
         label1, [] { return QStringLiteral("Zeichne den Graphen von ") + Form4->Label3->caption(); }},
        {"slope", &TForm1::MenuItem12Click, form5, "Steigung berechnen", "Alt+N", "Button3", "Button2", label5,
         [] { return QStringLiteral("Die Punkte sind ") + Form5->Label1->caption(); }},
        {"intercept", &TForm1::MenuItem8Click, form5, "y-Achsenabschnitt berechnen", "Alt+N", "Button3", "Button2",
         label5, [] { return QStringLiteral(" und ") + Form5->Label2->caption(); }},
    };
    for (const Case &c : cases) {
        // Both modes of the slope trainer share their points: each begins as in a fresh program.
        if (c.window() == Form5)
            Form5->P = Form5->Q = unit5::TPoint{};
        const QString title = QString::fromUtf8(c.title);
        const QString noTask = QStringLiteral("Es gibt noch keine Aufgabe. Drücke %1.").arg(QString::fromUtf8(c.newTaskKey));
        // Lives through both openings of the trainer and is made before the first, since here the
        // opening words are what is tested. It must be cleared by hand between steps.
        Announcements heard;
        WhileModal([&] { (Form1->*c.open)(); },
                   [&](QWidget *) {
                       QTest::qWait(1);
                       EXPECT_EQ(heard.afterEvents(),
                                 std::vector<QString>{title + QStringLiteral(". ") + noTask + QStringLiteral(" Hilfe mit F1.")})
                           << c.name;
                       heard.spoken.clear();
                       Key(Qt::Key_F1);
                       ASSERT_EQ(heard.afterEvents().size(), 1u) << c.name;
                       const QString help = heard.spoken.front();
                       EXPECT_TRUE(help.startsWith(noTask + QStringLiteral(" Tasten: "))) << help.toStdString();
                       // The keys come before what the drawing shows, which comes last.
                       const QString keysEnd = QStringLiteral("F1: diese Hilfe, Escape: Fenster schließen.");
                       EXPECT_TRUE(c.window() == Form4 ? help.contains(keysEnd + QStringLiteral(" Zeichnung: "))
                                                       : help.endsWith(keysEnd))
                           << help.toStdString();
                       EXPECT_TRUE(help.contains(QString::fromUtf8(c.newTaskKey) + QStringLiteral(": Neu")))
                           << help.toStdString();
                       EXPECT_TRUE(help.contains(QStringLiteral("Alt+P: Prüfen"))) << help.toStdString();

                       Click(c.window(), c.newTask);
                       Click(c.window(), c.check);
                       heard.afterEvents();
                       heard.spoken.clear();
                       Key(Qt::Key_F1);
                       ASSERT_EQ(heard.afterEvents().size(), 1u) << c.name;
                       const QString withTask = heard.spoken.front();
                       EXPECT_TRUE(withTask.startsWith(QStringLiteral("Aufgabe: "))) << withTask.toStdString();
                       EXPECT_TRUE(withTask.contains(SpokenText(c.task()))) << withTask.toStdString();
                       EXPECT_TRUE(withTask.contains(SpokenText(c.verdict()->caption().trimmed())))
                           << withTask.toStdString();
                       // First the task, the verdict and the next keys, in about 15 s of
                       // speech (some 20 characters a second); the tip and all keys after.
                       const QString next = QStringLiteral("Weiter mit Alt+P: Prüfen, Alt+H: Hinweis.");
                       // indexOf gives -1 for a missing text. The comparison with the verdict's
                       // place rejects that; the limit of 300 characters, 15 seconds at 20 a
                       // second, would by itself let it pass, and so would the comparison with the
                       // key list.
                       const qsizetype nextAt = withTask.indexOf(next);
                       EXPECT_GT(nextAt, withTask.indexOf(SpokenText(c.verdict()->caption().trimmed())))
                           << withTask.toStdString();
                       EXPECT_LE(nextAt + next.size(), 300) << withTask.toStdString();
                       EXPECT_LT(nextAt, withTask.indexOf(QStringLiteral("Tasten: "))) << withTask.toStdString();
                       heard.spoken.clear();
                   });
        // Opened again, it says its task.
        WhileModal([&] { (Form1->*c.open)(); },
                   [&](QWidget *) {
                       QTest::qWait(1);
                       ASSERT_EQ(heard.afterEvents().size(), 1u) << c.name;
                       EXPECT_TRUE(heard.spoken.front().startsWith(title + QStringLiteral(". Aufgabe: ")))
                           << heard.spoken.front().toStdString();
                       EXPECT_TRUE(heard.spoken.front().contains(SpokenText(c.task())))
                           << heard.spoken.front().toStdString();
                   });
    }
}

// Alt and the underlined letter press each button; Enter in a field presses none.
TEST_F(AccessTest, AcceleratorsPressTheirButtonsAndEnterInAFieldPressesNone)
{
    for (const Opening &o : Openings()) {
        QWidget *window = o.window();
        std::vector<QAbstractButton *> buttons;
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (!button->shortcut().isEmpty())
                buttons.push_back(button);
        ASSERT_GE(buttons.size(), 2u) << o.name;
        for (QAbstractButton *button : buttons) {
            const std::string what = std::string(o.name) + "/" + button->objectName().toStdString();
            // The window is opened again for each button, since a press may close it, as
            // "Schließen" does, or change what the next button would find.
            WhileModal([&] { (Form1->*o.open)(); },
                       [&](QWidget *) {
                           // QSignalSpy can be neither copied nor moved, so the vector holds
                           // pointers. The spies are in the order of buttons, and the index in a
                           // failure message refers to that order.
                           std::vector<std::unique_ptr<QSignalSpy>> spies;
                           for (QAbstractButton *any : buttons)
                               spies.push_back(std::make_unique<QSignalSpy>(any, &QAbstractButton::clicked));
                           for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
                               // A hidden field belongs to another mode of the same window and
                               // cannot take the focus; Key would then send Return to whatever
                               // control has it.
                               if (!field->isVisible())
                                   continue;
                               field->setFocus();
                               QTest::keyClicks(field, "7");
                               Key(Qt::Key_Return);
                               Key(Qt::Key_Enter);
                           }
                           for (std::size_t i = 0; i < buttons.size(); ++i)
                               EXPECT_EQ(spies[i]->count(), 0) << what << " after Enter: " << i;

                           // Read with the window open, because opening a mode can give Button3
                           // another caption and with it another letter, such as F for graph
                           // drawing and A for proportional functions. The modifier must be Alt
                           // alone, as Accelerator sends just that with the letter.
                           const QKeyCombination combination = button->shortcut()[0];
                           ASSERT_EQ(combination.keyboardModifiers(), Qt::AltModifier) << what;
                           Accelerator(button, combination.key());
                       });
        }
    }
}

// Escape closes every trainer window as its close box does; what it held stays.
TEST_F(AccessTest, EscapeClosesEveryTrainerAndKeepsItsTask)
{
    struct Case {
        const char *name;
        void (TForm1::*open)();
        std::function<QWidget *()> window;
        std::function<void()> setTask;
        std::function<QString()> task;
    };
    // setTask presses the trainer's own button, and task reads what the window then shows. For
    // proportional functions the captions of Label3 and Label1 are joined, so that the text
    // compared covers the function as well as the instruction, whichever kind of task was set.
    const Case cases[] = {
        {"equations", &TForm1::MenuItem4Click, [] { return Form2; }, [] { Click(Form2, "Button2"); },
         [] { return Form2->Label1->caption(); }},
        {"substitution", &TForm1::MenuItem5Click, [] { return Form3; }, [] { Click(Form3, "Button2"); },
         [] { return Form3->StringGrid1->cell(2, 0); }},
        {"graph", &TForm1::MenuItem11Click, [] { return Form4; }, [] { Click(Form4, "Button3"); },
         [] { return Form4->Label3->caption(); }},
        {"two points", &TForm1::MenuItem13Click, [] { return Form4; }, [] { Click(Form4, "Button3"); },
         [] { return Form4->Label1->caption(); }},
        {"proportional functions", &TForm1::MenuItem7Click, [] { return Form4; }, [] { Click(Form4, "Button3"); },
         [] { return Form4->Label3->caption() + Form4->Label1->caption(); }},
        {"slope", &TForm1::MenuItem12Click, [] { return Form5; }, [] { Click(Form5, "Button3"); },
         [] { return Form5->Label1->caption(); }},
    };
    for (const Case &c : cases) {
        QString before;
        bool closed = false;
        WhileModal([&] { (Form1->*c.open)(); },
                   [&](QWidget *window) {
                       c.setTask();
                       before = c.task();
                       Key(Qt::Key_Escape);
                       // Must be read inside the callback: WhileModal closes the window itself
                       // when the callback returns, so afterwards it would be hidden whether or
                       // not Escape had worked.
                       closed = !window->isVisible();
                   });
        EXPECT_TRUE(closed) << c.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
        // Opens the trainer again to compare with what was read before Escape; before is declared
        // outside the callbacks so that it lasts until then. A window that cleared its task on
        // closing or opening would differ here.
        WhileModal([&] { (Form1->*c.open)(); }, [&](QWidget *) { EXPECT_EQ(c.task(), before) << c.name; });
    }
}

} // namespace
