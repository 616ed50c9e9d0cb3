// The level in every trainer window: each draws from the level chosen for it, a task
// on display keeps its level, the choice is kept and read back, and the equation
// worksheet at schwer has the rows its worked solution needs.
#include "support.h"

#include "helpers/linearreader.h"
#include "helpers/plane.h"
#include "rules/graph.h"
#include "rules/hints_equation.h"
#include "rules/notation.h"
#include "rules/slope.h"
#include "rules/taskvalue.h"
#include "settings/settings.h"
#include "trainers/captions.h"
#include "trainers/hinthelp.h"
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
#include <QStandardItemModel>
#include <QTest>
#include <QTemporaryDir>

#include <set>

namespace {

using LevelWindowTest = ProgramTest;

constexpr int kTasks = 200;
// The tasks a schwer mode of the graph window is worked through, as the worked solution and the hints give them.
constexpr int kWorkedTasks = 1000;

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

std::string Tipp4() { return Form4->help->tipp()->caption().toStdString(); }

QPoint PixelOf(TPoint units) { return {plane::PixelX(units.X), plane::PixelY(units.Y)}; }

void ClickUnits(TPoint at) { QTest::mouseClick(Form4, Qt::LeftButton, Qt::NoModifier, PixelOf(at)); }

// "Hinweis 3/3: m = Δy : Δx = 3 : 4 = 3/4, c = 2" gives "3/4" and "2".
std::pair<QString, QString> SlopeAndIntercept(const std::string &tipp)
{
    const QString hint = QString::fromStdString(tipp).section(QLatin1Char('\n'), -1);
    const QString slope = hint.section(QStringLiteral(", c = "), 0, 0).section(QStringLiteral(" = "), -1);
    return {slope, hint.section(QStringLiteral(", c = "), 1)};
}

// At schwer both modes of the graph window set lines with fractional slopes: the points
// and numbers that the third hint gives, and the worked solution, are judged right; the
// typical wrong answers are not, and their mistake is named.
TEST_F(LevelWindowTest, AtSchwerTheGraphModesSetAndJudgeFractionalSlopes)
{
    const QString allRight = QStringLiteral("Der 1. Punkt ist richtig und 2. Punkt ist richtig");
    ChooseLevel(trainer::kGraph, Level::Hard);
    ChooseLevel(trainer::kFunctionEquation, Level::Hard);
    Form4->show();
    Form4->enterMode(unit4::Mode::Graph);
    auto *items = qobject_cast<QStandardItemModel *>(Form4->levelChoice->box()->model());
    ASSERT_TRUE(items);
    EXPECT_TRUE(items->item(2)->isEnabled());
    EXPECT_EQ(Form4->levelChoice->box()->currentText(), "schwer");
    std::set<std::pair<std::int64_t, std::int64_t>> slopes;
    for (int i = 0; i < kWorkedTasks; ++i) {
        setTick(static_cast<std::uint32_t>(i + 1));
        Click(Form4, "Button3");
        const Rational m = unit4::M;
        const std::int32_t c = Form4->C;
        slopes.insert({m.Num(), m.Den()});
        ASSERT_TRUE(m.Den() >= 2 && m.Den() <= 4) << RationalText(m);
        ASSERT_EQ(Form4->Label3->caption(), unit4::LineText({m, Rational(c)}));
        const TPoint start{0, c}, next{static_cast<std::int32_t>(m.Den()), c + static_cast<std::int32_t>(m.Num())};
        for (int press = 0; press < 3; ++press)
            Click(Form4, "Hinweis");
        ASSERT_TRUE(QString::fromStdString(Tipp4()).endsWith(QStringLiteral("Klicke zum Beispiel %1 und %2 an.")
                                                                  .arg(Caption(PointText(start)), Caption(PointText(next)))))
            << Tipp4();
        ClickUnits(start);
        ClickUnits(next);
        Click(Form4, "Button2");
        ASSERT_EQ(Form4->Label1->caption(), allRight);
        EXPECT_EQ(Tipp4(), "");
        // One to the right and the numerator up: the denominator lost.
        ClickUnits(start);
        ClickUnits({1, c + static_cast<std::int32_t>(m.Num())});
        Click(Form4, "Button2");
        ASSERT_TRUE(Form4->Label1->caption().contains(QStringLiteral("falsch"))) << Form4->Label1->caption().toStdString();
        EXPECT_EQ(Tipp4().rfind("Der Nenner der Steigung fehlt: m = ", 0), 0u) << Tipp4();
        Click(Form4, "Loesungsweg");
        Click(Form4, "Button2");
        ASSERT_EQ(Form4->Label1->caption(), allRight);
        EXPECT_EQ(Tipp4(), "");
    }
    EXPECT_EQ(slopes.size(), 20u) << "every slope of the level";

    Form4->enterMode(unit4::Mode::Equation);
    const QString bothRight = QStringLiteral("Die Steigung ist richtig und der y-Achsenabschnitt ist richtig");
    for (int i = 0; i < kWorkedTasks; ++i) {
        setTick(static_cast<std::uint32_t>(i + 1));
        Click(Form4, "Button3");
        const Rational m = unit4::X1;
        ASSERT_TRUE(m.Den() >= 2 && m.Den() <= 4) << RationalText(m);
        // The line passes the lattice point (q | c + p), a pixel at most off where its ends are rounded.
        const QPoint next = PixelOf({static_cast<std::int32_t>(m.Den()), Form4->YA + static_cast<std::int32_t>(m.Num())});
        bool black = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                black = black || Form4->canvas().pixelColor(next.x() + dx, next.y() + dy) == QColor(Qt::black);
        EXPECT_TRUE(black) << RationalText(m) << " " << Form4->YA;
        for (int press = 0; press < 3; ++press)
            Click(Form4, "Hinweis");
        const auto [slope, intercept] = SlopeAndIntercept(Tipp4());
        Type(Form4, "Edit1", slope);
        Type(Form4, "Edit2", intercept);
        Click(Form4, "Button2");
        ASSERT_EQ(Form4->Label1->caption(), bothRight) << Tipp4();
        EXPECT_EQ(Tipp4(), "");
        // Two decimals: the slope exactly for halves and quarters, rounded for thirds.
        const QString decimal = QString::number(static_cast<double>(m.Num()) / static_cast<double>(m.Den()), 'f', 2)
                                    .replace(QLatin1Char('.'), QLatin1Char(','));
        Type(Form4, "Edit1", decimal);
        Click(Form4, "Button2");
        if (m.Den() == 3) {
            ASSERT_TRUE(Form4->Label1->caption().startsWith(QStringLiteral("Die Steigung ist falsch"))) << decimal.toStdString();
            EXPECT_NE(Tipp4().find("ist gerundet"), std::string::npos) << Tipp4();
        } else {
            ASSERT_EQ(Form4->Label1->caption(), bothRight) << decimal.toStdString();
        }
        Type(Form4, "Edit1", Caption(RationalText(*Div(Rational(1), m))));
        Click(Form4, "Button2");
        ASSERT_TRUE(Form4->Label1->caption().startsWith(QStringLiteral("Die Steigung ist falsch")));
        EXPECT_EQ(Tipp4(), "Zähler und Nenner sind vertauscht: m = Δy : Δx.");
        Click(Form4, "Loesungsweg");
        EXPECT_TRUE(ShowsWholeText(Form4->Edit1)) << Form4->Edit1->text().toStdString();
        Click(Form4, "Button2");
        ASSERT_EQ(Form4->Label1->caption(), bothRight);
        EXPECT_EQ(Tipp4(), "");
    }
    Form4->hide();

    // A task set from its kept value shows its fraction.
    Form4->enterMode(unit4::Mode::Graph);
    ASSERT_TRUE(Trainer(trainer::kGraph).setTask(*TaskFromValue("graph -3 4 2"), Level::Hard));
    EXPECT_EQ(Form4->Label3->caption(), "y(x) = -3/4 x + 2");
    EXPECT_EQ(unit4::M, *Rational::Make(-3, 4));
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
