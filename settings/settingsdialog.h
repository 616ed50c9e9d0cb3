#pragma once

#include "settings/settings.h"

#include <QDialog>
#include <QProcessEnvironment>

#include <functional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QPushButton;
class QScreen;

// What the dialog needs to know of the program it sets, told once at start:
// the largest size at which its windows fit a screen, and how to apply at once
// what can be applied.
struct SettingsTarget {
    std::function<int(const QScreen &)> largestSizeFor;
    std::function<void(const Settings &)> apply;
};
void SetSettingsTarget(SettingsTarget target);

// The window behind "&Voreinstellungen": the size of all windows, the kind
// of equations the equation trainer sets, whether a verdict names the right
// value, and whether a trainer sets a task as it opens.
class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsDialog(const Settings &settings, QWidget *parent = nullptr);

    Settings settings() const;
    void setSettings(const Settings &settings);

    QComboBox *sizeBox;
    QCheckBox *wholeSolutionsBox;
    QCheckBox *solutionWithWayBox;  // "Lösung erst mit dem Lösungsweg zeigen"
    QCheckBox *taskOnOpenBox;       // "Beim Öffnen gleich eine Aufgabe stellen"
    QPushButton *defaultsButton;  // "&Standard wiederherstellen"
    QDialogButtonBox *buttons;    // OK and Cancel

private:
    // Chosen in the trainer windows, not here: they stay as they were, defaults or not.
    QMap<QString, Level> m_levels;

protected:
    // Opens centred over the main window, wholly on the screen.
    void showEvent(QShowEvent *event) override;
};

// Shows the settings of this run in the dialog. OK keeps the new settings,
// applies at once what can be applied and, for a new size, offers to restart.
void EditSettings(QWidget *parent);

// The environment a restart runs in: this run's, with Qt's scale factor as the
// program found it, so that the new start sets it anew from the settings.
QProcessEnvironment RestartEnvironment();
