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
    setAccessibleDescription(detail);
    updateGeometry();
    update();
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
        m_height = 2 * padding() + QFontMetrics(captionFont()).height() + fontMetrics().height() / 4
                   + detailHeight(width - 2 * padding());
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
    painter.drawText(QRect(inner.left(), top, inner.width(), inner.bottom() - top + 1), kDetailFlags, m_detail);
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
