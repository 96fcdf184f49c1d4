#pragma once

#include <cstdint>
#include <span>

#include "platform/Raster.h"
#include "platform/RasterTarget.h"

namespace platform {

// SetDIBitsToDevice onto rows resolved beforehand: for a caller that copies many
// single scan lines to the same image (the four-corner gradient sends one call per
// row), so that the image's own checks run once and not once per row. Every other
// check, and the result, are those of SetDIBitsToDevice on the image.
int SetDIBitsToDevice(const Pixels& target, int xDest, int yDest, std::uint32_t width, std::uint32_t height, int xSrc,
                      int ySrc, std::uint32_t startScan, std::uint32_t lines, std::span<const std::uint8_t> bits,
                      const BitmapInfoHeader& header, std::uint32_t colourUse);

} // namespace platform
