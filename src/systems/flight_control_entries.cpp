/*
 * Sets the held-trim mode and consumes the speed brake's disarm echo for the key handling.
 */
#include "systems/flight_control_entries.h"

#include "sim/key_event_input.h"
#include "systems/flight_controls.h"
#include "systems/speedbrake.h"

void stab_trim_override_hold() { g_trim_mode = TrimMode::kHeldTrim; }

bool speedbrake_own_disarm_returned() { return take_key_echo(g_speedbrake_disarm_echo); }
