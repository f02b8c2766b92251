// The annunciator lights that can be pressed, each lens with the command that presses it and the press timer
// its owner keeps (-1 idle, 0 or more while the lens is held in). The Miscellaneous panel writes them all.
#pragma once
#include <cstdint>
#include <span>

struct VcLens {
    int32_t command;
    const char* name;
    const int32_t* timer;
};
constexpr int kVcLensCount = 167;

std::span<const VcLens, kVcLensCount> vc_lenses();
