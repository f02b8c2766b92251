// Power gating: a powered function works only when its breaker is closed and its bus is powered.
#pragma once

#include "systems/electrical.h"

inline bool elec_powered(int breaker, int bus) { return g_circuit_breakers[breaker] && g_bus_powered[bus]; }
