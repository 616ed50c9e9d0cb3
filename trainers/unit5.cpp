#include "trainers/unit5.h"

#include "helpers/chance.h"
#include "helpers/numtext.h"
#include "trainers/captions.h"
#include "helpers/parse.h"
#include "helpers/rounding.h"
#include "widgets/controls.h"

#include <cmath>
#include <cstdlib>
#include <string>

TForm5 *Form5 = nullptr;

namespace {

const QString kSlopeInstruction = QStringLiteral(
    "Rechne den Wert m aus! In den Berechnungsfeldern den Zaehler- und Nennerwert eintragen! (Bruch als 0.25 oder 1/4)");
const QString kInterceptInstruction = QStringLiteral(
    "              Berechne den Wert des y-Achsenabschnittes! Ansatz und Rechnung werden nicht geprueft.");
const QString kNoTask = QStringLiteral("Es gibt noch keine Aufgabe. Zuerst \"Neue Punkte\" anklicken!");

const QString kNumeratorRight = QStringLiteral("Der Zaehler ist richtig.");
const QString kNumeratorWrong = QStringLiteral("Der Zaehler ist falsch.");
const QString kDenominatorRight = QStringLiteral(" Der Nenner ist richtig.");
const QString kDenominatorWrong = QStringLiteral(" Der Nenner ist falsch.");
const QString kSignWrong = QStringLiteral("Das Vorzeichen des Differenzenquotienten ist falsch.");
const QString kSlopeRight = QStringLiteral(" Die Steigung (m) ist richtig.");
const QString kSlopeWrong = QStringLiteral(" Die Steigung ist falsch. m=");
const QString kIntercept = QStringLiteral("                 c = ");

// The denominator search of the slope text gives up here; every run of a task
// is at most 9 in size, so it never gets that far.
constexpr int kDenominatorLimit = 10;
// A product of the slope and its reduced denominator counts as whole below this distance.
constexpr long double kWholeDistance = 0.01L;


// A quotient of two whole numbers, computed in extended precision and stored as a double.
double Quotient(std::int32_t a, std::int32_t b)
{
    return static_cast<double>(static_cast<long double>(a) / static_cast<long double>(b));
}

} // namespace

namespace unit5 {

QString SlopeText(double M)
{
    if (static_cast<long double>(M) - static_cast<long double>(RoundHalfEven(M)) == 0.0L)
        return Caption(FixedText(M, 1, 0));
    int I = 1;
    for (;;) {
        ++I;
        if (I == kDenominatorLimit)
            break;
        const long double product = static_cast<long double>(I) * M;
        if (std::fabs(product - static_cast<long double>(RoundHalfEven(product))) < kWholeDistance)
            break;
    }
    return IntegerCaption(RoundHalfEven(static_cast<long double>(I) * M)) + QStringLiteral("/")
           + IntegerCaption(I);
}

} // namespace unit5

using namespace unit5;

TForm5::TForm5() : Form("Form5", QStringLiteral("Form5"))
{
    setClientSize(842, 480);

    Label1 = new Label(this, "Label1", 384, 48, QStringLiteral("P (    |    )"));
    Label2 = new Label(this, "Label2", 384, 101, QStringLiteral("Q (    |    )"));

    Panel1 = new Panel(this, "Panel1", 0, 392, 840, 80);
    Panel2 = new Panel(this, "Panel2", 306, 168, 203, 103);
    Panel3 = new Panel(this, "Panel3", 264, 168, 287, 96);

    Label4 = new Label(Panel1, "Label4", 8, 19, QStringLiteral("m = "));
    // The message label first, so that the answer field lies above its start in intercept mode.
    Label5 = new Label(Panel1, "Label5", 135, 19, QString());
    Edit1 = new Edit(Panel1, "Edit1", 48, 15, 59, 23);
    Button1 = new Button(Panel1, "Button1", 8, 48, 223, 25, QStringLiteral("Alle Eingaben &löschen"));
    Button2 = new Button(Panel1, "Button2", 240, 48, 75, 25, QStringLiteral("&Prüfen"));
    Button3 = new Button(Panel1, "Button3", 320, 48, 112, 25, QStringLiteral("Neuer &Punkt"));
    BitBtn1 = new CloseButton(Panel1, "BitBtn1", 728, 43, 104, 30, QStringLiteral("&Schließen"));

    Label3 = new Label(Panel2, "Label3", 40, 39, QStringLiteral("m =  "));
    Edit2 = new Edit(Panel2, "Edit2", 92, 12, 54, 23);
    Label6 = new Label(Panel2, "Label6", 91, 32, QStringLiteral("_________"));
    Edit3 = new Edit(Panel2, "Edit3", 92, 57, 54, 23);

    Edit4 = new Edit(Panel3, "Edit4", 15, 18, 94, 23);
    Label7 = new Label(Panel3, "Label7", 120, 24, QStringLiteral("=") + QString(30, QLatin1Char(' ')) + QStringLiteral("|"));
    Edit5 = new Edit(Panel3, "Edit5", 135, 20, 40, 23);
    Edit6 = new Edit(Panel3, "Edit6", 224, 20, 56, 23);
    Edit7 = new Edit(Panel3, "Edit7", 47, 52, 62, 23);
    Label8 = new Label(Panel3, "Label8", 120, 60, QStringLiteral("="));
    Edit8 = new Edit(Panel3, "Edit8", 135, 54, 80, 23);

    SetTabOrder({Button1, Button2, Button3, Edit1, BitBtn1, Edit2, Edit3, Edit4, Edit6, Edit7, Edit8, Edit5});
    setActiveControl(Button1);

    // Edit1's name follows the mode (see the main menu).
    Edit1->setAccessibleName(QStringLiteral("Steigung m"));
    Edit2->setAccessibleName(QStringLiteral("Zähler"));
    Edit3->setAccessibleName(QStringLiteral("Nenner"));
    Edit4->setAccessibleName(QStringLiteral("Ansatz, Zeile 1, links"));
    Edit5->setAccessibleName(QStringLiteral("Ansatz, Zeile 1, Mitte"));
    Edit6->setAccessibleName(QStringLiteral("Ansatz, Zeile 1, rechts"));
    Edit7->setAccessibleName(QStringLiteral("Rechnung, Zeile 2, links"));
    Edit8->setAccessibleName(QStringLiteral("Rechnung, Zeile 2, rechts"));
    for (Edit *edit : {Edit4, Edit5, Edit6, Edit7, Edit8})
        edit->setAccessibleDescription(QStringLiteral("Nebenrechnung, wird nicht geprüft"));
    Label1->setAccessibleDescription(QStringLiteral("Punkt P"));
    Label2->setAccessibleDescription(QStringLiteral("Punkt Q"));
    Label5->setAccessibleDescription(QStringLiteral("Anweisung und Bewertung"));
    Label6->setAccessibleName(QStringLiteral("Bruchstrich"));
    Panel1->setAccessibleName(QStringLiteral("Bedienleiste"));
    Panel2->setAccessibleName(QStringLiteral("Differenzenquotient"));
    Panel3->setAccessibleName(QStringLiteral("Nebenrechnung"));

    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm5::Button3Click);

    FormCreate();
}

void TForm5::FormCreate() { Reseed(); }

void TForm5::reset()
{
    for (Edit *edit : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8})
        edit->clear();
}

void TForm5::Button1Click()
{
    for (Edit *edit : {Edit1, Edit2, Edit3})
        edit->clear();
}

void TForm5::punkteZiehen()
{
    P.X = RandomBelow(11) - 5;
    P.Y = RandomBelow(11) - 5;
    do
        Q.X = RandomBelow(9) - 4;
    while (Q.X == P.X);
    Q.Y = RandomBelow(9) - 4;
}

void TForm5::punkteZeigen()
{
    Label1->setCaption(QStringLiteral("P( ") + IntegerCaption(P.X) + QStringLiteral(" | ") + IntegerCaption(P.Y)
                       + QStringLiteral(" )"));
    Label2->setCaption(QStringLiteral("Q( ") + IntegerCaption(Q.X) + QStringLiteral(" | ") + IntegerCaption(Q.Y)
                       + QStringLiteral(" )"));
}

void TForm5::Button3Click()
{
    reset();
    Edit1->clear();
    if (inMode(SlopeMode)) {
        Label5->setCaption(kSlopeInstruction);
        punkteZiehen();
        punkteZeigen();
    }
    if (inMode(InterceptMode)) {
        Label5->setCaption(kInterceptInstruction);
        punkteZiehen();
        punkteZeigen();
        const double M = Quotient(Q.Y - P.Y, Q.X - P.X);
        const QString S = SlopeText(M);
        Label4->setCaption(QStringLiteral("y(x) = ") + S + QStringLiteral(" x +"));
    }
}

void TForm5::Button2Click()
{
    // Before the first task both points are the origin: there is no line to judge.
    const bool keineAufgabe = Q.X == P.X;
    if (inMode(SlopeMode)) {
        if (keineAufgabe)
            Label5->setCaption(kNoTask);
        else
            steigungPruefen();
    }
    if (inMode(InterceptMode)) {
        if (keineAufgabe)
            Label5->setCaption(kNoTask);
        else
            achsenabschnittZeigen();
    }
}

void TForm5::steigungPruefen()
{
    const std::int32_t rise = Q.Y - P.Y;
    const std::int32_t run = Q.X - P.X;
    std::int32_t F = 0, Z1 = 0, Z2 = 0;

    const std::string answer = Edit1->text().toStdString();
    double E = ParseReal(answer, F);
    // False when the answer is neither a number nor a fraction by position: it has no value, so it is wrong.
    bool lesbar = true;
    if (F != 0) {
        const std::size_t I = !answer.empty() && answer[0] == '-' ? 1 : 0;
        // The denominator digit stands at position I + 3; without a digit from 1 to 9 there is no fraction.
        const std::size_t nenner = I + 2;
        if (answer.size() > nenner && answer[nenner] >= '1' && answer[nenner] <= '9') {
            Z1 = ParseInteger(answer.substr(I, 1), F);
            Z2 = ParseInteger(answer.substr(nenner, 1), F);
            E = I == 0 ? Quotient(Z1, Z2) : Quotient(-Z1, Z2);
        } else {
            lesbar = false;
        }
    }

    const double K = Quotient(rise, run);
    const QString S = Caption(FixedText(static_cast<long double>(rise) / static_cast<long double>(run), 4, 2));

    Z1 = ParseInteger(Edit2->text().toStdString(), F);
    // Magnitudes in 64 bits: the most negative 32-bit number has no 32-bit magnitude.
    if (std::llabs(rise) == std::llabs(static_cast<long long>(Z1)))
        Label5->setCaption(kNumeratorRight);
    else
        Label5->setCaption(kNumeratorWrong);

    Z2 = ParseInteger(Edit3->text().toStdString(), F);
    if (std::llabs(run) == std::llabs(static_cast<long long>(Z2)))
        Label5->setCaption(Label5->caption() + kDenominatorRight);
    else
        Label5->setCaption(Label5->caption() + kDenominatorWrong);

    // A zero denominator field has no quotient whose sign could be judged.
    if (K != 0 && Z2 != 0 && Quotient(Z1, Z2) == -K)
        Label5->setCaption(kSignWrong);

    if (lesbar && K == E)
        Label5->setCaption(Label5->caption() + kSlopeRight);
    else
        Label5->setCaption(Label5->caption() + kSlopeWrong + S);
}

void TForm5::achsenabschnittZeigen()
{
    const std::int32_t rise = Q.Y - P.Y;
    const std::int32_t run = Q.X - P.X;
    const double E = static_cast<double>(static_cast<long double>(P.Y)
                                         - static_cast<long double>(rise) / static_cast<long double>(run) * P.X);
    const QString S = Caption(FixedText(E, 5, 3));
    Label5->setCaption(kIntercept + S);
}
