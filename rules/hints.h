#pragma once

// What every trainer's "&Hinweis" and "Lösungs&weg" share: three hints for
// where the pupil is now, revealed one at a time, and a drawing to go with a
// hint in the graph windows.

#include "helpers/linear.h"
#include "helpers/point.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The three hints, without their "Hinweis k/3: "; the third gives the next step in full.
using HintSteps = std::array<std::string, 3>;

// The same sentence for every press: where nothing is left to do.
HintSteps SameHint(const std::string &sentence);

// Which hint the next press of "&Hinweis" shows: 1, 2, 3, then 3 again; back
// to 1 whenever an answer changes or a new task is set. The hints given since
// stay in view, so that the third does not stand without the first two.
class HintLadder
{
public:
    // The newest hint, "Hinweis 1/3: …" and so on.
    std::string Next(const HintSteps &hints);
    void Restart()
    {
        m_shown = 0;
        m_lines.clear();
    }
    int Shown() const { return m_shown; }
    // The hints given since the last restart, the newest last.
    const std::vector<std::string> &Lines() const { return m_lines; }

private:
    int m_shown = 0;
    std::vector<std::string> m_lines;
};

// A right triangle under a line, in units: from `from` Δx to the right (or left)
// to the corner, then Δy up or down to `to`.
struct SlopeTriangle {
    TPoint from, corner, to;
    std::int32_t dx = 0, dy = 0;
};

// The slope triangle from a point of the line with slope rise/run.
SlopeTriangle TriangleFrom(TPoint from, std::int32_t run, std::int32_t rise);

// What a graph window draws with a hint or a worked solution, in units.
struct Sketch {
    std::vector<TPoint> points;            // to mark
    std::optional<SlopeTriangle> triangle;
    std::optional<Linear> line;            // the solution line
    // Δy is the pupil's to count: the triangle is drawn with Δx written at it only.
    bool riseToCount = false;
};

struct GraphHints {
    HintSteps text;
    std::array<Sketch, 3> sketch;
};
