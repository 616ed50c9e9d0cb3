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

// A question with two answers, the first the default, the second Escape's:
// the box and its buttons named for tests (`name`, `yesName`, `noName`).
// Whether the first was chosen.
struct Answer {
    QString caption;  // with its accelerator, "&Weiter"
    const char *name;
};
bool AskYesOrNo(QWidget *parent, const QString &title, const QString &text, const QString &details,
                const char *name, const Answer &yes, const Answer &no);
#include <QList>
#include <QString>

#include <functional>

class QAbstractButton;
class Label;

// A trainer window: built by hand from fixed geometry, shown modally with
// ShowModal, centred over the window it was opened from and wholly on that
// window's screen, hidden (not destroyed) on close. It offers a canvas for its
// client area and reports mouse presses on the client area (presses on
// controls that take them never arrive) through mouseDown.
//
// For a screen reader it says where the pupil is: each time it opens, its
// title and its task (or how to set one), and on F1 the task, the latest
// instruction or verdict, the tip and the keys, from its briefing.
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

    // What the window says of itself, asked afresh each time.
    struct Briefing {
        QString task;            // the task in words; empty before the first
        QString noTaskYet;       // said in place of the task before the first
        QString latest;          // the instruction or verdict on display
        QString tip;
        QString moving;  // how the keys move about the window, in sentences
        QList<QAbstractButton *> buttons;  // named with their Alt keys
        QList<QAbstractButton *> next;     // the keys of the next step, said first
        QString picture;  // what a drawing shows, after everything else
    };
    void setBriefing(std::function<Briefing()> briefing);
    // What a screen reader hears when the window opens, and on F1; nothing
    // without a briefing. F1 says first the task, the latest verdict and the
    // keys of the next step, in a few seconds, then the tip, all keys and the picture.
    QString openingText() const;
    QString helpText() const;

    Canvas &canvas() { return m_canvas; }

    // Where the pupil stands in a walk through tasks due again ("Wiederholung:
    // Aufgabe 2 von 4"): a label of its own, at `placeWalk`'s corner, and the
    // first words the window says when it opens; empty hides it.
    void setWalk(const QString &text);
    QString walk() const { return m_walkText; }
    // The label's top-left corner, where the window leaves room for it.
    void placeWalk(QPoint at);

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
    void changeEvent(QEvent *event) override;

private:
    // The task, or how to set one.
    QString taskSentence(const Briefing &briefing) const;

    Canvas m_canvas;
    std::function<Briefing()> m_briefing;
    Label *m_walk = nullptr;  // made when first needed
    QString m_walkText;
    QPoint m_walkAt{8, 4};
    // Shown anew and not yet active: the opening is still to be said.
    bool m_opening = false;
};
