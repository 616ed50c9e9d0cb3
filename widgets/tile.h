#pragma once

#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <utility>
#include <vector>

class QPainter;

// The kind of task a tile's small picture shows.
enum class TilePicture { Equation, Table, DrawGraph, ReadGraph, TwoPoints, Proportional, Slope, Intercept };

// A large button of the start page: a small picture of its kind of task at
// the left, and beside it three lines that never wrap: the caption, a row
// kept for how sure the pupil is (masteryRect), and the day's record at a
// glance. A screen reader hears the caption as its name and the record's full
// sentence as its description. Enter presses it, like Space.
//
// It draws its frame and picture itself in the window's one font: the start
// page is the first thing the program paints, and a style's button frames and
// a second font cost more than the rest of the page.
class Tile : public QPushButton
{
    Q_OBJECT
public:
    Tile(QWidget *parent, const char *name, const QString &caption, TilePicture picture);

    // The record at a glance ("Heute 5 · 3 auf Anhieb") and as a sentence.
    void setDetail(const QString &glance, const QString &sentence);
    QString detail() const { return m_detail; }
    QString glance() const { return m_glance; }
    TilePicture picture() const { return m_picture; }

    // The width the three lines need, the widest glance given room for.
    int textWidth() const;
    // Where the picture, the three lines and the row of mastery are drawn.
    QRect pictureRect() const;
    QRect lineRect(int line) const;
    QRect masteryRect() const { return lineRect(1); }

    // How a task ended, for its segment in the row of mastery: each with its
    // own colour and fill, so that they are told apart without colour too.
    enum class Segment { RightAtOnce, RightLater, WithSolution, Open };
    // The latest tasks, oldest first (at most kSegments), the sentence a
    // screen reader hears for them after the record's, and the text beside them.
    void setLatest(const std::vector<Segment> &segments, const QString &spoken, const QString &line);
    const std::vector<Segment> &segments() const { return m_segments; }
    QString latestLine() const { return m_line; }
    static constexpr int kSegments = 10;
    // Where the segment `index` is drawn, for tests of its pixels.
    QRect segmentRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The sizes that follow from the font, worked out once per font: a
    // layout asks for them many times before the first paint.
    struct Metrics {
        int padding = -1, lineHeight = 0, textWidth = 0;
    };
    const Metrics &metrics() const;
    int padding() const { return metrics().padding; }
    int lineHeight() const { return metrics().lineHeight; }

    void describe();
    void paintLatest(QPainter &p, const QColor &ink, const QColor &base) const;

    TilePicture m_picture;
    QString m_detail, m_glance;
    std::vector<Segment> m_segments;
    QString m_spoken, m_line;
    mutable Metrics m_metrics;
};

// A button of the start page, drawn as the tiles are: a plain frame instead
// of the style's bevel, which costs more to draw than the page's own text.
class PageButton : public QPushButton
{
    Q_OBJECT
public:
    PageButton(QWidget *parent, const char *name, const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A heading of the start page; a screen reader hears it as a heading.
class Heading : public QLabel
{
    Q_OBJECT
public:
    Heading(QWidget *parent, const char *name, const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The start page's order: headings and full-width rows across the page, and
// the tiles under each heading in a grid of two to four columns, as many as
// the width gives room for at the tiles' least width (one, only where two do
// not fit). Tiles of a row are equally wide and use the page's whole width.
class TileLayout : public QLayout
{
    Q_OBJECT
public:
    explicit TileLayout(QWidget *parent);
    ~TileLayout() override;

    // A heading or another row across the page, or a tile.
    void addRow(QWidget *widget);
    void addRow(QLayout *layout);
    void addTile(QWidget *tile);

    // The columns at the width of the page's contents.
    int columnsFor(int width) const;
    int columns() const { return columnsFor(contentsRect().width()); }

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;

private:
    struct Entry {
        QLayoutItem *item;
        bool tile;
    };
    // Lays the entries out in `rect`, moving them when `place`, each tile
    // `extra` higher than it needs; the height used.
    int arrange(const QRect &rect, bool place, int extra = 0) const;
    int tileRows(int width) const;
    int tileWidth() const;

    std::vector<Entry> m_entries;
    // Until the next invalidate(): the widest tile's least width, and the
    // heights for the widths asked lately (width, height): the size hint and
    // the least size ask for two widths in turn, and a scroll area for more.
    mutable int m_tileWidth = -1;
    mutable std::vector<std::pair<int, int>> m_heights;
};
