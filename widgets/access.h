#pragma once

#include <QString>

class QLabel;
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

// Keeps the widget out of a screen reader's way: it is there, but not shown
// to it, as when another control reads the same text.
void HideFromScreenReaders(QWidget *widget);

// Gives our widgets their roles for screen readers (idempotent; every widget
// that needs it calls it on construction).
void UseWidgetRoles();
