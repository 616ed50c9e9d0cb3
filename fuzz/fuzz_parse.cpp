#include "helpers/parse.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool PositionInRange(int pos, std::size_t len)
{
    if (pos == 0 || pos == 256)
        return true;
    return pos >= 1 && static_cast<std::size_t>(pos) <= len + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);

    int pos = -1;
    const std::int32_t whole = ParseInteger(text, pos);
    if (!PositionInRange(pos, size) || (pos != 0 && whole != 0))
        std::abort();
    if (size > 255 && pos != 256)
        std::abort();

    pos = -1;
    const double real = ParseReal(text, pos);
    if (!PositionInRange(pos, size) || (pos != 0 && real != 0.0) || !std::isfinite(real))
        std::abort();
    if (size > 255 && pos != 256)
        std::abort();

    return 0;
}
