/*
 * Advances the yaw damper, rudder limit, hydraulic status, stabilizer trim and panel lamps by one
 * update, through update_flight_controls. It counts the timers down first, then works out computer
 * validity and switch states, which the yaw damper and the pressure flags use. The rudder limit
 * comes before the unpowered rudder that is clamped to it, and the lamps come last because they
 * sum up the rest. The small functions at the end load timers and counters that the next update
 * consumes, and stab_trim_restore turns trim units back into a simulator event.
 */
#include "systems/flight_controls_step.h"
#include "systems/flight_control_inputs.h"
#include "base/load_values.h"
#include "base/frame_rate.h"
#include "systems/flight_controls.h"

#include <algorithm>
#include <cmath>

#include "autoflight/autoflight.h"
#include "base/countdown.h"
#include "base/numeric.h"
#include "systems/power_gate.h"
#include "systems/axis_shaping.h"
#include "controls/keys/key_event_records.h"
#include "controls/systems_panels/flight_control_panel_records.h"
#include "controls/panel_steps.h"
#include "sim/key_echoes.h"
#include "sim/aircraft_config.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "sound/sound_volume.h"
#include "state/options.h"
#include "surveillance/alert_table.h"
#include "systems/failures.h"
#include "systems/flaps.h"
#include "systems/hydraulics.h"
#include "systems/irs_model.h"
#include "systems/lamp_level.h"
#include "systems/nav_radios.h"
#include "systems/system_steps.h"

namespace {

// The guarded switches of the flight control panel, as the panel holds them.
enum Switch { kFltA, kFltB, kSpoilerA, kSpoilerB, kAltnMaster, kStabPri, kStabBu };
// These positions apply to the two FLT CONTROL switches only. For the spoiler switches 1 is off,
// and for the stabilizer trim switches 1 is the position that allows electric trim.
constexpr uint8_t kStbyRud = 1, kOff = 2, kOn = 3;
// The panel's press-to-test buttons of each lamp (the panel's command order).
constexpr int kLampButton[kFltControlLampCount] = {0, 1, 2, 3, 4, 5, 6, 10, 8, 9, 14};
constexpr int kTrimAverageUpdates = 6;
// The recall's flags of the two flight control computers found apart.
constexpr int kRecallSpeedTrim = 4, kRecallMachTrim = 5;

uint8_t lever(Switch s) { return g_flt_guards[s].lever; }

double g_trim_prev = 0.0;
double g_trim_changes[kTrimAverageUpdates];
int g_trim_change_index = 0;
int32_t g_trim_activity_history[kTrimAverageUpdates];
int g_trim_activity_index = 0;
uint8_t g_trim_have_prev = 0;

// Attitude mode counts too, so the name is narrower than the test.
bool irs_navigating(int i) { return g_irs_state[i] == IrsState::kNavigating || g_irs_state[i] == IrsState::kAttitude; }

// A failed power test loads 90, so a computer comes back 90 updates after power returns; in the
// first 20 frames the wait is skipped. The three flags differ in strictness: valid needs the IRS
// navigating or in attitude, on accepts any IRS state but off, and adr ignores both the IRS and
// the wait.
void yaw_damper_computers() {
    const bool power_test = elec_powered(534, 16);
    const bool feed[2] = {elec_powered(597, 33), elec_powered(14, 40)};
    for (int i = 0; i < 2; ++i) {
        int32_t& timer = g_yd_power_timer[i];
        if (g_frame_count < 20)
            timer = -1;
        else if (!power_test)
            timer = 90;
        else if (timer >= 0)
            --timer;
        const bool ready = timer <= 0 && feed[i] && !g_fail_yaw_damper;
        g_yd_computer_valid[i] = ready && irs_navigating(i);
        g_yd_computer_on[i] = ready && g_irs_state[i] != IrsState::kOff;
        g_yd_computer_adr[i] = power_test && feed[i] && !g_adr_unpowered[i] && !g_fail_yaw_damper;
        g_flight_control_pair[i] = g_yd_computer_valid[i];
    }
}

// 0.65 over the airspeed gain: the rudder's share of its travel once the reducer is in.
double reduced_rudder_factor(double cas) { return 0.65 / cas_gain(cas); }

// The reducer engages above 137 and drops out below 132, keeping its state in between; invalid
// airspeed or lost power drops it at once. The factor then moves by 0.05 per update, so going from
// 1.0 to 0.5 takes about ten updates.
void rudder_reducer() {
    const double cas = g_adc_cas[0];
    if (g_flap_electronics_powered && elec_powered(438, 40)) {
        if (g_adr_airspeed_valid[0] && cas > 137.0)
            g_rudder_reducer_active = 1;
        else if (!g_adr_airspeed_valid[0] || cas < 132.0)
            g_rudder_reducer_active = 0;
    } else {
        g_rudder_reducer_active = 0;
    }
    const double target = g_rudder_reducer_active ? reduced_rudder_factor(cas) : 1.0;
    g_rudder_limit_factor = step_toward(g_rudder_limit_factor, target, 0.05);
}

bool yaw_damper_power() { return elec_powered(541, 36) || elec_powered(540, 36); }

// update_flight_controls has already cleared the engaged flag, so a path that doesn't set it
// leaves the damper disengaged. In the first 30 frames it is engaged outright, which keeps the
// switch from tripping during start-up.
void yaw_damper() {
    if (g_frame_count < 30) {
        g_yaw_damper_engaged = 1;
        return;
    }
    if (Yaw_Damper_Switch_Status != 1) return;
    const bool p = yaw_damper_power();
    const uint8_t a = lever(kFltA), b = lever(kFltB);
    const bool normal = g_yd_computer_valid[0] && g_yd_computer_valid[1] && g_hyd_b_pressurised && b == kOn;
    // The standby route needs only the second computer, but at least one FLT CONTROL switch at
    // STBY RUD and neither at ON.
    const bool standby = g_yd_computer_valid[1] && g_stby_hyd_pressurised &&
                         ((a == kStbyRud && (b == kStbyRud || b == kOff)) || (a == kOff && b == kStbyRud));
    if (p && (normal || standby)) {
        g_yaw_damper_engaged = 1;
        // Runs only when the damper has just engaged; the lamp stays lit while this timer is above
        // zero.
        if (!g_yaw_damper_engaged_prev) g_yaw_damper_test_timer = 36;
    } else if (p && g_yd_computer_on[1]) {
        // stays ON, not engaged
    } else if (g_yaw_damper_trip_inhibit < 0) {
        Yaw_Damper_Switch_Status = 0;
        sound_play("YawDamperSwitchOff", 1);
    }
}

// Without hydraulic power the rudder floats back toward centre, faster with airspeed.
void rudder_without_hydraulics() {
    const uint8_t a = lever(kFltA), b = lever(kFltB);
    g_rudder_hyd_powered = (g_hyd_a_pressurised && a == kOn) || (g_stby_hyd_pressurised && a == kStbyRud) ||
                           (g_hyd_b_pressurised && b == kOn) || (g_stby_hyd_pressurised && b == kStbyRud);
    const double r = tok(kTokRudder);
    const double airspeed = g_tok_cas.value.n;
    if (g_rudder_hyd_powered || r == 0.0 || !(airspeed > 15.0)) return;
    // The rudder loses 1.0 per update at an airspeed of 150, so 5 becomes 4, and the max and min
    // stop it at centre instead of crossing over.
    const double d = (airspeed - 15.0) / 135.0;
    double moved = r > 0.0 ? std::max(0.0, r - d) : std::min(0.0, r + d);
    const double limit = 26.0 * g_rudder_limit_factor;
    const bool limited = std::fabs(moved) > limit;
    if (limited) moved = std::clamp(moved, -limit, limit);
    // The event goes out only with the rudder axis near centre or the limit exceeded, so a larger
    // pedal input is otherwise left alone.
    if (std::abs(g_rudder_axis) <= 199 || limited)
        trigger_key_event(key_event::kRudderSet, static_cast<uint32_t>(axis_from_command_cas_gain(moved)));
}

// A press adds 3 and each update takes 1 away. Two presses in one update leave 5, which is active
// at once; a single press leaves 2, which is not. The sum is taken before the new value is stored,
// so it covers the six updates before this one.
void trim_activity() {
    if (g_trim_wheel_motion > 0) --g_trim_wheel_motion;
    g_trim_wheel_motion = std::min(g_trim_wheel_motion, 6);
    int32_t sum = 0;
    for (int32_t v : g_trim_activity_history) sum += v;
    g_trim_switch_active = g_trim_wheel_motion > 4 || sum > 20;
    g_trim_activity_history[g_trim_activity_index] = g_trim_wheel_motion;
    g_trim_activity_index = (g_trim_activity_index + 1) % kTrimAverageUpdates;
}

void trim_sound(bool moving) {
    const bool cockpit = g_view_mode == ViewMode::kCockpit2D || g_view_mode == ViewMode::kVirtualCockpit;
    if (moving && g_sound_enabled && cockpit) {
        g_trim_sound_level = std::min(1.0, g_trim_sound_level + 0.25);
    } else if (!moving) {
        // The level falls slowly near full and quickly below that, so a short pause in the motion
        // costs little volume.
        const double fall = g_trim_sound_level > 0.9 ? 0.05 : 0.25;
        g_trim_sound_level = std::max(0.0, g_trim_sound_level - fall);
    }
    if (g_trim_sound_level > 0.0) {
        if (!g_trim_sound_playing) sound_play_looping("Trim", 1);
        g_trim_sound_playing = 1;
        const double v = sound_option_factor(g_options.SoundVolumeMisc) * g_trim_sound_level;
        sound_set_volume_of("Trim", static_cast<int32_t>(2000.0 * std::log10(v)));
    } else if (g_trim_sound_playing) {
        sound_stop("Trim");
        g_trim_sound_playing = 0;
    }
}

void stabilizer_trim() {
    const double t = tok(kTokElevatorTrim);
    const double l = elevator_trim_limit();
    // Maps the simulator's range -l..l onto -0.2..16.9 units, with 0 at 8.35. trim_units_to_sim is
    // the inverse, so the two must change together.
    g_trim_units = (t + l) / (2.0 * l) * 17.1 - 0.2;
    g_trim_wheel_angle = g_trim_units * 3600.0;
    // The first update stores 0, since there is no earlier trim to compare with and the jump from
    // 0 would look like motion.
    g_trim_changes[g_trim_change_index] = g_trim_have_prev ? t - g_trim_prev : 0.0;
    g_trim_change_index = (g_trim_change_index + 1) % kTrimAverageUpdates;
    g_trim_prev = t;
    g_trim_have_prev = 1;
    double a = 0.0;
    for (double c : g_trim_changes) a += c;
    a /= kTrimAverageUpdates;
    const bool moving = std::fabs(a) > 0.01 && g_trim_motion_timer <= 0 && g_frame_count > 30;
    // A "Trim" sound needs a buffer; the play rule skips a missing one, the level still follows.
    g_trim_wheel_dir = moving ? (a > 0.0 ? 1 : 2) : 0;
    trim_sound(moving);
    // The reference follows the trim only while the elevator is well deflected and no electric
    // trim step is running; otherwise it keeps its last value.
    if (std::fabs(tok(kTokElevator)) > 3.0 && g_trim_motion_timer <= 0) g_stab_trim_ref = t;
}

void lamps() {
    const bool feed = elec_powered(238, 37) || elec_powered(239, 40);
    const bool power = g_circuit_breakers[257] && feed;
    const bool assist_power = g_circuit_breakers[256] && feed;
    bool lit[kFltControlLampCount] = {};
    // The lamp follows the switch, the power and the second computer, not g_yaw_damper_engaged.
    lit[kLampYawDamper] = Yaw_Damper_Switch_Status != 1 || g_yaw_damper_test_timer > 0 ||
                          !(yaw_damper_power() && g_yd_computer_on[1]);
    lit[kLampFltControlALowPressure] = lever(kFltA) == kStbyRud
                                           ? elec_powered(134, 31) && !g_stby_rudder_flag
                                           : g_flt_ctl_a_not_on || !g_hyd_a_pressurised;
    lit[kLampFltControlBLowPressure] = lever(kFltB) == kStbyRud
                                           ? elec_powered(134, 31) && !g_stby_rudder_flag
                                           : g_flt_ctl_b_not_on || !g_hyd_b_pressurised;
    // Both feeds are needed here, while g_spoiler_power accepts either, so losing one lights the
    // lamp with actuation still powered.
    const bool spoiler_inputs = elec_powered(439, 37) && elec_powered(441, 31) && elec_powered(110, 40) &&
                                elec_powered(108, 40) && irs_navigating(0) && irs_navigating(1) &&
                                g_radio_altimeter_valid[0] && g_radio_altimeter_valid[1] && g_fcc_available[0] &&
                                g_fcc_available[1] && g_yd_computer_valid[0] && g_yd_computer_valid[1] &&
                                g_deu_ready[0] && g_deu_ready[1];
    lit[kLampSpoilers] = !g_spoiler_power || !spoiler_inputs;
    lit[kLampStbyHydLowQuantity] = g_stby_hyd_quantity < 0.5;
    const bool stby_cmd = g_stby_pump_cmd_a || g_stby_pump_cmd_b;
    lit[kLampStbyHydLowPressure] = stby_cmd && !g_stby_hyd_pressurised;
    lit[kLampStbyRudOn] = stby_cmd;
    // Lit with exactly one system pressurised, and for a limited time after both are lost, until
    // the timer goes negative.
    lit[kLampFeelDiffPress] = (g_hyd_a_pressurised != g_hyd_b_pressurised) ||
                              (!g_hyd_a_pressurised && !g_hyd_b_pressurised && g_hyd_lost_timer >= 0);
    lit[kLampMachTrimFail] =
        (!g_fcc_available[0] && !g_fcc_available[1]) || !g_stab_trim_elec_ok || g_recall_flags[kRecallMachTrim];
    lit[kLampSpeedTrimFail] =
        (g_irs_state[0] == IrsState::kOff && g_irs_state[1] == IrsState::kOff) || g_recall_flags[kRecallSpeedTrim];
    lit[kLampAssistOn] = Elevator_Jam_Landing_Assist_Switch_Status == 2;
    for (int i = 0; i < kFltControlLampCount; ++i) {
        const bool p = i == kLampAssistOn ? assist_power : power;
        g_cond_flt_control[i] = p && lit[i];
        g_flt_control_lamps[i] = lamp_level(p, lit[i] || button_held(g_flt_lights[kLampButton[i]]));
    }
}

}  // namespace

double trim_units_to_sim(double units) {
    const double l = elevator_trim_limit();
    return l * 2.0 * ((units + 0.2) / 17.1) - l;
}

// Returns false and sends nothing for a value that is not finite. 14.0 units become about -10826,
// as the event's sign is opposite to the units'. At -0.45 the result is about 16862, which the
// last clamp cuts to 16383.
bool stab_trim_restore(double units) {
    if (!std::isfinite(units)) return false;
    const double limit = elevator_trim_limit();
    const double value = trim_units_to_sim(std::clamp(units, -0.45, 14.0)) / limit * -16383.0;
    // Catches a trim limit of zero, where the division above gives no number.
    if (!std::isfinite(value)) return false;
    // The bottom of the units' range lies a little beyond the simulator's full nose-down trim.
    trigger_key_event(key_event::kElevatorTrimSet,
                      static_cast<uint32_t>(static_cast<int32_t>(std::clamp(value, -16383.0, 16383.0))));
    return true;
}

void update_flight_controls() {
    g_yaw_damper_engaged_prev = g_yaw_damper_engaged;
    g_yaw_damper_engaged = 0;
    for (uint8_t& lamp : g_flt_control_lamps) lamp = 0;
    countdown_step(g_yaw_damper_trip_inhibit);
    countdown_step(g_yaw_damper_test_timer);
    countdown_step(g_trim_motion_timer);
    flight_controls_panel_timers_step();
    flight_controls_trim_timers_step();

    if (g_hyd_a_pressurised || g_hyd_b_pressurised)
        g_hyd_lost_timer = 36;
    else
        countdown_step(g_hyd_lost_timer);
    yaw_damper_computers();
    // With both feeds lost the flags keep their last values, so moving the switches has no effect
    // on them until power returns.
    if (elec_powered(112, 40) || elec_powered(136, 37)) {
        g_flt_ctl_a_not_on = lever(kFltA) == kStbyRud || lever(kFltA) == kOff;
        g_flt_ctl_b_not_on = lever(kFltB) == kStbyRud || lever(kFltB) == kOff;
    }
    if (elec_powered(111, 40)) {
        g_spoiler_a_off = lever(kSpoilerA) == 1;
        g_spoiler_b_off = lever(kSpoilerB) == 1;
    }
    g_spoiler_power = elec_powered(439, 37) || elec_powered(441, 31);
    rudder_reducer();
    g_flt_ctl_a_pressurised = g_hyd_a_pressurised && !g_flt_ctl_a_not_on;
    g_flt_ctl_b_pressurised = g_hyd_b_pressurised && !g_flt_ctl_b_not_on;
    g_spoiler_sys_a_ok = g_hyd_a_pressurised && !g_spoiler_a_off;
    g_spoiler_sys_b_ok = g_hyd_b_pressurised && !g_spoiler_b_off;
    yaw_damper();
    // When the simulator's own yaw damper reads on, it is answered with a set-to-0 event.
    if (tok(kTokYawDamper) != 0.0) {
        key_echo_answer(KeyEcho::kYawDamper, key_event::kYawDamperSet, 0);
    }
    g_stab_trim_elec_ok = elec_powered(157, 5) && elec_powered(109, 40) && lever(kStabPri) == 1 && lever(kStabBu) == 1;
    rudder_without_hydraulics();
    trim_activity();
    stabilizer_trim();
    lamps();
}

LOAD_VALUES(g_trim_activity_history, g_trim_activity_index, g_trim_change_index, g_trim_changes, g_trim_have_prev,
            g_trim_prev)

void yaw_damper_switched_on() { g_yaw_damper_trip_inhibit = kFramesPerSecond; }

// While this runs, stabilizer_trim reports no wheel motion and leaves the trim reference alone.
void trim_elec_motion_start() { g_trim_motion_timer = 6; }

// There is no cap here; trim_activity cuts the total to 6 on the next update.
void trim_wheel_pressed() { g_trim_wheel_motion += 3; }
