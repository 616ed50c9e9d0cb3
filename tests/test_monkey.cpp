// A long run of random pupil actions over all windows, checking after every
// action what must always hold. The run is fixed by its seed; a failure prints
// the seed and the last actions, and QUADRILO_MONKEY_SEED replays another seed
// (QUADRILO_MONKEY_ACTIONS makes a run longer).
//
// Every trainer is opened the real way: the menu entry's handler shows it
// modally, and a zero timer runs a batch of actions inside that modal loop,
// then closes the window if no action has closed it already.

#include "support.h"
#include "rules/tasks.h"

#include "app/unit1.h"
#include "helpers/chance.h"
#include "helpers/numtext.h"
#include "trainers/hinthelp.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/controls.h"
#include "widgets/stringgrid.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Used when the environment gives no readable seed. The engine's number sequence for a seed is
// laid down by the C++ standard.
constexpr std::uint64_t kDefaultSeed = 20261215;
// A lower limit, not an exact count: run compares it only between two openings, so the last batch
// can go beyond it.
constexpr long kActions = 20000;
constexpr std::size_t kHistory = 30;
// A batch inside one opening of a window holds up to this many actions.
constexpr int kLongestBatch = 300;
// Length of the overlong texts randomText makes now and then, far more than a field or cell has
// room to show.
constexpr int kLongText = 300;
// The substitution grid's cells the pupil fills: right of the x and y columns, below the head row.
constexpr int kFirstPupilCol = 2;
constexpr int kFirstPupilRow = 1;
// A modal loop still open after this long is stuck.
constexpr int kStuckMs = 60000;
// Safety limits far beyond the moment a shortcut holds its button down and
// the time a window takes to become active, also on a loaded machine.
constexpr int kPressMs = 10000;
constexpr int kActivationMs = 10000;

// A missing, empty or unreadable variable leaves ok false and gives the default. Zero is a
// readable number and therefore a valid seed.
std::uint64_t SeedFromEnvironment()
{
    const QByteArray text = qgetenv("QUADRILO_MONKEY_SEED");
    bool ok = false;
    const std::uint64_t seed = text.toULongLong(&ok);
    return ok ? seed : kDefaultSeed;
}

// Unlike the seed, zero and negative numbers are refused here: a run without actions would pass
// without having checked anything.
long ActionsFromEnvironment()
{
    const QByteArray text = qgetenv("QUADRILO_MONKEY_ACTIONS");
    bool ok = false;
    const long count = text.toLong(&ok);
    return ok && count > 0 ? count : kActions;
}

// Keeps failure messages readable. A text of 300 characters appears as its first 40 and the note
// "(300 characters)", while one of up to 80 is quoted whole.
QString Shown(const QString &text)
{
    if (text.size() <= 80)
        return QLatin1Char('"') + text + QLatin1Char('"');
    return QStringLiteral("\"%1…\" (%2 characters)").arg(text.left(40)).arg(text.size());
}

// The pattern is put between the anchors as it stands. Alternatives in it need brackets of their
// own, because in ^a|b$ the first anchor would hold for a alone and the second for b alone.
QRegularExpression Exactly(const QString &pattern)
{
    return QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'));
}

// For fixed sentences: a full stop or bracket in them must match itself and not act as part of a
// pattern.
QString Literal(const QString &text) { return QRegularExpression::escape(text); }

// The texts a verdict label may ever show.
struct Allowed {
    std::vector<QRegularExpression> patterns;
    // One fitting pattern is enough. An empty caption is accepted only where the list contains
    // Exactly(QString()), which matches nothing but the empty text.
    bool matches(const QString &text) const
    {
        for (const QRegularExpression &pattern : patterns)
            if (pattern.match(text).hasMatch())
                return true;
        return false;
    }
};

Allowed EquationVerdicts()
{
    const QString row = QStringLiteral("[1-9]");
    return {
        {Exactly(QString()), Exactly(Literal(QStringLiteral("Es gibt noch keine Aufgabe. Drücke zuerst „Neu“."))),
         Exactly(QStringLiteral("Zeile %1 ist (unvollständig|nicht lesbar)\\.").arg(row)),
         Exactly(QStringLiteral("Zeile %1 hat eine andere Lösung als die Aufgabe\\.").arg(row)),
         Exactly(QStringLiteral("Zeile %1 folgt nicht aus dem Schritt in Zeile %1\\.").arg(row)),
         Exactly(QStringLiteral("Der Schritt in Zeile %1 ist nicht lesbar\\.").arg(row)),
         Exactly(QStringLiteral("(Zeile %1 ist keine lineare Gleichung|Der Schritt in Zeile %1 ist nicht linear): "
                                "Dort wird (x mit x multipliziert|durch einen Term mit x dividiert)\\.")
                     .arg(row)),
         Exactly(QStringLiteral("In Zeile %1 ist der Wert gerundet\\. Die genaue Lösung ist x = −?[0-9]+(/[0-9]+)?\\.")
                     .arg(row)),
         Exactly(QStringLiteral(
                     "Eine lineare Gleichung hat keine, genau eine oder unendlich viele Lösungen \\(Zeile %1\\)\\.")
                     .arg(row)),
         Exactly(QStringLiteral("Mit 0 malnehmen oder durch 0 teilen ist keine Äquivalenzumformung \\(Zeile %1\\)\\.")
                     .arg(row)),
         Exactly(QStringLiteral(
                     "Mit einem Term mit x malnehmen oder teilen ist keine Äquivalenzumformung \\(Zeile %1\\)\\.")
                     .arg(row)),
         Exactly(Literal(QStringLiteral("Es gibt noch nichts zu prüfen."))),
         Exactly(Literal(QStringLiteral("Bisher alles richtig. Die Lösung ist noch nicht erreicht."))),
         Exactly(QStringLiteral("Alles richtig\\. Die Lösung ist x = −?[0-9]+(/[0-9]+|,[0-9]+)?\\.")),
         Exactly(Literal(QStringLiteral("Alles richtig. Die Gleichung hat keine Lösung."))),
         Exactly(Literal(QStringLiteral("Alles richtig. Jede Zahl ist eine Lösung: L = ℚ.")))}};
}

Allowed SubstitutionVerdicts()
{
    // The numbers are checked for their range and the grammar for singular and plural: "4 von 6
    // Werten richtig. 2 Felder sind noch leer." fits, "1 Felder" does not. That the two numbers
    // agree with the grid is not part of the pattern.
    return {{Exactly(QString()), Exactly(Literal(QStringLiteral("Es gibt noch keine Aufgabe. Drücke zuerst „Neu“."))),
             Exactly(QStringLiteral(
                 "[0-6] von 6 Werten richtig\\.( 1 Feld ist noch leer\\.| [2-6] Felder sind noch leer\\.)?"))}};
}

Allowed GraphVerdicts()
{
    const QString judged = QStringLiteral("(richtig|falsch( \\((keine Eingabe|Eingabe nicht lesbar)\\))?)");
    const QString point = QStringLiteral("-?[0-5]");
    return {
        {Exactly(QString()), Exactly(Literal(QStringLiteral("Klicke zwei Punkte auf der Geraden an"))),
         Exactly(Literal(QStringLiteral("Gebe die Zuordnungsvorschrift der Funktion an"))),
         Exactly(QStringLiteral("Es gibt noch keine Aufgabe\\. Drücke zuerst „(Neue Funktion|Neuer Graph|Neue "
                                "Punkte|Neue Aufgabe)“\\.")),
         Exactly(QStringLiteral(
             "Der 1\\. Punkt ist (richtig|falsch)( und 2\\. Punkt ist richtig| und der 2\\. Punkt ist falsch)")),
         Exactly(QStringLiteral("Klicke noch (einen Punkt|zwei Punkte) auf der Geraden an")),
         Exactly(Literal(QStringLiteral("Die beiden Punkte liegen zu dicht beieinander. Klicke zwei Punkte der Geraden "
                                        "an, die mindestens eine Einheit auseinanderliegen."))),
         Exactly(QStringLiteral("Die Steigung ist (richtig|falsch) und der y-Achsenabschnitt ist (richtig|falsch)")),
         Exactly(QStringLiteral("Gib die Funktionsgleichung der Geraden durch P\\( %1 \\| %1 \\) und Q\\( %1 \\| %1 "
                                "\\) an")
                     .arg(point)),
         Exactly(QStringLiteral("Die Steigung ist %1( und der y-Achsenabschnitt ist %1)?").arg(judged)),
         Exactly(Literal(QStringLiteral("Zeichne den Graphen: klicke einen Punkt der Geraden an, nicht den Ursprung"))),
         Exactly(Literal(QStringLiteral("Lies die Steigung m der Ursprungsgeraden ab und trage sie ein"))),
         Exactly(QStringLiteral("Der Punkt ist (richtig|falsch)")),
         Exactly(Literal(QStringLiteral(
             "Jede Ursprungsgerade geht durch den Ursprung: klicke einen anderen Punkt der Geraden an")))}};
}

// Label3 of the graph trainer: its first caption, the frame of the equation fields, or a task's equation.
Allowed GraphEquations()
{
    return {{Exactly(Literal(QStringLiteral("y(x)=") + QString(19, QLatin1Char(' ')) + QStringLiteral("x +"))),
             Exactly(Literal(unit4::kEquationFrame)), Exactly(Literal(unit4::kSlopeFrame)), Exactly(QString()),
             Exactly(QStringLiteral("y\\(x\\) = (-?[0-9]*x)?( [+-] [0-9]+)?")),
             // Lines through the origin, and at schwer a fraction's slope with a whole intercept.
             Exactly(QStringLiteral("y\\(x\\) = -?[0-9]/[0-9] x( [+-] [0-9])?"))}};
}

Allowed SlopeVerdicts()
{
    // The long pattern is made of two sentences in a row. First comes the judgement on numerator
    // and denominator or on the sign, then the one on the slope, which must not be missing. A
    // wrong slope is followed by the solution, either as a decimal like 0.25 or as a fraction with
    // its rounded value, like 1/3 (≈ 0.33).
    return {{Exactly(QString()),
             Exactly(Literal(QStringLiteral("Rechne den Wert m aus! In den Berechnungsfeldern den Zaehler- und "
                                            "Nennerwert eintragen! (Bruch als 0.25 oder 1/4)"))),
             Exactly(Literal(QStringLiteral("              Berechne den Wert des y-Achsenabschnittes! Ansatz und "
                                            "Rechnung werden nicht geprueft."))),
             Exactly(QStringLiteral("( {17})?") + Literal(QStringLiteral("Es gibt noch keine Aufgabe. Drücke zuerst „Neue Punkte“."))),
             Exactly(QStringLiteral(
                 "(Der Zaehler ist (richtig|falsch)\\. Der Nenner ist (richtig|falsch)\\."
                 "|Das Vorzeichen des Differenzenquotienten ist falsch\\.)"
                 "( Die Steigung \\(m\\) ist richtig\\.| Die Steigung ist falsch\\. m="
                 "(-?[0-9]+\\.[0-9]{2}|-?[0-9]+/[0-9]+ \\(≈ -?[0-9]+\\.[0-9]{2}\\)))")),
             Exactly(QStringLiteral(" {17}c = *-?[0-9]+\\.[0-9]{3}"))}};
}

Allowed SlopeFrames()
{
    return {{Exactly(Literal(QStringLiteral("m = "))), Exactly(Literal(QStringLiteral("m="))),
             Exactly(Literal(QStringLiteral("y(x)="))),
             Exactly(QStringLiteral("y\\(x\\) = -?[0-9]+(/[0-9]+)? x \\+"))}};
}

QString Number(std::int64_t value) { return QString::fromStdString(IntegerText(value)); }

// Both limits belong to the range.
bool In(std::int32_t value, std::int32_t lowest, std::int32_t highest) { return value >= lowest && value <= highest; }

// Everything a new task may change, per trainer.
struct Tasks {
    std::int32_t equation[4];
    std::int32_t substitution[4];
    std::int32_t graph[6];  // M's numerator and denominator, C, X1's numerator and denominator, YA
    std::int32_t points[4];  // the graph window's P.X, P.Y, Q.X, Q.Y
    std::int32_t origin[4];  // the proportional task: set, drawing, m's numerator and denominator
    std::int32_t slope[4];  // P.X, P.Y, Q.X, Q.Y

    static Tasks Now()
    {
        const unit4::TOriginLine &o = unit4::OriginLine;
        return {{unit2::A, unit2::B, unit2::C, unit2::D},
                {unit3::A, unit3::B, unit3::C, unit3::D},
                {static_cast<std::int32_t>(unit4::M.Num()), static_cast<std::int32_t>(unit4::M.Den()), Form4->C,
                 static_cast<std::int32_t>(unit4::X1.Num()), static_cast<std::int32_t>(unit4::X1.Den()), Form4->YA},
                {unit4::PointP.X, unit4::PointP.Y, unit4::PointQ.X, unit4::PointQ.Y},
                {o.set, o.drawing, static_cast<std::int32_t>(o.m.Num()), static_cast<std::int32_t>(o.m.Den())},
                {Form5->P.X, Form5->P.Y, Form5->Q.X, Form5->Q.Y}};
    }
};

template <std::size_t N> bool Same(const std::int32_t (&l)[N], const std::int32_t (&r)[N])
{
    return std::equal(l, l + N, r);
}

struct Cell {
    int col, row;
    // Gives the map its order: by column, then by row, so (2, 3) comes before (3, 1). Two cells
    // are the same when neither is less than the other, which is how checkCells compares them.
    bool operator<(const Cell &other) const { return col != other.col ? col < other.col : row < other.row; }
};

// Plays the pupil and keeps a model of what the windows must hold. An action calls begin, notes
// which buttons it may press, sends its events, updates the expected texts and calls finish, which
// compares program and model. Signals from the windows reach buttonPressed and formMouseDown in
// between and bring the model up to date with what the program does by itself. The first failure
// is kept and ends the run.
class Monkey
{
public:
    explicit Monkey(std::uint64_t seed) : m_seed(seed), m_random(seed) {}

    void run(long actions);

private:
    // --- the run ---
    void openTrainer(QAction *entry, Form *form);
    void batch(Form *form);
    void act(Form *form);
    void begin(const QString &what);
    void finish();

    // --- the actions ---
    void clickButton(Form *form);
    void accelerator(Form *form);
    void pixelClick(Form *form, bool twice);
    void drag(Form *form);
    void typeIntoField(Form *form);
    void typeIntoCell();
    void pressKey(Form *form);
    void closeWindow(Form *form);
    void typeText(QWidget *target, const QString &text);

    // --- what the pupil types ---
    QString randomText();
    // n must be above zero, or the remainder divides by zero. The engine is used directly because
    // the standard leaves it to each library how its distributions turn engine output into
    // numbers.
    int below(int n) { return static_cast<int>(m_random() % static_cast<std::uint64_t>(n)); }
    // With 30 the numbers 0 to 29 count as a hit, so 0 never hits and 100 always does.
    bool chance(int percent) { return below(100) < percent; }

    // --- the model and the checks ---
    void watch();
    void buttonPressed(QAbstractButton *button);
    void formMouseDown(int x, int y);
    void check();
    void checkTexts();
    void checkTasks();
    void checkFields();
    void checkCells();
    void checkClicks();
    void fail(const QString &message);

    std::uint64_t m_seed;
    std::mt19937_64 m_random;
    // What the program reads as its clock once run has set the tick source; begin alone moves it.
    std::uint32_t m_tick = 1;
    long m_count = 0;
    std::deque<QString> m_history;
    QString m_failure;
    // Receiver of the connections and timers whose lambdas capture this. Qt drops them when it is
    // destroyed, so none can call into a Monkey that is gone.
    QObject m_context;

    // The current action: what it may press, what it pressed.
    std::vector<QAbstractButton *> m_mayPress;
    bool m_mayPressAnyPruefen = false;
    std::vector<QAbstractButton *> m_pressed;
    Tasks m_tasksBefore{};

    // The pupil's texts as they must be.
    std::map<QLineEdit *, QString> m_fields;
    std::map<Cell, QString> m_cells;
    // An open cell editor's text after the previous action: the cell may take it.
    bool m_pending = false;
    Cell m_pendingCell{0, 0};
    QString m_pendingText;

    // Click slots of the graph trainer as they must be.
    unit4::TPoint m_p1, m_p2;
    std::int32_t m_anz = 0;

    // Built once, because the patterns are matched again after each action.
    Allowed m_equation = EquationVerdicts(), m_substitution = SubstitutionVerdicts(), m_graph = GraphVerdicts(),
            m_graphEquations = GraphEquations(), m_slope = SlopeVerdicts(), m_slopeFrames = SlopeFrames();
};

// Later messages are usually consequences of the first one, so only that is kept. A failure does
// not leave the current action by itself; the loops in batch and run look at it and stop.
void Monkey::fail(const QString &message)
{
    if (m_failure.isEmpty())
        m_failure = message;
}

// Must come before the action sends its first event. It empties the lists of allowed and seen
// presses and takes the snapshot of the tasks, so whatever changes from here on is put down to
// this action.
void Monkey::begin(const QString &what)
{
    ++m_count;
    // A clock that moves with the actions, so that the tasks vary.
    m_tick = static_cast<std::uint32_t>(m_count * 7919 + 4711);
    m_mayPress.clear();
    m_mayPressAnyPruefen = false;
    m_pressed.clear();
    m_tasksBefore = Tasks::Now();
    m_history.push_back(QStringLiteral("#%1 ").arg(m_count) + what);
    if (m_history.size() > kHistory)
        m_history.pop_front();
}

// The order matters: checked before the events are handled, a cell would still hold its old text
// although its editor had already been closed.
void Monkey::finish()
{
    // Deferred work (a cell editor's commit, paints) happens as it would between two pupil actions.
    QCoreApplication::processEvents();
    check();
}

// Takes the present texts and clicks as the starting model and connects to the windows. Qt calls
// receivers in the order they were connected, so buttonPressed sees the state the trainer's
// earlier connected handler has left.
void Monkey::watch()
{
    for (Form *form : std::initializer_list<Form *>{Form2, Form3, Form4, Form5}) {
        for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
            QObject::connect(button, &QAbstractButton::clicked, &m_context, [this, button] { buttonPressed(button); });
        for (Edit *edit : form->findChildren<Edit *>())
            m_fields[edit] = edit->text();
    }
    StringGrid *grid = Form3->StringGrid1;
    // The grid's rowCount leaves out the head row, while cell counts it as row 0. The last row is
    // therefore rowCount itself, hence the <= in the loop.
    for (int col = kFirstPupilCol; col < grid->columnCount(); ++col)
        for (int row = kFirstPupilRow; row <= grid->rowCount(); ++row)
            if (grid->isInputCell(col, row))
                m_cells[{col, row}] = grid->cell(col, row);
    QObject::connect(Form4, &Form::mouseDown, &m_context,
                     [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { formMouseDown(x, y); });
    // The two clicks are kept at indices 1 and 2.
    m_p1 = unit4::P[1];
    m_p2 = unit4::P[2];
    m_anz = Form4->ANZ;
}

// Runs after the trainer's own handler: the documented effects of each button.
void Monkey::buttonPressed(QAbstractButton *button)
{
    m_pressed.push_back(button);
    auto expect = [this](std::initializer_list<Edit *> edits, const QString &text) {
        for (Edit *edit : edits)
            m_fields[edit] = text;
    };
    if (button == Form2->Button2) {
        // Every field of the worksheet, the rows schwer adds included.
        for (Edit *edit : Form2->findChildren<Edit *>())
            m_fields[edit] = QString();
    } else if (button == Form4->Button3) {
        if (Form4->buttonSays(unit4::Mode::Equation) || Form4->buttonSays(unit4::Mode::TwoPoints)) {
            expect({Form4->Edit1, Form4->Edit2}, QString());
            if (!In(static_cast<std::int32_t>(unit4::X1.Num()), -5, 5) && Form4->buttonSays(unit4::Mode::Equation))
                fail(QStringLiteral("X1 = %1 out of -5..5 in the function-equation mode")
                         .arg(QString::fromStdString(RationalText(unit4::X1))));
        } else if (Form4->buttonSays(unit4::Mode::Proportional)) {
            expect({Form4->Edit1}, QString());
        } else {
            expect({Form4->Edit1}, Number(unit4::X1.Num()));
            if (unit4::X1.Den() != 1 || !In(static_cast<std::int32_t>(unit4::X1.Num()), 1, 9))
                fail(QStringLiteral("X1 = %1 out of 1..9").arg(QString::fromStdString(RationalText(unit4::X1))));
            // A new graph-drawing task begins a new pair of clicks.
            m_anz = 0;
        }
    } else if (button == Form2->help->solutionButton()) {
        // The worked solution writes the worksheet; "&Prüfen" then finds no wrong row.
        for (Edit *edit : Form2->findChildren<Edit *>())
            m_fields[edit] = edit->text();
        if (unit2::HasTask()) {
            Form2->Button1Click();
            for (Edit *side : Form2->findChildren<Edit *>())
                if (side->mark() == Mark::Wrong)
                    fail(QStringLiteral("the worked solution is judged: ") + Form2->Label10->caption());
        }
    } else if (button == Form3->help->solutionButton()) {
        // The worked solution fills the table; "&Prüfen" then finds every value right.
        StringGrid *grid = Form3->StringGrid1;
        for (auto &[cell, text] : m_cells)
            text = grid->cell(cell.col, cell.row);
        if (unit3::A != 0) {
            Form3->Button1Click();
            if (Form3->Label1->caption() != QStringLiteral("6 von 6 Werten richtig."))
                fail(QStringLiteral("the worked solution is judged: ") + Form3->Label1->caption());
        }
    } else if (button == Form4->help->solutionButton()) {
        // The worked solution fills the fields, or clicks the points of the way in graph drawing.
        for (Edit *edit : Form4->findChildren<Edit *>())
            m_fields[edit] = edit->text();
        m_p1 = unit4::P[1];
        m_p2 = unit4::P[2];
        m_anz = Form4->ANZ;
    } else if (button == Form5->help->solutionButton()) {
        for (Edit *edit : Form5->findChildren<Edit *>())
            m_fields[edit] = edit->text();
    } else if (button == Form3->Button2) {
        // A new task empties every answer cell, an open editor's included.
        for (auto &[cell, text] : m_cells)
            text.clear();
        m_pending = false;
    } else if (button == Form5->Button1) {
        expect({Form5->Edit1, Form5->Edit2, Form5->Edit3}, QString());
    } else if (button == Form5->Button3) {
        expect({Form5->Edit1, Form5->Edit2, Form5->Edit3, Form5->Edit4, Form5->Edit5, Form5->Edit6, Form5->Edit7,
                Form5->Edit8},
               QString());
    }
}

// Runs after FormMouseDown: only the first two presses of a pair are stored.
void Monkey::formMouseDown(int x, int y)
{
    // Counting comes first, so the number tells which slot the press belongs to. In graph drawing
    // the second press completes the pair and the count returns to 0, so a third one overwrites
    // the first slot. In the other modes it goes on to 3, 4 and so on while both points stay as
    // they are.
    ++m_anz;
    if (m_anz == 1)
        m_p1 = {x, y};
    else if (m_anz == 2)
        m_p2 = {x, y};
    if (Form4->buttonSays(unit4::Mode::Graph) && m_anz == 2)
        m_anz = 0;
}

// Runs after each action and once more right after a window has opened. With a failure already
// noted it returns at once, because the model may no longer match.
void Monkey::check()
{
    if (!m_failure.isEmpty())
        return;
    checkTexts();
    checkTasks();
    checkFields();
    checkCells();
    checkClicks();

    // True if nothing but the four checking buttons was pressed. That is also the case when
    // nothing was pressed, but then the loop below has no button to judge.
    const bool pruefen = [this] {
        for (QAbstractButton *button : m_pressed)
            if (button != Form2->Button1 && button != Form3->Button1 && button != Form4->Button2
                && button != Form5->Button2)
                return false;
        return true;
    }();
    // Each press needs a reason: the button was the action's target, or Enter set off a check.
    // This is what finds a key or a click elsewhere that starts a new task and wipes the pupil's
    // work.
    for (QAbstractButton *button : m_pressed) {
        bool allowed = false;
        for (QAbstractButton *may : m_mayPress)
            allowed = allowed || may == button;
        if (!allowed && !(m_mayPressAnyPruefen && pruefen))
            fail(QStringLiteral("%1 was pressed by this action").arg(button->objectName()));
    }
}

void Monkey::checkTexts()
{
    static const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    // What the pupil typed, quoted back („nan“ ist keine Zahl.), is not the program's number.
    static const QRegularExpression quoted(QStringLiteral("„[^“]*“"));
    for (QWidget *window : std::initializer_list<QWidget *>{Form1, Form2, Form3, Form4, Form5})
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (notANumber.match(QString(label->text()).remove(quoted)).hasMatch())
                fail(QStringLiteral("%1.%2 shows %3")
                         .arg(window->objectName(), label->objectName(), Shown(label->text())));
    StringGrid *grid = Form3->StringGrid1;
    // The program's own cells: the head row and the x and y columns.
    for (int col = 0; col < grid->columnCount(); ++col)
        for (int row = 0; row <= (col < kFirstPupilCol ? grid->rowCount() : 0); ++row)
            if (notANumber.match(grid->cell(col, row)).hasMatch())
                fail(QStringLiteral("cell %1,%2 shows %3").arg(col).arg(row).arg(Shown(grid->cell(col, row))));

    auto verdict = [this](Label *label, const Allowed &allowed, const char *where) {
        if (!allowed.matches(label->caption()))
            fail(QStringLiteral("%1 shows a text the program does not define: %2")
                     .arg(QLatin1String(where), Shown(label->caption())));
    };
    verdict(Form2->Label10, m_equation, "Form2.Label10");
    verdict(Form3->Label1, m_substitution, "Form3.Label1");
    verdict(Form4->Label1, m_graph, "Form4.Label1");
    verdict(Form4->Label3, m_graphEquations, "Form4.Label3");
    if (!Form4->Label2->caption().isEmpty())
        fail(QStringLiteral("Form4.Label2 shows %1").arg(Shown(Form4->Label2->caption())));
    verdict(Form5->Label5, m_slope, "Form5.Label5");
    verdict(Form5->Label4, m_slopeFrames, "Form5.Label4");

    // What the windows show of a task is that task.
    // mittel as the window always wrote it, leicht and schwer in school notation.
    if (unit2::level != Level::Medium && unit2::HasTask()) {
        const WrittenEquation task = unit2::Task();
        if (Form2->Label1->caption().toStdString() != SideText(task.left)
            || Form2->Label3->caption().toStdString() != SideText(task.right))
            fail(QStringLiteral("Form2 shows %1 = %2 for %3")
                     .arg(Form2->Label1->caption(), Form2->Label3->caption(),
                          QString::fromStdString(EquationText(task))));
    } else if (unit2::A != 0 && Form2->Label1->caption() != QString::fromStdString(EquationSideText(unit2::A, unit2::B))) {
        fail(QStringLiteral("Form2.Label1 shows %1 for A = %2, B = %3")
                 .arg(Form2->Label1->caption())
                 .arg(unit2::A)
                 .arg(unit2::B));
    } else if (unit2::A != 0 && Form2->Label3->caption() != QString::fromStdString(EquationSideText(unit2::C, unit2::D))) {
        fail(QStringLiteral("Form2.Label3 shows %1 for C = %2, D = %3")
                 .arg(Form2->Label3->caption())
                 .arg(unit2::C)
                 .arg(unit2::D));
    }
    if (unit3::A != 0 && grid->cell(2, 0) != QString::fromStdString(FirstTermText(unit3::Terms())))
        fail(QStringLiteral("the first term shows %1").arg(grid->cell(2, 0)));
    if (Form4->titleSays(unit4::Mode::TwoPoints) && Form4->Label1->caption().startsWith(QStringLiteral("Gib"))
        && Form4->Label1->caption() != QString::fromStdString(TwoPointsInstructionText(unit4::PointP, unit4::PointQ)))
        fail(QStringLiteral("Form4.Label1 names other points: %1").arg(Form4->Label1->caption()));
    // Entering the mode leaves the frame of another mode where it stands.
    if (Form4->titleSays(unit4::Mode::Graph) && unit4::GraphTaskSet
        && Form4->Label3->caption().startsWith(QStringLiteral("y(x) = "))
        && Form4->Label3->caption() != QString::fromStdString(GraphTaskText({unit4::M, Form4->C})))
        fail(QStringLiteral("Form4.Label3 shows %1 for m = %2, c = %3")
                 .arg(Form4->Label3->caption(), QString::fromStdString(RationalText(unit4::M)))
                 .arg(Form4->C));
    if (Form4->titleSays(unit4::Mode::Proportional) && unit4::OriginLine.set && unit4::OriginLine.drawing
        && Form4->Label3->caption() != unit4::LineText({unit4::OriginLine.m, Rational()}))
        fail(QStringLiteral("Form4.Label3 shows %1 for m = %2")
                 .arg(Form4->Label3->caption(), QString::fromStdString(RationalText(unit4::OriginLine.m))));
    if (Form5->P.X != Form5->Q.X) {
        const QString p = QStringLiteral("P( %1 | %2 )").arg(Number(Form5->P.X), Number(Form5->P.Y));
        if (Form5->Label1->caption() != p)
            fail(QStringLiteral("Form5.Label1 shows %1 instead of %2").arg(Form5->Label1->caption(), p));
    }
}

void Monkey::checkTasks()
{
    auto allZero = [](const std::int32_t(&t)[4]) { return t[0] == 0 && t[1] == 0 && t[2] == 0 && t[3] == 0; };
    const Tasks now = Tasks::Now();
    {
        // leicht: a·x + b = d with |a| from 2 to 9 and |b|, |d| at most 20; schwer keeps A to D at 0.
        const auto &[A, B, C, D] = now.equation;
        const bool inRange = unit2::level == Level::Easy
                                 ? In(A, -9, 9) && A != 0 && In(B, -20, 20) && C == 0 && In(D, -20, 20)
                                 : A != 0 && In(A, -25, 24) && In(B, -15, 14) && In(C, -15, 14) && In(D, -50, 49);
        if (!allZero(now.equation) && (!inRange || unit2::hard))
            fail(QStringLiteral("equation task out of range: %1 %2 %3 %4").arg(A).arg(B).arg(C).arg(D));
    }
    {
        // The ranges of the terms' shape: at mittel A, C in {−2, −1, 1} and B, D in −10..9 but not 0.
        auto in = [](std::int32_t v, const char *name) {
            const LevelRange range = RangeOf(trainer::kSubstitution, unit3::terms, name);
            return v != 0 && In(v, range.lowest, range.highest);
        };
        const auto &[A, B, C, D] = now.substitution;
        if (!allZero(now.substitution) && !(in(A, "A") && in(B, "B") && in(C, "C") && in(D, "D")))
            fail(QStringLiteral("substitution task out of range: %1 %2 %3 %4").arg(A).arg(B).arg(C).arg(D));
    }
    // At schwer the slopes are fractions p/q with q up to 4.
    const auto slopeIn = [](const Rational &m, std::int32_t lowest, std::int32_t highest) {
        return m.Num() >= lowest && m.Num() <= highest && m.Den() <= 4;
    };
    if (!slopeIn(unit4::M, -5, 5) || !In(Form4->C, -5, 4) || !slopeIn(unit4::X1, -5, 9) || !In(Form4->YA, -5, 5))
        fail(QStringLiteral("graph task out of range: M %1 C %2 X1 %3 YA %4")
                 .arg(QString::fromStdString(RationalText(unit4::M)))
                 .arg(Form4->C)
                 .arg(QString::fromStdString(RationalText(unit4::X1)))
                 .arg(Form4->YA));
    {
        const TPoint &p = unit4::PointP, &q = unit4::PointQ;
        const bool none = p.X == 0 && p.Y == 0 && q.X == 0 && q.Y == 0;
        if (!none && !(In(p.X, -5, 5) && In(p.Y, -5, 5) && In(q.X, -5, 5) && In(q.Y, -5, 5) && p.X != q.X))
            fail(QStringLiteral("two-points task out of range: P(%1|%2) Q(%3|%4)").arg(p.X).arg(p.Y).arg(q.X).arg(q.Y));
        const Rational m = unit4::OriginLine.m;
        const std::int64_t size = m.Num() < 0 ? -m.Num() : m.Num();
        if (unit4::OriginLine.set && !(size >= 1 && size <= 5 && m.Den() <= 4 && size <= 4 * m.Den()))
            fail(QStringLiteral("proportional task out of range: m = %1").arg(QString::fromStdString(RationalText(m))));
    }
    const unit5::TPoint &p = Form5->P, &q = Form5->Q;
    const bool none = p.X == 0 && p.Y == 0 && q.X == 0 && q.Y == 0;
    if (!none && !(In(p.X, -5, 5) && In(p.Y, -5, 5) && In(q.X, -4, 4) && In(q.Y, -4, 4) && p.X != q.X))
        fail(QStringLiteral("slope task out of range: P(%1|%2) Q(%3|%4)").arg(p.X).arg(p.Y).arg(q.X).arg(q.Y));

    // A task changes only through its trainer's button for a new one.
    auto pressed = [this](QAbstractButton *button) {
        for (QAbstractButton *b : m_pressed)
            if (b == button)
                return true;
        return false;
    };
    if (!Same(now.equation, m_tasksBefore.equation) && !pressed(Form2->Button2))
        fail(QStringLiteral("the equation task changed without „Neu“"));
    if (!Same(now.substitution, m_tasksBefore.substitution) && !pressed(Form3->Button2))
        fail(QStringLiteral("the substitution task changed without „Neu“"));
    if (!Same(now.graph, m_tasksBefore.graph) && !pressed(Form4->Button3))
        fail(QStringLiteral("the graph task (or a neighbour of P) changed without a new task"));
    if ((!Same(now.points, m_tasksBefore.points) || !Same(now.origin, m_tasksBefore.origin)) && !pressed(Form4->Button3))
        fail(QStringLiteral("a task of the graph window changed without a new task"));
    if (!Same(now.slope, m_tasksBefore.slope) && !pressed(Form5->Button3))
        fail(QStringLiteral("the slope task changed without „Neue Punkte“"));
}

// Goes through the fields of all trainers and not just the open one, so an action that alters an
// answer in another window is found at once.
void Monkey::checkFields()
{
    for (const auto &[edit, text] : m_fields)
        if (edit->text() != text)
            fail(QStringLiteral("%1.%2 holds %3 instead of the pupil's %4")
                     .arg(edit->window()->objectName(), edit->objectName(), Shown(edit->text()), Shown(text)));
}

// A cell may differ from the model in one case only: the editor that was open on it after the
// previous action has since closed and handed over exactly the text it held. Then the model
// follows; any other difference is a failure.
void Monkey::checkCells()
{
    StringGrid *grid = Form3->StringGrid1;
    // However the borders were dragged, every column stays readable.
    for (int col = 0; col < grid->columnCount(); ++col)
        if (grid->columnWidth(col) < grid->minimumColWidth(col))
            fail(QStringLiteral("column %1 is %2 pixels wide, narrower than its %3")
                     .arg(col)
                     .arg(grid->columnWidth(col))
                     .arg(grid->minimumColWidth(col)));
    for (auto &[cell, text] : m_cells) {
        const QString now = grid->cell(cell.col, cell.row);
        if (now == text)
            continue;
        // An open editor hands its text over when it closes.
        if (m_pending && !(cell < m_pendingCell) && !(m_pendingCell < cell) && now == m_pendingText)
            text = now;
        else
            fail(QStringLiteral("cell %1,%2 holds %3 instead of the pupil's %4")
                     .arg(cell.col)
                     .arg(cell.row)
                     .arg(Shown(now), Shown(text)));
    }
    // The permission lasts for one check. If an editor is still open, it is given again with the
    // text as it is now.
    m_pending = false;
    if (auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()))) {
        m_pending = true;
        // The widget counts rows without the head row; the model's cells count it, hence the 1.
        m_pendingCell = {grid->currentColumn(), grid->currentRow() + 1};
        m_pendingText = editor->text();
    }
}

// Holds the stored points and the count to what formMouseDown worked out from the same presses. A
// press the trainer should ignore but stores, or the reverse, shows up here.
void Monkey::checkClicks()
{
    if (unit4::P[1].X != m_p1.X || unit4::P[1].Y != m_p1.Y || unit4::P[2].X != m_p2.X || unit4::P[2].Y != m_p2.Y)
        fail(QStringLiteral("P holds (%1|%2) (%3|%4) instead of (%5|%6) (%7|%8)")
                 .arg(unit4::P[1].X)
                 .arg(unit4::P[1].Y)
                 .arg(unit4::P[2].X)
                 .arg(unit4::P[2].Y)
                 .arg(m_p1.X)
                 .arg(m_p1.Y)
                 .arg(m_p2.X)
                 .arg(m_p2.Y));
    if (Form4->ANZ != m_anz)
        fail(QStringLiteral("ANZ is %1 instead of %2").arg(Form4->ANZ).arg(m_anz));
}

// Makes the input a pupil might type, sensible or not. Of ten equally likely cases one is empty,
// one is overlong, three are a single sign that is no number yet, two come from the samples, and
// the rest are digits, letters or a mixture from the pool.
QString Monkey::randomText()
{
    static const QString pool = QStringLiteral("0123456789-−,./:·()+ xXabcnfiäß");
    // Chosen for the places where reading a number can go astray: division by zero, values beyond
    // 32 and 64 bits, an exponent, unfinished fractions, the typographic minus, and words that
    // some number readers accept.
    static const QStringList samples
        = {QStringLiteral("3x+5"),        QStringLiteral("-2x - 7"), QStringLiteral("x"),
           QStringLiteral("1/4"),         QStringLiteral("-0,5"),    QStringLiteral("2/0"),
           QStringLiteral("(x+1)/3"),     QStringLiteral("·(-1)"),   QStringLiteral(":2"),
           QStringLiteral(":0"),          QStringLiteral("-3x"),     QStringLiteral("0"),
           QStringLiteral("−4"),          QStringLiteral("1e9"),     QStringLiteral("99999999999999999999"),
           QStringLiteral("-2147483648"), QStringLiteral("nan"),     QStringLiteral("inf"),
           QStringLiteral("-"),           QStringLiteral(" "),       QStringLiteral("1/"),
           QStringLiteral("-1/3"),        QStringLiteral("0.25"),    QStringLiteral("5,00"),
           QStringLiteral("$1F")};
    auto from = [this](const QString &chars, int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += chars[below(static_cast<int>(chars.size()))];
        return text;
    };
    switch (below(10)) {
    case 0:
        return QString();
    case 1:
        return from(pool, kLongText);
    case 2:
        return QStringLiteral("−");
    case 3:
        return QStringLiteral(",");
    case 4:
        return QStringLiteral("/");
    case 5:
        return (chance(30) ? QStringLiteral("-") : QString()) + from(QStringLiteral("0123456789"), 1 + below(6));
    case 6:
        return from(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCXYZ"), 1 + below(8));
    case 7:
    case 8:
        return samples[below(static_cast<int>(samples.size()))];
    default:
        return from(pool, 1 + below(12));
    }
}

void Monkey::typeText(QWidget *target, const QString &text)
{
    for (const QChar ch : text) {
        // Asked again for each character, because a key may move the focus. The target is only
        // used when no widget has the focus.
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : target;
        if (ch.unicode() < 0x80)
            QTest::keyClick(to, ch.toLatin1());
        else  // QTest knows keys for ASCII only
            QTest::sendKeyEvent(QTest::Click, to, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Needs at least one visible and enabled button in the window, since below(0) would divide by
// zero.
void Monkey::clickButton(Form *form)
{
    std::vector<QAbstractButton *> buttons;
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
        if (button->isVisibleTo(form) && button->isEnabled())
            buttons.push_back(button);
    // The second draw that may follow can hit the close button again. With four buttons its share
    // falls from 25 to about 12 per cent.
    QAbstractButton *button = buttons[below(static_cast<int>(buttons.size()))];
    // Closing ends the batch: pick the close button less often.
    if (qobject_cast<CloseButton *>(button) && chance(70))
        button = buttons[below(static_cast<int>(buttons.size()))];
    begin(QStringLiteral("%1 click %2 (%3)").arg(form->objectName(), button->objectName(), button->text()));
    m_mayPress = {button};
    QTest::mouseClick(button, Qt::LeftButton);
    finish();
}

// Picks a letter from the captions or one of q, x and z, which are added whatever the captions
// are, so that Alt with a letter no button uses is tried too.
void Monkey::accelerator(Form *form)
{
    QString letters = QStringLiteral("qxz");
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
        // The letter after the mark is the button's key: "&Prüfen" gives p. A mark at the very end
        // has no letter and is skipped.
        const qsizetype amp = button->text().indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < button->text().size())
            letters += button->text().at(amp + 1).toLower();
    }
    const QChar letter = letters[below(static_cast<int>(letters.size()))];
    begin(QStringLiteral("%1 Alt+%2").arg(form->objectName(), letter));
    // Two captions may share a letter, so all buttons that have it are allowed.
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
        if (button->text().contains(QLatin1Char('&') + letter, Qt::CaseInsensitive))
            m_mayPress.push_back(button);
    QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : form;
    // An Alt+letter that presses nothing is typed: Qt's fields take the letter.
    auto *field = qobject_cast<Edit *>(to);
    // Worked out before the key is sent, because the cursor and the selection are only valid until
    // then. A selection is replaced by the letter, otherwise it goes in at the cursor.
    QString typed;
    if (field && m_mayPress.empty()) {
        typed = m_fields[field];
        if (field->hasSelectedText())
            typed.replace(field->selectionStart(), field->selectedText().size(), letter);
        else
            typed.insert(field->cursorPosition(), letter);
    }
    // Qt numbers Key_A to Key_Z in sequence, so the distance from 'a' leads to the right key.
    QTest::keyClick(to, static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'a')), Qt::AltModifier);
    // The model follows only if the field holds exactly what was predicted. Any other change stays
    // unexplained and is reported by checkFields.
    if (field && m_mayPress.empty() && field->text() == typed)
        m_fields[field] = typed;
    // A shortcut presses its button for a moment and clicks it from a timer:
    // the click belongs to this action.
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
        if (button->isDown() && !QTest::qWaitFor([button] { return !button->isDown(); }, kPressMs))
            fail(QStringLiteral("%1 stays pressed").arg(button->objectName()));
    finish();
}

void Monkey::pixelClick(Form *form, bool twice)
{
    // Repeated entries are weights: the left button comes up in half of the clicks and no modifier
    // in two of five.
    static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    static const Qt::KeyboardModifiers modifiers[]
        = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    const QPoint at(below(form->width()), below(form->height()));
    const Qt::MouseButton button = buttons[below(4)];
    const Qt::KeyboardModifiers modifier = modifiers[below(5)];
    // childAt gives null where only the window's own surface is hit; then the window itself is the
    // target, which is how presses reach the drawing.
    QWidget *target = form->childAt(at);
    if (!target)
        target = form;
    begin(QStringLiteral("%1 %2 button %3 modifiers %4 at (%5|%6) on %7")
              .arg(form->objectName(), twice ? QStringLiteral("double-click") : QStringLiteral("click"))
              .arg(int(button))
              .arg(int(modifier))
              .arg(at.x())
              .arg(at.y())
              .arg(target->objectName()));
    // Only the left button presses anything. A right or middle click on a button must have no
    // effect, and with the list empty any press is a failure.
    if (auto *pressable = qobject_cast<QAbstractButton *>(target); pressable && button == Qt::LeftButton)
        m_mayPress = {pressable};
    const QPoint local = target->mapFrom(form, at);
    if (twice) {
        // As a real double click arrives; QTest's alone leaves the button held.
        QTest::mouseClick(target, button, modifier, local);
        // unless the first click closed the window.
        if (target->isVisible()) {
            QTest::mouseDClick(target, button, modifier, local);
            QTest::mouseRelease(target, button, modifier, local);
        }
    } else
        QTest::mouseClick(target, button, modifier, local);
    finish();
}

// Pressed at one pixel, released at another: selects text, widens a grid column, or marks the drawing.
void Monkey::drag(Form *form)
{
    // Both ends are chosen in the window's coordinates and translated to the target for each
    // event, so the release may well lie outside the widget that was pressed.
    const QPoint from(below(form->width()), below(form->height()));
    const QPoint to(below(form->width()), below(form->height()));
    QWidget *target = form->childAt(from);
    if (!target)
        target = form;
    begin(QStringLiteral("%1 drag from (%2|%3) to (%4|%5) on %6")
              .arg(form->objectName())
              .arg(from.x())
              .arg(from.y())
              .arg(to.x())
              .arg(to.y())
              .arg(target->objectName()));
    if (auto *pressable = qobject_cast<QAbstractButton *>(target))
        m_mayPress = {pressable};
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(form, from));
    constexpr int kSteps = 4;
    // The way is covered in quarters, so that the widget sees movement and not just a jump: from 0
    // to 100 it passes 25, 50, 75 and 100. It ends early if the target disappears on the way.
    for (int step = 1; step <= kSteps && target->isVisible(); ++step)
        QTest::mouseMove(target, target->mapFrom(form, from + (to - from) * step / kSteps));
    // Sent to the widget that was pressed, wherever the pointer is by now, because Qt gives that
    // widget the mouse until the button is released.
    if (target->isVisible())
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(form, to));
    finish();
}

void Monkey::typeIntoField(Form *form)
{
    std::vector<Edit *> fields;
    for (Edit *edit : form->findChildren<Edit *>())
        if (edit->isVisibleTo(form) && edit->isEnabled())
            fields.push_back(edit);
    // pixelClick counts as the action instead. This must be settled before begin is called here,
    // or one action would be counted twice.
    if (fields.empty()) {
        pixelClick(form, false);
        return;
    }
    Edit *edit = fields[below(static_cast<int>(fields.size()))];
    const QString text = randomText();
    const bool append = chance(25);
    begin(QStringLiteral("%1 type into %2 (%3) %4")
              .arg(form->objectName(), edit->objectName(),
                   append ? QStringLiteral("append") : QStringLiteral("replace"), Shown(text)));
    // Lands between 1 and width − 2, inside the left and right border, so the cursor starts at a
    // random place in the text.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(1 + below(edit->width() - 2), edit->height() / 2));
    // Starts from the model and not from the field, so a text that had changed unnoticed would
    // show up in the comparison below.
    QString expected = m_fields[edit];
    // Appending needs the End key first, because the click has put the cursor somewhere in the
    // middle. Otherwise everything is selected and deleted before typing.
    if (append) {
        QTest::keyClick(edit, Qt::Key_End);
        expected += text;
    } else {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        expected = text;
    }
    typeText(edit, text);
    if (edit->text() != expected)
        fail(QStringLiteral("typing gave %1 instead of %2").arg(Shown(edit->text()), Shown(expected)));
    m_fields[edit] = edit->text();
    finish();
}

void Monkey::typeIntoCell()
{
    StringGrid *grid = Form3->StringGrid1;
    // A map has no access by index, so the iterator is moved forward by a random number of steps.
    const Cell cell = std::next(m_cells.begin(), below(static_cast<int>(m_cells.size())))->first;
    const QString text = randomText();
    // One in ten is cancelled, one in ten left open, and the other eight are confirmed.
    const int end = below(10);  // 0: cancelled with Escape, 1: left open, else confirmed with Return
    begin(QStringLiteral("Form3 type into cell %1,%2 %3, then %4")
              .arg(cell.col)
              .arg(cell.row)
              .arg(Shown(text))
              .arg(end == 0   ? QStringLiteral("Escape")
                   : end == 1 ? QStringLiteral("nothing")
                              : QStringLiteral("Return")));
    // An editor still open elsewhere is confirmed first.
    if (QWidget *open = grid->indexWidget(grid->currentIndex()))
        QTest::keyClick(open, Qt::Key_Return);
    // The commit of the editor just closed is deferred. It has to be over before the click below
    // opens work on another cell.
    QCoreApplication::processEvents();
    // Widened columns may have pushed the cell out of sight: the pupil scrolls
    // to it first and clicks into the part that shows.
    grid->scrollToItem(grid->item(cell.row - kFirstPupilRow, cell.col));
    // Cut down to the visible part of the grid, so that the centre is a pixel the pupil can reach
    // even if the cell is half hidden.
    const QRect shown = grid->cellRect(cell.col, cell.row) & grid->viewport()->rect();
    if (shown.isEmpty()) {
        fail(QStringLiteral("cell %1,%2 stays out of sight after scrolling to it").arg(cell.col).arg(cell.row));
        // Leaving without finish loses nothing: the failure is already noted, and check would
        // return at once.
        return;
    }
    // Item views receive their mouse events through the viewport, not through the view itself.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, shown.center());
    if (grid->currentColumn() != cell.col || grid->currentRow() != cell.row - kFirstPupilRow)
        fail(QStringLiteral("the click selected cell %1,%2")
                 .arg(grid->currentColumn())
                 .arg(grid->currentRow() + kFirstPupilRow));
    QTest::keyClick(grid, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
    if (!editor) {
        fail(QStringLiteral("F2 opened no editor"));
        return;
    }
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    typeText(editor, text);
    // After Escape the model is left alone, so checkCells demands the cell's former text. With the
    // editor left open nothing is sent either; checkCells remembers its text and accepts it in the
    // cell at the next check.
    if (end == 0) {
        QTest::keyClick(editor, Qt::Key_Escape);
    } else if (end >= 2) {
        QTest::keyClick(editor, Qt::Key_Return);
        // Return only starts the commit; the cell has the text once the events are through, and
        // only then can it be compared and entered in the model.
        QCoreApplication::processEvents();
        if (grid->cell(cell.col, cell.row) != text)
            fail(QStringLiteral("the cell took %1 instead of %2")
                     .arg(Shown(grid->cell(cell.col, cell.row)), Shown(text)));
        m_cells[cell] = text;
    }
    finish();
}

void Monkey::pressKey(Form *form)
{
    static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Space,
                                   Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Home,
                                   Qt::Key_End,    Qt::Key_F2,    Qt::Key_Escape, Qt::Key_Return,  Qt::Key_Tab};
    // Return and Tab stand twice among the fifteen entries. Escape has one and is turned into Tab
    // half of the time, so about one key in thirty is an Escape.
    Qt::Key key = keys[below(static_cast<int>(std::size(keys)))];
    // Escape closes the window: less often than the others.
    if (key == Qt::Key_Escape && chance(50))
        key = Qt::Key_Tab;
    QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : form;
    // Space in a field is typing.
    if (key == Qt::Key_Space && qobject_cast<Edit *>(to))
        key = Qt::Key_Tab;
    begin(QStringLiteral("%1 key %2 on %3").arg(form->objectName(), QKeySequence(key).toString(), to->objectName()));
    // Only these three can press a button. For any other key the list stays empty, and a press
    // would be reported.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        if (auto *button = qobject_cast<QAbstractButton *>(to))
            m_mayPress = {button};
        // Enter may check, never wipe.
        m_mayPressAnyPruefen = key != Qt::Key_Space;
    }
    QTest::keyClick(to, key);
    finish();
}

// Closes by one of three ways with equal chance. If the window has no close button, the third
// falls back on the close box, so the action closes something in any case.
void Monkey::closeWindow(Form *form)
{
    const int how = below(3);
    begin(QStringLiteral("%1 close by %2")
              .arg(form->objectName(), how == 0   ? QStringLiteral("Escape")
                                       : how == 1 ? QStringLiteral("the close box")
                                                  : QStringLiteral("its close button")));
    if (how == 0) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, Qt::Key_Escape);
    } else if (auto *close = form->findChild<CloseButton *>(); how == 2 && close) {
        m_mayPress = {close};
        QTest::mouseClick(close, Qt::LeftButton);
    } else {
        form->close();
    }
    // An editor open in the escaped window takes the key instead; the close box follows.
    if (form->isVisible())
        form->close();
    finish();
}

void Monkey::act(Form *form)
{
    // An open list (the level's) takes every key: the pupil picks from it or leaves it.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        const bool pick = chance(50);
        begin(QStringLiteral("%1 %2 in the open list").arg(form->objectName(), pick ? "Down, Return" : "Escape"));
        if (pick) {
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        } else {
            QTest::keyClick(popup, Qt::Key_Escape);
        }
        finish();
        return;
    }
    const int roll = below(100);
    if (roll < 17)
        clickButton(form);
    else if (roll < 19)
        accelerator(form);
    else if (roll < 42)
        pixelClick(form, false);
    else if (roll < 46)
        drag(form);
    else if (roll < 49)
        pixelClick(form, true);
    else if (roll < 85)
        form == Form3 ? typeIntoCell() : typeIntoField(form);
    else if (roll < 99)
        pressKey(form);
    else
        closeWindow(form);
}

// Runs inside the modal loop that the menu entry has started. On each way out it has to leave no
// modal window open, because the trigger in openTrainer returns only when that loop ends.
void Monkey::batch(Form *form)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal != form) {
        fail(QStringLiteral("%1 is not the modal window").arg(form->objectName()));
        if (modal)
            modal->close();
        return;
    }
    // Key events go to the widget with the focus, and there is none to rely on until the window is
    // active.
    if (!QTest::qWaitForWindowActive(form, kActivationMs)) {
        fail(QStringLiteral("%1 never became active").arg(form->objectName()));
        form->close();
        return;
    }
    const int length = 1 + below(kLongestBatch);
    // Ends at the drawn length, when an action has closed the window, or at the first failure, so
    // that the history ends with the action that caused it.
    for (int i = 0; i < length && form->isVisible() && m_failure.isEmpty(); ++i)
        act(form);
    if (form->isVisible())
        form->close();
}

// Everything the opening needs is arranged before the entry is triggered, since that call blocks
// while the window is open. Timers set beforehand fire inside the modal loop, and the model must
// already expect what the handler does, because the first check happens in there too.
void Monkey::openTrainer(QAction *entry, Form *form)
{
    begin(QStringLiteral("menu %1 (%2)").arg(entry->objectName(), entry->text()));
    if (!form) {
        // The settings dialog is left with Escape at once; an entry without a
        // window takes the timer away with `guard`.
        QObject guard;
        QTimer::singleShot(0, &guard, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                QTest::keyClick(modal, Qt::Key_Escape);
        });
        // Blocks while a dialog is open; the timer above then closes it from inside.
        entry->trigger();
        finish();
        return;
    }
    QTimer::singleShot(0, &m_context, [this, form] {
        // The opening is an action of its own: the handler's set-up is checked too.
        check();
        batch(form);
    });
    // Local to this call, so it is stopped as soon as the window has closed in time. The limit
    // covers the whole batch, not just one action.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, &m_context, [this] {
        fail(QStringLiteral("a modal loop is stuck"));
        // An open popup takes the input ahead of the modal window, so it is closed first.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    stuck.start(kStuckMs);
    if (form == Form4) {
        // Opening the graph trainer starts the count of clicks afresh, while the two stored points
        // stay as they were.
        m_anz = 0;
        // Another mode of the graph trainer opens with empty answer fields.
        const unit4::Mode mode = entry == Form1->MenuItem11   ? unit4::Mode::Graph
                                 : entry == Form1->MenuItem10 ? unit4::Mode::Equation
                                 : entry == Form1->MenuItem13 ? unit4::Mode::TwoPoints
                                                              : unit4::Mode::Proportional;
        // Asked before the handler runs, while the title still tells the mode of the last visit.
        // Opening the same mode again keeps the answers, so the model keeps them too.
        if (!Form4->titleSays(mode))
            m_fields[Form4->Edit1] = m_fields[Form4->Edit2] = QString();
    }
    // Another mode of the slope trainer drops the answer of the one before.
    if (form == Form5) {
        const unit5::Mode mode = entry == Form1->MenuItem12 ? unit5::Mode::Slope : unit5::Mode::Intercept;
        if (!Form5->titleSays(mode))
            m_fields[Form5->Edit1] = QString();
    }
    entry->trigger();
    // The handler returns once the window is closed.
    if (form->isVisible())
        fail(QStringLiteral("%1 is still open after its modal loop").arg(form->objectName()));
    // The last action of the batch is still the current one here, so this also checks that closing
    // has disturbed nothing.
    finish();
}

void Monkey::run(long actions)
{
    // The program asks for the time through this from now on and gets the value of the current
    // action, so a task depends on the action's number and not on the real clock.
    SetTickSource([this] { return m_tick; });
    // Must come before the first window is opened: presses and clicks made before the connections
    // exist would be missing from the model.
    watch();
    // Each entry is equally likely, so the graph trainer with its four modes gets four of nine
    // openings, the slope trainer two, and the equations, the substitution and the settings one
    // each. A null window marks the entry that is handled without a batch.
    const std::vector<std::pair<QAction *, Form *>> entries
        = {{Form1->MenuItem1, nullptr}, {Form1->MenuItem4, Form2},  {Form1->MenuItem5, Form3},
           {Form1->MenuItem7, Form4},   {Form1->MenuItem8, Form5},  {Form1->MenuItem10, Form4},
           {Form1->MenuItem11, Form4},  {Form1->MenuItem12, Form5}, {Form1->MenuItem13, Form4}};
    Form1->show();
    // Looked at between openings only; one that begins just below the limit still plays its whole
    // batch.
    while (m_count < actions && m_failure.isEmpty()) {
        const auto &[entry, form] = entries[below(static_cast<int>(entries.size()))];
        openTrainer(entry, form);
    }
    Form1->hide();

    // Reported once, at the end, with the seed and the history, so that the events before the
    // failure can be read and repeated.
    if (!m_failure.isEmpty()) {
        std::ostringstream last;
        for (const QString &action : m_history)
            last << "  " << action.toStdString() << '\n';
        ADD_FAILURE() << "monkey seed " << m_seed << " failed after action #" << m_count << ": "
                      << m_failure.toStdString() << "\nreplay with QUADRILO_MONKEY_SEED=" << m_seed
                      << "\nthe last actions:\n"
                      << last.str();
    }
    // At least and not exactly, because of the batch that runs over. After an early failure this
    // usually adds a second message with the count reached.
    EXPECT_GE(m_count, actions);
}

class MonkeyTest : public ProgramTest
{};

TEST_F(MonkeyTest, RandomUseKeepsEveryInvariant)
{
    const std::uint64_t seed = SeedFromEnvironment();
    // A local object, so its connections and timers end with the test and do not reach into the
    // next one.
    Monkey monkey(seed);
    monkey.run(ActionsFromEnvironment());
}

}  // namespace
