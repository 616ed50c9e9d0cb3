// Worksheets in the program: their tasks come from the trainers' own draws, the
// dialog writes and prints them.
#include "announcements.h"
#include "support.h"

#include "helpers/chance.h"
#include "helpers/wholesolution.h"
#include "rules/graph.h"
#include "rules/hints_table.h"
#include "rules/levels.h"
#include "rules/notation.h"
#include "rules/table.h"
#include "rules/tasks.h"
#include "trainers/captions.h"
#include "trainers/drawingdescription.h"
#include "trainers/hinthelp.h"
#include "trainers/levelchoice.h"
#include "trainers/registry.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/controls.h"
#include "widgets/stringgrid.h"
#include "settings/settings.h"
#include "worksheets/sheet.h"
#include "worksheets/sheetcommand.h"
#include "worksheets/sheetdialog.h"
#include "worksheets/sheetpaint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QApplication>
#include <QImage>
#include <QRegularExpression>

#include <set>

namespace {
// The number is also written out in expected texts, "Arbeitsblatt-steigung-4711.pdf" and "Version
// 4711", so a change here has to be made there too. It must lie within the versions the dialog's
// number field accepts, 1 to 9999, because tests type it into that field.
constexpr int kVersion = 4711;

// Fixture for tests that drive the program's windows or dialog next to the sheet. Tests that need
// neither are written as plain TEST(Sheet, …).
class SheetTest : public ProgramTest
{
protected:
    // Seeds the trainers' random source as the sheet's version seeds the sheet's.
    void seedWithVersion()
    {
        // The tick goes first because Reseed takes its seed from it; the other way round the
        // trainers would start from whatever tick was set before.
        setTick(kVersion);
        Reseed();
    }
};

QString PdfText(const QString &path)
{
    // "-" sends the text to standard output, and -raw keeps the order in which the page was
    // written instead of imitating its layout. A run that takes over 20 seconds marks the test as
    // failed, but the function still returns what was read.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(20000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The tasks of a sheet of one group.
std::vector<SheetTask> Tasks(const char *id, int count, int version = kVersion, bool whole = false)
{
    // The sheet is a temporary, so its tasks are copied out before it goes. Callers can therefore
    // loop over the result directly.
    return MakeSheet(Trainer(id), count, version, whole).groups.at(0).tasks;
}

// The two points as the sheet writes them.
QString Points(unit5::TPoint p, unit5::TPoint q)
{
    // Goes through the same Caption and point notation as the program's own texts, so a test can
    // compare it for equality with a task's first text line.
    return Caption(NamedPointNotation("P", {p.X, p.Y}) + " und " + NamedPointNotation("Q", {q.X, q.Y}));
}

// The first line a picture draws, and its points.
std::optional<Linear> LineOf(const picture::Picture &shown)
{
    // get_if gives null for an element of another kind, and the loop returns at the first match.
    // Without a line the result is empty, which the tests also use to show that a picture leaves
    // the drawing to the pupil.
    for (const picture::Element &element : shown.elements)
        if (const auto *line = std::get_if<picture::Line>(&element))
            return line->line;
    return std::nullopt;
}

// Returns a copy of the first slope triangle, or nothing where the picture has none; a solution
// without a triangle is therefore no error to the callers.
std::optional<picture::Triangle> TriangleOf(const picture::Picture &shown)
{
    for (const picture::Element &element : shown.elements)
        if (const auto *triangle = std::get_if<picture::Triangle>(&element))
            return *triangle;
    return std::nullopt;
}

// The points keep the order in which the picture draws them. Tests rely on that when they take
// index 0 for P and index 1 for Q.
std::vector<picture::Point> PointsOf(const picture::Picture &shown)
{
    std::vector<picture::Point> points;
    for (const picture::Element &element : shown.elements)
        if (const auto *point = std::get_if<picture::Point>(&element))
            points.push_back(*point);
    return points;
}

// Window and sheet start from the same seed and are then compared in step, one click on the window
// for one task of the sheet. This works as long as both use up the same number of random draws per
// task; one extra draw on either side would shift the tasks that follow.
TEST_F(SheetTest, EquationTrainerSetsTheSheetsTasksAlsoWithWholeSolutionsOnly)
{
    for (const bool whole : {false, true}) {
        // The window reads the setting from its own field while the sheet gets it as an argument,
        // so both have to be set to the same value. Seeding is repeated for each setting because
        // the clicks of the previous round have used up draws.
        Form2->wholeSolutionsOnly = whole;
        seedWithVersion();
        // The sheet is made between the seeding and the first click, so making it must not take
        // draws from the trainers' random source.
        const Sheet sheet = MakeSheet(Trainer(trainer::kEquations), 6, kVersion, whole);
        for (const SheetTask &task : sheet.groups[0].tasks) {
            Form2->Button2Click();
            EXPECT_EQ(task.text, QStringList{Caption(EquationNotation(unit2::A, unit2::B, unit2::C, unit2::D))});
            if (whole) {
                EXPECT_TRUE(HasOneWholeSolution(unit2::A, unit2::B, unit2::C, unit2::D)) << task.text.front().toStdString();
            }
        }
    }
}

// At leicht and schwer the sheet's tasks are the window's at that level, the same
// through the registry; at schwer the paper has the rows the window has.
TEST_F(SheetTest, EquationTrainerSetsTheSheetsTasksAtEveryLevel)
{
    // Medium is left out here because the test before this one compares the sheet made without a
    // level.
    for (const Level level : {Level::Easy, Level::Hard}) {
        ChooseLevel(trainer::kEquations, level);
        // The level is chosen before seeding, so nothing that choosing it may do can use up draws
        // meant for the tasks.
        seedWithVersion();
        const Sheet sheet = MakeSheet(Trainer(trainer::kEquations), 8, kVersion, false, level);
        for (const SheetTask &task : sheet.groups[0].tasks) {
            Form2->Button2Click();
            const QString shown = Form2->Label1->caption() + QStringLiteral(" = ") + Form2->Label3->caption();
            EXPECT_EQ(task.text, QStringList{shown});
            // At schwer the number of lines to work on follows the equation and equals the
            // window's rows; at the other level it is fixed at 5.
            EXPECT_EQ(task.workLines, level == Level::Hard ? Form2->rowCount() : 5) << shown.toStdString();
            Click(Form2, "Loesungsweg");
            EXPECT_EQ(Form2->help->tipp()->caption(), QStringLiteral("Lösungsweg:\n") + task.solution.join(QLatin1Char('\n')));
        }
        // A copy of the last equation drawn, taken because the next click replaces it. It must be
        // there at schwer and absent at leicht.
        const std::optional<WrittenEquation> drawn = unit2::hard;
        ASSERT_EQ(drawn.has_value(), level == Level::Hard);
        // Round trip through the registry: note what the window shows, draw another task, then set
        // the noted one again. Both sides, the row count and the level must come back as they
        // were.
        if (drawn) {
            const QString shown = Form2->Label1->caption(), right = Form2->Label3->caption();
            const int rows = Form2->rowCount();
            Form2->Button2Click();
            ASSERT_TRUE(Trainer(trainer::kEquations).setTask(WrittenEquationTask{*drawn}, Level::Hard));
            EXPECT_EQ(Form2->Label1->caption(), shown);
            EXPECT_EQ(Form2->Label3->caption(), right);
            EXPECT_EQ(Form2->rowCount(), rows);
            EXPECT_EQ(unit2::level, Level::Hard);
        }
    }
    // Puts the trainer back to mittel, so the test does not leave the last level of its loop,
    // schwer, behind.
    ChooseLevel(trainer::kEquations, Level::Medium);
}

// Every trainer's sheet at every level, 20 tasks even where a level has fewer
// (the six lines through the origin of leicht), its head naming the level.
TEST(Sheet, EveryTrainerHasASheetAtEveryLevel)
{
    // Asking for the greatest number of tasks puts the drawing under the most strain: a level with
    // fewer different tasks than that must still fill the sheet instead of stopping short or
    // looping without end.
    for (const TrainerEntry &entry : Trainers())
        for (const Level level : kLevels) {
            SCOPED_TRACE(std::string(entry.id) + " " + LevelName(level));
            SheetOptions options;
            options.trainer = &entry;
            options.tasks = kMostTasks;
            options.level = level;
            const Sheet sheet = MakeSheet(options);
            EXPECT_EQ(sheet.groups.at(0).tasks.size(), static_cast<std::size_t>(kMostTasks));
            // The level is expected as the first line of the head; value(0) gives an empty string
            // if the head has no lines, so the test then fails without reading out of range.
            EXPECT_EQ(sheet.shaping.value(0), QStringLiteral("Stufe: ") + QString::fromUtf8(LevelName(level)));
            // Compares addresses, which works because Trainer() hands out a reference to the
            // registry's own entry and the loop runs over the same entries by reference. The
            // checks below concern equations alone.
            if (&entry != &Trainer(trainer::kEquations))
                continue;
            int longest = 0;
            for (const SheetTask &task : sheet.groups[0].tasks) {
                EXPECT_TRUE(task.stepColumn);
                // Work lines range from 4 to 7 at schwer and are exactly 5 elsewhere.
                EXPECT_TRUE(level == Level::Hard ? task.workLines >= 4 && task.workLines <= 7 : task.workLines == 5);
                longest = std::max(longest, task.workLines);
            }
            // With the range above alone, a fixed 5 would also pass. At least one task in the 20
            // must need more than 5 lines, which shows that the number really follows the
            // equation.
            if (level == Level::Hard) {
                EXPECT_GT(longest, 5);
            }
        }
}

// The sheet's solution is what "Lösungs&weg" shows in the trainer for the same task.
TEST_F(SheetTest, SolutionsAreTheTrainersWorkedSolutions)
{
    // Reads the help text after a click on "Loesungsweg" has put it there, so the click must come
    // first.
    const auto shown = [](TrainerHelp *help) { return help->tipp()->caption(); };
    seedWithVersion();
    // The window's text is the heading "Lösungsweg:" followed by the sheet's solution lines,
    // joined by line breaks. A line added on one side alone makes the two differ.
    for (const SheetTask &task : Tasks(trainer::kEquations, 4)) {
        Form2->Button2Click();
        Click(Form2, "Loesungsweg");
        EXPECT_EQ(shown(Form2->help), QStringLiteral("Lösungsweg:\n") + task.solution.join(QLatin1Char('\n')));
    }
    // Seeded again because the equations above have used up draws; the sheet of value tables
    // starts from the fresh seed of its version.
    seedWithVersion();
    for (const SheetTask &task : Tasks(trainer::kSubstitution, 2)) {
        Form3->Button2Click();
        Click(Form3, "Loesungsweg");
        EXPECT_EQ(shown(Form3->help), QStringLiteral("Lösungsweg:\n") + task.solution.join(QLatin1Char('\n')));
    }
}

// Compares the table's numbers and the two terms in its head between window and sheet, task by
// task from the same seed.
TEST_F(SheetTest, ValueTableTrainerSetsTheSheetsTasks)
{
    seedWithVersion();
    const Sheet sheet = MakeSheet(Trainer(trainer::kSubstitution), 3, kVersion, false);
    for (const SheetTask &task : sheet.groups[0].tasks) {
        Form3->Button2Click();
        // Stops the test if the task has no table, because the lines below read through the
        // optional.
        ASSERT_TRUE(task.table);
        // Row 0 of the grid is the head, so grid rows 1 to 3 belong to the table's entries 0 to 2.
        // Columns 0 and 1 hold x and y, columns 2 and 3 the two terms.
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(Form3->StringGrid1->cell(0, row).toInt(), task.table->x[row - 1]);
            EXPECT_EQ(Form3->StringGrid1->cell(1, row).toInt(), task.table->y[row - 1]);
        }
        EXPECT_EQ(Form3->StringGrid1->cell(2, 0), QString::fromStdString(FirstTermText(task.table->A, task.table->B)));
        EXPECT_EQ(Form3->StringGrid1->cell(3, 0), QString::fromStdString(SecondTermText(task.table->C, task.table->D)));
    }
}

// A table of schwer on paper: its own terms in the head, the key's values and
// substitutions by the same rules as the window's.
TEST(Sheet, ASchwerTablePrintsItsOwnTermsAndTheirValues)
{
    const Sheet sheet = MakeSheet(Trainer(trainer::kSubstitution), 3, kVersion, false, Level::Hard);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tabellen.pdf"));
    ASSERT_TRUE(WriteSheetPdf(sheet, pdf));
    // pdftotext gives each cell of a row on its own, in the order of the row.
    const QString text = PdfText(pdf).simplified();
    for (const SheetTask &task : sheet.groups[0].tasks) {
        // Both are needed: the table because it is read next, and its terms' level because a table
        // with the terms of another level could still pass the value checks below.
        ASSERT_TRUE(task.table && task.table->terms == Level::Hard);
        const TableTask &table = *task.table;
        for (std::size_t term = 0; term < 2; ++term) {
            const QString notation = QString::fromStdString(TermNotation(table, term));
            // A term of schwer shows either a squared difference or a bracket beginning with y
            // that is subtracted. This keeps the test from passing on the plain terms of the other
            // levels.
            EXPECT_TRUE(notation.contains(QStringLiteral("(x − y)²")) || notation.contains(QStringLiteral(" − (y")));
            // At least two finds: the term stands in the head on the tasks' page and again in the
            // key.
            EXPECT_GE(text.count(notation), 2) << notation.toStdString() << "\n" << text.toStdString();
            // The key's values are worked out again from the table's x and y, so a value in the
            // wrong row or column is noticed. The value is widened to 64 bits to match what
            // NumberText takes.
            for (std::size_t row = 0; row < 3; ++row)
                EXPECT_EQ(task.tableValues[row][term],
                          Caption(NumberText(std::int64_t{TermValue(table, term, table.x[row], table.y[row])})));
        }
        QStringList solution;
        for (const std::string &line : TableSolutionLines(table))
            solution << Caption(line);
        EXPECT_EQ(task.solution, solution);
        // One line read back from the paper is enough here, because the whole list has just been
        // compared with the rules.
        EXPECT_TRUE(text.contains(task.solution.front().simplified())) << task.solution.front().toStdString();
    }
}

// The longest terms of each shape.
const TableTask kLongestTables[] = {
    {{-4, 0, 3}, {3, -4, 0}, -2, -10, -2, -10},
    {{-5, 0, 5}, {5, -5, 5}, -2, -5, -2, -9, Level::Hard},
    {{0, 5, 5}, {5, 0, 5}, 5, -5, -5, 10, Level::Easy},
};

// No term of a value table reaches past its column, on the tasks' pages and in the
// key: read back from the PDF, the head's terms are centred in columns of equal
// width, so the distance of their centres is that width.
TEST(Sheet, EveryTermFitsItsColumn)
{
    // A copy of the registry's entry whose drawing is replaced; the registry itself stays as it
    // is. For three tasks, index % 3 gives 0, 1 and 2, so each of the longest tables is printed
    // once.
    TrainerEntry longest = Trainer(trainer::kSubstitution);
    longest.sheetTask = [](RandomSource &, int index, bool, Level) -> TrainerTask { return kLongestTables[index % 3]; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tabellen.pdf"));
    ASSERT_TRUE(WriteSheetPdf(MakeSheet(longest, 3, kVersion, false), pdf));
    QProcess pdftotext;
    // With -bbox the tool writes one element per word with its corner coordinates, in points,
    // instead of plain text.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    // One word as it stands on the page. Heights count downwards from the top edge, so top is the
    // smaller number.
    struct Word {
        double left, right, top, bottom;
        QString text;
        int page;
    };
    std::vector<Word> words;
    int page = 0;
    // Captures, in this order, xMin, yMin, xMax, yMax and the word itself.
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    const QString output = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The piece before the first "<page " holds the document's head and no words. It takes number
    // 0, so the words of the first page get number 1.
    for (const QString &pageText : output.split(QStringLiteral("<page "))) {
        for (auto it = word.globalMatch(pageText); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // The tool gives left, top, right, bottom while Word wants left, right, top, bottom;
            // hence captures 1, 3, 2, 4.
            words.push_back({m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(2).toDouble(),
                             m.captured(4).toDouble(), m.captured(5), page});
        }
        ++page;
    }
    // A head is "x" and "y" side by side; its terms are the words in its row right of
    // them, up to the next table's head (a head set smaller sits a little lower).
    // The "y" beside an "x" of a head, or none.
    const auto yBeside = [&](std::size_t i) -> const Word * {
        // Finds a table head by its shape: an "x" with a "y" to its right on the same line and no
        // word between them. The second loop does the last part: in "Setze x und y" the "y" is
        // found, but "und" lies between, so the result is null.
        if (words[i].text != "x")
            return nullptr;
        // Half a point of tolerance takes up rounding in the coordinates; the page must match too,
        // since equal heights occur on different pages.
        const auto sameLine = [&](const Word &w) {
            return w.page == words[i].page && std::abs(w.top - words[i].top) < 0.5;
        };
        // Takes the nearest "y" on the right, because another table may stand beside this one and
        // bring its own "y" on the same line.
        const Word *y = nullptr;
        for (const Word &w : words)
            if (w.text == "y" && sameLine(w) && w.left > words[i].right && (!y || w.left < y->left))
                y = &w;
        // Nothing between them, as in "Setze x und y".
        for (const Word &w : words)
            if (y && sameLine(w) && w.left > words[i].right && w.left < y->left)
                return nullptr;
        // The pointer leads into the words vector, which is complete by now; adding words later
        // would make it invalid.
        return y;
    };
    int heads = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word *beside = yBeside(i);
        if (!beside)
            continue;
        const Word &y = *beside;
        // Stands for "no further head on this line" and lies beyond any page width. Each head
        // found to the right pulls the limit in, so the nearest one wins and its words do not
        // count as terms of this table.
        double end = 1e9;
        for (std::size_t j = 0; j < words.size(); ++j)
            if (yBeside(j) && words[j].page == y.page && std::abs(words[j].top - words[i].top) < 0.5
                && words[j].left > y.right)
                end = std::min(end, words[j].left);
        std::vector<Word> row;
        // A word belongs to the row if its middle height lies between the top and bottom of the
        // "x". Comparing the tops, as for x and y, would lose terms that are set smaller and so
        // sit a little lower.
        for (const Word &w : words) {
            const double middle = (w.top + w.bottom) / 2;
            // The number of the task beside is no term's.
            if (w.page == y.page && middle > words[i].top && middle < words[i].bottom && w.left > y.right && w.left < end
                && !w.text.endsWith(QLatin1Char('.')))
                row.push_back(w);
        }
        // The order in which the tool lists words need not be their order on the line, so they are
        // sorted by their left edge before being read.
        std::sort(row.begin(), row.end(), [](const Word &l, const Word &r) { return l.left < r.left; });
        QString read;
        for (const Word &w : row)
            read += w.text;
        // Recognises the table by what was read. The words were joined without blanks, so blanks
        // are taken out of the expected notation as well. No match means that a term was cut,
        // mixed with a neighbour or not found, and the test stops.
        const TableTask *table = nullptr;
        for (const TableTask &t : kLongestTables)
            if (read == QString::fromStdString(TermNotation(t, 0) + TermNotation(t, 1)).remove(QLatin1Char(' ')))
                table = &t;
        ASSERT_NE(table, nullptr) << read.toStdString();
        // The tool parts words at blanks, so a term with two blanks takes up three words: row[0]
        // to row[2] are the first term and row[3] begins the second.
        const qsizetype first = QString::fromStdString(TermNotation(*table, 0)).count(QLatin1Char(' ')) + 1;
        const double left[] = {row.front().left, row[first].left};
        const double right[] = {row[first - 1].right, row.back().right};
        // The distance of the two centres. If the first term runs from 100 to 160 and the second
        // from 190 to 270, the centres are 130 and 230 and the column is 100 wide; the widths 60
        // and 80 then both pass the check below.
        const double column = (left[1] + right[1]) / 2 - (left[0] + right[0]) / 2;
        // The term must be narrower than its column by more than one point, so that it does not
        // touch the column's lines.
        for (std::size_t term = 0; term < 2; ++term)
            EXPECT_LT(right[term] - left[term], column - 1) << TermNotation(*table, term) << " in head " << heads;
        // Room for "−5" in the y column left of them.
        EXPECT_GT((left[0] + right[0]) / 2 - column / 2, y.right) << heads;
        ++heads;
    }
    // Without this count the test would pass if no head were recognised at all.
    EXPECT_EQ(heads, 6);  // three tasks, three tables in the key
}

// The graph window seeds anew with every task, so each mode's first task is compared.
TEST_F(SheetTest, GraphTrainerSetsEachModesFirstTask)
{
    // This mode takes its draws before it seeds, so the trainers' source itself must already be
    // seeded with the version; setting the tick alone would not do.
    seedWithVersion();
    Form4->enterMode(unit4::Mode::Graph);
    Form4->Button3Click();
    EXPECT_EQ(Tasks(trainer::kGraph, 1)[0].text,
              QStringList{Caption(FunctionNotation({Rational(unit4::M), Rational(Form4->C)}))});

    // Here the tick is enough, because the remaining modes seed from it before they draw.
    setTick(kVersion);
    Form4->enterMode(unit4::Mode::Equation);
    Form4->Button3Click();
    const SheetTask read = Tasks(trainer::kFunctionEquation, 1)[0];
    // Stops before the picture and its line are read through their optionals. A task of this
    // trainer is given as a drawing, so the line must already be in the task's picture and not
    // just in the solution's.
    ASSERT_TRUE(read.picture && LineOf(*read.picture));
    EXPECT_EQ(LineOf(*read.picture)->a, Rational(unit4::X1));
    EXPECT_EQ(LineOf(*read.picture)->b, Rational(Form4->YA));

    Form4->enterMode(unit4::Mode::TwoPoints);
    Form4->Button3Click();
    const SheetTask points = Tasks(trainer::kTwoPoints, 1)[0];
    ASSERT_TRUE(points.picture);
    // Exactly two points, checked with ASSERT because the next lines index them.
    ASSERT_EQ(PointsOf(*points.picture).size(), 2u);
    EXPECT_EQ(PointsOf(*points.picture)[0].at, unit4::PointP);
    EXPECT_EQ(PointsOf(*points.picture)[1].at, unit4::PointQ);

    // Proportional functions begin with drawing, as the sheet does.
    Form4->enterMode(unit4::Mode::Proportional);
    Form4->Button3Click();
    const SheetTask origin = Tasks(trainer::kProportional, 1)[0];
    // The proportional trainer has more than one kind of task. The comparison makes sense only if
    // the window's first one asks for drawing, as the sheet's does.
    EXPECT_TRUE(unit4::OriginLine.drawing);
    EXPECT_EQ(origin.text, QStringList{Caption(FunctionNotation({unit4::OriginLine.m, Rational()}))});
}

// The window and the sheet draw a task from one picture, so a screen reader
// hears the same of both.
TEST_F(SheetTest, WindowAndSheetDescribeTheSameTaskAlike)
{
    // Pairs each mode of the one graph window with the trainer that the registry lists separately
    // for it.
    const std::pair<unit4::Mode, const char *> cases[] = {{unit4::Mode::Graph, trainer::kGraph},
                                                          {unit4::Mode::Equation, trainer::kFunctionEquation},
                                                          {unit4::Mode::TwoPoints, trainer::kTwoPoints},
                                                          {unit4::Mode::Proportional, trainer::kProportional}};
    for (const auto &[mode, id] : cases) {
        SCOPED_TRACE(id);
        // Graph drawing draws before it seeds, the others after.
        seedWithVersion();
        Form4->enterMode(mode);
        Form4->Button3Click();
        const SheetTask task = Tasks(id, 1)[0];
        ASSERT_TRUE(task.picture);
        const QString window = DrawingDescription::Of(Form4->picture());
        EXPECT_EQ(window, DrawingDescription::Of(*task.picture));
        // Equal descriptions alone would also hold for two empty ones. This and the checks below
        // make sure that there is something to hear, and that it names what the mode is about.
        EXPECT_TRUE(window.startsWith(QStringLiteral("Koordinatensystem"))) << window.toStdString();
        if (mode == unit4::Mode::Equation) {
            EXPECT_TRUE(window.contains(QStringLiteral("Gerade durch"))) << window.toStdString();
        }
        if (mode == unit4::Mode::TwoPoints) {
            EXPECT_TRUE(window.contains(QStringLiteral("Punkt P")) && window.contains(QStringLiteral("Punkt Q")))
                << window.toStdString();
        }
    }
}

TEST_F(SheetTest, SlopeTrainerSetsTheSheetsTasksInBothModes)
{
    // Both modes belong to one window but to two trainers of the registry, each with its own
    // sheet. The fresh seed at the start of each round keeps them independent.
    for (const auto &[mode, trainer] : {std::pair{unit5::Mode::Slope, trainer::kSlope},
                                       std::pair{unit5::Mode::Intercept, trainer::kIntercept}}) {
        seedWithVersion();
        Form5->enterMode(mode);
        const Sheet sheet = MakeSheet(Trainer(trainer), 4, kVersion, false);
        for (const SheetTask &task : sheet.groups[0].tasks) {
            Form5->Button3Click();
            // Both modes begin a task with the two points. The window is clicked once per task,
            // before its points are read.
            EXPECT_EQ(task.text.front(), Points(Form5->P, Form5->Q));
            if (mode == unit5::Mode::Intercept) {
                // In this mode a second line gives the equation with its slope filled in and the
                // intercept open. The slope is worked out from the window's points, so the line is
                // checked against the points and not against another text.
                const Linear line = LineThroughPoints({Form5->P.X, Form5->P.Y}, {Form5->Q.X, Form5->Q.Y});
                EXPECT_EQ(task.text.back(), Caption(UnknownInterceptNotation(line.a)));
            }
        }
    }
}

// Everything a sheet shows, to compare sheets.
QStringList Texts(const Sheet &sheet)
{
    // Title and version come first, at index 0 and 1, so a caller can drop them with mid(2). The
    // tasks follow in order, one after the other, which makes the list of a shorter sheet a
    // beginning of the longer one's.
    QStringList texts{sheet.title, QString::number(sheet.version)};
    for (const SheetTask &task : sheet.groups[0].tasks) {
        texts += task.text;
        texts += task.solution;
        // For a table, one x, one y and the four numbers of its terms stand in for the whole;
        // tables that differ elsewhere still differ in their solution lines.
        if (task.table)
            texts << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(task.table->x[0]).arg(task.table->y[2]).arg(task.table->A)
                         .arg(task.table->B).arg(task.table->C).arg(task.table->D);
        // A task given as a drawing may say little in words, so the line's slope and intercept and
        // the named points of both pictures go into the list as well.
        for (const auto &picture : {task.picture, task.solutionPicture})
            if (picture) {
                if (const std::optional<Linear> line = LineOf(*picture))
                    texts << QString::fromStdString(RationalText(line->a) + " " + RationalText(line->b));
                for (const picture::Point &point : PointsOf(*picture))
                    texts << QStringLiteral("%1 %2 %3").arg(QString::fromStdString(point.name)).arg(point.at.X).arg(point.at.Y);
            }
    }
    // Takes in the first group alone; a second group would go unnoticed in comparisons made with
    // this list.
    return texts;
}

// A version printed on paper has to bring back the same sheet later, which is why equality is
// checked for each trainer. Asking for fewer tasks must not change the draws: 5 tasks are the
// first 5 of 20.
TEST(Sheet, SameVersionSameSheetOtherVersionAnotherFewerTasksTheFirstOnes)
{
    for (const TrainerEntry &name : Trainers()) {
        SCOPED_TRACE(name.id);
        const Sheet sheet = MakeSheet(name, kMostTasks, kVersion, false);
        ASSERT_EQ(sheet.groups[0].tasks.size(), static_cast<std::size_t>(kMostTasks));
        EXPECT_EQ(sheet.title, QStringLiteral("Quadrilo – ") + QString::fromUtf8(name.sheetTitle));
        EXPECT_EQ(Texts(sheet), Texts(MakeSheet(name, kMostTasks, kVersion, false)));
        // The first two entries are left out because the version number would make the lists
        // differ even if the tasks were the same.
        EXPECT_NE(Texts(sheet).mid(2), Texts(MakeSheet(name, kMostTasks, kVersion + 1, false)).mid(2));
        const QStringList fewer = Texts(MakeSheet(name, 5, kVersion, false));
        // Compares as many entries as the short list has. Entries and not tasks are counted, since
        // a task adds several of them.
        EXPECT_EQ(fewer, Texts(sheet).mid(0, fewer.size()));
        for (const SheetTask &task : sheet.groups[0].tasks)
            EXPECT_FALSE(task.solution.isEmpty());
    }
}

// One command line with its outcome; the name appears in a failure's message through SCOPED_TRACE.
struct RequestCase {
    const char *name;
    QStringList arguments;
    const char *error;  // part of the message; empty for a good request
};

TEST(SheetRequest, ReadsGoodOptionsAndNamesWhatIsWrong)
{
    const QString pdf = QStringLiteral("blatt.pdf");
    // The checks after the loop pick cases by position: 0, 2, 16 and 17. New cases therefore
    // belong at the end, or those numbers have to move with them.
    const RequestCase cases[] = {
        {"all", {"--worksheet", pdf, "--trainer", "steigung", "--tasks", "20", "--version", "9999"}, ""},
        {"attached", {"--worksheet=blatt.pdf", "--trainer=zwei-punkte", "--tasks=1", "--version=1"}, ""},
        {"defaults", {"--trainer", "gleichungen", "--worksheet", pdf}, ""},
        {"no_trainer", {"--worksheet", pdf}, "Es fehlt --trainer"},
        {"no_file", {"--trainer", "einsetzen"}, "Es fehlt --worksheet"},
        {"bad_trainer", {"--worksheet", pdf, "--trainer", "Gleichungen"}, "Unbekannter Trainer „Gleichungen“"},
        {"no_tasks", {"--worksheet", pdf, "--trainer", "steigung", "--tasks", "0"}, "von 1 bis 20"},
        {"many_tasks", {"--worksheet", pdf, "--trainer", "steigung", "--tasks", "21"}, "von 1 bis 20"},
        {"tasks_text", {"--worksheet", pdf, "--trainer", "steigung", "--tasks", "acht"}, "nicht „acht“"},
        {"tasks_sign", {"--worksheet", pdf, "--trainer", "steigung", "--tasks", "+8"}, "von 1 bis 20"},
        {"version_0", {"--worksheet", pdf, "--trainer", "steigung", "--version", "0"}, "von 1 bis 9999"},
        {"version_big", {"--worksheet", pdf, "--trainer", "steigung", "--version", "10000"}, "von 1 bis 9999"},
        {"value_missing", {"--worksheet", pdf, "--trainer", "steigung", "--version"}, "Nach --version fehlt"},
        {"unknown", {"--worksheet", pdf, "--trainer", "steigung", "--farbe", "rot"}, "Unbekannte Angabe „--farbe“"},
        {"twice", {"--worksheet", pdf, "--trainer", "steigung", "--trainer", "einsetzen"}, "mehrfach"},
        {"empty_file", {"--worksheet=", "--trainer", "steigung"}, "Name der PDF-Datei"},
        {"level", {"--worksheet", pdf, "--trainer", "gleichungen", "--level", "schwer"}, ""},
        {"level_attached", {"--worksheet", pdf, "--trainer", "graph-zeichnen", "--level=leicht"}, ""},
        {"level_word", {"--worksheet", pdf, "--trainer", "gleichungen", "--level", "hart"},
         "Nach --level steht leicht, mittel oder schwer, nicht „hart“."},
        {"level_case", {"--worksheet", pdf, "--trainer", "gleichungen", "--level", "Mittel"}, "nicht „Mittel“"},
        {"level_empty", {"--worksheet", pdf, "--trainer", "gleichungen", "--level="}, "nicht „“"},
    };
    for (const RequestCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the version to take when the command line names none; the
        // "defaults" case below gets 123 back.
        const auto parsed = ParseSheetRequest(c.arguments, 123);
        // The first character tells the two kinds apart: an empty string begins with the
        // terminating zero, so the case expects a request and not a message.
        if (*c.error) {
            ASSERT_TRUE(std::holds_alternative<QString>(parsed));
            EXPECT_TRUE(std::get<QString>(parsed).contains(QString::fromUtf8(c.error))) << std::get<QString>(parsed).toStdString();
        } else {
            // The message on the right is read only when the check fails, and then the variant
            // does hold the text.
            ASSERT_TRUE(std::holds_alternative<SheetRequest>(parsed)) << std::get<QString>(parsed).toStdString();
        }
    }
    const SheetRequest all = std::get<SheetRequest>(ParseSheetRequest(cases[0].arguments, 123));
    EXPECT_EQ(all.path, pdf);
    // Compares addresses, so the request must point to the registry's own entry and not to a copy.
    EXPECT_EQ(all.options.trainer, &Trainer(trainer::kSlope));
    EXPECT_EQ(all.options.tasks, 20);
    EXPECT_EQ(all.options.version, 9999);
    const SheetRequest defaults = std::get<SheetRequest>(ParseSheetRequest(cases[2].arguments, 123));
    EXPECT_EQ(defaults.options.tasks, kDefaultTasks);
    EXPECT_EQ(defaults.options.version, 123);
    EXPECT_EQ(defaults.options.level, Level::Medium);
    // Parses the case again for its level alone; the version 1 given here plays no part.
    const auto levelOf = [&](std::size_t i) { return std::get<SheetRequest>(ParseSheetRequest(cases[i].arguments, 1)).options.level; };
    EXPECT_EQ(levelOf(16), Level::Hard);
    EXPECT_EQ(levelOf(17), Level::Easy);
}

TEST_F(SheetTest, DialogOffersEveryTrainerAndANewVersionAndIsReachableByKeyboard)
{
    // The tick must be set before the dialog is built, because the first version comes from it.
    // Two full rounds of versions plus 41 leave 41, and counting from 1 makes that 42. So a tick
    // far beyond the last version still gives one in range.
    setTick(2 * kLastVersion + 41);
    SheetDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Arbeitsblatt drucken"));
    ASSERT_EQ(dialog.trainerBox->count(), 8);
    EXPECT_EQ(dialog.trainerBox->itemText(0), QStringLiteral("Gleichungen"));
    EXPECT_EQ(dialog.trainerBox->itemText(7), QStringLiteral("y-Achsenabschnitt"));
    EXPECT_EQ(dialog.tasksBox->value(), 8);
    EXPECT_EQ(dialog.tasksBox->minimum(), 1);
    EXPECT_EQ(dialog.tasksBox->maximum(), 20);
    EXPECT_EQ(dialog.versionBox->value(), 42);
    EXPECT_EQ(dialog.versionBox->maximum(), 9999);
    EXPECT_EQ(dialog.saveButton->text(), QStringLiteral("&PDF speichern …"));
    EXPECT_EQ(dialog.printButton->text(), QStringLiteral("&Drucken …"));

    // The new version differs from the one shown, even in the same millisecond.
    Click(&dialog, "newVersionButton");
    // The tick has not moved since the dialog was built, so a version taken from it alone would be
    // 42 again.
    EXPECT_NE(dialog.versionBox->value(), 42);

    // Every field has a German name and a label that takes the focus to it.
    for (QWidget *field : {static_cast<QWidget *>(dialog.trainerBox), static_cast<QWidget *>(dialog.levelBox),
                           static_cast<QWidget *>(dialog.tasksBox), static_cast<QWidget *>(dialog.versionBox)}) {
        EXPECT_FALSE(field->accessibleName().isEmpty());
        // Two things are needed for the keyboard: the label must name the field as its buddy, and
        // its text must hold an "&" that gives the Alt key's letter.
        bool labelled = false;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            labelled = labelled || (label->buddy() == field && label->text().contains(QLatin1Char('&')));
        EXPECT_TRUE(labelled) << field->objectName().toStdString();
    }
    // The trainer list and its label say the value chosen, at every change.
    dialog.trainerBox->setCurrentIndex(0);
    // Gathers the list's own accessible name and that of each label belonging to it. The
    // comparisons expect exactly two equal entries, so they also fail if the list has no label or
    // more than one.
    const auto trainerNames = [&] {
        QStringList names{dialog.trainerBox->accessibleName()};
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            if (label->buddy() == dialog.trainerBox)
                names << label->accessibleName();
        return names;
    };
    const QString first = QStringLiteral("Trainer: ") + dialog.trainerBox->itemText(0);
    EXPECT_EQ(trainerNames(), (QStringList{first, first}));
    // Changes the value after the dialog was built, which shows that the names are renewed and not
    // just set once at the start.
    dialog.trainerBox->setCurrentIndex(2);
    const QString third = QStringLiteral("Trainer: ") + dialog.trainerBox->itemText(2);
    EXPECT_EQ(trainerNames(), (QStringList{third, third}));

    // The dialog as the main window opens it: Tab runs through the fields in
    // order, the labels' accelerators reach them.
    WhileModal([] { ShowWorksheetDialog(nullptr); },
               [](QWidget *modal) {
                   // ASSERT inside this function leaves the function alone, not the whole test.
                   auto *shown = qobject_cast<SheetDialog *>(modal);
                   ASSERT_NE(shown, nullptr);
                   // The buttons' row in reading order, as the style lays it out.
                   std::vector<QWidget *> row = {shown->saveButton, shown->printButton,
                                                 shown->buttons->button(QDialogButtonBox::Close)};
                   // The order of the buttons in a button box depends on the platform's style.
                   // Sorting by the position within the dialog gives the expected order without
                   // fixing one style.
                   std::sort(row.begin(), row.end(), [&](QWidget *l, QWidget *r) {
                       return l->mapTo(shown, QPoint()).x() < r->mapTo(shown, QPoint()).x();
                   });
                   // The order Tab has to follow. A field added to the dialog belongs here too,
                   // otherwise the comparison fails.
                   std::vector<QWidget *> order = {shown->trainerBox,   shown->levelBox, shown->tasksBox, shown->versionBox,
                                                   shown->newVersionButton, shown->solutionsBox, shown->wholeNumbersBox,
                                                   shown->groupsBox};
                   order.insert(order.end(), row.begin(), row.end());
                   // Once round, each control once, and back to the first.
                   order.push_back(shown->trainerBox);
                   std::vector<QWidget *> reached;
                   // The focus is noted before Tab is pressed, so the first entry is the control
                   // focused on opening. With 8 fields, 3 buttons and the first field again there
                   // are 12 entries. The twelfth Tab moves on to the second field, and the single
                   // Shift+Tab after the loop brings the focus back to the first.
                   for (std::size_t i = 0; i < order.size(); ++i) {
                       reached.push_back(QApplication::focusWidget());
                       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                   }
                   EXPECT_EQ(reached, order);
                   // Shift+Tab walks the same way back.
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                   ASSERT_EQ(QApplication::focusWidget(), shown->trainerBox);
                   std::vector<QWidget *> back;
                   // Here the key is pressed before the focus is noted, so the first entry is the
                   // control before the trainer list, that is the last button.
                   for (std::size_t i = 0; i < order.size(); ++i) {
                       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                       back.push_back(QApplication::focusWidget());
                   }
                   // rbegin() + 1 skips the trainer list added at the end, which leaves the last
                   // button down to the trainer list, 11 entries. The twelfth Shift+Tab reaches
                   // the last button again, so the front entry is added once more.
                   std::vector<QWidget *> reversed(order.rbegin() + 1, order.rend());
                   reversed.push_back(reversed.front());
                   EXPECT_EQ(back, reversed);
                   // The walk back ended on the last button, so the focus is put back. This
                   // happens before listening starts, which keeps the focus change out of what is
                   // heard.
                   shown->trainerBox->setFocus();
                   // The list says its new value; a number field left drops its selection quietly.
                   Announcements heard;
                   QTest::keyClick(shown->trainerBox, Qt::Key_Down);
                   // Exactly one announcement: saying nothing fails here, and so does saying the
                   // value twice.
                   EXPECT_EQ(heard.afterEvents(), std::vector<QString>{shown->trainerBox->currentText()});
                   // Takes back the choice, then two Tabs lead over the level to the number of
                   // tasks.
                   QTest::keyClick(shown->trainerBox, Qt::Key_Up);
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the level
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                   // A spin box edits its number in an inner QLineEdit, and that is where the
                   // selection lives. The selection must be there on arrival, or its disappearance
                   // below would prove nothing.
                   auto *number = shown->tasksBox->findChild<QLineEdit *>();
                   ASSERT_TRUE(number->hasSelectedText());
                   // Starts listening while the number is still selected, so the signal that
                   // selecting it sent is not counted.
                   QSignalSpy dropped(number, &QLineEdit::selectionChanged);
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                   // Lets work that was put off to the event loop run first, so that a late signal
                   // would still be caught.
                   QCoreApplication::processEvents();
                   EXPECT_EQ(QApplication::focusWidget(), shown->versionBox);
                   EXPECT_FALSE(number->hasSelectedText());
                   // The selection is gone, yet no selectionChanged was sent; a screen reader
                   // following that signal has nothing to say.
                   EXPECT_TRUE(dropped.isEmpty());
                   shown->trainerBox->setFocus();
                   // Alt with a label's letter moves the focus to the label's buddy: V for the
                   // version, A for the tasks, S for the level.
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
                   EXPECT_EQ(QApplication::focusWidget(), shown->versionBox);
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
                   EXPECT_EQ(QApplication::focusWidget(), shown->tasksBox);
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
                   EXPECT_EQ(QApplication::focusWidget(), shown->levelBox);
               });
}

// "Stufe" shapes the sheet and its head, for every trainer; leicht's equations are whole anyway.
TEST_F(SheetTest, DialogsLevelShapesTheSheet)
{
    SheetDialog dialog;
    dialog.trainerBox->setCurrentIndex(0);  // Gleichungen
    ASSERT_EQ(dialog.levelBox->count(), 3);
    EXPECT_EQ(dialog.levelBox->currentText(), QStringLiteral("mittel"));
    EXPECT_EQ(dialog.levelBox->accessibleName(), QStringLiteral("Stufe: mittel"));
    // The level is checked at three places after a change: the name a screen reader hears, the
    // options, and the head of the sheet made from them.
    EXPECT_EQ(dialog.options().level, Level::Medium);
    EXPECT_TRUE(dialog.sheet().shaping.contains(QStringLiteral("Stufe: mittel")));
    dialog.levelBox->setCurrentIndex(2);
    EXPECT_EQ(dialog.levelBox->accessibleName(), QStringLiteral("Stufe: schwer"));
    EXPECT_EQ(dialog.options().level, Level::Hard);
    EXPECT_TRUE(dialog.sheet().shaping.contains(QStringLiteral("Stufe: schwer")));
    // At schwer whole solutions remain a real choice, so the box can still be used.
    EXPECT_TRUE(dialog.wholeNumbersBox->isEnabled());
    dialog.levelBox->setCurrentIndex(0);
    EXPECT_FALSE(dialog.wholeNumbersBox->isEnabled());
    // Changing the trainer keeps the level chosen before: leicht was set for the equations and
    // still holds for the graphs.
    dialog.trainerBox->setCurrentIndex(2);  // Graph zeichnen
    EXPECT_EQ(dialog.options().level, Level::Easy);
    EXPECT_TRUE(dialog.sheet().shaping.contains(QStringLiteral("Stufe: leicht")));
}

TEST_F(SheetTest, DialogSavesTheSheetItShowsThroughTheFileDialog)
{
    QTemporaryDir dir;
    // Left without an ending on purpose; the saved file is looked for under the same name with
    // ".pdf".
    const QString path = dir.filePath(QStringLiteral("blatt"));
    SheetDialog dialog;
    dialog.show();
    dialog.trainerBox->setCurrentIndex(6);  // Steigung ausrechnen
    dialog.tasksBox->setValue(3);
    dialog.versionBox->setValue(kVersion);
    // The click opens the file dialog and comes back once that is closed, so the second function
    // does the teacher's part while it is open.
    WhileModal([&] { Click(&dialog, "saveButton"); },
               [&](QWidget *modal) {
                   auto *files = qobject_cast<QFileDialog *>(modal);
                   ASSERT_NE(files, nullptr) << modal->metaObject()->className();
                   // The suggested name is built from the trainer's id and the version, so sheets
                   // of different trainers or versions do not suggest the same file.
                   EXPECT_TRUE(files->selectedFiles().value(0).endsWith(QStringLiteral("Arbeitsblatt-steigung-4711.pdf")))
                       << files->selectedFiles().value(0).toStdString();
                   // Typed as the teacher types it.
                   auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                   // Looks up the name field inside Qt's own file dialog; the platform's native
                   // dialog would have no such child.
                   ASSERT_NE(name, nullptr);
                   name->setText(path);
                   // accept() is virtual, so the call through QDialog still runs the file dialog's
                   // own version.
                   static_cast<QDialog *>(files)->accept();  // QFileDialog's own accept() is protected
               });
    // The file dialog's name gets the ending.
    const QString pdf = path + QStringLiteral(".pdf");
    ASSERT_TRUE(QFile::exists(pdf)) << dialog.statusLabel->text().toStdString();
    EXPECT_EQ(dialog.statusLabel->text(), QStringLiteral("Gespeichert: ") + pdf);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Quadrilo – Steigung ausrechnen"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Version 4711")));
    // The tasks are made again from the trainer, number and version set in the dialog, so the file
    // is checked against the choice and not against the dialog itself.
    for (const SheetTask &task : Tasks(trainer::kSlope, 3))
        EXPECT_TRUE(text.contains(task.text.front())) << task.text.front().toStdString();

    // The folder "fehlt" does not exist. saveAs has to return false and say so in the status line
    // instead of leaving the message of the last success.
    EXPECT_FALSE(dialog.saveAs(dir.filePath(QStringLiteral("fehlt/blatt.pdf"))));
    EXPECT_TRUE(dialog.statusLabel->text().contains(QStringLiteral("lässt sich nicht schreiben")));
}

TEST_F(SheetTest, PrintingGoesThroughQtsPrintDialogAndPrintsWhatIsSaved)
{
    SheetDialog dialog;
    dialog.show();
    WhileModal([&] { Click(&dialog, "printButton"); },
               [&](QWidget *modal) {
                   auto *print = qobject_cast<QPrintDialog *>(modal);
                   ASSERT_NE(print, nullptr);
                   EXPECT_EQ(modal->windowTitle(), QStringLiteral("Arbeitsblatt drucken"));
                   // A page range can be chosen, over the sheet's pages.
                   EXPECT_TRUE(print->testOption(QAbstractPrintDialog::PrintPageRange));
                   EXPECT_EQ(print->minPage(), 1);
                   // The highest page comes from the same options the dialog shows, key included
                   // if it is chosen, so a teacher cannot pick a page beyond the sheet.
                   EXPECT_EQ(print->maxPage(), CountSheetPages(dialog.sheet(), dialog.solutions()).count);
               });
    // The print dialog was not accepted, so the status line must not claim that something was
    // printed.
    EXPECT_TRUE(dialog.statusLabel->text().isEmpty());
    // Ctrl+P prints too.
    bool asked = false;
    // The shortcut is sent to the widget with the focus, and there is one only while a window is
    // active; hence the wait.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    WhileModal([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier); },
               [&](QWidget *modal) { asked = qobject_cast<QPrintDialog *>(modal) != nullptr; });
    EXPECT_TRUE(asked);

    // The printer gets the same pages as the PDF file.
    QTemporaryDir dir;
    const Sheet sheet = MakeSheet(Trainer(trainer::kTwoPoints), 5, kVersion, false);
    // A QPrinter set to write a PDF file stands in for paper, so the output of PrintSheet can be
    // read back with the same tool.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("gedruckt.pdf")));
    PrintSheet(sheet, printer);
    ASSERT_TRUE(WriteSheetPdf(sheet, dir.filePath(QStringLiteral("gespeichert.pdf"))));
    const QString printed = PdfText(dir.filePath(QStringLiteral("gedruckt.pdf")));
    // Equal texts would also result from two empty files; this shows that the printed one has its
    // key.
    EXPECT_TRUE(printed.contains(QStringLiteral("Lösungen")));
    EXPECT_EQ(printed, PdfText(dir.filePath(QStringLiteral("gespeichert.pdf"))));
}

// Text of a single page, counted from 1: the first and the last page handed to the tool are the
// same number.
QString PageText(const QString &path, int page)
{
    QProcess pdftotext;
    const QString number = QString::number(page);
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-raw"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(20000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Reads the number of pages from pdfinfo's "Pages:" line. If the line is missing, the empty
// capture turns into 0, which no written sheet has. The pattern is static so it is compiled once.
int Pages(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(pdfinfo.waitForFinished(20000));
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(QString::fromUtf8(pdfinfo.readAllStandardOutput())).captured(1).toInt();
}

// A teacher prints the pupils' copies only: the range chosen is what is printed.
TEST_F(SheetTest, PrintingHonoursThePageRange)
{
    QTemporaryDir dir;
    const Sheet sheet = MakeSheet(Trainer(trainer::kTwoPoints), 8, kVersion, false);
    // The sheet must be long enough for the range to leave out something at both ends: page 1
    // before it and at least one page of the key after it.
    const SheetPages pages = CountSheetPages(sheet, SheetSolutions::With);
    ASSERT_GE(pages.keyFrom, 3);
    ASSERT_GT(pages.count, pages.keyFrom);
    const QString path = dir.filePath(QStringLiteral("teil.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // Both ends belong to the range. If the key began on page 3, pages 2 and 3 would be printed, 2
    // pages, which is keyFrom − 1.
    printer.setFromTo(2, pages.keyFrom);
    PrintSheet(sheet, printer);
    ASSERT_EQ(Pages(path), pages.keyFrom - 1);
    const QString total = QString::number(pages.count);
    // The first page of the print is page 2 of the sheet and must say so: the numbers and the
    // total are those of the whole sheet, not of the part printed.
    EXPECT_TRUE(PageText(path, 1).contains(QStringLiteral("Seite 2 von ") + total)) << PageText(path, 1).toStdString();
    const QString last = PageText(path, pages.keyFrom - 1);
    EXPECT_TRUE(last.contains(QStringLiteral("Seite %1 von %2").arg(pages.keyFrom).arg(total))) << last.toStdString();
    EXPECT_TRUE(last.startsWith(QStringLiteral("Ergebnisse"))) << last.toStdString();
}

// The dialog shows where the key begins, and writes what its fields choose.
TEST_F(SheetTest, DialogSaysWhereTheSolutionsBeginAndWritesTheChoice)
{
    QTemporaryDir dir;
    // Set before the dialog is built, because the box takes its first state from this setting. It
    // is set back at the end of the test.
    ThisRun().chosen.wholeSolutionsOnly = true;
    SheetDialog dialog;
    dialog.tasksBox->setValue(12);
    dialog.versionBox->setValue(kVersion);
    // Equations only know the setting for whole solutions; it starts as set.
    EXPECT_TRUE(dialog.wholeNumbersBox->isEnabled());
    EXPECT_TRUE(dialog.wholeNumbersBox->isChecked());
    EXPECT_EQ(dialog.solutionsBox->count(), 3);
    EXPECT_EQ(dialog.solutionsBox->itemText(0), QStringLiteral("mit Lösungen"));
    EXPECT_EQ(dialog.solutionsBox->itemText(1), QStringLiteral("ohne Lösungen"));
    EXPECT_EQ(dialog.solutionsBox->itemText(2), QStringLiteral("nur Lösungen"));

    // Counted before the choices change. The number is used again further down, where the sheet
    // without its key must have exactly the pages before keyFrom.
    const SheetPages pages = CountSheetPages(dialog.sheet(), SheetSolutions::With);
    EXPECT_EQ(dialog.pagesLabel->text(), QStringLiteral("%1 Seiten; die Lösungen beginnen auf Seite %2.")
                                             .arg(pages.count)
                                             .arg(pages.keyFrom));
    const QString with = dir.filePath(QStringLiteral("mit.pdf"));
    ASSERT_TRUE(dialog.saveAs(with));
    EXPECT_EQ(Pages(with), pages.count);
    EXPECT_TRUE(PageText(with, pages.keyFrom).startsWith(QStringLiteral("Ergebnisse")));
    EXPECT_TRUE(PageText(with, 1).contains(QStringLiteral("Jede Gleichung hat genau eine Lösung, und die ist eine ganze Zahl.")));
    const Sheet whole = dialog.sheet();
    // A result that is a fraction would be written with a slash, so none may appear while the box
    // is ticked.
    for (const SheetTask &task : whole.groups[0].tasks)
        EXPECT_EQ(task.result.count(QLatin1Char('/')), 0) << task.result.toStdString();

    dialog.wholeNumbersBox->setChecked(false);
    dialog.solutionsBox->setCurrentIndex(1);
    const QString without = dir.filePath(QStringLiteral("ohne.pdf"));
    ASSERT_TRUE(dialog.saveAs(without));
    // The label is compared with the pages of the file actually written, so it cannot promise
    // another number than the teacher gets.
    EXPECT_EQ(dialog.pagesLabel->text(), QStringLiteral("%1 Seiten, ohne Lösungen.").arg(Pages(without)));
    EXPECT_EQ(Pages(without), pages.keyFrom - 1);
    EXPECT_TRUE(PageText(without, 1).contains(QStringLiteral("Eine Lösung kann auch ein Bruch sein")));
    EXPECT_FALSE(PdfText(without).contains(QStringLiteral("Ergebnisse")));

    // From here on the key is written alone, now for two groups, so the first page starts with the
    // results and names group A.
    dialog.solutionsBox->setCurrentIndex(2);
    dialog.groupsBox->setChecked(true);
    EXPECT_EQ(dialog.sheet().groups.size(), 2u);
    const QString only = dir.filePath(QStringLiteral("nur.pdf"));
    ASSERT_TRUE(dialog.saveAs(only));
    EXPECT_EQ(dialog.pagesLabel->text(), QStringLiteral("Nur die Lösungen: %1 Seiten.").arg(Pages(only)));
    EXPECT_TRUE(PageText(only, 1).startsWith(QStringLiteral("Ergebnisse"))) << PageText(only, 1).toStdString();
    EXPECT_TRUE(PageText(only, 1).contains(QStringLiteral("Gruppe A")));

    // Other trainers are not shaped by the setting: their head names only the level.
    dialog.trainerBox->setCurrentIndex(2);
    EXPECT_FALSE(dialog.wholeNumbersBox->isEnabled());
    EXPECT_EQ(dialog.sheet().shaping, QStringList{QStringLiteral("Stufe: mittel")});
    ThisRun().chosen.wholeSolutionsOnly = false;
}

// Group B is drawn apart from group A; no group repeats a task; every slope
// triangle of the key has its corners on lattice points inside the grid, its
// ends on the line.
TEST(Sheet, GroupsApartTrianglesInsideTheGrid)
{
    // The grid runs from −5 to 5 on both axes, the border included.
    const auto inside = [](TPoint p) { return p.X >= -5 && p.X <= 5 && p.Y >= -5 && p.Y <= 5; };
    // Works with fractions instead of floating point, so the comparison is exact. For y = 3/4 x −
    // 2 and the point (4 | 1): 3/4 · 4 = 3, and 3 − 2 = 1.
    const auto onLine = [](const Linear &line, TPoint p) {
        return *Add(*Mul(line.a, Rational(p.X)), line.b) == Rational(p.Y);
    };
    for (const TrainerEntry &name : Trainers()) {
        SCOPED_TRACE(name.id);
        // Sums the tasks that both groups have in common over the 50 versions of one trainer.
        int shared = 0;
        for (int version = 1; version <= 50; ++version) {
            SheetOptions options;
            options.trainer = &name;
            options.tasks = kMostTasks;
            options.version = version;
            options.groups = 2;
            const Sheet sheet = MakeSheet(options);
            ASSERT_EQ(sheet.groups.size(), 2u);
            EXPECT_EQ(sheet.groups[0].name, QStringLiteral("Gruppe A"));
            EXPECT_EQ(sheet.groups[1].name, QStringLiteral("Gruppe B"));
            // The same version without groups. Group A must be equal to it, so asking for a second
            // group does not change the first.
            const Sheet single = MakeSheet(name, kMostTasks, version, false);
            std::set<QString> seenA, seenB;
            for (std::size_t i = 0; i < kMostTasks; ++i) {
                const SheetTask &a = sheet.groups[0].tasks[i], &b = sheet.groups[1].tasks[i];
                EXPECT_EQ(a.solution, single.groups[0].tasks[i].solution);
                // The solution is part of the key because tasks given as a table or a drawing need
                // not differ in their text. A task that comes twice is stored once and leaves the
                // set smaller than 20, which the checks after the loop notice.
                seenA.insert(a.text.join(QLatin1Char('\n')) + a.solution.join(QLatin1Char('\n')));
                seenB.insert(b.text.join(QLatin1Char('\n')) + b.solution.join(QLatin1Char('\n')));
                for (const SheetTask *task : {&a, &b})
                    if (const std::optional<picture::Triangle> t
                        = task->solutionPicture ? TriangleOf(*task->solutionPicture) : std::nullopt) {
                        // All three corners must lie in the grid, but just the two ends are tested
                        // against the line below; the corner with the right angle lies beside it.
                        EXPECT_TRUE(inside(t->from) && inside(t->corner) && inside(t->to)) << task->solution.join(' ').toStdString();
                        const std::optional<Linear> line = LineOf(*task->solutionPicture);
                        ASSERT_TRUE(line);
                        EXPECT_TRUE(onLine(*line, t->from) && onLine(*line, t->to));
                    }
            }
            EXPECT_EQ(seenA.size(), static_cast<std::size_t>(kMostTasks)) << version;
            EXPECT_EQ(seenB.size(), static_cast<std::size_t>(kMostTasks)) << version;
            for (const QString &task : seenB)
                shared += static_cast<int>(seenA.count(task));
        }
        // Only the 28 lines through the origin cannot fill two groups of 20 apart.
        if (&name != &Trainer(trainer::kProportional)) {
            EXPECT_EQ(shared, 0);
        }
    }
}

// Lines of schwer on paper: the task and the key write the fraction, the pictures draw
// the line, its lattice points and the slope triangle between them.
TEST(Sheet, LinesWithFractionalSlopesArePrintedWithTheirFractions)
{
    // Make gives an optional; with the denominators 3 and 4 there is a value to take.
    const Rational threeQuarters = *Rational::Make(3, 4), minusFiveThirds = *Rational::Make(-5, 3);
    const SheetTask draw = SheetTaskFor(GraphTask{threeQuarters, -2});
    EXPECT_EQ(draw.text, QStringList{QStringLiteral("y = 3/4 x − 2")});
    EXPECT_EQ(draw.result, QStringLiteral("y = 3/4 x − 2: durch (0 | −2) und (4 | 1)"));
    EXPECT_EQ(draw.solution, (QStringList{QStringLiteral("Die Gerade schneidet die y-Achse in (0 | −2)."),
                                          QStringLiteral("m = 3/4: von (0 | −2) aus 4 nach rechts und 3 nach oben zu (4 | 1)."),
                                          QStringLiteral("y(x) = 3/4 x − 2 geht durch (0 | −2) und (4 | 1).")}));
    ASSERT_TRUE(draw.picture && draw.solutionPicture);
    // The task's picture must not give away the answer, while the solution's picture has to show
    // the line.
    EXPECT_FALSE(LineOf(*draw.picture)) << "the line is the pupil's to draw";
    EXPECT_EQ(LineOf(*draw.solutionPicture), (Linear{threeQuarters, Rational(-2)}));
    const auto triangle = TriangleOf(*draw.solutionPicture);
    ASSERT_TRUE(triangle);
    // From the intercept (0 | −2) the triangle goes 4 to the right to (4 | −2) and 3 up to (4 |
    // 1), so the slope 3/4 can be read off whole squares.
    EXPECT_TRUE(triangle->from == (TPoint{0, -2}) && triangle->corner == (TPoint{4, -2}) && triangle->to == (TPoint{4, 1}));
    EXPECT_EQ(triangle->run, "4");
    EXPECT_EQ(triangle->rise, "3");
    // The two marked points are the ends of the triangle, in the order the solution names them.
    const std::vector<picture::Point> marked = PointsOf(*draw.solutionPicture);
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_TRUE(marked[0].at == (TPoint{0, -2}) && marked[1].at == (TPoint{4, 1}));

    // A falling line: from (0 | 4), 3 to the right and 5 down lead to (3 | −1), the second lattice
    // point the description names.
    const SheetTask read = SheetTaskFor(ReadGraphTask{minusFiveThirds, 4});
    ASSERT_TRUE(read.picture);
    EXPECT_EQ(LineOf(*read.picture), (Linear{minusFiveThirds, Rational(4)}));
    EXPECT_TRUE(DrawingDescription::Of(*read.picture).contains(QStringLiteral("Gerade durch (0 | 4) auf der y-Achse und (3 | −1)")))
        << DrawingDescription::Of(*read.picture).toStdString();
    EXPECT_EQ(read.result, QStringLiteral("y = −5/3 x + 4"));
    // value(1) gives an empty string if there is no second line, so a shorter solution fails the
    // check instead of reading out of range.
    EXPECT_EQ(read.solution.value(1), QStringLiteral("Steigungsdreieck: Δx = 3, Δy = −5, also m = Δy : Δx = −5 : 3 = −5/3."));

    // And so on the paper itself.
    QTemporaryDir dir;
    for (const auto &[id, task] : {std::pair{trainer::kGraph, draw}, std::pair{trainer::kFunctionEquation, read}}) {
        // The sheet is put together by hand around the one task, because a drawn sheet would not
        // be sure to contain these slopes. It has a single group without a name.
        Sheet sheet;
        sheet.trainer = &Trainer(id);
        sheet.title = QStringLiteral("Quadrilo – ") + QString::fromUtf8(sheet.trainer->sheetTitle);
        sheet.instruction = QString::fromUtf8(sheet.trainer->sheetInstruction);
        sheet.groups.push_back({QString(), {task}});
        // The id in the file name keeps the two sheets from overwriting each other.
        const QString pdf = dir.filePath(QString::fromLatin1(id) + QStringLiteral(".pdf"));
        ASSERT_TRUE(WriteSheetPdf(sheet, pdf));
        // Long lines wrap on paper.
        const QString text = PdfText(pdf).simplified();
        for (const QString &line : task.text + QStringList{task.result} + task.solution)
            EXPECT_TRUE(text.contains(line)) << id << ": " << line.toStdString() << "\n" << text.toStdString();
    }
}

// A task line on an axis or on the grid's border stands out: thick, in a dark colour of its own.
TEST(Sheet, ATaskLineOnAnAxisOrTheBorderStandsOut)
{
    QTemporaryDir dir;
    // Sheets of lines to read off, one with a line on the x axis or on the border and one without.
    int withEdge = 0, without = 0;
    // Versions count from 1, so 0 can mean "not found yet". The search ends as soon as both kinds
    // are found.
    for (int version = 1; version <= 400 && (!withEdge || !without); ++version) {
        const SheetTask task = MakeSheet(Trainer(trainer::kFunctionEquation), 1, version, false).groups[0].tasks[0];
        const Linear line = *LineOf(*task.picture);
        // A slope of 0 makes the line level; with the intercept 0 it lies on the x axis, with 5 or
        // −5 on the upper or lower border.
        const bool edge = line.a.IsZero() && (line.b.IsZero() || line.b == Rational(5) || line.b == Rational(-5));
        // A reference to the counter of the kind just seen, so the first version found is kept and
        // later ones are passed over.
        int &found = edge ? withEdge : without;
        if (!found)
            found = version;
    }
    ASSERT_TRUE(withEdge && without);
    // Prints the sheet of a version, turns its page into an image and counts the pixel rows with a
    // long unbroken stretch of dark blue.
    const auto darkBlueRows = [&](int version) {
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(version));
        // Without the key, so that the lines drawn in the solutions' pictures cannot be counted.
        EXPECT_TRUE(WriteSheetPdf(MakeSheet(Trainer(trainer::kFunctionEquation), 1, version, false), pdf, SheetSolutions::Without));
        QProcess pdftoppm;
        // With -singlefile the tool writes one page to "bild.png" without a page number. The
        // second call overwrites the first image, which has been read by then.
        pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                                    QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("bild"))});
        EXPECT_TRUE(pdftoppm.waitForFinished(20000));
        const QImage page = QImage(dir.filePath(QStringLiteral("bild.png"))).convertToFormat(QImage::Format_RGB32);
        int rows = 0;
        for (int y = 0; y < page.height(); ++y) {
            int run = 0, longest = 0;
            for (int x = 0; x < page.width(); ++x) {
                const QRgb c = page.pixel(x, y);
                // The run grows while pixels are clearly blue with little red and green, and falls
                // back to 0 at the first other pixel. Short blue pieces such as letters or markers
                // therefore never add up to a long one.
                run = qBlue(c) > 100 && qRed(c) < 80 && qGreen(c) < 80 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            // The comparison counts as 1 or 0. At 150 dots per inch 50 mm are 50 / 25.4 · 150 ≈
            // 295 pixels, so 200 asks for about two thirds of the grid's width.
            rows += longest > 200;  // the grid is 50 mm wide, 295 pixels
        }
        return rows;
    };
    // One millimetre is about 5.9 pixels at this resolution, so 5 rows leave room for a soft edge.
    // The ordinary line in the second check must not give a single such row.
    EXPECT_GE(darkBlueRows(withEdge), 5) << "a line over a millimetre thick, version " << withEdge;
    EXPECT_EQ(darkBlueRows(without), 0) << "version " << without;
}
} // namespace
