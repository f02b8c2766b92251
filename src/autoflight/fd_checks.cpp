/*
 * Decides for each flight director side whether its roll and pitch guidance is valid, moves the
 * drawn bars and works out the MCP lights. The two checks run their tests in a fixed order and
 * return the code of the first that fails, so a later code also says that the earlier tests
 * passed. They read modes, receivers, IRS and power state and write nothing but the glideslope
 * delay, which the pitch check counts in its own calls. The bars and lights do not use the check
 * results here; they work straight from the modes, targets and switches.
 */
#include "autoflight/fd_checks.h"
#include "base/load_values.h"

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/nav_sources.h"
#include "controls/fmc_source_switch_records.h"
#include "autoflight/ap_disengage.h"
#include "controls/mcp/efis_panel_records.h"
#include "autoflight/mcp_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/panel_steps.h"
#include "autoflight/autopilot_channels.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "base/frame_rate.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_path_state.h"
#include "sim/sim_mirror.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

int32_t g_fd_gs_timer[2] = {36, 36};
double g_fd_pitch_bar, g_fd_roll_bar;
uint8_t g_at_arm_light;
uint8_t g_fd_master_light[2];

namespace {

// Compared for exact equality with g_xtk_error, where LNAV then fails with code 5. A large but
// real cross-track error passes that test.
constexpr double kUnsetDeviation = -100000;

// The receiver a side listens to through the VHF NAV transfer switch.
int vhf_receiver(int side) {
    // Positions 0 and 2 put both sides on one receiver, index 0 or 1; any other position leaves
    // each side its own.
    if (VHF_NAV_Switch_Status == 0) return 0;
    if (VHF_NAV_Switch_Status == 2) return 1;
    return side;
}

bool engaged_a() { return g_ap_cmd_a || g_ap_cws_a; }
bool engaged_b() { return g_ap_cmd_b || g_ap_cws_b; }

bool localizer_mode() {
    return g_afds_roll_mode == kRollAppLoc || (g_afds_roll_mode == kRollVorLoc && g_loc_capture_kind == 1);
}
bool vor_mode() { return g_afds_roll_mode == kRollVorLoc && g_loc_capture_kind == 0; }

bool fmc_of_source_failed() { return g_fmc_failed[FMC_Switch_Status == 2 ? 1 : 0] != 0; }

// Neither a localizer frequency nor a GLS channel on the side's receiver.
bool no_approach_receiver(int side) {
    int r = vhf_receiver(side);
    return !receiver_is_localizer(r) && g_app_guidance_kind[r] != 3;
}

// With both receivers on one NAV radio only the autopilot of that radio's side keeps the other side valid.
bool cross_side_invalid(int side) {
    // At position 0 both sides listen to receiver 0, so side 1 is invalid until CMD A or CWS A is
    // engaged, while side 0 always passes. Position 2 is the mirror image.
    if (VHF_NAV_Switch_Status == 0) return side == 1 && !engaged_a();
    if (VHF_NAV_Switch_Status == 2) return side == 0 && !engaged_b();
    return false;
}

bool irs_navigating(int irs) { return g_irs_state[irs] == IrsState::kNavigating; }

// Steps a light level toward its target with its held mark kept.
void set_light(uint8_t& light, uint8_t level) { light = light >= 3 ? level + 3 : level; }

}  // namespace

int32_t fd_roll_check(int32_t side) {
    if (side < 0 || side > 1) return 1;
    const int32_t mode = g_afds_roll_mode;
    const bool takeoff = g_fd_takeoff[side] != 0;
    // The TO/GA roll latch lets a side whose switch is off go on to the remaining tests instead of
    // ending here.
    if (!g_fd_switch[side] && g_fcc_available[side] && !g_toga_roll_latch) return 2;
    bool no_mode = mode == kRollNone || mode == kRollHold;
    bool no_arm = g_afds_roll_armed == 0 || g_afds_roll_armed == 5;
    // An armed mode, or a takeoff on this side, is enough to go on with no roll mode engaged.
    if (no_mode && no_arm && !takeoff) return 3;
    const int r = vhf_receiver(side);
    if (vor_mode() && (!receiver_usable(r) || g_vor_status[r] != 3)) return 4;
    if (localizer_mode() && !side_localizer_valid(side)) return 4;
    if (mode == kRollLnav && (g_xtk_error == kUnsetDeviation || fmc_of_source_failed())) return 5;
    if (localizer_mode() && no_approach_receiver(side)) return 6;
    if (localizer_mode() && !g_radio_altimeter_valid[side]) return 7;
    if (vor_mode() && receiver_is_localizer(r)) return 8;
    if (mode == kRollAppLoc && g_fma_pitch_mode == PitchFma::kFlare) return 9;
    const int irs = channel_irs(side);
    // Heading and takeoff guidance need g_irs_nav as well as the navigating state, the other modes
    // only the state. This test must stand before the next one, or a unit that is not navigating
    // would give 11 in these modes too.
    if ((mode == kRollHdgSel || mode == kRollTakeoff || takeoff) && (!irs_navigating(irs) || !g_irs_nav[irs]))
        return 10;
    if (!irs_navigating(irs)) return 11;
    const bool irs_guided = localizer_mode() || mode == kRollTakeoff || mode == kRollGoAround || takeoff;
    if (irs_guided && g_fd_source_changed[side]) return 15;
    // Counts only above 800 ft: with the flag set, 1000 ft gives 16, while at 600 ft the approach
    // keeps its guidance.
    if (mode == kRollAppLoc && g_fd_bus_transfer_flag[side] && g_radio_altitude[side] > 800) return 16;
    if ((mode == kRollVorLoc || mode == kRollAppLoc) && cross_side_invalid(side)) return 17;
    // Without MCP power a takeoff fails only below 400 ft, but HDG SEL, LNAV and VOR tracking fail
    // at any height. The localizer modes are not in this list.
    if (!g_mcp_powered && (((mode == kRollTakeoff || takeoff) && g_radio_altitude[side] < 400) ||
                           mode == kRollHdgSel || mode == kRollLnav || vor_mode()))
        return 18;
    return 0;
}

int32_t fd_pitch_check(int32_t side) {
    if (side < 0 || side > 1) return 1;
    const PitchMode mode = g_afds_pitch_mode;
    const bool takeoff = g_fd_takeoff[side] != 0;
    if (!g_fd_switch[side] && g_fcc_available[side] && !g_toga_pitch_latch) return 2;
    bool no_mode = mode == PitchMode::kNone || mode == PitchMode::kHold;
    bool no_arm = g_afds_pitch_armed == PitchMode::kNone || g_afds_pitch_armed == PitchMode::kHold;
    // An engaged approach mode counts as no mode once this side is on the ground, unless its
    // takeoff flag is set.
    if (((no_mode && no_arm) || (mode == PitchMode::kApp && g_on_ground[side])) && !takeoff) return 3;
    if (mode == PitchMode::kApp && no_approach_receiver(side)) return 4;
    if (mode == PitchMode::kApp && !g_radio_altimeter_valid[side]) return 5;
    int32_t& gs = g_fd_gs_timer[side];
    // A loss of the glideslope is tolerated for a while. The last valid call resets to 36 and
    // leaves 35, so 36 invalid calls in a row pass and the 37th finds -1 and returns 6. The count
    // then stays at -1 until a reset. The delay is in calls, so calling the check more often
    // shortens it, and a return above this line leaves the count as it was.
    if (mode != PitchMode::kApp || !g_fd_switch[side] || side_glideslope_valid(side)) gs = 36;
    if (gs < 0) return 6;
    --gs;
    const int irs = channel_irs(side);
    if ((mode == PitchMode::kLvlChg || mode == PitchMode::kVnav) && in_air_both() && g_adiru[irs].air_data_valid) {
        // The speed tests leave a band of 200 ft around the reference altitude. With a reference
        // of 10000 ft, flying below the minimum manoeuvre speed gives 7 at 9700 ft but not at 9850
        // ft; above the maximum speed, 8 needs more than 10200 ft. A speed limit of zero or less
        // switches its test off.
        double ref = mode == PitchMode::kLvlChg ? g_mcp_altitude : g_capture_altitude;
        double alt = g_indicated_altitude[irs].value, cas = g_adc_cas[irs];
        if (g_min_manoeuvre_speed > 0 && cas < g_min_manoeuvre_speed && alt < ref - 200) return 7;
        if (g_vmax_speed > 0 && cas > g_vmax_speed && alt > ref + 200) return 8;
    }
    if (mode == PitchMode::kVnav && fmc_of_source_failed()) return 10;
    if (mode == PitchMode::kApp && g_fma_pitch_mode == PitchFma::kFlare) return 11;
    if (mode == PitchMode::kVnav && g_fd_bus_transfer_flag[side] && g_radio_altitude[side] > 800) return 12;
    if (mode == PitchMode::kVnav && cross_side_invalid(side)) return 13;
    if (!irs_navigating(irs)) return 14;
    if (mode != PitchMode::kApp && !g_adr_airspeed_valid[irs]) return 18;
    // A range test on the enum's order: a mode placed between kAltHold and kVnav also gets the
    // altitude and MCP power tests below.
    const bool basic = mode >= PitchMode::kAltHold && mode <= PitchMode::kVnav;
    if (basic && !g_adr_altitude_valid[irs]) return 19;
    if ((mode == PitchMode::kLvlChg || mode == PitchMode::kVnav) && g_mcp_ias_mach == 0 && !g_irs_nav[irs]) return 20;
    if (!g_mcp_powered &&
        (((mode == PitchMode::kTakeoff || mode == PitchMode::kGoAround || takeoff) && g_radio_altitude[side] < 400) || basic))
        return 21;
    return 0;
}

void fd_bar_smoothing() {
    const bool ground = tok(kTokOnGround) != 0;
    const bool cmd = g_ap_cmd_a || g_ap_cmd_b;
    const bool go_around = g_afds_pitch_mode == PitchMode::kGoAround;
    // A step that would pass the target, or leave only rounding residue short of it, ends on it.
    auto approach = [](double& bar, double target, double step) {
        constexpr double kResidue = 1e-9;
        if (bar < target)
            bar = bar + step >= target - kResidue ? target : bar + step;
        else if (bar > target)
            bar = bar - step <= target + kResidue ? target : bar - step;
    };
    // Pitch steps per update: 0.05 in flight without CMD, 0.1 with it. A go-around flown without
    // CMD raises the bar by 0.3 but lowers it by only 0.15, since it enlarges the upward step
    // alone. The ground factor wins over the go-around one.
    double f = ground ? 1.0 : go_around ? 1.5 : 0.5;
    double up = f * (cmd || go_around ? 0.2 : 0.1), down = f * (cmd ? 0.2 : 0.1);
    approach(g_fd_pitch_bar, g_fd_pitch_target, g_fd_pitch_bar < g_fd_pitch_target ? up : down);
    double r = ground ? 1.0 : cmd ? 1.25 : 0.5;
    approach(g_fd_roll_bar, g_fd_roll_command, r * 0.2);
}

namespace {

bool n1_light_in_vnav() {
    // Any of these three ends the N1 light in VNAV. The phase update sets the counter to
    // kFramesPerSecond when descent begins, which meets the second test at once.
    if (g_vnav_level == 1) return false;
    if (g_vnav_speed_dev_counter >= kFramesPerSecond) return false;
    if (g_vnav_thr_mode == VnavThrustDemand::kIdleDescent) return false;
    return g_flight_phase != FlightPhase::Preflight || g_fma_at_mode == FmaAt::kN1;
}

bool n1_light() {
    switch (g_at_mode) {
        case AtMode::kLvlChg: {
            int side = g_ap_channel == kFccMasterB ? 1 : 0;
            // LVL CHG lights N1 only while climbing toward the target, judged by the altimeter of
            // the master channel's side.
            return g_indicated_altitude[side].value < g_target_altitude;
        }
        case AtMode::kVnav: return n1_light_in_vnav();
        case AtMode::kN1: return true;
        case AtMode::kToga: return g_ga_active == 1 || g_takeoff_phase == TakeoffPhase::kGroundSlow || g_takeoff_phase == TakeoffPhase::kSpeed;
        default: return false;
    }
}

bool dual_fd_approach() {
    if (g_ap_cmd_a || g_ap_cmd_b || !g_fd_switch[0] || !g_fd_switch[1]) return false;
    // In approach both master lights may show at any height; in takeoff or go-around only below
    // 400 ft, after which the single master channel shows again.
    if (g_afds_pitch_mode == PitchMode::kApp && g_afds_roll_mode == kRollAppLoc) return true;
    return (g_afds_pitch_mode == PitchMode::kTakeoff || g_afds_pitch_mode == PitchMode::kGoAround) &&
           tok(kTokRadioHeight) < 400;
}

}  // namespace

void mcp_switch_lights() {
    uint8_t lit[kMcpLitButtonCount] = {};
    uint8_t at_arm = 0, master[2] = {0, 0};
    const bool test = Lights_Test_Status == 0;
    if (!g_mcp_powered || test) {
        // Power comes before the lamp test: an unpowered panel stays dark even in the test
        // position.
        uint8_t all = g_mcp_powered ? 2 : 0;
        for (uint8_t& l : lit) l = all;
        at_arm = master[0] = master[1] = all;
    } else {
        const uint8_t L = Lights_Test_Status == 2 ? 1 : 2;
        if (g_at_armed) at_arm = L;
        if (g_at_mode == AtMode::kSpeed) lit[kMcpSpeed] = L;
        if (n1_light()) lit[kMcpN1] = L;
        switch (g_afds_pitch_armed) {
            case PitchMode::kVs: lit[kMcpVs] = L; break;
            case PitchMode::kVnav: lit[kMcpVnav] = L; break;
            case PitchMode::kApp: lit[kMcpApp] = L; break;
            default: break;
        }
        switch (g_afds_pitch_mode) {
            case PitchMode::kAltHold:
                // The light stays off while holding a captured altitude that equals the target,
                // and comes on as soon as the two differ.
                if (!(g_alt_hold_captured == 1 && g_capture_altitude == g_target_altitude)) lit[kMcpAltHld] = L;
                break;
            case PitchMode::kVs: lit[kMcpVs] = L; break;
            case PitchMode::kLvlChg: lit[kMcpLvlChg] = L; break;
            case PitchMode::kVnav: lit[kMcpVnav] = L; break;
            // This runs after the armed modes, so the 0 overrides a light set there: APP goes out
            // once both glideslope and localizer parts are engaged.
            case PitchMode::kApp: lit[kMcpApp] = g_afds_roll_mode == kRollAppLoc ? 0 : L; break;
            default: break;
        }
        if (g_afds_roll_armed == kRollLnav) lit[kMcpLnav] = L;
        if (g_afds_roll_armed == kRollVorLoc) lit[kMcpVorLoc] = L;
        if (g_afds_roll_mode == kRollHdgSel) lit[kMcpHdgSel] = L;
        if (g_afds_roll_mode == kRollLnav) lit[kMcpLnav] = L;
        if (g_afds_roll_mode == kRollVorLoc) lit[kMcpVorLoc] = L;
        if (g_ap_cmd_a) lit[kMcpCmdA] = L;
        if (g_ap_cmd_b) lit[kMcpCmdB] = L;
        if (g_ap_cws_a) lit[kMcpCwsA] = L;
        if (g_ap_cws_b) lit[kMcpCwsB] = L;
        if (dual_fd_approach()) {
            // Each side answers for its own computer, so one unavailable side leaves the other
            // light on.
            for (int s = 0; s < 2; ++s) master[s] = g_fcc_available[s] ? L : 0;
        } else {
            master[0] = g_ap_channel == kFccMasterA && g_fcc_available[0] ? L : 0;
            master[1] = g_ap_channel == kFccMasterB && g_fcc_available[1] ? L : 0;
        }
    }
    mcp_button_lights_show(lit);
    // The held mark survives the new level: a light at 5, bright and held, with level 0 becomes 3.
    set_light(g_at_arm_light, at_arm);
    for (int s = 0; s < 2; ++s) set_light(g_fd_master_light[s], master[s]);
}

LOAD_VALUES(g_at_arm_light, g_fd_gs_timer, g_fd_master_light, g_fd_pitch_bar, g_fd_roll_bar)
