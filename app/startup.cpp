/*
 * Takes the program from its command line and settings to the shown main window, and removes the
 * windows at the end. ReadSettingsAtStart has to come before StartProgram, because Qt reads
 * QT_SCALE_FACTOR when the QApplication is made. StartProgram makes a second application if the
 * first shows that the size does not fit, and TellLoweredSize explains this once the window is
 * there. The run's settings are shared through ThisRun(), the windows through Form1 to Form5,
 * which are null while there is no window.
 */
#include "app/startup.h"

#include "app/helpdialogs.h"
#include "app/unit1.h"
#include "record/progress.h"
#include "settings/settings.h"
#include "settings/settingsdialog.h"
#include "trainers/levelchoice.h"
#include "trainers/registry.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/deferredicons.h"
#include "widgets/form.h"
#include "worksheets/sheet.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <string_view>

namespace {
// The usage's lines stay this narrow; its second column starts after this many characters.
constexpr int kUsageWidth = 96, kUsageIndent = 25;
} // namespace

// Breaks the list of trainers by hand to fit the second column, then puts it and the limits into
// the text.
QString UsageText()
{
    QString trainers = QStringLiteral("welche Aufgaben:");
    // The list begins behind its label: 25 columns and the 16 characters of the label make 41.
    int lineLength = kUsageIndent + static_cast<int>(trainers.size());
    const std::vector<TrainerEntry> &names = Trainers();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString name = QString::fromLatin1(names[i].id) + (i + 1 < names.size() ? QStringLiteral(",") : QString());
        // The 1 is the blank before the name, whose comma is already counted. From column 41 a
        // name of 54 characters still fits into 96, one of 55 goes to the next line.
        if (lineLength + 1 + name.size() > kUsageWidth) {
            trainers += QLatin1Char('\n') + QString(kUsageIndent, QLatin1Char(' '));
            lineLength = kUsageIndent;
        } else {
            trainers += QLatin1Char(' ');
            ++lineLength;
        }
        trainers += name;
        lineLength += name.size();
    }
    // %1 stands in column 25, the value of kUsageIndent, so the two have to change together. Each
    // arg fills the lowest number left, which ties the calls below to the order %1 to %6.
    return QStringLiteral(
               "Aufruf: quadrilo [QT-OPTIONEN]\n"
               "        quadrilo --worksheet DATEI.pdf --trainer NAME [--tasks ANZAHL] [--nummer NUMMER]\n"
               "                 [--solutions with|without|only] [--whole-numbers yes|no] [--groups 1|2]\n"
               "                 [--level leicht|mittel|schwer]\n"
               "\n"
               "Ohne Angaben öffnet Quadrilo sein Fenster mit den Übungen zur Algebra der Klassen 7 und 8.\n"
               "\n"
               "Ein Arbeitsblatt als PDF, ohne Fenster und ohne Bildschirm:\n"
               "  --worksheet DATEI.pdf  wohin das Arbeitsblatt geschrieben wird\n"
               "  --trainer NAME         %1\n"
               "  --tasks ANZAHL         wie viele Aufgaben, %2 bis %3 (sonst %4)\n"
               "  --nummer NUMMER        die Version des Blatts, %5 bis %6: dieselbe Nummer ergibt mit\n"
               "                         demselben Trainer und derselben Anzahl dasselbe Blatt (sonst eine\n"
               "                         neue Nummer); nach --worksheet auch --version NUMMER\n"
               "  --solutions with       mit Lösungen (so ohne Angabe); without: nur die Aufgaben für die\n"
               "                         Klasse; only: nur die Ergebnisse und Lösungswege\n"
               "  --whole-numbers yes    nur Gleichungen mit einer ganzzahligen Lösung; no: auch Brüche und\n"
               "                         Gleichungen ohne oder mit unendlich vielen Lösungen (sonst wie in den\n"
               "                         Voreinstellungen)\n"
               "  --groups 2             Gruppe A und Gruppe B mit verschiedenen Aufgaben und einem Lösungsteil\n"
               "  --level schwer         die Stufe der Aufgaben: leicht, mittel (so ohne Angabe) oder schwer\n"
               "Rückgabewert: 0, wenn das Blatt geschrieben ist, 2 bei einer falschen Angabe, 1, wenn sich die\n"
               "Datei nicht schreiben lässt; eine ältere Datei dieses Namens bleibt dann, wie sie war.\n"
               "\n"
               "  -h, --help             zeigt diese Hilfe\n"
               "  --version              zeigt die Version von Quadrilo\n"
               "\n"
               "Beispiel: quadrilo --worksheet blatt.pdf --trainer steigung --tasks 10 --nummer 42\n")
        .arg(trainers)
        .arg(kFewestTasks)
        .arg(kMostTasks)
        .arg(kDefaultTasks)
        .arg(kFirstVersion)
        .arg(kLastVersion);
}

// Needs no QApplication, so both answers work without a display. No value means that the program
// should go on; otherwise the value is the exit status.
std::optional<int> AnswerHelpOrVersion(int argc, char **argv)
{
    bool help = false, version = false, worksheet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        help = help || argument == "--help" || argument == "-h";
        // The order counts: after --worksheet, --version is the number of the sheet. "--version"
        // alone is answered here, "--worksheet a.pdf --version 42" is not. The 12 is the length of
        // "--worksheet=".
        if (argument == "--worksheet" || argument.substr(0, 12) == "--worksheet=")
            worksheet = true;
        version = version || (argument == "--version" && !worksheet);
    }
    if (!help && !version)
        return std::nullopt;
    // If both are asked for, help wins.
    const QString text = help ? UsageText() : ProgramAndVersion() + QLatin1Char('\n');
    std::fputs(text.toUtf8().constData(), stdout);
    // Flushed here so that output that cannot be written shows in the exit status.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

void SetProgramIcon() { QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/de.quadrilo.Quadrilo.svg"))); }

void LoadGermanQtTexts(QApplication &application)
{
    // Owned by the application and gone with it, so this has to be called for the application that
    // stays.
    auto *translator = new QTranslator(&application);
    // If the file is missing, Qt's own texts stay in English.
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

// Makes all windows in one go, the main window first, because its step also resets the trainers'
// modules and levels.
void CreateForms()
{
    CreateMainWindow();
    CreateTrainerWindows();
}

void CreateMainWindow()
{
    // Hands over two functions to be called later. ApplySettings copes with windows that are not
    // there yet, so this can come before Form1 is made.
    SetSettingsTarget({LargestSizeFor, ApplySettings});
    // The trainers' module variables start from a fresh program's values.
    unit2::ResetModule();
    unit3::ResetModule();
    unit4::ResetModule();
    // Every trainer at mittel until the settings say otherwise.
    ResetLevels();
    Form1 = new TForm1;
}

// Form2 stands for all four windows, as they are made and deleted together. The result tells
// whether this call made them.
bool CreateTrainerWindows()
{
    if (Form2)
        return false;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form5 = new TForm5;
    return true;
}

// Deletes in the reverse order of making. It also works if the trainer windows were not made,
// since deleting null does nothing.
void DestroyForms()
{
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    // Back to null, because ApplySettings and CreateTrainerWindows test these pointers to see
    // whether the windows exist.
    Form5 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}

// argc is taken by reference because QApplication keeps that reference; the caller's variable has
// to outlive the application.
std::unique_ptr<QApplication> StartProgram(int &argc, char **argv)
{
    auto application = std::make_unique<QApplication>(argc, argv);
    // The screen can only be measured with an application running, but the scale is fixed when it
    // is made. So a lowered size needs a new one, and the old one has to go first, as only one may
    // exist at a time.
    if (LowerSizeToFit()) {
        application.reset();
        application = std::make_unique<QApplication>(argc, argv);
    }
    DeferStandardIcons();
    // Lets the desktop match the windows to the installed desktop entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(QUADRILO_APP_ID));
    LoadGermanQtTexts(*application);
    CreateMainWindow();
    Form1->completeStartAfterFirstPaint(UserProgressPath());
    Form1->showMaximized();
    return application;
}

namespace {
// The notice of a lowered size waits this long at most for the main window to become active.
constexpr int kNoticeLatestMs = 2000;

// Qt scales fonts, windows, drawings and mouse positions alike by this factor.
void SetScaleFactorFor(int size)
{
    // Starts from the value inherited from the environment, not from the present one, which an
    // earlier call may have set. If no factor is needed for the size, the inherited state comes
    // back, including a variable that was not set.
    const RunSettings &run = ThisRun();
    if (const std::optional<QByteArray> factor = ScaleFactorFor(size, run.inheritedScaleFactor))
        qputenv("QT_SCALE_FACTOR", *factor);
    else if (run.inheritedScaleFactor)
        qputenv("QT_SCALE_FACTOR", *run.inheritedScaleFactor);
    else
        qunsetenv("QT_SCALE_FACTOR");
}
} // namespace

void ReadSettingsAtStart(const QString &path)
{
    RunSettings &run = ThisRun();
    run.path = path;
    run.chosen = ReadSettings(path);
    run.sizeInEffect = run.chosen.size;
    run.sizeThatDidNotFit.reset();
    run.inheritedScaleFactor.reset();
    // Has to be read before SetScaleFactorFor below overwrites the variable.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        run.inheritedScaleFactor = qgetenv("QT_SCALE_FACTOR");
    SetScaleFactorFor(run.chosen.size);
}

// Can be called with no windows, with the main window alone or with all of them; what is missing
// is skipped.
void ApplySettings(const Settings &settings)
{
    if (Form1)
        Form1->taskOnOpen = settings.taskOnOpen;
    // The levels live beside the windows; one chosen in a window is kept at once.
    for (auto it = settings.levels.cbegin(); it != settings.levels.cend(); ++it)
        RestoreLevel(it.key(), it.value());
    // Captures nothing and asks ThisRun() at each call, so it changes one level in the settings
    // held at that moment and writes them to the current path.
    SetLevelKeeper([](const QString &trainer, Level level) {
        RunSettings &run = ThisRun();
        run.chosen.levels[trainer] = level;
        WriteSettings(run.path, run.chosen);
    });
    // The trainer windows take them once they are made.
    if (!Form2)
        return;
    Form2->wholeSolutionsOnly = settings.wholeSolutionsOnly;
    // One setting decides for all four trainer windows, whereas whole solutions concern Form2
    // alone.
    const Reveal reveal = settings.solutionOnlyWithWay ? Reveal::RightOrWrong : Reveal::Solution;
    Form2->reveal = reveal;
    Form3->reveal = reveal;
    Form4->reveal = reveal;
    Form5->reveal = reveal;
}

// The size is a percentage, compared in physical pixels so that the scale now in effect does not
// distort the result.
int LargestSizeFor(const QScreen &screen)
{
    QSize largest;
    // Takes the larger width and the larger height separately: 800 x 500 and 600 x 700 give 800 x
    // 700.
    for (const QSize size : {TForm2::kClientSize, TForm3::kClientSize, TForm4::kClientSize, TForm5::kClientSize})
        largest = largest.expandedTo(size);
    // Contains the size in effect as well: at 150 on a plain screen it is 1.5, and 1.5 * 100 / 150
    // gives back 1. An available area of 1280 x 720 then stands for 1920 x 1080 pixels.
    const qreal ratio = screen.devicePixelRatio();
    const QSize available = (QSizeF(screen.availableGeometry().size()) * ratio).toSize();
    // The screen's own ratio, without the size in effect.
    return LargestFittingSize(largest, available, ratio * 100 / ThisRun().sizeInEffect);
}

// Returns true only if the size was lowered, and the caller then has to make the application
// again, as the running one keeps its scale.
bool LowerSizeToFit()
{
    RunSettings &run = ThisRun();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const int fitting = LargestSizeFor(*screen);
    if (fitting >= run.sizeInEffect)
        return false;
    // The first size that failed is kept for the notice. If 150 fails and 125 fits, the notice
    // names 150 while 125 is stored and used.
    if (!run.sizeThatDidNotFit)
        run.sizeThatDidNotFit = run.sizeInEffect;
    run.chosen.size = run.sizeInEffect = fitting;
    // Kept, so that the next start neither tries the size again nor says so again.
    WriteSettings(run.path, run.chosen);
    SetScaleFactorFor(fitting);
    return true;
}

// Must follow the showing of the main window, because windowHandle() is null before the native
// window exists.
void TellLoweredSize(QWidget *mainWindow)
{
    if (!ThisRun().sizeThatDidNotFit)
        return;
    // The activation and the timer both lead to the notice, and this flag lets only the first
    // through. It is shared because the copies of the lambda outlive this function.
    auto told = std::make_shared<bool>(false);
    const auto tell = [mainWindow, told] {
        // The flag is set before exec, whose event loop could otherwise let the second trigger
        // open another box.
        if (*told)
            return;
        *told = true;
        const RunSettings &run = ThisRun();
        MessageBox box(QMessageBox::Information, QStringLiteral("Voreinstellungen"),
                       QStringLiteral("Die Größe %1 % passt nicht auf diesen Bildschirm.").arg(*run.sizeThatDidNotFit),
                       QMessageBox::Ok, mainWindow);
        box.setObjectName(QStringLiteral("sizeLowered"));
        box.setInformativeText(QStringLiteral("Quadrilo zeigt alle Fenster deshalb in %1 %, der größten Größe, die "
                                              "passt. Unter „Voreinstellungen“ lässt sie sich ändern.")
                                   .arg(run.sizeInEffect));
        box.exec();
    };
    // Once the main window stands framed on the screen, so that the notice
    // stands centred over it; without a window manager that activates it,
    // after a moment.
    QObject::connect(mainWindow->windowHandle(), &QWindow::activeChanged, mainWindow,
                     [mainWindow, tell] { QTimer::singleShot(0, mainWindow, tell); });
    // With mainWindow as context, the timer does nothing if the window is gone before it fires.
    QTimer::singleShot(kNoticeLatestMs, mainWindow, tell);
}
