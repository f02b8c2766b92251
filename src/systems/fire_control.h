// What the fire handles and the maintenance recharges do to the extinguisher bottles.
#pragma once
#include <cstdint>

// The APU handle reached its discharge position: a charged bottle with a live squib discharges.
void fire_apu_bottle_discharge();
// An engine handle reached the discharge position of `bottle`: the bottle discharges into `engine` unless
// both its squibs are dead or it has already gone there; only a pressurised bottle counts as a discharge.
void fire_engine_bottle_discharge(int bottle, int32_t engine);
// The cargo discharge into `compartment` (0 forward, 1 aft) of every pressurised bottle with a live squib.
void fire_cargo_bottles_discharge(int compartment);
void fire_engine_bottle_recharge(int32_t bottle);
void fire_apu_bottle_recharge();
void fire_cargo_bottles_recharge();
// The 3-D cockpit's APU handle unlock: held from now on, nothing lets it go; true when it was not held yet.
bool fire_apu_handle_override_hold();
