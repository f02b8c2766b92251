/*
 * Turns air data, weight, flap and gear state into speed limits, and drives the stick shakers, the
 * airspeed-low aural and the overspeed clacker. The power, slew-hold and stall-test steps leave
 * flags and counters for the shaker step, which works with the shaker speed stored a frame
 * earlier. The limits step builds the maximum speed first and derives the manoeuvre speeds from
 * it; the airspeed-low and clacker steps compare airspeed with the stored results. Timers and
 * latches kept in globals carry the warnings from one frame to the next.
 */
#include "surveillance/speed_warnings.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>

#include "base/countdown.h"
#include "base/numeric.h"
#include "base/units.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/warning_panel_records.h"
#include "fmc/core/fmc_values.h"
#include "perf/airspeed.h"
#include "perf/stall_buffet.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/electrical_ids.h"
#include "systems/flaps.h"
#include "systems/flight_controls.h"
#include "systems/gear.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "systems/power_gate.h"

uint8_t g_overspeed_powered[2], g_stall_warning_powered[2];
int32_t g_slew_hold_timer = -1;
uint8_t g_stall_test_running[2];
int32_t g_stall_test_counter[2] = {-1, -1};
uint8_t g_shake_condition[2];
uint8_t g_stall_sound_on;
double g_vmo_mmo_speed = -1;
int32_t g_high_altitude_timer = -1;
int32_t g_airborne_timer;
uint8_t g_low_speed_state;
int32_t g_low_speed_timer = 9;
int32_t g_overspeed_delay = 10;
uint8_t g_clacker_latch;

namespace {

constexpr double kNotComputed = -1;
constexpr double kVmoMach = 0.82;
constexpr double kVmoKt = 340, kGearCapKt = 320;
constexpr double kHighAltitudeFt = 20000;
constexpr int32_t kHighAltitudeFrames = 91, kAirborneFrames = 90, kSlewHoldFrames = 36;
constexpr int32_t kStallTestTop = 45, kStallTestReleased = 63, kStallTestShakes = 19, kStallTestMinimum = 18;
constexpr double kTestAirspeedKt = 137;   // the air data self-test's airspeed
constexpr double kShakeHysteresisKt = 2;
constexpr int32_t kLowSpeedFrames = 9, kOverspeedFrames = 10;

bool frozen() { return g_sim_paused || g_slew_active; }
bool main_gear_compressed(int gear) { return (gear == 0 ? g_strut_left_compressed : g_strut_right_compressed)[0] != 0; }
bool any_main_gear_compressed() { return main_gear_compressed(0) || main_gear_compressed(1); }
double flap_position() { return std::max(g_te_flap_left, g_te_flap_right); }
bool flaps_up() { return g_te_flap_left == 0 && g_te_flap_right == 0; }
// NaN and infinity become -1 here because set() tells a missing speed by comparing with -1; a NaN
// would pass that test as a real speed.
double finite_or_none(double v) { return std::isfinite(v) ? v : kNotComputed; }
bool set(double speed) { return speed != kNotComputed; }
// A load factor the simulator gives as no number counts as 1 g.
double load_factor() {
    const double n = tok(kTokLoadFactor);
    return std::isfinite(n) ? n : 1.0;
}
double cg_percent() { return tok(kTokCenterOfGravity) * 100; }

// The side's airspeed as the stall warning sees it: the self-test's while the air data test it.
double shaker_airspeed(int side) {
    return g_irs_display_test[side] == kIrsDisplayTestValues ? kTestAirspeedKt : g_adc_cas[side];
}

// Side 0 takes the second source with the switch at 2, side 1 the first with it at 0.
int limit_source(int side) {
    if (side == 0) return Source_Switch_Status == 2 ? 1 : 0;
    return Source_Switch_Status == 0 ? 0 : 1;
}
bool source_good(int source) { return g_irs_power[source] != 1 && g_yd_computer_valid[source]; }

// Both sensors of all three legs must agree. One dissenting sensor makes the gear count as not
// retracted, and the 320 kt cap then applies while g_pseu_powered is set.
bool gear_retracted() {
    const bool nose = !g_gear_nose_not_up[0] && !g_gear_nose_not_up[1] && g_gear_nose_locked[0] && g_gear_nose_locked[1];
    const bool left = g_gear_left_up[0] && g_gear_left_up[1];
    const bool right = g_gear_right_up[0] && g_gear_right_up[1];
    return nose && left && right;
}

// The calibrated airspeed of Mach 0.82 here; a static pressure that is no pressure gives way to the
// altitude's standard one, which keeps the limit a number.
double vmo_mmo() {
    const double p16 = tok(kTokStaticPressure);
    const int32_t use_pressure = std::isfinite(p16) && p16 > 0 ? 1 : 0;
    const double cas = airspeed_tas_to_cas(kVmoMach, g_tok_altitude.value.n, g_tok_oat.value.n, 1, p16, use_pressure, 1,
                                           g_gross_weight_kg * kPoundsPerKg);
    // With cas as the first argument std::min hands a NaN back, and finite_or_none turns it into
    // -1; with the arguments swapped a NaN would come out as 340 kt.
    return std::min(cas, kVmoKt);
}

// The flap placard over the limit v so far, by the truncated position's band; none up or beyond full flaps.
double flap_placard(double p, double v) {
    if (!std::isfinite(p)) return v;
    const int32_t band = saturate_to_i32(std::trunc(p));
    if (band < 1 || band > 200) return v;
    // Interpolates from the limit so far to 250 kt at position 20: with v = 340, position 10 gives
    // 0.5 * -90 + 340 = 295.
    if (band <= 20) return p / 20 * (250 - v) + v;
    if (band <= 60) return 250;
    // Each band from here starts at the speed where the one before ends: 250 at 60, 210 at 80, 200
    // at 100. A fraction stays in the band of its whole number, so 80.5 still uses this slope and
    // gives 209.
    if (band <= 80) return 250 - (p - 60) / 20 * 40;
    if (band <= 100) return 210 - (p - 80) / 20 * 10;
    if (band <= 120) return 200 - (p - 100) / 20 * 10;
    if (band <= 160) return 190 - (p - 120) / 40 * 15;
    return 175 - (p - 160) / 40 * 9;
}

// The placard of the next flap band: the manoeuvring margin with the flaps out.
double next_band_placard(double p) {
    // At 60, 80, 100 and 120 the result equals flap_placard at 80, 100, 120 and 160; position 70
    // gives 205 kt against the placard's 230. The caller must rule out flaps up, since 0 would
    // return 250 too.
    const int32_t band = saturate_to_i32(std::trunc(p));
    if (band <= 40) return 250;
    if (band <= 60) return 250 - (p - 40) / 20 * 40;
    if (band <= 80) return 210 - (p - 60) / 20 * 10;
    if (band <= 100) return 200 - (p - 80) / 20 * 10;
    if (band <= 120) return 190 - (p - 100) / 20 * 15;
    return 175 - (p - 120) / 80 * 9;
}

// Counts calls in which the conditions for the opposite state hold; one call without them puts the
// timer back to -1. Starting from -1, the flag flips on the 92nd call in a row. Entering needs the
// altitude and both flaps at 0, while one valid altitude below 20,000 ft or one extended flap is
// enough for leaving.
void high_altitude_state_step() {
    bool counts;
    if (!g_high_altitude_clean) {
        counts = g_tok_altitude.value.n >= kHighAltitudeFt && flaps_up();
    } else {
        bool low = false;
        for (int s = 0; s < 2; ++s) low = low || (g_adr_altitude_valid[s] && g_adiru[s].altitude < kHighAltitudeFt);
        counts = low || g_te_flap_left > 0 || g_te_flap_right > 0;
    }
    if (!counts) {
        g_high_altitude_timer = -1;
        return;
    }
    if (++g_high_altitude_timer < kHighAltitudeFrames) return;
    g_high_altitude_clean = !g_high_altitude_clean;
    g_high_altitude_timer = -1;
}

// The stall speed with the load factor, blended toward 1 g near the ground.
double stick_shaker_speed(double stall) {
    double n = load_factor();
    const double h = tok(kTokRadioHeight);
    // At 100 ft a load factor of 1.2 blends to 1.1, so a stall speed of 120 kt gives about 126 kt.
    // A negative radio height counts as 0, which is exactly 1 g.
    if (h < 200) n = std::max(h, 0.0) / 200 * (n - 1) + 1;
    // The clamp also keeps a negative load factor out of the square root.
    return std::sqrt(std::clamp(n, 0.8, 1.3)) * stall;
}

// The buffet tables give nothing for a variant without them: the rule below the high-altitude state holds.
double buffet_or(double buffet, double otherwise) { return buffet > 0 ? buffet : otherwise; }

// Needs this frame's g_vmax_speed. A limit of -1 survives the arithmetic because the maximum is
// capped by vmax at the end: flaps up, 0.98 * -1 is cut back to -1.
void manoeuvre_speeds() {
    const double vmax = g_vmax_speed;
    double max_manoeuvre = vmax;
    if (flaps_up()) {
        max_manoeuvre = 0.98 * vmax;
        if (g_high_altitude_clean)
            max_manoeuvre = buffet_or(buffet_speed_high(g_tok_altitude.value.n, cg_percent(), load_factor()),
                                      max_manoeuvre);
    } else {
        max_manoeuvre = std::min(next_band_placard(flap_position()), vmax);
    }
    g_max_manoeuvre_speed = finite_or_none(std::min(max_manoeuvre, vmax));

    const double stall = stall_speed_lookup();
    g_stick_shaker_speed = finite_or_none(stick_shaker_speed(stall));
    double min_manoeuvre = 1.13 * stall;
    if (g_high_altitude_clean)
        min_manoeuvre = buffet_or(buffet_speed_low(g_tok_altitude.value.n, cg_percent(), load_factor()), min_manoeuvre);
    // The shaker speed is a floor here and so must be stored first: at 1.3 g it is about 1.14
    // times the stall speed, above the 1.13 margin.
    g_min_manoeuvre_speed = finite_or_none(std::max(min_manoeuvre, g_stick_shaker_speed));
}

// A compressed main gear keeps the timer at 90, so g_airborne_settled comes on the 91st airborne
// call in a row. After speed_limits_step has set the timer to -1 for want of a source, the next
// airborne call sets the flag at once.
void band_arming() {
    if (!any_main_gear_compressed()) {
        if (g_airborne_timer >= 0) --g_airborne_timer;
        if (g_airborne_timer < 0) g_airborne_settled = 1;
    } else {
        g_airborne_timer = kAirborneFrames;
        g_airborne_settled = 0;
    }
    const TokenVar* flap = token_record(kTokFlapRight);
    const TokenVar* ground_speed = token_record(kTokGroundSpeed);
    // A right flap already at 0 counts as retracting, so the band can arm in the air without any
    // flap movement.
    const bool retracting = flap && (flap->value.n == 0 || flap->value.n < flap->previous.n);
    if (!any_main_gear_compressed() && (TO_FLAP != -1 || retracting)) g_min_manoeuvre_shown = 1;
    // Disarms on the drop through 10, for example from 10.4 to 9.7; standing still does not clear
    // the flag.
    if (ground_speed && ground_speed->previous.n >= 10 && ground_speed->value.n < 10 && any_main_gear_compressed())
        g_min_manoeuvre_shown = 0;
}

// A warning's loop, started once when it is wanted and sound is on, stopped when it is no longer wanted; the
// latch leaves alone a loop someone else started.
void loop_while(uint8_t& latch, const char* sound, bool wanted) {
    // The latch is set only when the loop starts, so a warning raised with sound off begins its
    // loop once sound is back on, if still wanted.
    if (wanted && !latch && g_sound_enabled) {
        sound_play_looping(sound, 1);
        latch = 1;
    } else if (!wanted && latch) {
        sound_stop(sound);
        latch = 0;
    }
}

}  // namespace

// The sides hang on different buses: losing one can silence that side's shaker, while the clacker
// runs on either side's power.
void speed_warning_power_step() {
    g_overspeed_powered[0] = elec_powered(kBrkOverspeedWarning1, kBusDcStandbySection881);
    g_overspeed_powered[1] = elec_powered(kBrkOverspeedWarning2, kBusDc2Section797);
    g_stall_warning_powered[0] = elec_powered(kBrkStallWarning1, kBusDcStandbySection881);
    g_stall_warning_powered[1] = elec_powered(kBrkStallWarning2, kBusDc2Section797);
}

// The timer stays above 0 for 35 more calls after slewing ends, and stick_shaker_step keeps the
// stall condition cleared for that time.
void slew_hold_step() {
    if (g_slew_active)
        g_slew_hold_timer = kSlewHoldFrames;
    else if (g_slew_hold_timer >= 0)
        --g_slew_hold_timer;
}

// A release is heeded only above 18, so even a short tap runs the counter up to 19. The release
// sets 63 and the same call takes it to 62; left alone, it then passes 44 values that still shake,
// 62 to 19, on its way to -1.
void stall_warning_test_step() {
    for (int s = 0; s < 2; ++s) {
        const bool held = g_stall_test[s].button.pressed != 0;
        int32_t& counter = g_stall_test_counter[s];
        if (!g_stall_test_running[s] && held) g_stall_test_running[s] = 1;
        if (g_stall_test_running[s] && counter > kStallTestMinimum && !held) {
            counter = kStallTestReleased;
            g_stall_test_running[s] = 0;
        }
        if (g_stall_test_running[s]) {
            if (counter < kStallTestTop) ++counter;
        } else if (counter >= 0) {
            --counter;
        }
    }
}

// Uses the stick shaker speed of the last frame: the limits are computed later in the step.
void stick_shaker_step() {
    const double shaker = g_stick_shaker_speed;
    const bool held_by_slew = g_slew_hold_timer > 0;
    bool any = false;
    for (int s = 0; s < 2; ++s) {
        const double v = shaker_airspeed(s);
        const bool ground = g_on_ground[s] != 0;
        // With a shaker speed of 120 kt the condition sets at 120 or below, holds up to 122 and
        // clears above that. The stall warning token can set it even when no shaker speed was
        // computed.
        const bool stalling = tok(kTokStallWarning) != 0 || (set(shaker) && v <= shaker);
        if (stalling && !ground && !held_by_slew)
            g_shake_condition[s] = 1;
        else if (!set(shaker) || v > shaker + kShakeHysteresisKt || ground || held_by_slew)
            g_shake_condition[s] = 0;
        const bool test_shakes = g_stall_test_counter[s] >= kStallTestShakes;
        // A pause or lost power masks the output but not g_shake_condition, so shaking resumes if
        // the condition still holds. The test shakes on the ground too, where that condition is
        // kept at 0.
        g_stick_shaker[s] = !frozen() && g_frame_count > 50 && (g_shake_condition[s] || test_shakes) &&
                            g_stall_warning_powered[s];
        any = any || g_stick_shaker[s];
    }
    loop_while(g_stall_sound_on, "Stall", any);
}

// The cap narrows in order, VMO/MMO, gear, then flaps, because flap_placard interpolates from the
// limit reached so far: 340 kt becomes 320 with the gear down, and flap position 10 then gives
// 285.
void speed_limits_step() {
    for (int s = 0; s < 2; ++s) g_speed_limits_valid[s] = source_good(limit_source(s)) ? 1.0 : 0.0;
    g_vmax_speed = g_max_manoeuvre_speed = kNotComputed;

    g_vmo_mmo_speed = finite_or_none(vmo_mmo());
    double limit = g_vmo_mmo_speed;
    if (g_pseu_powered && !gear_retracted()) limit = std::min(kGearCapKt, limit);
    if (g_flap_electronics_powered) {
        limit = std::min(limit, flap_placard(flap_position(), limit));
        // Runs ahead of the source check, so the timer keeps counting with both air data sources
        // bad. Without flap electronics power the state and its timer stay as they are.
        high_altitude_state_step();
    }

    // One good side is enough to compute the limits. With none, clearing the band flags also
    // disarms airspeed_low_step.
    if (g_speed_limits_valid[0] == 0 && g_speed_limits_valid[1] == 0) {
        g_stick_shaker_speed = g_min_manoeuvre_speed = kNotComputed;
        g_min_manoeuvre_shown = g_airborne_settled = 0;
        g_airborne_timer = -1;
        return;
    }
    g_vmax_speed = g_max_manoeuvre_speed = finite_or_none(limit);
    manoeuvre_speeds();
    band_arming();
}

void airspeed_low_step() {
    // State and timer are left untouched here, so a low-speed spell continues after a pause where
    // it stopped.
    if (frozen() || g_frame_count <= 100) return;
    const int side = g_adr_airspeed_valid[0] ? 0 : g_adr_airspeed_valid[1] ? 1 : -1;
    const bool parked = g_on_ground[0] && g_on_ground[1] && any_main_gear_compressed();
    const double floor = g_min_manoeuvre_speed;
    const bool armed = side >= 0 && !parked && set(floor) && set(g_stick_shaker_speed) && g_airborne_settled &&
                       g_min_manoeuvre_shown && g_radio_altitude[0] > 20 && g_radio_altitude[1] > 20;
    const double v = side >= 0 ? g_adc_cas[side] : 0;
    // With a floor of 150 kt the state sets below 149 and clears above 151.5; in between it holds,
    // so an airspeed wavering at the floor does not restart the count.
    if (armed && v < floor - 1)
        g_low_speed_state = 1;
    else if (!armed || v > floor + 1.5)
        g_low_speed_state = 0;
    if (!g_low_speed_state) {
        g_low_speed_timer = kLowSpeedFrames;
        return;
    }
    if (countdown_step(g_low_speed_timer)) sound_play("AirspeedLow", g_options.GPWS_AirspeedLow);
}

void overspeed_clacker_step() {
    const bool powered = g_overspeed_powered[0] || g_overspeed_powered[1];
    bool fast = false;
    // Compares with VMO/MMO alone, so exceeding the gear cap or flap placard does not sound the
    // clacker. A VMO/MMO of -1 would make ordinary airspeeds look fast, but g_vmax_speed is then
    // -1 as well and its check blocks the overspeed.
    for (int s = 0; s < 2; ++s) fast = fast || (g_adr_airspeed_valid[s] && g_adc_cas[s] > g_vmo_mmo_speed);
    const bool overspeed = g_frame_count > 20 && set(g_vmax_speed) && (g_deu_ready[0] || g_deu_ready[1]) && fast &&
                           powered;
    // Eleven overspeed calls in a row take the delay from 10 to -1; one call without overspeed
    // refills it.
    if (!overspeed)
        g_overspeed_delay = kOverspeedFrames;
    else if (g_overspeed_delay >= 0)
        --g_overspeed_delay;
    bool tested = false;
    for (int s = 0; s < 2; ++s) {
        if (!g_overspeed_powered[s]) continue;
        // The button works only on the ground, while the all-lit display test has no such
        // condition; both need their own side's power.
        const bool test_held = g_mach_airspeed_test[s].button.pressed != 0 && g_on_ground[s];
        tested = tested || g_irs_display_test[s] == kIrsDisplayAllLit || test_held;
    }
    // A test bypasses this delay and the pause check. The delay itself goes on counting while
    // frozen, though the clacker stays off unless tested.
    const bool timed_out = g_overspeed_delay < 0 && !g_sim_stalled && !frozen();
    loop_while(g_clacker_latch, "OverSpeed", powered && (timed_out || tested));
}

LOAD_VALUES(g_airborne_timer, g_clacker_latch, g_high_altitude_timer, g_low_speed_state, g_low_speed_timer,
            g_overspeed_delay, g_overspeed_powered, g_shake_condition, g_slew_hold_timer, g_stall_sound_on,
            g_stall_test_counter, g_stall_test_running, g_stall_warning_powered, g_vmo_mmo_speed)
