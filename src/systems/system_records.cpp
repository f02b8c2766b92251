/*
 * Holds the storage behind the systems' shared records, which start at zero.
 */
#include "systems/system_records.h"

double g_apu_speed = 0.0;
uint8_t g_pack_running[2];
int32_t g_pack_flow[2];
double g_gear_extension_nose = 0.0;
double g_gear_extension_main[2];
uint8_t g_hyd_pump_running[5];
