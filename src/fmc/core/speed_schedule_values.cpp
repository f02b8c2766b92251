/*
 * Defines the speed schedule's shared values, which are zero until something is stored.
 */
#include "fmc/core/speed_schedule_values.h"
#include "base/load_values.h"

double g_max_rate_speed, g_max_angle_speed, g_eo_clb_speed;
int32_t g_crossover_alt;
int32_t g_fmc_speed_reason;

LOAD_VALUES(g_crossover_alt, g_eo_clb_speed, g_fmc_speed_reason, g_max_angle_speed, g_max_rate_speed)
