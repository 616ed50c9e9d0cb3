#pragma once

#include <QPushButton>

// A large button of the start page: its caption in bold, and under it a
// line of detail that wraps within the tile. Every tile of a width is as
// high as the longest detail `room` needs, so tiles side by side line up
// whatever their details. A screen reader hears the caption as its name and
// the detail as its description. Enter presses it, like Space.
class Tile : public QPushButton
{
    Q_OBJECT
public:
    Tile(QWidget *parent, const char *name, const QString &caption, const QString &room);

    void setDetail(const QString &detail);
    QString detail() const { return m_detail; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont captionFont() const;
    int padding() const;
    // The height of the detail wrapped to `width`, or of the room if higher.
    int detailHeight(int width) const;

    QString m_detail;
    QString m_room;
    // The latest height for width: a layout asks for the same width many times.
    mutable int m_heightWidth = -1;
    mutable int m_height = 0;
    // The caption's width in its font, and the caption it was measured of.
    mutable int m_captionWidth = -1;
    mutable QString m_measuredCaption;
};
