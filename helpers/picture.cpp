/*
 * Converts clicked pixels to exact grid coordinates and keeps a drawing's elements in paint order,
 * so that a question about what is visible is answered by replaying that order.
 */
#include "helpers/picture.h"

#include "helpers/plane.h"

#include <algorithm>

namespace picture {
Spot Spot::OfPixel(TPoint pixel)
{
    // Dereferencing is sound because the divisor is 50 and the 64-bit differences cannot overflow;
    // pixel (325, 245) gives (1/2, 1/2).
    return {*Rational::Make(std::int64_t{pixel.X} - plane::kOriginX, plane::kScale),
            *Rational::Make(plane::kOriginY - std::int64_t{pixel.Y}, plane::kScale)};
}

void Picture::add(const Element &element)
{
    if (std::holds_alternative<System>(element))
        elements.clear();
    else if (!std::holds_alternative<Mark>(element)
             && std::find(elements.begin(), elements.end(), element) != elements.end())
        return;
    // A repeated element keeps its first position, since add() returns before reaching here.
    elements.push_back(element);
}

bool Picture::shows(Ink ink) const
{
    bool shown = false;
    for (const Element &element : elements) {
        if (std::holds_alternative<System>(element))
            shown = false;
        else if (const auto *line = std::get_if<Line>(&element); line && line->ink == ink)
            shown = true;
        else if (std::holds_alternative<OriginRay>(element) && ink == Ink::Pupil)
            shown = true;
    }
    return shown;
}
} // namespace picture
