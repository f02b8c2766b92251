// What a cockpit control asks of a system whose step also moves the control's record: the manual gear
// extension handles, the exterior fueling panel's valve switches and the ND mode's mismatch count.
#pragma once
#include <cstdint>

// A manual extension handle pulled: the gear step draws it out and releases the uplock at full travel.
void manual_gear_handle_pull(int gear);
// A refuel valve switch moved to position (0 closed, 1 open).
void refuel_valve_switch_move(int32_t tank, uint8_t position);
// A new ND mode selected: the mismatch alert waits its full count again.
void nd_mode_mismatch_restart(int side);
