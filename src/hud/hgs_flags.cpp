/*
 * Compares the current HGS record with the previous update's copy and turns thresholds, changes
 * and elapsed times into the flags held in globals here. hgs_flags_update() reads the tick once
 * and hands it to hgs_flags_step(), so the timed flags of one update share one time. Many flags
 * depend on their own last value, which is why the step works on persistent globals and not on
 * fresh results. The change tests need g_hgs_previous to still hold the preceding record when the
 * step runs.
 */
#include "hud/hgs_flags.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>

#include "controls/mcp/efis_panel_records.h"
#include "hud/hgs.h"
#include "hud/hgs_data.h"
#include "hud/hud_state.h"
#include "platform/win.h"

uint8_t g_hud_brt_knob;
uint32_t g_hgs_tick_ms;
int32_t g_hgs_trend_shown, g_hgs_mach_shown, g_hgs_wind_shown;
int32_t g_hgs_declutter, g_hgs_pitch_compressed;
float g_hgs_pitch_compression;
int32_t g_hgs_true_ref_ann, g_hgs_elevation_ann, g_hgs_length_ann, g_hgs_mode_ann_timer;
int32_t g_hgs_ias_disagree_countdown, g_hgs_alt_disagree_countdown;
int32_t g_hgs_caret_fixed, g_hgs_decel_scale_shown, g_hgs_pli_shown, g_hgs_low_ra_cue;
int32_t g_hgs_flare_cue_shown, g_hgs_vs_shown;
int32_t g_hgs_baro_text_place, g_hgs_ra_text_place, g_hgs_vs_text_place;
int32_t g_hgs_dh_alert;
uint32_t g_hgs_dh_alert_time;
int32_t g_hgs_fma_change_box[kHgsFmaFields];
int32_t g_hgs_bank_limit_cue;
uint32_t g_hgs_declutter_set_ms, g_hgs_true_ref_ms, g_hgs_elevation_ann_ms, g_hgs_length_ann_ms, g_hgs_mode_ann_ms;
uint32_t g_hgs_fma_change_ms[kHgsFmaFields];

namespace {

constexpr int32_t kKnobTop = 20;
constexpr float kRaAboveRange = -4096.0f;   // at or above 2500 ft; below it, invalid
constexpr int32_t kMinimumsUnset = -16383;  // minimums below it are not set
// Counting down from 90, 91 reporting updates reach -1.
constexpr int32_t kComparatorQuiet = 90;

bool airborne_mode(int32_t m) { return m == 0 || m == 2 || m == 4 || m == 5; }
bool ra_valid(float ra) { return ra > kRaAboveRange; }

// Set above on, cleared below off, kept between.
void hysteresis(int32_t& flag, double value, double on, double off) {
    // A value equal to a threshold changes nothing: with 6 and 4, a wind of 5 or of exactly 6 kt
    // leaves the flag as it was.
    if (value > on) flag = 1;
    else if (value < off) flag = 0;
}

// Set with its time by a trigger, then kept while no more than hold_ms has passed since the last one.
void timed(int32_t& flag, uint32_t& since, bool trigger, uint32_t now, uint32_t hold_ms) {
    // A trigger that stays true restarts the hold on each update, so the flag ends hold_ms after
    // the trigger goes away, not after it first came.
    if (trigger) {
        flag = 1;
        since = now;
    } else if (now - since > hold_ms) {
        flag = 0;
    }
}

// One agreeing update reloads the full count, so an intermittent report starts again from 90. The
// count stops at -1.
void countdown_while(int32_t& countdown, bool reporting) {
    if (!reporting) countdown = kComparatorQuiet;
    else if (countdown >= 0) --countdown;
}

void declutter_and_compression(const HgsData& d, uint32_t now) {
    // Only the two flags are cleared; the compression factor and the declutter tick keep their
    // last values.
    if (d.attitude_invalid) {
        g_hgs_declutter = g_hgs_pitch_compressed = 0;
        return;
    }
    const float p = d.pitch_deg, r = std::fabs(d.roll_deg);
    // The limits to leave are tighter than those to enter. A roll of 60 sets the flag and 30 keeps
    // it; below 10, with pitch between -10 and 5, it clears once more than 5 s have passed since
    // the last update beyond the entry limits.
    if (p > 20.0f || p < -35.0f || r > 55.0f) {
        g_hgs_declutter = 1;
        g_hgs_declutter_set_ms = now;
    } else if (p < 5.0f && p > -10.0f && r < 10.0f && now - g_hgs_declutter_set_ms > 5000) {
        g_hgs_declutter = 0;
    }
    if (p > 2.0f || p < -12.5f) {
        g_hgs_pitch_compressed = 1;
        // Each side has its own scale: 11 degrees up gives 9 / 18 = 0.5 and 21.25 down gives 8.75
        // / 17.5 = 0.5. Full compression comes at 20 up or 30 down, and the clamp holds it there.
        const float f = p < -12.5f ? (std::fabs(p) - 12.5f) / 17.5f : (std::fabs(p) - 2.0f) / 18.0f;
        g_hgs_pitch_compression = std::clamp(f, 0.0f, 1.0f);
    } else {
        g_hgs_pitch_compressed = 0;
        g_hgs_pitch_compression = 0.0f;
    }
}

void decision_height(const HgsData& d, float ra, float ra_before, uint32_t now) {
    const int32_t m = d.radio_minimums_ft;
    const bool set = m >= kMinimumsUnset;
    // The alert needs a downward crossing. With minimums of 200, 205 followed by 198 raises it,
    // and it then holds until above 275, on the ground, or until either value is lost. The time
    // stands still while the alert is on, so now minus it gives the alert's age.
    if (g_hgs_dh_alert) {
        if ((ra_valid(ra) && set && ra > m + 75.0f) || d.on_ground || !ra_valid(ra) || !set) {
            g_hgs_dh_alert = 0;
            g_hgs_dh_alert_time = now;
        }
    } else if (ra_valid(ra) && set && ra < m && ra_before >= m) {
        g_hgs_dh_alert = 1;
    } else {
        g_hgs_dh_alert_time = now;
    }
}

void placements(const HgsData& d, int32_t m, float ra) {
    const bool at_fpv = d.fpv_state == 2;
    const bool air_aiii_or_visual = m == 2 || m == 4 || m == 5;
    const bool ground_form = m == 1 || m == 3;
    // Without the flight path symbol this text falls back to its fixed place, whereas the vertical
    // speed in modes 2, 4 and 5 is hidden.
    g_hgs_baro_text_place = m < 2 ? kHgsTextHidden : air_aiii_or_visual && at_fpv ? kHgsTextAtFpv : kHgsTextFixed;
    if (ground_form || d.on_ground || ra > 2500.0f) g_hgs_ra_text_place = kHgsTextHidden;
    else g_hgs_ra_text_place = airborne_mode(m) && at_fpv ? kHgsTextAtFpv : kHgsTextFixed;
    if (ground_form || d.on_ground) g_hgs_vs_text_place = kHgsTextHidden;
    else if (m == 0) g_hgs_vs_text_place = kHgsTextFixed;
    else g_hgs_vs_text_place = air_aiii_or_visual && at_fpv ? kHgsTextAtFpv : kHgsTextHidden;
}

}  // namespace

void hud_brightness_knob_set(int32_t position) {
    // Clamped before the narrowing, as -1 would otherwise become 255.
    g_hud_brt_knob = static_cast<uint8_t>(std::clamp(position, 0, kKnobTop));
}

double hud_brightness_for(int32_t display_state, uint8_t brt_auto, int32_t knob) {
    if (display_state == 0) return 0.0;
    if (brt_auto == 1) return 1.0;
    // A position restored from outside the knob's range reads as its nearest stop.
    const double k = std::clamp(knob, 0, kKnobTop);
    // Two straight pieces that meet at 0.4: position 0 gives 0.15, 15 gives 0.4 and 20 gives 1.0,
    // so the last five steps are the coarse ones.
    return k < 15 ? k / 15.0 * 0.25 + 0.15 : (k - 15.0) / 5.0 * 0.6 + 0.4;
}

void hgs_flags_step(uint32_t now) {
    const HgsData& d = g_hgs;
    const HgsData& seen = g_hgs_previous;
    const int32_t m = d.mode, m_before = seen.mode;
    const float ra = d.radio_alt_ft, ra_before = seen.radio_alt_ft;

    g_hud_brightness = hud_brightness_for(static_cast<int32_t>(d.display_state), g_hud_brt_auto, g_hud_brt_knob);

    // The speed change over the next 10 s, in knots.
    const double trend_kt = std::fabs(d.accel_ftps2 * 0.3048 * 3.6 / 1.852 * 10.0);
    // An acceleration of 1 ft/s2 makes about 5.9 kt. Between 3 and 4.5 kt of trend the flag is
    // kept, provided the airspeed is not below 30 kt.
    if (trend_kt > 4.5 && d.ias_kt > 30.0f) g_hgs_trend_shown = 1;
    else if (trend_kt < 3.0 || d.ias_kt < 30.0f) g_hgs_trend_shown = 0;
    hysteresis(g_hgs_mach_shown, d.mach, 0.4, 0.38);
    hysteresis(g_hgs_wind_shown, d.wind_speed_kt, 6.0, 4.0);

    g_hgs_tick_ms = now;

    declutter_and_compression(d, now);

    timed(g_hgs_true_ref_ann, g_hgs_true_ref_ms, d.heading_use_a == 1, now, 10000);
    timed(g_hgs_elevation_ann, g_hgs_elevation_ann_ms,
          (m == 2 && m_before != 2) || d.runway_elevation_ft != seen.runway_elevation_ft, now, 5000);
    // Both AIII modes count as one here, so passing from 2 to 3 does not bring the length text
    // back.
    const auto aiii = [](int32_t mode) { return mode == 2 || mode == 3; };
    timed(g_hgs_length_ann, g_hgs_length_ann_ms,
          (aiii(m) && !aiii(m_before)) || d.runway_length_m != seen.runway_length_m, now, 5000);
    // In modes 0 and 1 the trigger is constantly true, so the text stays on; in the others it
    // lasts 5 s from the change.
    timed(g_hgs_mode_ann_timer, g_hgs_mode_ann_ms, m != m_before || m < 2, now, 5000);

    countdown_while(g_hgs_ias_disagree_countdown, d.ias_disagree != 0);
    countdown_while(g_hgs_alt_disagree_countdown, d.alt_disagree != 0);

    g_hgs_caret_fixed = !(d.fpv_state == 2 || (d.fpv_state == 3 && d.ias_kt > 25.0f));

    // Touchdown shows the scale at whatever speed; later it needs more than 50 kt and a
    // deceleration. The removal limits are first tested on the following update.
    if (g_hgs_decel_scale_shown) {
        if (d.ground_speed_kt < 25.0f || !d.on_ground || d.accel_ftps2 > 0.0f) g_hgs_decel_scale_shown = 0;
    } else if (d.on_ground && ((d.ground_speed_kt > 50.0f && d.accel_ftps2 < 0.0f) || !seen.on_ground)) {
        g_hgs_decel_scale_shown = 1;
    }

    // With flaps up it appears within 5 kt of the minimum manoeuvring speed, as at 215 against
    // 210. The tests above zero keep an empty speed from meeting that margin.
    g_hgs_pli_shown = airborne_mode(m) && d.aoa_indicator > -180.0f &&
                      (d.flap_angle_deg != 0.0f ||
                       (d.ias_kt > 0.0f && d.min_manoeuvre_kt > 0.0f && d.ias_kt - d.min_manoeuvre_kt <= 5.0f));

    // Climbing through 2500 ft the radio altitude reads as its out-of-range value, which is no descent below 55.
    if (ra_before >= 55.0f && ra_valid(ra) && ra < 55.0f) g_hgs_low_ra_cue = 1;
    // Placed after the set, so a drop from above 55 to below 10 ft in one update leaves the cue
    // off. The out-of-range and invalid values are also below 10 and clear it.
    if (ra < 10.0f || ra > 55.0f) g_hgs_low_ra_cue = 0;

    // From 105 down to 80 ft the cue blinks, 200 ms on and 200 ms off by the tick; from 80 ft down
    // it is steady.
    if (m == 2 && ra_valid(ra) && ra < 105.0f) g_hgs_flare_cue_shown = ra <= 80.0f || now % 400 < 200;
    else if (ra > 105.0f) g_hgs_flare_cue_shown = 0;

    // The scaled value is a tenth of the rate, so the readout appears above 450 ft/min and goes
    // below 300.
    hysteresis(g_hgs_vs_shown, std::fabs(d.vertical_speed_fpm) / 60.0 * 6.0, 45.0, 30.0);

    placements(d, m, ra);
    decision_height(d, ra, ra_before, now);

    // Both arrays must keep the same field order, since the index also selects the field's box and
    // its tick.
    const int32_t fma[kHgsFmaFields] = {d.fma_thrust, d.fma_pitch, d.fma_roll, d.fma_afds, d.fma_cws_pitch,
                                        d.fma_cws_roll};
    const int32_t fma_before[kHgsFmaFields] = {seen.fma_thrust, seen.fma_pitch,     seen.fma_roll,
                                               seen.fma_afds,   seen.fma_cws_pitch, seen.fma_cws_roll};
    for (int32_t i = 0; i < kHgsFmaFields; ++i)
        timed(g_hgs_fma_change_box[i], g_hgs_fma_change_ms[i], fma[i] != fma_before[i], now, 10000);

    const float bank = std::fabs(d.roll_deg);
    if (ra_valid(ra) && ra < 100.0f && bank > 5.0f) g_hgs_bank_limit_cue = 1;
    else if (ra > 100.0f || !ra_valid(ra) || bank < 3.0f) g_hgs_bank_limit_cue = 0;
}

void hgs_flags_update() { hgs_flags_step(plat::get_tick_count()); }

LOAD_VALUES(g_hgs_alt_disagree_countdown, g_hgs_bank_limit_cue, g_hgs_baro_text_place, g_hgs_caret_fixed,
            g_hgs_decel_scale_shown, g_hgs_declutter, g_hgs_declutter_set_ms, g_hgs_dh_alert, g_hgs_dh_alert_time,
            g_hgs_elevation_ann, g_hgs_elevation_ann_ms, g_hgs_flare_cue_shown,
            g_hgs_fma_change_box, g_hgs_fma_change_ms, g_hgs_ias_disagree_countdown, g_hgs_length_ann,
            g_hgs_length_ann_ms, g_hgs_low_ra_cue, g_hgs_mach_shown, g_hgs_mode_ann_ms, g_hgs_mode_ann_timer,
            g_hgs_pitch_compressed, g_hgs_pitch_compression, g_hgs_pli_shown, g_hgs_ra_text_place, g_hgs_tick_ms,
            g_hgs_trend_shown, g_hgs_true_ref_ann, g_hgs_true_ref_ms, g_hgs_vs_shown, g_hgs_vs_text_place,
            g_hgs_wind_shown, g_hud_brt_knob)
