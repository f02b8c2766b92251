// The FMC advisories' tests: a route fixture that starts every test from a level, powered, airborne aircraft
// with empty CDU message lists, and reads back what the CDUs hold.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_modes.h"
#include "cdu/keys/cdu_selections.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/cruise_rta.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_messages.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_steps.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/route_path.h"
#include "route_fixture.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "support/fake_sim.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"

// Tests change single globals from this baseline, so a new advisory that reads further state needs
// that state given a value in SetUp too.
class AdvisoryTest : public RouteTest {
protected:
    fake::Sim sim;

    void SetUp() override {
        // Points the module's import table at this test's own fake simulator, so calls made
        // through it land in sim.
        ImportTable.entries[0].table = &sim.api;
        // Texts and counts are cleared together, because messages() trusts the counts to say how
        // many texts are valid.
        std::memset(g_cdu_messages, 0, sizeof g_cdu_messages);
        std::memset(g_cdu_message_counts, 0, sizeof g_cdu_message_counts);
        g_fmc_msg = FmcMessageState{};
        g_frame_count = 100;
        g_sim_paused = 0;
        g_slew_active = 0;
        g_on_ground[0] = g_on_ground[1] = 0;
        g_ap_side = 0;
        g_flight_phase = FlightPhase::Cruise;
        g_afds_pitch_mode = PitchMode::kVnav;
        g_afds_roll_mode = kRollLnav;
        g_afds_pitch_armed = PitchMode::kNone;
        g_afds_roll_armed = 0;
        g_active_route = 1;
        g_rte1_mod_pending = g_rte2_mod_pending = 0;
        g_rte_activate_pending[0] = g_rte_activate_pending[1] = 0;
        g_fmc_failed[0] = g_fmc_failed[1] = 0;
        g_gross_weight = 60000.0;
        g_zfw = 50000.0;
        g_fuel_reserves = 2000.0;
        g_cost_index = 30;
        // Both cruise altitudes equal the 30000 feet set below, so the aircraft starts at its
        // cruise altitude with no change of it pending.
        g_cruise_alt = g_cruise_alt_mod = 30000;
        g_mod_pending = g_mod_group2_pending = g_mod_group3_pending = g_mod_group4_pending = 0;
        g_position = LatLon{47.0, -122.0};
        // The FMC position and the simulator position start equal, as do the two fuel figures
        // below, so no test begins with a disagreement between sources.
        g_sim_position = g_position;
        g_totalizer_fuel = g_calc_fuel = 8000.0;
        g_dest_threshold = LatLon{kUnsetCoord, kUnsetCoord};
        route_marker_init(&g_dest_marker);
        route_marker_init(&g_td_marker);
        route_marker_init(&g_tc_marker);
        set_altitude(30000.0);
        // Comes last, so a test sees only the key events sent after set-up.
        sim.key_events.clear();
    }
    // These globals outlive the fixture. The two options are reset here because a test may switch
    // them on and SetUp doesn't touch them.
    void TearDown() override {
        RouteTest::TearDown();
        g_active_route = 0;
        g_position = LatLon{kUnsetCoord, kUnsetCoord};
        g_flight_phase = FlightPhase::Preflight;
        g_afds_pitch_mode = PitchMode::kNone;
        g_afds_roll_mode = kRollNone;
        g_options.AutoRadioTuning = 0;
        g_options.ACARSWeather = 0;
    }

    // Writes current and previous values alike, in every altitude source and in the token, so the
    // altitude shows no change since the last sample.
    static void set_altitude(double feet) {
        for (ValuePair& v : g_indicated_altitude) v.value = v.previous = feet;
        g_tok_altitude.value.n = g_tok_altitude.previous.n = feet;
    }
    // Sets the current value only and leaves the previous one. A token without a record is ignored
    // silently, so a wrong number shows up only as a missing effect.
    static void set_token(int32_t token, double value) {
        if (TokenVar* t = token_record(token)) t->value.n = value;
    }
    // The texts of a class on a CDU, oldest first.
    static std::vector<std::string> messages(int32_t cdu, int32_t message_class) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < g_cdu_message_counts[cdu][message_class]; ++i)
            out.emplace_back(g_cdu_messages[cdu][message_class][i]);
        return out;
    }
    // True only when both CDUs hold exactly this text in the class; a message on one side alone
    // counts as not shown.
    static bool shown(const char* text, int32_t message_class) {
        for (int32_t cdu = 0; cdu < 2; ++cdu) {
            bool found = false;
            for (const std::string& m : messages(cdu, message_class)) found = found || m == text;
            if (!found) return false;
        }
        return true;
    }
};
