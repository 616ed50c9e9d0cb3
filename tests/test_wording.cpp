/*
 * Checks with fixed German texts how a button's caption is turned into the name of its shortcut,
 * and how that shortcut enters the sentence for a missing task.
 */
#include "helpers/text.h"
#include "rules/wording.h"

#include <gtest/gtest.h>

namespace {

TEST(AltKey, TheLetterAfterTheAmpersandAsACapital)
{
    // A doubled ampersand is a literal one, so "Rock && &Roll" gives R. Without a letter after a
    // single ampersand the key is empty.
    const struct {
        const char *caption, *key;
    } cases[] = {
        {"&Neu", "Alt+N"},
        {"&Prüfen", "Alt+P"},
        {"Neue &Funktion", "Alt+F"},
        {"Koordinatensystem &löschen", "Alt+L"},
        {"Lösungs&weg", "Alt+W"},
        {"&übernehmen", "Alt+Ü"},
        {"&Ändern", "Alt+Ä"},
        {"Rock && &Roll", "Alt+R"},
        {"Neu", ""},
        {"Neu&", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AltKey(c.caption), c.key) << c.caption;
}

TEST(NoTaskYet, ShownWithTheButtonSpokenWithItsKey)
{
    EXPECT_EQ(NoTaskYet("&Neue Punkte"), "Es gibt noch keine Aufgabe. Drücke zuerst „Neue Punkte“.");
    EXPECT_EQ(NoTaskYetSpoken("&Neu"), "Es gibt noch keine Aufgabe. Drücke Alt+N.");
    EXPECT_EQ(NoTaskYetSpoken("Neuer &Graph"), "Es gibt noch keine Aufgabe. Drücke Alt+G.");
    // Without a shortcut the spoken sentence falls back to the button's name.
    EXPECT_EQ(NoTaskYetSpoken("Neu"), "Es gibt noch keine Aufgabe. Drücke zuerst „Neu“.");
}

} // namespace
