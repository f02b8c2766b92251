/*
 * Runs an ordered list of tests on one autopilot channel and returns the code of the first that
 * fails, so a low code can hide later faults. Switches and FCC power come first, then pilot input,
 * then inertial and air data. The dual approach tests apply only when the other channel is in CMD,
 * this one isn't, and pitch is already in App. For those, the two receivers' tunings are compared
 * as text and the electrical sources must support both channels. The functions read shared state
 * and change none of it themselves.
 */
#include "autoflight/engage_permission.h"

#include <cstdio>
#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_modes.h"
#include "autoflight/autopilot_channels.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/keys/key_event_records.h"
#include "autoflight/pilot_input_records.h"
#include "controls/mcp/mcp_engage_records.h"
#include "controls/panel_switches.h"
#include "controls/radios/nav_panel_records.h"
#include "controls/systems_panels/flight_control_panel_records.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "sim/sim_mirror.h"
#include "surveillance/speed_limits.h"
#include "systems/autopilot_engaged.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

// A receiver's tuning as text: "1dd.dd" from the BCD frequency, or the GLS channel.
void nav_tuning_text(int side, char* out, size_t size) {
    uint8_t type = side == 0 ? NAV_1_Actice_Freq_Type : NAV_2_Actice_Freq_Type;
    if (type == 0) {
        std::snprintf(out, size, "%05d", side == 0 ? NAV_1_Actice_ID_GLS : NAV_2_Actice_ID_GLS);
        return;
    }
    uint32_t f = side == 0 ? NAV1_ActiveFreq : NAV2_ActiveFreq;
    // Each digit takes four bits and the leading 1 is implied, so 0x1030 becomes "110.30".
    std::snprintf(out, size, "1%u%u.%u%u", (f >> 12) & 15u, (f >> 8) & 15u, (f >> 4) & 15u, f & 15u);
}

bool same_receiver_types() {
    int32_t k0 = g_app_guidance_kind[0], k1 = g_app_guidance_kind[1];
    return (k0 == 1 && k1 == 1) || (k0 == 3 && k1 == 3);
}

// The radio altitude of the first side (left, then right) whose radio altimeter is valid.
bool first_valid_radio_altitude(double* feet) {
    for (int s = 0; s < 2; ++s) {
        if (!g_radio_altimeter_valid[s]) continue;
        *feet = g_radio_altitude[s];
        return true;
    }
    return false;
}

// A pilot input on the wheel or column that overrides the autopilot.
bool pilot_override() {
    int32_t r = g_pilot_roll_input, p = g_pilot_pitch_input;
    return (r >= 1 && r <= 5) || r == 7 || (p >= 1 && p <= 4) || p == 6;
}

// The electrical configuration that lets a second channel join: each channel needs its own source, or one
// source through the closed ties.
bool dual_power() {
    bool source1 = g_gen_online[0], source2 = g_gen_online[1], tie = g_dc_bus_tie;
    // With only generator 2 online, the DC tie and BTB1 must both be closed; with only generator
    // 1, the tie and BTB2. Two generators need no tie.
    return (source2 && tie && BTB1_Close) || (source1 && (source2 || (tie && BTB2_Close)));
}

}  // namespace

bool dual_capable() {
    int32_t k0 = g_app_guidance_kind[0], k1 = g_app_guidance_kind[1];
    if (!((k0 == 1 && k1 == 1) || (k0 == 3 && k1 == 3))) return false;
    char a[16], b[16];
    nav_tuning_text(0, a, sizeof a);
    nav_tuning_text(1, b, sizeof b);
    return std::strcmp(a, b) == 0;
}

int32_t autopilot_engage_check(int32_t kind, int32_t channel) {
    // Must stay first, since channel indexes the two-element arrays below.
    if (channel < 0 || channel > 1 || kind < 0 || kind > 1) return 1;
    if (Stab_Trim_Primary_Switch_Status == 2 || Stab_Trim_Backup_Switch_Status == 2) return 2;   // CUTOUT
    if (g_wheel_trim_switch[0] != 1 || g_wheel_trim_switch[1] != 1) return 3;
    if (g_ap_disengage_bar != 1) return 4;
    if (kind == 0 && g_ap_hyd_ok[channel]) return 5;
    if (kind == 1 && g_ap_engage_timer[channel] < 0 && !g_ap_hyd_ok[channel]) return 6;
    if (!g_fcc_power_1[channel]) return 7;
    if (!g_fcc_power_3[channel]) return 8;
    if (!g_fcc_power_2[channel]) return 9;
    if (!g_fcc_available[channel]) return 10;
    if (kind == 0 && pilot_override()) {
        bool self = channel == 0 ? (g_ap_cmd_a || g_ap_cws_a) : (g_ap_cmd_b || g_ap_cws_b);
        bool other = channel == 0 ? (g_ap_cmd_b || g_ap_cws_b) : (g_ap_cmd_a || g_ap_cws_a);
        // Wheel or column input blocks a new engagement when nothing is engaged or only the other
        // channel is. A channel already engaged itself isn't refused for it.
        if (!ap_engaged() || (!self && other)) return 11;
    }
    int irs = channel_irs(channel);
    if (g_irs_state[irs] != IrsState::kNavigating) return 12;
    // Once flare is armed, invalid airspeed or altitude no longer counts against the channel.
    if ((!g_adr_airspeed_valid[irs] || !g_adr_altitude_valid[irs]) && g_pitch_mode != kArmedFlare) return 13;
    bool second_approach = ap_cmd(1 - channel) && !ap_cmd(channel) && g_afds_pitch_mode == PitchMode::kApp;
    if (second_approach) {
        double ra = 0;
        bool ils_pair = same_receiver_types();
        // No valid altimeter counts as not high, so the second channel is refused with 14. Exactly
        // 800 ft is refused too.
        bool high = first_valid_radio_altitude(&ra) && ra > 800;
        if (!(ils_pair && high)) return 14;
    }
    if (IRS_Switch_Status != 1) return 15;
    if (g_stick_shaker[channel]) return 16;
    if (!second_approach) return 0;
    char a[16], b[16];
    nav_tuning_text(0, a, sizeof a);
    nav_tuning_text(1, b, sizeof b);
    bool same = std::strcmp(a, b) == 0;
    if (kind == 0 && !(same && same_receiver_types())) return 17;
    // For staying engaged, different tunings count only against the channel that isn't master.
    if (kind == 1 && !same && ((channel == 0 && g_ap_channel == 2) || (channel == 1 && g_ap_channel == 1))) return 17;
    bool e = dual_power();
    // Channel B joins only with A as master and its own transfer bus powered; the next line
    // mirrors this for A.
    if (channel == 1 && !(e && g_ap_channel == 1 && g_bus_powered[kBusXfer2])) return 18;
    if (channel == 0 && !(e && g_ap_channel == 2 && g_bus_powered[kBusXfer1])) return 18;
    return 0;
}

bool dual_channel_power() { return dual_power(); }
