// A powered autoflight in the air at 10,000 ft, nothing engaged, both flight directors on, the sounds
// recorded; each test sets what it looks at and runs the annunciation steps directly.
#pragma once
#include <cstring>

#include "autoflight/alert_annunciators.h"
#include "autoflight/autoflight.h"
#include "autoflight/autoland_alerts.h"
#include "autoflight/cruise_automation.h"
#include "autoflight/fd_checks.h"
#include "autoflight/guidance_steps.h"
#include "fmc/core/cdu_messages.h"
#include "controls/display_controls.h"
#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/systems_panels/irs_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path_state.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "support/mcp_fixture.h"
#include "support/sound_recorder/sound_recorder.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

// Puts the autoflight globals into one known state before each test, so that a test changes only
// what it examines and calls the module's steps itself. The globals outlive a test, and several
// tests call `SetUp` again between cases, so a value that a test changes and `SetUp` does not
// restore has to be put back by that test. Token values go through `set_token`, which also keeps
// the previous value. `snapshot` copies the engage bytes into their previous-update copies, and
// has to run before the change that a step is meant to notice.
class Annunciation : public McpTest {
protected:
    void SetUp() override {
        McpTest::SetUp();
        // Filling with byte 1 closes every breaker and, on the next line, powers every bus; a test
        // then cuts the one it needs.
        std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
        std::memset(g_bus_powered, 1, sizeof g_bus_powered);
        g_sound_requests.clear();
        g_sound_positions.clear();
        g_sound_enabled = 1;
        g_sim_paused = g_slew_active = 0;
        g_on_ground[0] = g_on_ground[1] = 0;
        set_token(kTokOnGround, 0);
        set_token(kTokTick18, 5);
        set_token(kTokRadioHeight, 3000);
        Lights_Test_Status = 1;
        g_ap_cmd_a = g_ap_cmd_b = g_ap_cws_a = g_ap_cws_b = 0;
        // The previous bytes match the current ones, so the first step sees no channel as just
        // dropped.
        g_ap_cmd_a_prev = g_ap_cmd_b_prev = g_ap_cws_a_prev = g_ap_cws_b_prev = 0;
        g_afds_warn_inhibit_a = g_afds_warn_inhibit_b = 0;
        g_afds_pitch_mode = g_afds_pitch_armed = PitchMode::kNone;
        g_afds_roll_mode = g_afds_roll_armed = 0;
        g_at_mode = AtMode::kNone;
        g_at_armed = 0;
        g_ap_channel = 0;
        g_fd_switch[0] = g_fd_switch[1] = 1;
        g_fd_takeoff[0] = g_fd_takeoff[1] = 0;
        g_toga_pitch_latch = g_toga_roll_latch = 0;
        // This is the full allowance of 36: an invalid glideslope is tolerated for that many
        // checks before the pitch check reports it.
        g_fd_gs_timer[0] = g_fd_gs_timer[1] = 36;
        for (int s = 0; s < 2; ++s) {
            g_ap_disc_warning[s] = g_at_disc_warning[s] = 0;
            g_cdu_msg_lamp[s] = 0;
            g_cdu_message_counts[s][0] = 0;
            // Position 1 is the switch's rest position; 0 and 2 are the test positions. A timer of
            // -1 means it is not running, as for the other timers set to -1 below.
            g_afs_test_switch[s] = 1;
            g_afs_test_timer[s] = -1;
            g_fmc_failed[s] = 0;
            g_fmc_alert_latch[s] = g_at_speed_alert[s] = 0;
            g_alt_alert_state[s] = AltAlert::kInactive;
            g_radio_altimeter_valid[s] = 1;
            g_radio_altitude[s] = 3000;
            g_irs_nav[s] = 1;
            g_adiru[s].bank = 0;
            g_indicated_altitude[s].value = 10000;
            g_loc_invalid[s] = g_gs_invalid[s] = 0;
            g_ap_reset_light[s] = g_at_reset_light[s] = PushButton{};
        }
        g_afs_test_countdown = -1;
        g_ap_disc_aural = 0;
        g_ap_disc_timer = -1;
        g_ap_disc_hold = -1;
        g_alt_alert_knob_timer = -1;
        g_mcp_altitude = 10000;
        g_te_flap_left = g_te_flap_right = 0;
        g_speed_limits = SpeedLimits{};
        g_vmax_speed = g_max_manoeuvre_speed = g_stick_shaker_speed = g_min_manoeuvre_speed = -1;
        g_options.FailOperatrionalAutoland = 1;
        g_options.WithIAN = 1;
        IRS_Switch_Status = 1;
        VHF_NAV_Switch_Status = 1;
        Source_Switch_Status = 1;
    }

    static void set_token(int32_t id, double value) {
        TokenVar* t = token_record(id);
        // The old value moves to `previous` first. Two calls in a row therefore leave the first
        // call's value there: 5 and then 7 gives previous 5, value 7.
        t->previous.n = t->value.n;
        t->value.n = value;
    }

    // The start of an autoflight update: the engage bytes as they stand.
    static void snapshot() {
        // With CMD A at 1 here and then cleared, the next step finds previous 1 and current 0,
        // which is a dropped channel. Calling this after the change would hide the drop.
        g_ap_cmd_a_prev = g_ap_cmd_a;
        g_ap_cmd_b_prev = g_ap_cmd_b;
        g_ap_cws_a_prev = g_ap_cws_a;
        g_ap_cws_b_prev = g_ap_cws_b;
    }
};
