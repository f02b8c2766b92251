/*
 * Keeps, per engine, the wait for the module's own throttle event and the lever's last fraction.
 * The engine index is not checked, so callers must pass 0 or 1.
 */
#include "systems/throttle_lever_entries.h"
#include "base/load_values.h"

#include "sim/key_echoes.h"
#include "systems/throttle_lever_records.h"

uint8_t g_throttle_echo[2];
double g_lever_fraction[2];

void throttle_echo_expect(int engine) { g_throttle_echo[engine] = 1; }

bool throttle_echo_take(int engine) { return take_key_echo(g_throttle_echo[engine]); }

void throttle_lever_fraction_record(int engine, double fraction) { g_lever_fraction[engine] = fraction; }

LOAD_VALUES(g_lever_fraction, g_throttle_echo)
