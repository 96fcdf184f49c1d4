#pragma once

namespace styler {

// A division that treats "nothing to share" and "nothing to share it over" alike:
// 0 when either side is 0. The quotient is taken in double precision and then
// narrowed to single precision, which is the precision ramp steps are kept in.
inline float SafeRatio(double Numerator, double Denominator)
{
    if (Numerator == 0 || Denominator == 0)
        return 0.0f;
    return static_cast<float>(Numerator / Denominator);
}

} // namespace styler
