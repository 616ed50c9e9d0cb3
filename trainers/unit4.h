#pragma once

#include "helpers/linear.h"
#include "helpers/picture.h"
#include "helpers/point.h"
#include "helpers/rational.h"
#include "rules/levels.h"
#include "rules/reveal.h"
#include "trainers/drawingdescription.h"
#include "trainers/graphmode.h"
#include "widgets/form.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Button;
class CloseButton;
class Edit;
class Label;
class Panel;
class PointerSurface;
class HintHelp;
class LevelChoice;
struct Sketch;
struct TrainerEntry;

namespace unit4 {
// The trainer modes. The window title and the caption of the new-task button
// name the mode; each mode is a part of its own (trainers/graphmode.h).
enum class Mode { Graph, Equation, TwoPoints, Proportional };
QString Title(Mode mode);
QString NewTaskCaption(Mode mode);

// Label3 in function-equation mode: the frame around the two fields.
inline const QString kEquationFrame = QStringLiteral("y(x)=") + QString(17, QLatin1Char(' ')) + QStringLiteral("x +");
// Label3 when a slope is read off a line through the origin: the frame around the slope field.
inline const QString kSlopeFrame = QStringLiteral("y(x)=") + QString(17, QLatin1Char(' ')) + QStringLiteral("x");
} // namespace unit4

// The function-graph trainer: a coordinate system drawn on the window, graphs
// to draw by two clicks or to read off.
class TForm4 : public Form
{
    Q_OBJECT
public:
    TForm4();
    // The client area's size, known before the window is made.
    static constexpr QSize kClientSize{980, 635};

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
    // "&Hinweis", "Lösungs&weg" and the label Tipp, right of the drawing area.
    HintHelp *help;
    // "Stufe": the level of the next new task, per mode where there are modes.
    LevelChoice *levelChoice;

    // What a check may show of the solution before everything is right.
    Reveal reveal = Reveal::Solution;

    // The latest click (A, B), the function-equation task's intercept YA, the clicks counted ANZ.
    std::int32_t A = 0, B = 0, C = 0, YA = 0, ANZ = 0;

    // Sets the window up for a mode before it is shown; sets no task.
    void enterMode(unit4::Mode mode);
    // The mode as the window title tells it, and as the new-task button's caption tells it.
    // Whether the mode entered last has a task.
    bool hasTask() const;
    bool titleSays(unit4::Mode mode) const;
    // The trainer of the mode entered last; null before the first.
    const TrainerEntry *trainer() const { return m_trainer; }
    bool buttonSays(unit4::Mode mode) const;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // Sets the given task of that level as the new-task button sets a drawn
    // one; false, and nothing changes, when it is not a task of the mode entered.
    bool setTask(const TrainerTask &task, Level level);
    void FormMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void HinweisClick();
    void LoesungswegClick();

    void pruefen();

    // The drawing that the modes share: a picture painted element by element
    // as it grows; a new coordinate system covers what was drawn before.
    void draw(const picture::Element &element);
    void draw(const std::vector<picture::Element> &elements);
    const picture::Picture &picture() const { return m_picture; }
    // The drawing area filled white with the grid, the axes and their numbers.
    void koordinatensystem();
    // An empty drawing area: nothing painted, nothing in the picture.
    void clearDrawing();
    // The line y = a·x + b across the whole drawing area.
    void drawLine(const Linear &line, picture::Ink ink);
    // The pupil's line and the solution `line` after a check, each when given.
    void drawAnswers(const Linear &line, bool solution, const std::optional<Linear> &pupil);
    // The click mark "x" at a pixel.
    void markClick(int X, int Y);
    // What a hint or a worked solution adds to the drawing.
    void drawSketch(const Sketch &sketch);
    void describe();

private:
    // Where the crosshair stands, and whether on the line to read off.
    QString crosshairText(QPoint at) const;
    QString crosshairName(QPoint at) const;
    // The part of the mode entered last; none before the first.
    GraphMode *m_mode = nullptr;
    const TrainerEntry *m_trainer = nullptr;

    // The key to the two colours, while both lines are shown.
    void drawLegend();
    std::vector<std::unique_ptr<GraphMode>> m_parts;
    picture::Picture m_picture;
};

extern TForm4 *Form4;

namespace unit4 {
using ::TPoint;

// The two clicks of a pair, numbered 1 and 2, and whether each was clicked
// for the current graph-drawing task.
class TClickPair
{
public:
    TPoint &operator[](std::int32_t i) { return m_slots[i - 1]; }
    const TPoint &operator[](std::int32_t i) const { return m_slots[i - 1]; }

    void store(std::int32_t i, TPoint click, bool forTask)
    {
        m_slots[i - 1] = click;
        m_forTask[i - 1] = forTask;
    }
    // A new graph-drawing task: no click is its own yet.
    void newTask() { m_forTask[0] = m_forTask[1] = false; }
    int clickedForTask() const { return int{m_forTask[0]} + int{m_forTask[1]}; }
    // The click is taken back: it no longer belongs to the task.
    void forget(std::int32_t i) { m_forTask[i - 1] = false; }

private:
    TPoint m_slots[2];
    bool m_forTask[2] = {false, false};
};

// A task of proportional functions: y = m·x, to draw by a click or to read off.
struct TOriginLine {
    bool set = false;
    bool drawing = false;
    Rational m;
    // The latest click made for a drawing task.
    std::optional<TPoint> click;
};

// X1: the function-equation task's slope, or the number of the other modes.
// M: the graph-drawing task's slope (its intercept is TForm4::C). Both slopes are
// exact: whole, or p/q at schwer.
extern Rational X1, M;
extern TClickPair P;
// Whether a graph-drawing task and a function-equation task exist. The latter
// ends when graph-drawing mode writes X1 anew.
extern bool GraphTaskSet, EquationTaskSet;
// The two-points task, in units; the same point before the first task.
extern TPoint PointP, PointQ;
extern TOriginLine OriginLine;

// Back to a fresh program's values.
void ResetModule();

// FunctionText as a caption: "y(x) = 3/4 x".
QString LineText(const Linear &line);

// What a graph task shows in its coordinate system when it is set, in the
// window and on a sheet alike: nothing for a graph to draw; the line to read
// off across the grid; the points P and Q; a line through the origin to read off.
std::vector<picture::Element> TaskElements(const GraphTask &task);
std::vector<picture::Element> TaskElements(const ReadGraphTask &task);
std::vector<picture::Element> TaskElements(const TwoPointsTask &task);
std::vector<picture::Element> TaskElements(const ProportionalTask &task);
// What a hint or a worked solution adds: the solution line, the slope
// triangle with its sizes, the points it marks.
std::vector<picture::Element> SketchElements(const Sketch &sketch);
// The coordinate system with these on it.
picture::Picture TaskPicture(const std::vector<picture::Element> &task);
} // namespace unit4
