#include "platform/raster/DeviceContext.h"

#include <unordered_map>

namespace platform {

namespace {

// Handles start well above 0 so that 0 (none) and small numbers that a caller
// made up never resolve; they are never reused while the program runs.
constexpr Hdc kFirstDc = 0x2000;

struct DcTable {
    std::unordered_map<Hdc, QImage*> images;
    Hdc next = kFirstDc;
};

DcTable& Table()
{
    static DcTable table;   // UI thread only
    return table;
}

} // namespace

Hdc RegisterDc(QImage* image)
{
    if (!image)
        return 0;
    DcTable& table = Table();
    const Hdc dc = table.next++;
    table.images.emplace(dc, image);
    return dc;
}

void ReleaseDc(Hdc dc)
{
    Table().images.erase(dc);
}

QImage* ImageOf(Hdc dc)
{
    const DcTable& table = Table();
    const auto it = table.images.find(dc);
    return it == table.images.end() ? nullptr : it->second;
}

} // namespace platform
