// Worksheets written by the real program from the command line and read back
// with poppler's pdftotext and pdftoppm.
#include "helpers/linear.h"
#include "helpers/linearreader.h"
#include "settings/settings.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <unistd.h>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include <gtest/gtest.h>

namespace {

// The settings at their defaults but for whole-number equations.
Settings WholeNumbersSetting(bool whole)
{
    // Starts from a default-constructed Settings, so the result differs from the defaults in one
    // field at most. The tests write it to Quadrilo/Quadrilo.conf below the folder that the
    // program gets as XDG_CONFIG_HOME.
    Settings settings;
    settings.wholeSolutionsOnly = whole;
    return settings;
}
// The upper end of the task counts the program accepts; BadOptionsSayWhyInGermanWithStatus2
// expects 25 to be refused with "von 1 bis 20". The run over 200 versions uses it to get the
// fullest sheets.
constexpr int kMostSheetTasks = 20;

// What a finished process left behind. Quadrilo and Tool fill it by position as {status, out,
// err}, so the order of the fields matters.
struct Outcome {
    int status = -1;
    QString out, err;
};

// The program with these arguments, in an environment without any display
// (but with the runtime folder a desktop session has, so Qt stays quiet), its
// settings kept in `config`; `more` adds to the environment, `wrapper` runs the
// program as its last arguments (a limit, another user).
Outcome Quadrilo(const QStringList &arguments, const QString &config, const QStringList &more = {},
                 const QStringList &wrapper = {})
{
    // Static, so all runs started through this function share one runtime folder, which lasts
    // until the test program ends and is then removed.
    static QTemporaryDir runtime;
    // Qt prints a warning when the runtime folder is open to anyone but its owner. Such a warning
    // would land on standard error, which many tests require to be empty.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These go first and `more` is applied last, so a test can still set QT_QPA_PLATFORM itself,
    // while a display of the machine running the tests never leaks in.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    // Split at the first '=' only: the name is field 0 and the value is everything from field 1
    // on, so "A=b=c" sets A to "b=c".
    for (const QString &variable : more)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    // Local to the call: if the wait below runs out, the destructor kills the child, so no process
    // outlives the function.
    QProcess process;
    process.setProcessEnvironment(environment);
    // With a wrapper, its first entry is the program to start and the rest come before the real
    // program. {"bash", "-c", script, "bash"} thus makes the program "$1" in the script and its
    // arguments "$2" onwards.
    if (wrapper.isEmpty())
        process.start(QStringLiteral(QUADRILO_PROGRAM), arguments);
    else
        process.start(wrapper.front(), wrapper.mid(1) + QStringList{QStringLiteral(QUADRILO_PROGRAM)} + arguments);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns an Outcome.
    EXPECT_TRUE(process.waitForFinished(60000));
    // A crash becomes -1, so it can't be mistaken for one of the program's own codes: 0 for done,
    // 1 for a sheet that could not be written, 2 for a bad option.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Runs a helper such as pdftotext or pdfinfo in the unchanged environment of the tests. The exit
// code is handed back unchecked, so callers that depend on it test it themselves; a tool that
// can't be started fails the wait and is named in the message.
Outcome Tool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The sheet's text in the order it was drawn.
QString PdfText(const QString &path) { return Tool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")}).out; }

// GoogleTest builds a new fixture object for each test, so each test has a fresh m_dir that is
// deleted afterwards. It holds the sheets and also serves as the program's configuration folder,
// so no settings carry over from one test to the next or from the user's account.
class SheetCommand : public testing::Test
{
protected:
    QString write(const QString &trainer, int tasks, int version, const QStringList &more = {})
    {
        // The name is made of trainer, tasks and version, for example "zwei-punkte-7-11.pdf";
        // `more` does not enter it. Two calls that differ only in `more` write to the same path,
        // so a caller who compares them must read or rename the first sheet before writing the
        // second.
        const QString path = m_dir.filePath(QStringLiteral("%1-%2-%3.pdf").arg(trainer).arg(tasks).arg(version));
        const Outcome run = Quadrilo(QStringList{QStringLiteral("--worksheet"), path, QStringLiteral("--trainer"), trainer,
                                             QStringLiteral("--tasks"), QString::number(tasks),
                                             QStringLiteral("--version"), QString::number(version)}
                                 + more,
                                 m_dir.path());
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        // Standard error must be empty even when the run succeeds, so a warning from Qt or the
        // program fails the test as well.
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        return path;
    }
    // The bare run for tests that expect a failure or look at the output: it checks neither the
    // status nor standard error, as write() does.
    Outcome quadrilo(const QStringList &arguments, const QStringList &environment = {})
    {
        return Quadrilo(arguments, m_dir.path(), environment);
    }
    QTemporaryDir m_dir;
};

// A word's page counts from 1; x and y are its left and top edges in points, with y growing down
// the page.
struct Word {
    int page;
    double x, y;
    QString text;
};

// Every word of pdftotext's boxes of a PDF, with where it stands; the footers left out.
std::vector<Word> WordsOf(const QString &xhtml)
{
    std::vector<Word> words;
    QXmlStreamReader reader(xhtml);
    int page = 0;
    double bottom = 0;
    // A parse error also makes atEnd() true, so broken or empty input ends the loop and yields the
    // words read so far, none for an empty string. Callers notice through their checks on the
    // number of parts.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == QLatin1String("page")) {
            // Counting the page elements gives the same 1-based numbers that pdftotext and
            // pdftoppm take for -f and -l, so a part's firstPage can be passed straight to them.
            ++page;
            // The footer stands in the bottom margin, below every block.
            bottom = a.value(QLatin1String("height")).toDouble() - 45;
        } else if (reader.name() == QLatin1String("word")) {
            // The position is taken before readElementText(), which moves the reader on to the end
            // of the element. The page's height came with the enclosing page element: on a page
            // 842 points high, words from y = 797 down are dropped as footer.
            const double x = a.value(QLatin1String("xMin")).toDouble(), y = a.value(QLatin1String("yMin")).toDouble();
            const QString text = reader.readElementText();
            if (y < bottom)
                words.push_back({page, x, y, text});
        }
    }
    return words;
}

std::vector<Word> Words(const QString &path)
{
    return WordsOf(Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), path, QStringLiteral("-")}).out);
}

// Words in lines, each line left to right.
QString Text(std::vector<Word> words)
{
    // Words count as one line when y / 3 rounds to the same number, which absorbs the small
    // differences in height within a line. Tops at 99 and 100 both give 33 and are ordered by x; a
    // top at 102 gives 34 and comes after them. The list is taken by value because sorting
    // reorders it.
    std::sort(words.begin(), words.end(), [](const Word &l, const Word &r) {
        if (l.page != r.page)
            return l.page < r.page;
        return std::lround(l.y / 3) != std::lround(r.y / 3) ? l.y < r.y : l.x < r.x;
    });
    QString text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The same rounding as in the sort decides between a space and a line break, so the two
        // must be changed together. A new page always starts a new line, even if the heights
        // happen to match.
        if (i > 0)
            text += words[i].page == words[i - 1].page && std::lround(words[i].y / 3) == std::lround(words[i - 1].y / 3)
                        ? QLatin1Char(' ')
                        : QLatin1Char('\n');
        text += words[i].text;
    }
    return text;
}

// One part of a sheet, from the page with its head on: a group's tasks, its
// results or its worked solutions, cut into its numbered blocks.
struct Part {
    QString kind;   // "Quadrilo" (the tasks), "Ergebnisse", "Lösungen"
    QString group;  // "A", "B", or empty
    // Counted from 1 and both inclusive, so a part of a single page has firstPage equal to
    // lastPage.
    int firstPage = 0, lastPage = 0;
    QString head;   // the words above the first block on the first page
    // blocks[i] holds the text of the block numbered i + 1, without the number itself; PartsOf
    // reports a failure if the numbering has a gap.
    std::vector<QString> blocks;
};

std::vector<Part> PartsOf(const std::vector<Word> &words)
{
    // A part begins with its head at the top left of a page; the running
    // heads of the pages after it stand at the right.
    const auto atTop = [](const Word &w) { return w.y < 75 && w.x < 100; };
    std::vector<Part> parts;
    // Relies on the words coming page by page, as pdftotext lists them. The comparison with the
    // last part's first page keeps a page from opening two parts when its head holds a second
    // matching word.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word &w = words[i];
        if (atTop(w) && (w.text == QLatin1String("Quadrilo") || w.text == QStringLiteral("Ergebnisse")
                         || w.text == QStringLiteral("Lösungen"))
            && (parts.empty() || parts.back().firstPage != w.page)) {
            Part part;
            part.kind = w.text;
            part.firstPage = w.page;
            // The group may stand anywhere in the top 75 points of the page, so the whole list is
            // searched for "Gruppe" and the word after it is used, cut to its first letter. The
            // bound j + 1 makes sure there is such a word. On a sheet without groups nothing
            // matches and the group stays empty.
            for (std::size_t j = 0; j + 1 < words.size(); ++j)
                if (words[j].page == w.page && words[j].y < 75 && words[j].text == QLatin1String("Gruppe"))
                    part.group = words[j + 1].text.left(1);
            parts.push_back(part);
        }
    }
    // A part reaches to the page before the next one begins, and the last part to the last page
    // that has words. Parts starting on pages 1, 3 and 4 of a six-page sheet cover 1–2, 3–3 and
    // 4–6.
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i].lastPage = i + 1 < parts.size() ? parts[i + 1].firstPage - 1 : words.empty() ? 0 : words.back().page;

    // The whole word must be digits and one full stop: "12." is a candidate for a block's number,
    // "2.5" or "L2." is not.
    static const QRegularExpression numberShape(QStringLiteral("^(\\d+)\\.$"));
    for (Part &part : parts) {
        // From here on `one` and the entries of `numbers` point into this vector, so it must not
        // change once it has been filled.
        std::vector<Word> mine;
        for (const Word &w : words)
            if (w.page >= part.firstPage && w.page <= part.lastPage)
                mine.push_back(w);
        // A block's number stands at its column's left edge: the first "1." of the
        // part's first page, and a "2." beside it where there are two columns.
        std::vector<double> edges;
        const Word *one = nullptr;
        // Finds the topmost "1."; one less than 3 points higher counts as the same line and does
        // not replace the one found first.
        for (const Word &w : mine)
            if (w.page == part.firstPage && w.text == QLatin1String("1.") && (!one || w.y < one->y - 3))
                one = &w;
        // Without a "1." on the first page there are no edges and therefore no numbers: the part
        // gets no blocks, and the words of its first page all end up in the head.
        if (one) {
            edges.push_back(one->x);
            for (const Word &w : mine)
                if (w.page == part.firstPage && w.text == QLatin1String("2.") && std::abs(w.y - one->y) < 3)
                    edges.push_back(w.x);
        }
        // Keeps text that merely looks like a number, such as a "3." in the middle of a sentence,
        // from opening a block. The edges are measured on the first page and applied to all pages
        // of the part, so the columns have to stand at the same places throughout.
        const auto atEdge = [&](const Word &w) {
            return std::any_of(edges.begin(), edges.end(), [&](double edge) { return std::abs(w.x - edge) < 0.5; });
        };
        struct Number {
            const Word *word;
            int value;
        };
        std::vector<Number> numbers;
        // The edges come from the first page, but the numbers are collected from all pages of the
        // part.
        for (const Word &w : mine)
            if (const QRegularExpressionMatch match = numberShape.match(w.text); match.hasMatch() && atEdge(w))
                numbers.push_back({&w, match.captured(1).toInt()});
        std::map<int, std::vector<Word>> blocks;
        std::vector<Word> head;
        for (const Word &w : mine) {
            // The block whose number stands nearest above the word in the word's column.
            const Number *owner = nullptr;
            // Candidates are on the word's page, not right of it and not below it, give or take a
            // few points. The rightmost column wins, then the lowest number in it. With numbers 1
            // at (50, 100), 2 at (300, 100), 3 at (50, 180) and 4 at (300, 250), a word at (320,
            // 200) belongs to 2: 4 is too low, and 3 is nearer in height but in the left column.
            for (const Number &n : numbers)
                if (n.word->page == w.page && n.word->x <= w.x + 0.5 && n.word->y <= w.y + 3
                    && (!owner || n.word->x > owner->word->x + 0.5
                        || (std::abs(n.word->x - owner->word->x) < 0.5 && n.word->y > owner->word->y)))
                    owner = &n;
            // The address tells whether the word is the number itself, which is left out so that
            // equal blocks compare equal whatever their number. A word without an owner goes to
            // the head on the part's first page and is dropped on later pages, which keeps the
            // running heads out of the blocks.
            if (owner && owner->word != &w)
                blocks[owner->value].push_back(w);
            else if (!owner && w.page == part.firstPage)
                head.push_back(w);
        }
        part.head = Text(head);
        // The map runs in ascending order, so the numbers have to be 1, 2, 3 and so on. With 1, 2
        // and 4, two blocks are stored when 4 comes up, 3 is expected and the check fails.
        for (const auto &[number, blockWords] : blocks) {
            EXPECT_EQ(number, static_cast<int>(part.blocks.size()) + 1) << "blocks numbered without a gap";
            part.blocks.push_back(Text(blockWords));
        }
        // A block without any word beside its number.
        for (const Number &n : numbers)
            if (!blocks.count(n.value))
                ADD_FAILURE() << "block " << n.value << " is empty";
    }
    return parts;
}

std::vector<Part> Parts(const QString &path) { return PartsOf(Words(path)); }

// A sheet of one group: its head, its tasks, results and worked solutions.
struct Blocks {
    // The three lists run in parallel: tasks[i], results[i] and solutions[i] all belong to task i
    // + 1. Tests check the sizes before they use a common index.
    QString head;
    std::vector<QString> tasks, results, solutions;
    int resultPages = 0;
    int parts = 0;
};

Blocks Split(const QString &path)
{
    Blocks blocks;
    const std::vector<Part> parts = Parts(path);
    blocks.parts = static_cast<int>(parts.size());
    // A later part of the same kind replaces an earlier one, so this suits sheets of one group;
    // the test of two groups works on Parts() directly. `parts` keeps the true count, which shows
    // if there was more than one of a kind.
    for (const Part &part : parts) {
        if (part.kind == QLatin1String("Quadrilo")) {
            blocks.head = part.head;
            blocks.tasks = part.blocks;
        } else if (part.kind == QStringLiteral("Ergebnisse")) {
            blocks.results = part.blocks;
            // Both ends count, hence the + 1: results that start and end on page 3 take one page.
            blocks.resultPages = part.lastPage - part.firstPage + 1;
        } else {
            blocks.solutions = part.blocks;
        }
    }
    return blocks;
}

// One trainer and what its sheet must show. `name` is the value for --trainer and also the start
// of the file name; the texts are UTF-8 and have to be read with fromUtf8, since titles and signs
// go beyond ASCII.
struct TrainerCase {
    const char *name, *title;
    int tasks;
    const char *taskShows;      // a text every task shows
    const char *resultShows;    // a text every result shows
    const char *solutionShows;  // a text every solution shows
};

// The task counts differ on purpose of coverage: they include 1 and 20, both ends of the accepted
// range. The texts are plain substrings, except that the leading line break in "\nc = " demands a
// line of the solution that begins with it.
const TrainerCase kTrainers[] = {
    {"gleichungen", "Gleichungen", 8, "=", "L = ", "L = {"},
    {"einsetzen", "Einsetzungsgleichheit", 5, "(y + 2)", "(y + 2)", "Zeile 3, Term 2: "},
    {"graph-zeichnen", "Graph zeichnen", 20, "y = ", ": durch (0 | ", "y(x) ="},
    {"funktionsgleichung", "Funktionsgleichung", 3, "y = ____", "y = ", "Steigungsdreieck"},
    {"zwei-punkte", "Funktionsgleichung aus zwei Punkten", 7, "P (", "y = ", "y(x) ="},
    {"proportional", "Proportionale Funktionen", 4, "y = ", "y = ", "y(x) ="},
    {"steigung", "Steigung ausrechnen", 11, "P (", "m = ", "Nenner: xQ − xP = "},
    {"achsenabschnitt", "y-Achsenabschnitt", 1, "y = ", "c = ", "\nc = "},
};

// GoogleTest finds this overload through the namespace of TrainerCase, so it has to stay in the
// same one. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const TrainerCase &c, std::ostream *os) { *os << c.name; }

// SheetCommand brings testing::Test, the folder and write(); WithParamInterface adds GetParam(),
// which yields one row of kTrainers per test.
class EveryTrainer : public SheetCommand, public testing::WithParamInterface<TrainerCase>
{
};

TEST_P(EveryTrainer, HeadNumberedTasksThenSolutionsSameVersionSameText)
{
    const TrainerCase &c = GetParam();
    const QString path = write(QString::fromLatin1(c.name), c.tasks, 321);
    // The text has to be read now: the second write with version 321 further down goes to the same
    // path and replaces this file.
    const QString text = PdfText(path);
    const Blocks blocks = Split(path);
    EXPECT_TRUE(blocks.head.startsWith(QStringLiteral("Quadrilo – ") + QString::fromUtf8(c.title))) << blocks.head.toStdString();
    for (const char *field : {"Version 321", "Name:", "Klasse:", "Datum:"})
        EXPECT_TRUE(blocks.head.contains(QString::fromUtf8(field))) << field;
    // These are ASSERTs because the loop below indexes all three lists up to c.tasks.
    ASSERT_EQ(blocks.tasks.size(), static_cast<std::size_t>(c.tasks)) << text.toStdString();
    ASSERT_EQ(blocks.results.size(), static_cast<std::size_t>(c.tasks)) << text.toStdString();
    ASSERT_EQ(blocks.solutions.size(), static_cast<std::size_t>(c.tasks)) << text.toStdString();
    // Tasks, then the results on one page, then the worked solutions from a page of their own.
    EXPECT_EQ(blocks.parts, 3);
    EXPECT_EQ(blocks.resultPages, 1);
    for (int i = 0; i < c.tasks; ++i) {
        EXPECT_TRUE(blocks.tasks[i].contains(QString::fromUtf8(c.taskShows))) << blocks.tasks[i].toStdString();
        EXPECT_TRUE(blocks.results[i].contains(QString::fromUtf8(c.resultShows))) << blocks.results[i].toStdString();
        EXPECT_TRUE(blocks.solutions[i].contains(QString::fromUtf8(c.solutionShows))) << blocks.solutions[i].toStdString();
    }

    // Written anew by a second process, so equal text means that the tasks follow from the options
    // and not from any state or chance of a single run.
    EXPECT_EQ(PdfText(write(QString::fromLatin1(c.name), c.tasks, 321)), text);
    EXPECT_NE(PdfText(write(QString::fromLatin1(c.name), c.tasks, 322)), text);
}

INSTANTIATE_TEST_SUITE_P(Sheets, EveryTrainer, testing::ValuesIn(kTrainers),
                         [](const testing::TestParamInfo<TrainerCase> &info) {
                             std::string name = info.param.name;
                             // GoogleTest allows only letters, digits and underscores in the names
                             // of parameterised tests, so "graph-zeichnen" becomes
                             // "graph_zeichnen".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The equation as the task shows it, solved exactly, against the solution set
// its worked solution ends with; with the teacher's setting whole solutions only.
TEST_F(SheetCommand, EquationSolutionsAreTheExactSolversAnswers)
{
    for (const bool whole : {false, true}) {
        // Must be written before the sheet, as the program reads it on starting: m_dir is its
        // configuration folder. The second pass replaces both the settings and the PDF of the
        // first.
        ASSERT_TRUE(WriteSettings(m_dir.filePath(QStringLiteral("Quadrilo/Quadrilo.conf")), WholeNumbersSetting(whole)));
        const Blocks blocks = Split(write(QStringLiteral("gleichungen"), 20, 77));
        ASSERT_EQ(blocks.tasks.size(), 20u);
        for (std::size_t i = 0; i < blocks.tasks.size(); ++i) {
            const QString equation = blocks.tasks[i];
            // Field 0 is the left side and field 1 the right side: "3x + 2 = 8" gives "3x + 2 "
            // and " 8". ReadSide returns an empty optional for text it can't read, which the
            // ASSERT below catches before either side is dereferenced.
            const std::optional<Linear> left = ReadSide(equation.section(QLatin1Char('='), 0, 0).toStdString());
            const std::optional<Linear> right = ReadSide(equation.section(QLatin1Char('='), 1, 1).toStdString());
            ASSERT_TRUE(left && right) << equation.toStdString();
            // The expected answer is computed here from the printed equation, so the test does not
            // lean on the program's own result.
            const std::optional<Solutions> solutions = Solve(*left, *right);
            ASSERT_TRUE(solutions);
            // The worked solution ends with the solution set.
            const QString solution = blocks.solutions[i].trimmed();
            // The solution was trimmed first, because with a trailing line break the last section
            // would be empty instead of the line with the set.
            const std::optional<SolutionSet> set = ReadSolutionSet(solution.section(QLatin1Char('\n'), -1).toStdString());
            ASSERT_TRUE(set) << solution.toStdString();
            switch (solutions->kind) {
            case Solutions::Kind::One:
                // Comparing whole vectors also demands that the set has exactly this one element.
                // The comparison is exact, as the values are fractions and not floating-point
                // numbers.
                EXPECT_EQ(set->elements, std::vector<Rational>{solutions->value}) << equation.toStdString();
                EXPECT_TRUE(!whole || solutions->value.Den() == 1) << equation.toStdString();
                // x stands alone on the side where the larger x term was: "x = 4" or "38 = x".
                EXPECT_TRUE(solution.contains(QStringLiteral("\nx = ")) || solution.contains(QStringLiteral(" = x\n")))
                    << solution.toStdString();
                break;
            case Solutions::Kind::None:
                // With whole solutions only, each equation must have exactly one solution, so
                // reaching this case or the next is itself a failure.
                EXPECT_FALSE(whole);
                // An empty list of elements is not enough: a set of all numbers need not list any
                // either, so the flag has to be ruled out too.
                EXPECT_TRUE(set->elements.empty() && !set->everyNumber) << solution.toStdString();
                break;
            case Solutions::Kind::All:
                EXPECT_FALSE(whole);
                EXPECT_TRUE(set->everyNumber) << solution.toStdString();
                break;
            }
        }
    }
}

// A page of the PDF as pdftoppm renders it, in colour or in greys.
QImage Page(const QString &pdf, int page, bool grey, const QString &prefix)
{
    // Used for both -f and -l, which limits the rendering to this one page. With -singlefile,
    // pdftoppm writes exactly prefix + ".png" without adding a page number, and that is the name
    // loaded at the end.
    const QString number = QString::number(page);
    QStringList arguments{QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"), number,
                          QStringLiteral("-l"), number,        QStringLiteral("-png"),   QStringLiteral("-singlefile")};
    if (grey)
        arguments << QStringLiteral("-gray");
    const Outcome run = Tool(QStringLiteral("pdftoppm"), arguments + QStringList{pdf, prefix});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // An image that could not be loaded stays null through the conversion, so callers check
    // isNull(). The common 32-bit format lets colour and grey renderings be read pixel by pixel in
    // the same way.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The middle of the greys of the pixels that `take` picks from the colour
// rendering of a page, read from its rendering in greys.
int MiddleGrey(const QImage &colour, const QImage &grey, const std::function<bool(int x, int y, QRgb)> &take)
{
    // `take` judges the colour image, but the value collected comes from the grey one at the same
    // place, so both must be renderings of the same page at the same size.
    std::vector<int> greys;
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x)
            if (take(x, y, colour.pixel(x, y)))
                greys.push_back(qGray(grey.pixel(x, y)));
    // Fewer than 200 pixels are too few to stand for a line or a grid, and -1 reports that, a
    // value no real grey can have.
    if (greys.size() < 200)
        return -1;
    // Only the middle element is needed, so nth_element does instead of a full sort. The median is
    // little affected by the blended pixels at the edges of a line. With 200 values it is the one
    // at index 100, the upper of the two in the middle.
    std::nth_element(greys.begin(), greys.begin() + greys.size() / 2, greys.end());
    return greys[greys.size() / 2];
}

// Copied in black and white, the grid, the task's line and the solution line
// stay apart: three greys well apart, the grid light.
TEST_F(SheetCommand, GridTaskLineAndSolutionLineHaveGreysOfTheirOwn)
{
    const QString path = write(QStringLiteral("funktionsgleichung"), 2, 5);
    const std::vector<Part> parts = Parts(path);
    ASSERT_EQ(parts.size(), 3u);
    // Each of the four renderings gets its own suffix, since pdftoppm would otherwise overwrite
    // one picture with the next.
    const QString prefix = m_dir.filePath(QStringLiteral("seite"));
    const QImage tasks = Page(path, 1, false, prefix + QStringLiteral("-farbe")),
                 tasksGrey = Page(path, 1, true, prefix + QStringLiteral("-grau"));
    const QImage key = Page(path, parts[2].firstPage, false, prefix + QStringLiteral("-loesung")),
                 keyGrey = Page(path, parts[2].firstPage, true, prefix + QStringLiteral("-loesung-grau"));
    ASSERT_FALSE(tasks.isNull() || key.isNull());
    ASSERT_EQ(tasks.size(), tasksGrey.size());

    // Grey, black and white have nearly equal red, green and blue. The margin of 12 admits slight
    // tints but not the green of the solution line.
    const auto neutral = [](QRgb c) { return std::abs(qRed(c) - qGreen(c)) < 12 && std::abs(qGreen(c) - qBlue(c)) < 12; };
    // The grid: long runs of a light neutral grey along a row (squared paper, 10 lines a picture).
    std::vector<std::vector<bool>> onGrid(tasks.height(), std::vector<bool>(tasks.width()));
    int gridRows = 0;
    for (int y = 0; y < tasks.height(); ++y) {
        int run = 0;
        bool longRun = false;
        // Goes one step past the right edge, where a white pixel stands in. White is not light
        // grey by the test below, so a run that reaches the edge is closed and counted like any
        // other.
        for (int x = 0; x <= tasks.width(); ++x) {
            const QRgb c = x < tasks.width() ? tasks.pixel(x, y) : qRgb(255, 255, 255);
            if (neutral(c) && qRed(c) > 120 && qRed(c) < 235) {
                ++run;
                continue;
            }
            // At 150 dots per inch, 80 pixels are about 13.5 mm. Blended edges of letters and the
            // width of the grid's upright lines make far shorter runs and are passed over. The
            // pixels of a long run are marked only now, when its length is known: it covers x -
            // run up to x - 1.
            if (run > 80) {
                longRun = true;
                for (int i = x - run; i < x; ++i)
                    onGrid[y][i] = true;
            }
            run = 0;
        }
        // Adds 1 for a row with at least one long run. It counts rows of pixels, not lines, and a
        // line may cover more than one row, so the check below asks for at least 10 and not for an
        // exact number.
        gridRows += longRun;
    }
    EXPECT_GE(gridRows, 10) << "the grid's lines";
    const int grid = MiddleGrey(tasks, tasksGrey, [&](int x, int y, QRgb) { return onGrid[y][x]; });
    // Takes all dark neutral pixels of the page, printed text included, not just those of the
    // line.
    const int task = MiddleGrey(tasks, tasksGrey, [&](int, int, QRgb c) { return neutral(c) && qRed(c) < 60; });
    // Green must exceed both red and blue by more than 40, which leaves out the grid, the text and
    // other greys.
    const int solution = MiddleGrey(key, keyGrey, [&](int, int, QRgb c) {
        return qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40;
    });
    EXPECT_GE(grid, 150) << "a light grid";
    EXPECT_LE(task, 40) << "a black task line";
    // Together with the check below this sets a window for the solution line: with a grid of 200
    // and a task line of 0, it has to lie between 40 and 140.
    EXPECT_GE(solution, task + 40) << "the solution line darker than the grid, lighter than the task";
    EXPECT_LE(solution, grid - 60);
}

TEST_F(SheetCommand, BadOptionsSayWhyInGermanWithStatus2)
{
    const QString pdf = m_dir.filePath(QStringLiteral("blatt.pdf"));
    const Outcome wrongTrainer = quadrilo({QStringLiteral("--worksheet"), pdf, QStringLiteral("--trainer"), QStringLiteral("bruch")});
    EXPECT_EQ(wrongTrainer.status, 2);
    EXPECT_TRUE(wrongTrainer.err.contains(QStringLiteral("Unbekannter Trainer „bruch“"))) << wrongTrainer.err.toStdString();
    // Another trainer's name in the message shows that it lists the valid choices and does not
    // just reject the wrong one.
    EXPECT_TRUE(wrongTrainer.err.contains(QStringLiteral("achsenabschnitt")));
    const Outcome tooMany = quadrilo({QStringLiteral("--worksheet"), pdf, QStringLiteral("--trainer"), QStringLiteral("steigung"),
                                  QStringLiteral("--tasks"), QStringLiteral("25")});
    EXPECT_EQ(tooMany.status, 2);
    EXPECT_TRUE(tooMany.err.contains(QStringLiteral("von 1 bis 20"))) << tooMany.err.toStdString();
    // Checked after both bad calls, which name the same path: an option refused with status 2 must
    // not leave a sheet behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(pdf));

    // A folder that does not exist is no bad option, but the sheet cannot be written.
    const Outcome nowhere = quadrilo({QStringLiteral("--worksheet"), m_dir.filePath(QStringLiteral("fehlt/blatt.pdf")),
                                  QStringLiteral("--trainer"), QStringLiteral("steigung")});
    // Status 1 keeps a failure while writing apart from status 2 for a wrong command line; here
    // all options are valid and only the folder "fehlt" was never created.
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_TRUE(nowhere.err.contains(QStringLiteral("lässt sich nicht schreiben"))) << nowhere.err.toStdString();
}

TEST_F(SheetCommand, QtsOwnOptionsStillWork)
{
    // The program's own parser must leave -platform and its value to Qt. If it refused them,
    // write() would report the status and the message.
    const QString path = write(QStringLiteral("einsetzen"), 2, 9, {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    EXPECT_TRUE(PdfText(path).contains(QStringLiteral("Lösungen")));
    // A platform name that Qt does not have. The run must fail, which shows that the option
    // reached Qt, but without "Unbekannte Angabe", the message for options the program itself does
    // not know.
    const Outcome bad = quadrilo({QStringLiteral("-platform"), QStringLiteral("keine"), QStringLiteral("--worksheet"),
                              m_dir.filePath(QStringLiteral("x.pdf")), QStringLiteral("--trainer"), QStringLiteral("einsetzen")});
    EXPECT_NE(bad.status, 0) << "Qt read -platform";
    EXPECT_FALSE(bad.err.contains(QStringLiteral("Unbekannte Angabe")));
}
TEST_F(SheetCommand, HelpAndVersionAnswerOnStandardOutputWithoutAWindow)
{
    // The literals are joined by the compiler, so QUADRILO_VERSION has to be defined as a string
    // literal.
    const QString version = QStringLiteral("Quadrilo " QUADRILO_VERSION "\n");
    // Covers more than the bare options: --help also wins after a valid --trainer, and --version
    // in front of --worksheet asks for the program's version and writes no sheet. The next test
    // covers --version after --worksheet, where it takes the sheet's number.
    const struct {
        QStringList arguments;
        bool help;
    } cases[] = {
        {{QStringLiteral("--help")}, true},
        {{QStringLiteral("-h")}, true},
        {{QStringLiteral("--trainer"), QStringLiteral("steigung"), QStringLiteral("--help")}, true},
        {{QStringLiteral("--version")}, false},
        {{QStringLiteral("--version"), QStringLiteral("--worksheet"), m_dir.filePath(QStringLiteral("x.pdf"))}, false},
    };
    // Without a display the window could not open (status 1); on the
    // offscreen platform it would open and never end.
    for (const QStringList &environment : {QStringList(), QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")}})
        for (const auto &c : cases) {
            SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString() + " " + environment.join(QString()).toStdString());
            // A run that opened a window would never end by itself; the 60-second wait in Quadrilo
            // would then expire and fail the test.
            const Outcome run = quadrilo(c.arguments, environment);
            EXPECT_EQ(run.status, 0) << run.err.toStdString();
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
            // The version line is compared in full, while of the help only the beginning and some
            // key entries are fixed, so its wording can change.
            if (!c.help) {
                EXPECT_EQ(run.out, version);
                continue;
            }
            EXPECT_TRUE(run.out.startsWith(QStringLiteral("Aufruf: quadrilo"))) << run.out.toStdString();
            for (const char *named : {"--worksheet DATEI.pdf", "--trainer NAME", "--tasks ANZAHL", "--nummer NUMMER",
                                      "--help", "--version", "gleichungen,", "achsenabschnitt"})
                EXPECT_TRUE(run.out.contains(QString::fromUtf8(named))) << named;
        }
    // The case with --version before --worksheet names this file; it must not exist after any of
    // the runs.
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("x.pdf"))));
}

TEST_F(SheetCommand, TheNumberHasItsOwnOptionAndVersionAfterWorksheetStaysItsName)
{
    // The reference sheet, made with --version 77 through write(). The loop then asks for the same
    // sheet with --nummer and expects the same text.
    const QString byVersion = PdfText(write(QStringLiteral("zwei-punkte"), 3, 77));
    const QString path = m_dir.filePath(QStringLiteral("nummer.pdf"));
    const QStringList sheet{QStringLiteral("--worksheet"), path, QStringLiteral("--trainer"), QStringLiteral("zwei-punkte"),
                            QStringLiteral("--tasks"), QStringLiteral("3")};
    // Both spellings have to work, the value as an argument of its own and joined with '='. Both
    // write to the same path, so the second sheet replaces the first.
    for (const QStringList &number : {QStringList{QStringLiteral("--nummer"), QStringLiteral("77")},
                                      QStringList{QStringLiteral("--nummer=77")}}) {
        const Outcome run = quadrilo(sheet + number);
        // An ASSERT, because after a failed second run the path would still hold the sheet of the
        // first, and the comparison would pass on the old file.
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(PdfText(path), byVersion);
        EXPECT_TRUE(PdfText(path).contains(QStringLiteral("Version 77")));
    }
    // --nummer and --version after --worksheet set the same value, so giving both counts as giving
    // it twice and is refused rather than letting one of them win.
    const Outcome twice = quadrilo(sheet + QStringList{QStringLiteral("--nummer"), QStringLiteral("3"),
                                                       QStringLiteral("--version"), QStringLiteral("4")});
    EXPECT_EQ(twice.status, 2);
    EXPECT_TRUE(twice.err.contains(QStringLiteral("mehrfach"))) << twice.err.toStdString();
    // 0 is the first number below the accepted range of 1 to 9999.
    const Outcome zero = quadrilo(sheet + QStringList{QStringLiteral("--nummer"), QStringLiteral("0")});
    EXPECT_EQ(zero.status, 2);
    EXPECT_TRUE(zero.err.contains(QStringLiteral("von 1 bis 9999"))) << zero.err.toStdString();
}

TEST_F(SheetCommand, ASheetNeedsNoDisplayWhateverPlatformTheEnvironmentNames)
{
    // The first two platforms need a display server, and Quadrilo() has removed DISPLAY and
    // WAYLAND_DISPLAY. A sheet can therefore only succeed if the program does not follow the
    // environment's choice when it writes one.
    for (const char *platform : {"xcb", "wayland", "offscreen"}) {
        SCOPED_TRACE(platform);
        const QString path = m_dir.filePath(QStringLiteral("%1.pdf").arg(QString::fromLatin1(platform)));
        const Outcome run = quadrilo({QStringLiteral("--worksheet"), path, QStringLiteral("--trainer"),
                                      QStringLiteral("steigung"), QStringLiteral("--tasks"), QStringLiteral("2")},
                                     {QStringLiteral("QT_QPA_PLATFORM=") + QString::fromLatin1(platform)});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(PdfText(path).contains(QStringLiteral("Lösungen")));
    }
}
} // namespace

namespace {
// Other code relies on this order. The path is at index 1, where TheSameOptionsGiveTheSameBytes
// replaces it, and it is "$3" in the shell script of the run over 200 versions, after the program
// and --worksheet. --version stands after --worksheet, as it must to mean the sheet's number.
QStringList Arguments(const QString &path, const QString &trainer, int tasks, int version, const QStringList &more = {})
{
    return QStringList{QStringLiteral("--worksheet"), path, QStringLiteral("--trainer"), trainer,
                       QStringLiteral("--tasks"), QString::number(tasks), QStringLiteral("--version"),
                       QString::number(version)}
           + more;
}

// An unreadable or missing file gives an empty array, the same as an empty file. A test that
// compares two files has to check first that one of them is not empty.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held before. A short write counts as a failure, since the number of bytes
// written must equal the size.
bool Put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The text of one page.
QString PageText(const QString &pdf, int page)
{
    // Gives all the text of the page, including the running head that PartsOf drops, so it is the
    // way to check what stands on the pages after a part's first.
    const QString number = QString::number(page);
    return Tool(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-raw"), pdf, QStringLiteral("-")})
        .out;
}

int PageCount(const QString &pdf)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    // If pdfinfo fails or prints no such line, the capture is empty and toInt() gives 0.
    return pages.match(Tool(QStringLiteral("pdfinfo"), {pdf}).out).captured(1).toInt();
}

// Kind and group joined, such as "QuadriloA"; on a sheet without groups just "Quadrilo". Comparing
// the list checks the parts, their order and their groups in one go.
QStringList Kinds(const std::vector<Part> &parts)
{
    QStringList kinds;
    for (const Part &part : parts)
        kinds << part.kind + part.group;
    return kinds;
}
} // namespace

TEST_F(SheetCommand, SolutionsWithWithoutOrOnlyPrintThePagesOfEach)
{
    const QString with = write(QStringLiteral("zwei-punkte"), 7, 11);
    // This call and the next also cover both ways of giving the value, as a separate argument and
    // after '='.
    const QString without = write(QStringLiteral("zwei-punkte"), 7, 12, {QStringLiteral("--solutions"), QStringLiteral("without")});
    const QString only = write(QStringLiteral("zwei-punkte"), 7, 13, {QStringLiteral("--solutions=only")});
    // The same sheet each time: the version is what differs in the file names only.
    for (const QString *path : {&without, &only}) {
        const QString again = m_dir.filePath(QStringLiteral("%1.pdf").arg(path == &only ? "nur" : "ohne"));
        ASSERT_TRUE(QFile::rename(*path, again));
    }
    const std::vector<Part> all = Parts(with);
    const std::vector<Part> pupils = Parts(m_dir.filePath(QStringLiteral("ohne.pdf")));
    const std::vector<Part> key = Parts(m_dir.filePath(QStringLiteral("nur.pdf")));
    EXPECT_EQ(Kinds(all), (QStringList{QStringLiteral("Quadrilo"), QStringLiteral("Ergebnisse"), QStringLiteral("Lösungen")}));
    EXPECT_EQ(Kinds(pupils), QStringList{QStringLiteral("Quadrilo")});
    EXPECT_EQ(Kinds(key), (QStringList{QStringLiteral("Ergebnisse"), QStringLiteral("Lösungen")}));
    EXPECT_EQ(PageCount(with), PageCount(m_dir.filePath(QStringLiteral("ohne.pdf"))) + PageCount(m_dir.filePath(QStringLiteral("nur.pdf"))));
    // The indices below depend on these sizes. In the sheet with solutions only, the tasks are
    // missing, so its results are at index 0 and its worked solutions at index 1.
    ASSERT_EQ(all.size(), 3u);
    ASSERT_EQ(pupils.size(), 1u);
    ASSERT_EQ(key.size(), 2u);
    EXPECT_EQ(pupils[0].blocks.size(), 7u);
    EXPECT_EQ(key[0].blocks.size(), 7u);
    EXPECT_EQ(key[1].blocks.size(), 7u);

    const Outcome bad = quadrilo(Arguments(m_dir.filePath(QStringLiteral("x.pdf")), QStringLiteral("steigung"), 2, 1,
                                           {QStringLiteral("--solutions"), QStringLiteral("alle")}));
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("Nach --solutions steht with"))) << bad.err.toStdString();
}

// The same options give the same bytes, whenever and wherever the sheet is made again.
TEST_F(SheetCommand, TheSameOptionsGiveTheSameBytes)
{
    for (const QStringList &more : {QStringList{}, QStringList{QStringLiteral("--groups"), QStringLiteral("2")}}) {
        const QString first = m_dir.filePath(QStringLiteral("erst.pdf")), second = m_dir.filePath(QStringLiteral("dann.pdf"));
        const QStringList arguments = Arguments(first, QStringLiteral("zwei-punkte"), 12, 42, more);
        // The two runs differ in time zone and file name. A local time or the path written into
        // the PDF would make the bytes differ.
        EXPECT_EQ(Quadrilo(arguments, m_dir.path(), {QStringLiteral("TZ=UTC")}).status, 0);
        QStringList again = arguments;
        // Index 1 is the path, after --worksheet in Arguments().
        again[1] = second;
        EXPECT_EQ(Quadrilo(again, m_dir.path(), {QStringLiteral("TZ=Pacific/Auckland")}).status, 0);
        const QByteArray bytes = Bytes(first);
        // Bytes() returns an empty array for a file it can't read, and two of those would compare
        // equal.
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_EQ(bytes, Bytes(second)) << "with " << more.join(QLatin1Char(' ')).toStdString();
        // Two runs in the same second could agree even with a time stamp inside, so its absence is
        // checked directly.
        EXPECT_FALSE(bytes.contains("/CreationDate"));
        EXPECT_TRUE(Tool(QStringLiteral("pdfinfo"), {first}).status == 0);
    }
}

// A sheet that cannot be written leaves no file, and an earlier one as it was.
class WholeOrNotAtAll : public SheetCommand
{
protected:
    void SetUp() override
    {
        // A folder apart from m_dir itself, which is also the configuration folder:
        // expectUntouched lists this one and allows nothing in it but the sheet.
        m_folder = m_dir.filePath(QStringLiteral("ablage"));
        ASSERT_TRUE(QDir().mkpath(m_folder));
        m_path = QDir(m_folder).filePath(QStringLiteral("blatt.pdf"));
        ASSERT_TRUE(Put(m_path, m_before));
    }
    // Runs after a failed attempt to write m_path. Besides the status and the message it checks
    // the old content byte for byte and that no other file is left; QDir::Hidden is needed to see
    // temporary files whose names begin with a dot.
    void expectUntouched(const Outcome &run)
    {
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("lässt sich nicht schreiben"))) << run.err.toStdString();
        EXPECT_EQ(Bytes(m_path), m_before);
        EXPECT_EQ(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("blatt.pdf")});
    }
    QString m_folder, m_path;
    // Known content for the earlier sheet. It only has to come through unchanged, so it need not
    // be a complete PDF.
    const QByteArray m_before = "%PDF-1.4 das Blatt von gestern";
};

// Going over the limit normally kills a process with SIGXFSZ. The empty trap ignores the signal,
// which stays ignored across exec, so the program sees write fail and can clean up. In bash,
// ulimit -f counts in units of 1024 bytes, so 8 allows 8 KiB. Thanks to exec, the status is the
// program's own.
TEST_F(WholeOrNotAtAll, AWriteCutShortByAFullDisk)
{
    // A file size limit cuts the write short as a full disk does (write fails, EFBIG).
    const Outcome run = Quadrilo(Arguments(m_path, QStringLiteral("graph-zeichnen"), 20, 3), m_dir.path(), {},
                                 {QStringLiteral("bash"), QStringLiteral("-c"),
                                  QStringLiteral("trap '' XFSZ; ulimit -f 8; exec \"$@\""), QStringLiteral("bash")});
    expectUntouched(run);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Speicherplatz"))) << run.err.toStdString();
}

// The script takes the mount point as $1 and shifts it away, which leaves the program and its
// arguments in "$@". dd is meant to run out of space, as 4000k do not fit into 256k, so "|| true"
// keeps set -e from ending the script there. set +e then lets the program fail and its status be
// printed. The mount vanishes with the namespace, so the script itself must report the old sheet
// and the list of files.
TEST_F(WholeOrNotAtAll, AFullTmpfs)
{
    // A small tmpfs of its own, mounted in a namespace; filled up but for a few blocks.
    const QString script = QStringLiteral(
        "set -e; d=$1; shift; mount -t tmpfs -o size=256k none \"$d\"; printf %s \"$BEFORE\" > \"$d/blatt.pdf\"; "
        "dd if=/dev/zero of=\"$d/voll\" bs=4k count=1000 2>/dev/null || true; "
        "set +e; \"$@\"; status=$?; rm -f \"$d/voll\"; printf 'status=%s\\n' $status; "
        "printf 'before=%s\\n' \"$(cat \"$d/blatt.pdf\")\"; printf 'files=%s\\n' \"$(ls -A \"$d\" | tr '\\n' ' ')\"");
    // Tries the same unshare options with the harmless command `true`. Some kernels and containers
    // forbid them, and then the test is skipped instead of failing for a reason that has nothing
    // to do with the program.
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
                                           QStringLiteral("true")});
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        GTEST_SKIP() << "no user and mount namespaces here";
    const QString mountPoint = m_dir.filePath(QStringLiteral("klein"));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    // The old content travels in the environment variable BEFORE, so its spaces and '%' need no
    // quoting in the script; there, printf %s writes it literally.
    const Outcome run = Quadrilo(Arguments(QDir(mountPoint).filePath(QStringLiteral("blatt.pdf")), QStringLiteral("einsetzen"), 20, 3),
                                 m_dir.path(), {QStringLiteral("BEFORE=") + QString::fromLatin1(m_before)},
                                 {QStringLiteral("unshare"), QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                  QStringLiteral("--mount"), QStringLiteral("bash"), QStringLiteral("-c"), script,
                                  QStringLiteral("bash"), mountPoint});
    // The program's status is read from the script's output, because the exit status of the whole
    // run belongs to the script's last command.
    EXPECT_TRUE(run.out.contains(QStringLiteral("status=1"))) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("before=") + QString::fromLatin1(m_before))) << run.out.toStdString();
    // ls -A would also show hidden leftovers. tr turns the line breaks into spaces, which explains
    // the space after the single name; the filler "voll" was deleted before the listing.
    EXPECT_TRUE(run.out.contains(QStringLiteral("files=blatt.pdf \n"))) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("lässt sich nicht schreiben"))) << run.err.toStdString();
}

TEST_F(WholeOrNotAtAll, AFolderThatIsReadOnly)
{
    ASSERT_TRUE(QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                   | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QStringList wrapper;
    // Permission bits do not hold root back, so the sheet would be written and the test would fail
    // when run as root.
    if (geteuid() == 0) {
        // Root writes into any folder: the sheet is written as nobody.
        for (const QString &path : {m_dir.path()})
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOther | QFileDevice::ReadOther);
        // All three are needed: the user, the group and the supplementary groups, as one of root's
        // groups could still grant access. m_dir was opened to others just before, because
        // QTemporaryDir creates it for its owner alone and the new user could not reach the folder
        // inside.
        wrapper = {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                   QStringLiteral("--clear-groups")};
    }
    const Outcome run = Quadrilo(Arguments(m_path, QStringLiteral("steigung"), 4, 3), m_dir.path(), {}, wrapper);
    // Restored before the checks, since deleting files needs write permission on their folder and
    // m_dir could not be cleaned up otherwise.
    QFile::setPermissions(m_folder, QFile::permissions(m_folder) | QFileDevice::WriteOwner);
    expectUntouched(run);
    EXPECT_TRUE(run.err.contains(QStringLiteral("schreibgeschützt"))) << run.err.toStdString();
}

TEST_F(SheetCommand, TwoGroupsWithOneKeyEveryPageHeadedWithItsGroup)
{
    const QString single = m_dir.filePath(QStringLiteral("einzeln.pdf"));
    // Renamed at once: the sheet with two groups has the same trainer, tasks and version, so
    // write() gives it the same name and would overwrite this one.
    ASSERT_TRUE(QFile::rename(write(QStringLiteral("graph-zeichnen"), 10, 77), single));
    const QString twice = write(QStringLiteral("graph-zeichnen"), 10, 77, {QStringLiteral("--groups"), QStringLiteral("2")});
    const std::vector<Part> parts = Parts(twice);
    // The tasks of both groups come first, then the results and worked solutions group by group.
    // The indices below follow from this: group A has its tasks at 0 and its results at 2, group B
    // its tasks at 1.
    EXPECT_EQ(Kinds(parts), (QStringList{QStringLiteral("QuadriloA"), QStringLiteral("QuadriloB"), QStringLiteral("ErgebnisseA"),
                                         QStringLiteral("LösungenA"), QStringLiteral("ErgebnisseB"), QStringLiteral("LösungenB")}));
    ASSERT_EQ(parts.size(), 6u);
    // Group A is the sheet of one group with that number.
    const std::vector<Part> one = Parts(single);
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[0].blocks, parts[0].blocks);
    EXPECT_EQ(one[1].blocks, parts[2].blocks);
    for (const Part &part : parts)
        EXPECT_EQ(part.blocks.size(), 10u) << part.kind.toStdString() << part.group.toStdString();
    // The tasks of group B are none of group A's.
    for (const QString &task : parts[1].blocks)
        EXPECT_EQ(std::count(parts[0].blocks.begin(), parts[0].blocks.end(), task), 0) << task.toStdString();
    // Every page says its group.
    for (const Part &part : parts)
        for (int page = part.firstPage; page <= part.lastPage; ++page)
            EXPECT_TRUE(PageText(twice, page).contains(QStringLiteral("Gruppe ") + part.group)) << page;

    // 3 is the first number of groups above the two that are accepted.
    const Outcome bad = quadrilo(Arguments(m_dir.filePath(QStringLiteral("x.pdf")), QStringLiteral("steigung"), 2, 1,
                                           {QStringLiteral("--groups"), QStringLiteral("3")}));
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("Nach --groups steht 1 oder 2"))) << bad.err.toStdString();
}

namespace {
// Runs `program` once for each list of arguments, several at a time, each
// started as soon as one before it ends; what each wrote on standard output.
std::vector<QString> RunMany(const QString &program, const std::vector<QStringList> &runs, const QString &config)
{
    // Bounds how many processes run at once, however long the list of runs is.
    constexpr std::size_t kAtOnce = 8;
    static QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    // Sized in advance, so outputs[i] belongs to runs[i] in whatever order the processes end.
    std::vector<QString> outputs(runs.size());
    // Holds the processes until the function returns. None is destroyed inside its own finished
    // signal, where the object is still in use.
    std::vector<std::unique_ptr<QProcess>> processes(runs.size());
    // `next` is the index of the run to start next and `done` the number that have ended. The
    // handlers run in this thread from the event loop, so neither needs a lock.
    std::size_t next = 0, done = 0;
    QEventLoop loop;
    // A std::function, because the handler inside has to call it again by name. The check at the
    // top lets it be called more often than there are runs: with three runs, the last five of the
    // first eight calls do nothing.
    std::function<void()> startNext = [&] {
        if (next >= runs.size())
            return;
        const std::size_t i = next++;
        processes[i] = std::make_unique<QProcess>();
        QProcess *process = processes[i].get();
        process->setProcessEnvironment(environment);
        // `i` and `process` are copied because they belong to this one call. The rest is captured
        // by reference and stays alive, since the function waits in loop.exec() until the last
        // handler has run.
        QObject::connect(process, &QProcess::finished, &loop, [&, i, process](int status) {
            EXPECT_EQ(status, 0) << process->readAllStandardError().toStdString();
            outputs[i] = QString::fromUtf8(process->readAllStandardOutput());
            // The output is stored before the count goes up, so all outputs are in place when the
            // loop ends. With 200 runs, eight start at first and each one that ends starts
            // another, until the 200th end quits the loop.
            if (++done == runs.size())
                loop.quit();
            else
                startNext();
        });
        process->start(program, runs[i]);
    };
    for (std::size_t i = 0; i < kAtOnce; ++i)
        startNext();
    // With an empty list no handler would ever call quit(), and exec() would wait forever.
    if (!runs.empty())
        loop.exec();
    return outputs;
}

// What paper never shows: the windows' "y(x) =", a coefficient 0 or 1 written
// out, "= +", a line ending in "=", the short minus of the windows.
const char *const kNeverOnPaper[] = {"y\\(x\\)", "(^|[\\s(])[−-]?[01]x", "= \\+", "=$", "(^|\\s)-\\d"};
// Where a line never breaks: after "=", a sign or an operator, after the ":"
// that names what follows, or inside brackets. (A sentence may end in ":".)
const char *const kNeverAtALinesEnd[] = {"[=|+−·]$", "(Term \\d|Zähler|Nenner|Steigungsdreieck|also m =):$",
                                         "\\([^)]*$"};
} // namespace

// Versions 1–200 of every trainer, 20 tasks each: no task twice on a sheet,
// tasks and results in a teacher's notation, no line broken where it must not be.
TEST_F(SheetCommand, Versions1To200OfEveryTrainerRepeatNoTaskAndWriteAsATeacherDoes)
{
    constexpr int kVersions = 200;
    // Compiled once for all sheets. MultilineOption makes ^ and $ match at each line of a block
    // instead of only at its two ends; the rules about line ends depend on it.
    std::vector<QRegularExpression> never, notAtEnd;
    for (const char *pattern : kNeverOnPaper)
        never.emplace_back(QString::fromUtf8(pattern), QRegularExpression::MultilineOption);
    for (const char *pattern : kNeverAtALinesEnd)
        notAtEnd.emplace_back(QString::fromUtf8(pattern), QRegularExpression::MultilineOption);
    std::set<QString> drawn, read;  // the functions of the graph trainers' tasks and results
    for (const TrainerCase &trainer : kTrainers) {
        SCOPED_TRACE(trainer.name);
        // Each sheet written, then read back by pdftotext.
        std::vector<QStringList> runs;
        // Collects the command lines first, so that RunMany can write and read back the 200 sheets
        // of a trainer in parallel.
        for (int version = 1; version <= kVersions; ++version) {
            const QString path = m_dir.filePath(QStringLiteral("%1-%2.pdf").arg(QString::fromLatin1(trainer.name)).arg(version));
            // "$1" is the program and "$3" the sheet's path, by the order in Arguments(). With set
            // -e a failed sheet ends the script with the program's status, which RunMany reports,
            // instead of going on to pdftotext.
            runs.push_back({QStringLiteral("-c"), QStringLiteral("set -e; \"$@\"; exec pdftotext -bbox-layout \"$3\" -"),
                            QStringLiteral("bash"), QStringLiteral(QUADRILO_PROGRAM)});
            runs.back() += Arguments(path, QString::fromLatin1(trainer.name), kMostSheetTasks, version);
        }
        const std::vector<QString> boxes = RunMany(QStringLiteral("bash"), runs, m_dir.path());
        for (int version = 1; version <= kVersions; ++version) {
            // Versions count from 1 and the outputs from 0, hence version - 1.
            const std::vector<Part> parts = PartsOf(WordsOf(boxes[version - 1]));
            ASSERT_EQ(parts.size(), 3u) << version;
            const Part &tasks = parts[0], &results = parts[1], &solutions = parts[2];
            ASSERT_EQ(tasks.blocks.size(), static_cast<std::size_t>(kMostSheetTasks)) << version;
            ASSERT_EQ(results.blocks.size(), tasks.blocks.size()) << version;
            EXPECT_EQ(results.lastPage, results.firstPage) << "the results of 20 tasks on one page, version " << version;
            // Begins empty for each version: a task may come up again on another sheet, but not
            // twice on the same one.
            std::set<QString> seen;
            for (std::size_t i = 0; i < tasks.blocks.size(); ++i) {
                // The task with its result: a task drawn as a picture only is told apart by its result.
                const QString task = tasks.blocks[i] + QStringLiteral(" | ") + results.blocks[i];
                EXPECT_TRUE(seen.insert(task).second) << "version " << version << ", task " << i + 1 << ": "
                                                      << task.toStdString();
                for (const QRegularExpression &pattern : never)
                    EXPECT_FALSE(pattern.match(task).hasMatch())
                        << "version " << version << ": " << pattern.pattern().toStdString() << " in " << task.toStdString();
                // Goes through std::string because comparing the two const char pointers would
                // compare addresses and not text. The function is the first line of the task here,
                // while for "funktionsgleichung" it is the whole result.
                if (trainer.name == std::string("graph-zeichnen"))
                    drawn.insert(tasks.blocks[i].section(QLatin1Char('\n'), 0, 0));
                if (trainer.name == std::string("funktionsgleichung"))
                    read.insert(results.blocks[i]);
            }
            for (const QString &block : solutions.blocks)
                for (const QRegularExpression &pattern : notAtEnd)
                    EXPECT_FALSE(pattern.match(block).hasMatch())
                        << "version " << version << ": " << pattern.pattern().toStdString() << " in " << block.toStdString();
        }
    }
    // Samples of different shapes, a constant, slope 1 without a written factor, negative and
    // whole slopes, that must turn up both as lines to draw and as lines to read.
    for (const char *function : {"y = 4", "y = x", "y = −x + 2", "y = −3", "y = 2x − 1"}) {
        EXPECT_TRUE(drawn.count(QString::fromUtf8(function))) << function;
        EXPECT_TRUE(read.count(QString::fromUtf8(function))) << function;
    }
    // 200 sheets of 20 tasks are 4000 draws; together they must show exactly 100 different
    // functions.
    EXPECT_EQ(drawn.size(), 100u) << "every task of graph drawing on some sheet";
}

// The option overrides the setting, and the sheet's head says which it was.
TEST_F(SheetCommand, WholeNumbersOnTheCommandLineAndInTheHead)
{
    // Set to false, so the pass with "yes" can only succeed if the option overrides the file.
    ASSERT_TRUE(WriteSettings(m_dir.filePath(QStringLiteral("Quadrilo/Quadrilo.conf")), WholeNumbersSetting(false)));
    // Accepts exactly one whole number with an optional typographic minus: "L = {−3}" matches,
    // while "L = {1/2}" and an empty set do not.
    static const QRegularExpression whole(QStringLiteral("^L = \\{−?\\d+\\}$"));
    for (const bool yes : {true, false}) {
        const Blocks blocks = Split(write(QStringLiteral("gleichungen"), 20, 5,
                                          {QStringLiteral("--whole-numbers"), yes ? QStringLiteral("yes") : QStringLiteral("no")}));
        // Comparing with `yes` checks both directions, that the sentence is there when it applies
        // and missing when it does not.
        EXPECT_EQ(blocks.head.contains(QStringLiteral("Jede Gleichung hat genau eine Lösung, und die ist eine ganze Zahl.")), yes)
            << blocks.head.toStdString();
        EXPECT_EQ(blocks.head.contains(QStringLiteral("Eine Lösung kann auch ein Bruch sein")), !yes);
        ASSERT_EQ(blocks.results.size(), 20u);
        const auto wholeResults = std::count_if(blocks.results.begin(), blocks.results.end(),
                                                [](const QString &result) { return whole.match(result).hasMatch(); });
        // With "no" at least one of the 20 results must be something else than a single whole
        // number. That shows the option has an effect on the tasks and not only on the sentence in
        // the head.
        if (yes)
            EXPECT_EQ(wholeResults, 20);
        else
            EXPECT_LT(wholeResults, 20);
    }
    const Outcome bad = quadrilo(Arguments(m_dir.filePath(QStringLiteral("x.pdf")), QStringLiteral("gleichungen"), 2, 1,
                                           {QStringLiteral("--whole-numbers"), QStringLiteral("ja")}));
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("Nach --whole-numbers steht yes"))) << bad.err.toStdString();
}

// --level: the head names the level, mittel is the sheet without the option byte for byte;
// leicht's equations have whole solutions, schwer's brackets or fractions that the key
// multiplies out or clears first; schwer's lines to draw have fractions as slopes.
TEST_F(SheetCommand, LevelOnTheCommandLineAndInTheHead)
{
    // With the setting off, the whole solutions expected of leicht below must come from the level
    // and not from the file.
    ASSERT_TRUE(WriteSettings(m_dir.filePath(QStringLiteral("Quadrilo/Quadrilo.conf")), WholeNumbersSetting(false)));
    const QString plain = write(QStringLiteral("gleichungen"), 8, 5);
    // Read before the next write, which has the same trainer, tasks and version and so replaces
    // this file.
    const QByteArray before = Bytes(plain);
    const QString mittel = write(QStringLiteral("gleichungen"), 8, 5, {QStringLiteral("--level"), QStringLiteral("mittel")});
    EXPECT_EQ(Bytes(mittel), before);
    EXPECT_TRUE(Split(mittel).head.contains(QStringLiteral("Stufe: mittel")));

    const Blocks easy = Split(write(QStringLiteral("gleichungen"), 8, 5, {QStringLiteral("--level=leicht")}));
    EXPECT_TRUE(easy.head.contains(QStringLiteral("Stufe: leicht"))) << easy.head.toStdString();
    EXPECT_TRUE(easy.head.contains(QStringLiteral("Jede Gleichung hat genau eine Lösung, und die ist eine ganze Zahl.")));
    static const QRegularExpression whole(QStringLiteral("^L = \\{−?\\d+\\}$"));
    ASSERT_EQ(easy.results.size(), 8u);
    for (const QString &result : easy.results)
        EXPECT_TRUE(whole.match(result).hasMatch()) << result.toStdString();

    const Blocks hard = Split(write(QStringLiteral("gleichungen"), 8, 5, {QStringLiteral("--level"), QStringLiteral("schwer")}));
    EXPECT_TRUE(hard.head.contains(QStringLiteral("Stufe: schwer"))) << hard.head.toStdString();
    EXPECT_TRUE(hard.head.contains(QStringLiteral("Jede Gleichung hat genau eine Lösung; sie kann auch ein Bruch sein.")));
    ASSERT_EQ(hard.tasks.size(), 8u);
    ASSERT_EQ(hard.solutions.size(), 8u);
    // Looks at the first line only: [^\n]* can't pass a line break, and without MultilineOption ^
    // matches only at the start of the solution. "2(x + 3) = 10 | T" and "x/2 = 3 | ·2" both fit
    // as first lines.
    static const QRegularExpression firstStep(QStringLiteral("^[^\\n]* \\| (T|·\\d+)\\n"));
    for (std::size_t i = 0; i < hard.tasks.size(); ++i) {
        EXPECT_TRUE(hard.tasks[i].contains(QLatin1Char('(')) || hard.tasks[i].contains(QLatin1Char('/')))
            << hard.tasks[i].toStdString();
        EXPECT_TRUE(firstStep.match(hard.solutions[i]).hasMatch()) << hard.solutions[i].toStdString();
    }

    const Blocks slope = Split(write(QStringLiteral("steigung"), 4, 5, {QStringLiteral("--level"), QStringLiteral("leicht")}));
    EXPECT_TRUE(slope.head.contains(QStringLiteral("Stufe: leicht"))) << slope.head.toStdString();
    const Blocks lines = Split(write(QStringLiteral("graph-zeichnen"), 4, 5, {QStringLiteral("--level"), QStringLiteral("schwer")}));
    EXPECT_TRUE(lines.head.contains(QStringLiteral("Stufe: schwer"))) << lines.head.toStdString();
    ASSERT_EQ(lines.results.size(), 4u);
    // The result reads like "y = …: durch (0 | …", so the part before the colon is the function; a
    // fraction in the points after it does not count.
    for (const QString &result : lines.results)
        EXPECT_TRUE(result.section(QLatin1Char(':'), 0, 0).contains(QLatin1Char('/'))) << result.toStdString();

    // The capital S is the mistake here: the levels are matched exactly, and the message repeats
    // the word as it was typed.
    const Outcome wrongWord = quadrilo(Arguments(m_dir.filePath(QStringLiteral("x.pdf")), QStringLiteral("gleichungen"), 2, 1,
                                                 {QStringLiteral("--level"), QStringLiteral("Schwer")}));
    EXPECT_EQ(wrongWord.status, 2);
    EXPECT_TRUE(wrongWord.err.contains(QStringLiteral("Nach --level steht leicht, mittel oder schwer, nicht „Schwer“.")))
        << wrongWord.err.toStdString();
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("x.pdf"))));
}
