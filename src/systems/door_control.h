// What the door items of the ground menu do to the doors.
#pragma once
#include <cstdint>

// A door opens or closes on the ground; in the air it is shut. Returns whether it is now open.
uint8_t door_toggle(int32_t door, bool on_ground);
