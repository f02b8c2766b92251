#include "state/state_files.h"

uint8_t g_trim_from_state = 0;

// The state files and start states are not built yet: the cockpit keeps its static state.
void save_state_file(const char*, int32_t) {}
void load_state_file(const char*, int32_t) {}
void apply_cold_dark_state() {}
void apply_engines_running_state() {}
