/*
 * Builds the program's start page, with its menus, a tile per trainer and the buttons for the
 * record of practice, and leads from there into the trainer windows. Menu entries, tiles and the
 * continue button meet in showTrainer, which opens a trainer modally and then redraws the page
 * through showRecord, the one place that reads the record into the widgets. The tiles' link to the
 * trainer registry and the tile used last are shared by these paths. Part of the start waits for
 * the first paint: completeStart makes the trainer windows and opens the record, so whatever needs
 * either calls it first.
 */
#include "app/unit1.h"

#include "worksheets/sheetdialog.h"

#include "app/helpdialogs.h"
#include "app/progresswindow.h"
#include "app/pupildialog.h"
#include "app/startup.h"
#include "helpers/chance.h"
#include "record/exportdialog.h"
#include "record/progress.h"
#include "rules/levels.h"
#include "rules/mastery.h"
#include "rules/taskvalue.h"
#include "settings/settings.h"
#include "settings/settingsdialog.h"
#include "trainers/levelchoice.h"
#include "trainers/practice.h"
#include "trainers/registry.h"
#include "widgets/form.h"
#include "widgets/access.h"
#include "widgets/controls.h"
#include "widgets/tile.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>


#include <utility>

TForm1 *Form1 = nullptr;

namespace {
// The parent only owns the menu; it appears once the caller adds it with addMenu. The menu and the
// action that stands for it carry the same object name, so a lookup by either type finds it.
QMenu *SubMenu(QWidget *parent, const char *name, const QString &caption)
{
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// As with SubMenu, the parent gives ownership and no place in a menu: the caller still has to call
// addAction.
QAction *Entry(QWidget *parent, const char *name, const QString &caption)
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Chooses a tile's picture by the trainer's id. An id missing from the table gets the equation
// picture, so a new trainer needs a row here to have its own.
TilePicture PictureOf(const char *id)
{
    const std::pair<const char *, TilePicture> pictures[] = {
        {trainer::kEquations, TilePicture::Equation},       {trainer::kSubstitution, TilePicture::Table},
        {trainer::kGraph, TilePicture::DrawGraph},          {trainer::kFunctionEquation, TilePicture::ReadGraph},
        {trainer::kTwoPoints, TilePicture::TwoPoints},      {trainer::kProportional, TilePicture::Proportional},
        {trainer::kSlope, TilePicture::Slope},              {trainer::kIntercept, TilePicture::Intercept},
    };
    // Wrapped in QLatin1String the ids are compared by their characters; two bare char pointers
    // would be compared by address.
    for (const auto &[trainer, picture] : pictures)
        if (QLatin1String(trainer) == QLatin1String(id))
            return picture;
    return TilePicture::Equation;
}

// The latest tasks of a trainer at a level on its tile, with how sure the
// pupil is there; a level other than mittel, the one every trainer began
// with, is named.
void ShowLatest(Tile *tile, const std::vector<TaskResult> &results, Level level)
{
    // One segment per result, in the order given. The switch has no default: a new TaskResult
    // value would add no segment until it has a case here.
    std::vector<Tile::Segment> segments;
    for (const TaskResult result : results) {
        switch (result) {
        case TaskResult::RightAtOnce:
            segments.push_back(Tile::Segment::RightAtOnce);
            break;
        case TaskResult::RightLater:
            segments.push_back(Tile::Segment::RightLater);
            break;
        case TaskResult::WithSolution:
            segments.push_back(Tile::Segment::WithSolution);
            break;
        case TaskResult::Open:
            segments.push_back(Tile::Segment::Open);
            break;
        }
    }
    // With no tasks at this level the tile is emptied, even at a level other than the default, and
    // no mastery is worked out from an empty list.
    if (results.empty())
        return tile->setLatest({}, QString(), QString());
    const Mastery mastery = MasteryOf(results);
    const std::string next = NextLevelSuggestion(mastery, LevelName(level));
    // Beside the squares, short: the sentence says the rest.
    QString line = QString::fromUtf8(MasteryText(mastery));
    QString spoken = QString::fromStdString(LastTasksSentence(results));
    // With level name L, mastery text M, sentence S and suggestion N, the line becomes "L: M · N"
    // and the spoken text "Stufe L. S N". At the default level they are "M · N" and "S N", and
    // without a suggestion the last part falls away.
    if (level != kDefaultLevel) {
        line = QStringLiteral("%1: %2").arg(QString::fromUtf8(LevelName(level)), line);
        spoken = QStringLiteral("Stufe %1. %2").arg(QString::fromUtf8(LevelName(level)), spoken);
    }
    if (!next.empty()) {
        line += QStringLiteral(" · ") + QString::fromStdString(next);
        spoken += QLatin1Char(' ') + QString::fromStdString(next);
    }
    tile->setLatest(segments, spoken, line);
}
} // namespace

// Builds menus, shortcuts and page in full, but touches neither the record nor the trainer
// windows, which may not be there yet.
TForm1::TForm1()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quadrilo"));

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    MenuItem1 = Entry(this, "MenuItem1", QStringLiteral("&Voreinstellungen"));
    MenuItem14 = SubMenu(this, "MenuItem14", QStringLiteral("Algebra &7"));
    MenuItem3 = SubMenu(MenuItem14, "MenuItem3", QStringLiteral("&Terme"));
    MenuItem5 = Entry(MenuItem3, "MenuItem5", QStringLiteral("&Einsetzungsgleichheit"));
    MenuItem4 = Entry(MenuItem14, "MenuItem4", QStringLiteral("&Gleichungen"));
    MenuItem2 = SubMenu(this, "MenuItem2", QStringLiteral("Algebra &8"));
    MenuItem6 = SubMenu(MenuItem2, "MenuItem6", QStringLiteral("&Funktionen"));
    MenuItem7 = Entry(MenuItem6, "MenuItem7", QStringLiteral("&Proportionale Funktionen"));
    MenuItem9 = SubMenu(MenuItem6, "MenuItem9", QStringLiteral("&Lineare Funktionen"));
    MenuItem11 = Entry(MenuItem9, "MenuItem11", QStringLiteral("&Graph Zeichnen"));
    MenuItem10 = Entry(MenuItem9, "MenuItem10", QStringLiteral("&Funktionsgleichung"));
    MenuItem12 = Entry(MenuItem9, "MenuItem12", QStringLiteral("&Steigung ausrechnen"));
    MenuItem8 = Entry(MenuItem9, "MenuItem8", QStringLiteral("Y-&Achsenabschnitt"));
    MenuItem13 = Entry(MenuItem9, "MenuItem13", QStringLiteral("Funktionsgleichung aus zwei &Punkten"));

    // The order of these calls is the order on screen; creating the entries above placed none of
    // them.
    MainMenu1->addAction(MenuItem1);
    MainMenu1->addMenu(MenuItem14);
    MenuItem14->addMenu(MenuItem3);
    MenuItem3->addAction(MenuItem5);
    MenuItem14->addAction(MenuItem4);
    MainMenu1->addMenu(MenuItem2);
    MenuItem2->addMenu(MenuItem6);
    MenuItem6->addAction(MenuItem7);
    MenuItem6->addMenu(MenuItem9);
    MenuItem9->addAction(MenuItem11);
    MenuItem9->addAction(MenuItem10);
    MenuItem9->addAction(MenuItem12);
    MenuItem9->addAction(MenuItem8);
    MenuItem9->addAction(MenuItem13);

    helpMenu = SubMenu(this, "helpMenu", QStringLiteral("&Hilfe"));
    keysEntry = Entry(helpMenu, "keysEntry", QStringLiteral("&Tastenkürzel"));
    aboutEntry = Entry(helpMenu, "aboutEntry", QStringLiteral("Ü&ber Quadrilo"));
    MainMenu1->addMenu(helpMenu);
    helpMenu->addAction(keysEntry);
    helpMenu->addAction(aboutEntry);
    connect(keysEntry, &QAction::triggered, this, &TForm1::keysClick);
    connect(aboutEntry, &QAction::triggered, this, &TForm1::aboutClick);
    // The start page's keys; a trainer window, being a window of its own, has its own.
    auto *print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    print->setObjectName(QStringLiteral("printShortcut"));
    connect(print, &QShortcut::activated, this, &TForm1::worksheetClick);
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setObjectName(QStringLiteral("quitShortcut"));
    connect(quit, &QShortcut::activated, this, &QWidget::close);

    connect(MenuItem1, &QAction::triggered, this, &TForm1::MenuItem1Click);
    connect(MenuItem4, &QAction::triggered, this, &TForm1::MenuItem4Click);
    connect(MenuItem5, &QAction::triggered, this, &TForm1::MenuItem5Click);
    connect(MenuItem7, &QAction::triggered, this, &TForm1::MenuItem7Click);
    connect(MenuItem8, &QAction::triggered, this, &TForm1::MenuItem8Click);
    connect(MenuItem10, &QAction::triggered, this, &TForm1::MenuItem10Click);
    connect(MenuItem11, &QAction::triggered, this, &TForm1::MenuItem11Click);
    connect(MenuItem12, &QAction::triggered, this, &TForm1::MenuItem12Click);
    connect(MenuItem13, &QAction::triggered, this, &TForm1::MenuItem13Click);

    buildStartPage();

    // The restored size, centred on the screen.
    resize(648, 447);
    // On an available area of 1920 by 1040 at the origin the centre is (959, 519) and that of the
    // 648 by 447 window (323, 223), so it moves to (636, 296). Without a primary screen its
    // position is left alone.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm1::MenuItem1Click() { EditSettings(this); }

// The trainer entries of the menu take the same way as the tiles, so a trainer opened here also
// becomes the one offered by "Weiter üben".
void TForm1::MenuItem4Click() { showTrainer(Trainer(trainer::kEquations)); }

void TForm1::MenuItem5Click() { showTrainer(Trainer(trainer::kSubstitution)); }

void TForm1::MenuItem7Click() { showTrainer(Trainer(trainer::kProportional)); }

void TForm1::MenuItem11Click() { showTrainer(Trainer(trainer::kGraph)); }

void TForm1::MenuItem10Click() { showTrainer(Trainer(trainer::kFunctionEquation)); }

void TForm1::MenuItem13Click() { showTrainer(Trainer(trainer::kTwoPoints)); }

void TForm1::MenuItem12Click() { showTrainer(Trainer(trainer::kSlope)); }

void TForm1::MenuItem8Click() { showTrainer(Trainer(trainer::kIntercept)); }

// Runs once, from the constructor. showRecord, say and pupilChanged use the widgets made here
// without checking for null, so none of them may run earlier.
void TForm1::buildStartPage()
{
    // Made without a parent; the scroll area takes ownership in setWidget below.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("startPageContent"));
    auto *layout = new TileLayout(page);
    // Margins and gaps follow the font's height, so they grow with the text: at a height of 18 the
    // sides get 18 and the gaps 18 * 2 / 3 = 12.
    const int em = fontMetrics().height();
    layout->setContentsMargins(em, em * 2 / 3, em, em);
    layout->setSpacing(em * 2 / 3);

    continueButton = new PageButton(page, "continueButton", QStringLiteral("&Weiter üben"));
    // Stays disabled until a trainer is known to continue with, from this session or from the
    // record.
    continueButton->setEnabled(false);
    // Who practises, and the tasks that come back today.
    pupilLabel = new QLabel(page);
    pupilLabel->setObjectName(QStringLiteral("pupilLabel"));
    // The label shows a name somebody typed in. Left to detect the format itself, it would render
    // a name like <b>A</b> as bold text instead of showing it as written.
    pupilLabel->setTextFormat(Qt::PlainText);
    switchPupilButton = new PageButton(page, "switchPupilButton", QStringLiteral("Wechseln"));
    renamePupilButton = new PageButton(page, "renamePupilButton", QStringLiteral("Umbenennen …"));
    repeatLabel = new QLabel(page);
    repeatLabel->setObjectName(QStringLiteral("repeatLabel"));
    repeatButton = new PageButton(page, "repeatButton", QStringLiteral("Aufgaben wiederholen"));
    // Both stay hidden until showRecord finds at least one task due.
    repeatLabel->hide();
    repeatButton->hide();
    connect(switchPupilButton, &QPushButton::clicked, this, &TForm1::switchPupilClick);
    connect(renamePupilButton, &QPushButton::clicked, this, &TForm1::renamePupilClick);
    connect(repeatButton, &QPushButton::clicked, this, &TForm1::repeatClick);
    // Two short rows, so that the page keeps the narrow window's width.
    auto *who = new QHBoxLayout;
    who->setSpacing(em / 2);
    who->addWidget(pupilLabel);
    who->addWidget(switchPupilButton);
    who->addWidget(renamePupilButton);
    who->addStretch();
    layout->addRow(who);
    auto *top = new QHBoxLayout;
    top->setSpacing(em / 2);
    top->addWidget(continueButton);
    top->addSpacing(em);
    top->addWidget(repeatLabel);
    top->addWidget(repeatButton);
    top->addStretch();
    layout->addRow(top);

    // Under each grade's heading its trainers' tiles, in the order of the menu's captions.
    for (const int grade : {7, 8}) {
        // Gives the object names "algebra7Heading" and "algebra8Heading". The byte array is a
        // named variable so that constData() stays valid while the heading is made.
        const QByteArray heading = "algebra" + QByteArray::number(grade) + "Heading";
        layout->addRow(new Heading(page, heading.constData(), QStringLiteral("Algebra %1").arg(grade)));
        for (const TrainerEntry &entry : Trainers()) {
            // A registry entry with a grade other than 7 or 8 ends up without a tile, and tileOf
            // then returns null for it.
            if (entry.grade != grade)
                continue;
            auto *tile = new Tile(page, entry.tile, QString::fromUtf8(entry.name), PictureOf(entry.id));
            // Keeps the entry's address, not a copy: the registry's list has to stay in place for
            // as long as this window lives.
            m_tiles.push_back({tile, &entry});
            layout->addTile(tile);
            // entry is itself a reference, so the capture leads to the registry's own entry and
            // outlasts this loop.
            connect(tile, &QPushButton::clicked, this, [this, &entry] { showTrainer(entry); });
        }
    }
    // These look-ups search m_tiles and so have to follow the loop that fills it.
    equationsTile = tileOf(trainer::kEquations);
    substitutionTile = tileOf(trainer::kSubstitution);
    graphTile = tileOf(trainer::kGraph);
    functionEquationTile = tileOf(trainer::kFunctionEquation);
    twoPointsTile = tileOf(trainer::kTwoPoints);
    proportionalTile = tileOf(trainer::kProportional);
    slopeTile = tileOf(trainer::kSlope);
    interceptTile = tileOf(trainer::kIntercept);

    progressButton = new PageButton(page, "progressButton", QStringLiteral("&Fortschritt …"));
    saveProgressButton = new PageButton(page, "saveProgressButton", QStringLiteral("Fortschritt als CSV speichern …"));
    clearProgressButton = new PageButton(page, "clearProgressButton", QStringLiteral("Fortschritt löschen …"));
    worksheetButton = new PageButton(page, "worksheetButton", QStringLiteral("Arbeitsblatt drucken …"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(em / 2);
    buttons->addWidget(progressButton);
    buttons->addWidget(saveProgressButton);
    buttons->addWidget(clearProgressButton);
    buttons->addWidget(worksheetButton);
    buttons->addStretch();
    layout->addRow(buttons);
    connect(continueButton, &QPushButton::clicked, this, &TForm1::continueClick);
    connect(progressButton, &QPushButton::clicked, this, &TForm1::progressClick);
    connect(saveProgressButton, &QPushButton::clicked, this, &TForm1::saveProgressClick);
    connect(clearProgressButton, &QPushButton::clicked, this, &TForm1::clearProgressClick);
    connect(worksheetButton, &QPushButton::clicked, this, &TForm1::worksheetClick);

    messageLabel = new QLabel(page);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setWordWrap(true);
    messageLabel->hide();
    layout->addRow(messageLabel);

    // Set by hand, because the order of creation would not match: the keyboard reaches "Weiter
    // üben" first, although the pupil's row stands above it.
    SetTabOrder({continueButton, switchPupilButton, renamePupilButton, repeatButton, equationsTile, substitutionTile,
                 graphTile, functionEquationTile, twoPointsTile, proportionalTile, slopeTile, interceptTile,
                 progressButton, saveProgressButton, clearProgressButton, worksheetButton});

    startPage = new QScrollArea(this);
    startPage->setObjectName(QStringLiteral("startPage"));
    startPage->setFrameShape(QFrame::NoFrame);
    // Keeps the scroll area itself from being an extra Tab stop among the buttons.
    startPage->setFocusPolicy(Qt::NoFocus);
    // Lets the page follow the width of the window, which the tiles' layout needs to arrange
    // itself; otherwise the page would keep its own size.
    startPage->setWidgetResizable(true);
    startPage->setWidget(page);
    setCentralWidget(startPage);
    // A screen reader names every pane it passes on the way to a tile, the
    // scroll area's own parts too.
    for (QWidget *pane : {static_cast<QWidget *>(startPage), startPage->viewport(), page})
        pane->setAccessibleName(QStringLiteral("Startseite"));
    // These are the object names Qt gives the containers of the scroll bars inside a scroll area.
    // They are Qt's internals, so a container that is not found is passed over.
    const std::pair<const char *, const char *> bars[] = {{"qt_scrollarea_hcontainer", "Bildlauf waagrecht"},
                                                          {"qt_scrollarea_vcontainer", "Bildlauf senkrecht"}};
    for (const auto &[name, caption] : bars)
        if (auto *bar = startPage->findChild<QWidget *>(QString::fromLatin1(name)))
            bar->setAccessibleName(QString::fromUtf8(caption));
}

// Takes null for a trainer without a tile; the button then keeps its last caption, but a click on
// it finds nothing to open.
void TForm1::used(Tile *tile)
{
    m_lastUsed = tile;
    showContinue();
}

void TForm1::showContinue()
{
    if (!m_lastUsed)
        return;
    continueButton->setText(QStringLiteral("&Weiter üben: %1").arg(m_lastUsed->text()));
    continueButton->setEnabled(true);
}

// Finds the way back from the tile to its registry entry. While no tile has been used, m_lastUsed
// is null, matches no tile, and nothing opens.
void TForm1::continueClick()
{
    for (const auto &[tile, entry] : m_tiles)
        if (tile == m_lastUsed) {
            showTrainer(*entry);
            return;
        }
}

// The window shows the record, which is only opened in completeStart; a click may come before that
// has run.
void TForm1::progressClick()
{
    completeStart();
    ShowProgressWindow(this);
}

void TForm1::worksheetClick() { ShowWorksheetDialog(this); }

void TForm1::keysClick() { ShowKeysDialog(this); }

void TForm1::aboutClick()
{
    // Names the settings file of this run when one was given, otherwise the user's usual one.
    ShowAboutBox(this, UserProgressPath(), ThisRun().path.isEmpty() ? UserSettingsPath() : ThisRun().path);
}

namespace {
// "Wer übt?" over the window: the pupil chosen, a new one, or 0.
qint64 AskPupil(QWidget *parent, ProgressStore &store)
{
    std::vector<PupilChoice> pupils;
    for (const ProgressStore::Pupil &pupil : store.pupils())
        pupils.push_back({pupil.id, pupil.name});
    // Called when a new name is entered: hands back the store's answer to the name and, through
    // id, the store's current pupil afterwards. That counts on addPupil making the new pupil the
    // current one.
    return AskWhoPractises(parent, pupils, [&store](const QString &name, qint64 &id) {
        const QString refused = store.addPupil(name);
        id = store.pupil();
        return refused;
    });
}
} // namespace

// Asks only when there is a choice to make; with one pupil or none the page is just refreshed.
// Without a record there is nobody to ask for.
void TForm1::askWhoPractises()
{
    ProgressStore *store = Progress();
    if (!store)
        return;
    // The fallback below takes the first of this list, so it relies on the store putting the pupil
    // chosen last at the front. An id of 0 means no choice and must not belong to a pupil.
    const std::vector<ProgressStore::Pupil> pupils = store->pupils();
    if (pupils.size() > 1) {
        const qint64 chosen = AskPupil(this, *store);
        // Closed without a choice: the one chosen last goes on.
        store->choosePupil(chosen ? chosen : pupils.front().id);
    }
    // Needed even when nobody was asked: showRecord has already run in openRecord, and the trainer
    // it found there may be that of another pupil than the one now chosen.
    pupilChanged();
}

// showRecord looks up the trainer used last only while m_lastUsed is null. Without the reset here,
// the button would go on offering the previous pupil's trainer.
void TForm1::pupilChanged()
{
    // "Weiter üben" is the new pupil's trainer used last, if any.
    m_lastUsed = nullptr;
    continueButton->setText(QStringLiteral("&Weiter üben"));
    continueButton->setEnabled(false);
    showRecord();
}

void TForm1::switchPupilClick()
{
    ProgressStore *store = Progress();
    if (!store)
        return;
    // Read before the dialog opens, since adding a pupil there can change the store's current one.
    // Closing without a choice goes back to this id.
    const qint64 before = store->pupil();
    const qint64 chosen = AskPupil(this, *store);
    store->choosePupil(chosen ? chosen : before);
    pupilChanged();
}

void TForm1::renamePupilClick()
{
    ProgressStore *store = Progress();
    if (!store)
        return;
    // The callback passes back the store's answer to the new name. The pupil stays the same, so
    // showRecord is enough and "Weiter üben" keeps its trainer.
    AskName(this, QStringLiteral("Namen ändern"), store->pupilName(),
            [store](const QString &name) { return store->renamePupil(name); });
    showRecord();
}

// Opens the trainer with one recorded task and returns when its window is closed. False means that
// the trainer is unknown, the value cannot be read or the trainer refused the task; the caller
// then drops it from the record.
bool TForm1::openDueTask(const QString &trainer, const QString &value, const QString &level,
                         const Repetition &repetition, const QString &walk)
{
    completeStart();
    const TrainerEntry *entry = FindTrainer(trainer);
    const std::optional<TrainerTask> task = TaskFromValue(value.toStdString());
    if (!entry || !task)
        return false;
    Form *form = entry->open();
    // Showing a window erases what was drawn on it: the task is set once the
    // window is shown, so that its drawing stays. A task its trainer does not
    // take (a record changed by hand) closes the window again at once.
    bool set = false;
    // The handler refers to locals of this function. That holds because ShowModal returns only
    // after the window has closed, and because the connection is cut right afterwards, should the
    // signal never have come.
    const QMetaObject::Connection setOnShow = connect(
        form, &Form::erased, form,
        [&] {
            // The repetition is announced just before the task is set and withdrawn straight
            // after, so that further tasks set in the same window do not count as this repetition.
            RepeatNextTask(repetition);
            // At the level it was set at, whatever level the window offers now.
            set = entry->setTask(*task, LevelNamed(level.toStdString()).value_or(kDefaultLevel));
            RepeatNextTask(std::nullopt);
            if (!set)
                QMetaObject::invokeMethod(form, &QDialog::reject, Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
    // Set before showing and cleared after closing, so that an ordinary opening of the same window
    // does not carry the text of the walk.
    form->setWalk(walk);
    form->ShowModal();
    disconnect(setOnShow);
    form->setWalk(QString());
    return set;
}

// Goes through the tasks due today, asking before each one. Stopping leaves the remaining ones in
// the record, to be offered again.
void TForm1::repeatClick()
{
    completeStart();
    ProgressStore *store = Progress();
    if (!store)
        return;
    // Fetched once, before the first task: the numbering stays steady, say "Aufgabe 2 von 3",
    // although each finished task changes what the store counts as due.
    const std::vector<ProgressStore::DueTask> due = store->dueTasks(DayNumberOf(PracticeNow().date()));
    const int count = static_cast<int>(due.size());
    for (int i = 0; i < count; ++i) {
        const ProgressStore::DueTask &task = due[static_cast<std::size_t>(i)];
        const TrainerEntry *entry = FindTrainer(task.trainer);
        const QString where = QStringLiteral("Aufgabe %1 von %2").arg(i + 1).arg(count);
        // A trainer that is no longer known is shown by its recorded id; openDueTask will refuse
        // such a task, and it is then forgotten.
        const QString question =
            where + QStringLiteral(": ") + (entry ? QString::fromUtf8(entry->name) : task.trainer);
        if (!AskYesOrNo(this, QStringLiteral("Wiederholen"), question, QString(), "repeatQuestion",
                        {QStringLiteral("&Weiter"), "repeatGo"}, {QStringLiteral("&Aufhören"), "repeatStop"}))
            break;
        // A task no trainer can set again (a record changed by hand) is let go.
        if (!openDueTask(task.trainer, task.value, task.level, task.repetition,
                         QStringLiteral("Wiederholung: ") + where))
            store->forget(task);
        // Brings the page up to date behind the next question.
        showRecord();
    }
    showRecord();
}

// Compares addresses, which works because m_tiles and Trainer() both refer to the registry's own
// entries. Null when the trainer has no tile.
Tile *TForm1::tileOf(const char *id) const
{
    for (const auto &[tile, entry] : m_tiles)
        if (entry == &Trainer(id))
            return tile;
    return nullptr;
}

// Common way into every trainer. completeStart has to come first: it makes the window that open()
// hands out, and it resets m_lastUsed, which would undo used() if the two were swapped.
void TForm1::showTrainer(const TrainerEntry &trainer)
{
    // The trainer windows and the record are there from now on.
    completeStart();
    used(tileOf(trainer.id));
    Form *form = trainer.open();
    // Showing a window erases what was drawn on it: the task is set once the window is shown, so that its drawing stays.
    if (taskOnOpen)
        connect(form, &Form::erased, form, [&trainer] { trainer.newTask(); }, Qt::SingleShotConnection);
    // Returns when the pupil closes the window; only then are the new results there for showRecord
    // to put on the tiles.
    form->ShowModal();
    showRecord();
}

void TForm1::openRecord(const QString &path)
{
    // Progress() may still be null after this. The rest of the page copes with that, so the
    // trainers remain usable without a record.
    OpenProgress(path);
    // Without a record there is nothing to show, save or clear.
    for (QWidget *button : std::initializer_list<QWidget *>{progressButton, saveProgressButton, clearProgressButton})
        button->setEnabled(Progress() != nullptr);
    // Tasks that waited for a lock or for room are written in the background.
    if (ProgressStore *store = Progress())
        store->setOnChange([this] { showRecord(); });
    showRecord();
}

// To be called before the window is shown. It only notes the path and waits; completeStart does
// the work, after the first paint or at the first click that needs it.
void TForm1::completeStartAfterFirstPaint(const QString &recordPath)
{
    m_startPending = true;
    m_pendingRecord = recordPath;
    installEventFilter(this);
    // The page is laid out at the restored size before the window is shown
    // maximised: without this, the first paint would draw (and start Qt's
    // painting threads for) a scroll bar that the maximised page hides again.
    startPage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Several paints can arrive before the timer fires, each starting another one. That does no harm,
// as completeStart returns at once when it has already run. The event itself is passed on.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Once the paint has reached the screen, at the event loop's next turn.
    if (watched == this && event->type() == QEvent::Paint && m_startPending)
        QTimer::singleShot(0, this, &TForm1::completeStart);
    return QMainWindow::eventFilter(watched, event);
}

// Does the postponed part of the start exactly once; later calls return immediately, so any
// handler may call it as a precaution.
void TForm1::completeStart()
{
    if (!m_startPending)
        return;
    // Cleared before anything else, because the question for the pupil below runs an event loop: a
    // timer or click handled in it would otherwise start all this a second time.
    m_startPending = false;
    removeEventFilter(this);
    startPage->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Drawing the icon from its SVG loads Qt's SVG plugin: not before the first paint.
    SetProgramIcon();
    // Settings are handed out only when this call made the windows, since ApplySettings reaches
    // just those that exist.
    if (CreateTrainerWindows())
        ApplySettings(ThisRun().chosen);
    // A task set before the record is open would go unrecorded.
    openRecord(std::exchange(m_pendingRecord, QString()));
    // Comes last, as it needs the open record to know the pupils.
    askWhoPractises();
}

// Redraws everything on the page that depends on the record, and may be called at any time after
// buildStartPage. Without a record the tiles lose their details and the pupil's row and the
// repetitions are hidden.
void TForm1::showRecord()
{
    ProgressStore *store = Progress();
    // Read once, so that the tiles' counts and the number of due tasks refer to the same day even
    // around midnight.
    const QDate today = PracticeNow().date();
    for (const auto &[tile, entry] : m_tiles) {
        const QString id = QString::fromLatin1(entry->id);
        const DayCounts counts = store ? store->countsOn(today, id) : DayCounts();
        tile->setDetail(store ? QString::fromStdString(TodayGlance(counts)) : QString(),
                        store ? QString::fromStdString(TodaySummary(counts)) : QString());
        // The level chosen in the trainer, which its next new task takes.
        const Level level = ChosenLevel(id);
        // Only results at the chosen level are fetched, at most as many as the tile has squares;
        // changing the level in a trainer therefore changes what its tile shows.
        ShowLatest(tile, store ? store->latestResults(id, Tile::kSegments, LevelName(level)) : std::vector<TaskResult>(),
                   level);
    }
    // The record is asked only until a trainer is known; after that the choice made in this
    // session stands. An unknown or missing last trainer leaves the button disabled.
    if (store && !m_lastUsed) {
        if (const TrainerEntry *last = FindTrainer(store->lastTrainer()))
            m_lastUsed = tileOf(last->id);
        showContinue();
    }
    const QString name = store ? store->pupilName() : QString();
    pupilLabel->setText(name.isEmpty() ? QString() : QStringLiteral("Es übt: %1").arg(name));
    for (QWidget *widget : {static_cast<QWidget *>(pupilLabel), static_cast<QWidget *>(switchPupilButton),
                            static_cast<QWidget *>(renamePupilButton)})
        widget->setVisible(store != nullptr);
    const int due = store ? store->dueCount(DayNumberOf(today)) : 0;
    // One task gives "Wiederholen: 1 Aufgabe", three give "Wiederholen: 3 Aufgaben"; with none the
    // row is hidden.
    repeatLabel->setText(QStringLiteral("Wiederholen: %1 %2").arg(due).arg(due == 1 ? QStringLiteral("Aufgabe")
                                                                                    : QStringLiteral("Aufgaben")));
    repeatLabel->setVisible(due > 0);
    repeatButton->setVisible(due > 0);
    // Each sentence about the record is said once, when it first holds.
    if (const QString notice = ProgressNotice(); notice != m_toldNotice) {
        // If "A." was told and the notice is now "A. B.", only "B." is said. A notice that does
        // not begin with the old one is said in full, and one that has become empty clears the
        // message.
        say(notice.startsWith(m_toldNotice) ? notice.mid(m_toldNotice.size()).trimmed() : notice);
        m_toldNotice = notice;
    }
}

// Replaces the previous message; an empty one hides the label, so that it takes no room on the
// page. The label is filled before it is announced to screen readers.
void TForm1::say(const QString &message)
{
    messageLabel->setText(message);
    messageLabel->setVisible(!message.isEmpty());
    Announce(messageLabel, message);
}

void TForm1::saveProgressClick()
{
    ProgressStore *store = Progress();
    if (!store)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(this, QStringLiteral("Fortschritt als CSV speichern"),
                       QDir(folder).filePath(QStringLiteral("fortschritt.csv")),
                       QStringLiteral("CSV-Dateien (*.csv)"));
    dialog.setObjectName(QStringLiteral("saveProgressDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending, such as "klasse", is saved as "klasse.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // Only the messages use the platform's separators; the export gets the path as Qt writes it.
    const QString shown = QDir::toNativeSeparators(path);
    switch (ExportCsvWithProgress(this, *store, path)) {
    case CsvExport::Written:
        say(QStringLiteral("Der Fortschritt steht jetzt in „%1“.").arg(shown));
        break;
    case CsvExport::Cancelled:
        say(QStringLiteral("Das Speichern wurde abgebrochen; „%1“ wurde nicht geschrieben.").arg(shown));
        break;
    case CsvExport::Failed:
        say(QStringLiteral("Der Fortschritt konnte nicht in „%1“ gespeichert werden.").arg(shown));
        break;
    }
}

void TForm1::clearProgressClick()
{
    ProgressStore *store = Progress();
    if (!store)
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Fortschritt löschen"),
                    QStringLiteral("Soll der ganze aufgezeichnete Fortschritt von „%1“ gelöscht werden?").arg(store->pupilName()), QMessageBox::NoButton,
                    this);
    box.setObjectName(QStringLiteral("clearProgressQuestion"));
    box.setInformativeText(QStringLiteral("Das lässt sich nicht rückgängig machen."));
    QPushButton *yes = box.addButton(QStringLiteral("&Löschen"), QMessageBox::DestructiveRole);
    QPushButton *no = box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
    yes->setObjectName(QStringLiteral("clearProgressYes"));
    no->setObjectName(QStringLiteral("clearProgressNo"));
    // Enter and Escape both lead to "Abbrechen", so deleting takes a deliberate choice of the
    // other button.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    // Closing the box by its frame counts as the escape button and ends here too.
    if (box.clickedButton() != yes)
        return;
    say(store->clear() ? QStringLiteral("Der Fortschritt ist gelöscht.")
                       : QStringLiteral("Der Fortschritt konnte nicht gelöscht werden."));
    // Runs whether or not clearing worked, so the tiles show what the record really holds now.
    showRecord();
}
