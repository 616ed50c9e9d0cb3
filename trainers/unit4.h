#pragma once

#include "helpers/point.h"
#include "trainers/drawingdescription.h"
#include "widgets/form.h"

#include <QString>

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
enum class Mode { Graph, Equation, TwoPoints };
QString Title(Mode mode);
QString NewTaskCaption(Mode mode);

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
    PointerSurface *drawingArea;  // the drawing area, for pointing with the keyboard

    // The latest click (A, B), the function-equation task's intercept YA, the clicks counted ANZ.
    std::int32_t A = 0, B = 0, C = 0, YA = 0, ANZ = 0;

    // Sets the window up for a mode before it is shown; sets no task.
    void enterMode(unit4::Mode mode);
    // The mode as the window title tells it, and as the new-task button's caption tells it.
    bool titleSays(unit4::Mode mode) const;
    bool buttonSays(unit4::Mode mode) const;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FormMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    void koordinatensystem(std::int32_t UGX, std::int32_t OGX, std::int32_t UGY, std::int32_t OGY, std::int32_t AB);
    void pruefen();

private:
    void Zufall();
    // Draws the function-equation task's line; returns it in words.
    QString Geradenzeichnen();
    QColor buttonFace() const;
    // The drawing area's accessible description follows the drawing.
    void describe();

    DrawingDescription m_description;
    // The function of the graph-drawing task, "y(x) = 2x + 1"; empty before the first and in other modes.
    QString m_toDraw;
};

extern TForm4 *Form4;

namespace unit4 {
using ::TPoint;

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

// Back to a fresh program's values.
void ResetModule();

// The equation of the graph-drawing task: "y(x) = -3x + 4", "y(x) = x", "y(x) =  - 2".
QString EquationText(std::int32_t m, std::int32_t c);
} // namespace unit4
