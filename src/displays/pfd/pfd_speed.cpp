/*
 * Draws the PFD's speed column: the moving tape with its limit bars and bugs, the rolling digit
 * readout, and the texts above and below. pfd_draw_speed first derives the V-speed state, which
 * both the bugs and the texts use, then draws the tape parts inside a clip, back to front. The
 * readout follows once that clip is lifted, because it sets one of its own. When the speed is
 * invalid an amber flag replaces tape and readout, while the selected speed, Mach, limit flag and
 * reference texts are still handled.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "autoflight/autoflight.h"
#include "base/numeric.h"
#include "base/units.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/pages/page_entries.h"
#include "systems/du_page_items.h"
#include "autoflight/mcp_records.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "displays/pfd/pfd_elements.h"
#include "displays/pfd/pfd_inputs.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_values.h"
#include "perf/airspeed.h"
#include "perf/vref.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "surveillance/attitude_alert_records.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/pfd_nd_annunciations.h"
#include "systems/pfd_source_records.h"

namespace gfx = plat::gfx;

namespace {


// Binds the drawing kit to one set of sources, so that every tape part places speeds against the
// same tape speed. The visible window runs from y0 + 45 to y0 + 291, which at two units per knot
// is 61.5 knots either side of the centre.
struct Tape {
    PfdKit& k;
    const PfdSources& p;
    float y(double v) const { return static_cast<float>(pfd_speed_tape_y(v, p.speed, k.y0)); }
};

void digit(PfdKit& k, int32_t d, float x, float y, PfdFont f = kFontPfdLarge17_1) {
    // Twelve bytes hold any int32_t, sign and terminator included.
    char s[12];
    std::snprintf(s, sizeof s, "%d", d);
    k.text(s, f, x, y, gfx::kAlignCentre, kBrushWhite);
}

// Draws the amber bracket from the manoeuvre speed up to the maximum speed, then the red dashes
// from the maximum speed to the top of the tape. A speed of -1 means none.
void max_bar(const Tape& t) {
    const PfdInputs& in = t.k.in;
    PfdKit& k = t.k;
    const double vmax = in.g_vmax_speed, manoeuvre = in.g_max_manoeuvre_speed;
    // The finite check also protects the dash loops: an infinite y never changes when 12 is
    // subtracted, so a loop on it would not end.
    if (vmax == -1 || !std::isfinite(vmax)) return;
    const float ym = t.y(vmax), x0 = k.x0, y0 = k.y0;
    if (manoeuvre != -1 && manoeuvre < vmax) {
        const float yman = t.y(manoeuvre);
        const gfx::PointF pts[3] = {{x0 + 131, yman}, {x0 + 135, yman}, {x0 + 135, ym}};
        k.lines(kPenAmber, pts, 3);
    }
    k.fill_rect(kBrushBackground, x0 + 131, y0 + 45, 5, ym - (y0 + 45));
    // The dashes are counted from the limit itself, one every 12 units or 6 knots, so the pattern
    // travels with the tape instead of standing still on the screen.
    float y = ym;
    while (y > 380) y -= 12;
    for (; y > y0 + 47; y -= 12) k.line(kPenRedHeavy, x0 + 131, y, x0 + 134, y);
}

// The counterpart of max_bar at the low end, with the dashes running downward from the stick
// shaker speed. Either ground flag alone is enough to suppress it.
void min_bar(const Tape& t) {
    const PfdInputs& in = t.k.in;
    PfdKit& k = t.k;
    if (in.g_on_ground[0] || in.g_on_ground[1]) return;
    // The stick shaker bar is the side's while its source is good; the amber band waits for its arming and
    // for the aircraft to be settled in the air.
    const double shaker = in.g_stick_shaker_speed, manoeuvre = in.g_min_manoeuvre_speed;
    const bool min_valid = in.g_speed_limits_valid[t.p.s2] != 0;
    const bool man_valid = in.g_min_manoeuvre_shown != 0 && in.g_airborne_settled != 0;
    const float x0 = k.x0, y0 = k.y0;
    // As in max_bar, an infinite speed must not reach the stepping loops.
    if (!std::isfinite(shaker)) return;
    const float yn = t.y(shaker);
    if (manoeuvre != -1 && shaker < manoeuvre && man_valid && min_valid) {
        const float yman = t.y(manoeuvre);
        const gfx::PointF pts[3] = {{x0 + 131, yman}, {x0 + 135, yman}, {x0 + 135, yn}};
        k.lines(kPenAmber, pts, 3);
    }
    if (shaker == -1 || !min_valid) return;
    // Clears the strip from the shaker speed to the tape's bottom before the dashes go on, so it
    // has to follow the amber bracket and precede the loop.
    k.fill_rect(kBrushBackground, x0 + 131, yn, 5, y0 + 291 - yn);
    float y = yn;
    while (y < 45) y += 12;
    for (; y < y0 + 289; y += 12) k.line(kPenRedHeavy, x0 + 131, y, x0 + 136, y);
}

void scale(const Tape& t) {
    PfdKit& k = t.k;
    // Rounds to the nearest ten and starts 70 above it, so that 14 marks span the window. At 137
    // knots the marks run from 210 down to 80, while the window shows 75.5 to 198.5.
    const int32_t top = (saturate_to_i32(std::trunc(t.p.speed / 10.0 + 0.5)) + 7) * 10;
    for (int32_t i = 0; i < 14; ++i) {
        const int32_t n = top - 10 * i;
        if (n < 30) continue;
        const float y = t.y(n);
        k.line(kPenWhite, k.x0 + 122, y, k.x0 + 131, y);
        // Every second mark carries a number: 80, 100, 120 and so on.
        if (n % 20 == 0 && n > 20) {
            char s[12];
            std::snprintf(s, sizeof s, "%d", n);
            k.text(s, kFont10_8, k.x0 + 120, y + 1, gfx::kAlignRightMiddle, kBrushWhite);
        }
    }
}

// Returns the selected speed in knots whichever way it was set. In Mach mode g_mcp_speed holds
// thousandths, so 780 stands for .780, and the result is converted for the present altitude,
// temperature, pressure and weight.
double selected_speed_kt(const PfdInputs& in) {
    if (in.g_mcp_ias_mach) return in.g_mcp_speed;
    const double cas = airspeed_tas_to_cas(in.g_mcp_speed / 1000.0, in.g_tok_altitude.value.n, in.g_tok_oat.value.n, 1,
                                           in.tok(kTokStaticPressure), 1, 1, in.g_gross_weight_kg / kKgPerPound);
    // A NaN passes through std::min in this argument order, and the bug's finite check then
    // catches it.
    return std::min(cas, 400.0);
}

void selected_speed_bug(const Tape& t) {
    const PfdInputs& in = t.k.in;
    if (!in.g_mcp_powered) return;
    PfdKit& k = t.k;
    const double target = selected_speed_kt(in);
    if (!std::isfinite(target)) return;
    // The clamp parks the bug at the tape's edge when the target is out of view: at 137 knots a
    // target of 250 would lie at -58 and is held at 45. The tape's clip then cuts off the half
    // beyond the edge.
    const float y = static_cast<float>(std::clamp(168.0 - (target - t.p.speed) * 2.0, 45.0, 291.0)) + k.y0;
    const float x0 = k.x0;
    const gfx::PointF bug[5] = {{x0 + 124, y}, {x0 + 131, y - 5}, {x0 + 143, y - 5}, {x0 + 143, y + 5}, {x0 + 131, y + 5}};
    k.outline(kPenMagenta, bug, 5);
}

void trend_vector(const Tape& t) {
    const PfdInputs& in = t.k.in;
    if (!in.g_speed_trend_shown) return;
    PfdKit& k = t.k;
    // The factors turn feet per second squared into knots per second, then project 10 seconds
    // ahead. An acceleration of 2 gives about 11.8 knots, an arrow some 24 units long.
    const double s = t.p.speed, trend = s + in.g_accel_long * 0.3048 * 3.6 / 1.852 * 10.0;
    // With both speeds at or below the tape's floor of 45 there is nothing to point at.
    if (!std::isfinite(trend) || !(trend > 45.0 || s > 45.0)) return;
    // The head's tip at the speed in 10 seconds, its base and the line's end 5 units back toward the centre.
    const float yt = t.y(trend), x = k.x0 + 124, side = trend > s ? 5.0f : -5.0f;
    k.line(kPenGreen, x, k.yc, x, yt + side);
    const gfx::PointF head[3] = {{x, yt}, {x - 4, yt + side}, {x + 4, yt + side}};
    k.fill(kBrushGreen, head, 3);
}

// ---- Reference speeds.

void line_bug(const Tape& t, double v, const char* label) {
    const float y = t.y(v);
    t.k.line(kPenGreen, t.k.x0 + 122, y, t.k.x0 + 135, y);
    t.k.text(label, kFont9_5, t.k.x0 + 135, y, gfx::kAlignLeftMiddle, kBrushGreen);
}

// Fills a five-cornered pointer whose left tip lies exactly at the speed. The V2 form starts 3
// units further right and reaches 3 units further out.
void white_bug(const Tape& t, double v, bool v2_form = false) {
    const float y = t.y(v), x = t.k.x0 + (v2_form ? 126.0f : 123.0f), mid = v2_form ? 5.0f : 6.0f;
    const gfx::PointF bug[5] = {{x, y}, {x + mid, y - 3.5f}, {t.k.x0 + 136, y - 3.5f}, {t.k.x0 + 136, y + 3.5f},
                                {x + mid, y + 3.5f}};
    gfx::PointF pts[5];
    std::copy(bug, bug + 5, pts);
    if (v2_form) pts[2].x = pts[3].x = t.k.x0 + 139;
    t.k.fill(kBrushWhite, pts, 5);
}

void below_text(PfdKit& k, const char* s, float y) {
    k.text(s, kFont9_5, k.x0 + 135, y, gfx::kAlignLeftMiddle, kBrushGreen);
}

// Tells only that V2 was set; v2_known also demands a value other than -1. flap_bugs needs the
// difference, since a set V2 without a value hides the takeoff flap bugs.
bool v2_accepted(const PfdInputs& in) { return in.g_v2_set != 0; }
bool v2_known(const PfdInputs& in) { return in.g_v2 != -1.0 && in.g_v2_set != 0; }

// The reference speed: the SPD REF page's VREF unless AUTO, else the FMC's selection; -1 none.
double reference_speed(const PfdInputs& in) {
    if (in.g_spd_ref_mode != kSpdRefAuto) return in.g_spd_ref_vref > 0 ? in.g_spd_ref_vref : -1.0;
    return in.g_approach_vref >= 0 ? in.g_approach_vref : -1.0;
}

// Returns 0 when the ground latch is clear, 2 when the V-speeds are missing or the FMC has failed,
// 3 when V1 lies on the tape, and 1 when it is still above the top edge. At the tape floor of 45 a
// V1 of 140 lies at -22, hence state 1; it turns to 3 once V1 is no more than 61.5 knots ahead.
int32_t vspeed_state(const Tape& t) {
    const PfdInputs& in = t.k.in;
    if (!in.g_ground_latch_c) return 0;
    const bool v1 = in.g_v1 != -1.0 && in.g_v1_set, vr = in.g_vr != -1.0 && in.g_vr_set;
    if (in.g_fmc_failed[t.p.fmc_side] || !v1 || !vr) return 2;
    return t.y(in.g_v1) >= t.k.y0 + 45 ? 3 : 1;
}

// Draws the flap manoeuvring bugs that suit the lever's detent, in flight judged against the
// reference speed and otherwise against V2. The weight serves only as a gate here: without a
// positive one no bug is drawn, not even UP.
void flap_bugs(const Tape& t) {
    const PfdInputs& in = t.k.in;
    const double w = in.g_spd_ref_wt_kg > 0 ? in.g_spd_ref_wt_kg : in.g_gross_weight;
    if (!(w > 0)) return;
    const double ref = reference_speed(in);
    auto bug = [&](int32_t flap, bool takeoff_check) {
        const double fm = in.flap_maneuver[pfd_bug_flap_index(flap)];
        if (!std::isfinite(fm)) return;
        if (takeoff_check) {
            // With V2 set, the bug must be more than 4 knots above it; with no V2 set it is shown
            // regardless.
            if (v2_accepted(in) && !(v2_known(in) && fm > in.g_v2 + 4)) return;
        } else if (!(ref == -1.0 || fm > ref + 4)) {
            return;
        }
        char s[8];
        std::snprintf(s, sizeof s, "%d", flap);
        line_bug(t, fm, s);
    };
    const int32_t detent = in.g_flap_lever;
    if (in.g_flaps_up_airborne) {
        // Indexed by detent, each row holds the flap settings to mark, and 0 is an empty place.
        // Detent 4 marks flaps 1 and 10. The range check before the lookup keeps the index inside
        // the table.
        static constexpr int32_t kPairs[7][2] = {{0, 0}, {1, 0}, {1, 2}, {1, 5}, {1, 10}, {5, 15}, {15, 25}};
        if (detent >= 1 && detent <= 6)
            for (int32_t flap : kPairs[detent])
                if (flap) bug(flap, false);
    } else {
        const bool takeoff_v2 = in.g_ground_latch_a && v2_known(in);
        if (detent >= 1 && detent <= 3) bug(1, true);
        // The bug of the takeoff flap setting itself is left out while V2 is known on the ground
        // latch.
        if ((detent == 4 || detent == 5) && !(takeoff_v2 && in.TO_FLAP == 5)) bug(5, true);
        if (detent == 6 && !(takeoff_v2 && in.TO_FLAP == 15)) bug(15, true);
    }
    // The UP bug does not depend on the detent, only on a valid altitude below 20000 feet.
    if (t.p.altitude_valid && t.p.altitude < 20000.0) {
        const double up = in.flaps_up_maneuver;
        if (std::isfinite(up)) {
            const float y = t.y(up);
            t.k.line(kPenGreen, t.k.x0 + 120, y, t.k.x0 + 135, y);
            t.k.text("UP", kFont9_5, t.k.x0 + 135, y, gfx::kAlignLeftMiddle, kBrushGreen);
        }
    }
}

// Takes the state from vspeed_state: V1 gets a mark only in state 3, while VR is also tried in
// state 1 and tested against the top edge by itself.
void speed_bugs(const Tape& t, int32_t state) {
    const PfdInputs& in = t.k.in;
    PfdKit& k = t.k;
    flap_bugs(t);
    if (in.g_ground_latch_a && v2_known(in)) white_bug(t, in.g_v2 + 15, true);
    if (state == 3) line_bug(t, in.g_v1, "V1");
    if (state == 3 || state == 1) {
        const float yr = t.y(in.g_vr);
        if (yr >= k.y0 + 45) {
            k.line(kPenGreen, k.x0 + 122, yr, k.x0 + 135, yr);
            // Close speeds would print their labels over each other. With V1 at 140 and VR at 143
            // the marks are 6 units apart, so VR shrinks to an R set 9 units to the right, beside
            // the V1 label.
            if (std::fabs(in.g_v1 - in.g_vr) < 5.5)
                k.text("R", kFont9_5, k.x0 + 144, yr, gfx::kAlignLeftMiddle, kBrushGreen);
            else
                k.text("VR", kFont9_5, k.x0 + 135, yr, gfx::kAlignLeftMiddle, kBrushGreen);
        }
    }
    if (in.g_ground_latch_b && in.g_options.SpeedBug_80) white_bug(t, 80);
    const double ref = reference_speed(in);
    if (ref > 0) {
        // Near the bottom edge the mark gives way to a fixed text. At 200 knots a reference of 140
        // lies at 288, past 283, so only REF is written there.
        if (t.y(ref) > k.y0 + 283)
            below_text(k, "REF", k.y0 + 283);
        else
            line_bug(t, ref, "REF");
        white_bug(t, ref + (in.g_variant == 0 ? 15 : 20));
    }
}

// Rolls the digits like a drum, 20 units per step. At 137.4 the units digit 7 sits 8 units below
// its rest position and 8 follows from above. The clip set from the box hides the rest of the
// column and must be reset before anything else is drawn.
void readout(PfdKit& k, const PfdSources& p) {
    const float x0 = k.x0, y0 = k.y0;
    const gfx::PointF box[8] = {{x0 + 86, y0 + 151}, {x0 + 117, y0 + 151}, {x0 + 117, y0 + 161}, {x0 + 123, k.yc},
                                {x0 + 117, y0 + 175}, {x0 + 117, y0 + 185}, {x0 + 86, y0 + 185}, {x0 + 86, y0 + 151}};
    k.fill(kBrushBackground, box, 8);
    k.lines(kPenWhite, box, 7);
    k.clip_readout_window(box);

    const double s = p.speed;
    const double u = s - 10.0 * std::trunc(s / 10.0);
    const int32_t o = saturate_to_i32(std::trunc(u));
    const float r = static_cast<float>((u - o) * 20.0);
    // The column is drawn from the top, so it starts two digits ahead: 9, 8, 7, 6 for 137.4. Past
    // nine it wraps, so 139.5 starts at 1 and continues 0, 9, 8.
    int32_t d = saturate_to_i32(std::trunc(u + 2.0));
    if (d >= 10) d -= 10;
    for (int32_t row : {-40, -20, 0, 20}) {
        digit(k, d, x0 + 111, k.yc + 2 + row + r);
        d = d == 0 ? 9 : d - 1;
    }
    const int32_t tens = saturate_to_i32(std::trunc(s / 10.0)) % 10;
    const int32_t hundreds = saturate_to_i32(std::trunc(s / 100.0)) % 10;
    // The tens move only while the units go from 9 to 0, sharing the offset r so that both wheels
    // arrive together. At 139.5 the 3 is half a step down and the 4 half a step above.
    const bool tens_roll = o == 9 && s > 5;
    if (tens_roll) {
        digit(k, (tens + 1) % 10, x0 + 102, k.yc + 2 - 20 + r);
        digit(k, tens, x0 + 102, k.yc + 2 + r);
    } else {
        digit(k, s <= 45 ? 4 : tens, x0 + 102, y0 + 170);
    }
    // The hundreds join in only when the tens are also at 9, as in 199.5, where 1 gives way to 2.
    if (tens_roll && tens == 9) {
        digit(k, (hundreds + 1) % 10, x0 + 93, k.yc + 2 - 20 + r);
        digit(k, hundreds, x0 + 93, k.yc + 2 + r);
    } else {
        digit(k, s < 100 ? 0 : hundreds, x0 + 93, y0 + 170);
    }
    gfx::reset_clip(k.g);
}

// Works without the tape, so the selection stays readable while the airspeed is flagged. The Mach
// form clears a wider field, as the decimal point adds a character to the three digits.
void selected_speed_readout(PfdKit& k) {
    const PfdInputs& in = k.in;
    const float x0 = k.x0, y0 = k.y0;
    if (!in.g_mcp_powered) {
        k.fill_rect(kBrushBackground, x0 + 83, y0 + 17, 50, 17);
        k.text("SEL SPD", kFont10_8, x0 + 108, y0 + 29, gfx::kAlignCentre, kBrushAmber);
        return;
    }
    char s[16];
    if (in.g_mcp_ias_mach) {
        k.fill_rect(kBrushBackground, x0 + 95, y0 + 18, 34, 20.5f);
        std::snprintf(s, sizeof s, "%03d", in.g_mcp_speed);
    } else {
        k.fill_rect(kBrushBackground, x0 + 86, y0 + 18, 43, 20.5f);
        std::snprintf(s, sizeof s, ".%03d", in.g_mcp_speed);
    }
    k.text(s, kFont16_2, x0 + 129, y0 + 39, gfx::kAlignRightBottom, kBrushMagenta);
}

void mach_readout(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    if (!in.g_mach_above_04[p.s3] || !std::isfinite(p.mach)) return;
    // Mach 1.0 would round to 1000 and print four digits after the point, so the value stops at
    // 999.
    const int32_t m = std::min(999, static_cast<int32_t>(std::lround(std::clamp(p.mach, 0.0, 1.0) * 1000.0)));
    char s[16];
    std::snprintf(s, sizeof s, ".%03d", m);
    k.text(s, kFont14_4, k.x0 + 123, k.y0 + 320, gfx::kAlignRightBottom, kBrushWhite);
}

void speed_limit_flag(PfdKit& k, const PfdSources& p) {
    const PfdInputs& in = k.in;
    // Tests the same validity flag that min_bar uses for its red bar, so the flag shows when that
    // bar is withheld.
    if (in.g_speed_limits_valid[p.s2] != 0.0) return;
    k.fill_rect(kBrushBackground, k.x0 + 130, k.y0 + 54, 19, 24);
    k.text("SPD", kFont10_8, k.x0 + 140, k.y0 + 62, gfx::kAlignCentre, kBrushAmber);
    k.text("LIM", kFont10_8, k.x0 + 140, k.y0 + 72, gfx::kAlignCentre, kBrushAmber);
}

// Writes the texts around the tape: the landing flap and VREF, the V-speed state, and the entry
// chosen on the reference selector. The buffer s is reused, so each text is drawn before the next
// one is formatted.
void reference_texts(const Tape& t, int32_t state, bool tape_shown) {
    const PfdInputs& in = t.k.in;
    PfdKit& k = t.k;
    char s[32];
    // With flap 30 and a VREF of 140 this reads 30/140; a negative landing flap leaves just 140.
    if (in.g_spd_ref_mode == kSpdRefAuto && in.g_approach_vref >= 0) {
        if (in.g_landing_flap >= 0)
            std::snprintf(s, sizeof s, "%d/%d", in.g_landing_flap, in.g_approach_vref);
        else
            std::snprintf(s, sizeof s, "%d", in.g_approach_vref);
        below_text(k, s, k.y0 + 293);
    }
    if (state == 2) {
        k.fill_rect(kBrushBackground, k.x0 + 132, k.y0 + 90, 15, 62);
        const char* column[5] = {"NO", "V", "S", "P", "D"};
        for (int i = 0; i < 5; ++i)
            k.text(column[i], kFont10_8, k.x0 + 140, k.y0 + 98 + 12.0f * i, gfx::kAlignCentre, kBrushAmber);
    } else if (state == 1) {
        // State 1 means V1 is still above the visible tape, so its value is written at the top
        // edge instead.
        below_text(k, "V1", k.y0 + 45);
        std::snprintf(s, sizeof s, "%.0f", in.g_v1);
        below_text(k, s, k.y0 + 55);
    }
    // V1 and VR entries need both ground flags, a VREF entry needs both clear. While the two flags
    // differ, all three are shown as INVALID ENTRY.
    const bool both_ground = in.g_on_ground[0] && in.g_on_ground[1], any_ground = in.g_on_ground[0] || in.g_on_ground[1];
    auto value = [&](double v) {
        if (v <= 0)
            std::snprintf(s, sizeof s, "---");
        else
            std::snprintf(s, sizeof s, "%.0f", v);
    };
    const char* label = nullptr;
    bool invalid = false;
    switch (in.g_spd_ref_mode) {
    case kSpdRefV1: label = "V1"; value(in.g_spd_ref_v1); invalid = !both_ground; break;
    case kSpdRefVr: label = "VR"; value(in.g_spd_ref_vr); invalid = !both_ground; break;
    case kSpdRefWt: {
        label = in.g_options.UNIT == 0 ? "WT KGS" : "WT LBS";
        // The weight is kept in kilograms and converted only for display, in thousands with one
        // decimal: 60000 kg reads 60.0, or 132.3 in pounds.
        const double wt = in.g_options.UNIT == 0 ? in.g_spd_ref_wt_kg : in.g_spd_ref_wt_kg / kKgPerPound;
        if (in.g_spd_ref_wt_kg <= 0)
            std::snprintf(s, sizeof s, "---");
        else
            std::snprintf(s, sizeof s, "%.1f", wt / 1000.0);
        break;
    }
    case kSpdRefVref: label = "VREF"; value(in.g_spd_ref_vref); invalid = any_ground; break;
    case kSpdRefMarker: label = "BUG5"; value(in.g_spd_ref_marker); break;
    case kSpdRefManual: label = "MAN"; std::snprintf(s, sizeof s, "SPD"); break;
    default: break;
    }
    if (label) {
        below_text(k, invalid ? "INVALID" : label, k.y0 + 283);
        below_text(k, invalid ? "ENTRY" : s, k.y0 + 293);
    }
    // The white bug for the marker and manual entries needs a tape to sit on and a speed of at
    // least 60.
    if (tape_shown && (in.g_spd_ref_mode == kSpdRefMarker || in.g_spd_ref_mode == kSpdRefManual) && in.g_spd_ref_marker >= 60)
        white_bug(t, in.g_spd_ref_marker);
}

}  // namespace

void pfd_draw_speed(PfdKit& k, const PfdSources& p) {
    const Tape t{k, p};
    const float x0 = k.x0, y0 = k.y0;
    // Computed ahead of the validity branch because reference_texts needs it even when the tape is
    // flagged.
    const int32_t state = vspeed_state(t);
    if (p.speed_valid) {
        gfx::set_clip_rect(k.g, x0 + 84, y0 + 45, 70, 246);
        const gfx::PointF back[4] = {{x0 + 87, y0 + 45}, {x0 + 132, y0 + 45}, {x0 + 132, y0 + 291}, {x0 + 87, y0 + 291}};
        k.fill(kBrushDarkGreyHalf, back, 4);
        // The limit bars clear parts of their strip to the background, so they come before the
        // scale and the bugs, which would otherwise be wiped where they overlap.
        max_bar(t);
        min_bar(t);
        scale(t);
        selected_speed_bug(t);
        trend_vector(t);
        speed_bugs(t, state);
        gfx::reset_clip(k.g);
        readout(k, p);
    } else {
        k.flag_box(x0 + 97, y0 + 145, 15, 44);
        const char* letters[3] = {"S", "P", "D"};
        for (int i = 0; i < 3; ++i)
            k.text(letters[i], kFont12_6, x0 + 105, y0 + 155 + 13.0f * i, gfx::kAlignCentre, kBrushAmber);
    }
    selected_speed_readout(k);
    mach_readout(k, p);
    speed_limit_flag(k, p);
    reference_texts(t, state, p.speed_valid);
}
