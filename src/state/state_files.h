// Saved state, panel and route files.
#pragma once
#include <cstdint>

extern uint8_t g_trim_from_state;   // the loaded state supplied the stabiliser trim

void save_state_file(const char* name, int32_t mode);
// mode 0 ".Save", 1 and 2 ".Route" of RTE 1 or RTE 2, 3 ".PNL"; a file that cannot be opened changes nothing.
void load_state_file(const char* name, int32_t mode);
void apply_cold_dark_state();
void apply_engines_running_state();
