#include "widgets/tile.h"

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {
// The width a tile leaves its detail at least, in average characters of its font.
constexpr int kDetailChars = 32;
constexpr int kDetailFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// Heights kept at most, before the store starts afresh.
constexpr int kMostHeights = 256;

// The height of `text` wrapped to `width`. Laying out a wrapped text costs
// more than anything else on the start page, and its tiles ask the same of
// the same room at the same widths, so each answer is kept for all.
int WrappedHeight(const QFont &font, const QFontMetrics &metrics, const QString &text, int width)
{
    static QHash<QString, int> heights;
    const QString key = font.key() + QLatin1Char('\n') + QString::number(width) + QLatin1Char('\n') + text;
    const auto kept = heights.constFind(key);
    if (kept != heights.cend())
        return *kept;
    if (heights.size() >= kMostHeights)
        heights.clear();
    const int height = metrics.boundingRect(QRect(0, 0, width, 0), kDetailFlags, text).height();
    heights.insert(key, height);
    return height;
}
} // namespace

Tile::Tile(QWidget *parent, const char *name, const QString &caption, const QString &room)
    : QPushButton(caption, parent), m_room(room)
{
    setObjectName(QString::fromLatin1(name));
    setAutoDefault(false);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void Tile::setDetail(const QString &detail)
{
    if (detail == m_detail)
        return;
    m_detail = detail;
    m_heightWidth = -1;
    describe();
    updateGeometry();
    update();
}

void Tile::setLatest(const std::vector<Segment> &segments, const QString &spoken, const QString &line)
{
    m_segments.assign(segments.end() - std::min<std::ptrdiff_t>(kSegments, static_cast<std::ptrdiff_t>(segments.size())), segments.end());
    m_spoken = spoken;
    m_line = line;
    describe();
    update();
}

void Tile::describe()
{
    QStringList parts;
    for (const QString &part : {m_detail, m_spoken})
        if (!part.isEmpty())
            parts << part;
    setAccessibleDescription(parts.join(QLatin1Char(' ')));
}

QFont Tile::captionFont() const
{
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    return bold;
}

int Tile::padding() const { return fontMetrics().height() / 2; }

int Tile::detailHeight(int width) const
{
    int height = fontMetrics().height();
    for (const QString &text : {m_detail, m_room})
        if (!text.isEmpty())
            height = std::max(height, WrappedHeight(font(), fontMetrics(), text, std::max(width, 1)));
    return height;
}

int Tile::heightForWidth(int width) const
{
    if (width != m_heightWidth) {
        // The segments and the line under them: room is kept for them always,
        // so that tiles side by side line up.
        m_height = 2 * padding() + QFontMetrics(captionFont()).height() + fontMetrics().height() / 4
                   + detailHeight(width - 2 * padding()) + fontMetrics().height() / 4 + fontMetrics().height() * 2 / 3
                   + fontMetrics().height() / 4 + fontMetrics().height();
        m_heightWidth = width;
    }
    return m_height;
}

QSize Tile::minimumSizeHint() const
{
    if (m_captionWidth < 0 || m_measuredCaption != text()) {
        m_measuredCaption = text();
        m_captionWidth = QFontMetrics(captionFont()).horizontalAdvance(m_measuredCaption);
    }
    const int caption = m_captionWidth;
    const int width = std::max(caption, fontMetrics().averageCharWidth() * kDetailChars) + 2 * padding();
    return QSize(width, heightForWidth(width));
}

QSize Tile::sizeHint() const { return minimumSizeHint(); }

void Tile::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect inner = rect().adjusted(padding(), padding(), -padding(), -padding());
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    painter.setPen(ink);
    painter.setFont(captionFont());
    const int captionHeight = QFontMetrics(captionFont()).height();
    painter.drawText(QRect(inner.left(), inner.top(), inner.width(), captionHeight), Qt::AlignLeft | Qt::AlignTop,
                     text());
    painter.setFont(font());
    const int top = inner.top() + captionHeight + fontMetrics().height() / 4;
    painter.drawText(QRect(inner.left(), top, inner.width(), detailHeight(inner.width())), kDetailFlags, m_detail);

    // Right at once: filled; right later: hatched; with the worked solution:
    // dotted; open: only its outline.
    const struct {
        QColor colour;
        Qt::BrushStyle fill;
    } looks[] = {{QColor(0, 128, 0), Qt::SolidPattern},
                 {QColor(0, 90, 160), Qt::BDiagPattern},
                 {QColor(200, 110, 0), Qt::Dense5Pattern},
                 {QColor(110, 110, 110), Qt::NoBrush}};
    for (int i = 0; i < kSegments; ++i) {
        const QRect box = segmentRect(i);
        if (i >= static_cast<int>(m_segments.size())) {
            painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            continue;
        }
        const auto &look = looks[static_cast<int>(m_segments[static_cast<std::size_t>(i)])];
        painter.setPen(QPen(look.colour, 1));
        painter.setBrush(QBrush(look.colour, look.fill));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    painter.setPen(ink);
    const int lineTop = segmentsTop() + fontMetrics().height() * 2 / 3 + fontMetrics().height() / 4;
    painter.drawText(QRect(inner.left(), lineTop, inner.width(), fontMetrics().height()), Qt::AlignLeft | Qt::AlignTop,
                     fontMetrics().elidedText(m_line, Qt::ElideRight, inner.width()));
}

int Tile::segmentsTop() const
{
    const int top = padding() + QFontMetrics(captionFont()).height() + fontMetrics().height() / 4;
    return top + detailHeight(width() - 2 * padding()) + fontMetrics().height() / 4;
}

QRect Tile::segmentRect(int index) const
{
    const int height = fontMetrics().height() * 2 / 3;
    const int gap = std::max(2, height / 4);
    const int side = height;
    return QRect(padding() + index * (side + gap), segmentsTop(), side, height);
}

void Tile::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void Tile::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_heightWidth = m_captionWidth = -1;
        updateGeometry();
    }
}
