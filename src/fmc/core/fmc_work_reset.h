// The start-up reset of the FMC's route-dependent work records, the FMC page defaults the end of a flight
// restores, and the FMC core's guidance countdowns.
#pragma once
#include <cstdint>

extern int32_t g_fmc_settle_countdown;   // updates since a leg was sequenced, from 1620; -1 idle


// Empties the FMC's route-dependent work records and prediction markers; called once at start-up, after the
// loaders.
void reset_fmc_work_records();
// The FMC page entries a new flight starts from: the takeoff heights and restore height at their defaults, the
// RNP and the NAV radio tuning back to the FMC's own, the climb N1 limit, the POS INIT reference airport and
// gate and the route offsets' waypoints cleared.
void fmc_defaults_restore();
// Once an FMC update: the settling countdown and the departure countdown run down; the departure flag falls
// once the active route has no first leg.
void fmc_guidance_countdowns();
