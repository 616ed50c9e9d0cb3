#pragma once

#include <QPushButton>

#include <vector>

// A large button of the start page: its caption in bold, and under it a
// line of detail that wraps within the tile. Every tile of a width is as
// high as the longest detail `room` needs, so tiles side by side line up
// whatever their details. A screen reader hears the caption as its name and
// the detail as its description. Enter presses it, like Space. Under the
// detail, the latest tasks stand as a row of small segments, one per task,
// oldest first, and a line of how sure the pupil is.
class Tile : public QPushButton
{
    Q_OBJECT
public:
    Tile(QWidget *parent, const char *name, const QString &caption, const QString &room);

    void setDetail(const QString &detail);
    QString detail() const { return m_detail; }

    // How a task ended, for its segment: each with its own colour and fill,
    // so that they are told apart without colour too.
    enum class Segment { RightAtOnce, RightLater, WithSolution, Open };
    // The latest tasks, oldest first (at most kSegments), the sentence a
    // screen reader hears for them, and the line under them.
    void setLatest(const std::vector<Segment> &segments, const QString &spoken, const QString &line);
    const std::vector<Segment> &segments() const { return m_segments; }
    QString latestLine() const { return m_line; }
    static constexpr int kSegments = 10;
    // Where the segment `index` is drawn, for tests of its pixels.
    QRect segmentRect(int index) const;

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

    int segmentsTop() const;
    void describe();

    QString m_detail;
    QString m_room;
    std::vector<Segment> m_segments;
    QString m_spoken, m_line;
    // The latest height for width: a layout asks for the same width many times.
    mutable int m_heightWidth = -1;
    mutable int m_height = 0;
    // The caption's width in its font, and the caption it was measured of.
    mutable int m_captionWidth = -1;
    mutable QString m_measuredCaption;
};
