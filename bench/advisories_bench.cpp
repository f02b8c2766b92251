// The FMC step on the demo route with every advisory step at work (auto-tuning with a VOR search due, the
// approach tune check with its message shown, an uplink counting down, a pushback under way; with burning 1
// both engines burning in flight against the fuel check's engine model), in frames that start or continue no
// prediction cycle (target 0.1 ms); a 200-waypoint weather file read through its parser (target 2 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_modes.h"
#include "fmc/core/approach_tune_check.h"
#include "fmc/core/fmc.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/radio_autotune.h"
#include "fmc/core/weather_file.h"
#include "fmc/core/wind_uplinks.h"
#include "links/pushback_records.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "sim/token_ids.h"
#include "support/demo_route.h"
#include "systems/air_ground.h"
#include "systems/electrical_step.h"

namespace {

// Whether the coming step would start a prediction cycle, or one is walking.
bool prediction_due() {
    return g_pred_in_progress || g_pred_request || g_pred_countdown == 1 || (g_pred_frame_counter + 1) % 200 == 0;
}

void BM_UpdateFmcAllAdvisorySteps(benchmark::State& state) {
    if (!demo_route_build()) state.SkipWithError("no demo data");
    electrical_power_defaults();
    g_frame_count = 100;
    g_options.AutoRadioTuning = 1;
    g_afds_roll_mode = kRollLnav;
    g_afds_pitch_armed = PitchMode::kApp;
    g_pushback_start[0] = 47.46;
    g_pushback_start[1] = -122.31;
    g_pushback.distance = 30.0;
    g_pushback_state = PushbackState::kStraight;
    g_crz_wind_status[0] = 1;
    if (state.range(0) != 0) {
        g_on_ground[0] = g_on_ground[1] = 0;
        for (int32_t token : {kTokEngine1FuelFlow, kTokEngine2FuelFlow}) token_record(token)->value.n = 2400.0;
        for (int32_t token : {kTokEngine1N1, kTokEngine2N1}) token_record(token)->value.n = 86.0;
    }
    for (auto _ : state) {
        state.PauseTiming();
        while (prediction_due()) {
            g_path_rebuild.store(0);
            update_fmc();
        }
        g_nav_autotune_state[0] = g_nav_autotune_state[1] = NavTuneMode::kAuto;
        g_nav_retune_request[0] = g_nav_retune_request[1] = 1;
        g_tune_disagree_shown = 1;
        g_crz_wind_request_timer[0] = 100;
        g_path_rebuild.store(0);
        state.ResumeTiming();
        update_fmc();
    }
    g_options.AutoRadioTuning = 0;
    g_pushback_start[0] = g_pushback_start[1] = -200.0;
    g_crz_wind_status[0] = 0;
    g_crz_wind_request_timer[0] = -1;
    for (int32_t token : {kTokEngine1FuelFlow, kTokEngine2FuelFlow, kTokEngine1N1, kTokEngine2N1})
        token_record(token)->value.n = 0.0;
    demo_route_clear();
}
BENCHMARK(BM_UpdateFmcAllAdvisorySteps)->ArgName("burning")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

std::string weather_file(int waypoints) {
    std::string text;
    char line[128];
    for (int i = 0; i < waypoints; ++i) {
        std::snprintf(line, sizeof line, "WP%03d 270@45(-12) 275@50(-15) 280@55(-20) 285@60(-25) 290@65(-30) 295@70(-35)\r\n", i);
        text += line;
        text += "      300@75(-40) 305@80(-45) 310@85(-50) 315@90(-55) 320@95(-60) 325@99(-62)\r\n";
    }
    return text;
}

void BM_WeatherFile200Waypoints(benchmark::State& state) {
    const std::string text = weather_file(200);
    static WeatherFileParser parser;
    for (auto _ : state) {
        weather_file_begin(&parser, 0);
        for (size_t at = 0; at < text.size(); at += 8192)
            weather_file_feed(&parser, text.data() + at, std::min<size_t>(8192, text.size() - at));
        WindRecord* list = weather_file_end(&parser);
        benchmark::DoNotOptimize(list);
        wind_list_free(list);
    }
}
BENCHMARK(BM_WeatherFile200Waypoints)->Unit(benchmark::kMicrosecond);

}  // namespace
