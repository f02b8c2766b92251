// Electrical system and power gating: the only writer of the bus flags.
#pragma once
#include <cstdint>

constexpr int kBusCount = 41;
constexpr int kBreakerCount = 958;

extern uint8_t g_bus_powered[kBusCount];            // 1 powered
extern uint8_t g_circuit_breakers[kBreakerCount];   // 1 closed
extern uint8_t g_circuit_breaker_companion[kBreakerCount];

void electrical_update();

// Source and control power states kept by the electrical step, read by the panel's handlers.
extern uint8_t g_gen_available[2];             // per side, the engine generator can be connected
extern uint8_t g_gen_drive_connected[2];       // per side, the generator drive is connected
extern uint8_t g_apu_gen_control_powered;
extern uint8_t g_bus_power_control_powered;
extern uint8_t g_ext_power_on_bus;             // ground power in place and its contactor closed
extern uint8_t g_apu_gen_on_bus;               // APU running, its generator sound and its breaker closed

// Failure effects of the electrical system (1 = active).
extern uint8_t g_failure_gen[2];               // No.1 and No.2 Generator Fail
extern uint8_t g_failure_apu_gen;              // APU Generator Fail
extern uint8_t g_failure_bus_tie[2];           // No.1 and No.2 Bus Tie Breaker Fail
