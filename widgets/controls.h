#pragma once

#include "helpers/mark.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class QFontMetrics;
class QPainter;

#include <functional>
#include <initializer_list>
#include <vector>

// Small controls placed at fixed pixel positions, each named by its objectName.

// A single-line label that sizes itself to its caption, so that a label laid
// out 1 pixel wide still shows all of its text after every change. A screen
// reader hears the caption with its minus signs spoken (SpokenText); a name
// given after the caption holds until the next caption.
class Label : public QLabel
{
    Q_OBJECT
public:
    Label(QWidget *parent, const char *name, int left, int top, const QString &caption);

    void setCaption(const QString &caption);
    // The same without announcing it: a text that was heard when it first came.
    void setCaptionQuietly(const QString &caption);
    QString caption() const { return text(); }
    // From now on the caption wraps into lines of this width and the label
    // grows downwards instead.
    void setWrapWidth(int width);
    // From now on every caption set is also announced to a screen reader, as
    // it reads once the event is handled (a verdict, an instruction).
    void setAnnounced(bool announced) { m_announced = announced; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitToCaption();

    int m_wrapWidth = 0;
    bool m_announced = false;
};

// A push button that presses only when clicked or by its accelerator: Enter
// in an edit field never presses it.
class Button : public QPushButton
{
    Q_OBJECT
public:
    Button(QWidget *parent, const char *name, int left, int top, int width, int height, const QString &caption);
};

// The close button of a trainer window, with the standard close icon.
class CloseButton : public Button
{
    Q_OBJECT
public:
    CloseButton(QWidget *parent, const char *name, int left, int top, int width, int height, const QString &caption);

protected:
    void showEvent(QShowEvent *event) override;
};

// The background of an answer that a verdict marked right, wrong or as a
// Folgefehler (amber, not red); invalid for Mark::None.
QColor MarkColor(Mark mark);
// The sign at the edge of a marked answer, so that the verdict does not rest on
// colour alone ("✓", "✗"); empty for Mark::None.
QString MarkSign(Mark mark);
// The verdict in words, as a screen reader says it after the answer; empty for Mark::None.
QString MarkWord(Mark mark);
// Draws the mark's sign right-aligned, vertically centred, into `area`.
void DrawMarkSign(QPainter &painter, const QRect &area, Mark mark);
// The width a mark's sign takes at the right edge of a text, its blank included.
int MarkSignWidth(const QFontMetrics &metrics);

// An edit field whose text a verdict can mark right, wrong or as a Folgefehler:
// by its background, by a sign at its right edge and, for a screen reader, by the
// verdict after its name ("linke Seite, Zeile 2, richtig"). The mark goes as
// soon as the pupil changes the text: it belongs to the text it judged. A
// Folgefehler is also the field's accessible description.
//
// Reached by Tab, it selects its text as any field does, but only once a
// screen reader has been told of the new focus, and the field left behind
// drops its selection only then too: a selection that came first would make
// Orca take the field for focused already and never say its name.
class Edit : public QLineEdit
{
    Q_OBJECT
public:
    Edit(QWidget *parent, const char *name, int left, int top, int width, int height);

    void setMark(Mark mark);
    Mark mark() const { return m_mark; }

    // Writes a text of the program's own (a worked solution): set apart from the
    // pupil's work in italics and described as "vom Programm eingetragen", until
    // the text changes. An empty text is nobody's.
    void setProgramText(const QString &text);
    bool filledByProgram() const { return m_byProgram; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void setByProgram(bool byProgram);
    // Selects the text if a Tab brought the focus and nothing was typed since.
    void selectIfTabbedIn();

    Mark m_mark = Mark::None;
    bool m_byProgram = false;
    QString m_ownDescription;
    // What setMark added to the accessible name.
    QString m_spokenMark;
    bool m_selectPending = false;
};

// Enter in one of `fields`, given in reading order, takes the focus to the
// next of them that is shown, as Tab would; in the last one shown it calls
// `last` (the window's check). `context` ends the connections.
void EnterMovesOn(QObject *context, std::vector<Edit *> fields, std::function<void()> last);

// The task as a line of text that a screen reader reaches with Tab and reads
// at its own pace, sign by sign. It lies over the labels that show the task to
// the eye and paints nothing but a focus frame around them; they are hidden
// from a screen reader, so that the task is read once, and mouse presses pass
// through to them.
class TaskText : public QLineEdit
{
    Q_OBJECT
public:
    TaskText(QWidget *parent, const char *name, std::initializer_list<QLabel *> shown);

    // Takes the labels' captions and place anew, after they changed.
    void follow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QList<QLabel *> m_shown;
};

// How a screen reader hears that the program wrote a text.
inline const QString kByProgram = QStringLiteral("vom Programm eingetragen");

// A panel with a raised frame. Presses on it and on its labels stay here and
// never reach the window. A screen reader sees it as a group of controls.
class Panel : public QFrame
{
    Q_OBJECT
public:
    Panel(QWidget *parent, const char *name, int left, int top, int width, int height);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// Tab order of the controls, in the order given.
void SetTabOrder(const std::vector<QWidget *> &controls);
