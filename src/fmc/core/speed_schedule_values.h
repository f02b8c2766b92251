// Speeds the FMC core computes every update for the speed schedule's live mode. Records only.
#pragma once
#include <cstdint>

// [0 active, 1 modification].
extern double g_econ_clb_cas[2], g_econ_clb_mach[2], g_econ_des_cas[2], g_econ_des_mach[2];
extern double g_max_rate_speed, g_max_angle_speed, g_eo_clb_speed;   // kt
extern int32_t g_crossover_alt;   // ft; below it a cruise Mach is flown as its CAS
