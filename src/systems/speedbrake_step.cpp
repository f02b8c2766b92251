/*
 * Turns the lever into a spoiler axis command, adds the landing and rejected-takeoff deployments,
 * and drives the alert and the lamps. The order matters: the axis first follows the lever, a
 * deployment may then raise the lever and send full axis, and stowing comes after both so it can
 * undo them in the same update. The lamp logic later works out the armed condition that the next
 * update's landing deployment reads. The deployed flag ties these parts together and blocks a
 * second trigger. A separate step moves the rudder trim needle.
 */
#include "systems/speedbrake.h"

#include <cmath>

#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "controls/mcp/mcp_engage_records.h"
#include "controls/panel_steps.h"
#include "controls/systems_panels/flight_control_panel_records.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "sim/gauge_api.h"
#include "sim/gear_position.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "surveillance/gpws_records.h"
#include "systems/air_ground.h"
#include "systems/brakes.h"
#include "systems/electrical.h"
#include "systems/engines.h"
#include "systems/failures.h"
#include "systems/flaps.h"
#include "systems/flight_controls.h"
#include "systems/lamp_level.h"
#include "systems/nav_radios.h"
#include "systems/system_steps.h"

namespace {

constexpr int32_t kLeverArmed = 35, kLeverFlightDetent = 149, kLeverUp = 224;
// The travel from ARMED to up, 224 - 35, so a fully raised lever gives the fraction 1.
constexpr double kLeverTravel = 189.0;
constexpr int32_t kAxisFull = 16383;
constexpr int kArmedLight = 0, kDoNotArmLight = 1, kExtendedLight = 2;   // from the panel's first speed brake light

bool powered(int breaker, int bus) { return g_circuit_breakers[breaker] && g_bus_powered[bus]; }
bool lamp_feed() {
    return powered(kBrkLampsFeedB, kBusDc2Section797) || powered(kBrkLampsFeedBattery, kBusBatterySection871);
}
bool pressed(int light) { return button_held(g_flt_lights[kFirstSpeedbrakeLight + light]); }

bool radio_altitude_below(double feet) {
    // An altimeter without valid data is passed over; with neither valid the answer is false,
    // which also prevents a landing deployment.
    for (int s = 0; s < 2; ++s)
        if (g_radio_altimeter_valid[s] && g_radio_altitude[s] < feet) return true;
    return false;
}
bool either_on_ground() { return g_on_ground[0] || g_on_ground[1]; }
bool main_strut_compressed() { return g_gear_position[1] > 100.0 || g_gear_position[2] > 100.0; }
double ground_speed() { return g_tok_ground_speed.value.n; }
double spoiler_handle() { return tok(kTokSpoilerHandle); }

void send_spoiler_axis(int32_t value) {
    g_spoiler_axis_cmd = value;
    // The event's data is unsigned, so a negative axis value travels as its two's complement bit
    // pattern.
    trigger_key_event(key_event::kSpeedbrakeAxis, static_cast<uint32_t>(value));
}

void deploy() {
    // A repeated call while deployed does nothing, so the sound and the axis event go out once per
    // deployment.
    if (g_speedbrake_auto_deployed) return;
    g_speedbrake_auto_deployed = 1;
    sound_play("SpeedBrakeLeverDeploy", 1);
    send_spoiler_axis(kAxisFull);
}

// The lever's travel beyond ARMED as a fraction of the axis, limited by the spoiler systems available.
void spoiler_axis(bool power) {
    const bool a = g_spoiler_sys_a_ok, b = g_spoiler_sys_b_ok;
    if (!power || (!a && !b)) {
        // Without power or both systems the axis goes to its retracted end, and only while the
        // handle is not already at 0, so the event is not repeated needlessly.
        if (spoiler_handle() != 0.0) send_spoiler_axis(-kAxisFull);
        return;
    }
    double share;
    if (either_on_ground() || radio_altitude_below(10.0)) {
        // On or near the ground, system A alone gives two thirds of the travel and B alone one
        // third; in the air either one alone gives one third.
        share = a && b ? 1.0 : a ? 0.6667 : 0.3333;
    } else {
        // The lever itself is pulled back to the flight detent, which limits the fraction to (149
        // - 35) / 189, about 0.60.
        if (g_speedbrake_lever > kLeverFlightDetent) g_speedbrake_lever = kLeverFlightDetent;
        share = a && b ? 1.0 : 0.3333;
    }
    const int32_t travel = g_speedbrake_lever < kLeverArmed ? 0 : g_speedbrake_lever - kLeverArmed;
    const double f = travel / kLeverTravel * share;
    // The handle is compared on a scale of 0 to 16383, but the axis runs from -16383 to 16383: a
    // fraction of 0.5 is compared as 8191.5 and sent as 0. The gap of 100 keeps tiny differences
    // from sending an event each update.
    if (std::fabs(f * kAxisFull - spoiler_handle()) > 100.0)
        send_spoiler_axis(static_cast<int32_t>(f * kAxisFull * 2.0 - kAxisFull));
}

void landing_deployment(bool power) {
    if (!power) {
        g_speedbrake_armed = 0;
        g_speedbrake_auto_deployed = 0;
        return;
    }
    // g_speedbrake_armed_cond still holds the previous update's result here, so newly armed speed
    // brakes cannot deploy in the same update.
    if (!g_speedbrake_armed || !g_speedbrake_armed_cond || !radio_altitude_below(6.0) || !main_strut_compressed() ||
        !g_tla_below_53[0] || !g_tla_below_53[1] || ground_speed() <= 60.0 || !either_on_ground())
        return;
    // Disarming makes the deployment happen once. Raising the lever past ARMED also makes the
    // rejected-takeoff check that follows return at once.
    g_speedbrake_armed = 0;
    g_speedbrake_lever = kLeverUp;
    deploy();
}

void rejected_takeoff_deployment(bool power) {
    // This path starts from a lever below ARMED and needs both reverse levers pulled; one alone is
    // not enough.
    if (g_speedbrake_lever >= kLeverArmed || g_fail_auto_speedbrake || !main_strut_compressed() ||
        ground_speed() <= 60.0 || !g_tla_below_44[0] || !g_tla_below_44[1] || g_reverse_lever[0] <= 0.0 ||
        g_reverse_lever[1] <= 0.0)
        return;
    // Arming is dropped even when there is no power to deploy.
    g_speedbrake_armed = 0;
    if (!power) return;
    g_speedbrake_lever = kLeverUp;
    deploy();
}

void automatic_stowing() {
    if (!g_speedbrake_auto_deployed) return;
    // The deployment is kept only while both thrust levers are below their limit and the lever is
    // at or beyond ARMED, so advancing one thrust lever is enough to stow.
    if (g_tla_below_53[0] && g_tla_below_53[1] && g_speedbrake_lever >= kLeverArmed) return;
    g_speedbrake_armed = 0;
    g_speedbrake_lever = 0;
    send_spoiler_axis(-kAxisFull);
    g_speedbrake_auto_deployed = 0;
}

void speedbrake_alert() {
    if (g_gpws_inop || !g_spoiler_sys_a_ok || g_autobrake_level == 0) {
        // Any blocking input reloads the full count, so the alert needs an unbroken run: from 54
        // the timer drops below 0 on the 55th update.
        g_speedbrake_alert_timer = 54;
        g_speedbrake_alert = 0;
        return;
    }
    if (g_speedbrake_alert_timer >= 0) --g_speedbrake_alert_timer;
    g_speedbrake_alert = g_speedbrake_alert_timer < 0 && (g_spoiler_panel_pos[3] < 19.0 || g_spoiler_panel_pos[8] < 19.0);
}

// A timer below 0 means that at least one lever has been at or above the angle for longer than the
// hold: after a reload to 270 it takes 271 updates in a row.
void thrust_timer(int32_t& timer, double below, int32_t hold) {
    if (g_thrust_lever_angle[0] < below && g_thrust_lever_angle[1] < below)
        timer = hold;
    else if (timer >= 0)
        --timer;
}

bool early_ground_roll() {
    for (int s = 0; s < 2; ++s)
        if (g_ground_frames[s] >= 1 && g_ground_frames[s] <= 1080) return true;
    return false;
}

void armed_lamps() {
    // Cleared before the power check, so losing power also blocks the next update's landing
    // deployment.
    g_speedbrake_armed_cond = 0;
    if (!powered(kBrkSpeedBrakeArm, kBusDc2Section797)) return;
    bool do_not_arm = false;
    const double left = tok(kTokSpoilerLeft);
    const bool engaged = g_speedbrake_armed || g_speedbrake_auto_deployed || g_reverser_sleeve[0] > 0.0 ||
                         g_reverser_sleeve[1] > 0.0;
    if (g_spoiler_power && g_speedbrake_lever > 10 && engaged) {
        do_not_arm = g_fail_auto_speedbrake || !g_antiskid_ch1_ok || !g_antiskid_ch2_ok || !g_autobrake_powered ||
                     (g_speedbrake_auto_deployed && left > 16000.0 && ground_speed() < 60.0) ||
                     (early_ground_roll() && ground_speed() < 60.0 && left > 100.0);
        // The two conditions exclude each other. After an automatic deployment with the left
        // spoiler above 16000 and no fault, a ground speed of 80 gives ARMED and 50 gives DO NOT
        // ARM.
        if (!do_not_arm)
            g_speedbrake_armed_cond = g_speedbrake_auto_deployed ? left > 16000.0 && ground_speed() > 60.0
                                                                 : g_speedbrake_armed != 0;
    }
    // Pressing the light shows the lamp without touching the armed condition.
    g_speedbrake_armed_lamp = lamp_level(true, g_speedbrake_armed_cond || pressed(kArmedLight));
    g_speedbrake_do_not_arm_lamp = lamp_level(true, do_not_arm || pressed(kDoNotArmLight));
}

void extended_lamp() {
    const bool power = g_circuit_breakers[kBrkHydALamps] && lamp_feed();
    bool lit;
    if (!either_on_ground()) {
        // In the air, a lever beyond ARMED lights the lamp only together with advanced thrust,
        // extended flaps or a low radio altitude.
        lit = g_speedbrake_lever > kLeverArmed &&
              (g_tla30_timer < 0 || g_tla40_timer < 0 || (g_te_flap_left >= 80.0 && g_te_flap_right >= 80.0) ||
               radio_altitude_below(800.0));
    } else {
        // On the ground the lever test is reversed: the lamp reports panels still raised although
        // the lever is below ARMED.
        lit = g_speedbrake_lever < kLeverArmed && (g_spoiler_panel_pos[0] > 10.0 || g_spoiler_panel_pos[5] > 10.0 ||
                                                   g_spoiler_panel_pos[6] > 10.0 || g_spoiler_panel_pos[11] > 10.0);
    }
    g_speedbrakes_extended_lamp = lamp_level(power, lit || pressed(kExtendedLight));
}

void stab_out_of_trim_lamp() {
    const bool power = g_circuit_breakers[kBrkGearRedLamps] && (powered(kBrkLampsFeedBattery, kBusBatterySection871) ||
                                                               powered(kBrkLampsFeedA, kBusDc1Section763));
    // Trim units of exactly 1.0 and 15.0 still count as in range.
    const bool lit = g_tok_on_ground.value.n == 0.0 && g_afds_pitch_mode != PitchMode::kNone && (g_ap_cmd_a || g_ap_cmd_b) &&
                     (g_trim_units < 1.0 || g_trim_units > 15.0 || !g_stab_trim_elec_ok);
    g_stab_out_of_trim_lamp = lamp_level(power, lit || button_held(g_stab_trim_light_test));
}

}  // namespace

void update_speedbrake() {
    // armed_lamps() returns early without power and then sets neither of its lamps, so they must
    // be dark beforehand.
    g_speedbrake_armed_lamp = g_speedbrake_do_not_arm_lamp = g_speedbrakes_extended_lamp = g_stab_out_of_trim_lamp = 0;
    speedbrake_panel_timers_step();
    stab_trim_light_test_timer();
    // The module's own automatic function stands in for the simulator's.
    if (tok(kTokSpoilerArm) != 0.0) {
        // Set before the event is sent, so the flag is already up when the event comes back.
        g_speedbrake_disarm_echo = 1;
        trigger_key_event(key_event::kSpeedbrakeDisarm, 1);
    }
    // Reset ahead of the functions that may send, so the value still reads as none if they do not.
    g_spoiler_axis_cmd = kSpoilerAxisNone;
    const bool power = g_spoiler_power && powered(kBrkSpeedBrakeArm, kBusDc2Section797);
    spoiler_axis(power);
    landing_deployment(power);
    rejected_takeoff_deployment(power);
    automatic_stowing();
    speedbrake_alert();
    // The timer is held at 36 while both spoilers are out. Once either falls, the end of the
    // countdown clears the deployed flag, even if automatic_stowing() did not act.
    if (tok(kTokSpoilerLeft) > 10000.0 && tok(kTokSpoilerRight) > 10000.0)
        g_spoiler_stow_timer = 36;
    else if (countdown_step(g_spoiler_stow_timer))
        g_speedbrake_auto_deployed = 0;
    thrust_timer(g_tla30_timer, 30.0, 270);
    thrust_timer(g_tla40_timer, 40.0, 54);
    armed_lamps();
    extended_lamp();
    stab_out_of_trim_lamp();
}

void update_rudder_trim_indicator() {
    rudder_trim_panel_timers_step();
    if (!powered(kBrkRudderTrimIndicator, kBusXfer2Section867)) {
        // Without power the needle stays where it stopped and only the flag changes.
        g_rudder_trim_off = 1;
        return;
    }
    const double target = tok(kTokRudderTrim) / 10.0;
    const double gap = target - g_rudder_trim_needle;
    // The needle moves 0.05 per update, so a gap of 1 unit closes in about 20. Within the last
    // step it is set to the target itself, which keeps it from swinging around it.
    if (std::fabs(gap) > 0.05)
        g_rudder_trim_needle += gap > 0.0 ? 0.05 : -0.05;
    else
        g_rudder_trim_needle = target;
    g_rudder_trim_off = 0;
}
