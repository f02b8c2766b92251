// What the thrust lever commands ask of the mirror's lever records (kTokThrottle1, kTokThrottle2).
#pragma once
#include <cstdint>

// The third records hold the module's own answer for the next two refreshes.
void thrust_lever_tokens_hold(int32_t engine);
// The second records refresh at the next step even after the start-up.
void thrust_lever_tokens_refresh(int32_t engine);
