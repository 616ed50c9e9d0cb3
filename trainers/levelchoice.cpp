/*
 * Keeps one table of chosen levels for the whole program, keyed by trainer id, and mirrors it in
 * each living LevelChoice. A pick in a box runs through ChooseLevel, which stores the level,
 * updates the boxes that follow the same trainer and then tells the keeper. RestoreLevel stops
 * before the keeper, so putting back kept levels does not save them again.
 */
#include "trainers/levelchoice.h"

#include "widgets/controls.h"

#include <QComboBox>
#include <QList>
#include <QMap>

namespace {
struct Levels {
    QMap<QString, Level> chosen;
    std::function<void(const QString &, Level)> keeper;
    // Every window's choice shows what holds now.
    QList<LevelChoice *> shown;
};

Levels &All()
{
    static Levels levels;
    return levels;
}

constexpr int kLabelWidth = 48;
} // namespace

Level ChosenLevel(const QString &trainer) { return All().chosen.value(trainer, kDefaultLevel); }

void RestoreLevel(const QString &trainer, Level level)
{
    All().chosen[trainer] = level;
    for (LevelChoice *choice : All().shown)
        if (choice->trainer() == trainer)
            choice->follow(trainer);
}

void ChooseLevel(const QString &trainer, Level level)
{
    // A trainer without an entry counts as kDefaultLevel, so picking that level first stores
    // nothing and leaves the keeper uncalled.
    if (ChosenLevel(trainer) == level)
        return;
    RestoreLevel(trainer, level);
    if (All().keeper)
        All().keeper(trainer, level);
}

void SetLevelKeeper(std::function<void(const QString &trainer, Level level)> keeper)
{
    All().keeper = std::move(keeper);
}

void ResetLevels()
{
    All().chosen.clear();
    All().keeper = nullptr;
    for (LevelChoice *choice : All().shown)
        choice->follow(choice->trainer());
}

LevelChoice::LevelChoice(QWidget *parent, int left, int top, const QString &trainer)
    : QObject(parent), m_trainer(trainer)
{
    m_label = new Label(parent, "LevelLabel", left, top + 4, QStringLiteral("S&tufe:"));
    m_box = new QComboBox(parent);
    m_box->setObjectName(QStringLiteral("LevelChoice"));
    for (Level level : kLevels)
        m_box->addItem(QString::fromUtf8(LevelName(level)));
    m_box->setAccessibleName(QStringLiteral("Stufe"));
    m_box->setAccessibleDescription(QStringLiteral("gilt ab der nächsten neuen Aufgabe"));
    m_box->setToolTip(QStringLiteral("Die Stufe gilt ab der nächsten neuen Aufgabe."));
    m_box->setFocusPolicy(Qt::StrongFocus);
    m_label->setBuddy(m_box);
    moveTo(left, top);
    follow(trainer);
    All().shown.append(this);
    // The list holds plain pointers: a choice that stayed in it after its window closed would be
    // followed through a dangling pointer at the next RestoreLevel.
    connect(this, &QObject::destroyed, [this] { All().shown.removeAll(this); });
    // activated comes only from the user, not from setCurrentIndex in follow, so updating a box
    // chooses nothing. The index fits kLevels because the box was filled in that order.
    connect(m_box, &QComboBox::activated, this,
            [this](int index) { ChooseLevel(m_trainer, kLevels[static_cast<std::size_t>(index)]); });
}

void LevelChoice::follow(const QString &trainer)
{
    m_trainer = trainer;
    const Level level = this->level();
    for (std::size_t i = 0; i < kLevels.size(); ++i)
        if (kLevels[i] == level)
            m_box->setCurrentIndex(static_cast<int>(i));
}

Level LevelChoice::level() const { return ChosenLevel(m_trainer); }

void LevelChoice::moveTo(int left, int top)
{
    m_label->move(left, top + 4);
    m_box->setGeometry(left + kLabelWidth, top, 90, 25);
}
