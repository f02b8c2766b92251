#include "systems/electrical.h"

#include "controls/electrical_handlers.h"
#include "controls/gen_drive_panel.h"

uint8_t g_bus_powered[kBusCount];
uint8_t g_circuit_breakers[kBreakerCount];
uint8_t g_circuit_breaker_companion[kBreakerCount];

uint8_t g_gen_available[2];
uint8_t g_gen_drive_connected[2] = {1, 1};
uint8_t g_apu_gen_control_powered;
uint8_t g_bus_power_control_powered;
uint8_t g_ext_power_on_bus;
uint8_t g_apu_gen_on_bus;
uint8_t g_failure_gen[2];
uint8_t g_failure_apu_gen;
uint8_t g_failure_bus_tie[2];

void electrical_update() {
    electrical_panel_timers_step();
    gen_drive_panel_timers_step();
}
