/*
 * Tests the conditions that end autopilot engagement, and drops channel A (0), channel B (1) or
 * both, storing a rule number as the reason. One entry point runs the roll, approach and bus
 * transfer rules, the other the speed, glideslope and pitch rules. The rules work on shared modes,
 * and many set the roll or pitch mode to none, so a later rule sees what an earlier one left and
 * often no longer applies. The order of the calls therefore decides which reason is stored.
 */
#include "autoflight/ap_disengage.h"

#include "autoflight/autoflight.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "autoflight/autopilot_channels.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/electrical_control.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

bool engaged(int c) { return ap_cmd(c) || ap_cws(c); }

// Takes the channel out of both CMD and CWS. The reason is written without a look at whether the
// channel was engaged, so callers test that first to avoid overwriting an older reason.
void drop(int c, int32_t reason) {
    ap_cmd(c) = ap_cws(c) = 0;
    ap_disconnect_reason(c) = reason;
}

// A drops when engaged in CMD or CWS, else B when it is.
void drop_a_else_b(int32_t reason) {
    if (engaged(0))
        drop(0, reason);
    else if (engaged(1))
        drop(1, reason);
}

// Looks at CMD alone: a channel engaged just in CWS is left in, unlike in drop_a_else_b.
void drop_cmd_a_else_b(int32_t reason) {
    if (g_ap_cmd_a)
        drop(0, reason);
    else if (g_ap_cmd_b)
        drop(1, reason);
}

void drop_all(int32_t reason) {
    drop(0, reason);
    drop(1, reason);
}

bool approach_mode() {
    return g_afds_roll_mode == kRollAppLoc || g_afds_roll_mode == kRollGoAround || g_afds_pitch_mode == PitchMode::kApp ||
           g_afds_pitch_mode == PitchMode::kGoAround;
}

bool toga_pressed() { return g_toga_switch[0].pressed != 0 || g_toga_switch[1].pressed != 0; }

// VOR/LOC roll mode counts as localizer tracking only when the capture kind is 1.
bool localizer_mode() {
    return g_afds_roll_mode == kRollAppLoc || (g_afds_roll_mode == kRollVorLoc && g_loc_capture_kind == 1);
}

int side_irs(int side) { return channel_irs(side); }

bool in_air_both_sides() { return !g_on_ground[0] && !g_on_ground[1]; }

// The IRS-navigation flag and the IRS-valid flag: navigating, and navigating powered without a fault.
bool irs_nav_flag(int irs) { return g_irs_nav[irs] != 0; }
bool irs_valid_flag(int irs) { return g_irs_nav[irs] != 0 && g_irs_power[irs] == 3; }

// An IRS the roll modes can still fly on: navigating, or in attitude with a heading entered.
bool irs_usable(int irs) {
    if (g_irs_state[irs] == IrsState::kNavigating) return true;
    return g_irs_state[irs] == IrsState::kAttitude && g_irs_att_heading != -1;
}

// Both limits are exclusive, and one invalid altimeter fails the test. A very low first limit, as
// in rule_29, leaves just the upper one in effect.
bool both_radio_valid_between(double lo, double hi) {
    for (int s = 0; s < 2; ++s)
        if (!g_radio_altimeter_valid[s] || !(g_radio_altitude[s] > lo && g_radio_altitude[s] < hi)) return false;
    return true;
}

// The side's receiver by the display source switch.
int side_receiver(int side) {
    // Position 0 puts both sides on receiver 0, position 2 puts both on receiver 1, and otherwise
    // each side uses its own.
    if (side == 0) return Source_Switch_Status == 2 ? 1 : 0;
    return Source_Switch_Status == 0 ? 0 : 1;
}

// The side's NAV receiver by the VHF NAV transfer switch.
int side_nav(int side) {
    if (side == 0) return VHF_NAV_Switch_Status == 2 ? 1 : 0;
    return VHF_NAV_Switch_Status == 0 ? 0 : 1;
}

bool nav_signal(int r) { return tok(r == 0 ? kTokNav1Signal : kTokNav2Signal) != 0; }

// Rule 19 for one side: an unusable IRS turns HDG SEL into CWS roll and ends a CWS heading hold.
void rule_19(int side) {
    if (irs_usable(side_irs(side))) return;
    // The loss is handled in two stages: HDG SEL first falls back to CWS roll with the channel
    // still engaged, and a drop follows if that roll mode is holding a heading.
    if (g_afds_roll_mode == kRollHdgSel) {
        g_afds_roll_mode = kRollHold;
    } else if (g_afds_roll_mode == kRollHold && g_cws_roll_state == CwsRoll::kHeadingHold) {
        g_afds_roll_mode = kRollNone;
        if (engaged(side)) drop(side, 19);
    }
}

void rule_20(int side) {
    // Needs TO/GA in the air below 2000 on this side's radio altitude, with the flare not armed.
    if (!toga_pressed() || !in_air_both_sides() || g_radio_altitude[side] >= 2000 || g_pitch_mode == kArmedFlare) return;
    bool roll = g_afds_roll_mode != kRollNone && g_afds_roll_mode != kRollAppLoc;
    bool pitch = g_afds_pitch_mode != PitchMode::kNone && g_afds_pitch_mode != PitchMode::kGoAround;
    if (!roll && !pitch) return;
    // APP LOC roll and go-around pitch survive this rule; the other modes are cleared.
    if (g_afds_roll_mode != kRollAppLoc) g_afds_roll_mode = kRollNone;
    if (g_afds_pitch_mode != PitchMode::kGoAround) g_afds_pitch_mode = PitchMode::kNone;
    if (engaged(side)) drop(side, 20);
}

// TO/GA on the ground with both channels in CMD drops both. True tells the caller to skip rule_22.
bool rule_21() {
    if (g_afds_roll_mode == kRollNone || g_afds_roll_mode == kRollAppLoc) return false;
    if (!g_on_ground[0] || !g_on_ground[1] || !toga_pressed() || !g_ap_cmd_a || !g_ap_cmd_b) return false;
    if (g_options.FailOperatrionalAutoland && (g_autoland_fma_shown == 6 || g_autoland_fma_shown == 7)) return false;
    g_afds_roll_mode = kRollNone;
    drop_all(21);
    return true;
}

// An approach flown on two channels needs both flight control computers; losing one drops both
// channels.
void rule_22() {
    if (!approach_mode() || !g_ap_cmd_a || !g_ap_cmd_b || (g_fcc_available[0] && g_fcc_available[1])) return;
    g_afds_roll_mode = kRollNone;
    g_afds_pitch_mode = PitchMode::kNone;
    drop_all(22);
}

// With the transfer switch off normal, both sides share one receiver, and the channel that has
// lost its own drops: B at 0, A at 2.
void rule_23() {
    int32_t r = g_afds_roll_mode;
    if (r != kRollVorLoc && r != kRollAppLoc && r != kRollGoAround) return;
    if (VHF_NAV_Switch_Status == 0 && engaged(1)) drop(1, 23);
    if (VHF_NAV_Switch_Status == 2 && engaged(0)) drop(0, 23);
}

void rule_24(int side) {
    if (!ap_cmd(side)) return;
    bool fail = false;
    // VOR tracking needs just a signal from the receiver chosen by the NAV transfer switch.
    // Localizer tracking uses side_localizer_valid, which goes by the display source switch.
    if (g_afds_roll_mode == kRollVorLoc && g_loc_capture_kind == 0)
        fail = !nav_signal(side_nav(side));
    else if (localizer_mode())
        fail = !side_localizer_valid(side);
    if (!fail) return;
    g_afds_roll_mode = kRollNone;
    drop(side, 24);
}

bool rule_25() {
    if (g_afds_roll_mode != kRollAppLoc || g_afds_pitch_mode != PitchMode::kApp || !g_ap_cmd_a || !g_ap_cmd_b) return false;
    // A dual approach that has not armed the flare by this height band loses both channels. The
    // limits themselves are outside it: 151 counts, 150 does not.
    if (!g_options.FailOperatrionalAutoland || !both_radio_valid_between(150, 350)) return false;
    if (g_fma_pitch_mode == PitchFma::kFlare || g_pitch_mode == kArmedFlare) return false;
    drop_all(25);
    g_afds_roll_mode = kRollNone;
    g_afds_pitch_mode = PitchMode::kNone;
    return true;
}

// Rules 26 to 28: the mode tested once, then both sides' IRSs.
void irs_rule(int32_t reason, bool need_nav_flag) {
    // Each bad IRS costs one channel. With both bad and both channels engaged, the first round
    // drops A, and the second finds A gone and drops B.
    for (int side = 0; side < 2; ++side) {
        int irs = side_irs(side);
        bool bad = g_irs_state[irs] != IrsState::kNavigating;
        if (need_nav_flag) bad = bad || !irs_nav_flag(irs);
        if (!bad) continue;
        g_afds_roll_mode = kRollNone;
        drop_a_else_b(reason);
    }
}

void roll_mode_rules() {
    switch (g_afds_roll_mode) {
    case kRollAppLoc:
        // Comes before the IRS test; when it fires, both channels are already out and that test is
        // skipped.
        if (rule_25()) return;
        irs_rule(27, false);
        return;
    case kRollHold: irs_rule(26, true); return;
    case kRollVorLoc: irs_rule(g_loc_capture_kind == 1 ? 27 : 28, false); return;
    case kRollGoAround: irs_rule(28, false); return;
    default: return;
    }
}

// Catches an approach that had both channels in CMD at the last update and no longer has. A
// channel dropped earlier in this same pass counts too, since the previous flags still show both.
bool rule_29() {
    if (!(g_ap_cmd_a_prev && g_ap_cmd_b_prev) || (g_ap_cmd_a && g_ap_cmd_b) || !approach_mode()) return false;
    if (g_options.FailOperatrionalAutoland && both_radio_valid_between(-1e9, 1500)) return false;
    g_afds_pitch_mode = PitchMode::kNone;
    g_afds_roll_mode = kRollNone;
    // The remaining channel follows the lost one, unless the lost one's reason is 45. The modes
    // are cleared either way.
    if (g_ap_cmd_a && g_ap_disconnect_reason_b != 45) drop(0, 29);
    if (g_ap_cmd_b && g_ap_disconnect_reason_a != 45) drop(1, 29);
    return true;
}

// Before the flare is armed, one invalid radio altimeter is enough to end the approach modes. One
// CMD channel drops, A first.
void rule_30() {
    if (g_afds_roll_mode != kRollAppLoc || g_afds_pitch_mode != PitchMode::kApp || g_pitch_mode == kArmedFlare) return;
    if (g_radio_altimeter_valid[0] && g_radio_altimeter_valid[1]) return;
    g_afds_roll_mode = kRollNone;
    g_afds_pitch_mode = PitchMode::kNone;
    drop_cmd_a_else_b(30);
}

// In the flare it takes the loss of both altimeters, and A alone drops. Both bus transfers are
// reported as taken here because the caller then returns before rule_32.
bool rule_31() {
    if (g_fma_pitch_mode != PitchFma::kFlare || !g_ap_cmd_a || !g_ap_cmd_b) return false;
    if (g_radio_altimeter_valid[0] || g_radio_altimeter_valid[1]) return false;
    g_afds_pitch_mode = PitchMode::kNone;
    g_afds_roll_mode = kRollNone;
    drop(0, 31);
    elec_ap_bus_transfer_taken(1);
    elec_ap_bus_transfer_taken(0);
    return true;
}

void rule_32() {
    const uint8_t* flag = g_ap_bus_transfer_drop;
    // Outside APP LOC a bus transfer costs no channel and is just reported as taken.
    if (g_afds_roll_mode != kRollAppLoc) {
        elec_ap_bus_transfer_taken(1);
        elec_ap_bus_transfer_taken(0);
        return;
    }
    // Both tests ask for two channels in CMD, so with both flags set A drops and B stays.
    if (flag[0] && g_ap_cmd_a && g_ap_cmd_b) drop(0, 32);
    // Read between the two drops on purpose: the lines below need A as the first drop left it and
    // B as it was before the second.
    bool cmd_a_after_a = g_ap_cmd_a != 0;
    bool cmd_b_before_b = g_ap_cmd_b != 0;
    if (flag[1] && g_ap_cmd_a && g_ap_cmd_b) drop(1, 32);
    // The transfer reported as taken is the one for the channel that did not drop. With just flag
    // 1 set, B drops and transfer 0 is taken; with just flag 0 set, A drops and transfer 1 is
    // taken.
    if (!cmd_b_before_b || (flag[1] && cmd_a_after_a)) elec_ap_bus_transfer_taken(0);
    if (!cmd_a_after_a) elec_ap_bus_transfer_taken(1);
}

// Rules 33 and 34: a speed-on-pitch mode far below its reference altitude at a speed limit.
void speed_rules() {
    int32_t reference;
    if (g_afds_pitch_mode == PitchMode::kLvlChg)
        reference = g_mcp_altitude;
    else if (g_afds_pitch_mode == PitchMode::kVnav)
        reference = g_capture_altitude;
    else
        return;
    if (!in_air_both_sides()) return;
    for (int side = 0; side < 2; ++side) {
        int irs = side_irs(side);
        double altitude = g_indicated_altitude[irs].value;
        // Within 200 of the reference altitude the speed limits no longer drop a channel: with
        // 10000 as reference the rule works below 9800.
        if (!g_adr_airspeed_valid[irs] || !g_adr_altitude_valid[irs] || altitude >= reference - 200) continue;
        double cas = g_adc_cas[irs];
        // The speed expected in five seconds. The factors turn feet per second into knots, so a
        // trend of 2 adds about 5.9 to the present speed.
        double ahead = cas + g_speed_trend * 0.3048 * 3.6 / 1.852 * 5;
        // A limit of -1 means there is none. The minimum is tested first, so reason 33 goes before
        // 34.
        if (g_min_manoeuvre_speed != -1 && (g_min_manoeuvre_speed > cas || g_min_manoeuvre_speed > ahead))
            drop_cmd_a_else_b(33);
        else if (g_vmax_speed != -1 && (g_vmax_speed < cas || g_vmax_speed < ahead))
            drop_cmd_a_else_b(34);
    }
}

// The mode is tested once, before the loop, so the second side is still checked after the first
// has cleared it.
void pitch_irs_rule(int32_t reason, bool valid_flag) {
    if (g_afds_pitch_mode != PitchMode::kApp && g_afds_pitch_mode != PitchMode::kGoAround) return;
    for (int side = 0; side < 2; ++side) {
        int irs = side_irs(side);
        bool bad = valid_flag ? !irs_valid_flag(irs) : g_irs_state[irs] != IrsState::kNavigating;
        if (!bad) continue;
        g_afds_pitch_mode = PitchMode::kNone;
        drop_a_else_b(reason);
    }
}

}  // namespace

bool side_localizer_valid(int side) {
    int r = side_receiver(side);
    int32_t code = static_cast<int32_t>(tok(r == 0 ? kTokNav1Code : kTokNav2Code));
    // Needs a received signal as well as bit 7 of the receiver's code.
    return nav_signal(r) && (code & 0x80) != 0;
}

bool side_glideslope_valid(int side) {
    int r = side_receiver(side);
    return nav_signal(r) && tok(r == 0 ? kTokNav1GsFlag : kTokNav2GsFlag) != 0;
}

void autoflight_disengage_logic(TogaRule toga) {
    rule_19(0);
    rule_19(1);
    if (toga == TogaRule::kChecked) {
        rule_20(0);
        rule_20(1);
    }
    // The results of these rules steer the pass: rule_21 rules out rule_22, rule_29 rules out
    // rule_30, and rule_31 ends it.
    if (!rule_21()) rule_22();
    rule_23();
    rule_24(0);
    rule_24(1);
    roll_mode_rules();
    if (!rule_29()) rule_30();
    if (rule_31()) return;
    rule_32();
}

void autoflight_pitch_disengage_logic() {
    speed_rules();
    // Above 60 a side that loses its glideslope drops alone, and the pitch mode stays for the
    // other channel.
    if (g_afds_pitch_mode == PitchMode::kApp)
        for (int side = 0; side < 2; ++side)
            if (ap_cmd(side) && !side_glideslope_valid(side) && g_radio_altitude[side] > 60) drop(side, 35);
    pitch_irs_rule(40, false);
    // Has no effect if the call before it found a bad IRS, since that has already cleared the
    // pitch mode.
    pitch_irs_rule(41, true);
    if (g_afds_pitch_mode == PitchMode::kApp && !(g_on_ground[0] && g_on_ground[1])) {
        for (int side = 0; side < 2; ++side) {
            // Channels above 60 without a glideslope have already gone with reason 35, so this
            // catches those at 60 or below, and here the pitch mode goes too.
            if (!ap_cmd(side) || side_glideslope_valid(side)) continue;
            g_afds_pitch_mode = PitchMode::kNone;
            drop_cmd_a_else_b(43);
        }
    }
}
