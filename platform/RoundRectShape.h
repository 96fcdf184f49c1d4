#pragma once

#include <cstdint>

#include <QtCore/QVarLengthArray>

namespace platform {

// The rows of a rounded rectangle, as the outline and the window region share it.
// The shape covers width × height pixels; its corners are quarter-ellipses of
// ellipseWidth × ellipseHeight (each at most the rectangle's own size). Inset(k) is
// how many pixels are cut from both ends of row k counted from the top, and of row k
// counted from the bottom; rows past the corner rows are full. Mirrored in both
// directions by construction, so all four corners are alike.
class RoundRectShape {
public:
    RoundRectShape(std::int64_t width, std::int64_t height, std::int64_t ellipseWidth, std::int64_t ellipseHeight);

    std::int64_t Width() const { return width_; }
    std::int64_t Height() const { return height_; }
    int CornerRows() const { return int(insets_.size()); }

    std::int64_t Inset(std::int64_t row) const
    {
        const std::int64_t k = row < height_ - 1 - row ? row : height_ - 1 - row;
        return k >= 0 && k < insets_.size() ? insets_[k] : 0;
    }

    // The pixels of row (0-based) lie in [first, last]; empty when first > last, and
    // for rows outside the shape.
    std::int64_t First(std::int64_t row) const { return Inset(row); }
    std::int64_t Last(std::int64_t row) const { return width_ - 1 - Inset(row); }
    bool HasRow(std::int64_t row) const { return row >= 0 && row < height_ && First(row) <= Last(row); }

private:
    std::int64_t width_, height_;
    QVarLengthArray<std::int64_t, 64> insets_;
};

} // namespace platform
