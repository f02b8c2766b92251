#include "systems/pfd_source_records.h"

int32_t g_air_data_status[2] = {0, 0};
uint8_t g_aoa_failed[2] = {0, 0};
uint8_t g_stall_warn_valid[2] = {1, 1};
uint8_t g_flaps_up_latch = 0;
uint8_t g_takeoff_latch = 0;
uint8_t g_prestart_latch = 0;
uint8_t g_baro_transition_alert[2] = {0, 0};
int32_t g_vref_flap = -1;
