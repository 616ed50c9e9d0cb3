#include "widgets/pointersurface.h"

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
constexpr int kRingWidth = 2;
constexpr int kArmGap = 9;
constexpr int kArmEnd = 18;
// Blue: neither the grid's red nor the black or green lines of the drawing.
const QColor kCrosshairColor(0, 0, 255);
} // namespace

PointerSurface::PointerSurface(Form *window, const char *name, const QRect &area, QPoint home, int bigStep)
    : QWidget(window), m_window(window), m_home(home), m_position(home), m_bigStep(bigStep)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(area);
    // Reached by Tab only: a mouse press belongs to the window, as if the layer were not there.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    UseWidgetRoles();
    m_rest.setSingleShot(true);
    m_rest.setInterval(kRestMilliseconds);
    connect(&m_rest, &QTimer::timeout, this, [this] {
        if (m_spokenPosition && hasFocus())
            Announce(this, m_spokenPosition(m_position));
    });
}

void PointerSurface::setSpokenPosition(std::function<QString(QPoint)> text) { m_spokenPosition = std::move(text); }

void PointerSurface::moveBy(int dx, int dy)
{
    const QRect area = geometry();
    m_position.setX(std::clamp(m_position.x() + dx, area.left(), area.right()));
    m_position.setY(std::clamp(m_position.y() + dy, area.top(), area.bottom()));
    update();
    m_rest.start();
    Q_EMIT moved(m_position);
}

void PointerSurface::keyPressEvent(QKeyEvent *event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? m_bigStep : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        moveBy(-step, 0);
        break;
    case Qt::Key_Right:
        moveBy(step, 0);
        break;
    case Qt::Key_Up:
        moveBy(0, -step);
        break;
    case Qt::Key_Down:
        moveBy(0, step);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->isAutoRepeat())
            break;
        m_rest.stop();
        if (m_spokenPosition)
            Announce(this, QStringLiteral("Punkt markiert bei ") + m_spokenPosition(m_position));
        m_window->pressAt(m_position);
        // The press may have drawn under the crosshair.
        update();
        break;
    default:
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
    if (!event->spontaneous() && m_position != m_home) {
        m_position = m_home;
        Q_EMIT moved(m_position);
    }
    QWidget::showEvent(event);
}
