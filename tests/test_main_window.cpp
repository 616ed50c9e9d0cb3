/*
 * Holds the program's windows to fixed expectations: the menu tree, sizes, titles, modal openings,
 * the German Qt texts and the icon. The tests reach the windows through the shared pointers Form1
 * to Form5 and trigger the menu's own actions. WhileModal takes two callables, one that opens a
 * window and one that inspects it while it is modal; what must hold after closing is checked once
 * WhileModal has returned.
 */
#include "support.h"

#include "app/startup.h"
#include "app/unit1.h"
#include "helpers/chance.h"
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
#include <QTest>

#include <memory>

namespace {

struct MenuLine {
    int depth;
    QString name;
    QString caption;
};

// Appends each action before descending into its submenu, so the flat list has the order a reader
// sees from top to bottom. MenuItem14 comes out at depth 0, its entry MenuItem3 at 1 and MenuItem5
// below that at 2. Separators would be listed too, with empty text.
void Walk(const QList<QAction *> &actions, int depth, std::vector<MenuLine> &out)
{
    for (QAction *action : actions) {
        out.push_back({depth, action->objectName(), action->text()});
        if (QMenu *sub = action->menu())
            Walk(sub->actions(), depth + 1, out);
    }
}

using MenuTest = ProgramTest;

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
    };
    // This has to stop the test: the loop runs over the tree's size and indexes the expected list
    // with it, so a longer menu would read past the end.
    ASSERT_EQ(tree.size(), expected.size());
    for (size_t i = 0; i < tree.size(); ++i) {
        EXPECT_EQ(tree[i].depth, expected[i].depth) << i;
        EXPECT_EQ(tree[i].name, expected[i].name) << i;
        EXPECT_EQ(tree[i].caption, expected[i].caption) << i;
        const QAction *action = Form1->findChild<QAction *>(expected[i].name);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->shortcut().isEmpty());
        EXPECT_FALSE(action->isCheckable());
        EXPECT_TRUE(action->isEnabled());
    }
}

TEST_F(MenuTest, MainWindowOpensMaximisedAndRestoresCentred)
{
    EXPECT_EQ(Form1->windowTitle(), "Quadrilo");
    Form1->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    EXPECT_TRUE(Form1->isMaximized());
    Form1->showNormal();
    // Restoring a maximised window takes effect through events, so the event loop gets a few
    // milliseconds before size and position are read.
    QTest::qWait(10);
    EXPECT_EQ(Form1->size(), QSize(648, 447));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred up to the window frame's few pixels.
    EXPECT_LE(std::abs(Form1->geometry().center().x() - screen.center().x()), 8);
    EXPECT_LE(std::abs(Form1->geometry().center().y() - screen.center().y()), 8);
}

TEST_F(MenuTest, WindowsAreCreatedWithTheirTitles)
{
    EXPECT_EQ(Form2->windowTitle(), "Gleichungen");
    EXPECT_EQ(Form3->windowTitle(), "Einsetzungsgleichheit");
    EXPECT_EQ(Form4->windowTitle(), "Form4");
    EXPECT_EQ(Form5->windowTitle(), "Form5");
    EXPECT_EQ(Form2->size(), QSize(640, 300));
    EXPECT_EQ(Form3->size(), QSize(830, 300));
    EXPECT_EQ(Form3->pos(), QPoint(290, 200));
    EXPECT_EQ(Form4->size(), QSize(980, 635));
    EXPECT_EQ(Form5->size(), QSize(842, 480));
    for (QWidget *form : {static_cast<QWidget *>(Form2), static_cast<QWidget *>(Form3),
                          static_cast<QWidget *>(Form4), static_cast<QWidget *>(Form5)})
        EXPECT_FALSE(form->isVisible());
}

TEST_F(MenuTest, GleichungenOpensTheEquationTrainerModally)
{
    Form1->show();
    // Triggering the entry blocks until the window closes, so the checks on the open window must
    // run in the second callable, inside the modal loop.
    WhileModal([] { Form1->MenuItem4->trigger(); },
               [](QWidget *modal) {
                   EXPECT_EQ(modal, Form2);
                   EXPECT_TRUE(Form2->isModal());
               });
    EXPECT_FALSE(Form2->isVisible());
}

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
    // An extra draw between the openings moves the generator on. The second opening can repeat the
    // first number only if the menu handler seeds again from the clock, which still reads 777.
    RandomBelow(1000000);
    WhileModal([] { Form1->MenuItem5->trigger(); }, [&](QWidget *) { second = RandomBelow(1000000); });
    EXPECT_EQ(first, second);
}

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
    // Translations must be installed before the menu is made, because its captions are translated
    // when it is created.
    LoadGermanQtTexts(*qApp);
    QLineEdit edit;
    // The caller owns the menu that Qt returns here, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << action->text();
    // A substring is enough: Qt may put a mnemonic mark before the word and a shortcut after it.
    EXPECT_TRUE(captions.join('|').contains("Rückgängig")) << captions.join('|').toStdString();
}

} // namespace

namespace {

TEST_F(MenuTest, EveryWindowCarriesTheProgramsIcon)
{
    SetProgramIcon();
    for (QWidget *window : std::initializer_list<QWidget *>{Form1, Form2, Form3, Form4, Form5}) {
        // A window without an icon yields a null image, and the assertion stops there before
        // pixels are read from it.
        const QImage icon = window->windowIcon().pixmap(32, 32).toImage();
        ASSERT_FALSE(icon.isNull()) << window->objectName().toStdString();
        // Drawn from the SVG: not one colour all over.
        EXPECT_NE(icon.pixelColor(2, 2), icon.pixelColor(16, 16)) << window->objectName().toStdString();
    }
}

} // namespace
