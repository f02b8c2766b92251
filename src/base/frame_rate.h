// The simulator's update rate, which every frame-counting timer is measured in.
#pragma once

#include <cstdint>

// The simulator steps the module this many times a second.
inline constexpr int32_t kFramesPerSecond = 18;

constexpr double frames_to_seconds(double frames) { return frames / kFramesPerSecond; }
