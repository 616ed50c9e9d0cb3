#include "widgets/canvas.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>

Canvas::Canvas(QWidget *owner) : m_owner(owner), m_brushColor(owner->palette().color(QPalette::Button)) {}

void Canvas::ensureImage()
{
    const qreal ratio = m_owner->devicePixelRatioF();
    const QSize wanted = m_owner->size() * ratio;
    if (!m_image.isNull() && m_image.width() >= wanted.width() && m_image.height() >= wanted.height()
        && m_image.devicePixelRatio() == ratio)
        return;
    QImage grown(wanted.expandedTo(m_image.size()), QImage::Format_ARGB32_Premultiplied);
    grown.setDevicePixelRatio(ratio);
    grown.fill(Qt::transparent);
    if (!m_image.isNull() && m_image.devicePixelRatio() == ratio) {
        QPainter p(&grown);
        p.drawImage(QPoint(0, 0), m_image);
    }
    m_image = grown;
}

namespace {
QPen PixelPen(const QColor &color, Qt::PenStyle style)
{
    QPen pen(color, 1, style, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    return pen;
}
} // namespace

void Canvas::fillAll()
{
    ensureImage();
    m_image.fill(m_brushColor);
    m_owner->update();
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    ensureImage();
    QPainter p(&m_image);
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), m_brushColor);
    p.setPen(PixelPen(m_penColor, m_penStyle));
    p.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)));
    m_owner->update(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized());
}

void Canvas::lineTo(int x, int y)
{
    ensureImage();
    const QPoint to(x, y);
    {
        QPainter p(&m_image);
        p.setPen(PixelPen(m_penColor, m_penStyle));
        // A line without length leaves no trace.
        if (to != m_penPos)
            p.drawLine(m_penPos, to);
    }
    m_owner->update(QRect(m_penPos, to).normalized().adjusted(-1, -1, 1, 1));
    m_penPos = to;
}

void Canvas::textOut(int x, int y, const QString &text)
{
    ensureImage();
    QPainter p(&m_image);
    p.setFont(m_owner->font());
    p.setPen(m_penColor);
    QRect bounds;
    p.drawText(QRect(x, y, 10000, 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text, &bounds);
    m_owner->update(bounds.adjusted(-1, -1, 1, 1));
}

void Canvas::erase()
{
    if (!m_image.isNull())
        m_image.fill(Qt::transparent);
    m_owner->update();
}

QColor Canvas::pixelColor(int x, int y) const
{
    const qreal ratio = m_image.devicePixelRatio();
    const QPoint device(qRound(x * ratio), qRound(y * ratio));
    if (m_image.isNull() || !m_image.rect().contains(device))
        return Qt::transparent;
    return m_image.pixelColor(device);
}
