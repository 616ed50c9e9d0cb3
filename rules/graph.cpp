#include "rules/graph.h"

#include "helpers/numtext.h"
#include "helpers/plane.h"

#include <cmath>

namespace {
// How far a clicked point may lie above or below the graph, in units.
constexpr long double kTolerance = 0.2L;
} // namespace

bool OnGraph(std::int32_t m, std::int32_t c, TPoint pixel)
{
    const double x = plane::UnitX(pixel.X), y = plane::UnitY(pixel.Y);
    const double e = static_cast<double>(static_cast<long double>(m) * x + c);
    return std::fabs(static_cast<long double>(e) - y) < kTolerance;
}

std::string PointsVerdict(std::int32_t m, std::int32_t c, TPoint first, TPoint second)
{
    return std::string(OnGraph(m, c, first) ? "Der 1. Punkt ist richtig" : "Der 1. Punkt ist falsch")
           + (OnGraph(m, c, second) ? " und 2. Punkt ist richtig" : " und der 2. Punkt ist falsch");
}

std::string EquationVerdict(const std::string &slope, const std::string &intercept, std::int32_t X1,
                            std::int32_t YA)
{
    return std::string(slope == IntegerText(X1) ? "Die Steigung ist richtig" : "Die Steigung ist falsch")
           + (intercept == IntegerText(YA) ? " und der y-Achsenabschnitt ist richtig"
                                           : " und der y-Achsenabschnitt ist falsch");
}
