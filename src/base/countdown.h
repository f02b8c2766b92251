// Update timers: -1 idle, a running one (0 or more) counted down by 1 per update by its owner's step. The
// module's timers act at one of four moments; each has its one function here.
#pragma once
#include <cstdint>

constexpr int32_t kTimerIdle = -1;

// Counts a running countdown down; true on the update on which it reaches 0.
inline bool countdown_step(int32_t& timer) {
    if (timer < 0) return false;
    return --timer == 0;
}

// A countdown that acts one update after it has reached 0, and goes idle then.
inline bool countdown_then_idle(int32_t& timer) {
    if (timer != 0) {
        if (timer > 0) --timer;
        return false;
    }
    timer = kTimerIdle;
    return true;
}

// A timer that holds something until it runs out: counts a running one down and answers whether it is
// negative afterwards (an idle timer has run out).
inline bool timer_run_out(int32_t& timer) {
    if (timer >= 0) --timer;
    return timer < 0;
}

// The same one update later: true when the timer had run out before this update; otherwise it counts down,
// but only while `counting` (a control standing where it holds its timer does not).
inline bool timer_was_out(int32_t& timer, bool counting = true) {
    if (timer < 0) return true;
    if (counting) --timer;
    return false;
}
