/*
 * Follows the user's settings from the file into the running program and back: reading with a
 * default for each unusable value, writing, the scale factor set at start, and the dialog that
 * edits them. The file tests work in temporary folders, and the dialog tests open the program's
 * own windows through the main window's menu entries. ThisRun() and the environment variable
 * QT_SCALE_FACTOR belong to the whole process, so the fixtures that change them put them back. The
 * last tests draw equations from fixed clock values and check that the setting for whole solutions
 * picks the right ones.
 */
#include "support.h"
#include "rules/tasks.h"

#include "app/startup.h"
#include "app/unit1.h"
#include "helpers/chance.h"
#include "helpers/wholesolution.h"
#include "settings/settings.h"
#include "settings/settingsdialog.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/controls.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <array>
#include <map>
#include <optional>
#include <set>

// GoogleTest finds this by argument-dependent lookup when a comparison of Settings fails. It
// therefore has to stand in the namespace of Settings, outside the unnamed one below; otherwise
// the message would show only raw bytes.
void PrintTo(const Settings &s, std::ostream *out)
{
    *out << "{" << s.size << " %, " << s.wholeSolutionsOnly << ", " << s.solutionOnlyWithWay << ", " << s.taskOnOpen << "}";
}

namespace {

// A file the test writes itself, byte for byte.
void WriteFile(const QString &path, const QByteArray &content)
{
    // The file is closed, and with that flushed, at the end of the function, so callers can read
    // it at once.
    QFile file(path);
    // ASSERT_TRUE needs a function returning void. When it fails it leaves only this helper: the
    // failure is recorded, but the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QByteArray ReadFile(const QString &path)
{
    // A file that cannot be opened gives an empty array, so a search in the result fails as an
    // ordinary expectation.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Settings Make(int size, bool wholeSolutionsOnly)
{
    // The two switches not passed here keep their defaults, so an expected value made with this
    // function has them off.
    Settings settings;
    settings.size = size;
    settings.wholeSolutionsOnly = wholeSolutionsOnly;
    return settings;
}

// Root reads and writes any file whatever its permissions say.
bool PermissionsHold() { return geteuid() != 0; }

// ---------------------------------------------------------------- the file

class SettingsFileTest : public testing::Test
{
protected:
    // Qt keeps what it read of a file and reads it anew only when its time
    // or size changed: each case has a file of its own.
    QString path(const QString &name = QStringLiteral("Quadrilo.conf")) const { return m_dir.filePath(name); }
    // For plain literals; Latin-1 is enough because the names passed are ASCII.
    QString path(const char *name) const { return path(QString::fromLatin1(name)); }
    QString casePath(int i) const { return path(QStringLiteral("case%1.conf").arg(i)); }

    // GoogleTest makes a new fixture object for each test, so each test has its own empty folder,
    // which is removed with the object.
    QTemporaryDir m_dir;
};

TEST_F(SettingsFileTest, EveryUnusableValueFallsBackAloneToItsDefault)
{
    // Most cases pair one unusable value with a usable one, to show that the usable one survives.
    // 4294967496 is 2^32 + 200: cut to 32 bits it would pass for the offered size 200. The case
    // "largest size" has no group head, and its keys still count as those of [General].
    const struct {
        const char *name;
        // A QByteArray because the last case contains a zero byte, where a C string would end. Its
        // length is therefore given: 44 bytes, the final line break included.
        QByteArray content;
        Settings expected;
    } cases[] = {
        {"both set", "[General]\nsize=150\nwholeSolutionsOnly=true\n", Make(150, true)},
        {"each size offered", "[General]\nsize=125\n", Make(125, false)},
        {"largest size", "size=200\nwholeSolutionsOnly=false\n", Make(200, false)},
        {"switch in capitals", "[General]\nwholeSolutionsOnly=TRUE\n", Make(100, true)},
        {"empty file", "", Make(100, false)},
        {"size not offered", "[General]\nsize=7\nwholeSolutionsOnly=true\n", Make(100, true)},
        {"size between offered ones", "[General]\nsize=175\nwholeSolutionsOnly=true\n", Make(100, true)},
        {"size just above the default", "[General]\nsize=110\nwholeSolutionsOnly=true\n", Make(100, true)},
        {"size above the largest", "[General]\nsize=250\nwholeSolutionsOnly=true\n", Make(100, true)},
        {"size zero", "[General]\nsize=0\nwholeSolutionsOnly=true\n", Make(100, true)},
        {"negative size", "[General]\nsize=-200\nwholeSolutionsOnly=true\n", Make(100, true)},
        {"size with decimals", "[General]\nsize=150.0\nwholeSolutionsOnly=true\n", Make(100, true)},
        {"size as text", "[General]\nsize=groß\nwholeSolutionsOnly=true\n", Make(100, true)},
        {"size as list", "[General]\nsize=150, 200\nwholeSolutionsOnly=true\n", Make(100, true)},
        {"size beyond 32 bits", "[General]\nsize=4294967496\nwholeSolutionsOnly=true\n", Make(100, true)},
        {"switch as text", "[General]\nsize=150\nwholeSolutionsOnly=vielleicht\n", Make(150, false)},
        {"switch as number", "[General]\nsize=150\nwholeSolutionsOnly=1\n", Make(150, false)},
        {"switch empty", "[General]\nsize=150\nwholeSolutionsOnly=\n", Make(150, false)},
        {"truncated in a key", "[General]\nsize=150\nwholeSolut", Make(150, false)},
        {"truncated in a number", "[General]\nwholeSolutionsOnly=true\nsize=1", Make(100, true)},
        {"truncated in the head", "[Gene", Make(100, false)},
        {"values in another group", "[Trainer]\nsize=150\nwholeSolutionsOnly=true\n", Make(100, false)},
        {"binary junk", QByteArray("size=12\0\xff\xfe\n[General\nwholeSolutionsOnly=true\n", 44), Make(100, true)},
    };
    int i = 0;
    for (const auto &c : cases) {
        const QString file = casePath(i++);
        WriteFile(file, c.content);
        EXPECT_EQ(ReadSettings(file), c.expected) << c.name;
    }
}

TEST_F(SettingsFileTest, MissingOrUnreadableGivesTheDefaults)
{
    EXPECT_EQ(ReadSettings(path("missing.conf")), Settings());
    // An empty path is accepted and read like a missing file.
    EXPECT_EQ(ReadSettings(QString()), Settings());
    // A folder where the file should be.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.conf")));
    // The path exists here but cannot be opened as a file, which is a different failure from a
    // missing one.
    EXPECT_EQ(ReadSettings(path("folder.conf")), Settings());
    if (PermissionsHold()) {
        // Both values differ from the defaults, so getting the defaults back shows that nothing of
        // the file was used.
        WriteFile(path(), "[General]\nsize=200\nwholeSolutionsOnly=true\n");
        // Leaves the owner the right to write but not to read.
        ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
        EXPECT_EQ(ReadSettings(path()), Settings());
    }
}

TEST_F(SettingsFileTest, WritingKeepsTheValuesAndTheFilesOtherEntries)
{
    // Neither config nor Quadrilo exists yet: WriteSettings has to make both folders before the
    // file.
    const QString nested = m_dir.filePath(QStringLiteral("config/Quadrilo/Quadrilo.conf"));
    ASSERT_TRUE(WriteSettings(nested, Make(125, true))) << "the folders are made";
    EXPECT_EQ(ReadSettings(nested), Make(125, true));

    // One unusable size and one key the program does not know. Writing must replace the first and
    // leave the second alone.
    WriteFile(path(), "[General]\nsize=7\nlater=kept\n");
    ASSERT_TRUE(WriteSettings(path(), Make(200, false)));
    EXPECT_EQ(ReadSettings(path()), Make(200, false));
    EXPECT_TRUE(ReadFile(path()).contains("later=kept"));
}

TEST_F(SettingsFileTest, ADamagedFileIsReplaced)
{
    // Six bytes: a group head that breaks off, a zero byte and a byte that is not valid UTF-8. The
    // damage must not keep new settings from being saved.
    WriteFile(path(), QByteArray("[Gen\0\xff", 6));
    EXPECT_TRUE(WriteSettings(path(), Make(150, true)));
    EXPECT_EQ(ReadSettings(path()), Make(150, true));
}

TEST_F(SettingsFileTest, WritingWhereNothingCanBeWrittenFails)
{
    // Below a plain file no folder can be made, not even by root.
    WriteFile(path("plain"), "x");
    EXPECT_FALSE(WriteSettings(path("plain") + QStringLiteral("/Quadrilo.conf"), Make(150, false)));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.conf")));
    // Here the folder exists, but the target's own name is taken by a folder.
    EXPECT_FALSE(WriteSettings(path("folder.conf"), Make(150, false)));
    // An empty path must be reported as a failure, although reading from one quietly gives the
    // defaults.
    EXPECT_FALSE(WriteSettings(QString(), Make(150, false)));
    if (PermissionsHold()) {
        WriteFile(path(), "[General]\nsize=100\n");
        ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));
        EXPECT_FALSE(WriteSettings(path(), Make(150, false)));
        // The file still says size=100, which equals the defaults; the refused 150 must not show
        // up when reading.
        EXPECT_EQ(ReadSettings(path()), Settings());
    }
}

TEST(SettingsPath, TheUsersConfigurationFolderUnderTheProgramsName)
{
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing. isNull() below tells them apart, so the variable is put back exactly as it was.
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/quadrilo-config-test");
    // An EXPECT and not an ASSERT, so that the variable is restored even when the path is wrong.
    EXPECT_EQ(UserSettingsPath(), "/tmp/quadrilo-config-test/Quadrilo/Quadrilo.conf");
    if (before.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", before);
}

// ---------------------------------------------------------------- the scale factor at start

TEST(ScaleFactor, SizeOnTopOfTheInheritedFactor)
{
    // The factor is size / 100 times the inherited one: 200 on 1.5 gives 3, 125 on 1.5 gives
    // 1.875. At 100 there is nothing to set, whatever was inherited. An inherited text that is no
    // positive finite number counts as 1, so 150 on "-2" gives 1.5.
    const struct {
        int size;
        // No value means the variable is not set, which differs from one set to an empty text.
        std::optional<QByteArray> inherited;
        std::optional<QByteArray> factor;
    } cases[] = {
        {100, std::nullopt, std::nullopt}, {100, QByteArray("2"), std::nullopt},
        {125, std::nullopt, QByteArray("1.25")}, {150, std::nullopt, QByteArray("1.5")},
        {200, std::nullopt, QByteArray("2")},   {200, QByteArray("1.5"), QByteArray("3")},
        {125, QByteArray("1.5"), QByteArray("1.875")}, {150, QByteArray("groß"), QByteArray("1.5")},
        {150, QByteArray("0"), QByteArray("1.5")},     {150, QByteArray("-2"), QByteArray("1.5")},
        {150, QByteArray("inf"), QByteArray("1.5")},   {150, QByteArray(""), QByteArray("1.5")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScaleFactorFor(c.size, c.inherited), c.factor)
            << c.size << " on " << (c.inherited ? c.inherited->constData() : "unset");
}

// ---------------------------------------------------------------- the sizes that fit a screen

TEST(ScreenFit, TheLargestSizeWhoseLargestWindowFitsWithItsFrame)
{
    // At 150 % this window takes 1470 x 952.5 pixels, at 200 % 1960 x 1270. A screen of 1920 x
    // 1080 therefore stops at 150, and one 900 high at 125, where the window is 793.75 high.
    const QSize graphWindow(980, 635);
    // The ratio multiplies the window too: at ratio 2 and 200 % it would be 3920 wide, more than
    // 3840. The last two cases show that the frame counts, as 1960 x 1270 is not enough for 200 %.
    // Where not even 100 % fits, the answer is still 100.
    const struct {
        const char *screen;
        QSize available;
        double ratio;
        int largest;
    } cases[] = {
        {"1920x1080", {1920, 1080}, 1, 150},
        {"1920x1080 with a panel", {1920, 1040}, 1, 150},
        {"1366x768", {1366, 768}, 1, 100},
        {"2560x1440", {2560, 1440}, 1, 200},
        {"1600x900", {1600, 900}, 1, 125},
        {"1024x600, where nothing fits", {1024, 600}, 1, 100},
        {"3840x2160 at twice the pixels", {3840, 2160}, 2, 150},
        {"200 % exactly, without a frame", {1960, 1270}, 1, 150},
        {"200 % exactly, with the frame", {1960 + 16, 1270 + 48}, 1, 200},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LargestFittingSize(graphWindow, c.available, c.ratio), c.largest) << c.screen;
}

// Reads the file at start as main does and hands the environment back afterwards.
class StartTest : public SettingsFileTest
{
protected:
    // ReadSettingsAtStart changes the variable for the whole process, so both its value and
    // whether it was set at all are remembered.
    void SetUp() override { m_before = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? std::optional(qgetenv("QT_SCALE_FACTOR")) : std::nullopt; }
    void TearDown() override
    {
        if (m_before)
            qputenv("QT_SCALE_FACTOR", *m_before);
        else
            qunsetenv("QT_SCALE_FACTOR");
        // ReadSettingsAtStart has also filled in ThisRun(); later tests must not find the path and
        // size of these cases there.
        ThisRun() = RunSettings();
    }

    std::optional<QByteArray> m_before;
};

TEST_F(StartTest, TheSizeBecomesQtsScaleFactorAndARestartGetsTheOriginalBack)
{
    // A size of 150 on an inherited 2 gives 3. The unusable size 7 counts as 100, and at 100 the
    // variable stays as it was, set or not.
    const struct {
        const char *content;
        std::optional<QByteArray> inherited;
        std::optional<QByteArray> factor;  // at start
    } cases[] = {
        {"", std::nullopt, std::nullopt},
        {"[General]\nsize=7\n", std::nullopt, std::nullopt},
        {"[General]\nsize=200\n", std::nullopt, QByteArray("2")},
        {"[General]\nsize=150\n", QByteArray("2"), QByteArray("3")},
        {"[General]\nsize=100\n", QByteArray("1.25"), QByteArray("1.25")},
    };
    int i = 0;
    for (const auto &c : cases) {
        // Set anew for each case, because the case before has left its product in the variable:
        // after size=200 it holds 2, which would multiply into the next one.
        if (c.inherited)
            qputenv("QT_SCALE_FACTOR", *c.inherited);
        else
            qunsetenv("QT_SCALE_FACTOR");
        const QString file = casePath(i++);
        WriteFile(file, c.content);
        ReadSettingsAtStart(file);
        const std::optional<QByteArray> now = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                                  ? std::optional(qgetenv("QT_SCALE_FACTOR"))
                                                  : std::nullopt;
        EXPECT_EQ(now, c.factor) << c.content;
        EXPECT_EQ(ThisRun().path, file);
        // Just after a start both are the same. They part when the dialog saves a new size, which
        // this run does not take on.
        EXPECT_EQ(ThisRun().sizeInEffect, ThisRun().chosen.size);

        // The program started again multiplies by its size once more, so it must get the inherited
        // value and not the product. With 2 inherited and a size of 150 it would otherwise start
        // from 3 and end at 4.5.
        const QProcessEnvironment restart = RestartEnvironment();
        // A variable that was not set must be missing from the new environment, not present and
        // empty.
        EXPECT_EQ(restart.contains(QStringLiteral("QT_SCALE_FACTOR")), c.inherited.has_value()) << c.content;
        if (c.inherited) {
            EXPECT_EQ(restart.value(QStringLiteral("QT_SCALE_FACTOR")).toLocal8Bit(), *c.inherited);
        }
    }
}

// ---------------------------------------------------------------- the dialog

// The program's windows, this run's settings kept in a file of a temporary
// folder, and Qt's own texts in German.
class DialogTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A static local is initialised once, so the texts are loaded for the first test only and
        // stay for the whole process. The comma expression merely gives the initialiser a value.
        static const bool german = (LoadGermanQtTexts(*qApp), true);
        (void)german;
        // Each test begins with default settings, whatever the one before has chosen.
        ThisRun() = RunSettings();
        // OK in the dialog saves to this path, so the tests write into their own folder and not
        // into the user's settings.
        ThisRun().path = path();
    }
    void TearDown() override
    {
        ThisRun() = RunSettings();
        ProgramTest::TearDown();
    }

    QString path() const { return m_dir.filePath(QStringLiteral("Quadrilo.conf")); }

    QTemporaryDir m_dir;
};

// Runs `answer` on the modal window of this name once it shows, from within
// whatever the test started; gives up after 10 s.
class WhenShown
{
public:
    WhenShown(const char *name, std::function<void(QWidget *)> answer)
    {
        // The test's own code is held up while a modal window runs, but timers still fire in that
        // window's event loop. That is how the answer gets in.
        m_poll.setInterval(5);
        // With m_poll as the context object the connection ends together with the timer, so the
        // captured `this` is not used after the object is gone.
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this, name, answer] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != QLatin1String(name) || !modal->isVisible())
                return;
            // Stopped before the answer runs: the answer can process events itself, and a further
            // tick would then call it a second time for the same window.
            m_poll.stop();
            m_seen = true;
            answer(modal);
        });
        m_poll.start();
        // Bound to m_poll as well, so this call lapses if the object is destroyed within the 10 s.
        QTimer::singleShot(10000, &m_poll, [this] { m_poll.stop(); });
    }
    // Still false after the action means that no modal window of this name was answered. Tests use
    // this to show that a question did not come.
    bool seen() const { return m_seen; }

private:
    // A QTimer cannot be copied, and so neither can this class; a test that needs a second watcher
    // builds it in place with emplace.
    QTimer m_poll;
    bool m_seen = false;
};

QPushButton *Standard(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    // The cast is unchecked: the widget passed in has to be the SettingsDialog.
    return static_cast<SettingsDialog *>(dialog)->buttons->button(which);
}

void Choose(QWidget *dialog, int size, bool wholeSolutionsOnly)
{
    auto *d = static_cast<SettingsDialog *>(dialog);
    // Found by the number stored with the entry, not by its text, which can carry a remark that
    // the size does not fit.
    d->sizeBox->setCurrentIndex(d->sizeBox->findData(size));
    d->wholeSolutionsBox->setChecked(wholeSolutionsOnly);
}

QString AccessibleName(QWidget *widget)
{
    // Asks for the name as assistive technology gets it, which may come from the caption.
    // accessibleName() would return only a name set explicitly.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

TEST_F(DialogTest, TheEntryOpensTheDialogWithTheSettingsOfThisRun)
{
    // Set before the dialog opens and different from the defaults, so a dialog that ignored this
    // run's settings would be noticed.
    ThisRun().chosen = Make(150, true);
    WhileModal([] { Form1->MenuItem1->trigger(); },
               [](QWidget *modal) {
                   auto *dialog = qobject_cast<SettingsDialog *>(modal);
                   ASSERT_NE(dialog, nullptr);
                   EXPECT_EQ(dialog->windowTitle(), "Voreinstellungen");
                   EXPECT_EQ(dialog->settings(), Make(150, true));
                   EXPECT_EQ(dialog->sizeBox->currentText(), "150 %");
                   QStringList sizes;
                   for (int i = 0; i < dialog->sizeBox->count(); ++i)
                       sizes << dialog->sizeBox->itemText(i);
                   // No entry carries the remark about a size that does not fit, so the screen
                   // this dialog opens on must have room for all four.
                   EXPECT_EQ(sizes, QStringList({"100 %", "125 %", "150 %", "200 %"}));
                   EXPECT_EQ(dialog->findChild<QLabel *>("sizeNote")->text(),
                             "Eine neue Größe gilt ab dem nächsten Start.");
               });
}

TEST_F(DialogTest, SizesThatDoNotFitTheScreenAreShownButCannotBeChosen)
{
    // The keys are the names of the screens. The test needs a platform set up with exactly these
    // three; a screen of another name would make at() throw.
    const std::map<QString, QStringList> offered = {
        {"1 projector", {"100 %", "125 %", "150 %", "200 %"}},
        {"2 full hd", {"100 %", "125 %", "150 %"}},
        {"3 laptop", {"100 %"}},
    };
    const QString tooLarge = QStringLiteral(" (passt nicht auf diesen Bildschirm)");
    ASSERT_EQ(QGuiApplication::screens().size(), 3);
    for (QScreen *screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        QWidget mainWindow;
        // Ten pixels inside the edges on all sides, so the window lies wholly on this screen. The
        // dialog judges the sizes by the screen of its parent.
        mainWindow.setGeometry(screen->geometry().adjusted(10, 10, -10, -10));
        ASSERT_EQ(mainWindow.screen(), screen);
        SettingsDialog dialog(Make(100, false), &mainWindow);
        QStringList enabled, texts;
        // A combo box uses a QStandardItemModel unless given another model; its items tell whether
        // an entry can be chosen.
        const auto *items = qobject_cast<QStandardItemModel *>(dialog.sizeBox->model());
        for (int i = 0; i < dialog.sizeBox->count(); ++i) {
            texts << dialog.sizeBox->itemText(i);
            if (items->item(i)->isEnabled())
                enabled << dialog.sizeBox->itemText(i);
            else
                EXPECT_TRUE(dialog.sizeBox->itemText(i).endsWith(tooLarge)) << texts.last().toStdString();
        }
        EXPECT_EQ(enabled, offered.at(screen->name()));
        EXPECT_EQ(texts.size(), 4);
        // The keyboard stops at the largest size that fits.
        dialog.show();
        dialog.sizeBox->setFocus();
        // From 100 % three presses reach 200 %, so four are enough to run against the end on every
        // screen. On the laptop screen not even the first may move the choice.
        for (int press = 0; press < 4; ++press)
            QTest::keyClick(dialog.sizeBox, Qt::Key_Down);
        EXPECT_EQ(dialog.sizeBox->currentText(), offered.at(screen->name()).last());
    }
}

TEST_F(DialogTest, CaptionsAcceleratorsNamesAndTabOrderAreGerman)
{
    WhileModal([] { Form1->MenuItem1->trigger(); },
               [](QWidget *modal) {
                   auto *dialog = static_cast<SettingsDialog *>(modal);
                   QPushButton *ok = Standard(dialog, QDialogButtonBox::Ok);
                   QPushButton *cancel = Standard(dialog, QDialogButtonBox::Cancel);
                   EXPECT_EQ(dialog->wholeSolutionsBox->text(), "Gleichungen: nur ganzzahlige &Lösungen");
                   EXPECT_EQ(dialog->defaultsButton->text(), "&Standard wiederherstellen");
                   // The standard buttons may carry an & for a shortcut of their own; only the
                   // words matter here.
                   EXPECT_EQ(ok->text().remove('&'), "OK");
                   EXPECT_EQ(cancel->text().remove('&'), "Abbrechen");
                   EXPECT_TRUE(ok->isDefault());
                   // The list's name says its value, on the focus and after every change.
                   EXPECT_EQ(dialog->sizeBox->accessibleName(), "Größe der Fenster: 100 %");
                   // One step down shows the name following the value. The step up below returns
                   // to 100 %, which the checks after it rely on.
                   QTest::keyClick(dialog->sizeBox, Qt::Key_Down);
                   EXPECT_EQ(dialog->sizeBox->accessibleName(), "Größe der Fenster: 125 %");
                   QTest::keyClick(dialog->sizeBox, Qt::Key_Up);
                   // Reaches the label through the accessibility relation, which shows that the
                   // list and its label are tied together and not merely placed side by side.
                   auto *sizeLabel = qobject_cast<QLabel *>(QAccessible::queryAccessibleInterface(dialog->sizeBox)
                                                                ->relations(QAccessible::Label)
                                                                .value(0)
                                                                .first->object());
                   ASSERT_NE(sizeLabel, nullptr);
                   EXPECT_EQ(sizeLabel->text(), "&Größe der Fenster:");
                   EXPECT_EQ(sizeLabel->accessibleName(), "Größe der Fenster: 100 %");
                   const std::pair<QWidget *, const char *> names[] = {
                       {dialog->wholeSolutionsBox, "Gleichungen: nur ganzzahlige Lösungen"},
                       {dialog->solutionWithWayBox, "Lösung erst mit dem Lösungsweg zeigen"},
                       {dialog->taskOnOpenBox, "Beim Öffnen gleich eine Aufgabe stellen"},
                       {dialog->defaultsButton, "Standard wiederherstellen"},
                       {ok, "OK"},
                       {cancel, "Abbrechen"},
                   };
                   for (const auto &[control, name] : names)
                       EXPECT_EQ(AccessibleName(control), QString::fromUtf8(name)) << name;

                   EXPECT_EQ(QApplication::focusWidget(), dialog->sizeBox);
                   std::vector<QWidget *> order;
                   // Seven controls and one step more: each round notes the focus before pressing
                   // Tab, so the eighth entry shows that the order closes at the size list.
                   for (int i = 0; i < 8; ++i) {
                       order.push_back(QApplication::focusWidget());
                       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                   }
                   const std::vector<QWidget *> expected = {
                       dialog->sizeBox,       dialog->wholeSolutionsBox, dialog->solutionWithWayBox, dialog->taskOnOpenBox,
                       dialog->defaultsButton, ok,                       cancel,                     dialog->sizeBox};
                   EXPECT_EQ(order, expected);

                   // Alt and the underlined letter reach each control.
                   // A button shows itself pressed for a moment before it clicks.
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
                   // Waits up to 2 s for the click to take effect instead of checking at once.
                   EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->wholeSolutionsBox->isChecked(); }, 2000));
                   EXPECT_EQ(dialog->solutionWithWayBox->text(), "Lösung erst mit dem Lösungsweg &zeigen");
                   EXPECT_EQ(dialog->taskOnOpenBox->text(), "Beim Öffnen gleich eine Aufgabe s&tellen");
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
                   EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->solutionWithWayBox->isChecked(); }, 2000));
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
                   EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->taskOnOpenBox->isChecked(); }, 2000));
                   // The letter G belongs to the label, which cannot take the focus itself and
                   // passes it to the list.
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
                   EXPECT_EQ(QApplication::focusWidget(), dialog->sizeBox);
                   QTest::keyClick(dialog->sizeBox, Qt::Key_Down);
                   EXPECT_EQ(dialog->sizeBox->currentText(), "125 %");
                   // By now the size and all three switches differ from the defaults, so this one
                   // key has to reset four values.
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
                   EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->settings() == Settings(); }, 2000));
               });
}

TEST_F(DialogTest, EscapeAndCancelChangeNothing)
{
    for (bool escape : {true, false}) {
        WhileModal([] { Form1->MenuItem1->trigger(); },
                   [escape](QWidget *dialog) {
                       // Both values are changed first; otherwise a dialog that wrongly kept them
                       // would look the same as one that dropped them.
                       Choose(dialog, 200, true);
                       if (escape)
                           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                       else
                           QTest::mouseClick(Standard(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
                       EXPECT_FALSE(dialog->isVisible());
                   });
        // Nothing may have moved at any stage: not this run's settings, not the equation window,
        // and no file may have been made.
        EXPECT_EQ(ThisRun().chosen, Settings());
        EXPECT_FALSE(Form2->wholeSolutionsOnly);
        EXPECT_FALSE(QFile::exists(path()));
    }
}

TEST_F(DialogTest, DefaultsAreRestoredInTheDialogAndKeptOnlyWithOK)
{
    ThisRun().chosen = Make(200, true);
    WhileModal([] { Form1->MenuItem1->trigger(); },
               [](QWidget *modal) {
                   auto *dialog = static_cast<SettingsDialog *>(modal);
                   // The button changes only what the dialog shows and leaves it open; Escape then
                   // drops even that.
                   QTest::mouseClick(dialog->defaultsButton, Qt::LeftButton);
                   EXPECT_EQ(dialog->settings(), Settings());
                   EXPECT_TRUE(dialog->isVisible());
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
               });
    EXPECT_EQ(ThisRun().chosen, Make(200, true));
}

TEST_F(DialogTest, OKKeepsTheSettingsAndAppliesWholeSolutionsAtOnce)
{
    WhileModal([] { Form1->MenuItem1->trigger(); },
               [](QWidget *dialog) {
                   // The size stays at the one in effect and only the switch changes, which must
                   // not lead to the question about a restart.
                   Choose(dialog, 100, true);
                   QTest::mouseClick(Standard(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
               });
    EXPECT_EQ(ThisRun().chosen, Make(100, true));
    EXPECT_EQ(ReadSettings(path()), Make(100, true));
    EXPECT_TRUE(Form2->wholeSolutionsOnly);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the size is unchanged: no question";

    // Enter in the dialog is OK too.
    WhileModal([] { Form1->MenuItem1->trigger(); },
               [](QWidget *dialog) {
                   Choose(dialog, 100, false);
                   // The focus is on a control and not on the OK button, so this tests the
                   // dialog's default button.
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
               });
    EXPECT_EQ(ReadSettings(path()), Settings());
    EXPECT_FALSE(Form2->wholeSolutionsOnly);
}

// The teacher's two switches: off by default, kept in the file beside the
// others, read back alone where the other is unusable, applied at once.
TEST_F(DialogTest, TheTeachersSwitchesAreKeptAndAppliedAtOnce)
{
    EXPECT_FALSE(Settings().solutionOnlyWithWay);
    EXPECT_FALSE(Settings().taskOnOpen);
    // One switch is usable and the other is not: the first must be read as true while the second
    // falls back to false.
    WriteFile(path(), "[General]\nsolutionOnlyWithWay=true\ntaskOnOpen=vielleicht\n");
    Settings read = ReadSettings(path());
    EXPECT_TRUE(read.solutionOnlyWithWay);
    EXPECT_FALSE(read.taskOnOpen);
    // Removed so that whatever is read below was written by the dialog.
    QFile::remove(path());

    // First on, then off: the second round starts from what the first has left behind, so it shows
    // that switching off reaches the file and the windows too.
    for (const bool on : {true, false}) {
        WhileModal([] { Form1->MenuItem1->trigger(); },
                   [on](QWidget *modal) {
                       auto *dialog = static_cast<SettingsDialog *>(modal);
                       dialog->solutionWithWayBox->setChecked(on);
                       dialog->taskOnOpenBox->setChecked(on);
                       QTest::mouseClick(Standard(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
                   });
        read = ReadSettings(path());
        EXPECT_EQ(read.solutionOnlyWithWay, on);
        EXPECT_EQ(read.taskOnOpen, on);
        EXPECT_EQ(ThisRun().chosen, read);
        // Looks at the text itself, so a change of a key's name or of how a switch is written is
        // noticed even if reading and writing still agree with each other.
        const QByteArray file = ReadFile(path());
        EXPECT_TRUE(file.contains(on ? "solutionOnlyWithWay=true" : "solutionOnlyWithWay=false")) << file.constData();
        EXPECT_TRUE(file.contains(on ? "taskOnOpen=true" : "taskOnOpen=false")) << file.constData();
        // One switch decides for all four trainer windows: on means that they say only right or
        // wrong, off that they may show the solution.
        const Reveal reveal = on ? Reveal::RightOrWrong : Reveal::Solution;
        EXPECT_EQ(Form2->reveal, reveal);
        EXPECT_EQ(Form3->reveal, reveal);
        EXPECT_EQ(Form4->reveal, reveal);
        EXPECT_EQ(Form5->reveal, reveal);
        EXPECT_EQ(Form1->taskOnOpen, on);
    }
}

TEST_F(DialogTest, ANewSizeIsKeptAndARestartIsOffered)
{
    // An optional, so that emplace can later destroy this watcher with its timer and start one
    // whose seen() is false again.
    std::optional<WhenShown> question;
    QString text;
    question.emplace("restartQuestion", [&](QWidget *box) {
        text = static_cast<QMessageBox *>(box)->text() + " " + static_cast<QMessageBox *>(box)->informativeText();
        QTest::keyClick(box, Qt::Key_Escape);  // "Später"
    });
    WhileModal([] { Form1->MenuItem1->trigger(); },
               [](QWidget *dialog) {
                   Choose(dialog, 200, false);
                   QTest::mouseClick(Standard(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
               });
    EXPECT_TRUE(question->seen());
    EXPECT_EQ(text, "Die neue Größe gilt ab dem nächsten Start. Soll Quadrilo jetzt neu starten?");
    EXPECT_EQ(ReadSettings(path()), Make(200, false));
    // The file already says 200, but the running program stays at its size until it is started
    // again.
    EXPECT_EQ(ThisRun().sizeInEffect, 100);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Back to the size in effect: nothing to restart for.
    question.emplace("restartQuestion", [](QWidget *box) { box->close(); });
    WhileModal([] { Form1->MenuItem1->trigger(); },
               [](QWidget *dialog) {
                   // The saved size is 200 at this point, so this is a change of the setting. No
                   // question may follow all the same, because the size is compared with the one
                   // in effect.
                   Choose(dialog, 100, false);
                   QTest::mouseClick(Standard(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
               });
    EXPECT_FALSE(question->seen());
}

TEST_F(DialogTest, ASaveThatFailsIsToldInGermanAndTheProgramRunsOn)
{
    // A plain file stands where the path needs a folder, so saving fails for every user, root
    // included.
    WriteFile(m_dir.filePath(QStringLiteral("plain")), "x");
    ThisRun().path = m_dir.filePath(QStringLiteral("plain/Quadrilo.conf"));
    QString told;
    WhenShown failure("saveFailed", [&](QWidget *box) {
        told = static_cast<QMessageBox *>(box)->text() + " " + static_cast<QMessageBox *>(box)->informativeText();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Not expected to fire. Should the question come after all, it is closed, so the test fails at
    // seen() instead of waiting on an open box.
    WhenShown question("restartQuestion", [](QWidget *box) { box->close(); });
    WhileModal([] { Form1->MenuItem1->trigger(); },
               [](QWidget *dialog) {
                   Choose(dialog, 150, true);
                   QTest::mouseClick(Standard(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
               });
    // Has to hold before the text is compared, since `told` stays empty if the message never came.
    ASSERT_TRUE(failure.seen());
    EXPECT_EQ(told, "Die Voreinstellungen konnten nicht gespeichert werden. In die Datei „" + ThisRun().path
                        + "“ lässt sich nicht schreiben. Beim nächsten Start gelten wieder die bisherigen "
                          "Voreinstellungen.");
    EXPECT_FALSE(question.seen()) << "an unsaved size cannot come with a restart";
    // For this run the equations follow the new setting all the same.
    EXPECT_TRUE(Form2->wholeSolutionsOnly);
    // The equation window still opens from the menu, so the failed save has left no modal window
    // in the way.
    WhileModal([] { Form1->MenuItem4->trigger(); }, [](QWidget *modal) { EXPECT_EQ(modal, Form2); });
}

// ---------------------------------------------------------------- whole-number equations

using WholeSolutionsTest = ProgramTest;

TEST_F(WholeSolutionsTest, EveryEquationHasExactlyOneWholeSolutionAndEveryKindOccurs)
{
    Form2->wholeSolutionsOnly = true;
    std::set<std::int32_t> solutions;
    bool zeroC = false, zeroB = false, negativeA = false;
    // Each clock value seeds the generator anew, so the 5000 equations are the same on every run
    // and a failing tick can be repeated.
    for (std::uint32_t tick = 0; tick < 5000; ++tick) {
        setTick(tick);
        Reseed();
        Click(Form2, "Button2");
        const std::int32_t a = unit2::A, b = unit2::B, c = unit2::C, d = unit2::D;
        ASSERT_TRUE(a != 0 && a >= -25 && a <= 24 && b >= -15 && b <= 14 && c >= -15 && c <= 14 && d >= -50
                    && d <= 49)
            << tick;
        // Must come before the division: with equal factors of x the equation has no solution or
        // endlessly many, and a - c would be zero.
        ASSERT_NE(a, c) << tick;
        // ax + b = cx + d gives x = (d - b) / (a - c). With 5x + 1 = 3x + 7 that is 6 / 2 = 3,
        // with no remainder.
        ASSERT_EQ((d - b) % (a - c), 0) << tick << ": " << a << " " << b << " " << c << " " << d;
        // The labels must show the same numbers that were just checked, not those of a draw that
        // was passed over.
        ASSERT_EQ(Form2->Label1->caption(), QString::fromStdString(EquationSideText(a, b)));
        ASSERT_EQ(Form2->Label3->caption(), QString::fromStdString(EquationSideText(c, d)));
        solutions.insert((d - b) / (a - c));
        zeroC = zeroC || c == 0;
        zeroB = zeroB || b == 0;
        negativeA = negativeA || a < 0;
    }
    // The whole range of solutions, not a few easy ones: up to 64 = (49 + 15) / 1.
    EXPECT_TRUE(solutions.count(0) && solutions.count(1) && solutions.count(-1));
    // A std::set is sorted, so its last element is the largest solution and its first the
    // smallest.
    EXPECT_GE(*solutions.rbegin(), 30);
    EXPECT_LE(*solutions.begin(), -30);
    EXPECT_TRUE(zeroC && zeroB && negativeA);
}

// The setting takes the first fitting task of the very sequence that the
// default draws, so every fitting task keeps its chance; without the setting
// the draws are today's.
TEST_F(WholeSolutionsTest, TheFirstFittingTaskOfTheDefaultSequence)
{
    for (std::uint32_t tick = 100; tick < 400; ++tick) {
        setTick(tick);
        Reseed();
        // First without the setting: new tasks are drawn until one fits, which gives the task the
        // setting ought to find by itself.
        Form2->wholeSolutionsOnly = false;
        std::array<std::int32_t, 4> task;
        int draws = 0;
        do {
            Click(Form2, "Button2");
            task = {unit2::A, unit2::B, unit2::C, unit2::D};
            ++draws;
        } while (!HasOneWholeSolution(task[0], task[1], task[2], task[3]));
        // The number after the task marks how far the generator has run.
        const std::int32_t next = RandomBelow(1000000);

        // The tick is unchanged, so this starts the same sequence from its beginning.
        Reseed();
        Form2->wholeSolutionsOnly = true;
        Click(Form2, "Button2");
        ASSERT_EQ((std::array<std::int32_t, 4>{unit2::A, unit2::B, unit2::C, unit2::D}), task) << tick;
        // Equal numbers here mean that both ways have used up the same part of the sequence. One
        // extra draw would shift it and change later tasks.
        ASSERT_EQ(RandomBelow(1000000), next) << "no draw more or less than the redraws, tick " << tick;
        // For each of these ticks a fitting task has to turn up in fewer than 1000 draws.
        ASSERT_LT(draws, 1000);
    }
}

} // namespace
