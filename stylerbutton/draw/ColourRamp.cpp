/*
 * Sizes the ramp first, then computes each entry on its own from one shared step, so no error
 * builds up along it.
 */
#include "stylerbutton/draw/ColourRamp.h"

#include <new>
#include <stdexcept>

namespace styler {

bool ColourRamp(std::vector<ColourTriple>& Ramp, std::int32_t N, const ColourTriple& Start, const ColourTriple& End)
{
    if (N < 0)
        return false;
    try {
        // Either allocation failure clears Ramp, so false never leaves it partly sized.
        Ramp.assign(std::size_t(N) + 1, ColourTriple{});
    } catch (const std::bad_alloc&) {
        Ramp.clear();
        return false;
    } catch (const std::length_error&) {
        Ramp.clear();
        return false;
    }
    const RampStep step = RampStepOf(N, Start, End);
    for (std::int64_t i = 0; i <= N; ++i)
        Ramp[std::size_t(i)] = RampEntry(step, Start, i);
    return true;
}

} // namespace styler
