// What the autobrake selector, the brake pedals and keys and the parking brake do to the brakes' states.
#pragma once
#include <cstdint>

// The selector reached `position` (0 RTO, 1 OFF, 2..5 the landing levels): RTO arms after its delay; OFF
// clears every autobrake state; a landing level arms the autobrake when the pedals are released, the aircraft
// is in the air or at idle thrust, an IRS navigates and the system is sound, else it disarms.
void autobrake_selector_moved(uint8_t position);

// A brake pedal axis from the simulator, unless it is the brakes step's own answer coming back.
void brake_pedal_axis(bool left, int32_t value);
// The brake keys pressed: the ParkingBrake option's set window ends when they released the parking brake, an
// autobrake braking stops and AUTO BRAKE DISARM latches.
void autobrake_brakes_applied(bool parking_brake_released);
// The parking brake set on the ground: an autobrake braking stops and the disarm latches after a second.
void autobrake_parking_brake_set();
// The ParkingBrake option's set window: 10 updates from a set (`set_now`), restarted by a press while it runs.
void parking_brake_window(bool set_now);
