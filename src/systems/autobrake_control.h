// What the autobrake selector does to the autobrake and RTO states.
#pragma once
#include <cstdint>

// The selector reached `position` (0 RTO, 1 OFF, 2..5 the landing levels): RTO arms after its delay; OFF
// clears every autobrake state; a landing level arms the autobrake when the pedals are released, the aircraft
// is in the air or at idle thrust, an IRS navigates and the system is sound, else it disarms.
void autobrake_selector_moved(uint8_t position);
