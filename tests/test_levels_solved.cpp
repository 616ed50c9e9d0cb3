// Every trainer at every level in its real window: the worked solution checked is all
// right and names no mistake, and so are the hints' results typed in as a pupil types
// them. The combinations that other tests already work through a thousand times
// (equations at schwer, value tables at leicht and schwer, the graph modes at schwer)
// are left to them.
#include "support.h"

#include "helpers/chance.h"
#include "helpers/plane.h"
#include "rules/levels.h"
#include "trainers/hinthelp.h"
#include "trainers/levelchoice.h"
#include "trainers/practice.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/controls.h"
#include "widgets/stringgrid.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

using SolvedTest = ProgramTest;

// The record's view of the task on display: what its checks named.
struct KeptTask final : PracticeRecord {
    PracticeTask last;
    void save(const PracticeTask &task) override { last = task; }
    qint64 pupil() const override { return 0; }
};

QString Tipp(HintHelp *help) { return help->tipp()->caption(); }

// The hints after three presses, each without its "Hinweis n/3: ".
QStringList HintLines(QWidget *form, HintHelp *help)
{
    for (int press = 0; press < 3; ++press)
        Click(form, "Hinweis");
    QStringList lines = Tipp(help).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.section(QStringLiteral(": "), 1);
    return lines;
}

// As a pupil types it: "-" for "−", no brackets around a number.
QString Typed(QString text)
{
    return text.replace(QChar(0x2212), QLatin1Char('-')).remove(QLatin1Char('(')).remove(QLatin1Char(')')).trimmed();
}

// What follows the last " = ": "m = 3 : 2 = 3/2" gives "3/2".
QString Result(const QString &hint) { return Typed(hint.section(QStringLiteral(" = "), -1)); }

// The points "(0 | −1)" a hint names, in pixels of the graph window.
std::vector<QPoint> PointsNamed(const QString &hint)
{
    static const QRegularExpression point(QStringLiteral("\\((−?\\d+) \\| (−?\\d+)\\)"));
    std::vector<QPoint> pixels;
    for (const QRegularExpressionMatch &m : point.globalMatch(hint)) {
        const int x = Typed(m.captured(1)).toInt(), y = Typed(m.captured(2)).toInt();
        pixels.push_back({plane::PixelX(x), plane::PixelY(y)});
    }
    return pixels;
}

void ClickAll(const std::vector<QPoint> &pixels)
{
    for (const QPoint &p : pixels)
        QTest::mouseClick(Form4, Qt::LeftButton, Qt::NoModifier, p);
}

// A trainer's window as the test drives it.
struct Driver {
    const char *trainer;
    std::function<void()> enter;
    QWidget *(*form)();
    const char *newTask, *check;
    // The verdict says everything is right, and the tip says nothing more than a right answer earns.
    std::function<bool()> allRight;
    // Types in what the hints give, until the task is solved.
    std::function<void()> typeHints;
};

// The worksheet's fields of a row: 0 is the task's own row, which has a step only.
const char *StepField(int row)
{
    static const char *steps[] = {"Edit1", "Edit4", "Edit7", "Edit10", "Edit13", "Edit16", "Edit19"};
    return steps[row];
}
QByteArray SideField(int row, int side)
{
    const int first = row <= 3 ? 2 + (row - 1) * 3 : 11 + (row - 4) * 3;
    return "Edit" + QByteArray::number(first + side);
}

void EquationHints()
{
    for (int row = 1; row < Form2->rowCount(); ++row) {
        const QStringList hints = HintLines(Form2, Form2->help);
        if (hints.size() < 3)
            return;  // solved: the window says so instead of a hint
        const QString head = QStringLiteral("Rechne | ");
        if (!hints[1].startsWith(head))
            return;
        QString step = hints[1].mid(head.size());
        step = step.startsWith(QLatin1Char('T')) ? QStringLiteral("T") : step.chopped(1);
        Type(Form2, StepField(row - 1), step);
        const qsizetype eq = hints[2].indexOf(QStringLiteral(" = "));
        ASSERT_GT(eq, 0) << hints[2].toStdString();
        Type(Form2, SideField(row, 0).constData(), hints[2].left(eq));
        Type(Form2, SideField(row, 1).constData(), hints[2].mid(eq + 3));
    }
}


void TableHints()
{
    static const QRegularExpression cell(QStringLiteral("^Zeile (\\d), Term (\\d): "));
    for (int n = 0; n < 6; ++n) {
        const QStringList hints = HintLines(Form3, Form3->help);
        ASSERT_EQ(hints.size(), 3) << Tipp(Form3->help).toStdString();
        const QRegularExpressionMatch named = cell.match(hints[0]);
        ASSERT_TRUE(named.hasMatch()) << hints[0].toStdString();
        TypeInCell(Form3->StringGrid1, 1 + named.captured(2).toInt(), named.captured(1).toInt(), Result(hints[2]));
    }
}

bool GraphRight()
{
    const std::string verdict = Form4->Label1->caption().toStdString();
    return verdict.find("richtig") != std::string::npos && verdict.find("falsch") == std::string::npos
           && Tipp(Form4->help).isEmpty();
}

QWidget *F2() { return Form2; }
QWidget *F3() { return Form3; }
QWidget *F4() { return Form4; }
QWidget *F5() { return Form5; }

const Driver &DriverOf(const char *trainer)
{
    using unit4::Mode;
    static const Driver drivers[] = {
        {trainer::kEquations, [] {}, F2, "Button2", "Button1",
         [] { return Form2->Label10->caption().startsWith(QStringLiteral("Alles richtig.")); }, EquationHints},
        {trainer::kSubstitution, [] {}, F3, "Button2", "Button1",
         [] { return Form3->Label1->caption() == QStringLiteral("6 von 6 Werten richtig.") && Tipp(Form3->help).isEmpty(); },
         TableHints},
        {trainer::kGraph, [] { Form4->enterMode(Mode::Graph); }, F4, "Button3", "Button2", GraphRight,
         [] { ClickAll(PointsNamed(HintLines(Form4, Form4->help).value(2))); }},
        {trainer::kFunctionEquation, [] { Form4->enterMode(Mode::Equation); }, F4, "Button3", "Button2", GraphRight,
         [] {
             // "m = Δy : Δx = 3 : 4 = 3/4, c = 2"
             const QString third = HintLines(Form4, Form4->help).value(2);
             Type(Form4, "Edit1", Result(third.section(QStringLiteral(", c = "), 0, 0)));
             Type(Form4, "Edit2", Typed(third.section(QStringLiteral(", c = "), 1)));
         }},
        {trainer::kTwoPoints, [] { Form4->enterMode(Mode::TwoPoints); }, F4, "Button3", "Button2", GraphRight,
         [] {
             // "m = … = 3/2", then "c = … = −5/2, also y(x) = 3/2 x − 5/2"
             const QStringList hints = HintLines(Form4, Form4->help);
             Type(Form4, "Edit1", Result(hints.value(1)));
             Type(Form4, "Edit2", Result(hints.value(2).section(QStringLiteral(", also "), 0, 0)));
         }},
        {trainer::kProportional, [] { Form4->enterMode(Mode::Proportional); }, F4, "Button3", "Button2", GraphRight,
         [] {
             const QString third = HintLines(Form4, Form4->help).value(2);
             if (unit4::OriginLine.drawing)
                 ClickAll(PointsNamed(third));  // "Klicke den Punkt (2 | 3) an."
             else
                 Type(Form4, "Edit1", Result(third));
         }},
        {trainer::kSlope, [] { Form5->enterMode(unit5::Mode::Slope); }, F5, "Button3", "Button2",
         [] {
             return Form5->Label5->caption()
                        == QStringLiteral("Der Zaehler ist richtig. Der Nenner ist richtig. Die Steigung (m) ist richtig.")
                    && Tipp(Form5->help).isEmpty();
         },
         [] {
             // "m = 3 : (−2) = −3/2"
             const QString third = HintLines(Form5, Form5->help).value(2);
             const QString quotient = third.section(QStringLiteral(" = "), 1, 1);
             Type(Form5, "Edit2", Typed(quotient.section(QStringLiteral(" : "), 0, 0)));
             Type(Form5, "Edit3", Typed(quotient.section(QStringLiteral(" : "), 1)));
             Type(Form5, "Edit1", Result(third));
         }},
        {trainer::kIntercept, [] { Form5->enterMode(unit5::Mode::Intercept); }, F5, "Button3", "Button2",
         [] { return Tipp(Form5->help) == QStringLiteral("Der y-Achsenabschnitt ist richtig."); },
         [] { Type(Form5, "Edit1", Result(HintLines(Form5, Form5->help).value(2))); }},
    };
    for (const Driver &d : drivers)
        if (std::string(d.trainer) == trainer)
            return d;
    ADD_FAILURE() << "no driver for " << trainer;
    return drivers[0];
}

struct Case {
    const char *trainer;
    Level level;
    int worked;  // tasks solved by "Lösungs&weg", then "&Prüfen"
    int hinted;  // tasks solved by the hints typed in
};

TEST_F(SolvedTest, EveryTrainerAtEveryLevelIsRightWithItsWorkedSolutionAndItsHints)
{
    using L = Level;
    using namespace trainer;
    const Case cases[] = {
        {kEquations, L::Easy, 1000, 200},       {kEquations, L::Medium, 1000, 200},
        {kEquations, L::Hard, 0, 200},          {kSubstitution, L::Easy, 0, 200},
        {kSubstitution, L::Medium, 1000, 200},  {kGraph, L::Easy, 1000, 200},
        {kGraph, L::Medium, 1000, 200},         {kFunctionEquation, L::Easy, 1000, 200},
        {kFunctionEquation, L::Medium, 1000, 200}, {kTwoPoints, L::Easy, 1000, 200},
        {kTwoPoints, L::Medium, 1000, 200},     {kTwoPoints, L::Hard, 1000, 200},
        {kProportional, L::Easy, 1000, 200},    {kProportional, L::Medium, 1000, 200},
        {kProportional, L::Hard, 1000, 200},    {kSlope, L::Easy, 1000, 200},
        {kSlope, L::Medium, 1000, 200},         {kSlope, L::Hard, 1000, 200},
        {kIntercept, L::Easy, 1000, 200},       {kIntercept, L::Medium, 1000, 200},
        {kIntercept, L::Hard, 1000, 200},
    };
    KeptTask kept;
    SetPracticeRecord(&kept);
    for (const Case &c : cases) {
        const Driver &d = DriverOf(c.trainer);
        ChooseLevel(QString::fromLatin1(c.trainer), c.level);
        QWidget *form = d.form();
        d.enter();
        form->show();
        const std::string where = std::string(c.trainer) + " " + LevelName(c.level);
        for (int i = 0; i < c.worked + c.hinted; ++i) {
            setTick(static_cast<std::uint32_t>(i + 1));
            Reseed();
            Click(form, d.newTask);
            const bool byHints = i >= c.worked;
            if (byHints) {
                d.typeHints();
                if (HasFatalFailure())
                    return;
            } else {
                Click(form, "Loesungsweg");
            }
            Click(form, d.check);
            ASSERT_TRUE(d.allRight()) << where << (byHints ? ", hints" : ", worked solution") << ", tick " << i + 1;
            EXPECT_EQ(kept.last.level.toStdString(), LevelName(c.level)) << where;
            EXPECT_GE(kept.last.progress.checks, 1) << where;
            ASSERT_EQ(kept.last.progress.firstMistake, "") << where << ", tick " << i + 1;
        }
        form->hide();
    }
    SetPracticeRecord(nullptr);
}
} // namespace
