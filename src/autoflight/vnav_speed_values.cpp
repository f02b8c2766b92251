/*
 * Defines the autoflight values shared with the speed schedule; the go-around countdown starts at
 * -1, not running.
 */
#include "autoflight/vnav_speed_values.h"
#include "base/load_values.h"

double g_af_target_alt;
int32_t g_flaps_up_hold;
uint8_t g_in_hold;
uint8_t g_fmc_avail;
int32_t g_mcp_speed_held;
int32_t g_toga_countdown = -1;

LOAD_VALUES(g_af_target_alt, g_flaps_up_hold, g_fmc_avail, g_in_hold, g_mcp_speed_held, g_toga_countdown)
