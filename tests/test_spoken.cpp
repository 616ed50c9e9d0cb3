#include "helpers/spoken.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *text, *spoken;
};

TEST(SpokenForm, MathematicsInWords)
{
    const Case cases[] = {
        // Points, bare, named and where the sentence names them already.
        {"(1 | \u22124)", "Punkt x gleich 1, y gleich minus 4"},
        {"Gerade durch (0 | -4) auf der y-Achse und (1 | \u22121)",
         "Gerade durch Punkt x gleich 0, y gleich minus 4 auf der y-Achse und Punkt x gleich 1, y gleich minus 1"},
        {"Die Punkte sind P( 2 | 3 ) und Q( \u22121 | 0 )",
         "Die Punkte sind P mit x gleich 2, y gleich 3 und Q mit x gleich minus 1, y gleich 0"},
        {"Punkt markiert bei (\u22120.5 | 1/2)", "Punkt markiert bei x gleich minus 0,5, y gleich ein Halb"},
        // Fractions: small denominators by name, others with "durch".
        {"x = \u221219/9", "x = minus 19 Neuntel"},
        {"m = 19/31", "m = 19 durch 31"},
        {"1/3 und 5/12 und 7/1", "ein Drittel und 5 Zwölftel und 7 durch 1"},
        // Steps, products and divisions.
        {": 32", "geteilt durch 32"},
        {":(-4)", "geteilt durch minus 4"},
        {"5x + 3 = 2x \u2212 4   | \u22122x", "5 x + 3 = 2 x minus 4 Schritt: minus 2 x"},
        {"| :3", "Schritt: geteilt durch 3"},
        {"3/2 \u00b7 1 + c", "3 Halbe mal 1 + c"},
        {"Setze P (1 | \u22121) in y = m \u00b7 x + c ein.", "Setze P mit x gleich 1, y gleich minus 1 in y = m mal x + c ein."},
        {"\u22122\u00b7(\u22122)\u00b3 \u2212 5\u00b7((\u22121) + 2)",
         "minus 2 mal (minus 2) hoch 3 minus 5 mal (minus 1 + 2)"},
        {"2 \u2212 (\u22121) = 3", "2 minus minus 1 = 3"},
        {"y(x) = -0.667x + c", "y von x = minus 0,667 x + c"},
        // The lines of schwer: a fraction's slope.
        {"Neue Funktion: y(x) = -3/4 x + 2", "Neue Funktion: y von x = minus 3 Viertel x + 2"},
        {"m = \u22125/3: Gehe von dort 3 nach rechts und 5 nach unten.",
         "m = minus 5 Drittel: Gehe von dort 3 nach rechts und 5 nach unten."},
        // The signs a pupil types, and hyphens that stay.
        {"12x - 5 = -12x + 1", "12 x minus 5 = minus 12 x + 1"},
        {"3x-4", "3 x minus 4"},
        {"5-x+2y\u00b2", "5 minus x+2 y hoch 2"},
        {"der y-Achsenabschnitt, den Zaehler- und Nennerwert, x-, y-Werte",
         "der y-Achsenabschnitt, den Zaehler- und Nennerwert, x-, y-Werte"},
        {"-", "minus"},
        // Hint counts and ordinal numbers.
        {"Hinweis 1/3: Bringe alle x nach links.", "Hinweis 1 von 3: Bringe alle x nach links."},
        {"Der 1. Punkt ist richtig und der 2. Punkt ist falsch",
         "Der erste Punkt ist richtig und der zweite Punkt ist falsch"},
        {"Sieh dir den 2. Punkt an.", "Sieh dir den zweiten Punkt an."},
        {"Die Lösung ist x = 2. Prüfe sie.", "Die Lösung ist x = 2. Prüfe sie."},
        {"Term 2 ist 2y\u00b2. Zeile 1: x = 3.", "Term 2 ist 2 y hoch 2. Zeile 1: x = 3."},
        // The terms of leicht and schwer, as the window's head and the hints write them.
        {"3x -2y", "3 x minus 2 y"},
        {"8-x+2y", "8 minus x+2 y"},
        {"2(x-y)\u00b2 +3x", "2(x minus y) hoch 2 +3 x"},
        {"-1x\u00b2-(y-3)", "minus 1 x hoch 2 minus (y minus 3)"},
        {"2\u00b7(3 \u2212 (\u22122))\u00b2 + 3\u00b73", "2 mal (3 minus minus 2) hoch 2 + 3 mal 3"},
        {"= \u22121\u00b79 \u2212 (\u22125) = \u22129 + 5 = \u22124", "= minus 1 mal 9 minus minus 5 = minus 9 + 5 = minus 4"},
        {"Term 1 ist -1(x-y)\u00b2 -5x, Term 2 ist 2x\u00b2-(y+4).",
         "Term 1 ist minus 1 (x minus y) hoch 2 minus 5 x, Term 2 ist 2 x hoch 2 minus (y+4)."},
        // Hyphens between words stay, also after a letter alone.
        {"E-Mail, x-y-Ebene", "E-Mail, x-y-Ebene"},
        // A worked solution, a line a sentence, and its solution set.
        {"L\u00f6sungsweg:\n2x = 4   | :2\nx = 2\nL = {2}", "L\u00f6sungsweg: 2 x = 4 Schritt: geteilt durch 2. x = 2. L = Menge aus 2"},
        {"L = { }", "L = leere Menge"},
        // Greek letters.
        {"\u0394x = 3, \u0394y/\u0394x = 2", "Delta x = 3, Delta y durch Delta x = 2"},
        // Numbers and sentences that need no words.
        {"Heute: 3 Aufgaben, 2.5 Punkte", "Heute: 3 Aufgaben, 2,5 Punkte"},
        {"/tmp/Quadrilo/fortschritt.sqlite", "/tmp/Quadrilo/fortschritt.sqlite"},
        {"", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SpokenForm(c.text), c.spoken) << c.text;
        // Said twice, it says the same: texts pass through more than one reader.
        EXPECT_EQ(SpokenForm(c.spoken), c.spoken) << c.spoken;
    }
}

TEST(SpokenSigns, EverySignKeepsItsPlace)
{
    const Case cases[] = {
        {"5x + 30", "5x + 30"},
        {"-2x", "\u22122x"},
        {":(-4)", ":(\u22124)"},
        {"x = -0.5", "x = \u22120,5"},
        {"y-Achse", "y-Achse"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SpokenSigns(c.text), c.spoken) << c.text;
}

} // namespace
