// A latch with a dead band: it sets when `set` holds, clears when `clear` holds, and between the two keeps
// what it was, so a value hovering at one threshold does not make it flicker.
#pragma once
#include <cstdint>

inline void hysteresis(uint8_t& latch, bool set, bool clear) {
    if (set) latch = 1;
    else if (clear) latch = 0;
}
