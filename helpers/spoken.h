#pragma once

#include <string>

// How a German voice should read the program's mathematics: a screen reader
// says signs by their punctuation names ("Senkrechter Strich", "Schrägstrich",
// "Mittelpunkt"), so the texts handed to it say them in words instead. The
// texts on the screen stay as they are.

// The text in words: a point "(1 | −4)" as "Punkt x gleich 1, y gleich minus 4"
// ("P(1 | −4)" as "P mit x gleich …"), "·" as "mal", a division step ": 32"
// as "geteilt durch 32", a step "| −3x" as "Schritt: minus 3 x", a fraction as
// "19 Neuntel" (denominators up to 12) or "19 durch 31", "Hinweis 1/3" as
// "Hinweis 1 von 3", "Der 1. Punkt" as "Der erste Punkt", "Δx" as "Delta x",
// every minus, "-" or "−", as "minus" (a hyphen stays: "y-Achse") and every
// decimal point as the decimal comma. A text already in words stays as it is.
std::string SpokenForm(const std::string &utf8);

// The same text sign for sign, for a text that a screen reader reads at its
// own pace, character by character: every minus "-" becomes "−", which a voice
// says as "minus", and every decimal point the decimal comma. Each character
// stays in its place, so that offsets into the text keep their meaning.
std::string SpokenSigns(const std::string &utf8);
