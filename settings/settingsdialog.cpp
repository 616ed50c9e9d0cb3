/*
 * Shows the settings in a dialog and carries out what the teacher accepts. The dialog works on its
 * own controls and changes nothing outside; EditSettings() fills it from ThisRun(), takes the
 * result back, applies it through g_target, saves it and, for a new size, offers a restart.
 * SetSettingsTarget() has to come before the dialog is opened if the screen is to limit the sizes
 * and the new settings are to reach the target. A restart passes on the scale factor the program
 * was started with.
 */
#include "settings/settingsdialog.h"

#include "widgets/access.h"
#include "widgets/form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QShowEvent>
#include <QScreen>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <iterator>

namespace {
// Either callback may be unset, so each is tested before its call. Without largestSizeFor every
// size can be chosen; without apply the accepted settings are still kept in ThisRun() and saved.
SettingsTarget g_target;

const QString kTitle = QStringLiteral("Voreinstellungen");

QString SizeText(int size) { return QStringLiteral("%1 %").arg(size); }

// Starts the same program file with the same arguments; mid(1) drops the program name, which
// setProgram() already gives. Detached, the new process outlives this one. The result tells the
// caller whether it may quit.
bool RestartProgram()
{
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(QCoreApplication::arguments().mid(1));
    process.setProcessEnvironment(RestartEnvironment());
    return process.startDetached();
}

// Whether the teacher wants the new size now.
bool AskToRestart(QWidget *parent)
{
    return AskYesOrNo(parent, kTitle, QStringLiteral("Die neue Größe gilt ab dem nächsten Start."),
                      QStringLiteral("Soll Quadrilo jetzt neu starten?"), "restartQuestion",
                      {QStringLiteral("Jetzt &neu starten"), "restartNow"}, {QStringLiteral("&Später"), "restartLater"});
}

// exec() returns once the message is closed, so the box can live on the stack.
void Tell(QWidget *parent, const char *name, const QString &text, const QString &details)
{
    MessageBox box(QMessageBox::Warning, kTitle, text, QMessageBox::Ok, parent);
    box.setObjectName(QString::fromLatin1(name));
    box.setInformativeText(details);
    box.exec();
}
} // namespace

void SetSettingsTarget(SettingsTarget target) { g_target = std::move(target); }

// The levels have no control here. m_levels carries them through to settings(); without it,
// pressing OK would wipe the level of each trainer.
SettingsDialog::SettingsDialog(const Settings &settings, QWidget *parent) : QDialog(parent), m_levels(settings.levels)
{
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(kTitle);

    sizeBox = new QComboBox(this);
    sizeBox->setObjectName(QStringLiteral("sizeBox"));
    // A size whose largest window would not fit the screen is shown, but cannot be chosen.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // With no screen or no callback the limit is the last entry of kSizes, 200, so nothing is
    // disabled. This relies on kSizes being in ascending order.
    const int largest = screen && g_target.largestSizeFor ? g_target.largestSizeFor(*screen) : std::end(kSizes)[-1];
    // A combo box has a QStandardItemModel unless given another model; with a different one this
    // cast would give null and the disabling below would have nothing to work on.
    auto *sizes = qobject_cast<QStandardItemModel *>(sizeBox->model());
    for (const int size : kSizes) {
        if (size <= largest) {
            sizeBox->addItem(SizeText(size), size);
            continue;
        }
        // The number is stored as the entry's data, separate from the longer text, so findData()
        // and currentData() work alike for sizes that fit and sizes that do not.
        sizeBox->addItem(SizeText(size) + QStringLiteral(" (passt nicht auf diesen Bildschirm)"), size);
        sizes->item(sizeBox->count() - 1)->setEnabled(false);
    }
    auto *sizeLabel = new QLabel(QStringLiteral("&Größe der Fenster:"), this);
    // With the buddy set, the label's shortcut Alt+G moves the focus to the size box.
    sizeLabel->setBuddy(sizeBox);
    NameByValue(sizeBox, sizeLabel, QStringLiteral("Größe der Fenster"));
    auto *sizeNote = new QLabel(QStringLiteral("Eine neue Größe gilt ab dem nächsten Start."), this);
    sizeNote->setObjectName(QStringLiteral("sizeNote"));
    sizeBox->setAccessibleDescription(sizeNote->text());

    wholeSolutionsBox = new QCheckBox(QStringLiteral("Gleichungen: nur ganzzahlige &Lösungen"), this);
    wholeSolutionsBox->setObjectName(QStringLiteral("wholeSolutionsBox"));
    // The same words as the visible text but without the "&" that marks the shortcut letter; a
    // change to one needs the same change to the other.
    wholeSolutionsBox->setAccessibleName(QStringLiteral("Gleichungen: nur ganzzahlige Lösungen"));
    wholeSolutionsBox->setAccessibleDescription(
        QStringLiteral("„Neu“ stellt nur Gleichungen mit genau einer ganzzahligen Lösung."));

    solutionWithWayBox = new QCheckBox(QStringLiteral("Lösung erst mit dem Lösungsweg &zeigen"), this);
    solutionWithWayBox->setObjectName(QStringLiteral("solutionWithWayBox"));
    solutionWithWayBox->setAccessibleName(QStringLiteral("Lösung erst mit dem Lösungsweg zeigen"));
    solutionWithWayBox->setAccessibleDescription(
        QStringLiteral("„Prüfen“ sagt, was richtig und was falsch ist, aber nennt den richtigen Wert erst, wenn alles "
                       "richtig ist; den Weg zeigt „Lösungsweg“."));
    taskOnOpenBox = new QCheckBox(QStringLiteral("Beim Öffnen gleich eine Aufgabe s&tellen"), this);
    taskOnOpenBox->setObjectName(QStringLiteral("taskOnOpenBox"));
    taskOnOpenBox->setAccessibleName(QStringLiteral("Beim Öffnen gleich eine Aufgabe stellen"));
    taskOnOpenBox->setAccessibleDescription(
        QStringLiteral("Jedes Übungsfenster stellt beim Öffnen eine neue Aufgabe."));

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    // A button with the reset role sends neither accepted nor rejected, so the dialog stays open
    // and the restored values can still be cancelled.
    defaultsButton = buttons->addButton(QStringLiteral("&Standard wiederherstellen"), QDialogButtonBox::ResetRole);
    defaultsButton->setObjectName(QStringLiteral("defaultsButton"));
    defaultsButton->setAccessibleName(QStringLiteral("Standard wiederherstellen"));
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Abbrechen"));

    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(sizeBox);
    sizeRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sizeRow);
    layout->addWidget(sizeNote);
    layout->addSpacing(layout->spacing());
    layout->addWidget(wholeSolutionsBox);
    layout->addWidget(solutionWithWayBox);
    layout->addWidget(taskOnOpenBox);
    layout->addSpacing(layout->spacing());
    layout->addWidget(buttons);
    // As large as the texts need at every size, and no larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SetDialogTabOrder(this, {sizeBox, wholeSolutionsBox, solutionWithWayBox, taskOnOpenBox}, buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Resets the controls only: the levels in m_levels stay as they are, and nothing takes effect
    // before OK.
    connect(defaultsButton, &QPushButton::clicked, this, [this] { setSettings(Settings()); });

    // Has to follow the filling of sizeBox, because the size is looked up among its entries.
    setSettings(settings);
    sizeBox->setFocus();
}

Settings SettingsDialog::settings() const
{
    Settings settings;
    settings.size = sizeBox->currentData().toInt();
    settings.wholeSolutionsOnly = wholeSolutionsBox->isChecked();
    settings.solutionOnlyWithWay = solutionWithWayBox->isChecked();
    settings.taskOnOpen = taskOnOpenBox->isChecked();
    settings.levels = m_levels;
    return settings;
}

// Leaves m_levels alone, so settings() afterwards returns these values together with the levels
// given to the constructor.
void SettingsDialog::setSettings(const Settings &settings)
{
    // The size must be one of kSizes, otherwise findData() gives -1 and no entry is selected.
    // Disabling an entry stops the user but not this call: a stored 200 that does not fit the
    // screen is still shown, and stays 200 when OK is pressed.
    sizeBox->setCurrentIndex(sizeBox->findData(settings.size));
    wholeSolutionsBox->setChecked(settings.wholeSolutionsOnly);
    solutionWithWayBox->setChecked(settings.solutionOnlyWithWay);
    taskOnOpenBox->setChecked(settings.taskOnOpen);
}

void EditSettings(QWidget *parent)
{
    RunSettings &run = ThisRun();
    SettingsDialog dialog(run.chosen, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Taken over and applied before saving, so the choice holds for the rest of this run even when
    // the file cannot be written.
    run.chosen = dialog.settings();
    if (g_target.apply)
        g_target.apply(run.chosen);
    if (!WriteSettings(run.path, run.chosen)) {
        Tell(parent, "saveFailed", QStringLiteral("Die Voreinstellungen konnten nicht gespeichert werden."),
             QStringLiteral("In die Datei „%1“ lässt sich nicht schreiben. Beim nächsten Start gelten wieder die "
                            "bisherigen Voreinstellungen.")
                 .arg(run.path));
        // No restart is offered here, since the new process would read the old size from the file.
        return;
    }
    // Compared with the size the windows were made in, not with the previous choice. At 100 in
    // effect, choosing 150 and "Später" asks again at the next OK, while going back to 100 does
    // not ask.
    if (run.chosen.size == run.sizeInEffect || !AskToRestart(parent))
        return;
    // Quits only once the new process has started; if that fails, this one keeps running and says
    // so.
    if (RestartProgram())
        QCoreApplication::quit();
    else
        Tell(parent, "restartFailed", QStringLiteral("Quadrilo konnte nicht neu gestartet werden."),
             QStringLiteral("Die neue Größe gilt ab dem nächsten Start."));
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // is restored. The dialog then stays where the user has put it.
    if (!event->spontaneous())
        PlaceOver(this, parentWidget());
}

// Copies the current environment but puts QT_SCALE_FACTOR back to what the program found. If a
// factor of "1.5" set for this run were handed on, the next start would take it as inherited and
// make 150 % into 2.25.
QProcessEnvironment RestartEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const std::optional<QByteArray> &inherited = ThisRun().inheritedScaleFactor;
    // Present and absent are kept apart: a variable that was not there at the start is removed,
    // not passed on as an empty text.
    if (inherited)
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLocal8Bit(*inherited));
    else
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    return environment;
}
