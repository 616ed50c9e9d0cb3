#pragma once

#include "widgets/canvas.h"

#include <QDialog>

// A trainer window: built by hand from fixed geometry, shown modally with
// ShowModal, hidden (not destroyed) on close. It offers a canvas for its
// client area and reports mouse presses on the client area (presses on
// controls that take them never arrive) through mouseDown.
class Form : public QDialog
{
    Q_OBJECT
public:
    Form(const char *name, const QString &title);

    // The client area's size.
    void setClientSize(int width, int height);
    // Shown at this screen position instead of centred on the screen.
    void placeAt(int left, int top);
    // The control that has the focus when the window is first shown.
    void setActiveControl(QWidget *control);

    // Shows the window and returns when it is closed again.
    int ShowModal();
    // Repaints at once; every drawing on the canvas is gone.
    void Refresh();

    // Speaks the text once through a screen reader; the focus stays (see Announce).
    void announce(const QString &text);

    Canvas &canvas() { return m_canvas; }

    // A press of the left mouse button at a client pixel, as a keyboard
    // pointer reports it; it arrives through mouseDown like a real one.
    void pressAt(QPoint at);

Q_SIGNALS:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // Every drawing on the canvas is gone: by Refresh or by showing the window anew.
    void erased();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Canvas m_canvas;
};
