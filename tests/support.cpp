/*
 * Builds and tears down the program's windows around a test under a fixed clock, and drives them
 * with simulated keys and clicks. SetUp and TearDown mirror each other: the tick source goes in
 * before the forms are made and comes out after they are destroyed. WhileModal arms its callback
 * before the opener blocks in the modal loop, and the callback acts from inside that loop.
 */
#include "support.h"

#include "app/startup.h"
#include "helpers/chance.h"
#include "record/progress.h"
#include "widgets/stringgrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

void ProgramTest::SetUp()
{
    SetTickSource([this] { return m_tick; });
    CreateForms();
}

void ProgramTest::TearDown()
{
    DestroyForms();
    CloseProgress();
    // The tick source captures this fixture, so it must be cleared before the fixture goes.
    SetTickSource({});
}

void OwnDataHomeTest::SetUp()
{
    m_dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_dir.path().toLocal8Bit());
    // The variable is set before the base class creates the forms and restored after it has closed
    // the record, so both run against the test's folder.
    ProgramTest::SetUp();
}

void OwnDataHomeTest::TearDown()
{
    ProgramTest::TearDown();
    qputenv("XDG_DATA_HOME", m_dataHome);
}

void ProgramTest::setTick(std::uint32_t tick) { m_tick = tick; }

std::uint32_t ProgramTest::tickWhere(const std::function<bool()> &draws)
{
    // On success the clock stays at the tick found, but the generator has already given out the
    // values draws took; call Reseed() to get them again. On failure 0 comes back with the clock
    // at 99999.
    for (std::uint32_t tick = 1; tick < 100000; ++tick) {
        setTick(tick);
        Reseed();
        if (draws())
            return tick;
    }
    ADD_FAILURE() << "no clock value gives these draws";
    return 0;
}

void WhileModal(const std::function<void()> &opener, const std::function<void(QWidget *modal)> &whileOpen)
{
    bool ran = false;
    QObject guard;  // ends both timers' reach when this function returns
    QTimer::singleShot(0, &guard, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        ran = true;
        EXPECT_NE(modal, nullptr) << "no window was shown modally";
        if (!modal)
            return;
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        // An ASSERT that fails in the callback leaves the callback alone, so close() is still
        // reached and the opener returns.
        whileOpen(modal);
        modal->close();
    });
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, &guard, [] {
        ADD_FAILURE() << "modal window still open after 10 s";
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    safety.start(10000);
    opener();
    EXPECT_TRUE(ran);
}

void Click(QWidget *parent, const char *name)
{
    if (auto *button = Child<QAbstractButton>(parent, name))
        QTest::mouseClick(button, Qt::LeftButton);
}

bool ShowsWholeText(const QLineEdit *field)
{
    // The frame and the line edit's own margin of a few pixels on each side.
    constexpr int kFrameAndMargin = 6;
    const QMargins margins = field->textMargins();
    const int room = field->width() - margins.left() - margins.right() - kFrameAndMargin;
    return field->fontMetrics().horizontalAdvance(field->text()) <= room;
}

void Type(QWidget *parent, const char *name, const QString &text)
{
    if (auto *edit = Child<QLineEdit>(parent, name)) {
        edit->clear();
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80)
                QTest::keyClick(edit, ch.toLatin1());
            else  // QTest knows keys for ASCII only; "−" and "·" come as typed text
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

void TypeInCell(StringGrid *grid, int col, int row, const QString &text)
{
    grid->setFocus();
    // The head counts as row 0 for callers but not for setCurrentCell.
    grid->setCurrentCell(row - 1, col);
    QTest::keyClick(grid, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
    ASSERT_NE(editor, nullptr) << "no editor for cell " << col << "," << row;
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text to the cell from the event loop.
    QCoreApplication::processEvents();
}
