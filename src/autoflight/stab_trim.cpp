// The autopilot's stabilizer trim and elevator handling: the command follows the elevator while no pitch
// mode flies, a held elevator offset is trimmed away (and eased back once the hold is steady), the approach
// adds nose-up trim below 450 ft, the trim is guarded at touchdown, and a pilot's input counts as a CWS
// override only beyond the joystick threshold.
#include <algorithm>
#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "autoflight/guidance_steps.h"
#include "base/hysteresis.h"
#include "systems/axis_shaping.h"
#include "controls/keys/key_event_records.h"
#include "autoflight/pilot_input_records.h"
#include "autoflight/mcp_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "sim/aircraft_config.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/flight_controls.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

bool cmd() { return g_ap_cmd_a || g_ap_cmd_b; }
bool engaged() { return cmd() || g_ap_cws_a || g_ap_cws_b; }
// Outside this range the automatic trim functions send no trim.
bool stab_in_range() { return g_trim_units >= -0.45 && g_trim_units <= 14.0; }

// Scales the trim to the axis range, so half the limit sends 8191. A result that is not finite
// sends nothing, which covers a trim limit of zero. The cast through int32_t keeps negative values
// intact in the unsigned argument.
void send_trim_axis(double trim) {
    double v = trim / elevator_trim_limit() * 16383;
    if (std::isfinite(v))
        trigger_key_event(key_event::kElevatorTrimAxisSet,
                          static_cast<uint32_t>(static_cast<int32_t>(std::clamp(v, -16383.0, 16383.0))));
}

double previous_height() {
    const TokenVar* t = token_record(kTokRadioHeight);
    return t ? t->previous.n : 0;
}

}  // namespace

void ap_pitch_trim() {
    PitchMode mode = g_afds_pitch_mode;
    // Following the elevator here lets the command start from the surface's real position when a
    // pitch mode takes over, without a jump.
    if (!engaged() || mode == PitchMode::kNone || mode == PitchMode::kTakeoff) {
        g_elevator_cmd = -tok(kTokElevator);
        return;
    }
    // One valid altimeter above 400 ft is enough.
    bool ra_above = (g_radio_altimeter_valid[0] && g_radio_altitude[0] > 400) ||
                    (g_radio_altimeter_valid[1] && g_radio_altitude[1] > 400);
    if (!running() || !in_air_both() || !ra_above) return;
    double e = std::fabs(g_elevator_cmd);
    double b = std::fabs(law_bank());
    double d = std::fabs(g_adiru[law_side()].altitude - g_mcp_altitude);
    bool alt_hold_shown = g_fma_pitch_mode == PitchFma::kAltHold;
    // Each mistrim flag has a wider band for clearing than for setting, so an elevator offset
    // hovering at a threshold does not switch the trim on and off. The larger the offset, the
    // fewer other conditions it needs: above 15 it counts at whatever bank.
    hysteresis(g_mistrim_alt, e > 1.0 && alt_hold_shown && d < 50 && b < 10,
               e < 0.5 || !alt_hold_shown || d >= 50 || b >= 10);
    hysteresis(g_mistrim_small, e > 5 && b < 10, e < 2.5 || b >= 10);
    hysteresis(g_mistrim_medium, e > 10 && b < 20, e < 5 || b >= 20);
    hysteresis(g_mistrim_large, e > 15, e < 10);
    double height = tok(kTokRadioHeight);
    hysteresis(g_mistrim_capture, e > 1 && g_fma_pitch_mode != PitchFma::kNone && d < 2000 && height > 800 && b < 10,
               e < 0.5 || g_fma_pitch_mode == PitchFma::kNone || d >= 2000 || (height <= 800 && b >= 10));
    bool any = g_mistrim_alt || g_mistrim_small || g_mistrim_medium || g_mistrim_large || g_mistrim_capture;
    // Gives way to the approach trim, so that the two do not move the stabilizer together.
    g_trim_needed = any && !g_approach_trim_active && g_stab_trim_elec_ok;
    if (g_elevator_hold_frames < 0) g_elevator_hold_frames = 90;
    else --g_elevator_hold_frames;
    double trim = tok(kTokElevatorTrim), limit = elevator_trim_limit(), k = update_rate();
    // Until the hold is steady the stabilizer moves and the elevator command is left alone; once
    // steady, the elevator command is eased and the stabilizer stays put.
    if (!g_ap_stable_hold) {
        if (!g_trim_needed || !stab_in_range()) return;
        // A negative elevator command raises the trim and a positive one lowers it, and neither
        // pushes it beyond half its limit.
        if (g_elevator_cmd < -0.5 && trim < limit * 0.5) send_trim_axis(trim + 0.005 / k);
        else if (g_elevator_cmd > 0.5 && trim > -limit * 0.5) send_trim_axis(trim - 0.005 / k);
        return;
    }
    if (e <= 1.0) return;
    // Eases by 0.01 a call and stops at 1.0, so an offset of 3 takes about 200 calls to fade.
    g_elevator_cmd += g_elevator_cmd > 0 ? -0.01 : 0.01;
    g_elevator_cmd = std::clamp(g_elevator_cmd, -elevator_up_limit(), elevator_down_limit());
    trigger_key_event(key_event::kElevatorSet, static_cast<uint32_t>(axis_from_command_scaled(g_elevator_cmd)));
}

void approach_nose_up_trim() {
    bool entry = g_circuit_breakers[kBrkApproachTrim] && g_bus_powered[kBusDc1Section722] && cmd() &&
                 g_afds_pitch_mode == PitchMode::kApp;
    // Losing the breaker, the bus, the command channel or the approach mode drops the trim at
    // once, and it does not resume part way.
    if (!entry) {
        g_approach_trim_sum = 0;
        g_approach_trim_active = 0;
        return;
    }
    double height = tok(kTokRadioHeight), before = previous_height();
    if (height > 450) {
        g_approach_trim_active = 0;
        g_approach_trim_sum = 0;
        return;
    }
    // Starts only on the call where the height passes down through 450 ft, as from 452 to 448.
    // Entering the approach mode already below that height does not start it.
    if (before > 450) {
        g_approach_trim_active = 1;
        g_approach_trim_sum = 0;
    }
    if (!g_approach_trim_active) {
        g_approach_trim_sum = 0;
        return;
    }
    // The active flag stays set, so when electric trim returns the full amount is counted from
    // zero again.
    if (!g_stab_trim_elec_ok) {
        g_approach_trim_sum = 0;
        return;
    }
    // A pause keeps the sum, and the trim continues from there.
    if (!running() || !stab_in_range()) return;
    g_approach_trim_sum += 0.015;
    send_trim_axis(tok(kTokElevatorTrim) + 0.015);
    // Steps of 0.015 reach 0.75 after 50 calls; the small allowance keeps rounding in the sum from
    // adding one more. Touchdown on either side or the flare ends it early, after this call's step
    // has been sent.
    if (g_approach_trim_sum >= 0.75 - 1e-9 || g_on_ground[0] || g_on_ground[1] || g_fma_pitch_mode == PitchFma::kFlare)
        g_approach_trim_active = 0;
}

void cws_override_thresholds() {
    // The threshold as a fraction of full axis travel.
    double j = g_options.JoystickSensitivity / 16383.0;
    double aileron = tok(kTokAileron), elevator = tok(kTokElevator);
    // The mean of the two aileron limits is used for both directions, while the elevator is
    // measured against the limit on its own side.
    bool aileron_quiet = std::fabs(aileron) <= (aileron_up_limit() + aileron_down_limit()) * j * 0.5;
    bool elevator_quiet = elevator >= 0 ? elevator <= elevator_up_limit() * j : -elevator <= elevator_down_limit() * j;
    if (!engaged()) {
        if (aileron_quiet) g_pilot_roll_input = 0;
        if (elevator_quiet) g_pilot_pitch_input = 0;
    } else {
        int32_t r = g_pilot_roll_input, p = g_pilot_pitch_input;
        // Roll codes above 6 are judged by the autopilot's aileron axis, lower ones by the aileron
        // itself.
        if ((r > 6 && g_ap_aileron_axis <= g_options.JoystickSensitivity) || (r < 7 && aileron_quiet))
            g_pilot_roll_input = 0;
        if ((p == 6 && g_ap_elevator_axis <= g_options.JoystickSensitivity) || elevator_quiet) g_pilot_pitch_input = 0;
    }
    double rate = std::fabs(g_rot_rate_x) * 57.29577951308232;
    bool moving = std::fabs(tok(kTokLoadFactor) - 1) > 0.05 || rate >= 0.5;
    // Movement reloads the count with 9. Ten steady calls bring it to -1, where it stops; a pause
    // holds it.
    if (g_cws_resync_frames < 0 || moving || !running()) {
        if (moving) g_cws_resync_frames = 9;
    } else {
        --g_cws_resync_frames;
    }
}

void ap_steady_hold() {
    if (!running()) return;
    int side = g_ap_side == 1 ? 1 : 0;
    if (!cmd() || g_on_ground[side]) {
        g_stable_hold_delay = 27;
        g_ap_stable_hold = 0;
        return;
    }
    // Picks the air data of the flying side unless the IRS switch moves it to the other: position
    // 2 gives side 0 the right unit, and position 0 leaves side 1 on its own.
    bool right = (g_ap_side == 1 && IRS_Switch_Status != 0) || (g_ap_side == 0 && IRS_Switch_Status == 2);
    const AdiruAirData& a = g_adiru[right ? 1 : 0];
    double k = update_rate();
    // In Mach the knob value is in thousandths, so 780 stands for Mach 0.78; it is converted
    // because the comparison below is in calibrated airspeed.
    double target = g_mcp_ias_mach ? g_mcp_speed : mach_to_cas(g_mcp_speed / 1000.0);
    target = std::min(target, 400.0);
    bool unsteady = std::fabs((a.altitude - g_mcp_altitude) / k) >= 50 || std::fabs(signed_angle(a.bank)) >= 10 ||
                    std::fabs(g_adc_cas[right ? 1 : 0] - target) / k >= 0.5 ||
                    std::fabs(a.vertical_speed) >= 200 || g_sim_rate != 1.0 || !g_stab_trim_elec_ok;
    // A single unsteady call restarts the wait, so the hold needs 27 steady calls in a row.
    if (unsteady) {
        g_stable_hold_delay = 27;
        g_ap_stable_hold = 0;
        return;
    }
    if (--g_stable_hold_delay <= 0) g_ap_stable_hold = 1;
}

void stab_trim_touchdown_guard() {
    double trim = tok(kTokElevatorTrim);
    if (!g_touchdown_trim_armed) {
        // Remembers the trim on the way down through 10 ft, before touchdown can disturb it.
        if (g_radio_altitude_prev[0] > 10 && g_radio_altitude[0] <= 10) {
            g_touchdown_trim_saved = trim;
            g_touchdown_trim_armed = 1;
        }
        return;
    }
    // Also true on the ground at 80 knots or more, so the guard covers the landing roll until the
    // aircraft has slowed.
    bool near_ground = tok(kTokOnGround) == 0 || tok(kTokGroundSpeed) >= 80 || g_slew_active;
    if (near_ground && g_radio_altitude[0] <= 50) {
        // A trim that has dropped to almost zero from a saved value more than 1 away counts as
        // lost and is sent back once; the guard then disarms.
        if (std::fabs(trim) < 0.01 && std::fabs(g_touchdown_trim_saved - trim) > 1.0) {
            double v = g_touchdown_trim_saved / elevator_trim_limit() * -16383;
            trigger_key_event(key_event::kElevatorTrimSet,
                              static_cast<uint32_t>(static_cast<int32_t>(std::clamp(v, -16383.0, 16383.0))));
            g_touchdown_trim_armed = 0;
        }
        return;
    }
    // Slowing down on the ground or climbing above 50 ft forgets the saved trim, so the next
    // descent through 10 ft saves a new one.
    g_touchdown_trim_saved = 0;
    g_touchdown_trim_armed = 0;
}
