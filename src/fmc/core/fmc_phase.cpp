/*
 * Stores the given phase in g_flight_phase, with no check or side effect.
 */
#include "fmc/core/fmc_phase.h"

void flight_phase_set(FlightPhase phase) { g_flight_phase = phase; }
