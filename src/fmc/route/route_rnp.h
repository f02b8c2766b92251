// Values the FMC step and the aircraft systems derive from the active route: the crossover altitudes of the
// speed schedule, the landing altitude for the pressurisation and the required navigation performance.
// Records only; route_derived.h computes them.
#pragma once
#include <cstdint>

extern double g_rnp;                   // NM in force: the crew's entry (g_rnp_manual), else the FMC's default
extern uint8_t g_rnp_manual;           // the crew entered the RNP
constexpr double kDefaultRnp = 2.0;    // NM, the FMC's own
extern int32_t g_rnp_alert_delay;      // seconds: 10, 30 or 60
extern int32_t g_rnp_alert_timer;      // seconds; -1 once run out
extern int32_t g_landing_altitude;     // feet; -10000 none
extern int32_t g_climb_crossover_alt, g_descent_crossover_alt;   // feet
