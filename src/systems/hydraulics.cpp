#include "systems/hydraulics.h"

uint8_t g_hyd_pump_running[5];
uint8_t g_hyd_pressure_a;
uint8_t g_hyd_pressure_b;
