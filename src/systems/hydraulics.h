// The hydraulic systems: pumps and system pressures.
#pragma once
#include <cstdint>

extern uint8_t g_hyd_pump_running[5];  // engine-driven and electric of A and B, the standby pump
extern uint8_t g_hyd_pressure_a;
extern uint8_t g_hyd_pressure_b;
