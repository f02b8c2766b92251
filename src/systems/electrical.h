// Electrical system and power gating: the only writer of the bus flags.
#pragma once
#include <cstdint>

constexpr int kBusCount = 41;
constexpr int kBreakerCount = 958;

extern uint8_t g_bus_powered[kBusCount];            // 1 powered
extern uint8_t g_circuit_breakers[kBreakerCount];   // 1 closed
extern uint8_t g_circuit_breaker_companion[kBreakerCount];

void electrical_update();
