// Reading a display snapshot of jexa-sim in frame units: the element is 696 x 521 for the 700 x 525 frame.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

namespace snapshot {

inline uint32_t frame_pixel(plat::gfx::Dc dc, double x, double y) {
    return plat::gfx::dc_pixel(dc, int32_t(x * 696 / 700), int32_t(y * 521 / 525));
}

// The pixels of a frame rectangle that pass the test.
inline int count(plat::gfx::Dc dc, double x0, double y0, double w, double h, bool (*test)(uint32_t)) {
    int n = 0;
    for (double y = y0; y < y0 + h; ++y)
        for (double x = x0; x < x0 + w; ++x) n += test(frame_pixel(dc, x, y));
    return n;
}

}  // namespace snapshot
