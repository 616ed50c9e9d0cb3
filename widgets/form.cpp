#include "widgets/form.h"

#include "helpers/text.h"
#include "widgets/access.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <QAbstractButton>
#include <QPushButton>
#include <QShortcut>

namespace {
constexpr int kDesignedPointSize = 8;

// What the window manager adds around the client area, as far as known.
QMargins FrameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry(), client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

// A sentence with its stop, so that speech pauses after it.
QString WithStop(QString sentence)
{
    if (!sentence.isEmpty() && !QStringLiteral(".!?").contains(sentence.back()))
        sentence += QLatin1Char('.');
    return sentence;
}
} // namespace

QRect CentredWithin(const QSize &size, const QRect &anchor, const QRect &available)
{
    QRect placed(QPoint(), size);
    placed.moveCenter(anchor.center());
    placed.moveLeft(std::max(std::min(placed.left(), available.right() + 1 - size.width()), available.left()));
    placed.moveTop(std::max(std::min(placed.top(), available.bottom() + 1 - size.height()), available.top()));
    return placed;
}

void PlaceOver(QWidget *window, const QWidget *over)
{
    QScreen *screen = over ? over->screen() : window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QMargins frame = FrameMargins(window);
    if (frame.isNull() && over)
        frame = FrameMargins(over);
    const QRect anchor = over && over->isVisible() ? over->frameGeometry() : available;
    QPoint at = CentredWithin(window->size().grownBy(frame), anchor, available).topLeft();
    // A window that exists but has no frame yet takes a position as that of its client area.
    if (window->testAttribute(Qt::WA_WState_Created) && FrameMargins(window).isNull())
        at += QPoint(frame.left(), frame.top());
    window->move(at);
}

void MessageBox::showEvent(QShowEvent *event)
{
    // The box takes its final size here, so it is placed after that, before it appears.
    QMessageBox::showEvent(event);
    if (!event->spontaneous())
        PlaceOver(this, parentWidget());
}

Form::Form(const char *name, const QString &title) : m_canvas(this)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(title);
    // Minimise and maximise boxes as on any ordinary window; no help button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    // The fixed layouts were drawn for the desktop's usual 8-point text: at a
    // larger size labels run under the fields placed right after them.
    QFont designed = font();
    designed.setPointSize(kDesignedPointSize);
    setFont(designed);
    UseWidgetRoles();
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { announce(helpText()); });
}

void Form::announce(const QString &text) { Announce(this, text); }

void Form::setBriefing(std::function<Briefing()> briefing) { m_briefing = std::move(briefing); }

QString Form::taskSentence(const Briefing &briefing) const
{
    if (briefing.task.isEmpty())
        return briefing.noTaskYet;
    return QStringLiteral("Aufgabe: ") + briefing.task;
}

QString Form::openingText() const
{
    if (!m_briefing)
        return QString();
    const QString walk = this->walk().isEmpty() ? QString() : WithStop(this->walk()) + QLatin1Char(' ');
    return windowTitle() + QStringLiteral(". ") + walk + WithStop(taskSentence(m_briefing()))
           + QStringLiteral(" Hilfe mit F1.");
}

void Form::setWalk(const QString &text)
{
    m_walkText = text;
    if (!m_walk && text.isEmpty())
        return;
    if (!m_walk)
        m_walk = new Label(this, "walkLabel", m_walkAt.x(), m_walkAt.y(), QString());
    // Heard as the window opens, with its title.
    m_walk->setCaptionQuietly(text);
    m_walk->setVisible(!text.isEmpty());
}

void Form::placeWalk(QPoint at)
{
    m_walkAt = at;
    if (m_walk)
        m_walk->move(at);
}

QString Form::helpText() const
{
    if (!m_briefing)
        return QString();
    const Briefing briefing = m_briefing();
    QStringList sentences{taskSentence(briefing)};
    if (!briefing.latest.trimmed().isEmpty() && briefing.latest != briefing.task)
        sentences << briefing.latest.trimmed();
    const auto keysOf = [](const QList<QAbstractButton *> &buttons) {
        QStringList keys;
        for (const QAbstractButton *button : buttons) {
            const QString key = QString::fromStdString(AltKey(button->text().toStdString()));
            if (button->isVisible() && button->isEnabled() && !key.isEmpty())
                keys << key + QStringLiteral(": ") + QString(button->text()).remove(QLatin1Char('&'));
        }
        return keys;
    };
    if (!briefing.task.isEmpty() && !keysOf(briefing.next).isEmpty())
        sentences << QStringLiteral("Weiter mit ") + keysOf(briefing.next).join(QStringLiteral(", "));
    QStringList keys = keysOf(briefing.buttons);
    if (!briefing.tip.trimmed().isEmpty())
        sentences << QStringLiteral("Tipp: ") + briefing.tip.trimmed();
    keys << QStringLiteral("F1: diese Hilfe") << QStringLiteral("Escape: Fenster schließen");
    const QString moving = briefing.moving.isEmpty() ? QString() : briefing.moving + QLatin1Char(' ');
    sentences << QStringLiteral("Tasten: ") + moving + keys.join(QStringLiteral(", "));
    if (!briefing.picture.isEmpty())
        sentences << QStringLiteral("Zeichnung: ") + briefing.picture;
    for (QString &sentence : sentences)
        sentence = WithStop(sentence);
    return sentences.join(QLatin1Char(' '));
}

void Form::setClientSize(int width, int height) { resize(width, height); }

void Form::setActiveControl(QWidget *control) { control->setFocus(); }

int Form::ShowModal()
{
    // Over the main window, whose menu opens every trainer.
    const QWidget *mainWindow = nullptr;
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (!mainWindow && window->isVisible() && qobject_cast<const QMainWindow *>(window))
            mainWindow = window;
    PlaceOver(this, mainWindow);
    return exec();
}

void Form::Refresh()
{
    m_canvas.erase();
    Q_EMIT erased();
    repaint();
}

void Form::paintEvent(QPaintEvent *event)
{
    m_canvas.painted();
    if (m_canvas.image().isNull())
        return;
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(QPoint(0, 0), m_canvas.image());
}

void Form::mousePressEvent(QMouseEvent *event)
{
    // Qt hands a widget the position rounded to whole client pixels; at a
    // larger size the window's own position still tells which device pixel,
    // and with it which drawn pixel, was pressed.
    QPointF position = event->scenePosition() - QPointF(mapTo(window(), QPoint()));
    if (qAbs(position.x() - event->position().x()) > 0.5 || qAbs(position.y() - event->position().y()) > 0.5)
        position = event->position();  // an event made for this widget alone
    const QPoint at = m_canvas.clientPixel(position);
    Q_EMIT mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void Form::pressAt(QPoint at) { Q_EMIT mouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y()); }

void Form::showEvent(QShowEvent *event)
{
    // A window shown anew starts with a bare client area.
    if (!event->spontaneous()) {
        m_canvas.erase();
        Q_EMIT erased();
        m_opening = true;
    }
    QDialog::showEvent(event);
}

void Form::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Said once the window is active, after a screen reader has named it and
    // its focus, not in their midst.
    if (event->type() == QEvent::ActivationChange && m_opening && isActiveWindow()) {
        m_opening = false;
        announce(openingText());
    }
}

bool AskYesOrNo(QWidget *parent, const QString &title, const QString &text, const QString &details,
                const char *name, const Answer &yes, const Answer &no)
{
    MessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setObjectName(QString::fromLatin1(name));
    if (!details.isEmpty())
        box.setInformativeText(details);
    QPushButton *first = box.addButton(yes.caption, QMessageBox::AcceptRole);
    QPushButton *second = box.addButton(no.caption, QMessageBox::RejectRole);
    first->setObjectName(QString::fromLatin1(yes.name));
    second->setObjectName(QString::fromLatin1(no.name));
    box.setDefaultButton(first);
    box.setEscapeButton(second);
    box.exec();
    return box.clickedButton() == first;
}
