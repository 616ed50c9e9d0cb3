/*
 * Draws the start page's tiles, buttons and headings and arranges them in rows and a grid. The
 * setters of a tile store its texts and segments, refresh its spoken description and ask for a
 * repaint; painting then derives each rectangle from cached font sizes. Tiles and page buttons
 * share one frame painter, which keeps finished corners in a static cache. The layout measures and
 * places its entries with the same routine, so heights it reports match where things land. Its
 * cached widths and heights hold until invalidate(), which a tile sets off through
 * updateGeometry() when its font changes.
 */
#include "widgets/tile.h"

#include "widgets/access.h"

#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
// The widest glance a tile leaves room for, so that a busy day is not cut.
const QString kWidestGlance = QStringLiteral("Heute 999 · 999 auf Anhieb");

// Blends by channel: `share` is the part of `a`, so 1 gives `a` and 0 gives `b`. Black mixed into
// white with 0.25 gives channels of 0.75, a light grey. The alpha of both inputs is dropped and
// the result is opaque.
QColor Mixed(const QColor &a, const QColor &b, double share)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() * share + b.redF() * (1 - share)),
                            static_cast<float>(a.greenF() * share + b.greenF() * (1 - share)),
                            static_cast<float>(a.blueF() * share + b.blueF() * (1 - share)));
}

// The picture in a square of side 1, its grid from -1 to 1 around the middle.
void DrawPicture(QPainter &p, TilePicture picture, const QRectF &box, const QColor &ink, const QColor &accent)
{
    // The factor 0.4 maps -1 to 1 onto the middle 80 % of the box and y is flipped so that it
    // grows upwards. In a box of side 100, at(1, 1) lies 40 right of and 40 above the middle, and
    // the axis ends at 1.1 lie 44 out, still inside.
    const double side = box.width();
    const auto at = [&box, side](double x, double y) {
        return QPointF(box.center().x() + x * side * 0.4, box.center().y() - y * side * 0.4);
    };
    // The pen widths grow with the picture but have a floor, so that a small picture keeps visible
    // lines.
    const QPen axisPen(ink, std::max(1.0, side / 40));
    const QPen linePen(accent, std::max(1.5, side / 18), Qt::SolidLine, Qt::RoundCap);
    // Lines along the grid are as sharp without antialiasing, and cheaper.
    const auto axes = [&](bool grid) {
        // Antialiasing is switched back on at the end, since the slanted lines drawn after the
        // axes need it. The axis pen stays set, so a case must choose its own pen afterwards.
        p.setRenderHint(QPainter::Antialiasing, false);
        if (grid) {
            p.setPen(QPen(Mixed(ink, Qt::white, 0.25), 1));
            // k takes -0.5, 0 and 0.5; the bound lies a little above 0.5 so that rounding cannot
            // lose the last line. The pair at 0 is covered by the axes drawn next.
            for (double k = -0.5; k <= 0.51; k += 0.5) {
                p.drawLine(at(k, -1), at(k, 1));
                p.drawLine(at(-1, k), at(1, k));
            }
        }
        p.setPen(axisPen);
        p.drawLine(at(-1.1, 0), at(1.1, 0));
        p.drawLine(at(0, -1.1), at(0, 1.1));
        p.setRenderHint(QPainter::Antialiasing);
    };
    // Leaves the painter without a pen and without a brush: a line drawn after a dot has to set
    // its pen again, as TwoPoints does.
    const auto dot = [&](double x, double y) {
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        const double r = std::max(2.0, side / 14);
        p.drawEllipse(at(x, y), r, r);
        p.setBrush(Qt::NoBrush);
    };
    // The coordinates within a case belong together: dots and helper lines are placed by hand on
    // the graph they go with, so moving a line means working out its points again.
    switch (picture) {
    case TilePicture::Equation: {
        // A balance: both sides weigh the same.
        p.setPen(axisPen);
        p.drawLine(at(0, -0.9), at(0, 0.6));
        p.drawLine(at(-0.5, -0.9), at(0.5, -0.9));
        p.setPen(linePen);
        p.drawLine(at(-0.9, 0.6), at(0.9, 0.6));
        for (const double x : {-0.65, 0.65}) {
            p.setPen(axisPen);
            p.drawLine(at(x, 0.6), at(x - 0.25, 0.05));
            p.drawLine(at(x, 0.6), at(x + 0.25, 0.05));
            p.setPen(linePen);
            p.drawLine(at(x - 0.3, 0.05), at(x + 0.3, 0.05));
        }
        break;
    }
    case TilePicture::Table: {
        // A table of three rows, the first column filled in.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(axisPen);
        const double left = -0.9, right = 0.9, top = 0.8, bottom = -0.8;
        // Five lines bound four rows of height 0.4, at 0.8, 0.4, 0, -0.4 and -0.8. Row 0 is the
        // head and stays empty.
        for (int row = 0; row <= 4; ++row) {
            const double y = top - row * (top - bottom) / 4;
            p.drawLine(at(left, y), at(right, y));
        }
        for (const double x : {left, -0.3, 0.3, right})
            p.drawLine(at(x, top), at(x, bottom));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(linePen);
        for (int row = 1; row <= 3; ++row) {
            // The half puts the stroke in the middle of its row: row 1 gives 0.8 - 1.5 * 0.4 =
            // 0.2.
            const double y = top - (row + 0.5) * (top - bottom) / 4;
            p.drawLine(at(left + 0.15, y), at(-0.45, y));
        }
        break;
    }
    // The line rises by 1.6 over 1.8, so at x = -0.5 it is at about -0.34 and at x = 0.5 at about
    // 0.54, where the dots sit.
    case TilePicture::DrawGraph:
        axes(true);
        p.setPen(linePen);
        p.drawLine(at(-0.9, -0.7), at(0.9, 0.9));
        dot(-0.5, -0.35);
        dot(0.5, 0.55);
        break;
    // The line falls by 1.5 over 1.8: it crosses the y axis at 0.2 and is at about -0.22 for x =
    // 0.5. The dashed step runs between these two points.
    case TilePicture::ReadGraph:
        axes(true);
        p.setPen(linePen);
        p.drawLine(at(-0.9, 0.95), at(0.9, -0.55));
        p.setPen(QPen(accent, 1, Qt::DashLine));
        p.drawLine(at(0, 0.2), at(0.5, 0.2));
        p.drawLine(at(0.5, 0.2), at(0.5, -0.22));
        break;
    case TilePicture::TwoPoints:
        axes(false);
        dot(-0.55, -0.3);
        dot(0.6, 0.7);
        p.setPen(QPen(accent, std::max(1.0, side / 30), Qt::DashLine));
        p.drawLine(at(-0.95, -0.65), at(0.95, 1.0));
        break;
    case TilePicture::Proportional:
        axes(true);
        p.setPen(linePen);
        p.drawLine(at(-0.9, -0.6), at(0.9, 0.6));
        dot(0, 0);
        break;
    // The two legs of the triangle meet the line at x = -0.3 (about -0.18) and x = 0.5 (about
    // 0.57).
    case TilePicture::Slope:
        axes(false);
        p.setPen(linePen);
        p.drawLine(at(-0.9, -0.75), at(0.9, 0.95));
        p.setPen(QPen(ink, std::max(1.0, side / 30)));
        p.drawLine(at(-0.3, -0.18), at(0.5, -0.18));
        p.drawLine(at(0.5, -0.18), at(0.5, 0.58));
        break;
    // At x = 0 the line is at 0.05 + 0.9 * 0.8 / 1.8 = 0.45, the centre of the ring. The ring is
    // filled white and drawn last, so it hides the line and axis behind it.
    case TilePicture::Intercept:
        axes(false);
        p.setPen(linePen);
        p.drawLine(at(-0.9, 0.05), at(0.9, 0.85));
        p.setPen(QPen(ink, std::max(1.0, side / 30)));
        p.setBrush(Qt::white);
        p.drawEllipse(at(0, 0.45), side / 12, side / 12);
        p.setBrush(Qt::NoBrush);
        break;
    }
}

// A rounded frame around `area`, filled. The inside as two plain rectangles,
// only its four corners and the frame's arcs antialiased: an antialiased
// fill or frame of the whole button would cost more than everything else on it.
void DrawFrameDirect(QPainter &p, const QRect &area, int frame, double radius, const QColor &edge, const QColor &fill)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // A pen is centred on its path, so the path is moved in by half the frame and the stroke stays
    // within `area`.
    const QRectF box = QRectF(area).adjusted(frame / 2.0, frame / 2.0, -frame / 2.0, -frame / 2.0);
    const int corner = static_cast<int>(std::ceil(radius + frame));
    // The two rectangles overlap in a cross and leave out a square at each corner, where the discs
    // below supply the rounded fill.
    p.fillRect(area.adjusted(corner, 1, -corner, -1), fill);
    p.fillRect(area.adjusted(1, corner, -1, -corner), fill);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    const double diameter = 2 * radius;
    for (const double x : {box.left(), box.right() - diameter})
        for (const double y : {box.top(), box.bottom() - diameter})
            p.drawEllipse(QRectF(x, y, diameter, diameter));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, frame, Qt::SolidLine, Qt::FlatCap));
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: a quarter arc
    // starts at 90 degrees top left, 180 bottom left, 270 bottom right and 0 top right. Comparing
    // the doubles exactly works because x and y are copies of the very values compared.
    for (const double x : {box.left(), box.right() - diameter})
        for (const double y : {box.top(), box.bottom() - diameter})
            p.drawArc(QRectF(x, y, diameter, diameter), x == box.left() ? (y == box.top() ? 90 : 180) * 16
                                                                        : (y == box.top() ? 0 : 270) * 16,
                      90 * 16);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Rounding down lets the straight strips overlap the ends of the arcs instead of leaving a
    // gap. With radius 8.5 and frame 1 the arc ends 9 pixels in and the strip starts at 8.
    const int r = static_cast<int>(radius);
    const QRect a = area;
    p.fillRect(QRect(a.left() + r, a.top(), a.width() - 2 * r, frame), edge);
    p.fillRect(QRect(a.left() + r, a.bottom() + 1 - frame, a.width() - 2 * r, frame), edge);
    p.fillRect(QRect(a.left(), a.top() + r, frame, a.height() - 2 * r), edge);
    p.fillRect(QRect(a.right() + 1 - frame, a.top() + r, frame, a.height() - 2 * r), edge);
    p.restore();
}

// The same frame, its antialiased corners drawn once per look into a small
// picture and copied: a page of tiles and buttons in three looks would
// otherwise draw a hundred antialiased arcs for its first sight. Only where
// the painter maps whole pixels to whole pixels; elsewhere drawn directly.
void DrawFrame(QPainter &p, const QRect &area, int frame, double radius, const QColor &edge, const QColor &fill)
{
    const int corner = static_cast<int>(std::ceil(radius + frame));
    // Copied pixels stay sharp only without scaling or rotation and with a whole-number offset.
    const QTransform &device = p.deviceTransform();
    const bool wholePixels = device.type() <= QTransform::TxTranslate && device.dx() == std::floor(device.dx()) &&
                             device.dy() == std::floor(device.dy());
    // The copied corners must not overlap and need some room between them. Radius 4 and frame 1
    // make corners of 5 pixels, so an area below 12 in width or height is drawn directly.
    if (!wholePixels || area.width() < 2 * corner + 2 || area.height() < 2 * corner + 2) {
        DrawFrameDirect(p, area, frame, radius, edge, fill);
        return;
    }
    struct Look {
        int frame;
        double radius;
        QRgb edge, fill;
        QImage corners;
    };
    // Shared by the tiles and page buttons and kept for the whole run. It has no lock, which fits
    // widget painting on the GUI thread. The lookup compares everything the corners depend on; a
    // new drawing parameter would have to join the key, or a wrong picture would be copied.
    static std::vector<Look> looks;
    auto look = std::find_if(looks.begin(), looks.end(), [&](const Look &l) {
        return l.frame == frame && l.radius == radius && l.edge == edge.rgba() && l.fill == fill.rgba();
    });
    if (look == looks.end()) {
        // The frame at its least size: four corners and one pixel between them.
        const int side = 2 * corner + 1;
        QImage corners(side, side, QImage::Format_ARGB32_Premultiplied);
        corners.fill(Qt::transparent);
        QPainter small(&corners);
        DrawFrameDirect(small, QRect(0, 0, side, side), frame, radius, edge, fill);
        // Painting ends before the image goes into the cache, so the stored copy can share its
        // pixels.
        small.end();
        looks.push_back({frame, radius, edge.rgba(), fill.rgba(), corners});
        // push_back may move the entries, so the iterator is taken anew.
        look = looks.end() - 1;
    }
    const QImage &corners = look->corners;
    // Skips the corner and the one middle pixel: corners of 5 make a picture of 11, and the far
    // ones start at 6.
    const int far = corners.width() - corner;
    p.drawImage(area.topLeft(), corners, QRect(0, 0, corner, corner));
    // QRect::right() and bottom() name the last pixel inside, hence the + 1 here and below.
    p.drawImage(QPoint(area.right() + 1 - corner, area.top()), corners, QRect(far, 0, corner, corner));
    p.drawImage(QPoint(area.left(), area.bottom() + 1 - corner), corners, QRect(0, far, corner, corner));
    p.drawImage(QPoint(area.right() + 1 - corner, area.bottom() + 1 - corner), corners,
                QRect(far, far, corner, corner));
    // Between the corners the frame is plain rectangles.
    const QRect a = area;
    p.fillRect(a.adjusted(corner, frame, -corner, -frame), fill);
    p.fillRect(a.adjusted(frame, corner, -frame, -corner), fill);
    p.fillRect(QRect(a.left() + corner, a.top(), a.width() - 2 * corner, frame), edge);
    p.fillRect(QRect(a.left() + corner, a.bottom() + 1 - frame, a.width() - 2 * corner, frame), edge);
    p.fillRect(QRect(a.left(), a.top() + corner, frame, a.height() - 2 * corner), edge);
    p.fillRect(QRect(a.right() + 1 - frame, a.top() + corner, frame, a.height() - 2 * corner), edge);
}

} // namespace

// Hover tracking makes Qt repaint when the mouse enters or leaves, which paintEvent needs because
// it colours the frame by underMouse().
Tile::Tile(QWidget *parent, const char *name, const QString &caption, TilePicture picture)
    : QPushButton(caption, parent), m_picture(picture)
{
    setObjectName(QString::fromLatin1(name));
    setAutoDefault(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAttribute(Qt::WA_Hover);
}

// `glance` is drawn and `sentence` is heard. Unchanged texts return early, without a repaint or a
// new accessible description.
void Tile::setDetail(const QString &glance, const QString &sentence)
{
    if (glance == m_glance && sentence == m_detail)
        return;
    m_glance = glance;
    m_detail = sentence;
    describe();
    update();
}

void Tile::setLatest(const std::vector<Segment> &segments, const QString &spoken, const QString &line)
{
    // Keeps the end of the list, which holds the newest tasks: of 13 segments the first 3 are
    // dropped. The count is signed because it is subtracted from an iterator.
    const auto kept = std::min<std::ptrdiff_t>(kSegments, static_cast<std::ptrdiff_t>(segments.size()));
    m_segments.assign(segments.end() - kept, segments.end());
    m_spoken = spoken;
    m_line = line;
    setToolTip(line);
    describe();
    update();
}

// Both setters call this, since each changes one half of the description. Empty halves are left
// out so that no stray space is joined in.
void Tile::describe()
{
    QStringList parts;
    for (const QString &part : {m_detail, m_spoken})
        if (!part.isEmpty())
            parts << part;
    setAccessibleDescription(parts.join(QLatin1Char(' ')));
}

// A row 16 high gives squares of 10 with gaps of 2, centred 3 below its top; index 3 starts 36 to
// the right. The index is not checked against kSegments: paintLatest asks for the place after the
// last square to find where its text begins.
QRect Tile::segmentRect(int index) const
{
    const QRect row = masteryRect();
    const int side = std::max(4, row.height() * 2 / 3);
    const int gap = std::max(2, side / 4);
    return QRect(row.left() + index * (side + gap), row.top() + (row.height() - side) / 2, side, side);
}

void Tile::paintLatest(QPainter &p, const QColor &ink, const QColor &base) const
{
    // Without a task the whole row stays blank, placeholders and text included.
    if (m_segments.empty())
        return;
    // Right at once: filled; right later: hatched; with the worked solution:
    // dotted; open: only its outline.
    const struct {
        // Indexed by the value of Segment, so the entries must keep the order of that enumeration.
        QColor colour;
        Qt::BrushStyle fill;
    } looks[] = {{QColor(0, 128, 0), Qt::SolidPattern},
                 {QColor(0, 90, 160), Qt::BDiagPattern},
                 {QColor(200, 110, 0), Qt::Dense5Pattern},
                 {QColor(110, 110, 110), Qt::NoBrush}};
    for (int i = 0; i < kSegments; ++i) {
        const QRect box = segmentRect(i);
        if (i >= static_cast<int>(m_segments.size())) {
            // Room for the tasks still to come.
            p.setPen(QPen(Mixed(ink, base, 0.3), 1, Qt::DotLine));
            p.drawLine(box.bottomLeft(), box.bottomRight());
            continue;
        }
        const auto &look = looks[static_cast<int>(m_segments[static_cast<std::size_t>(i)])];
        p.setPen(QPen(look.colour, 1));
        p.setBrush(QBrush(look.colour, look.fill));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
        // smaller box.
        p.drawRect(box.adjusted(0, 0, -1, -1));
    }
    p.setBrush(Qt::NoBrush);
    const QRect row = masteryRect();
    // Starts half a square after the place an eleventh would take: with squares of 10 and gaps of
    // 2, 125 pixels from the row's left. The text is cut with an ellipsis, so a long line cannot
    // leave the tile.
    const int left = segmentRect(kSegments).left() + segmentRect(0).width() / 2;
    const QRect text(left, row.top(), row.right() - left + 1, row.height());
    p.setPen(ink);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(m_line, Qt::ElideRight, text.width()));
}

// Works the sizes out on first use; a negative padding marks them as unknown, the state
// changeEvent restores. The width is that of the caption or of the widest glance, whichever is
// more, so the tile does not change size with the day's numbers.
const Tile::Metrics &Tile::metrics() const
{
    if (m_metrics.padding < 0) {
        const QFontMetrics metricsOf = fontMetrics();
        m_metrics.lineHeight = metricsOf.height();
        m_metrics.padding = m_metrics.lineHeight / 2;
        // Every tile has the same font: the widest glance is shaped once.
        static QString widestFor;
        static int widest = -1;
        // The resolution is part of the key because the same font has other widths at another one.
        const QString key = font().key() + QString::number(logicalDpiY());
        if (widest < 0 || widestFor != key) {
            widestFor = key;
            widest = metricsOf.horizontalAdvance(kWidestGlance);
        }
        m_metrics.textWidth = std::max(metricsOf.horizontalAdvance(text()), widest);
    }
    return m_metrics;
}

int Tile::textWidth() const { return metrics().textWidth; }

QRect Tile::pictureRect() const
{
    // As high as the tile, as long as the lines keep their room beside it.
    const int least = minimumSizeHint().height() - 2 * padding();
    const int side = std::max(least, std::min({height() - 2 * padding(), width() / 4,
                                               width() - 3 * padding() - textWidth()}));
    return QRect(padding(), (height() - side) / 2, side, side);
}

QRect Tile::lineRect(int line) const
{
    const int left = padding() + pictureRect().width() + padding();
    const int gap = lineHeight() / 4;
    // The three lines in the middle of a tile made higher than it needs.
    const int top = (height() - (3 * lineHeight() + 2 * gap)) / 2;
    return QRect(left, top + line * (lineHeight() + gap), width() - left - padding(), lineHeight());
}

QSize Tile::minimumSizeHint() const
{
    const int height = 2 * padding() + 3 * lineHeight() + 2 * (lineHeight() / 4);
    const int side = height - 2 * padding();
    return QSize(padding() + side + padding() + textWidth() + padding(), height);
}

QSize Tile::sizeHint() const { return minimumSizeHint(); }

// Replaces the button's own painting, so focus, hover, pressed and disabled looks must be shown
// here. The frame comes first because it fills the background.
void Tile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    const QColor base = pal.color(QPalette::Base);
    const QColor ink = pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    const QColor accent = pal.color(QPalette::Highlight);
    const bool focused = hasFocus();

    DrawFrame(p, rect(), focused ? 2 : 1, padding() / 2.0,
              focused || underMouse() ? accent : Mixed(ink, base, 0.55), isDown() ? Mixed(accent, base, 0.15) : base);
    // DrawPicture expects antialiasing on and partly switches it itself; it goes off afterwards so
    // that the small squares get sharp edges.
    p.setRenderHint(QPainter::Antialiasing);

    const QRect picture = pictureRect();
    p.fillRect(picture, Mixed(accent, base, 0.08));
    DrawPicture(p, m_picture, QRectF(picture), Mixed(ink, base, 0.6), accent);
    p.setRenderHint(QPainter::Antialiasing, false);

    p.setPen(ink);
    p.drawText(lineRect(0), Qt::AlignLeft | Qt::AlignVCenter, text());
    p.setPen(Mixed(ink, base, 0.72));
    p.drawText(lineRect(2), Qt::AlignLeft | Qt::AlignVCenter, m_glance);
    paintLatest(p, ink, base);
}

// The keypad's Enter carries KeypadModifier, which is therefore ignored. With another modifier
// held the key goes on to the base class.
void Tile::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// The sizes are forgotten before updateGeometry(), so a layout that asks again gets those of the
// new font.
void Tile::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_metrics = Metrics();
        updateGeometry();
    }
}

Heading::Heading(QWidget *parent, const char *name, const QString &caption) : QLabel(caption, parent)
{
    UseWidgetRoles();
    setObjectName(QString::fromLatin1(name));
    setTextFormat(Qt::PlainText);
    // The window's font in its own size, a rule beneath for the heading: a
    // second size would be a second font to load and render before the first
    // paint.
    const int em = fontMetrics().height();
    setContentsMargins(0, em / 3, 0, em / 3);
}

// The rule lies in the bottom margin set by the constructor: text 16 high leaves 5 pixels there
// and the rule takes 2.
void Heading::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter p(this);
    const QPalette &pal = palette();
    const int thickness = std::max(2, fontMetrics().height() / 8);
    p.fillRect(QRect(0, height() - thickness, width(), thickness),
               Mixed(pal.color(QPalette::Highlight), pal.color(QPalette::Window), 0.6));
}

TileLayout::TileLayout(QWidget *parent) : QLayout(parent) {}

TileLayout::~TileLayout()
{
    // A row's layout, when deleted, takes itself out of its parent layout.
    std::vector<Entry> entries;
    // With m_entries already empty, a row's layout that removes itself finds nothing to take and
    // the loop is undisturbed. Deleting a QWidgetItem leaves its widget alone; that belongs to its
    // parent.
    entries.swap(m_entries);
    for (const Entry &entry : entries)
        delete entry.item;
}

void TileLayout::addRow(QWidget *widget)
{
    addChildWidget(widget);
    m_entries.push_back({new QWidgetItem(widget), false});
    invalidate();
}

// The layout is its own item, so no wrapper is made, and it is deleted along with this one.
void TileLayout::addRow(QLayout *layout)
{
    addChildLayout(layout);
    m_entries.push_back({layout, false});
    invalidate();
}

void TileLayout::addTile(QWidget *tile)
{
    addChildWidget(tile);
    m_entries.push_back({new QWidgetItem(tile), true});
    invalidate();
}

// Items that come in by the general QLayout way count as full-width rows, not tiles.
void TileLayout::addItem(QLayoutItem *item)
{
    m_entries.push_back({item, false});
    invalidate();
}

// Qt walks a layout until it gets a null pointer, so an index past the end must yield one.
QLayoutItem *TileLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_entries[static_cast<std::size_t>(index)].item : nullptr;
}

// The item passes to the caller, who has to delete it.
QLayoutItem *TileLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem *item = m_entries[static_cast<std::size_t>(index)].item;
    m_entries.erase(m_entries.begin() + index);
    invalidate();
    return item;
}

int TileLayout::count() const { return static_cast<int>(m_entries.size()); }

// -1 means not yet measured; 0 is a valid result for a page without tiles.
int TileLayout::tileWidth() const
{
    if (m_tileWidth < 0) {
        m_tileWidth = 0;
        for (const Entry &entry : m_entries)
            if (entry.tile)
                m_tileWidth = std::max(m_tileWidth, entry.item->minimumSize().width());
    }
    return m_tileWidth;
}

// Tries four columns first and drops one while they do not fit. With tiles of 280 and a gap of 10,
// four need 1150 and three 860, so a width of 900 gives three. One column is accepted even where
// it is too narrow.
int TileLayout::columnsFor(int width) const
{
    const int least = tileWidth();
    const int gap = spacing();
    int columns = 4;
    while (columns > 1 && columns * least + (columns - 1) * gap > width)
        --columns;
    return columns;
}

// Measuring and placing share this walk so that they cannot disagree. Five tiles 72 high in three
// columns with a gap of 10 make two rows, 154 in all.
int TileLayout::arrange(const QRect &rect, bool place, int extra) const
{
    const int columns = columnsFor(rect.width());
    const int gap = spacing();
    const int width = (rect.width() - (columns - 1) * gap) / columns;
    int y = rect.top();
    int column = 0;
    int rowHeight = 0;
    bool first = true;
    // Does nothing when no row is open, so it may be called after a full row as well as a broken
    // one.
    const auto endRow = [&] {
        if (column > 0) {
            y += rowHeight + gap;
            column = 0;
            rowHeight = 0;
        }
    };
    for (const Entry &entry : m_entries) {
        if (entry.item->isEmpty())
            continue;
        if (!entry.tile) {
            endRow();
            // Half a gap more above a row sets it off from what comes before, except at the top of
            // the page.
            if (!first)
                y += gap / 2;
            const int height = entry.item->hasHeightForWidth() ? entry.item->heightForWidth(rect.width())
                                                               : entry.item->sizeHint().height();
            if (place)
                entry.item->setGeometry(QRect(rect.left(), y, rect.width(), height));
            y += height + gap;
        } else {
            const int height = entry.item->sizeHint().height() + extra;
            if (place)
                entry.item->setGeometry(QRect(rect.left() + column * (width + gap), y, width, height));
            rowHeight = std::max(rowHeight, height);
            if (++column == columns)
                endRow();
        }
        first = false;
    }
    endRow();
    // Each row has added a gap below itself; the last one is taken off again. The maximum covers a
    // page with no visible entry.
    return std::max(0, y - gap - rect.top());
}

// The width is that of one column or the widest row, whichever is more, so the page can shrink to
// a single column.
QSize TileLayout::minimumSize() const
{
    const QMargins m = contentsMargins();
    int width = tileWidth();
    for (const Entry &entry : m_entries)
        if (!entry.tile)
            width = std::max(width, entry.item->minimumSize().width());
    // The least height is that of the most columns: a scroll area takes this
    // as the height its page needs at any width, and would show a scroll bar
    // for the height of one column where the page fits.
    const int widest = 4 * tileWidth() + 3 * spacing() + m.left() + m.right();
    return QSize(width + m.left() + m.right(), heightForWidth(std::max(widest, width + m.left() + m.right())));
}

// Prefers two columns, or more width where a row needs it.
QSize TileLayout::sizeHint() const
{
    const QMargins m = contentsMargins();
    const int width = 2 * tileWidth() + spacing() + m.left() + m.right();
    return QSize(std::max(width, minimumSize().width()), heightForWidth(width));
}

// Works for widths including the margins, which are taken off for measuring and whose height is
// added back. The entry computed first is dropped when the list is full.
int TileLayout::heightForWidth(int width) const
{
    const auto known = std::find_if(m_heights.begin(), m_heights.end(),
                                    [width](const std::pair<int, int> &entry) { return entry.first == width; });
    if (known != m_heights.end())
        return known->second;
    const QMargins m = contentsMargins();
    const int height = arrange(QRect(0, 0, width - m.left() - m.right(), 0), false) + m.top() + m.bottom();
    // A window dragged wider asks for every width on its way: keep a few.
    constexpr std::size_t kKept = 8;
    if (m_heights.size() == kKept)
        m_heights.erase(m_heights.begin());
    m_heights.emplace_back(width, height);
    return height;
}

void TileLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect inside = contentsRect();
    // Room left below goes to the tiles, up to their own height again: a big
    // screen shows big tiles, not a grey field under small ones.
    int extra = 0;
    // Without tiles there is nothing to enlarge, and the division below would be by zero.
    const int rows = tileRows(inside.width());
    if (rows > 0) {
        const int natural = arrange(inside, false);
        int tileHeight = 0;
        for (const Entry &entry : m_entries)
            if (entry.tile)
                tileHeight = std::max(tileHeight, entry.item->sizeHint().height());
        // 300 pixels left over for 3 rows would give 100 each, but tiles 72 high grow by 72 at
        // most. Where the page is too high already, the negative remainder becomes 0.
        extra = std::clamp((inside.height() - natural) / rows, 0, tileHeight);
    }
    arrange(inside, true, extra);
}

// Has to break rows just as arrange() does, or the extra height would not fit. Five tiles in three
// columns start a row at counts 0 and 3, which makes two; a full-width row starts the count again.
int TileLayout::tileRows(int width) const
{
    const int columns = columnsFor(width);
    int rows = 0, inRow = 0;
    for (const Entry &entry : m_entries) {
        if (entry.item->isEmpty())
            continue;
        if (!entry.tile) {
            inRow = 0;
        } else if (inRow++ % columns == 0) {
            ++rows;
        }
    }
    return rows;
}

// Both caches depend on the entries and their sizes, so every change to m_entries outside the
// destructor ends here.
void TileLayout::invalidate()
{
    m_tileWidth = -1;
    m_heights.clear();
    QLayout::invalidate();
}

PageButton::PageButton(QWidget *parent, const char *name, const QString &caption) : QPushButton(caption, parent)
{
    setObjectName(QString::fromLatin1(name));
    setAutoDefault(false);
    setAttribute(Qt::WA_Hover);
}

// A disabled button stays unlit even under the mouse and gets a paler frame.
void PageButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    const QColor base = pal.color(QPalette::Base);
    const QColor ink = pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    const QColor accent = pal.color(QPalette::Highlight);
    const bool focused = hasFocus();
    const bool lit = isEnabled() && (focused || underMouse());
    DrawFrame(p, rect(), focused ? 2 : 1, fontMetrics().height() / 4.0,
              lit ? accent : Mixed(pal.color(QPalette::Text), base, isEnabled() ? 0.55 : 0.3),
              isDown() ? Mixed(accent, base, 0.15) : base);
    // Both flags keep the & of a shortcut out of the drawn caption; the style decides whether the
    // letter is underlined.
    int flags = Qt::AlignCenter;
    flags |= style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this) ? Qt::TextShowMnemonic
                                                                             : Qt::TextHideMnemonic;
    p.setPen(ink);
    p.drawText(rect(), flags, text());
}
