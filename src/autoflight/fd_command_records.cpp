#include "autoflight/fd_command_records.h"

double g_fd_pitch_cmd = 0.0;
uint8_t g_afds_land_stage = 0;
