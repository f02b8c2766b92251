// Saved state, panel and route files.
#pragma once
#include <cstdint>

extern uint8_t g_trim_from_state;   // the loaded state supplied the stabiliser trim

void save_state_file(const char* name, int32_t mode);
