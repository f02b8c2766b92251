// The performance pages' keys as the pilot uses them: the page shown on CDU 1, the entry in its scratchpad,
// the key pressed and the FMC step that runs it. Every test starts on the ground with the PERF INIT, TAKEOFF
// REF and N1 LIMIT data unset, no modification and no message.
#pragma once
#include <cstdio>
#include <cstring>
#include <string>

#include "cdu/keys/vnav_entries.h"
#include "cdu/pages/page_entries.h"
#include "fmc/core/cdu_messages.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_mod.h"
#include "perf/n1_limits.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "support/cdu_rig.h"
#include "systems/air_ground.h"

class PerfEntryRig : public CduRig {
protected:
    Options saved_options_ = g_options;

    void SetUp() override {
        CduRig::SetUp();
        g_on_ground[0] = g_on_ground[1] = 1;
        set_token(kTokOnGround, 1.0);
        g_mod_pending = 1;
        mod_end_group1(0);
        g_perf_init_complete = 0;
        g_gross_weight = g_zfw = g_fuel_reserves = g_fmc_fuel = -1.0;
        g_fuel_auto = 1;
        g_cost_index = -1;
        g_cruise_alt = -1000;
        g_cruise_cg = 25.0;
        g_perf_cruise_wind_dir = g_perf_cruise_wind_speed = -1;
        g_isa_dev = g_tc_oat = -1000.0;
        g_transition_altitude = 18000;
        g_perf_plan_fuel = -1.0;
        g_max_alt = -1000;
        g_flight_phase = FlightPhase::Preflight;
        TO_FLAP = -1;
        g_v1 = g_vr = g_v2 = -1.0;
        g_v1_set = g_vr_set = g_v2_set = 0;
        g_takeoff_cg = -1.0;
        g_rw_wind_dir = g_rw_wind_speed = -1;
        g_rw_slope = 0.0;
        g_rw_heading = -1;
        g_rw_heading_auto = 1;
        g_assumed_temp = kNoTemperature;
        g_to_n1_select = 0;
        CLB_N1_Reduces_select_SEL = 0;
        g_n1_limit_manual = 0;
        for (int32_t cdu = 0; cdu < 2; ++cdu)
            for (int32_t c = 0; c < kCduMessageClasses; ++c) g_cdu_message_counts[cdu][c] = 0;
    }
    void TearDown() override {
        g_options = saved_options_;
        CduRig::TearDown();
    }

    static void set_token(int32_t token, double value) { token_record(token)->value.n = value; }
    // The page shown on CDU 1 (composed, as the keys read it), the entry typed and the key run.
    static void enter(int32_t group, int32_t subpage, const char* text, int32_t key) {
        g_cdu_page_group[0] = group;
        g_cdu_subpage[0][group] = subpage;
        std::snprintf(g_scratchpad[0], kScratchpadSize, "%s", text);
        compose(0);
        tap(0, key);
        step();
    }
    static int32_t left(int32_t n) { return kRigLsk1L + n - 1; }
    static int32_t right(int32_t n) { return kRigLsk1R + n - 1; }
    // The newest message of the class, empty when there is none.
    static std::string message(int32_t message_class, int32_t cdu = 0) {
        int32_t n = g_cdu_message_counts[cdu][message_class];
        return n > 0 ? std::string(g_cdu_messages[cdu][message_class][n - 1]) : std::string();
    }
    static std::string pad() { return std::string(g_scratchpad[0]); }
    static void clear_messages() {
        for (int32_t c = 0; c < kCduMessageClasses; ++c) g_cdu_message_counts[0][c] = 0;
    }
};
