/*
 * Each function stores one request or position in a system's record; callers must pass an index
 * within its array.
 */
#include "systems/panel_switch_entries.h"

#include "systems/gear.h"
#include "systems/nd_nearby.h"
#include "systems/refuel.h"

void manual_gear_handle_pull(int gear) { g_manual_gear_handle_request[gear] = 1; }

void refuel_valve_switch_move(int32_t tank, uint8_t position) { g_refuel_valve_switch[tank] = position; }

void nd_mode_mismatch_restart(int side) { g_nd_mode_mismatch_timer[side] = 90; }
