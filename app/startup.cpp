#include "app/startup.h"

#include "app/settings.h"
#include "app/unit1.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

void SetProgramIcon() { QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/de.quadrilo.Quadrilo.svg"))); }

void LoadGermanQtTexts(QApplication &application)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

void CreateForms()
{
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

void ReadSettingsAtStart(const QString &path)
{
    RunSettings &run = ThisRun();
    run.path = path;
    run.chosen = ReadSettings(path);
    run.sizeInEffect = run.chosen.size;
    run.inheritedScaleFactor.reset();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        run.inheritedScaleFactor = qgetenv("QT_SCALE_FACTOR");
    // Qt scales fonts, windows, drawings and mouse positions alike by this factor.
    if (const std::optional<QByteArray> factor = ScaleFactorFor(run.chosen.size, run.inheritedScaleFactor))
        qputenv("QT_SCALE_FACTOR", *factor);
}

void ApplySettings(const Settings &settings) { Form2->wholeSolutionsOnly = settings.wholeSolutionsOnly; }
