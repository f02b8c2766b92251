// The CDU entries of the values the FMC keeps for the crew: the step altitude, the approach gross weight, the
// takeoff heights, the reference airport and gate, and the inhibited stations.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

// STEP entered (ft), in the cruise MOD group the CDU begins.
void fmc_enter_step_altitude(int32_t cdu, int32_t feet);
// STEP deleted: the MOD group's step altitude goes, the group begun when none is pending. False (nothing
// changes) when no group is pending and the route has no step altitude.
bool fmc_delete_step_altitude(int32_t cdu);
// APPROACH REF's gross weight entered (kg): it stops following the FMC's.
void fmc_enter_approach_gross_weight(double kg);
// APPROACH REF's gross weight deleted: it follows the FMC's again.
void fmc_approach_gross_weight_follow();
// A TAKEOFF REF height (0 ACCEL HT, 1 THR REDUCTION, else EO ACCEL HT; ft above the runway), marked as the
// crew's entry or, for the default put back by DELETE, as the FMC's.
void fmc_enter_takeoff_height(int32_t which, int32_t feet, bool entered);
// The reference airport (with its position): the gate, which belonged to the last one, goes.
void fmc_enter_ref_airport(const char* ident, LatLon position);
// The reference airport given up, and its gate with it.
void fmc_ref_airport_clear();
// The gate of the reference airport (with its position from the supplement file).
void fmc_enter_gate(const char* ident, LatLon position);
void fmc_gate_clear();
// The NAV OPTIONS inhibit slot (0..3) freed.
void nav_inhibit_clear(int32_t slot);
