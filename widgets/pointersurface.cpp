/*
 * Turns key presses into crosshair positions and into presses on the window. The arrow and Home
 * keys end in moveTo, which clamps the pixel, repaints, restarts the rest timer and signals moved;
 * Space and Enter ask for a refusal first and then reach the window's pressAt. Positions are kept
 * in the parent's coordinates, as the area and home are, and become the layer's own only for
 * painting. Without the function given to setSpokenPosition, moves and marks go unspoken, but a
 * refusal is still announced.
 */
#include "widgets/pointersurface.h"

#include "helpers/plane.h"
#include "widgets/access.h"
#include "widgets/form.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {
// A ring around the pixel, clear of the grid's lines at a crossing, and arms
// beyond it. The pixel itself stays free, so that the drawing under it shows.
constexpr int kRingRadius = 6;
// Drawn this wide, the ring reaches about 7 pixels out, so arms from 9 to 18 pixels leave a gap to
// it.
constexpr int kRingWidth = 2;
constexpr int kArmGap = 9;
constexpr int kArmEnd = 18;
// Blue: neither the grid's red nor the black or green lines of the drawing.
const QColor kCrosshairColor(0, 0, 255);
} // namespace

PointerSurface::PointerSurface(Form *window, const char *name, const QRect &area, QPoint home, int unit)
    : QWidget(window), m_window(window), m_home(home), m_position(home), m_unit(unit)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(area);
    // Reached by Tab only: a mouse press belongs to the window, as if the layer were not there.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    UseWidgetRoles();
    // Starting a running timer begins the wait anew, so a held arrow key speaks one position,
    // after the last move.
    m_rest.setSingleShot(true);
    m_rest.setInterval(kRestMilliseconds);
    connect(&m_rest, &QTimer::timeout, this, [this] {
        if (m_spokenPosition && hasFocus())
            Announce(this, m_spokenPosition(m_position));
    });
}

void PointerSurface::setSpokenPosition(std::function<QString(QPoint)> text) { m_spokenPosition = std::move(text); }

QString PointerSurface::KeysText()
{
    return QStringLiteral("Pfeiltasten: das Fadenkreuz eine Einheit weiter, zum nächsten Gitterpunkt; "
                          "Umschalt+Pfeiltaste: ein Zehntel weiter; Pos1: zurück zum Ursprung; "
                          "Leertaste oder Eingabe: Punkt markieren; Rücktaste: letzten Punkt zurücknehmen.");
}

void PointerSurface::describe(const QString &picture)
{
    m_picture = SpokenText(picture);
    m_description = SpokenText(picture + QLatin1Char(' ') + KeysText());
}

// Keeps the nearest pixel inside the area: with columns 10 to 109, a target of 130 gives 109, as
// right() is the last column inside. The signal goes out even where the edge held the crosshair in
// place.
void PointerSurface::moveTo(QPoint to)
{
    const QRect area = geometry();
    m_position = QPoint(std::clamp(to.x(), area.left(), area.right()), std::clamp(to.y(), area.top(), area.bottom()));
    update();
    m_rest.start();
    Q_EMIT moved(m_position);
}

int PointerSurface::nextLineX(int direction) const { return plane::NextLine(m_position.x(), m_home.x(), m_unit, direction); }

int PointerSurface::nextLineY(int direction) const { return plane::NextLine(m_position.y(), m_home.y(), m_unit, direction); }

void PointerSurface::keyPressEvent(QKeyEvent *event)
{
    const bool fine = event->modifiers() & Qt::ShiftModifier;
    // A unit of 50 pixels gives steps of 5; below 10 pixels the division gives 0, and the
    // crosshair would not move without the lower bound of 1.
    const int tenth = std::max(1, m_unit / 10);
    const QPoint at = m_position;
    switch (event->key()) {
    case Qt::Key_Left:
        moveTo({fine ? at.x() - tenth : nextLineX(-1), at.y()});
        break;
    case Qt::Key_Right:
        moveTo({fine ? at.x() + tenth : nextLineX(1), at.y()});
        break;
    // Pixel rows count downwards, so up is the negative direction.
    case Qt::Key_Up:
        moveTo({at.x(), fine ? at.y() - tenth : nextLineY(-1)});
        break;
    case Qt::Key_Down:
        moveTo({at.x(), fine ? at.y() + tenth : nextLineY(1)});
        break;
    case Qt::Key_Home:
        moveTo(m_home);
        break;
    case Qt::Key_Backspace:
        // A held key takes back one point, not a whole series; its repeats are still accepted
        // below.
        if (!event->isAutoRepeat())
            Q_EMIT takeBack();
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->isAutoRepeat())
            break;
        // Drops a pending announcement of the position, which would otherwise follow the refusal
        // or the mark's message.
        m_rest.stop();
        if (const QString refused = m_refusal ? m_refusal() : QString(); !refused.isEmpty()) {
            Announce(this, refused);
            break;
        }
        if (m_spokenPosition)
            Announce(this, QStringLiteral("Punkt markiert bei ") + m_spokenPosition(m_position));
        m_window->pressAt(m_position);
        // The press may have drawn under the crosshair.
        update();
        break;
    default:
        // Returns before accept(), so that a key the base class ignores still travels on to the
        // parent.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PointerSurface::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter p(this);
    // From the parent's coordinates to the layer's: with the layer at (20, 30), position (300,
    // 270) is painted at (280, 240).
    const QPoint c = m_position - pos();
    p.setPen(QPen(kCrosshairColor, kRingWidth));
    p.drawEllipse(c, kRingRadius, kRingRadius);
    p.setPen(kCrosshairColor);
    p.drawLine(c.x() - kArmEnd, c.y(), c.x() - kArmGap, c.y());
    p.drawLine(c.x() + kArmGap, c.y(), c.x() + kArmEnd, c.y());
    p.drawLine(c.x(), c.y() - kArmEnd, c.x(), c.y() - kArmGap);
    p.drawLine(c.x(), c.y() + kArmGap, c.x(), c.y() + kArmEnd);
}

void PointerSurface::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void PointerSurface::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    m_rest.stop();
    update();
}

void PointerSurface::showEvent(QShowEvent *event)
{
    // A spontaneous show comes from the window system, as when a minimised window is restored, and
    // leaves the crosshair where it was. The position is set without moveTo, so that no
    // announcement starts.
    if (!event->spontaneous() && m_position != m_home) {
        m_position = m_home;
        Q_EMIT moved(m_position);
    }
    QWidget::showEvent(event);
}
