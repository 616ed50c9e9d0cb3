#include "app/startup.h"

#include "app/unit1.h"
#include "settings/settings.h"
#include "settings/settingsdialog.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/form.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <initializer_list>
#include <memory>

void SetProgramIcon() { QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/de.quadrilo.Quadrilo.svg"))); }

void LoadGermanQtTexts(QApplication &application)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

void CreateForms()
{
    SetSettingsTarget({LargestSizeFor, ApplySettings});
    // The trainers' module variables start from a fresh program's values.
    unit2::ResetModule();
    unit3::ResetModule();
    unit4::ResetModule();
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form5 = new TForm5;
}

void DestroyForms()
{
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    Form5 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}

namespace {
// The notice of a lowered size waits this long at most for the main window to become active.
constexpr int kNoticeLatestMs = 2000;

// Qt scales fonts, windows, drawings and mouse positions alike by this factor.
void SetScaleFactorFor(int size)
{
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
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        run.inheritedScaleFactor = qgetenv("QT_SCALE_FACTOR");
    SetScaleFactorFor(run.chosen.size);
}

void ApplySettings(const Settings &settings) { Form2->wholeSolutionsOnly = settings.wholeSolutionsOnly; }

int LargestSizeFor(const QScreen &screen)
{
    QSize largest;
    for (const QWidget *form : std::initializer_list<const QWidget *>{Form2, Form3, Form4, Form5})
        if (form)
            largest = largest.expandedTo(form->size());
    const qreal ratio = screen.devicePixelRatio();
    const QSize available = (QSizeF(screen.availableGeometry().size()) * ratio).toSize();
    // The screen's own ratio, without the size in effect.
    return LargestFittingSize(largest, available, ratio * 100 / ThisRun().sizeInEffect);
}

bool LowerSizeToFit()
{
    RunSettings &run = ThisRun();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const int fitting = LargestSizeFor(*screen);
    if (fitting >= run.sizeInEffect)
        return false;
    if (!run.sizeThatDidNotFit)
        run.sizeThatDidNotFit = run.sizeInEffect;
    run.chosen.size = run.sizeInEffect = fitting;
    // Kept, so that the next start neither tries the size again nor says so again.
    WriteSettings(run.path, run.chosen);
    SetScaleFactorFor(fitting);
    return true;
}

void TellLoweredSize(QWidget *mainWindow)
{
    if (!ThisRun().sizeThatDidNotFit)
        return;
    auto told = std::make_shared<bool>(false);
    const auto tell = [mainWindow, told] {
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
    QTimer::singleShot(kNoticeLatestMs, mainWindow, tell);
}
