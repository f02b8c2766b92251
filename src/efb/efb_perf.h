// The PERFORMANCE application's delayed actions: FMC import, payload and fuel exchange with the simulator,
// the weights transfer, and the takeoff and landing calculations into the unit's results.
#pragma once
#include <cstdint>

struct EfbUnit;
struct EfbRunwayRow;
struct RunwayRecord;

// The performance and weight-and-balance buttons' delayed actions.
void efb_perf_action(EfbUnit* unit, int32_t button);
// The performance group's own state as a freed unit has it.
void efb_perf_clear(EfbUnit* unit);
// A side's computed results gone (0 takeoff, 1 landing), as after a change of its inputs.
void efb_perf_clear_results(EfbUnit* unit, int32_t side);
// A performance runway row of a runway-table record.
EfbRunwayRow efb_runway_row(const RunwayRecord& r);
// The headwind component (kt, negative a tailwind) on a runway heading; a direction below 0 means the speed
// already is the component.
double efb_headwind(double runway_heading, double wind_dir, double wind_speed);
// The available length (m) the assumed-temperature search compares against.
double efb_assumed_available_length(double runway_m, int32_t rating_code, double weight_kg);
