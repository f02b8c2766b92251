// The crossover altitude, landing altitude and RNP computations over the active route (records in
// route_rnp.h; landing_altitude_for_pressurisation is in route.h).
#pragma once
#include <cstdint>

#include "fmc/route/route_rnp.h"

// Mode 0 climb, 1 descent: where the ECON CAS target reaches the ECON Mach target (ft).
double crossover_altitude_search(int32_t mode);
// A field elevation rounded to 50 ft: beyond 25 away from zero, else toward zero.
int32_t landing_altitude_rounded(int32_t elevation_ft);
// Returns the new alert timer.
int32_t rnp_update();
// The crew's RNP entry (NM), marked as the crew's, and its DELETE, which gives the FMC's own back.
void fmc_enter_rnp(double nm);
void fmc_delete_rnp();
