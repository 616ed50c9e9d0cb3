// Worksheets written by the real program from the command line and read back
// with poppler's pdftotext and pdftoppm.
#include "helpers/linear.h"
#include "helpers/linearreader.h"
#include "settings/settings.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

namespace {
struct Outcome {
    int status = -1;
    QString out, err;
};

// The program with these arguments, in an environment without any display
// (but with the runtime folder a desktop session has, so Qt stays quiet), its
// settings kept in `config`; `more` adds to the environment.
Outcome Quadrilo(const QStringList &arguments, const QString &config, const QStringList &more = {})
{
    static QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    for (const QString &variable : more)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUADRILO_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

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

class SheetCommand : public testing::Test
{
protected:
    QString write(const QString &trainer, int tasks, int version, const QStringList &more = {})
    {
        const QString path = m_dir.filePath(QStringLiteral("%1-%2-%3.pdf").arg(trainer).arg(tasks).arg(version));
        const Outcome run = Quadrilo(QStringList{QStringLiteral("--worksheet"), path, QStringLiteral("--trainer"), trainer,
                                             QStringLiteral("--tasks"), QString::number(tasks),
                                             QStringLiteral("--version"), QString::number(version)}
                                 + more,
                                 m_dir.path());
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        return path;
    }
    Outcome quadrilo(const QStringList &arguments, const QStringList &environment = {})
    {
        return Quadrilo(arguments, m_dir.path(), environment);
    }
    QTemporaryDir m_dir;
};

// A sheet's text cut into its numbered blocks, by where pdftotext finds each
// word: those before the page "Lösungen" and those after it.
struct Blocks {
    QString head;
    std::vector<QString> tasks, solutions;
};

struct Word {
    int page;
    double x, y;
    QString text;
};

std::vector<Word> Words(const QString &path)
{
    const QString xhtml = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), path, QStringLiteral("-")}).out;
    std::vector<Word> words;
    QXmlStreamReader reader(xhtml);
    int page = 0;
    double bottom = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == QLatin1String("page")) {
            ++page;
            // The footer stands in the bottom margin, below every block.
            bottom = a.value(QLatin1String("height")).toDouble() - 45;
        } else if (reader.name() == QLatin1String("word")) {
            const double x = a.value(QLatin1String("xMin")).toDouble(), y = a.value(QLatin1String("yMin")).toDouble();
            const QString text = reader.readElementText();
            if (y < bottom)
                words.push_back({page, x, y, text});
        }
    }
    return words;
}

// Words in lines, each line left to right.
QString Text(std::vector<Word> words)
{
    std::sort(words.begin(), words.end(), [](const Word &l, const Word &r) {
        return std::lround(l.y / 3) != std::lround(r.y / 3) ? l.y < r.y : l.x < r.x;
    });
    QString text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += std::lround(words[i].y / 3) == std::lround(words[i - 1].y / 3) ? QLatin1Char(' ') : QLatin1Char('\n');
        text += words[i].text;
    }
    return text;
}

Blocks Split(const QString &path)
{
    const std::vector<Word> words = Words(path);
    static const QRegularExpression numberShape(QStringLiteral("^(\\d+)\\.$"));
    // A block's number stands at its column's left edge, as "1." and "2." on the first page.
    std::vector<double> edges;
    for (const Word &w : words)
        if (w.page == 1 && (w.text == QLatin1String("1.") || w.text == QLatin1String("2.")))
            edges.push_back(w.x);
    const auto atEdge = [&](const Word &w) {
        return std::any_of(edges.begin(), edges.end(), [&](double edge) { return std::abs(w.x - edge) < 0.5; });
    };
    int solutionsFrom = 0;
    for (const Word &w : words)
        if (w.text == QStringLiteral("Lösungen") && !solutionsFrom)
            solutionsFrom = w.page;

    struct Number {
        const Word *word;
        int value;
    };
    std::vector<Number> numbers;
    for (const Word &w : words)
        if (const QRegularExpressionMatch match = numberShape.match(w.text); match.hasMatch() && atEdge(w))
            numbers.push_back({&w, match.captured(1).toInt()});

    std::map<std::pair<bool, int>, std::vector<Word>> blocks;
    std::vector<Word> head;
    for (const Word &w : words) {
        // The block whose number stands nearest above the word in the word's column.
        const Number *owner = nullptr;
        for (const Number &n : numbers)
            if (n.word->page == w.page && n.word->x <= w.x + 0.5 && n.word->y <= w.y + 3
                && (!owner || n.word->x > owner->word->x + 0.5
                    || (std::abs(n.word->x - owner->word->x) < 0.5 && n.word->y > owner->word->y)))
                owner = &n;
        if (owner && owner->word != &w)
            blocks[{solutionsFrom && w.page >= solutionsFrom, owner->value}].push_back(w);
        else if (!owner && w.page == 1)
            head.push_back(w);
    }
    Blocks result;
    result.head = Text(head);
    for (const auto &[key, blockWords] : blocks) {
        std::vector<QString> &list = key.first ? result.solutions : result.tasks;
        EXPECT_EQ(key.second, static_cast<int>(list.size()) + 1) << "blocks numbered without a gap";
        list.push_back(Text(blockWords));
    }
    // A block without any word beside its number.
    for (const Number &n : numbers) {
        const bool solution = solutionsFrom && n.word->page >= solutionsFrom;
        if (!blocks.count({solution, n.value}))
            ADD_FAILURE() << "block " << n.value << " is empty";
    }
    return result;
}

struct TrainerCase {
    const char *name, *title;
    int tasks;
    const char *taskShows;      // a text every task shows
    const char *solutionShows;  // a text every solution shows
};

const TrainerCase kTrainers[] = {
    {"gleichungen", "Gleichungen", 8, "=", "L = {"},
    {"einsetzen", "Einsetzungsgleichheit", 5, "(y+2)", "Zeile 3, Term 2: "},
    {"graph-zeichnen", "Graph zeichnen", 20, "y(x) =", "y(x) ="},
    {"funktionsgleichung", "Funktionsgleichung", 3, "y(x) = ____", "Steigungsdreieck"},
    {"zwei-punkte", "Funktionsgleichung aus zwei Punkten", 7, "P( ", "y(x) ="},
    {"proportional", "Proportionale Funktionen", 4, "y(x) =", "y(x) ="},
    {"steigung", "Steigung ausrechnen", 11, "P( ", "Nenner: xQ − xP = "},
    {"achsenabschnitt", "y-Achsenabschnitt", 1, "x + c", "\nc = "},
};

void PrintTo(const TrainerCase &c, std::ostream *os) { *os << c.name; }

class EveryTrainer : public SheetCommand, public testing::WithParamInterface<TrainerCase>
{
};

TEST_P(EveryTrainer, HeadNumberedTasksThenSolutionsSameVersionSameText)
{
    const TrainerCase &c = GetParam();
    const QString path = write(QString::fromLatin1(c.name), c.tasks, 321);
    const QString text = PdfText(path);
    const Blocks blocks = Split(path);
    EXPECT_TRUE(blocks.head.startsWith(QStringLiteral("Quadrilo – ") + QString::fromUtf8(c.title))) << blocks.head.toStdString();
    for (const char *field : {"Version 321", "Name:", "Klasse:", "Datum:"})
        EXPECT_TRUE(blocks.head.contains(QString::fromUtf8(field))) << field;
    ASSERT_EQ(blocks.tasks.size(), static_cast<std::size_t>(c.tasks)) << text.toStdString();
    ASSERT_EQ(blocks.solutions.size(), static_cast<std::size_t>(c.tasks)) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Lösungen")), 1);
    for (int i = 0; i < c.tasks; ++i) {
        EXPECT_TRUE(blocks.tasks[i].contains(QString::fromUtf8(c.taskShows))) << blocks.tasks[i].toStdString();
        EXPECT_TRUE(blocks.solutions[i].contains(QString::fromUtf8(c.solutionShows))) << blocks.solutions[i].toStdString();
    }

    EXPECT_EQ(PdfText(write(QString::fromLatin1(c.name), c.tasks, 321)), text);
    EXPECT_NE(PdfText(write(QString::fromLatin1(c.name), c.tasks, 322)), text);
}

INSTANTIATE_TEST_SUITE_P(Sheets, EveryTrainer, testing::ValuesIn(kTrainers),
                         [](const testing::TestParamInfo<TrainerCase> &info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The equation as the task shows it, solved exactly, against the solution set
// its worked solution ends with; with the teacher's setting whole solutions only.
TEST_F(SheetCommand, EquationSolutionsAreTheExactSolversAnswers)
{
    for (const bool whole : {false, true}) {
        ASSERT_TRUE(WriteSettings(m_dir.filePath(QStringLiteral("Quadrilo/Quadrilo.conf")), Settings{100, whole}));
        const Blocks blocks = Split(write(QStringLiteral("gleichungen"), 20, 77));
        ASSERT_EQ(blocks.tasks.size(), 20u);
        for (std::size_t i = 0; i < blocks.tasks.size(); ++i) {
            const QString equation = blocks.tasks[i];
            const std::optional<Linear> left = ReadSide(equation.section(QLatin1Char('='), 0, 0).toStdString());
            const std::optional<Linear> right = ReadSide(equation.section(QLatin1Char('='), 1, 1).toStdString());
            ASSERT_TRUE(left && right) << equation.toStdString();
            const std::optional<Solutions> solutions = Solve(*left, *right);
            ASSERT_TRUE(solutions);
            // The worked solution ends with the solution set.
            const QString solution = blocks.solutions[i].trimmed();
            const std::optional<SolutionSet> set = ReadSolutionSet(solution.section(QLatin1Char('\n'), -1).toStdString());
            ASSERT_TRUE(set) << solution.toStdString();
            switch (solutions->kind) {
            case Solutions::Kind::One:
                EXPECT_EQ(set->elements, std::vector<Rational>{solutions->value}) << equation.toStdString();
                EXPECT_TRUE(!whole || solutions->value.Den() == 1) << equation.toStdString();
                // x stands alone on the side where the larger x term was: "x = 4" or "38 = x".
                EXPECT_TRUE(solution.contains(QStringLiteral("\nx = ")) || solution.contains(QStringLiteral(" = x\n")))
                    << solution.toStdString();
                break;
            case Solutions::Kind::None:
                EXPECT_FALSE(whole);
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

TEST_F(SheetCommand, APageShowsTheCoordinateSystemsLines)
{
    const QString path = write(QStringLiteral("graph-zeichnen"), 2, 5);
    const QString prefix = m_dir.filePath(QStringLiteral("seite"));
    const Outcome run = Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-f"),
                                                      QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                      QStringLiteral("-png"), path, prefix});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QImage page(prefix + QStringLiteral("-1.png"));
    ASSERT_FALSE(page.isNull());
    page = page.convertToFormat(QImage::Format_RGB32);
    // Rows of the page with a long stretch of red, the grid's lines, and of black, the x axes.
    // Rows with a run of the colour over a tenth of the page's width (the axes cut the grid's lines in halves).
    const auto longRuns = [&](const std::function<bool(QRgb)> &colour) {
        int rows = 0;
        for (int y = 0; y < page.height(); ++y) {
            int run = 0, longest = 0;
            for (int x = 0; x < page.width(); ++x) {
                run = colour(page.pixel(x, y)) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            rows += longest > page.width() / 10;
        }
        return rows;
    };
    const int red = longRuns([](QRgb c) { return qRed(c) > 200 && qGreen(c) < 160 && qBlue(c) < 160; });
    const int black = longRuns([](QRgb c) { return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80; });
    EXPECT_GE(red, 10) << "the whole-unit grid lines";
    EXPECT_GE(black, 1) << "the x axis";
}

TEST_F(SheetCommand, BadOptionsSayWhyInGermanWithStatus2)
{
    const QString pdf = m_dir.filePath(QStringLiteral("blatt.pdf"));
    const Outcome wrongTrainer = quadrilo({QStringLiteral("--worksheet"), pdf, QStringLiteral("--trainer"), QStringLiteral("bruch")});
    EXPECT_EQ(wrongTrainer.status, 2);
    EXPECT_TRUE(wrongTrainer.err.contains(QStringLiteral("Unbekannter Trainer „bruch“"))) << wrongTrainer.err.toStdString();
    EXPECT_TRUE(wrongTrainer.err.contains(QStringLiteral("achsenabschnitt")));
    const Outcome tooMany = quadrilo({QStringLiteral("--worksheet"), pdf, QStringLiteral("--trainer"), QStringLiteral("steigung"),
                                  QStringLiteral("--tasks"), QStringLiteral("25")});
    EXPECT_EQ(tooMany.status, 2);
    EXPECT_TRUE(tooMany.err.contains(QStringLiteral("von 1 bis 20"))) << tooMany.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));

    // A folder that does not exist is no bad option, but the sheet cannot be written.
    const Outcome nowhere = quadrilo({QStringLiteral("--worksheet"), m_dir.filePath(QStringLiteral("fehlt/blatt.pdf")),
                                  QStringLiteral("--trainer"), QStringLiteral("steigung")});
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_TRUE(nowhere.err.contains(QStringLiteral("lässt sich nicht schreiben"))) << nowhere.err.toStdString();
}

TEST_F(SheetCommand, QtsOwnOptionsStillWork)
{
    const QString path = write(QStringLiteral("einsetzen"), 2, 9, {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    EXPECT_TRUE(PdfText(path).contains(QStringLiteral("Lösungen")));
    const Outcome bad = quadrilo({QStringLiteral("-platform"), QStringLiteral("keine"), QStringLiteral("--worksheet"),
                              m_dir.filePath(QStringLiteral("x.pdf")), QStringLiteral("--trainer"), QStringLiteral("einsetzen")});
    EXPECT_NE(bad.status, 0) << "Qt read -platform";
    EXPECT_FALSE(bad.err.contains(QStringLiteral("Unbekannte Angabe")));
}
TEST_F(SheetCommand, HelpAndVersionAnswerOnStandardOutputWithoutAWindow)
{
    const QString version = QStringLiteral("Quadrilo " QUADRILO_VERSION "\n");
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
            const Outcome run = quadrilo(c.arguments, environment);
            EXPECT_EQ(run.status, 0) << run.err.toStdString();
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
            if (!c.help) {
                EXPECT_EQ(run.out, version);
                continue;
            }
            EXPECT_TRUE(run.out.startsWith(QStringLiteral("Aufruf: quadrilo"))) << run.out.toStdString();
            for (const char *named : {"--worksheet DATEI.pdf", "--trainer NAME", "--tasks ANZAHL", "--nummer NUMMER",
                                      "--help", "--version", "gleichungen,", "achsenabschnitt"})
                EXPECT_TRUE(run.out.contains(QString::fromUtf8(named))) << named;
        }
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("x.pdf"))));
}

TEST_F(SheetCommand, TheNumberHasItsOwnOptionAndVersionAfterWorksheetStaysItsName)
{
    const QString byVersion = PdfText(write(QStringLiteral("zwei-punkte"), 3, 77));
    const QString path = m_dir.filePath(QStringLiteral("nummer.pdf"));
    const QStringList sheet{QStringLiteral("--worksheet"), path, QStringLiteral("--trainer"), QStringLiteral("zwei-punkte"),
                            QStringLiteral("--tasks"), QStringLiteral("3")};
    for (const QStringList &number : {QStringList{QStringLiteral("--nummer"), QStringLiteral("77")},
                                      QStringList{QStringLiteral("--nummer=77")}}) {
        const Outcome run = quadrilo(sheet + number);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(PdfText(path), byVersion);
        EXPECT_TRUE(PdfText(path).contains(QStringLiteral("Version 77")));
    }
    const Outcome twice = quadrilo(sheet + QStringList{QStringLiteral("--nummer"), QStringLiteral("3"),
                                                       QStringLiteral("--version"), QStringLiteral("4")});
    EXPECT_EQ(twice.status, 2);
    EXPECT_TRUE(twice.err.contains(QStringLiteral("mehrfach"))) << twice.err.toStdString();
    const Outcome zero = quadrilo(sheet + QStringList{QStringLiteral("--nummer"), QStringLiteral("0")});
    EXPECT_EQ(zero.status, 2);
    EXPECT_TRUE(zero.err.contains(QStringLiteral("von 1 bis 9999"))) << zero.err.toStdString();
}

TEST_F(SheetCommand, ASheetNeedsNoDisplayWhateverPlatformTheEnvironmentNames)
{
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
