// Doors and ground items: the thirteen doors (four of them the simulator's exits), the probe and engine
// covers, the service and access doors, the wheel chocks and the gear pins.
#pragma once
#include <cstdint>

#include "controls/ground_items_records.h"

// Start-up reset; with keep_placed the chocks and the probe and engine covers keep their states (a
// cold-and-dark start left from a previous run of the module).
void ground_items_startup_reset(bool keep_placed);

// Each takes an index; one out of range (compared unsigned) does nothing.
void toggle_door(int32_t door);
// A saved door's flag: the door finishes its move from one step short of that end, and the simulator's
// exits follow at once.
void restore_door(int32_t door, uint8_t open);
void ground_toggle_equipment(int32_t cover);
void ground_toggle_service_door(int32_t door);
void ground_toggle_cover(int32_t chock);
void ground_toggle_gear_pin(int32_t pin);

// The exterior model's share, at its step's place in the frame. The radome toggles only while the aircraft may
// be serviced, else it is shut.
void ground_radome_toggle();
// Every cover off unless the aircraft may be serviced, and an engine's or the APU's off while it runs.
void ground_covers_follow();
// Once the simulator has settled: the cones go when the aircraft is not held on the ground at rest, the chocks
// from 0.1 kt or in the air. Each chock then stands in place (60) or not (0). True when a chock holds the wheels.
void ground_cones_follow(bool settled);
bool ground_chocks_follow(bool settled);
// The gear pins slide in by 8 to 50 while fitted and out by 8 once removed; every pin comes out unless the
// aircraft may be serviced.
void ground_gear_pins_step();
