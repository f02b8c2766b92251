// What the door items of the ground menu do to the doors.
#pragma once
#include <cstdint>

// A door opens or closes on the ground; in the air it is shut. Returns whether it is now open.
uint8_t door_toggle(int32_t door, bool on_ground);
// A service door opens or closes when `ground` (on the ground, stopped and held); otherwise it is shut.
void service_door_toggle(int32_t door, bool ground);
// Every service door shut and at rest, as the start-up leaves them.
void service_doors_startup_reset();
// A saved door: its flag, and the position one step short of that end, so the door step finishes the move.
void door_restore(int32_t door, uint8_t open);
// A service door a saved connection holds open: asked open and one step short of fully open, so the door
// step finishes the move.
void service_door_restore_open(int32_t door);
