// Saved state, panel and route files.
#pragma once
#include <cstdint>

extern uint8_t g_trim_from_state;   // a flag, not a code: the loaded state supplied the stabiliser trim

// Modes: 0 ".Save", 1 ".Route" of RTE 1, 2 ".Route" of RTE 2, 3 ".PNL".
void save_state_file(const char* name, int32_t mode);
// A file that cannot be opened changes nothing and gives 0; a loaded one not 0.
int32_t load_state_file(const char* name, int32_t mode);
void apply_cold_dark_state();
void apply_engines_running_state();

// The request handed to a loading thread, by value.
struct LoadRequest {
    int32_t status;
    char name[1024];
    int32_t mode;
};
// Thread procedure: loads request.name in request.mode; leaves the status alone.
int32_t load_state_thread(LoadRequest request);
