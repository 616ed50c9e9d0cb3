// Practice that adapts, on the start page: a record per pupil, missed tasks
// that come back on their day, and the latest tasks on the tiles. The clock
// of the record is replaced, so the days are the test's own; CTest runs these
// tests in UTC and again in other time zones.

#include "support.h"

#include "helpers/plane.h"

#include "app/startup.h"
#include "app/unit1.h"
#include "record/progress.h"
#include "trainers/levelchoice.h"
#include "trainers/practice.h"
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
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>
#include <set>

namespace {

const QString kNoTaskToday = QStringLiteral("Heute: noch keine Aufgabe");

class AdaptiveTest : public OwnDataHomeTest
{
protected:
    void SetUp() override
    {
        OwnDataHomeTest::SetUp();
        // Saturday before the clocks go forward in Europe, late in the evening.
        m_now = QDateTime(QDate(2027, 3, 27), QTime(22, 30));
        // A second passes between two readings, as between two tasks.
        SetPracticeClock([this] { return m_now = m_now.addSecs(1); });
        Form1->show();
        Form1->openRecord(UserProgressPath());
    }
    void TearDown() override
    {
        SetPracticeClock({});
        OwnDataHomeTest::TearDown();
    }
    // The same local time of day, `days` calendar days later.
    void laterBy(int days)
    {
        m_now = QDateTime(m_now.date().addDays(days), m_now.time());
        Form1->showRecord();
    }

    QDateTime m_now;
};

// Handles the modal windows that `opener` shows one after another, each by the
// next handler, which closes it; no handler runs twice on one window. A safety
// timer closes what a failing test left open.
void InTurn(const std::function<void()> &opener, std::vector<std::function<void(QWidget *)>> handlers)
{
    std::size_t next = 0;
    QPointer<QWidget> handled;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == handled || !modal->isVisible() || next >= handlers.size())
            return;
        handled = modal;
        handlers[next++](modal);
    });
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [&] {
        ADD_FAILURE() << "modal windows still open after 10 s";
        next = handlers.size();
        while (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    poll.start();
    safety.start(10000);
    opener();
    EXPECT_EQ(next, handlers.size()) << "fewer windows were shown than expected";
}

void Press(QWidget *window, const char *button)
{
    auto *found = window->findChild<QPushButton *>(QString::fromLatin1(button));
    ASSERT_NE(found, nullptr) << button;
    found->click();
}

// The same for a button that opens a window of its own: once the handler has returned.
void PressLater(QWidget *window, const char *button)
{
    auto *found = window->findChild<QPushButton *>(QString::fromLatin1(button));
    ASSERT_NE(found, nullptr) << button;
    QMetaObject::invokeMethod(found, &QPushButton::click, Qt::QueuedConnection);
}

// A new equation with one whole-number solution; gives the solution.
int NewEquation()
{
    Form2->wholeSolutionsOnly = true;
    Click(Form2, "Button2");
    return (unit2::D - unit2::B) / (unit2::A - unit2::C);
}

void Answer(int solution)
{
    Type(Form2, "Edit2", QStringLiteral("x"));
    Type(Form2, "Edit3", QString::number(solution));
    Click(Form2, "Button1");
}

// The solution of the equation on screen.
int Solution() { return (unit2::D - unit2::B) / (unit2::A - unit2::C); }

QString EquationShown() { return Form2->Label1->caption() + QStringLiteral(" = ") + Form2->Label3->caption(); }

// In "Wer übt?": a new pupil of that name, taken.
std::vector<std::function<void(QWidget *)>> NewPupil(const QString &name)
{
    return {[](QWidget *who) {
                EXPECT_EQ(who->objectName(), "whoPractises");
                EXPECT_EQ(who->windowTitle(), "Wer übt?");
                PressLater(who, "newPupilButton");
            },
            [name](QWidget *dialog) {
                EXPECT_EQ(dialog->objectName(), "nameDialog");
                Type(dialog, "nameEdit", name);
                Press(dialog, "nameOk");
                EXPECT_FALSE(dialog->isVisible()) << "the name was refused";
            }};
}

void Switch(const std::vector<std::function<void(QWidget *)>> &steps)
{
    InTurn([] { Form1->switchPupilButton->click(); }, steps);
}

// In "Wer übt?": the pupil of that name, chosen from the list.
std::vector<std::function<void(QWidget *)>> Choose(const QString &name)
{
    return {[name](QWidget *who) {
        auto *list = who->findChild<QListWidget *>(QStringLiteral("pupilList"));
        ASSERT_NE(list, nullptr);
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->setCurrentItem(found.front());
        QTest::keyClick(list, Qt::Key_Return);
    }};
}

QString Names(QWidget *who)
{
    auto *list = who->findChild<QListWidget *>(QStringLiteral("pupilList"));
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names.join(QLatin1Char(','));
}

void PractiseEquation(const std::function<void()> &work)
{
    WhileModal([] { Form1->equationsTile->click(); }, [&](QWidget *) { work(); });
}

TEST_F(AdaptiveTest, TwoPupilsPractiseOnOneRecordAndEachSeesOnlyTheirOwn)
{
    EXPECT_EQ(Form1->pupilLabel->text(), "Es übt: Ich");
    EXPECT_EQ(Form1->switchPupilButton->text(), "Wechseln");
    PractiseEquation([] { Answer(NewEquation()); });
    const QString mine = QStringLiteral("Heute: 1 Aufgabe, 1 auf Anhieb richtig, 0 später richtig, 0 mit Lösungsweg, 0 offen");
    EXPECT_EQ(Form1->equationsTile->detail(), mine);

    Switch(NewPupil(QStringLiteral("  Anna Müller ")));
    EXPECT_EQ(Form1->pupilLabel->text(), "Es übt: Anna Müller");
    EXPECT_EQ(Form1->equationsTile->detail(), kNoTaskToday);
    EXPECT_FALSE(Form1->continueButton->isEnabled()) << "Anna has used no trainer yet";
    // The task Ich left on screen is Anna's own from her first check on.
    PractiseEquation([] {
        Answer(Solution() + 1);
        Answer(NewEquation() + 1);
        Answer(Solution());
    });
    const QString hers = QStringLiteral("Heute: 2 Aufgaben, 0 auf Anhieb richtig, 1 später richtig, 0 mit Lösungsweg, 1 offen");
    EXPECT_EQ(Form1->equationsTile->detail(), hers);
    // The Fortschritt window's figures and Weiter üben are hers too.
    const std::vector<ProgressStore::TrainerTotals> totals = Progress()->totalsByTrainer(10);
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals.front().tasks, 2);
    EXPECT_EQ(totals.front().rightAtOnce, 0);
    const std::vector<DayCounts> days = Progress()->countsByDay(m_now.date(), 1);
    EXPECT_EQ(days.front().tasks(), 2);
    EXPECT_EQ(Progress()->lastTrainer(), trainer::kEquations);

    // A name taken already, in other capitals, is refused with the rule's sentence.
    InTurn([] { Form1->switchPupilButton->click(); },
           {[](QWidget *who) {
                EXPECT_EQ(Names(who), "Anna Müller,Ich") << "the one chosen last first";
                PressLater(who, "newPupilButton");
            },
            [](QWidget *dialog) {
                Type(dialog, "nameEdit", QStringLiteral("ANNA MÜLLER"));
                Press(dialog, "nameOk");
                EXPECT_TRUE(dialog->isVisible());
                EXPECT_EQ(Child<QLabel>(dialog, "nameProblemLabel")->text(),
                          "Den Namen „ANNA MÜLLER“ gibt es schon. Wähle ihn aus der Liste oder gib einen anderen ein.");
                Type(dialog, "nameEdit", QStringLiteral("   "));
                Press(dialog, "nameOk");
                EXPECT_EQ(Child<QLabel>(dialog, "nameProblemLabel")->text(), "Bitte gib einen Namen ein.");
                Press(dialog, "nameCancel");
            },
            [](QWidget *who) {
                // Back in the question, which stays with Anna when closed.
                EXPECT_EQ(who->objectName(), "whoPractises");
                who->close();
            }});
    EXPECT_EQ(Form1->pupilLabel->text(), "Es übt: Anna Müller");

    Switch(Choose(QStringLiteral("Ich")));
    EXPECT_EQ(Form1->equationsTile->detail(), mine);
    EXPECT_EQ(Form1->continueButton->text(), "&Weiter üben: Gleichungen");
    // Renamed, Ich keeps every task.
    InTurn([] { Form1->renamePupilButton->click(); },
           {[](QWidget *dialog) {
               EXPECT_EQ(Child<QLineEdit>(dialog, "nameEdit")->text(), "Ich");
               Type(dialog, "nameEdit", QStringLiteral("Ben"));
               Press(dialog, "nameOk");
           }});
    EXPECT_EQ(Form1->pupilLabel->text(), "Es übt: Ben");
    EXPECT_EQ(Form1->equationsTile->detail(), mine);

    // Clearing clears Ben's tasks only.
    InTurn([] { Form1->clearProgressButton->click(); }, {[](QWidget *box) { Press(box, "clearProgressYes"); }});
    EXPECT_EQ(Form1->equationsTile->detail(), kNoTaskToday);
    Switch(Choose(QStringLiteral("Anna Müller")));
    EXPECT_EQ(Form1->equationsTile->detail(), hers);
}

TEST_F(AdaptiveTest, WhoPractisesIsAskedAtStartOnlyWithMoreThanOnePupil)
{
    // One pupil: no question.
    Form1->askWhoPractises();
    EXPECT_EQ(Form1->pupilLabel->text(), "Es übt: Ich");
    // Any name of one line and up to 40 characters, kept as typed: bound, never read as SQL.
    const QString odd = QStringLiteral("Zoë'); DROP TABLE pupils; --");
    ASSERT_TRUE(Progress()->addPupil(odd).isEmpty());
    EXPECT_EQ(Progress()->pupilName(), odd);
    EXPECT_EQ(Progress()->addPupil(QString(41, QLatin1Char('x'))), "Ein Name hat höchstens 40 Zeichen.");
    EXPECT_EQ(Progress()->addPupil(QStringLiteral("An\nna")), "Ein Name steht in einer Zeile, ohne Tabulator.");
    EXPECT_EQ(Progress()->pupils().size(), 2u);
    ASSERT_TRUE(Progress()->renamePupil(QStringLiteral("Cem")).isEmpty());
    ASSERT_TRUE(Progress()->addPupil(QStringLiteral("Dana")).isEmpty());
    Progress()->choosePupil(Progress()->pupils().back().id);  // Ich, chosen last
    // The program starts again; Enter goes on with the one chosen last.
    DestroyForms();
    CloseProgress();
    CreateForms();
    Form1->show();
    Form1->openRecord(UserProgressPath());
    InTurn([] { Form1->askWhoPractises(); },
           {[](QWidget *who) {
               EXPECT_EQ(Names(who), "Ich,Dana,Cem");
               QTest::keyClick(who->findChild<QListWidget *>(QStringLiteral("pupilList")), Qt::Key_Return);
           }});
    EXPECT_EQ(Form1->pupilLabel->text(), "Es übt: Ich");
    InTurn([] { Form1->askWhoPractises(); }, Choose(QStringLiteral("Cem")));
    EXPECT_EQ(Form1->pupilLabel->text(), "Es übt: Cem");
}

// Opens the due tasks and handles each: the question before it, then the
// trainer window with the task, which says where the walk stands, by `work`.
void Repeat(int count, const std::function<void(int index, QWidget *form)> &work, int stopAt = -1)
{
    std::vector<std::function<void(QWidget *)>> steps;
    for (int i = 0; i < count; ++i) {
        steps.push_back([i, count, stopAt](QWidget *box) {
            EXPECT_EQ(box->objectName(), "repeatQuestion");
            EXPECT_TRUE(qobject_cast<QMessageBox *>(box)->text().startsWith(
                QStringLiteral("Aufgabe %1 von %2: ").arg(i + 1).arg(count)))
                << qobject_cast<QMessageBox *>(box)->text().toStdString();
            Press(box, i == stopAt ? "repeatStop" : "repeatGo");
        });
        if (i == stopAt)
            break;
        steps.push_back([i, count, work](QWidget *form) {
            const QString where = QStringLiteral("Wiederholung: Aufgabe %1 von %2").arg(i + 1).arg(count);
            auto *walk = form->findChild<QLabel *>(QStringLiteral("walkLabel"));
            EXPECT_TRUE(walk && walk->isVisible());
            EXPECT_EQ(walk ? QAccessible::queryAccessibleInterface(walk)->text(QAccessible::Name) : QString(), where);
            EXPECT_TRUE(static_cast<Form *>(form)->openingText().startsWith(form->windowTitle() + ". " + where + ". "))
                << static_cast<Form *>(form)->openingText().toStdString();
            // Clear of the window's own controls, inside its client area.
            if (walk) {
                const QRect at(walk->mapTo(form, QPoint()), walk->size());
                EXPECT_TRUE(form->rect().contains(at));
                for (QWidget *other : form->findChildren<QWidget *>()) {
                    if (other != walk && other->isVisible() && !other->isAncestorOf(walk)) {
                        EXPECT_FALSE(at.intersects(QRect(other->mapTo(form, QPoint()), other->size())))
                            << other->objectName().toStdString();
                    }
                }
            }
            work(i, form);
            form->close();
        });
    }
    InTurn([] { Form1->repeatButton->click(); }, steps);
    // Opened as ever, the trainers say nothing of a walk.
    for (Form *form : {static_cast<Form *>(Form2), static_cast<Form *>(Form3), static_cast<Form *>(Form4),
                       static_cast<Form *>(Form5)})
        EXPECT_TRUE(form->walk().isEmpty()) << form->objectName().toStdString();
}

TEST_F(AdaptiveTest, ATaskCheckedWrongComesBackExactlyOnItsDays)
{
    QString task;
    PractiseEquation([&] {
        const int x = NewEquation();
        task = EquationShown();
        Answer(x + 1);
        Answer(x);
        Answer(NewEquation());  // right at once: it does not come back
    });
    EXPECT_FALSE(Form1->repeatButton->isVisible()) << "due only from tomorrow";

    // The next calendar day, across the change to summer time.
    laterBy(1);
    EXPECT_TRUE(Form1->repeatButton->isVisible());
    EXPECT_EQ(Form1->repeatLabel->text(), "Wiederholen: 1 Aufgabe");
    Repeat(1, [&](int, QWidget *form) {
        EXPECT_EQ(form, Form2);
        EXPECT_EQ(EquationShown(), task) << "the task as it was";
        EXPECT_TRUE(Form2->Label10->caption().isEmpty());
        Answer(Solution());
        EXPECT_TRUE(Form2->Label10->caption().startsWith("Alles richtig."));
    });
    // Right at once: due again three days on, not before.
    laterBy(2);
    EXPECT_FALSE(Form1->repeatButton->isVisible());
    laterBy(1);
    EXPECT_EQ(Form1->repeatLabel->text(), "Wiederholen: 1 Aufgabe");
    // A hint first: it starts again at one day.
    Repeat(1, [&](int, QWidget *) {
        EXPECT_EQ(EquationShown(), task);
        Click(Form2, "Hinweis");
        Answer(Solution());
    });
    EXPECT_FALSE(Form1->repeatButton->isVisible());
    laterBy(1);
    EXPECT_TRUE(Form1->repeatButton->isVisible());
    // Days skipped leave it due; then right at once through 3 and 7 days, and it leaves.
    laterBy(5);
    for (const int wait : {3, 7}) {
        Repeat(1, [&](int, QWidget *) { Answer(Solution()); });
        laterBy(wait - 1);
        EXPECT_FALSE(Form1->repeatButton->isVisible()) << wait;
        laterBy(1);
        EXPECT_TRUE(Form1->repeatButton->isVisible()) << wait;
    }
    Repeat(1, [&](int, QWidget *) { Answer(Solution()); });
    laterBy(30);
    EXPECT_FALSE(Form1->repeatButton->isVisible()) << "left after the seven-day step";
}

TEST_F(AdaptiveTest, AMissedTaskComesBackAtItsLevelWhateverLevelIsChosenNow)
{
    ChooseLevel(trainer::kEquations, Level::Easy);
    QString equation;
    PractiseEquation([&] {
        const int x = NewEquation();
        ASSERT_EQ(unit2::level, Level::Easy);
        equation = EquationShown();
        Answer(x + 1);
        Answer(x);
    });
    const TrainerEntry &twoPoints = Trainer(trainer::kTwoPoints);
    ChooseLevel(trainer::kTwoPoints, Level::Hard);
    QString points;
    WhileModal([] { Form1->twoPointsTile->click(); },
               [&](QWidget *form) {
                   twoPoints.newTask();
                   points = twoPoints.briefing();
                   Click(form, "Loesungsweg");
               });
    // The windows offer mittel now; the tasks due keep the levels they were set at.
    ChooseLevel(trainer::kEquations, Level::Medium);
    ChooseLevel(trainer::kTwoPoints, Level::Medium);
    laterBy(1);
    ASSERT_EQ(Form1->repeatLabel->text(), "Wiederholen: 2 Aufgaben");
    Repeat(2, [&](int, QWidget *form) {
        if (form == Form2) {
            EXPECT_EQ(unit2::level, Level::Easy);
            EXPECT_EQ(EquationShown(), equation);
            EXPECT_EQ(Child<QComboBox>(form, "LevelChoice")->currentText(), "mittel") << "the choice stays";
            Answer(Solution());
        } else {
            EXPECT_EQ(form, Form4);
            EXPECT_EQ(twoPoints.briefing(), points);
            // Drawn, although showing the window erased what was drawn before.
            EXPECT_EQ(Form4->canvas().pixelColor(plane::PixelX(0), plane::PixelY(3) + 20), QColor(Qt::black));
            Click(form, "Loesungsweg");
        }
    });
    // Each task twice in the record, at its own level; none at mittel.
    using R = TaskResult;
    const auto latest = [](const char *trainer, const char *level) {
        return Progress()->latestResults(QString::fromLatin1(trainer), 10, QString::fromUtf8(level));
    };
    EXPECT_EQ(latest(trainer::kEquations, "leicht"), (std::vector<R>{R::RightLater, R::RightAtOnce}));
    EXPECT_EQ(latest(trainer::kTwoPoints, "schwer"), (std::vector<R>{R::WithSolution, R::WithSolution}));
    for (const char *id : {trainer::kEquations, trainer::kTwoPoints})
        EXPECT_TRUE(latest(id, "mittel").empty()) << id;
    // Right at once, the equation waits three days; the points, worked out
    // again, are due the next day, still at schwer.
    laterBy(1);
    const std::vector<ProgressStore::DueTask> due = Progress()->dueTasks(DayNumberOf(m_now.date()));
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due.front().trainer, trainer::kTwoPoints);
    EXPECT_EQ(due.front().level, "schwer");
    // A new task drawn during the walk is none of the tasks due: the window stops saying where the walk stands.
    Repeat(1, [&](int, QWidget *form) {
        Click(form, "Button3");
        EXPECT_TRUE(static_cast<Form *>(form)->walk().isEmpty());
        EXPECT_FALSE(form->findChild<QLabel *>(QStringLiteral("walkLabel"))->isVisible());
    });
}

TEST_F(AdaptiveTest, TheTileShowsTheMasteryOfTheLevelChosenInItsTrainer)
{
    Tile *tile = Form1->equationsTile;
    ChooseLevel(trainer::kEquations, Level::Easy);
    PractiseEquation([] {
        for (int i = 0; i < 8; ++i)
            Answer(NewEquation());
        // Then mittel, chosen in the window, once wrong.
        ChooseLevel(trainer::kEquations, Level::Medium);
        Answer(NewEquation() + 1);
    });
    using S = Tile::Segment;
    EXPECT_EQ(tile->segments(), std::vector<S>{S::Open});
    EXPECT_EQ(tile->latestLine(), "üben");
    ChooseLevel(trainer::kEquations, Level::Easy);
    Form1->showRecord();
    EXPECT_EQ(tile->segments(), std::vector<S>(8, S::RightAtOnce));
    EXPECT_EQ(tile->latestLine(), "leicht: sicher · Probiere »mittel«.");
    const QString description = QAccessible::queryAccessibleInterface(tile)->text(QAccessible::Description);
    EXPECT_TRUE(description.endsWith("Stufe leicht. Die letzten 8 Aufgaben: 8 auf Anhieb richtig, 0 später richtig, "
                                     "0 mit Lösungsweg, 0 offen. Stand: sicher. Probiere »mittel«."))
        << description.toStdString();
    // Sure at schwer: there is no level above.
    for (int i = 0; i < 8; ++i) {
        PracticeTask task;
        task.id = NewTaskId();
        task.time = PracticeNow();
        task.trainer = QString::fromLatin1(trainer::kEquations);
        task.task = QStringLiteral("2(x + 1) = x + 5");
        task.level = QStringLiteral("schwer");
        task.progress = AfterCheck({}, true);
        Progress()->save(task);
    }
    ChooseLevel(trainer::kEquations, Level::Hard);
    Form1->showRecord();
    EXPECT_EQ(tile->latestLine(), "schwer: sicher");
}

TEST_F(AdaptiveTest, PointsKeptForTheOtherModeKeepTheLevelTheyWereSetAt)
{
    ChooseLevel(trainer::kSlope, Level::Hard);
    Trainer(trainer::kSlope).open();
    Trainer(trainer::kSlope).newTask();
    // The intercept trainer's level is mittel; the points stay and count as a task of schwer.
    Trainer(trainer::kIntercept).open();
    Click(Form5, "Loesungsweg");
    using R = TaskResult;
    EXPECT_EQ(Progress()->latestResults(QString::fromLatin1(trainer::kIntercept), 10, QStringLiteral("schwer")),
              std::vector<R>{R::WithSolution});
}

TEST_F(AdaptiveTest, TheRepetitionButtonWalksThroughTheDueTasksAndCanStop)
{
    QStringList equations;
    PractiseEquation([&] {
        for (int i = 0; i < 2; ++i) {
            NewEquation();
            equations << EquationShown();
            Click(Form2, "Loesungsweg");
        }
    });
    QString terms;
    WhileModal([] { Form1->substitutionTile->click(); },
               [&](QWidget *) {
                   Click(Form3, "Button2");
                   terms = Form3->StringGrid1->cell(2, 0) + Form3->StringGrid1->cell(3, 0);
                   Click(Form3, "Button1");  // checked with nothing filled in
               });
    laterBy(1);
    EXPECT_EQ(Form1->repeatLabel->text(), "Wiederholen: 3 Aufgaben");
    // Leaving after the first: the others stay due.
    Repeat(3, [&](int, QWidget *) {}, 1);
    EXPECT_EQ(Form1->repeatLabel->text(), "Wiederholen: 3 Aufgaben") << "looked at, not done";
    QStringList seen;
    Repeat(3, [&](int, QWidget *form) {
        if (form == Form2) {
            seen << EquationShown();
            Answer(Solution());
        } else {
            EXPECT_EQ(form, Form3);
            seen << Form3->StringGrid1->cell(2, 0) + Form3->StringGrid1->cell(3, 0);
        }
    });
    EXPECT_EQ(seen.size(), 3);
    for (const QString &task : equations + QStringList{terms})
        EXPECT_TRUE(seen.contains(task)) << task.toStdString();
    // The equations are done, the value table was left again.
    EXPECT_EQ(Form1->repeatLabel->text(), "Wiederholen: 1 Aufgabe");
}

TEST_F(AdaptiveTest, EveryTrainersTaskComesBackAsItWas)
{
    std::map<std::string, QString> shown;
    for (const TrainerEntry &entry : Trainers()) {
        WhileModal([&] { Child<Tile>(Form1, entry.tile)->click(); },
                   [&](QWidget *form) {
                       setTick(1000);
                       entry.newTask();
                       shown[entry.id] = entry.briefing();
                       Click(form, "Loesungsweg");
                       // Another task, set and left: it does not count, and the window shows it.
                       setTick(2000);
                       entry.newTask();
                       EXPECT_NE(entry.briefing(), shown[entry.id]) << entry.id;
                   });
    }
    laterBy(1);
    ASSERT_EQ(Form1->repeatLabel->text(), "Wiederholen: 8 Aufgaben");
    std::set<std::string> seen;
    Repeat(8, [&](int, QWidget *form) {
        for (const TrainerEntry &entry : Trainers())
            if (form->windowTitle() == QString::fromUtf8(entry.title) && !seen.count(entry.id)) {
                seen.insert(entry.id);
                EXPECT_EQ(entry.briefing(), shown[entry.id]) << entry.id;
                return;
            }
        ADD_FAILURE() << "no trainer of the title " << form->windowTitle().toStdString();
    });
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(AdaptiveTest, TilesShowTheLatestTasksAndSuggestTheNextLevel)
{
    EXPECT_TRUE(Form1->equationsTile->segments().empty());
    PractiseEquation([] {
        Answer(NewEquation());
        Answer(NewEquation() + 1);
        Answer(Solution());
        NewEquation();
        Click(Form2, "Loesungsweg");
        Answer(NewEquation() + 1);
        NewEquation();
    });
    using S = Tile::Segment;
    Tile *tile = Form1->equationsTile;
    EXPECT_EQ(tile->segments(), (std::vector<S>{S::RightAtOnce, S::RightLater, S::WithSolution, S::Open}));
    EXPECT_EQ(tile->latestLine(), "üben");
    const QString description = QAccessible::queryAccessibleInterface(tile)->text(QAccessible::Description);
    EXPECT_TRUE(description.endsWith("Die letzten 4 Aufgaben: 1 auf Anhieb richtig, 1 später richtig, "
                                     "1 mit Lösungsweg, 1 offen. Stand: üben."))
        << description.toStdString();

    // Each kind drawn apart: a filled segment, a hatched one, an empty outline.
    const QImage image = tile->grab().toImage();
    const auto inside = [&](int index) { return image.pixelColor(tile->segmentRect(index).center()); };
    EXPECT_EQ(inside(0), QColor(0, 128, 0));
    EXPECT_NE(inside(3), QColor(110, 110, 110)) << "an open task is only outlined";
    EXPECT_NE(inside(0), inside(2));

    PractiseEquation([] {
        for (int i = 0; i < 8; ++i)
            Answer(NewEquation());
    });
    EXPECT_EQ(tile->segments().size(), 10u);
    EXPECT_EQ(tile->latestLine(), "sicher · Probiere »schwer«.");
    EXPECT_TRUE(Form1->substitutionTile->segments().empty());
}

// A schwer equation is kept with its brackets or fractions: missed, it comes back the
// next day as it was written, at schwer, with the rows it needs.
TEST_F(AdaptiveTest, AMissedSchwerEquationComesBackAsItWasWritten)
{
    ChooseLevel(trainer::kEquations, Level::Hard);
    std::optional<WrittenEquation> drawn;
    QString shown;
    int rows = 0;
    PractiseEquation([&] {
        Click(Form2, "Button2");
        drawn = unit2::hard;
        shown = EquationShown();
        rows = Form2->rowCount();
        Click(Form2, "Loesungsweg");
    });
    ASSERT_TRUE(drawn);
    ChooseLevel(trainer::kEquations, Level::Medium);
    laterBy(1);
    Repeat(1, [&](int, QWidget *form) {
        ASSERT_EQ(form, Form2);
        EXPECT_EQ(unit2::level, Level::Hard);
        ASSERT_TRUE(unit2::hard);
        EXPECT_TRUE(*unit2::hard == *drawn);
        EXPECT_EQ(EquationShown(), shown);
        EXPECT_EQ(Form2->rowCount(), rows);
    });
}

} // namespace
