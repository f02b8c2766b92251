// Speeds the FMC core computes every update for the speed schedule's live mode, beside the ECON speeds of
// fmc_perf_values.h. Records only.
#pragma once
#include <cstdint>

extern double g_max_rate_speed, g_max_angle_speed, g_eo_clb_speed;   // kt
extern int32_t g_crossover_alt;   // ft; below it a cruise Mach is flown as its CAS
// The reason code of the live schedule's latest speed, the one the autoflight flies (g_fmc_target_speed).
extern int32_t g_fmc_speed_reason;
