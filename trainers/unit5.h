#pragma once

#include "widgets/form.h"

#include <QString>

#include <cstdint>

class Button;
class CloseButton;
class Edit;
class Label;
class Panel;

namespace unit5 {
// The trainer modes: the menu sets one of these as the window title, and the
// handlers compare the whole title with them.
inline constexpr char SlopeMode[] = "Steigung berechnen";
inline constexpr char InterceptMode[] = "y-Achsenabschnitt berechnen";

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// The slope of intercept mode as a whole number ("2", "-3", "-0") or a fraction
// reduced by search, its sign in the numerator ("-2/3").
QString SlopeText(double M);
} // namespace unit5

// The slope and intercept trainer: two random lattice points P and Q; the pupil
// computes the slope of the line through them, or reads its y-intercept.
class TForm5 : public Form
{
    Q_OBJECT
public:
    TForm5();

    CloseButton *BitBtn1;  // "&Schließen"
    Button *Button1;       // "Alle Eingaben &löschen"
    Button *Button2;       // "&Prüfen"
    Button *Button3;       // "&Neue Punkte"
    Edit *Edit1;           // the answer
    Edit *Edit2, *Edit3;   // numerator and denominator of the difference quotient
    Edit *Edit4, *Edit5, *Edit6, *Edit7, *Edit8;  // work fields, never read
    Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    Panel *Panel1, *Panel2, *Panel3;

    unit5::TPoint P, Q;

    void reset();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FormCreate();

    bool inMode(const char *mode) const { return windowTitle() == QString::fromUtf8(mode); }

private:
    void punkteZiehen();
    void punkteZeigen();
    void steigungPruefen();
    void achsenabschnittZeigen();
};

extern TForm5 *Form5;
