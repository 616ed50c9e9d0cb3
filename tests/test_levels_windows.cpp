// The level in every trainer window: each draws from the level chosen for it, a task
// on display keeps its level, the choice is kept and read back, and the equation
// worksheet at schwer has the rows its worked solution needs.
#include "support.h"

#include "helpers/linearreader.h"
#include "rules/graph.h"
#include "rules/hints_equation.h"
#include "rules/slope.h"
#include "settings/settings.h"
#include "trainers/levelchoice.h"
#include "trainers/registry.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/controls.h"
#include "widgets/stringgrid.h"

#include <QComboBox>
#include <QSettings>
#include <QTest>
#include <QTemporaryDir>

namespace {

using LevelWindowTest = ProgramTest;

constexpr int kTasks = 200;

TEST_F(LevelWindowTest, TheEquationTrainerDrawsAtTheChosenLevel)
{
    EXPECT_EQ(Form2->levelChoice->box()->currentText(), "mittel");
    ChooseLevel(trainer::kEquations, Level::Easy);
    EXPECT_EQ(Form2->levelChoice->box()->currentText(), "leicht");
    for (int i = 0; i < kTasks; ++i) {
        Click(Form2, "Button2");
        ASSERT_EQ(unit2::level, Level::Easy);
        EXPECT_TRUE(unit2::C == 0 && unit2::A >= 2 && unit2::A <= 9 && unit2::B != 0);
        // x on one side only, written as a teacher writes it: "2x + 3 = 7".
        EXPECT_EQ(Form2->Label3->caption(), QString::number(unit2::D).replace('-', QStringLiteral("−")));
        EXPECT_EQ(Form2->rowCount(), 4);
    }
    // The task on display keeps its level; the next one takes the new level.
    const std::int32_t a = unit2::A;
    ChooseLevel(trainer::kEquations, Level::Hard);
    EXPECT_EQ(unit2::A, a);
    EXPECT_FALSE(unit2::hard);
    Click(Form2, "Button2");
    ASSERT_TRUE(unit2::hard);
    EXPECT_EQ(unit2::A, 0);
}

TEST_F(LevelWindowTest, AtSchwerTheWorkedSolutionIsRightOnRowsItNeeds)
{
    ChooseLevel(trainer::kEquations, Level::Hard);
    Form2->show();
    const QPoint buttonAtFourRows = Form2->Button1->pos();
    for (int i = 0; i < 1000; ++i) {
        Click(Form2, "Button2");
        ASSERT_TRUE(unit2::hard);
        const int rows = Form2->rowCount();
        ASSERT_EQ(rows, static_cast<int>(WorksheetRowsFor(*unit2::hard)));
        // The task's sides stand clear of the "=" and the "/" beside them.
        EXPECT_LT(Form2->Label1->geometry().right(), Form2->Label2->x()) << Form2->Label1->caption().toStdString();
        EXPECT_LT(Form2->Label3->geometry().right(), Form2->Label6->x()) << Form2->Label3->caption().toStdString();
        // Laid out as the rows above: 48 pixels a row, the buttons below the last.
        EXPECT_EQ(Form2->Button1->pos(), buttonAtFourRows + QPoint(0, 48 * (rows - 4)));
        EXPECT_EQ(Form2->height(), TForm2::kClientSize.height() + 48 * (rows - 4));
        Click(Form2, "Loesungsweg");
        Click(Form2, "Button1");
        ASSERT_TRUE(Form2->Label10->caption().startsWith("Alles richtig."))
            << EquationText(*unit2::hard) << ": " << Form2->Label10->caption().toStdString();
        // The last row is left for the pupil's own way.
        const QString last = QString::number(11 + (rows - 5) * 3);
        if (rows > 4) {
            EXPECT_TRUE(Child<Edit>(Form2, qPrintable("Edit" + last))->text().isEmpty());
        }
    }
    // Back at mittel the window is as it always was.
    ChooseLevel(trainer::kEquations, Level::Medium);
    Click(Form2, "Button2");
    EXPECT_EQ(Form2->rowCount(), 4);
    EXPECT_EQ(Form2->Button1->pos(), buttonAtFourRows);
    EXPECT_EQ(Form2->size(), TForm2::kClientSize);
    EXPECT_TRUE(Form2->Label1->caption().contains('x'));
}

TEST_F(LevelWindowTest, EveryOtherTrainerDrawsAtItsLevel)
{
    for (Level level : kLevels)
        for (const TrainerEntry &entry : Trainers())
            ChooseLevel(entry.id, level);
    ChooseLevel(trainer::kSubstitution, Level::Easy);
    for (int i = 0; i < kTasks; ++i) {
        Click(Form3, "Button2");
        for (int row = 1; row <= 3; ++row)
            for (int col = 0; col <= 1; ++col) {
                const int v = Form3->StringGrid1->cell(col, row).toInt();
                EXPECT_TRUE(v >= 0 && v <= 5) << v;
            }
    }

    Form4->enterMode(unit4::Mode::TwoPoints);
    EXPECT_EQ(Form4->levelChoice->box()->currentText(), "schwer");
    for (int i = 0; i < kTasks; ++i) {
        setTick(i + 1);
        Click(Form4, "Button3");
        EXPECT_NE(SlopeThrough(unit4::PointP, unit4::PointQ).Den(), 1);
    }
    Form4->enterMode(unit4::Mode::Proportional);
    for (int i = 0; i < kTasks; ++i) {
        setTick(i + 1);
        Click(Form4, "Button3");
        EXPECT_GT(unit4::OriginLine.m.Den(), 1);
    }
    ChooseLevel(trainer::kGraph, Level::Easy);
    Form4->enterMode(unit4::Mode::Graph);
    auto *items = Form4->levelChoice->box();
    EXPECT_EQ(items->currentText(), "leicht");
    for (int i = 0; i < kTasks; ++i) {
        setTick(i + 1);
        Click(Form4, "Button3");
        EXPECT_TRUE(unit4::M.Den() == 1 && std::abs(unit4::M.Num()) <= 3 && std::abs(Form4->C) <= 3);
    }
    ChooseLevel(trainer::kGraph, Level::Hard);
    EXPECT_EQ(Form4->levelChoice->level(), Level::Hard);

    ChooseLevel(trainer::kSlope, Level::Easy);
    Form5->enterMode(unit5::Mode::Slope);
    for (int i = 0; i < kTasks; ++i) {
        Click(Form5, "Button3");
        EXPECT_GT(Form5->Q.X, Form5->P.X);
        EXPECT_EQ(SlopeThrough(Form5->P, Form5->Q).Den(), 1);
    }
    Form5->enterMode(unit5::Mode::Intercept);
    EXPECT_EQ(Form5->levelChoice->box()->currentText(), "schwer");
    for (int i = 0; i < kTasks; ++i) {
        Click(Form5, "Button3");
        EXPECT_NE(LineThroughPoints(Form5->P, Form5->Q).b.Den(), 1);
    }
}

TEST_F(LevelWindowTest, TheChoiceIsTakenByKeyboardAndKept)
{
    std::vector<std::pair<QString, Level>> kept;
    SetLevelKeeper([&kept](const QString &trainer, Level level) { kept.push_back({trainer, level}); });
    QComboBox *box = Form3->levelChoice->box();
    EXPECT_EQ(box->accessibleName(), "Stufe");
    EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(Form3->levelChoice->label()->buddy(), box);
    Form3->show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(ChosenLevel(trainer::kSubstitution), Level::Hard);
    EXPECT_EQ(kept, (std::vector<std::pair<QString, Level>>{{trainer::kSubstitution, Level::Hard}}));
    Form3->hide();

    // Kept in the settings file, read back; a value that is no level is mittel.
    QTemporaryDir dir;
    const QString path = dir.filePath("Quadrilo.conf");
    Settings settings;
    settings.levels = {{trainer::kEquations, Level::Hard}, {trainer::kSlope, Level::Easy}};
    ASSERT_TRUE(WriteSettings(path, settings));
    EXPECT_EQ(ReadSettings(path).levels, settings.levels);
    {
        QSettings file(path, QSettings::IniFormat);
        file.setValue("level/einsetzen", "sehr schwer");
    }
    EXPECT_EQ(ReadSettings(path).levels, settings.levels);
    settings.levels.remove(trainer::kSlope);
    ASSERT_TRUE(WriteSettings(path, settings));
    EXPECT_EQ(ReadSettings(path).levels, settings.levels);
}
} // namespace
