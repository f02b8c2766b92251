#include "systems/pfd_source_records.h"

int32_t g_air_data_status[2] = {0, 0};
uint8_t g_aoa_failed[2] = {0, 0};
uint8_t g_stall_warn_valid[2] = {1, 1};
int32_t g_vref_flap = -1;
