#include "systems/electrical.h"

uint8_t g_bus_powered[kBusCount];
uint8_t g_circuit_breakers[kBreakerCount];
uint8_t g_circuit_breaker_companion[kBreakerCount];

void electrical_update() {}
