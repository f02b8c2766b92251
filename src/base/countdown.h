// Update countdowns: -1 idle; the owning step counts a running one (0 or more) down by 1 per update.
#pragma once
#include <cstdint>

// Counts a running countdown down; true on the update on which it reaches 0.
inline bool countdown_tick(int32_t& timer) {
    if (timer < 0) return false;
    return --timer == 0;
}
