/*
 * Holds the pitch command and landing stage, both starting at zero.
 */
#include "autoflight/fd_command_records.h"
#include "base/load_values.h"

double g_fd_pitch_cmd = 0.0;
uint8_t g_afds_land_stage = 0;

LOAD_VALUES(g_afds_land_stage, g_fd_pitch_cmd)
