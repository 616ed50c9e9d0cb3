// The drawing that the modes of the function-graph window share: the
// coordinate system, lines across the drawing area, click marks, kept as a
// picture that the canvas shows and the spoken description reads.
#include "trainers/unit4.h"

#include "rules/hints.h"
#include "rules/notation.h"
#include "trainers/captions.h"
#include "widgets/picturepainter.h"

using namespace unit4;

void TForm4::draw(const picture::Element &element)
{
    // Painted where it stands now, on top of all, though the picture may hold it already.
    CanvasTarget target(canvas(), font());
    PaintElement(element, target, ScreenStyle(), ScreenTransform());
    m_picture.add(element);
}

void TForm4::draw(const std::vector<picture::Element> &elements)
{
    for (const picture::Element &element : elements)
        draw(element);
}

void TForm4::koordinatensystem() { draw(picture::System{}); }

void TForm4::clearDrawing()
{
    canvas().fillAll();
    m_picture.elements.clear();
}

void TForm4::drawLine(const Linear &line, picture::Ink ink) { draw(picture::Line{ink, line, true}); }

void TForm4::drawLegend()
{
    using picture::Ink;
    if (m_picture.shows(Ink::Pupil) && m_picture.shows(Ink::Solution))
        draw(picture::Legend{{{Ink::Solution, "Lösung"}, {Ink::Pupil, "deine Gerade"}}});
}

void TForm4::drawAnswers(const Linear &line, bool solution, const std::optional<Linear> &pupil)
{
    if (pupil)
        drawLine(*pupil, picture::Ink::Pupil);
    if (solution)
        drawLine(line, picture::Ink::Solution);
    drawLegend();
}

void TForm4::markClick(int X, int Y) { draw(picture::Mark{picture::Spot::OfPixel(TPoint{X, Y})}); }

void TForm4::drawSketch(const Sketch &sketch)
{
    draw(SketchElements(sketch));
    drawLegend();
    describe();
}

std::vector<picture::Element> unit4::TaskElements(const GraphTask &) { return {}; }

std::vector<picture::Element> unit4::TaskElements(const ReadGraphTask &task)
{
    // Across the grid; the grid's points show what the pupil reads off.
    return {picture::Line{picture::Ink::Task, {task.m, Rational(task.c)}, false, picture::Named::GridPoints}};
}

std::vector<picture::Element> unit4::TaskElements(const TwoPointsTask &task)
{
    return {picture::Point{picture::Ink::Task, task.P, "P"}, picture::Point{picture::Ink::Task, task.Q, "Q"}};
}

std::vector<picture::Element> unit4::TaskElements(const ProportionalTask &task)
{
    if (task.drawing)
        return {};
    return {picture::Line{picture::Ink::Task, {task.m, Rational()}, true, picture::Named::FarPoints}};
}

std::vector<picture::Element> unit4::SketchElements(const Sketch &sketch)
{
    std::vector<picture::Element> elements;
    if (sketch.line)
        elements.push_back(picture::Line{picture::Ink::Solution, *sketch.line, true});
    if (const auto &t = sketch.triangle)
        // A Δy left to count is neither written nor spoken.
        elements.push_back(picture::Triangle{t->from, t->corner, t->to, t->dx, t->dy,
                                             "Δx = " + NumberText(std::int64_t{t->dx}),
                                             sketch.riseToCount ? std::string() : "Δy = " + NumberText(std::int64_t{t->dy})});
    picture::Point marked{picture::Ink::Hint, {}, {}};
    for (const TPoint at : sketch.points) {
        marked.at = at;
        elements.emplace_back(marked);
    }
    return elements;
}

picture::Picture unit4::TaskPicture(const std::vector<picture::Element> &task)
{
    picture::Picture shown{{picture::System{}}};
    shown.elements.insert(shown.elements.end(), task.begin(), task.end());
    return shown;
}
