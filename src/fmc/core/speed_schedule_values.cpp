#include "fmc/core/speed_schedule_values.h"

double g_max_rate_speed, g_max_angle_speed, g_eo_clb_speed;
int32_t g_crossover_alt;
int32_t g_fmc_speed_reason;
