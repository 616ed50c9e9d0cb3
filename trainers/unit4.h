#pragma once

#include "widgets/form.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>

class Button;
class CloseButton;
class Edit;
class Label;
class Panel;
class PointerSurface;

namespace unit4 {
// The trainer modes. The window title carries the mode; some handlers test
// the caption of the new-task button instead, which each mode sets too.
inline const QString kGraphTitle = QStringLiteral("Graph einer lineare Funktion zeichnen");
inline const QString kEquationTitle = QStringLiteral("Funktionsgleichung linearer Funktionen");
inline const QString kTwoPointsTitle = QStringLiteral("Von zwei Punkten zu linearen Funktionen");
inline const QString kNewFunction = QStringLiteral("Neue &Funktion");
inline const QString kNewGraph = QStringLiteral("Neuer &Graph");
inline const QString kNewPoints = QStringLiteral("&Neue Punkte");

// Label3 in function-equation mode: the frame around the two fields.
inline const QString kEquationFrame = QStringLiteral("y(x)=") + QString(17, QLatin1Char(' ')) + QStringLiteral("x +");
} // namespace unit4

// The function-graph trainer: a coordinate system drawn on the window, graphs
// to draw by two clicks or to read off.
class TForm4 : public Form
{
    Q_OBJECT
public:
    TForm4();

    CloseButton *BitBtn1;  // "&Schließen"
    Button *Button1;       // "Koordinatensystem &löschen"
    Button *Button2;       // "&Prüfen"
    Button *Button3;       // new task; its caption names the mode
    Edit *Edit1;           // slope
    Edit *Edit2;           // intercept
    Label *Label1;         // instruction and verdict
    Label *Label2;
    Label *Label3;         // equation
    Panel *Panel1;
    PointerSurface *Zeichenflaeche;  // the drawing area, for pointing with the keyboard

    // The latest click (A, B), the function-equation task's intercept YA, the clicks counted ANZ.
    std::int32_t A = 0, B = 0, C = 0, YA = 0, ANZ = 0;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FormMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    void koordinatensystem(std::int32_t UGX, std::int32_t OGX, std::int32_t UGY, std::int32_t OGY, std::int32_t AB);
    void pruefen();

private:
    void Zufall();
    void Geradenzeichnen();
    QColor ButtonFace() const;

    // What the drawing shows, in words, as the drawing area's accessible
    // description; never more than the picture tells.
    void beschreiben();
    void vergessen();
    bool m_koordinatensystem = false;
    QStringList m_geraden;
    QList<QPoint> m_marken;
    int m_fruehereMarken = 0;
};

extern TForm4 *Form4;

namespace unit4 {
struct TPoint {
    std::int32_t X = 0, Y = 0;
};

// The two clicks of a pair, numbered 1 and 2.
class TClickPair
{
public:
    TPoint &operator[](std::int32_t i) { return m_slots[i - 1]; }
    const TPoint &operator[](std::int32_t i) const { return m_slots[i - 1]; }

private:
    TPoint m_slots[2];
};

// X1: the function-equation task's slope, or the number of the other modes.
// M: the graph-drawing task's slope (its intercept is TForm4::C).
extern std::int32_t X1, M;
extern TClickPair P;

// The equation of the graph-drawing task: "y(x) = -3x + 4", "y(x) = x", "y(x) =  - 2".
QString EquationText(std::int32_t m, std::int32_t c);
} // namespace unit4
