/*
 * Checks the main window and what can be reached from it: the menu tree, the trainer windows with
 * their tasks and pictures, the two help dialogs, the shortcuts and the icons. The tests work
 * directly on the shared windows Form1 to Form5, which exist before they are shown and are hidden
 * again after use. A modal window blocks its caller, so WhileModal takes two callables: the first
 * opens the window, the second looks at it while it is up. Where tasks or random numbers are
 * compared, the clock is set first, so that a reseed gives a repeatable sequence. One test needs
 * no windows and checks only Qt's own German texts.
 */
#include "support.h"

#include "app/helpdialogs.h"
#include "app/startup.h"
#include "app/unit1.h"
#include "helpers/chance.h"
#include "trainers/registry.h"
#include "record/progress.h"
#include "helpers/text.h"
#include "settings/settings.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/controls.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QFile>
#include <QTreeWidget>
#include <QAbstractButton>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

namespace {

// One entry of the menu tree laid out flat. Depth 0 is the menu bar itself, and a submenu's
// entries stand one deeper than the entry that opens it.
struct MenuLine {
    int depth;
    QString name;
    QString caption;
};

// Goes depth first: an entry is added before those of its submenu, so the list reads like the menu
// fully unfolded. "Algebra 7" (0) is followed by "Terme" (1), "Einsetzungsgleichheit" (2) and then
// "Gleichungen" (1). It appends to out without clearing it, which the recursion relies on.
void Walk(const QList<QAction *> &actions, int depth, std::vector<MenuLine> &out)
{
    for (QAction *action : actions) {
        out.push_back({depth, action->objectName(), action->text()});
        if (QMenu *sub = action->menu())
            Walk(sub->actions(), depth + 1, out);
    }
}

using MenuTest = ProgramTest;

// Compares the flattened tree line by line, so a moved, renamed or additional entry fails, as does
// one at the wrong depth.
TEST_F(MenuTest, TreeHasExactCaptionsNamesAndOrder)
{
    std::vector<MenuLine> tree;
    Walk(Form1->menuBar()->actions(), 0, tree);
    const std::vector<MenuLine> expected = {
        {0, "MenuItem1", "&Voreinstellungen"},
        {0, "MenuItem14", "Algebra &7"},
        {1, "MenuItem3", "&Terme"},
        {2, "MenuItem5", "&Einsetzungsgleichheit"},
        {1, "MenuItem4", "&Gleichungen"},
        {0, "MenuItem2", "Algebra &8"},
        {1, "MenuItem6", "&Funktionen"},
        {2, "MenuItem7", "&Proportionale Funktionen"},
        {2, "MenuItem9", "&Lineare Funktionen"},
        {3, "MenuItem11", "&Graph Zeichnen"},
        {3, "MenuItem10", "&Funktionsgleichung"},
        {3, "MenuItem12", "&Steigung ausrechnen"},
        {3, "MenuItem8", "Y-&Achsenabschnitt"},
        {3, "MenuItem13", "Funktionsgleichung aus zwei &Punkten"},
        // The program's own, after all of the above.
        {0, "helpMenu", "&Hilfe"},
        {1, "keysEntry", "&Tastenkürzel"},
        {1, "aboutEntry", "Ü&ber Quadrilo"},
    };
    // Must stop the test on a mismatch, because the loop reads both lists with the same index.
    ASSERT_EQ(tree.size(), expected.size());
    for (size_t i = 0; i < tree.size(); ++i) {
        EXPECT_EQ(tree[i].depth, expected[i].depth) << i;
        EXPECT_EQ(tree[i].name, expected[i].name) << i;
        EXPECT_EQ(tree[i].caption, expected[i].caption) << i;
        // Looked up by object name from the main window, as other code would find it. The entries
        // themselves carry no shortcut; Strg+P and Strg+Q work without being set on one of them.
        const QAction *action = Form1->findChild<QAction *>(expected[i].name);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->shortcut().isEmpty());
        EXPECT_FALSE(action->isCheckable());
        EXPECT_TRUE(action->isEnabled());
    }
}

// The size and place for the restored state must hold even though the window was first shown
// maximised.
TEST_F(MenuTest, MainWindowOpensMaximisedAndRestoresCentred)
{
    EXPECT_EQ(Form1->windowTitle(), "Quadrilo");
    Form1->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    EXPECT_TRUE(Form1->isMaximized());
    Form1->showNormal();
    // Lets the event loop run, so that the window system's answer to showNormal has a chance to
    // arrive before the size is read.
    QTest::qWait(10);
    EXPECT_EQ(Form1->size(), QSize(648, 447));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred up to the window frame's few pixels.
    EXPECT_LE(std::abs(Form1->geometry().center().x() - screen.center().x()), 8);
    EXPECT_LE(std::abs(Form1->geometry().center().y() - screen.center().y()), 8);
}

// Checks the state right after creation: titles and sizes are set, and no trainer is on screen
// yet.
TEST_F(MenuTest, WindowsAreCreatedWithTheirTitles)
{
    EXPECT_EQ(Form2->windowTitle(), "Gleichungen");
    EXPECT_EQ(Form3->windowTitle(), "Einsetzungsgleichheit");
    // Form4 and Form5 serve several modes, so until a mode is entered they have only these
    // placeholder titles; the title of the mode comes with enterMode.
    EXPECT_EQ(Form4->windowTitle(), "Form4");
    EXPECT_EQ(Form5->windowTitle(), "Form5");
    EXPECT_EQ(Form2->size(), QSize(640, 300));
    EXPECT_EQ(Form3->size(), QSize(830, 300));
    EXPECT_EQ(Form4->size(), QSize(980, 635));
    EXPECT_EQ(Form5->size(), QSize(842, 480));
    // The casts give the braced list a single element type; from four different pointer classes
    // the loop could not deduce one.
    for (QWidget *form : {static_cast<QWidget *>(Form2), static_cast<QWidget *>(Form3),
                          static_cast<QWidget *>(Form4), static_cast<QWidget *>(Form5)})
        EXPECT_FALSE(form->isVisible());
}

// Opens four entries, one for each trainer window, with the main window at three places. At the
// third place the main window, 648 wide, starts 400 pixels from the right edge, so the trainer has
// to be centred within the limits of the screen.
TEST_F(MenuTest, EveryTrainerOpensCentredOverTheMainWindowAndOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Form1->show();
    QAction *const entries[] = {Form1->MenuItem4, Form1->MenuItem5, Form1->MenuItem11, Form1->MenuItem12};
    // The main window somewhere else each time: the trainer follows it.
    const QPoint mainWindowAt[] = {{0, 0}, {120, 60}, {screen.right() - 400, screen.bottom() - 300}};
    for (QAction *entry : entries)
        for (const QPoint &at : mainWindowAt) {
            Form1->move(at);
            // The move has to be processed before the trainer opens, as the trainer takes its
            // place from the main window.
            QCoreApplication::processEvents();
            WhileModal([entry] { entry->trigger(); },
                       [&](QWidget *modal) {
                           // Measured on the frames, title bar and borders included, because the
                           // whole window has to fit on the screen and not just its contents.
                           const QRect frame = modal->frameGeometry(), over = Form1->frameGeometry();
                           SCOPED_TRACE(modal->objectName().toStdString() + " over the main window at "
                                        + std::to_string(at.x()) + "," + std::to_string(at.y()));
                           // Without a window manager's frame both rectangles would be equal, and
                           // the checks below would say nothing about the borders.
                           EXPECT_NE(frame, modal->geometry()) << "no frame";
                           // Judges one axis; first and last are both still on the screen. A
                           // window larger than the screen has to start at the first pixel.
                           // Otherwise it must lie within the screen and be centred to one pixel
                           // or touch an edge. On 0 to 1919 with size 640, centre 1000 gives low
                           // 680; for centre 1843 centring would give 1523, ending at 2162, so low
                           // 1280, ending at 1919, is right.
                           const auto centred = [](int low, int size, int centre, int first, int last) {
                               if (size > last - first + 1)
                                   return low == first;
                               return low >= first && low + size - 1 <= last
                                      && (std::abs(low + size / 2 - centre) <= 1 || low == first
                                          || low + size - 1 == last);
                           };
                           EXPECT_TRUE(centred(frame.left(), frame.width(), over.center().x(), screen.left(),
                                               screen.right()))
                               << frame.left() << " wide " << frame.width();
                           EXPECT_TRUE(centred(frame.top(), frame.height(), over.center().y(), screen.top(),
                                               screen.bottom()))
                               << frame.top() << " high " << frame.height();
                       });
        }
}

// The entry has to show the existing Form2, not a new window, hence the comparison of pointers.
// After closing, the window is only hidden and can still be asked.
TEST_F(MenuTest, GleichungenOpensTheEquationTrainerModally)
{
    Form1->show();
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [](QWidget *modal) {
                   EXPECT_EQ(modal, Form2);
                   EXPECT_TRUE(Form2->isModal());
               });
    EXPECT_FALSE(Form2->isVisible());
}

// Compares one number drawn during each of two openings, both made at clock value 777.
TEST_F(MenuTest, EinsetzungsgleichheitReseedsBeforeShowing)
{
    // Two openings that read the same clock value draw the same numbers next.
    setTick(777);
    std::int32_t first = 0, second = 0;
    WhileModal([] { Form1->MenuItem5->trigger(); },
               [&](QWidget *modal) {
                   EXPECT_EQ(modal, Form3);
                   first = RandomBelow(1000000);
               });
    // Draws once more between the openings, so that the second opening starts from another state
    // of the generator unless it reseeds.
    RandomBelow(1000000);
    WhileModal([] { Form1->MenuItem5->trigger(); }, [&](QWidget *) { second = RandomBelow(1000000); });
    EXPECT_EQ(first, second);
}

// Form4 is shared by several entries; the title shows that this one has also switched it to its
// own mode.
TEST_F(MenuTest, ProportionaleFunktionenOpensTheGraphWindowInItsMode)
{
    Form1->show();
    WhileModal([] { Form1->MenuItem7->trigger(); },
               [](QWidget *modal) {
                   EXPECT_EQ(modal, Form4);
                   EXPECT_EQ(Form4->windowTitle(), "Proportionale Funktionen");
                   EXPECT_EQ(Form4->Button3->text(), "Neue &Aufgabe");
               });
    EXPECT_FALSE(Form4->isVisible());
}

} // namespace

namespace {

TEST(QtTexts, FieldContextMenuReadsGerman)
{
    // Has to come before the menu is made, because its captions are translated at that moment.
    LoadGermanQtTexts(*qApp);
    QLineEdit edit;
    // The caller owns the menu. Being declared after the field, it is destroyed first, while its
    // parent still exists.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << action->text();
    // A caption can also hold a mnemonic mark and the shortcut, so only the word is looked for.
    EXPECT_TRUE(captions.join('|').contains("Rückgängig")) << captions.join('|').toStdString();
}

} // namespace

namespace {

// The menu bar asks the style for its overflow arrow when it is made; the
// arrow's image is read when it is drawn, so that the start page is painted
// before Qt's image plugins are loaded. Read then, each standard icon is the
// style's own, at every size and pixel ratio.
TEST_F(MenuTest, StandardIconsAreReadWhenFirstDrawnAndAreTheStylesOwn)
{
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    QApplication::processEvents();
    // Linux lists the files mapped into the process here, and Qt keeps its image plugins in a
    // directory named imageformats. If the list cannot be opened, the answer is false.
    const auto imagePluginsLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
    };
    // Has to stand before the loop below, which draws icons and can load the plugins.
    EXPECT_FALSE(imagePluginsLoaded());

    // The application's style wraps another one. The wrapped style gives the icons directly and
    // serves as the measure for the deferred ones.
    const auto *proxy = qobject_cast<const QProxyStyle *>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    QStyle *own = proxy->baseStyle();
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton,
          QStyle::SP_ArrowBack}) {
        const QIcon deferred = QApplication::style()->standardIcon(which);
        const QIcon direct = own->standardIcon(which);
        // An icon the style does not have must be reported as missing before it is drawn too, and
        // its sizes must be known, since callers choose by them.
        EXPECT_EQ(deferred.isNull(), direct.isNull()) << which;
        EXPECT_EQ(deferred.availableSizes(), direct.availableSizes()) << which;
        for (const int side : {16, 22, 32, 64})
            for (const qreal ratio : {1.0, 2.0}) {
                const QPixmap a = deferred.pixmap(QSize(side, side), ratio);
                const QPixmap b = direct.pixmap(QSize(side, side), ratio);
                // Compared separately, because equality of two images looks at their contents and
                // not at this ratio.
                EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio()) << which << " " << side;
                EXPECT_EQ(a.toImage(), b.toImage()) << which << " " << side << " " << ratio;
            }
    }
}

TEST_F(MenuTest, EveryWindowCarriesTheProgramsIcon)
{
    SetProgramIcon();
    // A window without an icon of its own reports the application's, so the check holds whichever
    // way the icon was set.
    for (QWidget *window : std::initializer_list<QWidget *>{Form1, Form2, Form3, Form4, Form5}) {
        const QImage icon = window->windowIcon().pixmap(32, 32).toImage();
        ASSERT_FALSE(icon.isNull()) << window->objectName().toStdString();
        // Drawn from the SVG: not one colour all over.
        EXPECT_NE(icon.pixelColor(2, 2), icon.pixelColor(16, 16)) << window->objectName().toStdString();
    }
}

} // namespace

namespace {

// Every trainer of the registry: its window opens with its title, and a task
// given to it shows exactly as the same task drawn by its new-task button:
// the sheet's first task of a version is the one the window draws after its
// random source was seeded with that number.
TEST_F(MenuTest, EveryTrainerOpensItsWindowAndShowsAGivenTaskAsADrawnOne)
{
    // Used both as clock value for the window's generator and as seed of the sheet's generator;
    // the two must agree for the first tasks to be equal.
    constexpr std::uint32_t kVersion = 31;
    const std::pair<Form *, const char *> newTaskButtons[] = {
        {Form2, "Button2"}, {Form3, "Button2"}, {Form4, "Button3"}, {Form5, "Button3"}};
    for (const TrainerEntry &entry : Trainers()) {
        SCOPED_TRACE(entry.id);
        Form *form = entry.open();
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(entry.title));
        setTick(kVersion);
        Reseed();
        // Found by window and not by trainer, because trainers that are modes of the same window
        // share its new-task button.
        for (const auto &[window, button] : newTaskButtons)
            if (window == form)
                Click(form, button);
        // The picture of the whole window is kept before the task is set by hand, so that any
        // difference on display shows up.
        const QImage drawn = form->grab().toImage();
        const QString briefing = entry.briefing();
        EXPECT_FALSE(briefing.isEmpty());

        RandomSource sheet(kVersion);
        // Index 0 with a fresh source takes the same first numbers as the button did after Reseed.
        // Level::Medium has to match the level the window draws at.
        const TrainerTask task = entry.sheetTask(sheet, 0, false, Level::Medium);
        ASSERT_TRUE(entry.setTask(task, kDefaultLevel));
        EXPECT_EQ(form->grab().toImage(), drawn);
        EXPECT_EQ(entry.briefing(), briefing);
        // The picture tells tasks apart.
        const TrainerTask next = entry.sheetTask(sheet, 1, false, Level::Medium);
        // Two equal tasks would give equal pictures and make the last check fail for no reason, so
        // this is ruled out first.
        ASSERT_FALSE(next == task);
        ASSERT_TRUE(entry.setTask(next, kDefaultLevel));
        EXPECT_NE(form->grab().toImage(), drawn);
    }
    // A task of another trainer changes nothing.
    const TrainerEntry &slope = Trainer(trainer::kSlope);
    slope.open();
    const QString points = Form5->pointsInWords();
    // This task also consists of points and also belongs to a mode of Form5, so the refusal has to
    // go by the kind of task and not by the window.
    EXPECT_FALSE(slope.setTask(InterceptTask{{1, 1}, {2, 3}}, kDefaultLevel));
    EXPECT_FALSE(Trainer(trainer::kGraph).setTask(ReadGraphTask{Rational(1), 1}, kDefaultLevel));
    EXPECT_FALSE(Trainer(trainer::kEquations).setTask(TableTask{}, kDefaultLevel));
    EXPECT_EQ(Form5->pointsInWords(), points);
}

// The dialog "Tastenkürzel" as shown: each section's title, then its lines as "keys: what".
std::vector<QString> ShownKeys(QWidget *dialog)
{
    std::vector<QString> shown;
    const auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("keysList"));
    // Not an ASSERT, because those return without a value and cannot be used in a function that
    // returns one; the early return below takes its place.
    EXPECT_NE(list, nullptr);
    if (!list)
        return shown;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *section = list->topLevelItem(i);
        // A collapsed section would still list its lines here, though the user would not see them.
        EXPECT_TRUE(section->isExpanded());
        shown.push_back(section->text(0));
        for (int j = 0; j < section->childCount(); ++j)
            shown.push_back(section->child(j)->text(0) + QStringLiteral(": ") + section->child(j)->text(1));
    }
    return shown;
}

// Works in two steps: the dialog must show exactly what KeySections gives, and that list must then
// cover the keys found on the real menus and buttons. A new button with an Alt key therefore needs
// a line in KeySections.
TEST_F(MenuTest, TastenkuerzelListsEveryKeyOfTheMainWindowAndOfEveryTrainerMode)
{
    Form1->show();
    std::vector<QString> shown;
    WhileModal([] { Form1->keysEntry->trigger(); },
               [&](QWidget *modal) {
                   EXPECT_EQ(modal->objectName(), "keysDialog");
                   EXPECT_EQ(modal->windowTitle(), "Tastenkürzel");
                   shown = ShownKeys(modal);
               });
    std::vector<QString> fromSections;
    for (const KeySection &section : KeySections()) {
        fromSections.push_back(section.title);
        for (const KeyLine &line : section.lines)
            fromSections.push_back(line.keys + QStringLiteral(": ") + line.what);
    }
    EXPECT_EQ(shown, fromSections);
    // Compares only the beginning of a line, so the description may go on after the given words,
    // while the keys before the colon must match in full.
    const auto listed = [&](const QString &keys, const QString &what) {
        for (const QString &line : shown)
            if (line.startsWith(keys + QStringLiteral(": ") + what))
                return true;
        return false;
    };
    EXPECT_TRUE(listed("Strg+P", "Arbeitsblatt drucken …"));
    EXPECT_TRUE(listed("Strg+Q", "beendet Quadrilo"));
    for (const QMenu *menu : {Form1->MenuItem14, Form1->MenuItem2, Form1->helpMenu})
        EXPECT_TRUE(listed(QString::fromStdString(AltKey(menu->title().toStdString())), QStringLiteral("öffnet das Menü")))
            << menu->title().toStdString();
    // This entry stands on the menu bar but has no submenu, so its line names the entry instead of
    // saying that it opens a menu.
    EXPECT_TRUE(listed(QString::fromStdString(AltKey(Form1->MenuItem1->text().toStdString())), "Voreinstellungen"));

    // Every button a trainer window shows in any of its modes, with its Alt
    // key, which no other button of the window shares.
    const auto everyButton = [&](QWidget *form, const std::string &mode) {
        // Started afresh on each call: the same key may return in another window or mode, but not
        // twice among the buttons shown together.
        std::set<std::string> keys;
        for (const QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
            const std::string key = AltKey(button->text().toStdString());
            // Visibility is asked relative to the form, because the trainer windows are not open
            // here and a plain isVisible would be false for every button.
            if (key.empty() || !button->isVisibleTo(form))
                continue;
            // The insertion reports false if the key is already in the set.
            EXPECT_TRUE(keys.insert(key).second) << mode << ": " << key << " twice";
            // The dialog describes a button by its caption without the mnemonic mark, so "Neue
            // &Aufgabe" is looked for as "Neue Aufgabe".
            EXPECT_TRUE(listed(QString::fromStdString(key), QString(button->text()).remove(QLatin1Char('&'))))
                << mode << ": " << key << " " << button->text().toStdString();
        }
    };
    everyButton(Form2, "Gleichungen");
    everyButton(Form3, "Einsetzungsgleichheit");
    for (const unit4::Mode mode : {unit4::Mode::Graph, unit4::Mode::Equation, unit4::Mode::TwoPoints, unit4::Mode::Proportional}) {
        // Entering a mode decides which buttons are shown, so each mode is gone through
        // separately.
        Form4->enterMode(mode);
        everyButton(Form4, unit4::Title(mode).toStdString());
    }
    for (const unit5::Mode mode : {unit5::Mode::Slope, unit5::Mode::Intercept}) {
        Form5->enterMode(mode);
        everyButton(Form5, unit5::Title(mode).toStdString());
    }
}

TEST_F(MenuTest, UeberQuadriloNamesVersionLicenceAndWhereTheFilesAreKept)
{
    Form1->show();
    WhileModal([] { Form1->aboutEntry->trigger(); },
               [](QWidget *modal) {
                   EXPECT_EQ(modal->objectName(), "aboutBox");
                   EXPECT_EQ(modal->windowTitle(), "Über Quadrilo");
                   auto *box = qobject_cast<QMessageBox *>(modal);
                   // Leaves only this lambda on failure, which is enough to keep the lines below
                   // from using a null pointer.
                   ASSERT_NE(box, nullptr);
                   EXPECT_EQ(box->text(), "Quadrilo " QUADRILO_VERSION);
                   const QString about = box->informativeText();
                   EXPECT_TRUE(about.contains("GPL-3.0-or-later")) << about.toStdString();
                   // The expected paths come from the program's own functions, so the test holds
                   // wherever the files of the current user are kept.
                   EXPECT_TRUE(about.contains("Der Fortschritt steht in: " + UserProgressPath())) << about.toStdString();
                   EXPECT_TRUE(about.contains("Die Voreinstellungen stehen in: " + UserSettingsPath()))
                       << about.toStdString();
               });
}

TEST_F(MenuTest, CtrlPOpensTheWorksheetAndCtrlQEndsTheProgramFromTheStartPageOnly)
{
    Form1->show();
    Form1->activateWindow();
    // Shortcuts answer only in the active window, so without this wait the key press could be
    // lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    WhileModal([] { QTest::keyClick(Form1, Qt::Key_P, Qt::ControlModifier); },
               [](QWidget *modal) { EXPECT_EQ(modal->objectName(), "SheetDialog"); });
    // In a trainer window the keys are the trainer's: neither prints nor ends.
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [](QWidget *modal) {
                   QTest::keyClick(modal, Qt::Key_P, Qt::ControlModifier);
                   QTest::keyClick(modal, Qt::Key_Q, Qt::ControlModifier);
                   // Gives anything the keys might have queued the chance to happen, so that a
                   // sheet dialog opened late or a closed main window would be noticed.
                   QCoreApplication::processEvents();
                   EXPECT_EQ(QApplication::activeModalWidget(), modal);
                   EXPECT_TRUE(Form1->isVisible());
               });
    // The trainer had the focus until it closed, so the main window has to become active again
    // before the next key.
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    QTest::keyClick(Form1, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(Form1->isVisible());
    // With no window left Qt ends the event loop, and with it the program.
    for (const QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    // Ending the program would end the test as well, so what is checked instead are the conditions
    // for it: no visible window and this setting switched on.
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
}

} // namespace
