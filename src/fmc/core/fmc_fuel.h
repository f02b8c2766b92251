// The FMC's own fuel figures, gross weight and the temperatures it plans with (kg, deg C). Records only;
// the per-frame upkeep is fmc_fuel_seed and fmc_fuel_weight_update (fmc_steps.h).
#pragma once
#include <cstdint>

extern double g_totalizer_fuel;        // the quantity indication's total; -1 while it is unpowered
extern double g_fuel_at_start;         // where the integration began
extern double g_calc_fuel;             // g_fuel_at_start less the fuel used
extern double g_fmc_fuel_used[2];      // per engine; -1 none (the engine display keeps its own)
extern int32_t g_fuel_flow_timer[2];   // frames the integration runs on after the flow stops; -1 stopped
extern int32_t g_fuel_correction_timer;   // frames to the next pull toward the simulator's fuel
extern uint8_t g_takeoff_oat_auto;     // 1 while the takeoff OAT (fmc_values.h) is the simulator's, not an entry
extern double g_perf_plan_fuel;             // PERF INIT planned fuel; -1 none
extern double g_gross_weight_page;     // the gross weight as the INIT/REF page holds it
extern uint8_t g_gross_weight_page_follow;

constexpr int32_t kFuelFlowRunOnFrames = 2160;
constexpr int32_t kFuelCorrectionFrames = 3240;

// 10 x int(q / 10) per tank whose indication works, the sum cut to hundreds.
double totalizer_sum(const double tank_kg[3], const uint8_t tank_failed[3]);
