/*
 * Draws a push button as the style's empty frame with a bold caption and wrapped detail painted
 * over it, and sizes it by height for width. Measuring and painting rely on the same padding,
 * caption font, quarter-line gap and wrap flags, so a change to one must be matched in the other.
 * The last height is cached, and new detail or a font or style change discards it before the
 * layout is told to ask again.
 */
#include "widgets/tile.h"

#include <QEvent>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {
// The width a tile leaves its detail at least, in average characters of its font.
constexpr int kDetailChars = 32;
constexpr int kDetailFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
} // namespace

Tile::Tile(QWidget *parent, const char *name, const QString &caption, const QString &room)
    : QPushButton(caption, parent), m_room(room)
{
    setObjectName(QString::fromLatin1(name));
    // Without auto-default, QPushButton leaves Enter to the dialog, which is why keyPressEvent
    // handles it.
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
    // No real width is -1, so the next heightForWidth measures again.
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
    const QRect bounds(0, 0, std::max(width, 1), 0);
    // One line is the floor, so a tile with neither detail nor room keeps its space.
    int height = fontMetrics().height();
    for (const QString &text : {m_detail, m_room})
        if (!text.isEmpty())
            height = std::max(height, fontMetrics().boundingRect(bounds, kDetailFlags, text).height());
    return height;
}

int Tile::heightForWidth(int width) const
{
    if (width != m_heightWidth) {
        // With 16-pixel lines, a 19-pixel caption and two lines of detail: 16 + 19 + 4 + 32 = 71.
        m_height = 2 * padding() + QFontMetrics(captionFont()).height() + fontMetrics().height() / 4
                   + detailHeight(width - 2 * padding());
        m_heightWidth = width;
    }
    return m_height;
}

QSize Tile::minimumSizeHint() const
{
    const int caption = QFontMetrics(captionFont()).horizontalAdvance(text());
    const int width = std::max(caption, fontMetrics().averageCharWidth() * kDetailChars) + 2 * padding();
    return QSize(width, heightForWidth(width));
}

QSize Tile::sizeHint() const { return minimumSizeHint(); }

void Tile::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style would otherwise draw the caption too, beneath the text painted below.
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
    // QRect's bottom() is the last row inside, hence the + 1: in the 71-pixel tile, 62 - 31 + 1
    // leaves exactly the 32 measured.
    painter.drawText(QRect(inner.left(), top, inner.width(), inner.bottom() - top + 1), kDetailFlags, m_detail);
}

void Tile::keyPressEvent(QKeyEvent *event)
{
    // Enter on the keypad carries KeypadModifier, so that one is ignored; Ctrl+Enter and the like
    // go to the base class.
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
        m_heightWidth = -1;
        updateGeometry();
    }
}
