#include "widgets/canvas.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

Canvas::Canvas(QWidget *owner) : m_owner(owner), m_brushColor(owner->palette().color(QPalette::Button)) {}

void Canvas::ensureImage()
{
    const qreal ratio = m_owner->devicePixelRatioF();
    const QSize wanted = m_owner->size() * ratio;
    if (!m_image.isNull() && m_image.width() >= wanted.width() && m_image.height() >= wanted.height()
        && m_image.devicePixelRatio() == ratio)
        return;
    settle();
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
// Sets the device pixels of `area` within the image to an opaque colour,
// whatever the image's device pixel ratio.
void FillDevicePixels(QImage &image, QRect area, QRgb rgb)
{
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)) + area.left(), area.width(), rgb);
}

// More different texts than a picture ever writes.
constexpr qsizetype kKeptTexts = 256;

QPen PixelPen(const QColor &color, Qt::PenStyle style)
{
    QPen pen(color, 1, style, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    return pen;
}
} // namespace

// Until the window is painted again, a request to repaint all of it covers
// every later change.
void Canvas::changed(const QRect &area)
{
    if (!m_allChanged)
        m_owner->update(area);
}

void Canvas::changedAll()
{
    m_owner->update();
    m_allChanged = true;
}

void Canvas::fillAll()
{
    ensureImage();
    // Left to the next drawing, which often covers much of it again.
    m_pendingFill = m_brushColor;
    changedAll();
}

// Carries out a pending fillAll, leaving out `spared`: device pixels that the
// caller is about to cover with an opaque colour.
void Canvas::settle(QRect spared) const
{
    if (!m_pendingFill)
        return;
    const QColor color = *m_pendingFill;
    m_pendingFill.reset();
    spared &= m_image.rect();
    if (spared.isEmpty() || color.alpha() != 255) {
        m_image.fill(color);
        return;
    }
    // Above, below, left and right of the spared pixels.
    const QRect all = m_image.rect();
    const QRgb rgb = color.rgba();
    FillDevicePixels(m_image, QRect(all.topLeft(), QPoint(all.right(), spared.top() - 1)), rgb);
    FillDevicePixels(m_image, QRect(QPoint(all.left(), spared.bottom() + 1), all.bottomRight()), rgb);
    FillDevicePixels(m_image, QRect(QPoint(all.left(), spared.top()), QPoint(spared.left() - 1, spared.bottom())), rgb);
    FillDevicePixels(m_image, QRect(QPoint(spared.right() + 1, spared.top()), QPoint(all.right(), spared.bottom())),
                     rgb);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    ensureImage();
    const QRect area(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    const qreal ratio = m_image.devicePixelRatio();
    const bool opaque = m_brushColor.alpha() == 255 && area.isValid();
    // The device pixels of the client pixels in `area`, as plotLine sets them.
    const QRect device(QPoint(qFloor(area.left() * ratio), qFloor(area.top() * ratio)),
                       QPoint(qFloor((area.right() + 1) * ratio) - 1, qFloor((area.bottom() + 1) * ratio) - 1));
    settle(opaque ? device : QRect());
    // Set directly, so that at a larger size the area ends where its outline does.
    if (opaque)
        FillDevicePixels(m_image, device, m_brushColor.rgba());
    else
        QPainter(&m_image).fillRect(area, m_brushColor);
    // A solid opaque outline within the image takes the same pixels as
    // Qt's 1-pixel pen; the four edges are set directly. At a device pixel
    // ratio above 1 Qt's pen would stay one device pixel thin.
    if (m_penStyle == Qt::SolidLine && m_penColor.alpha() == 255 && x2 - x1 >= 2 && y2 - y1 >= 2
        && (ratio != 1 || m_image.rect().contains(area))) {
        plotLine(area.topLeft(), area.topRight());
        plotLine(area.bottomLeft(), area.bottomRight());
        plotLine(area.topLeft(), area.bottomLeft());
        plotLine(area.topRight(), area.bottomRight());
    } else {
        QPainter p(&m_image);
        p.setPen(PixelPen(m_penColor, m_penStyle));
        p.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)));
    }
    changed(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized());
}

void Canvas::lineTo(int x, int y)
{
    ensureImage();
    settle();
    const QPoint to(x, y);
    // A line without length leaves no trace.
    if (to != m_penPos)
        plotLine(m_penPos, to);
    changed(QRect(m_penPos, to).normalized().adjusted(-1, -1, 1, 1));
    m_penPos = to;
}

void Canvas::dot(int x, int y, int radius)
{
    ensureImage();
    settle();
    const Qt::PenStyle style = m_penStyle;
    m_penStyle = Qt::SolidLine;
    for (int dy = -radius; dy <= radius; ++dy) {
        const int half = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - dy * dy)));
        plotLine(QPoint(x - half, y + dy), QPoint(x + half, y + dy));
    }
    m_penStyle = style;
    changed(QRect(x - radius, y - radius, 2 * radius + 1, 2 * radius + 1));
}

// Bresenham's line, both ends included, the dotted pen setting every third
// pixel from the start. Qt's own stroker shifts a line that reaches far
// beyond the image by a pixel when it clips it, so the pixels are set here.
void Canvas::plotLine(QPoint from, QPoint to)
{
    const qreal ratio = m_image.devicePixelRatio();
    const QRgb rgb = qPremultiply(m_penColor.rgba());
    const int width = m_image.width(), height = m_image.height();
    const qsizetype stride = m_image.bytesPerLine();
    uchar *const bits = m_image.bits();
    // The client pixels a line may set.
    const std::int64_t clipLeft = m_lineClip.isValid() ? m_lineClip.left() : std::numeric_limits<int>::min();
    const std::int64_t clipTop = m_lineClip.isValid() ? m_lineClip.top() : std::numeric_limits<int>::min();
    const std::int64_t clipRight = m_lineClip.isValid() ? m_lineClip.right() : std::numeric_limits<int>::max();
    const std::int64_t clipBottom = m_lineClip.isValid() ? m_lineClip.bottom() : std::numeric_limits<int>::max();
    auto inClip = [&](std::int64_t x, std::int64_t y) {
        return x >= clipLeft && x <= clipRight && y >= clipTop && y <= clipBottom;
    };
    auto plot = [&](std::int64_t x, std::int64_t y) {
        if (!inClip(x, y))
            return;
        const int left = qFloor(x * ratio), top = qFloor(y * ratio);
        const int right = qFloor((x + 1) * ratio), bottom = qFloor((y + 1) * ratio);
        for (int dy = std::max(top, 0); dy < std::min(bottom, height); ++dy) {
            auto *line = reinterpret_cast<QRgb *>(bits + dy * stride);
            for (int dx = std::max(left, 0); dx < std::min(right, width); ++dx)
                line[dx] = rgb;
        }
    };
    const int every = m_penStyle == Qt::DotLine ? 3 : 1;

    // Grid lines and axes: only the steps that fall on the image are visited.
    if (from.x() == to.x() || from.y() == to.y()) {
        const bool horizontal = from.y() == to.y();
        const std::int64_t start = horizontal ? from.x() : from.y();
        const std::int64_t end = horizontal ? to.x() : to.y();
        const std::int64_t across = horizontal ? from.y() : from.x();
        const int direction = start < end ? 1 : -1;
        // Client pixels beyond `lastVisible` lie off the image.
        const int extent = horizontal ? width : height;
        const auto lastVisible = ratio == 1 ? extent - 1 : static_cast<std::int64_t>(std::floor(extent / ratio));
        const std::int64_t low = std::max<std::int64_t>(0, horizontal ? clipLeft : clipTop);
        const std::int64_t high = std::min<std::int64_t>(lastVisible, horizontal ? clipRight : clipBottom);
        if (!(horizontal ? across >= clipTop && across <= clipBottom : across >= clipLeft && across <= clipRight))
            return;
        std::int64_t first = std::max<std::int64_t>(0, direction > 0 ? low - start : start - high);
        first += (every - first % every) % every;
        std::int64_t last = std::min(std::abs(end - start), direction > 0 ? high - start : start - low);
        if (first > last)
            return;
        last -= (last - first) % every;

        if (ratio == 1) {
            // Straight along a scanline or down a column of the image.
            if (across < 0 || across >= (horizontal ? height : width))
                return;
            const std::int64_t lowest = std::min(start + direction * first, start + direction * last);
            const std::int64_t count = (last - first) / every + 1;
            const qsizetype pitch = (horizontal ? 1 : stride / static_cast<qsizetype>(sizeof(QRgb))) * every;
            QRgb *pixel = horizontal ? reinterpret_cast<QRgb *>(bits + across * stride) + lowest
                                     : reinterpret_cast<QRgb *>(bits + lowest * stride) + across;
            if (pitch == 1) {
                std::fill_n(pixel, count, rgb);
                return;
            }
            for (std::int64_t i = 0; i < count; ++i)
                pixel[i * pitch] = rgb;
            return;
        }
        for (std::int64_t step = first; step <= last; step += every) {
            const std::int64_t along = start + direction * step;
            if (horizontal)
                plot(along, across);
            else
                plot(across, along);
        }
        return;
    }

    std::int64_t x0 = from.x(), y0 = from.y();
    const std::int64_t x1 = to.x(), y1 = to.y();
    const std::int64_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    std::int64_t err = dx + dy;
    for (int phase = 0;; phase = phase + 1 == every ? 0 : phase + 1) {
        if (phase == 0) {
            if (ratio != 1)
                plot(x0, y0);
            else if (x0 >= 0 && x0 < width && y0 >= 0 && y0 < height && inClip(x0, y0))
                reinterpret_cast<QRgb *>(bits + y0 * stride)[x0] = rgb;
        }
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
    settle();
    QPainter p(&m_image);
    p.setFont(m_owner->font());
    p.setPen(m_penColor);
    // A picture writes the same few labels again and again: their layout is
    // kept. Text across lines keeps the single-line layout of drawText.
    const bool oneLine = std::none_of(text.cbegin(), text.cend(), [](QChar ch) {
        return ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || ch == QChar::LineSeparator
               || ch == QChar::ParagraphSeparator;
    });
    if (!oneLine) {
        QRect bounds;
        p.drawText(QRect(x, y, 10000, 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text, &bounds);
        changed(bounds.adjusted(-1, -1, 1, 1));
        return;
    }
    if (m_textFont != p.font() || m_texts.size() >= kKeptTexts) {
        m_texts.clear();
        m_textFont = p.font();
    }
    auto laidOut = m_texts.find(text);
    if (laidOut == m_texts.end()) {
        QStaticText layout(text);
        layout.setTextFormat(Qt::PlainText);
        laidOut = m_texts.insert(text, layout);
    }
    p.drawStaticText(QPoint(x, y), *laidOut);
    changed(QRectF(QPointF(x, y), laidOut->size()).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void Canvas::erase()
{
    m_pendingFill.reset();
    if (!m_image.isNull())
        m_image.fill(Qt::transparent);
    changedAll();
}

const QImage &Canvas::image() const
{
    settle();
    return m_image;
}

QColor Canvas::pixelColor(int x, int y) const
{
    settle();
    const qreal ratio = m_image.devicePixelRatio();
    // The first of the client pixel's device pixels.
    const QPoint device(qFloor(x * ratio), qFloor(y * ratio));
    if (m_image.isNull() || !m_image.rect().contains(device))
        return Qt::transparent;
    return m_image.pixelColor(device);
}

QPoint Canvas::clientPixel(QPointF position) const
{
    const qreal ratio = m_owner->devicePixelRatioF();
    auto client = [ratio](qreal logical) {
        // The device pixel under the position, then the client pixel whose
        // device pixels plotLine sets it with.
        const qreal device = std::floor(logical * ratio + 1e-6);
        auto first = [ratio](qreal x) { return std::floor(x * ratio); };
        qreal x = std::floor(device / ratio);
        while (first(x + 1) <= device)
            ++x;
        while (first(x) > device)
            --x;
        return static_cast<int>(x);
    };
    return QPoint(client(position.x()), client(position.y()));
}
