/*
 * Defines two per-side flag arrays, initialised to valid data, and registers them.
 */
#include "systems/pfd_source_records.h"
#include "base/load_values.h"

uint8_t g_aoa_failed[2] = {0, 0};
uint8_t g_stall_warn_valid[2] = {1, 1};

LOAD_VALUES(g_aoa_failed, g_stall_warn_valid)
