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

// The ways a scan line's pixels can be copied: SetDIBitsToDevice takes the widest
// the processor has. Each reads at most `readable` bytes from src, and never past
// 3·count bytes when readable allows no more.
enum class BgrCopyPath { OnePixel, FourPixels, EightPixels };

// Copies count pixels stored blue, green, red from src to dst as 0xffRRGGBB through
// one given path, so that tests can hold the paths against each other. False,
// copying nothing, when the processor lacks it. readable ≥ 3·count.
bool CopyBgrPixelsVia(BgrCopyPath path, QRgb* dst, const std::uint8_t* src, std::int64_t count, std::int64_t readable);

} // namespace platform
