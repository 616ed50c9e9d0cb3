#include "trainers/unit5.h"

#include "helpers/chance.h"
#include "rules/wording.h"
#include "trainers/briefing.h"
#include "trainers/captions.h"
#include "trainers/hinthelp.h"
#include "trainers/levelchoice.h"
#include "trainers/registry.h"
#include "widgets/access.h"
#include "widgets/controls.h"

#include <QComboBox>

#include <algorithm>
#include <iterator>

TForm5 *Form5 = nullptr;

namespace {
// Hints and worked solutions stand in the free column right of the points and the worksheet.
constexpr int kTippLeft = 580, kTippTop = 12, kTippRight = 830;
} // namespace

namespace unit5 {
namespace {
// The modes in the order of Mode: the trainer (its title is the window's) and
// the part that does the mode's work.
struct ModeEntry {
    const char *trainer;
    std::unique_ptr<SlopeMode> (*make)(TForm5 &form);
};
const ModeEntry kModes[] = {
    {trainer::kSlope, &MakeSlopeMode},
    {trainer::kIntercept, &MakeInterceptMode},
};
const ModeEntry &EntryOf(Mode mode) { return kModes[static_cast<int>(mode)]; }
} // namespace

QString Title(Mode mode) { return QString::fromUtf8(Trainer(EntryOf(mode).trainer).title); }
} // namespace unit5

using namespace unit5;

TForm5::TForm5() : Form("Form5", QStringLiteral("Form5"))
{
    setClientSize(kClientSize.width(), kClientSize.height());

    Label1 = new Label(this, "Label1", 384, 48, QStringLiteral("P (    |    )"));
    Label2 = new Label(this, "Label2", 384, 101, QStringLiteral("Q (    |    )"));

    Panel1 = new Panel(this, "Panel1", 0, 392, 840, 80);
    Panel2 = new Panel(this, "Panel2", 306, 168, 203, 103);
    Panel3 = new Panel(this, "Panel3", 264, 168, 287, 96);

    Label4 = new Label(Panel1, "Label4", 8, 19, QStringLiteral("m = "));
    // The message label first, so that the answer field lies above its start in intercept mode.
    Label5 = new Label(Panel1, "Label5", 135, 19, QString());
    Edit1 = new Edit(Panel1, "Edit1", kSlopeAnswerLeft, kAnswerTop, 59, 23);
    Button1 = new Button(Panel1, "Button1", 8, 48, 223, 25, QStringLiteral("Alle Eingaben &löschen"));
    Button2 = new Button(Panel1, "Button2", 240, 48, 75, 25, QStringLiteral("&Prüfen"));
    Button3 = new Button(Panel1, "Button3", 320, 48, 112, 25, QStringLiteral("Neuer &Punkt"));
    BitBtn1 = new CloseButton(Panel1, "BitBtn1", 728, 43, 104, 30, QStringLiteral("&Schließen"));
    help = new HintHelp(Panel1, QPoint(440, 48), QPoint(kTippLeft, kTippTop), kTippRight - kTippLeft);
    // Beside "Stufe", clear of the tip in the top right corner.
    placeWalk(QPoint(172, 17));
    // The buttons stand beside "&Prüfen"; the label belongs to the window, not to the bar.
    help->tipp()->setParent(this);
    help->tipp()->move(kTippLeft, kTippTop);
    help->tipp()->show();

    Label3 = new Label(Panel2, "Label3", 40, 39, QStringLiteral("m =  "));
    Edit2 = new Edit(Panel2, "Edit2", 92, 12, 54, 23);
    Label6 = new Label(Panel2, "Label6", 91, 32, QStringLiteral("_________"));
    Edit3 = new Edit(Panel2, "Edit3", 92, 57, 54, 23);

    Edit4 = new Edit(Panel3, "Edit4", 15, 18, 94, 23);
    Label7 = new Label(Panel3, "Label7", 120, 24, QStringLiteral("=") + QString(30, QLatin1Char(' ')) + QStringLiteral("|"));
    Edit5 = new Edit(Panel3, "Edit5", 135, 20, 40, 23);
    Edit6 = new Edit(Panel3, "Edit6", 224, 20, 56, 23);
    // The step field stands after the bar of Label7, wherever the font puts the bar.
    const int afterBar = Label7->geometry().right() + 3;
    if (Edit6->x() < afterBar) {
        Edit6->move(afterBar, Edit6->y());
        Panel3->resize(std::max(Panel3->width(), Edit6->geometry().right() + 8), Panel3->height());
    }
    Edit7 = new Edit(Panel3, "Edit7", 47, 52, 62, 23);
    Label8 = new Label(Panel3, "Label8", 120, 60, QStringLiteral("="));
    Edit8 = new Edit(Panel3, "Edit8", 135, 54, 80, 23);

    // Top left, where no mode shows anything.
    levelChoice = new LevelChoice(this, 16, 12, QString::fromLatin1(trainer::kSlope));
    SetTabOrder({Button1, Button2, help->hintButton(), help->solutionButton(), Button3, Edit1, BitBtn1, Edit2, Edit3,
                 Edit4, Edit6, Edit7, Edit8, Edit5, levelChoice->box()});
    setActiveControl(Button1);

    // Edit1's name follows the mode (see enterMode).
    Edit1->setAccessibleName(QStringLiteral("Steigung m"));
    Edit2->setAccessibleName(QStringLiteral("Zähler"));
    Edit3->setAccessibleName(QStringLiteral("Nenner"));
    Edit4->setAccessibleName(QStringLiteral("Ansatz, Zeile 1, links"));
    Edit5->setAccessibleName(QStringLiteral("Ansatz, Zeile 1, Mitte"));
    Edit6->setAccessibleName(QStringLiteral("Ansatz, Zeile 1, rechts"));
    Edit7->setAccessibleName(QStringLiteral("Rechnung, Zeile 2, links"));
    Edit8->setAccessibleName(QStringLiteral("Rechnung, Zeile 2, rechts"));
    for (Edit *edit : {Edit4, Edit5, Edit6, Edit7, Edit8})
        edit->setAccessibleDescription(QStringLiteral("Nebenrechnung, wird nicht geprüft"));
    Label1->setAccessibleDescription(QStringLiteral("Punkt P"));
    Label2->setAccessibleDescription(QStringLiteral("Punkt Q"));
    Label5->setAccessibleDescription(QStringLiteral("Anweisung und Bewertung"));
    Label5->setAnnounced(true);
    Label6->setAccessibleName(QStringLiteral("Bruchstrich"));
    Panel1->setAccessibleName(QStringLiteral("Bedienleiste"));
    Panel2->setAccessibleName(QStringLiteral("Differenzenquotient"));
    Panel3->setAccessibleName(QStringLiteral("Nebenrechnung"));

    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm5::Button3Click);
    connect(help->hintButton(), &QPushButton::clicked, this, &TForm5::HinweisClick);
    connect(help->solutionButton(), &QPushButton::clicked, this, &TForm5::LoesungswegClick);
    for (Edit *edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8})
        help->watch(edit);
    // Enter goes on as the window is read: the quotient or the work fields, then the answer, which checks.
    EnterMovesOn(this, {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit1}, [this] { Button2Click(); });

    setBriefing([this] { return SlopeBriefing(*this); });

    FormCreate();
}

void TForm5::FormCreate() { Reseed(); }

void TForm5::enterMode(Mode mode)
{
    // Each mode's part is made when the mode is first entered.
    const auto index = static_cast<std::size_t>(mode);
    m_parts.resize(std::size(kModes));
    if (!m_parts[index])
        m_parts[index] = EntryOf(mode).make(*this);
    // The other mode's verdict and answer mean nothing here.
    const bool otherMode = m_mode != m_parts[index].get();
    if (otherMode) {
        Label5->setCaption(QString());
        Edit1->clear();
        help->newTask();
    }
    m_mode = m_parts[index].get();
    m_trainer = &Trainer(EntryOf(mode).trainer);
    levelChoice->follow(QString::fromLatin1(EntryOf(mode).trainer));
    // The points stay; in this mode they are a task of its own, of the level they were set at.
    if (otherMode && hasTask())
        practice.newTask(m_trainer->id, pointsInWords(),
                         mode == Mode::Slope ? TrainerTask(SlopeTask{P, Q}) : TrainerTask(InterceptTask{P, Q}),
                         practice.level());
    setWindowTitle(Title(mode));
    Button3->setText(QString::fromUtf8(kNewPointsCaption));
    m_mode->enter();
    if (QWidget *focus = focusWidget(); focus == BitBtn1 || (focus && !focus->isVisibleTo(this)))
        Button3->setFocus();
}

void TForm5::placeAnswer(int left, const QString &name)
{
    Edit1->move(left, kAnswerTop);
    Edit1->setAccessibleName(name);
}

// Goes by the title that enterMode sets, not by m_mode.
bool TForm5::titleSays(Mode mode) const { return windowTitle() == Title(mode); }

// Leaves the answer in Edit1 alone; Button3Click clears that itself.
void TForm5::reset()
{
    for (Edit *edit : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8})
        edit->clear();
}

void TForm5::Button1Click()
{
    for (Edit *edit : {Edit1, Edit2, Edit3})
        edit->clear();
}

void TForm5::showPoints()
{
    Label1->setCaption(Caption(NamedPointText("P", P)));
    Label2->setCaption(Caption(NamedPointText("Q", Q)));
}

void TForm5::Button3Click()
{
    // A drawn task is none of the tasks due that the walk sets.
    setWalk(QString());
    if (m_mode) {
        const Level level = levelChoice->level();
        setTask(m_mode->drawTask(), level);
        return;
    }
    reset();
    Edit1->clear();
    help->newTask();
}

bool TForm5::setTask(const TrainerTask &task, Level level)
{
    if (!m_mode || !m_mode->takes(task))
        return false;
    reset();
    Edit1->clear();
    help->newTask();
    if (const auto *slope = std::get_if<SlopeTask>(&task)) {
        P = slope->P;
        Q = slope->Q;
    } else if (const auto *intercept = std::get_if<InterceptTask>(&task)) {
        P = intercept->P;
        Q = intercept->Q;
    }
    showPoints();
    m_mode->newTask();
    practice.newTask(m_trainer->id, pointsInWords(), task, level);
    // The pupil goes on in the answer field.
    Edit1->setFocus();
    return true;
}

QString TForm5::pointsInWords() const { return Caption(PointsText(P, Q)); }

void TForm5::Button2Click()
{
    if (!m_mode)
        return;
    const bool allRight = m_mode->check();
    // What went wrong, or the mode's own verdict, after the verdict of the label.
    if (hasTask()) {
        help->say(CheckTip(m_mode->tip(), allRight, reveal, help->hintButton()->text().toStdString()));
        practice.checked(allRight, QString::fromStdString(m_mode->mistake()));
    }
}

void TForm5::HinweisClick()
{
    if (!m_mode || !hasTask()) {
        help->say(NoTaskYet(Button3->text().toStdString()));
        return;
    }
    if (m_mode->solved()) {
        help->say(SolvedHint(Button3->text().toStdString()));
        return;
    }
    help->showHint(m_mode->hints());
    practice.hintShown();
}

void TForm5::LoesungswegClick()
{
    if (!m_mode || !hasTask()) {
        help->say(NoTaskYet(Button3->text().toStdString()));
        return;
    }
    const std::vector<std::string> lines = m_mode->solve();
    // The verdict of an earlier check judged other entries: the instruction, heard before, instead.
    Label5->setCaptionQuietly(m_mode->instruction());
    help->restartHints();
    help->showSolution(lines);
    practice.solutionShown();
}
