// The one way the units above the FMC change its flight phase.
#pragma once
#include "fmc/core/fmc_values.h"

void flight_phase_set(FlightPhase phase);
