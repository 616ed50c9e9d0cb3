#pragma once

#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>

class Form;

// A transparent layer over a window's drawing area that lets the keyboard
// point on a grid of `unit` pixels around `home`: the arrow keys move a
// crosshair to the next grid line, with Shift by a tenth of a unit, Home
// brings it back home, and Space or Enter presses the left mouse button of
// the window at the crosshair (the window's mouseDown). Mouse presses pass through to the window
// beneath. The crosshair is painted on the screen
// only, never onto the window's canvas, and only while the layer has the focus.
// Given a way to say a position, it tells a screen reader where the crosshair
// came to rest and which point Space or Enter marked. Backspace asks the
// window to take back the point marked last.
class PointerSurface : public QWidget
{
    Q_OBJECT
public:
    // `area` in the window's coordinates; the crosshair starts at `home`
    // whenever the window is shown anew.
    PointerSurface(Form *window, const char *name, const QRect &area, QPoint home, int unit);

    // The crosshair's pixel, in the parent's coordinates.
    QPoint position() const { return m_position; }

    // How a position is spoken ("(1 | −0,5)"). With it, the surface announces
    // the crosshair's position once the arrow keys have rested for
    // kRestMilliseconds, and "Punkt markiert bei …" on Space or Enter.
    void setSpokenPosition(std::function<QString(QPoint)> text);
    static constexpr int kRestMilliseconds = 300;
    // Why Space or Enter marks no point now (already two, say), spoken
    // instead of the press; empty when a press is welcome.
    void setRefusal(std::function<QString()> refusal) { m_refusal = std::move(refusal); }

    // The keys of the surface, in words for a screen reader.
    static QString KeysText();
    // What the picture shows, then the keys: for the window's help on F1, not
    // on every focus, where the name says where the crosshair is.
    void describe(const QString &picture);
    QString description() const { return m_description; }
    // What the picture shows, without the keys.
    QString picture() const { return m_picture; }

Q_SIGNALS:
    // The crosshair went elsewhere, by a key or by showing the window anew.
    void moved(QPoint to);
    // Backspace: the pupil takes back the point marked last.
    void takeBack();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void moveTo(QPoint to);
    // The next grid line from the crosshair in a direction (+1 or -1), on each axis.
    int nextLineX(int direction) const;
    int nextLineY(int direction) const;

    Form *m_window;
    QPoint m_home;
    QPoint m_position;
    int m_unit;
    std::function<QString(QPoint)> m_spokenPosition;
    QString m_description, m_picture;
    std::function<QString()> m_refusal;
    // Runs from the latest key move to the rest.
    QTimer m_rest;
};
