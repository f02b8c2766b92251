/*
 * Works out what both pilots' A/P, A/T and FMC lights show, and runs the disconnect aural and the
 * altitude alert. One pass of update_alert_annunciators handles tests and resets, then power, then
 * the conditions that set or clear light states, and turns the states into output codes last, so a
 * change shows in the same pass. ap_disconnect_warning shares the A/P light state and the aural
 * flag with that pass: a re-engagement seen in either one ends the aural. Latches make a lasting
 * condition raise its light once.
 */
#include "autoflight/alert_annunciators.h"
#include "base/load_values.h"

#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "autoflight/autoflight_step.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/mcp_housekeeping.h"
#include "fmc/core/autoflight_targets.h"
#include "fmc/core/cdu_messages.h"
#include "controls/mcp/mcp_engage_records.h"
#include "controls/panel_steps.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "autoflight/autopilot_channels.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_values.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "state/options.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

uint8_t g_ap_light_out[2], g_at_light_out[2], g_fmc_light_out[2];
uint8_t g_afds_annunciator_power[2];
uint8_t g_at_speed_alert[2];
uint8_t g_fmc_alert_latch[2];
// -1 is where the countdown in ap_disconnect_warning stops, so at the start no light is held for
// an aural that has not played.
int32_t g_ap_disc_hold = -1;

namespace {

bool powered(int breaker, int bus) { return g_circuit_breakers[breaker] && g_bus_powered[bus]; }

// At least one channel can give its warning.
bool warning_possible() { return !g_afds_warn_inhibit_a || !g_afds_warn_inhibit_b; }

// CWS counts as engaged just like CMD, so a change from CMD to CWS is not a disconnect.
bool any_engaged() { return g_ap_cmd_a || g_ap_cmd_b || g_ap_cws_a || g_ap_cws_b; }

// The slot is looked up by name on the first call and kept for later ones.
int32_t aural_slot() {
    static const int32_t slot = sound_slot("APDisconnect");
    return slot;
}

bool aural_playing() { return sound_slot_position(aural_slot()) != 0; }

// The FMC light goes out after a test once its CDU holds no first-class message.
void fmc_lamp_after_test(int side) {
    // A failed FMC keeps its light here, because fmc_failure_light sets it once per failure and
    // would not light it again.
    if (g_afs_test_timer[side] < 1 && !g_fmc_failed[side] && g_cdu_msg_lamp[side] == 2 &&
        g_cdu_message_counts[side][0] == 0)
        fmc_alert_light_steady_off(side);
}

// Losing power clears the A/P and A/T states themselves, not just what the lamps show, so an old
// warning does not come back with the power.
void light_power() {
    g_afds_annunciator_power[0] = powered(kBrkAfdsWarnA, kBusBatterySwitch);
    g_afds_annunciator_power[1] = powered(kBrkAfdsWarnB, kBusBatterySwitchB);
    for (int s = 0; s < 2; ++s)
        if (!g_afds_annunciator_power[s]) g_ap_disc_warning[s] = g_at_disc_warning[s] = 0;
}

// The speed must be off target and still moving away from it. With a target of 250, a speed of 261
// alerts at a trend of +2 but not at -2, and 244 alerts at -2. The margin is 10 above but 5 below.
void speed_deviation_alert() {
    const double target = at_deviation_target();
    const double trend = speed_trend_kt(10);
    for (int s = 0; s < 2; ++s) {
        const double cas = g_adc_cas[s];
        const bool deviating = (cas > target + 10 && trend > 1.5) || (cas < target - 5 && trend < -1.5);
        const bool alert = g_fcc_available[s] && g_options.ATDisengageLightSpeedDeviation &&
                           g_adiru[channel_irs(s)].air_data_valid && !g_on_ground[s] && tok(kTokFlapLeft) > 0 &&
                           deviating;
        // The latch is set even when no warning can be given, so the light is raised at the start
        // of a deviation or not at all. A light put out meanwhile stays out until the deviation
        // has ended and a new one begins.
        if (alert && !g_at_speed_alert[s] && running()) {
            if (warning_possible()) g_at_disc_warning[s] = 1;
            g_at_speed_alert[s] = 1;
        } else if (!alert && g_at_speed_alert[s]) {
            // Clears the amber flashing state alone; a red A/T disconnect light stays as it is.
            if (g_at_disc_warning[s] == 1) g_at_disc_warning[s] = 0;
            g_at_speed_alert[s] = 0;
        }
    }
}

void lights_from_modes() {
    for (int s = 0; s < 2; ++s) {
        // The amber A/P light goes out once both roll and pitch have left hold, or once no channel
        // is engaged.
        if (g_ap_disc_warning[s] == 1 &&
            ((g_afds_roll_mode != kRollHold && g_afds_pitch_mode != PitchMode::kHold) || !any_engaged()))
            g_ap_disc_warning[s] = 0;
        if (g_at_disc_warning[s] == 2 && g_at_mode != AtMode::kNone) g_at_disc_warning[s] = 0;
        // Just the aural stops here; ap_disconnect_warning puts out the red light afterwards.
        if (g_ap_disc_warning[s] == 2 && any_engaged()) g_ap_disc_aural = 0;
    }
}

void fmc_failure_light() {
    for (int s = 0; s < 2; ++s) {
        // The latch limits this to the moment of failure, so a light that has been reset is not
        // lit again while the same failure lasts.
        if (g_fmc_failed[s] && !g_fmc_alert_latch[s]) {
            if (warning_possible()) fmc_alert_light_steady(s);
            g_fmc_alert_latch[s] = 1;
        } else if (!g_fmc_failed[s] && g_fmc_alert_latch[s]) {
            fmc_alert_light_steady_off(s);
            g_fmc_alert_latch[s] = 0;
        }
    }
}

// A light state as the lamp shows it: b is 1 with the lights-test switch at bright.
uint8_t disconnect_output(int state, bool dark, uint8_t b) {
    // Amber starts at 1 and red at 3, and b adds one for bright: state 2 with b = 1 gives 4.
    // States 1 and 2 go out in the dark half of the flash, while 3 and 4 ignore it.
    switch (state) {
        case 1: return dark ? 0 : b + 1;
        case 2: return dark ? 0 : b + 3;
        case 3: return b + 1;
        case 4: return b + 3;
        default: return 0;
    }
}

void light_outputs() {
    const uint8_t b = Lights_Test_Status == 1 ? 1 : 0;
    const double tick = tok(kTokTick18);
    // Five ticks dark, then five lit: tick 23 leaves 3 and is dark, tick 27 leaves 7 and is lit.
    // The phase is taken once, so both sides flash together, and a tick that is not finite leaves
    // flashing lights on.
    const bool dark = std::isfinite(tick) && std::fmod(std::fabs(tick), 10.0) < 5.0;
    for (int s = 0; s < 2; ++s) {
        const bool power = g_afds_annunciator_power[s] != 0;
        const uint8_t sw = g_afs_test_switch[s];
        if (sw == 1) {
            g_ap_light_out[s] = power ? disconnect_output(g_ap_disc_warning[s], dark, b) : 0;
            g_at_light_out[s] = power ? disconnect_output(g_at_disc_warning[s], dark, b) : 0;
            const int32_t fmc = g_cdu_msg_lamp[s];
            g_fmc_light_out[s] = fmc == 1 ? (dark ? 0 : b + 1) : fmc == 2 ? b + 1 : 0;
        } else if (power) {
            // With the test switch at 0 the lamps show amber, and in its other test position red.
            // The FMC lamp has no red and joins in when the test countdown has run out.
            g_ap_light_out[s] = g_at_light_out[s] = sw == 0 ? b + 1 : b + 3;
            g_fmc_light_out[s] = g_afs_test_countdown < 1 ? b + 1 : 0;
        } else {
            // A lamp without power shows nothing, whatever was lit before.
            g_ap_light_out[s] = g_at_light_out[s] = g_fmc_light_out[s] = 0;
        }
    }
}

}  // namespace

double at_deviation_target() {
    const double v2 = g_v2;
    if (g_afds_pitch_mode == PitchMode::kTakeoff) {
        // With an engine out at takeoff, speeds from V2 to V2 + 20 are their own target and so
        // show no deviation. With V2 at 140, a speed of 130 gives 140, 150 gives 150 and 170 gives
        // 160. A V2 of 100 or less is not used, and 180 stands in.
        if (!tok(kTokEngine1Running) || !tok(kTokEngine2Running)) {
            if (v2 <= 100) return 180;
            const double cas = tok(kTokAirspeed);
            return cas < v2 ? v2 : cas > v2 + 20 ? v2 + 20 : cas;
        }
        return mcp_speed_knots() + 20;
    }
    // Up to thrust reduction height a level change keeps V2 + 20, not the MCP speed. This needs a
    // valid first radio altimeter; without it the MCP speed applies.
    if (g_at_mode == AtMode::kLvlChg && (g_flight_phase == FlightPhase::Preflight || g_flight_phase == FlightPhase::Climb) && g_radio_altimeter_valid[0] &&
        g_radio_altitude[0] <= THR_REDUCTION)
        return v2 < 100 ? 170 : v2 + 20;
    return mcp_speed_knots();
}

void update_alert_annunciators() {
    alert_annunciator_timers();                               // 1, 2, 3: test lights, switches, A/P and A/T reset
    fmc_alert_reset_step();                                   // 3: FMC reset
    for (int s = 0; s < 2; ++s) fmc_lamp_after_test(s);
    light_power();                                            // 4
    speed_deviation_alert();                                  // 5, 6
    lights_from_modes();                                      // 7
    fmc_failure_light();                                      // 8
    light_outputs();                                          // 9
}

// A disconnect is found by comparing the previous engagement flags with the present ones, so this
// must run while the former still hold the last update's values.
void ap_disconnect_warning() {
    const bool was = g_ap_cmd_a_prev || g_ap_cmd_b_prev || g_ap_cws_a_prev || g_ap_cws_b_prev;
    const bool now = any_engaged();
    if (was && !now) {
        if (warning_possible()) g_ap_disc_warning[0] = g_ap_disc_warning[1] = 2;
        g_ap_disc_aural = 1;
        g_ap_disc_timer = 0;
        // An aural left from an earlier disconnect is cut, so the new warning starts with its own
        // play count.
        sound_stop_slot(aural_slot());
    }
    if (now && (g_ap_disc_warning[0] == 2 || g_ap_disc_warning[1] == 2)) g_ap_disc_aural = 0;
    const bool playing = aural_playing();
    // While the sound plays the hold is 3. It then falls through 2, 1 and 0 to -1, so a light
    // waiting for it goes out on the fourth silent update.
    if (playing)
        g_ap_disc_hold = 3;
    else if (g_ap_disc_hold >= 0)
        --g_ap_disc_hold;
    if (g_ap_disc_aural && !playing && g_sound_enabled) {
        // The count below goes up even when the speed warning's priority or the inhibits keep this
        // sound silent.
        if (!g_speed_limits.aural_priority && warning_possible()) sound_play_slot(aural_slot(), 1);
        if (g_ap_disc_timer < 0) g_ap_disc_timer = 0;
        ++g_ap_disc_timer;
    }
    if (g_ap_disc_aural) return;
    // After fewer than two plays, a sound still running may finish before the red lights go out.
    // After two or more, lights and sound are cut at once.
    if (g_ap_disc_timer < 2) {
        if (!playing && g_ap_disc_hold < 0)
            for (uint8_t& l : g_ap_disc_warning)
                if (l == 2) l = 0;
    } else {
        g_ap_disc_warning[0] = g_ap_disc_warning[1] = 0;
        if (g_sound_enabled) {
            sound_stop_slot(aural_slot());
            g_ap_disc_timer = 0;
        }
    }
}

void altitude_alert_update() {
    const double mcp = g_mcp_altitude;
    for (int s = 0; s < 2; ++s) {
        AltAlert& state = g_alt_alert_state[s];
        const int irs = channel_irs(s);
        const double d = g_indicated_altitude[irs].value - mcp;
        if (!g_radio_altimeter_valid[s] || !g_mcp_powered || !g_adiru[irs].air_data_valid) {
            state = AltAlert::kInactive;
            continue;
        }
        const bool knob = g_alt_alert_knob_timer == 1;
        // On the last count of the knob timer the state is set from the present distance without a
        // horn. With d = 500 the state becomes kNearingFromAbove, so the next update finds no
        // change to announce.
        if (knob) {
            if (d > 300 && d < 900) state = AltAlert::kNearingFromAbove;
            if (d < -300 && d > -900) state = AltAlert::kNearingFromBelow;
        }
        if (g_on_ground[0] && g_on_ground[1]) {
            state = AltAlert::kInactive;
            continue;
        }
        if (knob) continue;
        // Being beyond 900 or within 300 is recorded silently; the horn belongs to the band
        // between. Climbing to 10000, 9000 gives kFarBelow, 9101 gives kNearingFromBelow with the
        // horn, and 9700 gives kWithin300. Sinking back to 9699 sounds it again as
        // kBelowAfterCapture.
        if (d > 900) {
            state = AltAlert::kFarAbove;
        } else if (d < -900) {
            state = AltAlert::kFarBelow;
        } else if (std::fabs(d) <= 300) {
            state = AltAlert::kWithin300;
        } else if (g_te_flap_left < 120 && g_te_flap_right < 120 && g_afds_pitch_mode != PitchMode::kApp &&
                   g_alt_alert_knob_timer < 1) {
            AltAlert next = state;
            if (state == AltAlert::kWithin300) next = d > 300 ? AltAlert::kAboveAfterCapture : AltAlert::kBelowAfterCapture;
            if (state == AltAlert::kFarAbove && d < 900) next = AltAlert::kNearingFromAbove;
            if (state == AltAlert::kFarBelow && d > -900) next = AltAlert::kNearingFromBelow;
            // The horn follows a change of state, so staying in the band does not repeat it.
            if (next != state) {
                state = next;
                if (warning_possible() && g_sound_enabled) sound_play("Horn", 1);
            }
        }
    }
}

LOAD_VALUES(g_afds_annunciator_power, g_ap_disc_hold, g_ap_light_out, g_at_light_out, g_at_speed_alert,
            g_fmc_alert_latch, g_fmc_light_out)
