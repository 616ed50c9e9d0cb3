#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStaticText>
#include <QString>

#include <optional>

class QWidget;

// The drawing surface of a window's client area. Handlers draw on it at any
// time; the picture is kept in a backing image that the window's paint event
// copies to the screen. Lines are 1 pixel wide and never antialiased, so they
// hit exactly the pixels that their end points name (both ends included).
class Canvas
{
public:
    explicit Canvas(QWidget *owner);

    void setPenColor(const QColor &color) { m_penColor = color; }
    QColor penColor() const { return m_penColor; }
    // Qt::SolidLine or Qt::DotLine.
    void setPenStyle(Qt::PenStyle style) { m_penStyle = style; }
    Qt::PenStyle penStyle() const { return m_penStyle; }
    void setBrushColor(const QColor &color) { m_brushColor = color; }
    QColor brushColor() const { return m_brushColor; }

    // Fills the whole client area with the brush colour.
    void fillAll();
    // Outline in the pen colour, inside in the brush colour; the right and
    // bottom edges are x2 - 1 and y2 - 1.
    void rectangle(int x1, int y1, int x2, int y2);
    // Lines (lineTo, rectangle outlines, dots) set only the client pixels
    // inside `area` from now on; an invalid rectangle lets them reach everywhere.
    void setLineClip(const QRect &area) { m_lineClip = area; }
    void moveTo(int x, int y) { m_penPos = QPoint(x, y); }
    void lineTo(int x, int y);
    // A filled disc in the pen colour around (x, y), `radius` pixels from its
    // centre to its edge; the pen position stays.
    void dot(int x, int y, int radius);
    // The text's top-left corner lies at (x, y); the background stays as it is.
    void textOut(int x, int y, const QString &text);

    // Forgets every drawing: the window shows its background again.
    void erase();

    // The colour shown at a client pixel (transparent where nothing was drawn).
    QColor pixelColor(int x, int y) const;
    // The client pixel whose drawing covers the device pixel at a position
    // (in client coordinates, fractional above a device pixel ratio of 1).
    QPoint clientPixel(QPointF position) const;
    // The window calls this when it paints the picture.
    void painted() { m_allChanged = false; }
    // The backing image, in device pixels.
    const QImage &image() const;

private:
    void ensureImage();
    void settle(QRect spared = QRect()) const;
    void changed(const QRect &area);
    void changedAll();
    void plotLine(QPoint from, QPoint to);

    QWidget *m_owner;
    // The image and a fill of all of it that is still to be carried out.
    mutable QImage m_image;
    mutable std::optional<QColor> m_pendingFill;
    QColor m_penColor = Qt::black;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    QColor m_brushColor;
    QPoint m_penPos;
    QRect m_lineClip;
    bool m_allChanged = false;
    // Laid-out texts of textOut, for the font they were laid out in.
    QHash<QString, QStaticText> m_texts;
    QFont m_textFont;
};
