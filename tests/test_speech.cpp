// What a screen reader hears from the widget layer: announcements, roles,
// the value table's cells and the drawing area's crosshair. Qt's accessibility
// events are caught in-process by an update handler, as the platform bridge
// would receive them.

#include "announcements.h"

#include "widgets/access.h"
#include "widgets/controls.h"
#include "widgets/form.h"
#include "widgets/pointersurface.h"
#include "widgets/stringgrid.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace {

QAccessible::Role RoleOf(QObject *object) { return QAccessible::queryAccessibleInterface(object)->role(); }


TEST(SpokenText, MinusSignsBecomeSpokenMinusAndHyphensStay)
{
    const struct {
        const char *text, *spoken;
    } cases[] = {
        {"12x - 5 = -12x + 1", "12 x minus 5 = minus 12 x + 1"},
        {"3x-4", "3 x minus 4"},
        {"5-x+2y\u00b2", "5 minus x+2 y hoch 2"},
        {"(-0,5 | -1)", "Punkt x gleich minus 0,5, y gleich minus 1"},
        {"der y-Achsenabschnitt ist falsch", "der y-Achsenabschnitt ist falsch"},
        {"den Zaehler- und Nennerwert, x-, y-Werte", "den Zaehler- und Nennerwert, x-, y-Werte"},
        {"y(x) = -0.667 x + c", "y von x = minus 0,667 x + c"},
        {"-", "minus"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SpokenText(QString::fromUtf8(c.text)), QString::fromUtf8(c.spoken)) << c.text;
}

TEST(Announce, TextsOfOneEventAreSpokenOnceTogetherAsANotification)
{
    Form form("Form9", QStringLiteral("Probe"));
    auto *edit = new Edit(&form, "Edit1", 10, 10, 80, 23);
    auto *verdict = new Label(&form, "Label1", 10, 40, QString());
    verdict->setAnnounced(true);
    form.show();
    edit->setFocus();
    Announcements listener;

    // A verdict written in two steps is spoken as it finally reads, after the task.
    form.announce(QStringLiteral("Neue Aufgabe: 3x - 4 = 5"));
    verdict->setCaption(QStringLiteral("Die Steigung ist richtig"));
    verdict->setCaption(verdict->caption() + QStringLiteral(" und der y-Achsenabschnitt ist falsch"));
    EXPECT_TRUE(listener.spoken.empty()) << "spoken before the event was done";
    EXPECT_EQ(listener.afterEvents(),
              std::vector<QString>{QStringLiteral("Neue Aufgabe: 3 x minus 4 = 5. Die Steigung ist richtig und der y-Achsenabschnitt ist falsch")});
    EXPECT_EQ(QApplication::focusWidget(), edit);

    // The same verdict again is spoken again; an emptied label and an empty text say nothing.
    listener.spoken.clear();
    verdict->setCaption(verdict->caption());
    EXPECT_EQ(listener.afterEvents().size(), 1u);
    listener.spoken.clear();
    verdict->setCaption(QStringLiteral("vorläufig"));
    verdict->setCaption(QString());
    form.announce(QString());
    EXPECT_TRUE(listener.afterEvents().empty());

    // Each announcement shows the notification anew.
    listener.spoken.clear();
    form.announce(QStringLiteral("eins"));
    QCoreApplication::processEvents();
    form.announce(QStringLiteral("zwei"));
    EXPECT_EQ(listener.afterEvents(), (std::vector<QString>{QStringLiteral("eins"), QStringLiteral("zwei")}));

    EXPECT_EQ(QApplication::focusWidget(), edit);

    // A window opened anew does not repeat its latest announcement, and a
    // closed one announces nothing, not even when it opens again.
    listener.spoken.clear();
    form.hide();
    form.announce(QStringLiteral("drei"));
    QCoreApplication::processEvents();
    form.show();
    EXPECT_TRUE(listener.afterEvents().empty());

    // What was still waiting when the window closed is never spoken: not when
    // it opens again at once, nor later; only what is new.
    form.announce(QStringLiteral("vier"));
    verdict->setCaption(QStringLiteral("fünf"));
    form.hide();
    form.show();
    form.announce(QStringLiteral("sechs"));
    EXPECT_EQ(listener.afterEvents(), std::vector<QString>{QStringLiteral("sechs")});
    listener.spoken.clear();
    form.announce(QStringLiteral("sieben"));
    form.hide();
    form.show();
    EXPECT_TRUE(listener.afterEvents().empty());
    form.hide();
    QCoreApplication::processEvents();
    form.show();
    EXPECT_TRUE(listener.afterEvents().empty());
}

// A trainer is a window and a panel a group in it: Orca's flat review then
// covers the whole window, and announcements come without the window's labels.
TEST(Roles, TrainerIsAWindowPanelAGroupDrawingAreaACanvas)
{
    Form form("Form9", QStringLiteral("Probe"));
    auto *panel = new Panel(&form, "Panel1", 0, 100, 200, 50);
    auto *surface = new PointerSurface(&form, "Zeichenflaeche", QRect(0, 0, 200, 100), QPoint(100, 50), 25);
    form.show();
    EXPECT_EQ(RoleOf(&form), QAccessible::Window);
    EXPECT_EQ(RoleOf(panel), QAccessible::Grouping);
    EXPECT_EQ(RoleOf(surface), QAccessible::Canvas);
}

// Orca takes a field whose caret or selection moves first for focused already
// and then ignores the focus event: the field's name is never said. Qt tells a
// screen reader of a new focus when the move is done, so while a Tab moves the
// focus nothing moves in the texts: the field reached selects its text, and
// the field left drops its selection, only afterwards.
TEST(FocusSpeech, TextsStayStillWhileTheFocusMovesAndSelectAfterwards)
{
    Form form("Form9", QStringLiteral("Probe"));
    auto *first = new Edit(&form, "Edit1", 10, 10, 80, 23);
    auto *second = new Edit(&form, "Edit2", 10, 40, 80, 23);
    first->setText(QStringLiteral("3x"));
    second->setText(QStringLiteral("-4"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    second->setFocus();
    first->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(first->hasSelectedText());

    for (const auto &[from, to, key] : {std::tuple{first, second, Qt::Key_Tab}, std::tuple{second, first, Qt::Key_Backtab}}) {
        std::vector<std::unique_ptr<QSignalSpy>> moves;
        for (QLineEdit *edit : {first, second}) {
            moves.push_back(std::make_unique<QSignalSpy>(edit, &QLineEdit::selectionChanged));
            moves.push_back(std::make_unique<QSignalSpy>(edit, &QLineEdit::cursorPositionChanged));
        }
        QTest::keyClick(from, key);
        ASSERT_EQ(QApplication::focusWidget(), to);
        for (const auto &spy : moves)
            EXPECT_TRUE(spy->isEmpty()) << "a text moved with the focus";
        // The field left drops its selection quietly: Orca would say "Text ist
        // nicht mehr ausgewählt" after every Tab (Qt tells a screen reader with this signal).
        QSignalSpy dropped(from, &QLineEdit::selectionChanged);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dropped.isEmpty());
        // The selection as always: the field reached is all selected, the one left is not.
        EXPECT_EQ(to->selectedText(), to->text());
        EXPECT_FALSE(from->hasSelectedText());
    }

    // Keys typed at once after the Tab replace the text, as always.
    QTest::keyClick(first, Qt::Key_Tab);
    QTest::keyClicks(second, QStringLiteral("7"));
    EXPECT_EQ(second->text(), QStringLiteral("7"));
}

class GridSpeech : public testing::Test
{
protected:
    void SetUp() override
    {
        form.setClientSize(400, 200);
        grid->setDefaultColWidth(80);
        grid->setDefaultRowHeight(20);
        form.show();
        grid->setFocus();
    }
    // What a screen reader says for a cell.
    QString spoken(int col, int row) const
    {
        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(grid)->tableInterface();
        return table->cellAt(row - 1, col)->text(QAccessible::Name);
    }
    // What a screen reader says for a column's head.
    QString head(int col) const { return grid->horizontalHeaderItem(col)->data(Qt::AccessibleTextRole).toString(); }
    QLineEdit *openEditor(int col, int row)
    {
        grid->setCurrentCell(row - 1, col);
        QTest::keyClick(grid, Qt::Key_F2);
        return qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
    }

    Form form{"Form9", QStringLiteral("Probe")};
    StringGrid *grid = new StringGrid(&form, "StringGrid1", 10, 10, 380, 106, 4, 4, 2, 1);
};

TEST_F(GridSpeech, ACellSaysItsPlaceItsTextOrLeerAndItsVerdictUntilItsTextChanges)
{
    grid->setCell(0, 1, QStringLiteral("-3"));
    grid->setCell(2, 1, QStringLiteral("-17"));
    grid->setCell(3, 1, QStringLiteral("4"));
    grid->setCell(2, 0, QStringLiteral("2x\u00b3 -3(y+2)"));
    EXPECT_EQ(spoken(0, 1), QStringLiteral("Zeile 1, Spalte 1: minus 3"));
    grid->setColumnNames({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("Term 1")});
    EXPECT_EQ(spoken(0, 1), QStringLiteral("Zeile 1, x: minus 3"));
    EXPECT_EQ(spoken(2, 2), QStringLiteral("Zeile 2, Term 1: leer"));
    EXPECT_EQ(spoken(1, 3), QStringLiteral("Zeile 3, y: leer"));
    // A column without a name is named by its number.
    EXPECT_EQ(spoken(3, 1), QStringLiteral("Zeile 1, Spalte 4: 4"));
    // The head names its column and says the term.
    EXPECT_EQ(head(2), QStringLiteral("Term 1: 2 x hoch 3 minus 3 (y+2)"));
    grid->setCell(0, 0, QStringLiteral("x"));
    EXPECT_EQ(head(0), QStringLiteral("x"));
    EXPECT_EQ(head(3), QStringLiteral("Spalte 4"));

    grid->setCellMark(2, 1, Mark::Right);
    grid->setCellMark(3, 1, Mark::Wrong);
    EXPECT_EQ(spoken(2, 1), QStringLiteral("Zeile 1, Term 1: minus 17, richtig"));
    EXPECT_EQ(spoken(3, 1), QStringLiteral("Zeile 1, Spalte 4: 4, falsch"));
    const QColor right = grid->cellColor(2, 1), wrong = grid->cellColor(3, 1);
    EXPECT_GT(right.green(), right.red() + 30);
    EXPECT_GT(wrong.red(), wrong.green() + 30);
    // Fixed cells take no verdict.
    grid->setCellMark(0, 1, Mark::Right);
    EXPECT_EQ(grid->cellMark(0, 1), Mark::None);
    EXPECT_EQ(spoken(0, 1), QStringLiteral("Zeile 1, x: minus 3"));

    grid->setCell(3, 1, QStringLiteral("5"));
    EXPECT_EQ(grid->cellMark(3, 1), Mark::None);
    EXPECT_EQ(spoken(3, 1), QStringLiteral("Zeile 1, Spalte 4: 5"));
    EXPECT_FALSE(grid->cellColor(3, 1).isValid());

    grid->setCellMark(2, 1, Mark::None);
    EXPECT_EQ(spoken(2, 1), QStringLiteral("Zeile 1, Term 1: minus 17"));
    EXPECT_FALSE(grid->cellColor(2, 1).isValid());

    grid->setCell(2, 1, QString());
    EXPECT_EQ(spoken(2, 1), QStringLiteral("Zeile 1, Term 1: leer"));
}

TEST_F(GridSpeech, TheEditorIsNamedByItsCellAndReturnStaysOnTheCell)
{
    QLineEdit *editor = openEditor(3, 2);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->accessibleName(), QStringLiteral("Zeile 2, Spalte 4"));
    QTest::keyClick(editor, Qt::Key_Escape);

    grid->setColumnNames({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("Term 1"), QStringLiteral("Term 2")});
    editor = openEditor(2, 3);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->accessibleName(), QStringLiteral("Zeile 3, Term 1"));

    QTest::keyClicks(editor, QStringLiteral("-8"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->cell(2, 3), QStringLiteral("-8"));
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 2);
    EXPECT_EQ(spoken(2, 3), QStringLiteral("Zeile 3, Term 1: minus 8"));
}

class CrosshairSpeech : public testing::Test
{
protected:
    void SetUp() override
    {
        form.setClientSize(300, 200);
        surface->setSpokenPosition([](QPoint at) { return QStringLiteral("(%1 | %2)").arg(at.x()).arg(at.y()); });
        form.show();
        surface->setFocus();
    }

    Form form{"Form9", QStringLiteral("Probe")};
    PointerSurface *surface = new PointerSurface(&form, "Zeichenflaeche", QRect(0, 0, 300, 150), QPoint(100, 100), 25);
    Edit *other = new Edit(&form, "Edit1", 10, 160, 80, 23);
};

TEST_F(CrosshairSpeech, TheRestingPositionIsSpokenOnceAfterTheKeys)
{
    Announcements listener;
    // An arrow moves one unit of 25 pixels, Shift and an arrow a tenth of it.
    QTest::keyClick(surface, Qt::Key_Right);
    QTest::keyClick(surface, Qt::Key_Right);
    QTest::keyClick(surface, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listener.spoken.empty(); }, 5000));
    QTest::qWait(2 * PointerSurface::kRestMilliseconds);
    EXPECT_EQ(listener.spoken, std::vector<QString>{QStringLiteral("Punkt x gleich 150, y gleich 98")});

    // Marking is spoken at once, and the rest after the press says nothing more.
    listener.spoken.clear();
    QTest::keyClick(surface, Qt::Key_Down);
    QTest::keyClick(surface, Qt::Key_Space);
    EXPECT_EQ(listener.afterEvents(), std::vector<QString>{QStringLiteral("Punkt markiert bei x gleich 150, y gleich 100")});
    QTest::qWait(2 * PointerSurface::kRestMilliseconds);
    EXPECT_EQ(listener.spoken.size(), 1u);

    // Home brings the crosshair home, and the position is spoken as after any move.
    listener.spoken.clear();
    QTest::keyClick(surface, Qt::Key_Home);
    EXPECT_EQ(surface->position(), QPoint(100, 100));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listener.spoken.empty(); }, 5000));
    EXPECT_EQ(listener.spoken, std::vector<QString>{QStringLiteral("Punkt x gleich 100, y gleich 100")});

    // Without the focus the crosshair stays silent.
    listener.spoken.clear();
    QTest::keyClick(surface, Qt::Key_Left);
    other->setFocus();
    QTest::qWait(2 * PointerSurface::kRestMilliseconds);
    EXPECT_TRUE(listener.spoken.empty());
}

} // namespace
