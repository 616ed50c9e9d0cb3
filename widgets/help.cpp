/*
 * Builds the two help buttons and the hint label, and puts into that label the texts the window
 * hands over. Solutions and single sentences go through setCaption; growing hints are set quietly
 * and only their last line is announced. A new task or a pupil's edit calls the virtual
 * restartHints, so the count of hints lives in a subclass.
 */
#include "widgets/help.h"

#include "widgets/access.h"
#include "widgets/controls.h"

#include <QStringList>

namespace {
constexpr int kHintWidth = 75, kSolutionWidth = 90, kButtonHeight = 25, kGap = 5;
} // namespace

TrainerHelp::TrainerHelp(QWidget *parent, QPoint buttons, QPoint tipp, int tippWidth) : QObject(parent)
{
    m_hint = new Button(parent, "Hinweis", buttons.x(), buttons.y(), kHintWidth, kButtonHeight,
                        QStringLiteral("&Hinweis"));
    // The second button starts 80 pixels right of the first: 75 for its width and 5 for the gap.
    m_solution = new Button(parent, "Loesungsweg", buttons.x() + kHintWidth + kGap, buttons.y(), kSolutionWidth,
                            kButtonHeight, QStringLiteral("Lösungs&weg"));
    m_hint->setAccessibleName(QStringLiteral("Hinweis"));
    m_hint->setAccessibleDescription(QStringLiteral("zeigt den nächsten von drei Hinweisen zum nächsten Schritt"));
    m_solution->setAccessibleName(QStringLiteral("Lösungsweg"));
    m_solution->setAccessibleDescription(QStringLiteral("trägt die Lösung ein und zeigt den Weg dorthin"));

    m_tipp = new Label(parent, "Tipp", tipp.x(), tipp.y(), QString());
    m_tipp->setWrapWidth(tippWidth);
    m_tipp->setAccessibleDescription(QStringLiteral("Hinweis und Lösungsweg"));
    m_tipp->setAnnounced(true);
}

void TrainerHelp::showSolution(const std::vector<std::string> &lines)
{
    QStringList text;
    for (const std::string &line : lines)
        text << QString::fromStdString(line);
    m_tipp->setCaption(QStringLiteral("Lösungsweg:\n") + text.join(QLatin1Char('\n')));
}

void TrainerHelp::showGrowing(const std::vector<std::string> &lines)
{
    QStringList text;
    for (const std::string &line : lines)
        text << QString::fromStdString(line);
    // The lines before were heard when they came.
    m_tipp->setCaptionQuietly(text.join(QLatin1Char('\n')));
    // Calling back() on an empty list is undefined, so without lines the label just empties.
    if (!text.isEmpty())
        Announce(m_tipp, text.back());
}

void TrainerHelp::say(const std::string &sentence) { m_tipp->setCaption(QString::fromStdString(sentence)); }

void TrainerHelp::newTask()
{
    restartHints();
    m_tipp->setCaption(QString());
}

void TrainerHelp::watch(Edit *field)
{
    // QLineEdit emits textEdited for the user's edits but not for setText, so a value filled in by
    // the program that way keeps the hints where they are.
    connect(field, &QLineEdit::textEdited, this, [this] { restartHints(); });
}
