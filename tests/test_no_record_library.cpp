// The program started where its record's library is missing: this test is
// built in a folder of its own, without the program's libraries beside it.

#include "support.h"

#include "announcements.h"
#include "app/startup.h"
#include "app/unit1.h"
#include "record/progress.h"
#include "trainers/unit2.h"
#include "widgets/controls.h"
#include "widgets/tile.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

namespace {

using WithoutRecordLibrary = OwnDataHomeTest;

TEST_F(WithoutRecordLibrary, PracticeGoesOnUncountedAndTheStartPageSaysWhyOnce)
{
    Announcements heard;
    Form1->hide();
    Form1->completeStartAfterFirstPaint(UserProgressPath());
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->messageLabel->isVisible(); }, 5000));
    EXPECT_EQ(Progress(), nullptr);
    const QString missing = QStringLiteral("Quadrilo kann den Fortschritt nicht speichern: Ein Teil des Programms "
                                           "(libquadrilo-record.so) fehlt oder lässt sich nicht laden.");
    EXPECT_EQ(Form1->messageLabel->text(), missing);
    EXPECT_EQ(heard.afterEvents(), std::vector<QString>{missing});
    // Nothing to show, save or clear; the worksheets need no record.
    EXPECT_FALSE(Form1->progressButton->isEnabled());
    EXPECT_FALSE(Form1->saveProgressButton->isEnabled());
    EXPECT_FALSE(Form1->clearProgressButton->isEnabled());
    EXPECT_TRUE(Form1->worksheetButton->isEnabled());

    // A task is set and checked as ever, counted nowhere, and the news is not told again.
    WhileModal([] { QTest::mouseClick(Form1->equationsTile, Qt::LeftButton); },
               [](QWidget *) {
                   Form2->wholeSolutionsOnly = true;
                   Click(Form2, "Button2");
                   Type(Form2, "Edit2", QStringLiteral("x"));
                   Type(Form2, "Edit3", QString::number((unit2::D - unit2::B) / (unit2::A - unit2::C)));
                   Click(Form2, "Button1");
                   EXPECT_TRUE(Form2->Label10->caption().startsWith("Alles richtig."));
               });
    EXPECT_EQ(Form1->equationsTile->detail(), "");
    EXPECT_FALSE(Form1->pupilLabel->isVisible());
    EXPECT_EQ(heard.afterEvents().size(), 1u);
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

} // namespace
