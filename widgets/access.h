#pragma once

#include <QString>

#include <initializer_list>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QWidget;

// What a screen reader hears of the widget layer beyond names: texts that are
// announced without moving the focus, and the roles our own widgets take.

// The text as a screen reader should speak it, its mathematics in words
// (SpokenForm): for names, descriptions and announcements. The texts on the
// screen stay as they are.
QString SpokenText(const QString &text);
// A text a screen reader reads sign by sign, each sign in its place (SpokenSigns):
// what a line edit holds.
QString SpokenSigns(const QString &text);

// Speaks the text once, as a notification of the widget's window; the focus
// stays where it is. Texts announced while one event is handled are spoken
// together, in order, once that event is done.
void Announce(QWidget *widget, const QString &text);
// The same for a label's caption: what it reads once the event is done, if
// anything, in the place of its latest announcement; a label announced twice
// in one event is spoken once.
void AnnounceCaption(QLabel *label);

// Names a list box and its label by the name and the value chosen, now and at
// every change ("Trainer: Gleichungen"): on Linux a screen reader names the
// box by its label and hears its current text as the box's own name, but
// says no value of its own.
void NameByValue(QComboBox *box, QLabel *label, const QString &name);

// Tab order of a dialog whose controls end in a row of buttons, in reading
// order: the box orders its
// own buttons anew whenever it lays them out, which closes a loop in a chain
// set before, so the whole chain is set each time the dialog is shown, the
// row's buttons in their order on the screen.
void SetDialogTabOrder(QWidget *dialog, std::initializer_list<QWidget *> controls, QDialogButtonBox *row);

// Drops the field's selection without telling a screen reader: Orca says
// "Text ist nicht mehr ausgewählt" for a field the pupil has just left, or for
// one the program writes into, over what matters.
void DeselectQuietly(QLineEdit *edit);
// The same each time the focus leaves the control that holds the field (Qt's
// own: a spin box's, or the field itself).
void QuietWhenLeft(QWidget *focused, QLineEdit *edit);

// Keeps the widget out of a screen reader's way: it is there, but not shown
// to it, as when another control reads the same text.
void HideFromScreenReaders(QWidget *widget);

// Gives our widgets their roles for screen readers (idempotent; every widget
// that needs it calls it on construction).
void UseWidgetRoles();
