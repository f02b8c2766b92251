// The flight director's pitch command and the landing stage as the displays read them.
#pragma once
#include <cstdint>

extern double g_fd_pitch_cmd;        // commanded flight path angle, degrees, positive up
extern uint8_t g_afds_land_stage;    // 3 in the flare and rollout
