#include "state/state_files.h"
#include "base/load_values.h"

uint8_t g_trim_loaded;

void trim_loaded_set() { g_trim_loaded = 1; }

// The start states leave the cockpit in its static state.
void apply_cold_dark_state() {}
void apply_engines_running_state() {}

LOAD_VALUES(g_trim_loaded)
