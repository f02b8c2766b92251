#include "fmc/core/speed_schedule_values.h"

double g_econ_clb_cas[2], g_econ_clb_mach[2], g_econ_des_cas[2], g_econ_des_mach[2];
double g_max_rate_speed, g_max_angle_speed, g_eo_clb_speed;
int32_t g_crossover_alt;
