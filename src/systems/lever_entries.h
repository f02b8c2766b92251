// The crew's flap, gear and speed brake levers moved by the cockpit controls and the simulator's key events;
// what each position then does is the systems' steps'.
#pragma once
#include <cstdint>

// The flap lever at detent 0 (UP) .. 8 (40).
void flap_lever_move(uint8_t detent);
// The gear lever down (1) or up (0).
void gear_lever_move(uint8_t down);
// The speed brake lever at position: 0 down, 35 armed, above that the travel toward up.
void speedbrake_lever_move(int32_t position);
// The speed brake armed for landing, or disarmed.
void speedbrake_arm_set(bool armed);
