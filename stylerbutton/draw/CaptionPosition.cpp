#include "stylerbutton/draw/CaptionPosition.h"

#include "stylerbutton/draw/RoundToEven.h"

namespace styler {
namespace {

// Rounded expressions are evaluated exactly in the order written, e.g. W/2 − TW/2
// − 1 + OX, then rounded once, ties to even: 21.5 and 22.5 both give 22.
//
//            column (X)                 row (Y)
//   1..3     OX + 1                     1,4,7  OY
//   4..6     I(W/2 − TW/2 − 1 + OX)     2,5,8  I(H/2 − TH/2 − 1 + OY)
//   7..9     I(W − TW − 3 + OX)         3,6,9  I(H − TH − 1 + OY)
//
// The margins are deliberately lopsided (1 left / 3 right, 0 top / 1 bottom).
std::optional<std::int32_t> ColumnX(int column, double W, double TW, std::int32_t OX)
{
    if (column == 0)
        return OX + 1;
    if (column == 1)
        return TryI(W / 2 - TW / 2 - 1 + OX);
    return TryI(W - TW - 3 + OX);
}

std::optional<std::int32_t> RowY(int row, double H, double TH, std::int32_t OY)
{
    if (row == 0)
        return OY;
    if (row == 1)
        return TryI(H / 2 - TH / 2 - 1 + OY);
    return TryI(H - TH - 1 + OY);
}

std::optional<CaptionPoint> Fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

} // namespace

std::optional<CaptionPoint> CaptionPosition(double W, double H, double TW, double TH, std::int32_t Alignment,
                                            std::int32_t OX, std::int32_t OY, QString* error)
{
    if (Alignment < 1 || Alignment > 9)
        return CaptionPoint{};
    const std::optional<std::int32_t> ox = OffsetAsByte(OX);
    if (!ox)
        return Fail(error, QStringLiteral("caption: CaptionOffsetX %1 is outside 0..255").arg(OX));
    const std::optional<std::int32_t> oy = OffsetAsByte(OY);
    if (!oy)
        return Fail(error, QStringLiteral("caption: CaptionOffsetY %1 is outside 0..255").arg(OY));

    const int column = (Alignment - 1) / 3;
    const int row = (Alignment - 1) % 3;
    const std::optional<std::int32_t> x = ColumnX(column, W, TW, *ox);
    const std::optional<std::int32_t> y = RowY(row, H, TH, *oy);
    if (!x || !y)
        return Fail(error, QStringLiteral("caption: position beyond the 32-bit range"));
    return CaptionPoint{*x, *y};
}

} // namespace styler
