// Worksheets written by the real program from the command line and read back
// with poppler's pdftotext and pdftoppm.
#include "helpers/linear.h"
#include "helpers/linearreader.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
struct Outcome {
    int status = -1;
    QString out, err;
};

// The program with these arguments, in an environment without any display
// (but with the runtime folder a desktop session has, so Qt stays quiet).
Outcome Quadrilo(const QStringList &arguments)
{
    static QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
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

// The sheet's text in the order it was drawn: every task or solution whole, one after the other.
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
                                 + more);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        return path;
    }
    QTemporaryDir m_dir;
};

// A sheet's text cut into its numbered blocks: those before the page "Lösungen" and those after it.
struct Blocks {
    QString head;
    std::vector<QString> tasks, solutions;
};

Blocks Split(const QString &text)
{
    Blocks blocks;
    bool solutions = false;
    for (const QString &page : text.split(QLatin1Char('\f'))) {
        if (page.startsWith(QStringLiteral("Lösungen")))
            solutions = true;
        for (const QString &line : page.split(QLatin1Char('\n'))) {
            // Footers and running heads belong to no block.
            if (line.startsWith(QStringLiteral("Seite ")) || (line.startsWith(QStringLiteral("Quadrilo – ")) && !blocks.tasks.empty()))
                continue;
            // Blocks side by side share their lines: a line may begin the next block midway.
            std::vector<QString> &list = solutions ? blocks.solutions : blocks.tasks;
            QString rest = line + QLatin1Char('\n');
            for (;;) {
                // "7. " or "7." at the end of a line, at its start or after a blank.
                const QRegularExpression next(QStringLiteral("(^| )%1\\.[ \n]").arg(list.size() + 1));
                const qsizetype at = rest.indexOf(next);
                if (at < 0)
                    break;
                const qsizetype begins = rest.at(at) == QLatin1Char(' ') ? at + 1 : at;
                (list.empty() ? blocks.head : list.back()) += rest.left(begins);
                list.push_back(QString());
                rest = rest.mid(begins);
            }
            (list.empty() ? blocks.head : list.back()) += rest;
        }
    }
    return blocks;
}

struct TrainerCase {
    const char *name, *title;
    int tasks;
    const char *taskShows;      // a text every task shows
    const char *solutionShows;  // a text every solution shows
};

const TrainerCase kTrainers[] = {
    {"gleichungen", "Gleichungen", 8, "=", "="},
    {"einsetzen", "Einsetzungsgleichheit", 5, "(y+2)", "="},
    {"graph-zeichnen", "Graph zeichnen", 20, "y(x) =", "y(x) ="},
    {"funktionsgleichung", "Funktionsgleichung", 3, "y(x) = ____", "y(x) ="},
    {"zwei-punkte", "Funktionsgleichung aus zwei Punkten", 7, "P( ", "y(x) ="},
    {"proportional", "Proportionale Funktionen", 4, "y(x) =", "y(x) ="},
    {"steigung", "Steigung ausrechnen", 11, "P( ", "m ="},
    {"achsenabschnitt", "y-Achsenabschnitt", 1, "x + c", "c ="},
};

void PrintTo(const TrainerCase &c, std::ostream *os) { *os << c.name; }

class EveryTrainer : public SheetCommand, public testing::WithParamInterface<TrainerCase>
{
};

TEST_P(EveryTrainer, HeadNumberedTasksThenSolutionsSameVersionSameText)
{
    const TrainerCase &c = GetParam();
    const QString text = PdfText(write(QString::fromLatin1(c.name), c.tasks, 321));
    const Blocks blocks = Split(text);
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

// The equation as the task shows it, and the value of "x = …" in its solution.
TEST_F(SheetCommand, EquationSolutionsAreTheExactSolversAnswers)
{
    for (const char *whole : {"0", "1"}) {
        const Blocks blocks = Split(PdfText(write(QStringLiteral("gleichungen"), 20, 77 + QString::fromLatin1(whole).toInt())));
        ASSERT_EQ(blocks.tasks.size(), 20u);
        for (std::size_t i = 0; i < blocks.tasks.size(); ++i) {
            const QString equation = blocks.tasks[i].section(QLatin1Char('\n'), 0, 0).section(QStringLiteral(". "), 1).trimmed();
            const std::optional<Linear> left = ReadSide(equation.section(QLatin1Char('='), 0, 0).toStdString());
            const std::optional<Linear> right = ReadSide(equation.section(QLatin1Char('='), 1, 1).toStdString());
            ASSERT_TRUE(left && right) << equation.toStdString();
            const std::optional<Solutions> solutions = Solve(*left, *right);
            ASSERT_TRUE(solutions);
            const QString solution = blocks.solutions[i];
            if (solutions->kind == Solutions::Kind::One) {
                static const QRegularExpression last(QStringLiteral("x = (\\S+)\\s*$"));
                const QRegularExpressionMatch match = last.match(solution.trimmed());
                ASSERT_TRUE(match.hasMatch()) << solution.toStdString();
                const std::optional<Linear> value = ReadSide(match.captured(1).toStdString());
                ASSERT_TRUE(value) << solution.toStdString();
                EXPECT_EQ(value->b, solutions->value) << equation.toStdString() << " / " << solution.toStdString();
                EXPECT_TRUE(value->a.IsZero());
            } else {
                EXPECT_TRUE(solution.contains(QStringLiteral("L = "))) << solution.toStdString();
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
    const Outcome wrongTrainer = Quadrilo({QStringLiteral("--worksheet"), pdf, QStringLiteral("--trainer"), QStringLiteral("bruch")});
    EXPECT_EQ(wrongTrainer.status, 2);
    EXPECT_TRUE(wrongTrainer.err.contains(QStringLiteral("Unbekannter Trainer „bruch“"))) << wrongTrainer.err.toStdString();
    EXPECT_TRUE(wrongTrainer.err.contains(QStringLiteral("achsenabschnitt")));
    const Outcome tooMany = Quadrilo({QStringLiteral("--worksheet"), pdf, QStringLiteral("--trainer"), QStringLiteral("steigung"),
                                  QStringLiteral("--tasks"), QStringLiteral("25")});
    EXPECT_EQ(tooMany.status, 2);
    EXPECT_TRUE(tooMany.err.contains(QStringLiteral("von 1 bis 20"))) << tooMany.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));

    // A folder that does not exist is no bad option, but the sheet cannot be written.
    const Outcome nowhere = Quadrilo({QStringLiteral("--worksheet"), m_dir.filePath(QStringLiteral("fehlt/blatt.pdf")),
                                  QStringLiteral("--trainer"), QStringLiteral("steigung")});
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_TRUE(nowhere.err.contains(QStringLiteral("lässt sich nicht schreiben"))) << nowhere.err.toStdString();
}

TEST_F(SheetCommand, QtsOwnOptionsStillWork)
{
    const QString path = write(QStringLiteral("einsetzen"), 2, 9, {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    EXPECT_TRUE(PdfText(path).contains(QStringLiteral("Lösungen")));
    const Outcome bad = Quadrilo({QStringLiteral("-platform"), QStringLiteral("keine"), QStringLiteral("--worksheet"),
                              m_dir.filePath(QStringLiteral("x.pdf")), QStringLiteral("--trainer"), QStringLiteral("einsetzen")});
    EXPECT_NE(bad.status, 0) << "Qt read -platform";
    EXPECT_FALSE(bad.err.contains(QStringLiteral("Unbekannte Angabe")));
}
} // namespace
