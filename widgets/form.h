#pragma once

#include "widgets/canvas.h"

#include <QDialog>
#include <QMessageBox>

// Moves a window that is about to be shown so that its frame stands centred
// over `over` (the screen when null) and wholly on over's screen, as far as
// it fits: its top-left corner stays on the screen. Before the window was
// first shown its frame is taken to be as thick as over's.
void PlaceOver(QWidget *window, const QWidget *over);
// Where a frame of `size` stands centred over `anchor`, moved as little as
// needed to lie within `available`; where it is larger, its top-left corner
// lies at available's.
QRect CentredWithin(const QSize &size, const QRect &anchor, const QRect &available);

// A message box that opens centred over its parent and wholly on the screen.
class MessageBox : public QMessageBox
{
    Q_OBJECT
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override;
};

// A trainer window: built by hand from fixed geometry, shown modally with
// ShowModal, centred over the window it was opened from and wholly on that
// window's screen, hidden (not destroyed) on close. It offers a canvas for its
// client area and reports mouse presses on the client area (presses on
// controls that take them never arrive) through mouseDown.
class Form : public QDialog
{
    Q_OBJECT
public:
    Form(const char *name, const QString &title);

    // The client area's size.
    void setClientSize(int width, int height);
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
