#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

class QLineEdit;
class StringGrid;

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

// Creates the program's five windows for one test, and replaces the
// millisecond clock by a fixed tick so that every task is reproducible.
class ProgramTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The clock reads this value from now on.
    void setTick(std::uint32_t tick);
    // Sets the clock to the first value whose seeding makes `draws` hold
    // (`draws` repeats the program's draws) and gives that value.
    std::uint32_t tickWhere(const std::function<bool()> &draws);

private:
    std::uint32_t m_tick = 12345;
};

// The program with its user data (the record of practice) in a folder of the
// test's own, empty at the start: XDG_DATA_HOME points there until TearDown.
class OwnDataHomeTest : public ProgramTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    QTemporaryDir m_dir;

private:
    QByteArray m_dataHome;
};

// The child of the given name and type, or a failed assertion.
template <typename T> T *Child(QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Runs `opener`, which shows a window modally, and `whileOpen` once the modal
// window is up; then closes it. A safety timer ends a modal loop that a failing
// test left open, so no test can hang.
void WhileModal(const std::function<void()> &opener, const std::function<void(QWidget *modal)> &whileOpen);

// Clicks a button by its objectName.
void Click(QWidget *parent, const char *name);
// Whether an edit field shows the whole of its text, none of it scrolled away.
bool ShowsWholeText(const QLineEdit *field);
// Replaces the text of an edit field as if the pupil had typed it.
void Type(QWidget *parent, const char *name, const QString &text);
// What the pupil does in a value table: picks the cell (column col, row 1 to 3 below
// the head), opens its editor with F2, replaces the text and confirms with Return.
void TypeInCell(StringGrid *grid, int col, int row, const QString &text);
