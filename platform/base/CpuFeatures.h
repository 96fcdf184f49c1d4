#pragma once

// Wide pixel loops: a plain SSE2 path wherever the build targets x86-64, and an AVX2
// path compiled on its own (function attribute) and taken only when the processor
// running the program has it. Every wide loop is checked against its one-pixel
// reference in the tests, so a path may be chosen freely.
#if defined(__SSE2__)
#include <immintrin.h>
#define PLATFORM_HAVE_SSE2 1
#if defined(__GNUC__) || defined(__clang__)
#define PLATFORM_HAVE_AVX2_PATH 1
// Marks a function compiled for AVX2; call it only when HasAvx2() says so.
#define PLATFORM_AVX2 __attribute__((target("avx2")))
#endif
#endif

#include <initializer_list>

namespace platform {

// Whether the processor running the program has AVX2; asked once.
inline bool HasAvx2()
{
#if defined(PLATFORM_HAVE_AVX2_PATH)
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

// The ways a pixel loop may run, narrowest first. A kernel maps each to its own
// function; the tests hold every path the processor runs against the one-pixel one.
enum class PixelPath { OnePixel, FourPixels, EightPixels };

// Whether this build and this processor can run a path.
inline bool Runs(PixelPath path)
{
    switch (path) {
    case PixelPath::OnePixel:
        return true;
    case PixelPath::FourPixels:
#if defined(PLATFORM_HAVE_SSE2)
        return true;
#else
        return false;
#endif
    case PixelPath::EightPixels:
        return HasAvx2();
    }
    return false;
}

// The widest path that runs here: what the kernels take outside the tests.
inline PixelPath WidestPath()
{
    for (PixelPath path : {PixelPath::EightPixels, PixelPath::FourPixels}) {
        if (Runs(path))
            return path;
    }
    return PixelPath::OnePixel;
}

} // namespace platform
