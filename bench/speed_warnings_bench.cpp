// The speed steps of the warning step (part of alerts_update's 10 us): a frame of the seven in their order, in
// flight with both air data sources good, clean above 20,000 ft (the buffet tables) and with flaps 5 low down.
#include <benchmark/benchmark.h>

#include "perf/atmosphere.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "surveillance/speed_limits.h"
#include "surveillance/speed_warnings.h"
#include "support/speed_steps.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/flaps.h"
#include "systems/flight_controls.h"
#include "systems/gear.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

// Describes one steady flight condition to every input the steps are given here. The altitude goes
// to the altitude token, the static pressure, the radio height and both sides' air data, so no
// source contradicts another; a new altitude input belongs here too.
void in_flight(double altitude_ft, double flaps, double cas) {
    g_frame_count = 1000;
    g_gross_weight_kg = 68039;
    g_tok_altitude.value.n = altitude_ft;
    g_tok_oat.value.n = -20;
    // Hectopascals times 16, the token's scale: 1013.25 hPa would be stored as 16212.
    token_record(kTokStaticPressure)->value.n = isa_pressure_hpa(altitude_ft) * 16;
    token_record(kTokLoadFactor)->value.n = 1.05;
    token_record(kTokRadioHeight)->value.n = altitude_ft;
    token_record(kTokCenterOfGravity)->value.n = 0.25;
    // Both sides get identical values, so there is no left and right disagreement.
    for (int s = 0; s < 2; ++s) {
        g_irs_power[s] = 3;
        g_yd_computer_valid[s] = g_adr_airspeed_valid[s] = g_adr_altitude_valid[s] = g_deu_ready[s] = 1;
        g_adiru[s].altitude = altitude_ft;
        g_adc_cas[s] = cas;
        g_on_ground[s] = 0;
        g_gear_nose_locked[s] = g_gear_left_up[s] = g_gear_right_up[s] = 1;
        g_radio_altitude[s] = altitude_ft;
    }
    g_pseu_powered = g_flap_electronics_powered = 1;
    // Not the flap lever's number: the flaps 5 case passes 60. Left and right match, so there is
    // no asymmetry.
    g_te_flap_left = g_te_flap_right = flaps;
    for (int b : {kBrkOverspeedWarning1, kBrkOverspeedWarning2, kBrkStallWarning1, kBrkStallWarning2})
        g_circuit_breakers[b] = 1;
    g_bus_powered[kBusDcStandbySection881] = g_bus_powered[kBusDc2Section797] = 1;
}

void BM_SpeedStepsHighClean(benchmark::State& state) {
    in_flight(35000, 0, 260);
    // Untimed, so the change of state is not averaged into the steady frame's cost.
    for (int i = 0; i < 100; ++i) speed_warning_steps();   // into the high-altitude state
    for (auto _ : state) {
        speed_warning_steps();
        benchmark::DoNotOptimize(g_min_manoeuvre_speed);
    }
}
BENCHMARK(BM_SpeedStepsHighClean)->Unit(benchmark::kMicrosecond);

void BM_SpeedStepsFlapsOut(benchmark::State& state) {
    // Rewrites every input the high case set, so none of its 35,000 ft values remain.
    in_flight(3000, 60, 190);
    for (auto _ : state) {
        speed_warning_steps();
        benchmark::DoNotOptimize(g_min_manoeuvre_speed);
    }
}
BENCHMARK(BM_SpeedStepsFlapsOut)->Unit(benchmark::kMicrosecond);

}  // namespace
