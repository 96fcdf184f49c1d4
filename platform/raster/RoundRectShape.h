#pragma once

#include <cstdint>

#include <QtCore/QVarLengthArray>

namespace platform {

// The rows of a rounded rectangle, as the outline and the window region share it.
// The shape covers width × height pixels; its corners are quarter-ellipses of
// ellipseWidth × ellipseHeight (each at most the rectangle's own size). Inset(row) is
// how many pixels are cut from both ends of a row; it is the same for row k counted
// from the top and from the bottom, so all four corners are alike by construction.
// The insets of the first corner rows are kept; those of a huge corner are computed
// per row on demand, so a huge shape costs nothing until its rows are asked for.
class RoundRectShape {
public:
    RoundRectShape(std::int64_t width, std::int64_t height, std::int64_t ellipseWidth, std::int64_t ellipseHeight);

    std::int64_t Width() const { return width_; }
    std::int64_t Height() const { return height_; }
    // Rows at the top (and as many at the bottom) that are cut at all.
    std::int64_t CornerRows() const { return cornerRows_; }

    std::int64_t Inset(std::int64_t row) const
    {
        const std::int64_t k = row < height_ - 1 - row ? row : height_ - 1 - row;
        if (k < 0 || k >= cornerRows_)
            return 0;
        return k < insets_.size() ? insets_[k] : CornerInset(k);
    }

    // The pixels of a row (0-based) lie in [First, Last]; HasRow is false for an
    // empty span and for rows outside the shape.
    std::int64_t First(std::int64_t row) const { return Inset(row); }
    std::int64_t Last(std::int64_t row) const { return width_ - 1 - Inset(row); }
    bool HasRow(std::int64_t row) const { return row >= 0 && row < height_ && First(row) <= Last(row); }

private:
    std::int64_t CornerInset(std::int64_t k) const;

    std::int64_t width_, height_;
    double a_ = 0, b_ = 0;   // half-axes of the corner ellipse
    std::int64_t cornerRows_ = 0;
    static constexpr int kKept = 64;
    QVarLengthArray<std::int64_t, kKept> insets_;
};

} // namespace platform
