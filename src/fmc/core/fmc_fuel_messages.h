// The FMC's fuel messages as the engine display repeats them, and the check of the FMC fuel against the
// engines' expected burn.
#pragma once
#include <cstdint>

extern uint8_t g_fmc_fuel_disagree, g_fmc_using_rsv_fuel, g_fmc_insufficient_fuel;

// The FMC fuel's step: the totalizer's resolution, and the FMC's own threshold of a fuel change.
constexpr double kFmcFuelStepKg = 100.0;

// Kg the engine is expected to burn in this frame at the simulation rate: the engine model's flow at its N1 in
// the present flight condition; 0 without fuel flow or on the ground.
double expected_frame_burn(int32_t engine);
// "CHECK FMC FUEL QUANTITY" once per frame in which the FMC fuel falls by more than 1.5 times the engines'
// expected burn beyond its own step; not taken back.
void fmc_fuel_drop_message();
