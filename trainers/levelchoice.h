#pragma once

#include "rules/levels.h"

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QWidget;
class Label;

// The level chosen for each trainer, by its stable id ("gleichungen", "steigung", …):
// mittel until one is chosen.
Level ChosenLevel(const QString &trainer);
// Sets the level of a trainer and tells the keeper, if there is one.
void ChooseLevel(const QString &trainer, Level level);
// Sets the level without telling the keeper: the levels kept from an earlier run.
void RestoreLevel(const QString &trainer, Level level);
// Who keeps a level once it is chosen in a window (the settings); empty for nobody.
void SetLevelKeeper(std::function<void(const QString &trainer, Level level)> keeper);
// Every trainer back to mittel, no keeper (for tests).
void ResetLevels();

// "Stufe" with "leicht", "mittel" and "schwer" in a trainer window. It shows the level
// of the trainer (or mode) it follows and chooses it for that trainer; the task on
// display keeps its level, the next new task takes the chosen one.
class LevelChoice : public QObject
{
    Q_OBJECT
public:
    LevelChoice(QWidget *parent, int left, int top, const QString &trainer);

    // Another mode of the window, another trainer.
    void follow(const QString &trainer);
    QString trainer() const { return m_trainer; }
    // The level for the next new task.
    Level level() const;
    QComboBox *box() const { return m_box; }
    Label *label() const { return m_label; }
    void moveTo(int left, int top);

private:
    QString m_trainer;
    Label *m_label;
    QComboBox *m_box;
};
