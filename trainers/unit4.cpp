#include "trainers/unit4.h"

#include "helpers/chance.h"
#include "helpers/exactnumber.h"
#include "helpers/plane.h"
#include "rules/crosshair.h"
#include "rules/wording.h"
#include "trainers/briefing.h"
#include "trainers/captions.h"
#include "trainers/hinthelp.h"
#include "trainers/levelchoice.h"
#include "trainers/registry.h"
#include "widgets/access.h"
#include "widgets/controls.h"

#include <QComboBox>
#include "widgets/pointersurface.h"

#include <iterator>

TForm4 *Form4 = nullptr;

namespace unit4 {
Rational X1, M;
TClickPair P;
bool GraphTaskSet = false, EquationTaskSet = false;
TPoint PointP, PointQ;
TOriginLine OriginLine;

void ResetModule()
{
    X1 = M = Rational();
    P = {};
    GraphTaskSet = EquationTaskSet = false;
    PointP = PointQ = {};
    OriginLine = {};
}

namespace {
// The modes in the order of Mode: the trainer (its title is the window's),
// the new-task caption and the part that does the mode's work.
struct ModeEntry {
    const char *trainer, *newTask;
    // Called at most once for each mode of a window, as enterMode() keeps the part it gets.
    std::unique_ptr<GraphMode> (*make)(TForm4 &form);
};
const ModeEntry kModes[] = {
    {trainer::kGraph, "Neue &Funktion", &MakeGraphMode},
    {trainer::kFunctionEquation, "Neuer &Graph", &MakeEquationMode},
    {trainer::kTwoPoints, kNewPointsCaption, &MakeTwoPointsMode},
    {trainer::kProportional, "Neue &Aufgabe", &MakeProportionalMode},
};
// The enumerator's value is the index, so a new Mode needs its entry at the same place in kModes.
const ModeEntry &EntryOf(Mode mode) { return kModes[static_cast<int>(mode)]; }
} // namespace

QString Title(Mode mode) { return QString::fromUtf8(Trainer(EntryOf(mode).trainer).title); }

QString NewTaskCaption(Mode mode) { return QString::fromUtf8(EntryOf(mode).newTask); }
} // namespace unit4

using namespace unit4;

namespace {
// Hints and worked solutions stand in the free column right of the drawing area.
constexpr int kTippLeft = 620, kTippTop = 12, kTippRight = 968;

} // namespace

QString TForm4::crosshairText(QPoint at) const
{
    const std::optional<Linear> line = m_mode ? m_mode->lineToRead() : std::nullopt;
    const bool onLine = line && CrosshairOnLine(*line, TPoint{at.x(), at.y()});
    return DrawingDescription::CrosshairText(at) + (onLine ? QStringLiteral(", auf der Geraden") : QString());
}

QString TForm4::crosshairName(QPoint at) const
{
    return SpokenText(QStringLiteral("Zeichenfläche. Fadenkreuz bei ") + crosshairText(at)
                      + QStringLiteral(". Pfeiltasten bewegen, Leertaste markiert."));
}

TForm4::TForm4() : Form("Form4", QStringLiteral("Form4"))
{
    setClientSize(kClientSize.width(), kClientSize.height());

    Panel1 = new Panel(this, "Panel1", 8, 552, 969, 80);
    Label3 = new Label(Panel1, "Label3", 11, 19,
                       QStringLiteral("y(x)=") + QString(19, QLatin1Char(' ')) + QStringLiteral("x +"));
    Edit1 = new Edit(Panel1, "Edit1", 48, 15, 37, 23);
    Edit2 = new Edit(Panel1, "Edit2", 120, 16, 43, 23);
    Label1 = new Label(Panel1, "Label1", 240, 19, QString());
    Label2 = new Label(Panel1, "Label2", 440, 50, QString());
    Button1 = new Button(Panel1, "Button1", 8, 48, 223, 25, QStringLiteral("Koordinatensystem &löschen"));
    Button2 = new Button(Panel1, "Button2", 240, 48, 75, 25, QStringLiteral("&Prüfen"));
    Button3 = new Button(Panel1, "Button3", 320, 48, 112, 25, QStringLiteral("Neuer &Punkt"));
    BitBtn1 = new CloseButton(Panel1, "BitBtn1", 856, 43, 104, 30, QStringLiteral("&Schließen"));
    help = new HintHelp(Panel1, QPoint(440, 48), QPoint(kTippLeft, kTippTop), kTippRight - kTippLeft);
    // Under the column the tip grows down in, above the panel.
    placeWalk(QPoint(612, 530));
    // The buttons stand beside "&Prüfen"; the label belongs to the window, not to the bar.
    help->tipp()->setParent(this);
    help->tipp()->move(kTippLeft, kTippTop);
    help->tipp()->show();

    drawingArea = new PointerSurface(this, "drawingArea", QRect(0, 0, kAreaRight, kAreaBottom),
                                        QPoint(plane::kOriginX, plane::kOriginY), plane::kScale);
    // No line runs past the white area, into the window's background.
    canvas().setLineClip(drawingArea->geometry());

    // Right of the buttons, where no mode shows anything; the drawing stays last in the
    // tab order, so that Shift+Tab from the first button reaches it at once.
    levelChoice = new LevelChoice(Panel1, 628, 48, QString::fromLatin1(trainer::kGraph));
    SetTabOrder({Button1, Button2, help->hintButton(), help->solutionButton(), Button3, Edit1, Edit2,
                 levelChoice->box(), BitBtn1, drawingArea});
    setActiveControl(Button1);

    Edit1->setAccessibleName(QStringLiteral("Steigung m"));
    Edit2->setAccessibleName(QStringLiteral("y-Achsenabschnitt"));
    Label1->setAccessibleDescription(QStringLiteral("Anweisung und Bewertung"));
    Label1->setAnnounced(true);
    Label3->setAccessibleDescription(QStringLiteral("Funktionsgleichung"));
    Panel1->setAccessibleName(QStringLiteral("Bedienleiste"));
    drawingArea->setAccessibleName(crosshairName(drawingArea->position()));
    drawingArea->setSpokenPosition([this](QPoint at) { return crosshairText(at); });
    describe();

    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm4::Button3Click);
    connect(help->hintButton(), &QPushButton::clicked, this, &TForm4::HinweisClick);
    connect(help->solutionButton(), &QPushButton::clicked, this, &TForm4::LoesungswegClick);
    for (Edit *edit : {Edit1, Edit2})
        help->watch(edit);
    // Enter goes on from the slope to the intercept; in the last field shown it checks.
    EnterMovesOn(this, {Edit1, Edit2}, [this] { Button2Click(); });
    connect(this, &Form::mouseDown, this, &TForm4::FormMouseDown);
    drawingArea->setRefusal([this] { return m_mode ? m_mode->refusal() : QString(); });
    connect(drawingArea, &PointerSurface::takeBack, this, [this] {
        if (!m_mode)
            return;
        const QString said = m_mode->takeBack();
        describe();
        announce(said);
    });
    connect(drawingArea, &PointerSurface::moved, this,
            [this](QPoint at) { drawingArea->setAccessibleName(crosshairName(at)); });
    connect(this, &Form::erased, this, [this] {
        m_picture.elements.clear();
        describe();
    });

    setBriefing([this] { return GraphBriefing(*this); });

    FormCreate();
}

void TForm4::enterMode(Mode mode)
{
    // Each mode's part is made when the mode is first entered.
    const auto index = static_cast<std::size_t>(mode);
    m_parts.resize(std::size(kModes));
    if (!m_parts[index])
        m_parts[index] = EntryOf(mode).make(*this);
    if (m_mode)
        m_mode->leave();
    // Hints, a worked solution and the answers belong to the mode they were given in.
    if (m_mode != m_parts[index].get()) {
        help->newTask();
        Edit1->clear();
        Edit2->clear();
    }
    m_mode = m_parts[index].get();
    m_trainer = &Trainer(EntryOf(mode).trainer);
    levelChoice->follow(QString::fromLatin1(EntryOf(mode).trainer));

    setWindowTitle(Title(mode));
    Button3->setText(NewTaskCaption(mode));
    m_mode->enter();
    ANZ = 0;
    describe();
    // A field the mode hid hands the focus on, and never to "Schließen": to the new task.
    if (QWidget *focus = focusWidget(); focus == BitBtn1 || (focus && !focus->isVisibleTo(this)))
        Button3->setFocus();
}

// Answers from the text on screen, not from m_mode: a title set elsewhere makes it false.
bool TForm4::titleSays(Mode mode) const { return windowTitle() == Title(mode); }

bool TForm4::buttonSays(Mode mode) const { return Button3->text() == NewTaskCaption(mode); }

void TForm4::FormCreate() { Reseed(); }

void TForm4::Button1Click() { Refresh(); }

void TForm4::Button2Click() { pruefen(); }

void TForm4::Button3Click()
{
    // A drawn task is none of the tasks due that the walk sets.
    setWalk(QString());
    if (m_mode) {
        const Level level = levelChoice->level();
        setTask(m_mode->drawTask(), level);
        return;
    }
    clearDrawing();
    help->newTask();
    describe();
}

bool TForm4::setTask(const TrainerTask &task, Level level)
{
    if (!m_mode || !m_mode->takes(task))
        return false;
    clearDrawing();
    help->newTask();
    m_mode->show(task);
    m_mode->practice.newTask(m_trainer->id, m_mode->task(), task, level);
    describe();
    // The pupil goes on where the task is answered: the first field, or the drawing.
    if (Edit1->isVisible())
        Edit1->setFocus();
    else if (isVisible())
        drawingArea->setFocus();
    return true;
}

void TForm4::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    // Counted before storing, so the first click has ANZ == 1. A third click is still passed on to
    // the mode, but P keeps the first two.
    ++ANZ;
    // A click changes the answer: the hints start again for it.
    help->restartHints();
    // Beyond the two slots nothing is stored: no mode reads P then.
    if (ANZ == 1 || ANZ == 2)
        P.store(ANZ, TPoint{X, Y}, m_mode && m_mode->clicksAreTheTask());
    if (m_mode)
        m_mode->press(X, Y);
    else
        markClick(X, Y);
    // Assigned after press(), so the mode's handling of this click runs before A and B take its
    // position.
    A = X;
    B = Y;
    describe();
}

void TForm4::pruefen()
{
    if (!m_mode)
        return;
    if (!m_mode->hasTask()) {
        Label1->setCaption(Caption(NoTaskYet(Button3->text().toStdString())));
        return;
    }
    const std::optional<bool> allRight = m_mode->check();
    // What went wrong, after the verdict.
    const std::string mistake = m_mode->mistake();
    help->say(CheckTip(m_mode->tip(), allRight.value_or(false), reveal, help->hintButton()->text().toStdString()));
    if (allRight)
        m_mode->practice.checked(*allRight, QString::fromStdString(mistake));
}

void TForm4::HinweisClick()
{
    if (!hasTask()) {
        help->say(NoTaskYet(Button3->text().toStdString()));
        return;
    }
    if (m_mode->solved()) {
        help->say(SolvedHint(Button3->text().toStdString()));
        return;
    }
    const GraphHints hints = m_mode->hints();
    help->showHint(hints.text);
    drawSketch(hints.sketch[static_cast<std::size_t>(help->shownHint() - 1)]);
    m_mode->practice.hintShown();
}

void TForm4::LoesungswegClick()
{
    if (!hasTask()) {
        help->say(NoTaskYet(Button3->text().toStdString()));
        return;
    }
    const GraphSolution solution = m_mode->solve();
    // Nothing of an earlier check or hint stays beside the solution: the task's picture anew.
    clearDrawing();
    m_mode->redraw();
    Label1->setCaptionQuietly(m_mode->instruction());
    help->restartHints();
    help->showSolution(solution.lines);
    drawSketch(solution.sketch);
    m_mode->practice.solutionShown();
}

// Treats a missing mode like a missing task; pruefen() tells them apart and stays silent without a
// mode.
bool TForm4::hasTask() const { return m_mode && m_mode->hasTask(); }

void TForm4::describe()
{
    // In a drawing task the function to draw comes first; it is the task, not its answer.
    const QString toDraw = m_mode ? m_mode->toDraw() : QString();
    const QString task = toDraw.isEmpty() ? QString() : QStringLiteral("Zu zeichnen: ") + toDraw + QStringLiteral(". ");
    drawingArea->describe(task + DrawingDescription::Of(m_picture));
    // Whether the crosshair stands on a line to read changes with the task and the mode.
    if (const QString name = crosshairName(drawingArea->position()); drawingArea->accessibleName() != name)
        drawingArea->setAccessibleName(name);
}

// Does the same as the window without a mode: the click is marked and nothing else happens.
void GraphMode::press(int X, int Y) { form.markClick(X, Y); }

QString unit4::LineText(const Linear &line) { return Caption(FunctionText(line)); }

// Empty when the text can't be read as a number, so callers have to test it before use. The value
// is an exact fraction, which spares comparisons a tolerance.
std::optional<Rational> GraphMode::Typed(const Edit *field) { return ReadExactNumber(field->text().toStdString()); }
