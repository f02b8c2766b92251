/*
 * Gives the shared speed limits their storage and names them in LOAD_VALUES. The speeds start at
 * -1, so readers find no limit until the speed-limit step has computed one.
 */
#include "surveillance/speed_limits.h"
#include "base/load_values.h"

double g_vmax_speed = -1;
double g_max_manoeuvre_speed = -1;
double g_stick_shaker_speed = -1;
double g_min_manoeuvre_speed = -1;
double g_speed_limits_valid[2];
uint8_t g_high_altitude_clean;
uint8_t g_airborne_settled;
uint8_t g_min_manoeuvre_shown;
uint8_t g_stick_shaker[2];
SpeedLimits g_speed_limits;

LOAD_VALUES(g_airborne_settled, g_high_altitude_clean, g_max_manoeuvre_speed, g_min_manoeuvre_shown,
            g_min_manoeuvre_speed, g_speed_limits, g_speed_limits_valid, g_stick_shaker, g_stick_shaker_speed,
            g_vmax_speed)
