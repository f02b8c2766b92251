#include "animation/animation.h"
#include "base/load_values.h"
#include "controls/mcp/mcp_engage.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "autoflight/autoflight.h"
#include "autoflight/vnav_speed_values.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/mcp/mcp_modes.h"
#include "controls/radios/nav_panel.h"
#include "controls/systems_panels/irs_panel.h"
#include "controls/panel_switches.h"
#include "fmc/route/active_route.h"
#include "controls/keys/key_event_records.h"
#include "controls/systems_panels/flight_control_panel.h"
#include "surveillance/speed_limits.h"
#include "systems/electrical_ids.h"
#include "systems/flaps.h"
#include "systems/gear.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/cruise_rta.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_list.h"
#include "navdb/procedures.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "systems/air_ground.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "systems/electrical.h"

uint8_t g_ap_disengage_bar = 1;
uint8_t g_afs_test_switch[2] = {1, 1};
int32_t g_afs_test_timer[2] = {-1, -1};
uint8_t g_afs_test_play[2];
int32_t g_afs_test_countdown = -1;
PushButton g_stab_trim_light_test;
PushButton g_ap_reset_light[2];
PushButton g_at_reset_light[2];

namespace {

constexpr McpButton kCmdButton[2] = {kMcpCmdA, kMcpCmdB};
constexpr McpButton kCwsButton[2] = {kMcpCwsA, kMcpCwsB};

bool fcc_inoperative(int channel) { return channel == 0 ? g_afds_warn_inhibit_a : g_afds_warn_inhibit_b; }

// Both disconnect lights warn when an engaged channel of the set has a working FCC.
void warn(bool channel_a, bool channel_b) {
    bool a = channel_a && (g_ap_cmd_a || g_ap_cws_a) && !g_afds_warn_inhibit_a;
    bool b = channel_b && (g_ap_cmd_b || g_ap_cws_b) && !g_afds_warn_inhibit_b;
    if (a || b) g_ap_disc_warning[0] = g_ap_disc_warning[1] = 2;
}

void start_aural() {
    g_ap_disc_aural = 1;
    g_ap_disc_timer = 0;
}

void clear_all_engagement(int32_t reason) {
    g_ap_disconnect_reason_a = g_ap_disconnect_reason_b = reason;
    for (int c = 0; c < 2; ++c) ap_cmd(c) = ap_cws(c) = g_ap_engage_latch[c] = 0;
}

// Press and release of a CMD or CWS button: clicks on a fresh press whatever the play flag.
bool engage_button(McpButton button, uint8_t play, int32_t release) {
    return button_command(g_mcp_buttons[button], play, release, "ButtonSmall", 1, kLitPressMark);
}

// The ADIRU a channel takes its attitude from, by the IRS transfer switch.
const AdiruAirData& attitude_source(int channel) {
    if (channel == 0) return g_adiru[IRS_Switch_Status == 2 ? 1 : 0];
    return g_adiru[IRS_Switch_Status == 0 ? 0 : 1];
}

double signed_bank(double b) { return b > 180 ? b - 360 : b; }

bool nose_gear_low() {
    return g_gear_pos_nose > 0 && g_tok_radio_altitude.value.n < 1500;
}

void set_master_if_alone(int channel) {
    int engaged = g_ap_cmd_a + g_ap_cmd_b + g_ap_cws_a + g_ap_cws_b;
    if (engaged == 1 && ap_cmd(channel)) g_ap_channel = channel + 1;
}

void cmd_engage_other_pitch(int channel) {
    if (!ap_engaged()) {
        const AdiruAirData& src = attitude_source(channel);
        if (g_afds_pitch_mode == kPitchNone) g_cws_pitch_ref = -src.pitch;
        if (g_afds_roll_mode == kRollNone) {
            double b = signed_bank(src.bank);
            bool hold = std::fabs(b) > 6 || nose_gear_low();
            g_cws_held_bank = hold ? b : 0.0;
            g_cws_roll_state = hold ? 0 : 1;
        }
    }
}

void cmd_engage(int channel) {
    int other = 1 - channel;
    ap_cmd(channel) = 1;
    if (ap_cmd(other)) {
        ap_cmd(other) = 0;
        ap_disconnect_reason(other) = kDiscOtherCmd;
    }
    g_ap_cws_a = g_ap_cws_b = 0;
    set_master_if_alone(channel);
}

void approach_engage(int channel) {
    int other = 1 - channel;
    if (dual_capable()) {
        if (ap_cmd(other)) {
            double ra = 0;
            if (!valid_radio_altitude(&ra) || ra <= 800 || !dual_channel_power()) return;
        }
        ap_cmd(channel) = 1;
        g_ap_cws_a = g_ap_cws_b = 0;
        set_master_if_alone(channel);
        return;
    }
    if (!g_route_approach_ready) return;
    ap_cmd(channel) = 1;
    if (ap_cmd(other)) {
        ap_cmd(other) = 0;
        ap_disconnect_reason(other) = kDiscSingleChannelApproach;
    }
    g_ap_cws_a = g_ap_cws_b = 0;
    set_master_if_alone(channel);
}

void cmd_press(int channel, uint8_t play, int32_t release) {
    if (release == 0) {
        ap_disconnect_reason(channel) = kDiscNone;
        g_ap_bus_transfer_drop[channel] = 0;
    }
    if (!engage_button(kCmdButton[channel], play, release)) return;
    if (!g_mcp_powered || !g_fcc_available[channel]) return;
    int other = 1 - channel;
    if (ap_cmd(channel)) {
        if (ap_cmd(other)) return;
        if (!fcc_inoperative(channel)) g_ap_disc_warning[0] = g_ap_disc_warning[1] = 2;
        ap_disconnect_reason(channel) = kDiscCmdReleased;
        ap_cmd(channel) = 0;
        g_ap_engage_latch[channel] = 0;
        start_aural();
        return;
    }
    int32_t inhibit = autopilot_engage_check(0, channel);
    g_ap_inhibit_result[channel] = inhibit;
    if (inhibit != 0) return;
    if (!g_pitch_button_flag && !cmd_engaged()) {
        g_pitch_button_flag = 1;
        g_pitch_button_timer = 9;
    }
    if (g_afds_pitch_mode == kPitchApp || g_afds_pitch_armed == kPitchApp) return approach_engage(channel);
    if (g_afds_pitch_mode == kPitchGoAround) {
        if (!ap_cmd(other) && !g_ap_cws_a && !g_ap_cws_b && (g_fd_switch[0] || g_fd_switch[1])) {
            ap_cmd(channel) = 1;
            g_afds_pitch_armed = kPitchLvlChg;
            if (g_afds_roll_mode != kRollLnav) g_afds_roll_armed = kRollHdgSel;
            if (channel == 0 || !g_ap_cmd_a) g_ap_channel = channel + 1;
            return;
        }
        cmd_engage_other_pitch(channel);
        cmd_engage(channel);
        return;
    }
    if (g_afds_pitch_mode == kPitchTakeoff && !ap_engaged()) {
        ap_cmd(channel) = 1;
        g_afds_pitch_armed = kPitchLvlChg;
        g_afds_pitch_mode = kPitchNone;
        g_at_mode_request = kAtLvlChg;
        g_at_mode = kAtNone;
        g_lvl_chg_direction = kLvlChgNone;
        if (g_afds_roll_mode == kRollNone || g_afds_roll_mode == kRollTakeoff) {
            g_afds_roll_armed = kRollHdgSel;
            g_afds_roll_mode = kRollNone;
        }
        if (g_v2 > 100) {
            g_mcp_ias_mach = 1;
            int32_t kt = static_cast<int32_t>(std::lround(g_v2 + 20));
            g_mcp_speed = kt < 100 ? 100 : kt > 340 ? 340 : kt;
            trigger_key_event(key_event::kApSpeedSet, static_cast<uint32_t>(g_mcp_speed));
            set_master_if_alone(channel);
        } else {
            g_ap_channel = channel + 1;
        }
        return;
    }
    if (g_afds_pitch_mode != kPitchTakeoff) cmd_engage_other_pitch(channel);
    cmd_engage(channel);
}

void cws_press(int channel, uint8_t play, int32_t release) {
    if (release == 0) ap_disconnect_reason(channel) = kDiscNone;
    if (!engage_button(kCwsButton[channel], play, release)) return;
    if (!g_mcp_powered || !g_fcc_available[channel]) return;
    int other = 1 - channel;
    if (ap_cws(channel)) {
        if (!fcc_inoperative(channel)) g_ap_disc_warning[0] = g_ap_disc_warning[1] = 2;
        ap_cws(channel) = 0;
        g_ap_engage_latch[channel] = 0;
        start_aural();
        return;
    }
    int32_t inhibit = autopilot_engage_check(0, channel);
    g_ap_inhibit_result[channel] = inhibit;
    if (inhibit != 0) return;
    ap_cws(channel) = 1;
    g_afds_cws_flag = 0;
    const AdiruAirData& src = attitude_source(channel);
    if (g_afds_pitch_mode == kPitchNone || !ap_cws(other)) g_cws_pitch_ref = g_cws_pitch_ref2 = -src.pitch;
    if (channel == 0 && (g_afds_roll_mode == kRollNone || !g_ap_cws_b)) {
        double b = signed_bank(src.bank);
        double tas = src.mach * 38.967854 * std::sqrt(tok(kTokOutsideAirTemp) + 273.15);
        bool hold = std::fabs(b) > 6 || nose_gear_low() || g_afds_roll_mode == kRollAppLoc ||
                    (g_afds_roll_mode == kRollVorLoc && tas <= 250);
        if (hold && !g_ap_cws_b && (!cmd_engaged() || g_afds_roll_mode != kRollHold)) {
            g_cws_held_bank = b;
            g_cws_roll_state = 0;
            g_roll_hold_heading = g_irs_heading;
        } else if (!hold && !g_ap_cws_b && (!g_ap_cmd_a || g_afds_roll_mode != kRollHold)) {
            g_cws_held_bank = 0;
            g_cws_roll_state = 1;
            g_roll_hold_heading = g_irs_heading;
        }
    }
    for (int c = 0; c < 2; ++c) {
        if (!ap_cmd(c)) continue;
        ap_cmd(c) = 0;
        ap_disconnect_reason(c) = channel == 0 ? kDiscCwsA : kDiscCwsB;
    }
    ap_cws(other) = 0;
    g_ap_channel = channel + 1;
}

void fd_toggle(int side) {
    sound_play("FDSwitch", 1);
    g_fd_switch[side] = g_fd_switch[side] ? 0 : 1;
    g_fd_latch[side][0] = g_fd_latch[side][1] = 0;
    g_fd_source_changed[side] = 0;
    int master = g_ap_channel == kFccMasterB ? 1 : 0;
    if (!g_mcp_powered || !g_fcc_available[master]) return;
    bool on = g_fd_switch[side] != 0;
    if (on && g_on_ground[master]) {
        g_fd_takeoff[side] = 1;
        if (g_flight_phase != FlightPhase::Preflight) g_flight_phase = FlightPhase::Preflight;
    } else {
        g_fd_takeoff[side] = 0;
    }
    if ((side == 0 && !on) || (side == 1 && !g_fd_switch[0])) g_fd_guidance[0] = g_fd_guidance[1] = 0;
    if (on && g_ap_channel == kFccMasterNone && !g_ap_cmd_a && !g_ap_cmd_b && !g_ap_cws_a &&
        !g_ap_cws_b)
        g_ap_channel = side + 1;
}

bool side_in_air(int p) { return g_on_ground[p] == 0; }

double side_radio(int p) { return g_radio_altitude[p]; }

bool flaps_out() { return g_te_flap_left > 0 || g_te_flap_right > 0; }

void takeoff_thrust_reset() {
    if (g_to_n1_select != 3) g_to_n1_select = 0;
    g_assumed_temp = -100;
    CLB_N1_Reduces_select_SEL = 0;
}

void takeoff_action(int p) {
    double cas = tok(kTokAirspeed);
    if (side_in_air(p)) {
        if (cas <= 80 || side_radio(p) >= 2000 || g_air_frames[p] >= 2700) return;
    } else if (cmd_engaged() && autoland_shown()) {
        return;
    }
    bool was_toga_thrust = g_at_mode == kAtToga;
    if (!was_toga_thrust) {
        g_ga_full_thrust = 0;
        g_toga_thrust_state = 1;
        g_takeoff_phase = 0;
    }
    if (CLB_N1_select_SEL != 0) CLB_N1_select_SEL = 3;
    if (!(g_fd_switch[0] && g_fd_switch[1]) && cas > 80 && g_radio_altimeter_valid[p] && side_radio(p) < 2000 &&
        g_air_frames[p] < 2700) {
        g_fd_guidance[0] = g_fd_guidance[1] = 1;
        g_fd_takeoff[0] = g_fd_takeoff[1] = 1;
        g_afds_pitch_mode = kPitchTakeoff;
        g_afds_roll_mode = kRollTakeoff;
        g_hud_mode = 0;
    }
    if (was_toga_thrust) takeoff_thrust_reset();
    g_at_mode = kAtToga;
    g_takeoff_speed_selected = 0;
    if (g_fd_switch[0] || g_fd_switch[1]) {
        g_afds_pitch_mode = kPitchTakeoff;
        g_afds_roll_mode = kRollTakeoff;
        g_hud_mode = 0;
    }
}

void rephase_list(FlightPlanLeg* leg) {
    for (; leg != nullptr; leg = leg->next) {
        if (leg->type >= kLegStar && leg->type <= kLegRunway && leg->type != kLegHold) leg->type = kLegFix;
        if (leg->waypoint_type >= kWptStar && leg->waypoint_type <= kWptApproachTransition) leg->waypoint_type = kWptSid;
    }
}

void rephase_active_route() {
    int32_t list = route_list_of(g_active_route, 0);
    if (list < 0) return;
    rephase_list(g_from_legs[list]);
    rephase_list(g_route_heads[list]);
    bool mod = route_mod_pending(g_active_route);
    if (!mod) return;
    int32_t mod_list = route_list_of(g_active_route, 1);
    rephase_list(g_from_legs[mod_list]);
    rephase_list(g_route_heads[mod_list]);
}

void go_around_setup(bool reset_air_frames, bool go_around_modes) {
    if (CLB_N1_select_SEL != 0) CLB_N1_select_SEL = 1;
    g_toga_countdown = kTogaCountdownStart;
    g_toga_thrust_state = 4;
    if (g_at_mode == kAtToga) {
        takeoff_thrust_reset();
        g_ga_thrust_flag = 1;
    } else {
        g_ga_thrust_flag = 0;
    }
    if (reset_air_frames) g_air_frames[0] = g_air_frames[1] = 1;
    if (go_around_modes && g_afds_pitch_mode != kPitchGoAround) {
        g_afds_pitch_mode = kPitchGoAround;
        g_ga_phase = 1;   // pitch up first, then the go-around speed
        g_at_mode = kAtToga;
        g_afds_roll_mode = kRollGoAround;
        g_at_mode_request = kAtNone;
        g_afds_pitch_armed = kPitchNone;
        g_ga_lnav = g_lnav_allowed_in_ga ? 1 : 0;
        g_afds_roll_armed = g_ga_lnav ? kRollLnav : kRollNone;
    }
    g_route_go_around = 1;
    g_hud_mode = 0;
    rephase_active_route();
}

int32_t leg_constraint_altitude(const FlightPlanLeg* leg) {
    switch (leg->alt_kind) {
    case kAltAtOrBelow:
    case kAltWindow:
    case kAltAt: return leg->alt1;
    case kAltAtOrAbove: return leg->alt2;
    default: return -1000;
    }
}

void replan_cruise_altitude() {
    double u = g_mcp_altitude;
    if (FlightPlanLeg* leg = active_route_first_leg())
        for (; leg != nullptr; leg = leg->next) u = std::fmax(u, leg_constraint_altitude(leg));
    if (g_dest_ref_elevation == -1000) {
        u = std::trunc(g_ground_elevation_ft + 0.5) + 1500;
    } else if (g_dest_ref_elevation + 1500 > u) {
        u = std::trunc(g_dest_ref_elevation + 0.5) + 1500;
    }
    g_cruise_alt = static_cast<int32_t>(u / 100 + 0.5) * 100;
    if (g_mod_pending || g_mod_group2_pending || g_mod_group3_pending || g_rte1_mod_pending || g_rte2_mod_pending) {
        g_cruise_alt_mod = g_cruise_alt;
        g_fmc_recompute[0] = g_fmc_recompute[1] = 1;
    }
}

bool is_go_around(int p) {
    if (side_in_air(p)) {
        if (g_air_frames[p] <= 2700) return false;
        return side_radio(p) < 2000 || flaps_out() || g_afds_pitch_mode == kPitchApp;
    }
    return g_ground_frames[p] < 36 && g_ground_frames[p] != -1;
}

// True when the press set the go-around up.
bool go_around_action(int p) {
    bool setup = false;
    bool dual_flare = g_ap_cmd_a && g_ap_cmd_b &&
                      ((g_fma_pitch_mode == kPitchFmaGs && g_pitch_mode == kArmedFlare) || g_fma_pitch_mode == kPitchFmaFlare ||
                       !g_ga_thrust_flag);
    if (dual_flare) {
        if (!side_in_air(p)) {
            if (g_at_armed) {
                if (!(g_afds_warn_inhibit_a && g_afds_warn_inhibit_b)) g_ap_disc_warning[0] = g_ap_disc_warning[1] = 2;
                start_aural();
                g_ap_disconnect_reason_a = g_ap_disconnect_reason_b = kDiscGoAroundOnGround;
                g_ap_cmd_a = g_ap_cmd_b = 0;
                go_around_setup(false, false);
                g_at_mode = kAtToga;
                g_afds_pitch_mode = kPitchNone;
                g_afds_roll_mode = kRollNone;
                g_at_mode_request = kAtToga;
                g_afds_pitch_armed = kPitchNone;
                g_afds_roll_armed = kRollNone;
                setup = true;
            }
        } else {
            go_around_setup(true, true);
            setup = true;
        }
    } else {
        bool low = side_radio(p) < 2500 || flaps_out() || (g_afds_pitch_mode == kPitchApp && g_app_substate >= 2);
        if (low && (g_at_mode != kAtToga || g_ga_full_thrust) && !(g_ap_cmd_a && g_ap_cmd_b)) {
            if (cmd_engaged()) {
                warn(g_ap_cmd_a != 0, g_ap_cmd_b != 0);
                start_aural();
            }
            g_ap_disconnect_reason_a = g_ap_disconnect_reason_b = kDiscGoAround;
            g_ap_cmd_a = g_ap_cmd_b = 0;
            go_around_setup(true, true);
            setup = true;
        }
    }
    g_toga_pressed = 1;
    if (g_ap_cmd_a + g_ap_cmd_b == 1 &&
        (side_radio(p) < 2000 || flaps_out() || g_afds_pitch_mode == kPitchApp)) {
        int c = g_ap_cmd_a ? 0 : 1;
        warn(c == 0, c == 1);
        start_aural();
        ap_cmd(c) = 0;
        ap_disconnect_reason(c) = kDiscTogaSingleCmd;
    }
    if (setup) replan_cruise_altitude();
    return setup;
}

void toga_press(int n, uint8_t play, int32_t release) {
    if (!latched_press(g_toga_switch[n], play, release, "ButtonSmall")) return;
    if (!g_toga_switch_failed[n]) afds_toga_engage();
}

void at_disconnect_press(int n, uint8_t play, int32_t release) {
    if (!latched_press(g_at_disc_button[n], play, release, "ButtonSmall")) return;
    if (!g_at_disc_switch_failed[n]) ctl_at_disconnect_press(play);
}

void afs_test_move(uint8_t play, int side, uint8_t position) {
    if (g_afs_test_switch[side] != position) sound_play("SwitchSmall", play);
    if (g_afs_test_switch[side] == 1 && position != 1) g_afs_test_countdown = 10;
    g_afs_test_switch[side] = position;
}

void afs_test_press(uint8_t play, int32_t side, int32_t release, uint8_t position) {
    if (side < 0 || side > 1) return;
    if (release != 0) {
        momentary_release(g_afs_test_timer[side]);
        return;
    }
    afs_test_move(play, side, position);
    g_afs_test_play[side] = play;
    g_afs_test_timer[side] = kReleaseUpdates;
}

bool reset_light_press(PushButton& b, uint8_t play, int32_t release) {
    return latched_press(b, play, release, "ButtonSmall");
}

}  // namespace

void ctl_mcp_cmd_a_press(uint8_t play, int32_t release) { cmd_press(0, play, release); }
void ctl_mcp_cmd_b_press(uint8_t play, int32_t release) { cmd_press(1, play, release); }
void ctl_mcp_cws_a_press(uint8_t play, int32_t release) { cws_press(0, play, release); }
void ctl_mcp_cws_b_press(uint8_t play, int32_t release) { cws_press(1, play, release); }
void ctl_mcp_fd_l_toggle() { fd_toggle(0); }
void ctl_mcp_fd_r_toggle() { fd_toggle(1); }

void ctl_mcp_fd_set(int32_t side, int32_t on) {
    if (side < 0 || side > 1 || (on != 0) == (g_fd_switch[side] != 0)) return;
    fd_toggle(side);
}

void ctl_mcp_disengage_bar_toggle() {
    if (g_ap_disengage_bar == 0) {
        sound_play("MCPAutopilotDisengageBarUp", 1);
        g_ap_disengage_bar = 1;
        g_ap_disc_aural = 0;
        return;
    }
    sound_play("MCPAutopilotDisengageBarDown", 1);
    g_ap_disengage_bar = 0;
    if (ap_engaged()) {
        warn(true, true);
        start_aural();
        sound_stop("APDisconnect");
    }
    clear_all_engagement(kDiscDisengageBar);
}

void ctl_mcp_disengage_bar_set(int32_t down) {
    if ((down != 0) == (g_ap_disengage_bar == 0)) return;
    ctl_mcp_disengage_bar_toggle();
}

void ctl_toga_1_press(uint8_t play, int32_t release) { toga_press(0, play, release); }
void ctl_toga_2_press(uint8_t play, int32_t release) { toga_press(1, play, release); }

void afds_toga_engage() {
    if (g_toga_timer >= 0) return;
    g_toga_timer = 4;
    g_on_approach = 0;
    g_flight_phase = FlightPhase::Preflight;
    int p = g_ap_side == 1 ? 1 : 0;
    if (!is_go_around(p)) {
        takeoff_action(p);
        return;
    }
    // The first press gives the reduced go-around thrust; a press in a go-around already flown asks for full.
    const bool again = g_ga_active && g_at_mode == kAtToga;
    if (go_around_action(p)) g_ga_active = 1;
    if (again) g_ga_full_thrust = 1;
}

void ctl_ap_disconnect_press(int32_t side, uint8_t play, int32_t release) {
    if (side < 0 || side > 1) return;
    if (!latched_press(g_ap_disc_button[side], play, release, "AutopilotDisconnect_ButtonIn")) return;
    afds_ap_disconnect();
}

void afds_ap_disconnect() {
    if (!ap_engaged()) {
        if (g_ap_disc_warning[0] == 2 || g_ap_disc_warning[1] == 2) g_ap_disc_aural = 0;
        return;
    }
    warn(true, true);
    clear_all_engagement(kDiscWheelButton);
    start_aural();
}

void ctl_at_disconnect_1_press(uint8_t play, int32_t release) { at_disconnect_press(0, play, release); }
void ctl_at_disconnect_2_press(uint8_t play, int32_t release) { at_disconnect_press(1, play, release); }

void ctl_at_disconnect_press(uint8_t play) {
    if (g_at_armed) {
        ctl_mcp_at_arm_toggle(play);
        if (!(g_afds_warn_inhibit_a && g_afds_warn_inhibit_b)) g_at_disc_warning[0] = g_at_disc_warning[1] = 2;
        return;
    }
    if (g_at_disc_warning[0] == 2 || g_at_disc_warning[1] == 2) g_at_disc_warning[0] = g_at_disc_warning[1] = 0;
}

void ctl_stab_out_of_trim_light_press(uint8_t play, int32_t release) {
    momentary_press(g_stab_trim_light_test, play, release, "Button");
}

void ctl_afs_test_dec(uint8_t play, int32_t side, int32_t release) { afs_test_press(play, side, release, 0); }
void ctl_afs_test_inc(uint8_t play, int32_t side, int32_t release) { afs_test_press(play, side, release, 2); }

void ctl_afs_test_set(uint8_t play, int32_t side, int32_t position) {
    if (side < 0 || side > 1 || position < 0 || position > 2) return;
    afs_test_move(play, side, static_cast<uint8_t>(position));
    if (position == 1) return;
    g_afs_test_play[side] = play;
    g_afs_test_timer[side] = kReleaseUpdates;
}

void ctl_ap_reset_light_press(uint8_t play, int32_t side, int32_t release) {
    if (side < 0 || side > 1 || !reset_light_press(g_ap_reset_light[side], play, release)) return;
    // The red flashing of a disconnect stays until the aural's play ends; the warning step puts it out.
    for (uint8_t& light : g_ap_disc_warning)
        if (light != 2) light = 0;
    g_ap_disc_aural = 0;
}

void ctl_at_reset_light_press(uint8_t play, int32_t side, int32_t release) {
    if (side < 0 || side > 1 || !reset_light_press(g_at_reset_light[side], play, release)) return;
    g_at_disc_warning[0] = g_at_disc_warning[1] = 0;
}

void alert_annunciator_timers() {
    for (int side = 0; side < 2; ++side) {
        if (countdown_step(g_afs_test_timer[side]) && g_afs_test_switch[side] != 1) {
            sound_play("SwitchSmall", g_afs_test_play[side]);
            g_afs_test_switch[side] = 1;
        }
        for (PushButton* b : {&g_ap_reset_light[side], &g_at_reset_light[side]})
            if (button_release_step(*b)) sound_play("ButtonSmall", 1);
    }
}

void stab_trim_light_test_timer() { momentary_step(g_stab_trim_light_test, "Button"); }

void afds_trim_disengage(int32_t code) {
    if (cmd_engaged() && autoland_shown()) return;
    if (ap_engaged()) {
        if (!g_afds_warn_inhibit_a) g_ap_disc_warning[0] = g_ap_disc_warning[1] = 2;
        start_aural();
    }
    g_af_last_action[0] = g_af_last_action[1] = code;
    for (int c = 0; c < 2; ++c) ap_cmd(c) = ap_cws(c) = 0;
}

LOAD_VALUES(g_afs_test_countdown, g_afs_test_play, g_afs_test_switch, g_afs_test_timer, g_ap_disengage_bar,
            g_ap_reset_light, g_at_reset_light, g_stab_trim_light_test)
