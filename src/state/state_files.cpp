#include "state/state_files.h"
#include "base/load_values.h"

uint8_t g_trim_from_state;

// The start states leave the cockpit in its static state.
void apply_cold_dark_state() {}
void apply_engines_running_state() {}

LOAD_VALUES(g_trim_from_state)
