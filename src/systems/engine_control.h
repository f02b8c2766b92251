// What the start switches, the start levers and the thrust levers do to the engine models.
#pragma once
#include <cstdint>

constexpr uint8_t kStartSwitchGrd = 0;

// A start switch moved to `position` (0 GND .. 3 FLT): the start logic follows it; entering GND holds off the
// cut-out for a second.
void engine_start_switch_moved(int32_t engine, uint8_t position);
void engine_start_switch_debounce_step();
// A start lever reached IDLE: on the ground the valves are checked again after five seconds; a start in
// progress gets its ten seconds.
void engine_start_lever_idle(int32_t engine);
// A start lever reached CUTOFF: each shutoff valve with power starts closing; in flight the engine display
// brings up the secondary indications.
void engine_start_lever_cutoff(int32_t engine);
// A saved start lever: both of the engine's shutoff valves open at IDLE, closed at CUTOFF, at once.
void engine_fuel_valves_restore(int32_t engine, uint8_t open);
// A saved combustion state, taken only where the start lever agrees, so that a load never lights an engine at
// CUTOFF nor stops one at IDLE: 0 at CUTOFF stops it in the simulator, 1 at IDLE lights it running with its
// indications up; anything else leaves the engine alone.
void engine_combustion_restore(int32_t engine, int32_t running);
// The thrust lever control set the forward lever to `fraction` (0..1).
void engine_thrust_lever_forward(int32_t engine, double fraction);
// The autothrottle leaves the lever alone for `hold` updates (at most 64); a hold below 1 changes nothing.
void engine_thrust_lever_hold(int32_t engine, int32_t hold);
void engine_thrust_lever_hold_step(int32_t engine);
// The MFD ENG button: the engine display shows or hides the secondary indications.
void engine_display_secondary_toggle();
