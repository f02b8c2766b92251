// The start-up reset of the FMC's route-dependent work records, the FMC page defaults the end of a flight
// restores, and the FMC core's departure countdown.
#pragma once


// Empties the FMC's route-dependent work records and prediction markers; called once at start-up, after the
// loaders.
void reset_fmc_work_records();
// The FMC page entries a new flight starts from: the takeoff heights and restore height at their defaults, the
// RNP and the NAV radio tuning back to the FMC's own, the climb N1 limit, the POS INIT reference airport and
// gate and the route offsets' waypoints cleared.
void fmc_defaults_restore();
// Once an FMC update: the departure countdown runs down; the departure flag falls once the active route has no
// first leg.
void fmc_departure_countdown();
