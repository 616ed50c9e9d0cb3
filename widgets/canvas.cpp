#include "widgets/canvas.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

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
    // A line without length leaves no trace.
    if (to != m_penPos)
        plotLine(m_penPos, to);
    m_owner->update(QRect(m_penPos, to).normalized().adjusted(-1, -1, 1, 1));
    m_penPos = to;
}

// Bresenham's line, both ends included, the dotted pen setting every third
// pixel from the start. Qt's own stroker shifts a line that reaches far
// beyond the image by a pixel when it clips it, so the pixels are set here.
void Canvas::plotLine(QPoint from, QPoint to)
{
    const qreal ratio = m_image.devicePixelRatio();
    const QRgb rgb = qPremultiply(m_penColor.rgba());
    auto plot = [&](std::int64_t x, std::int64_t y) {
        const int left = qFloor(x * ratio), top = qFloor(y * ratio);
        const int right = qFloor((x + 1) * ratio), bottom = qFloor((y + 1) * ratio);
        for (int dy = std::max(top, 0); dy < std::min(bottom, m_image.height()); ++dy) {
            auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(dy));
            for (int dx = std::max(left, 0); dx < std::min(right, m_image.width()); ++dx)
                line[dx] = rgb;
        }
    };

    std::int64_t x0 = from.x(), y0 = from.y();
    const std::int64_t x1 = to.x(), y1 = to.y();
    const std::int64_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    std::int64_t err = dx + dy;
    for (std::int64_t step = 0;; ++step) {
        if (m_penStyle != Qt::DotLine || step % 3 == 0)
            plot(x0, y0);
        if (x0 == x1 && y0 == y1)
            break;
        const std::int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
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
