// The navigation performance of the ND: lateral RNP and ANP with the cross-track error, the vertical path
// indicator in descent, and the VSD window under a raised MAP with the corridor lines of its swath.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "displays/nd/nd_draw_inputs.h"
#include "fmc/route/active_route.h"
#include "displays/nd/nd_map.h"
#include "base/units.h"
#include "cdu/keys/nav_options.h"
#include "displays/pfd/pfd_records.h"
#include "displays/vsd.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path_state.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_rnp.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/irs_model.h"

namespace gfx = plat::gfx;

namespace nd {

namespace {


// Swaps NaN and infinity for the fallback. std::clamp lets NaN through and comparisons with it are
// false, so callers clean a value here before they choose a colour or print it.
double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// Label above, value below, both centred on x. The two background boxes overlap by 3 (496 to 509
// and 506 to 519), so no gap of map shows between them. The clamp to 99.99 keeps the text at five
// characters or fewer.
void value_pair(const Frame& f, const char* name, double value, float x, int32_t entry) {
    const float v = f.vsd_shift;
    f.fill_rect(kPalBackground, x - 13, v + 496, 26, 13);
    f.fill_rect(kPalBackground, x - 13, v + 506, 26, 13);
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", std::clamp(value, 0.0, 99.99));
    f.text(name, 9.5f, x, v + 498, gfx::kAlignCentreTop, entry);
    f.text(text, 9.5f, x, v + 508, gfx::kAlignCentreTop, entry);
}

void cross_track(const Frame& f) {
    const DrawInputs& in = *f.in;
    const double xtk = in.g_xtk_error;
    // Written as a negated comparison so that NaN is rejected together with values at or below
    // -99999.
    if (f.mode != NdMode::kMap || !(xtk > -99999.0)) return;
    const double e = std::clamp(xtk, -99.9, 99.9);
    char number[16], text[24];
    std::snprintf(number, sizeof number, "%.1f", std::fabs(e));
    // The side letter depends on the rounded text, not on the raw error: 0.04 prints "0.0" without
    // a letter, while -0.06 prints "0.1 L".
    std::snprintf(text, sizeof text, "%s%s", number, std::strcmp(number, "0.0") == 0 ? "" : e >= 0.0 ? " R" : " L");
    const gfx::SizeF size = gfx::measure_string(f.g, text, f.kit->font(9.5f));
    f.fill_rect(kPalBackground, f.cx - size.width / 2, f.cy + 30, size.width, size.height - 1);
    f.text(text, 9.5f, f.cx, f.cy + 30, gfx::kAlignCentreTop, kPalWhite);
}

void lateral_performance(const Frame& f) {
    const DrawInputs& in = *f.in;
    if (f.irs_mode != IrsState::kNavigating || !in.g_options.NPS || !f.map_or_expanded()) return;
    const double rnp = finite_or(in.g_rnp, 0.0), anp = finite_or(in.g_anp, 0.0);
    // Equal values count as amber here: RNP 0.30 with ANP 0.05 is green, with ANP 0.30 amber. Two
    // unusable inputs both become 0 and so are amber too.
    const int32_t entry = rnp <= anp ? kPalAmber : kPalGreen;
    value_pair(f, "RNP", rnp, f.cx - 20, entry);
    value_pair(f, "ANP", anp, f.cx + 20, entry);
    cross_track(f);
}

void vertical_path(const Frame& f) {
    const DrawInputs& in = *f.in;
    if (f.mode != NdMode::kMap) return;
    const float v = f.vsd_shift;
    // Tested ahead of the IRS mode and flight phase, so the amber VTK box shows in map mode in
    // whatever phase the FMC of this side fails, and replaces the scale.
    if (in.g_fmc_failed[f.fmc_right ? 1 : 0]) {
        const float L = f.right;
        f.fill_rect(kPalBackground, L + 315, v + 349, 15, 44);
        f.rect(kPalAmber, L + 315, v + 349, 15, 44);
        const char* letters[] = {"V", "T", "K"};
        for (int i = 0; i < 3; ++i) f.text(letters[i], 12.6f, L + 323, v + 359 + 13.0f * float(i), gfx::kAlignCentre, kPalAmber);
        return;
    }
    const double D = in.g_vnav_path_dev_display;
    // From here on the indicator belongs to the phases after cruise. The no-deviation value and
    // non-finite input must leave before the deviation is scaled to a position.
    if (f.irs_mode != IrsState::kNavigating || in.g_flight_phase <= FlightPhase::Cruise || D == kNoVpathDeviation ||
        !std::isfinite(D))
        return;
    const float X = f.cx + (f.format == 4 ? 175.0f : 0.0f);
    const gfx::PointF scale[] = {{X + 145, v + 369}, {X + 150, v + 369}, {X + 150, v + 461}, {X + 145, v + 461}};
    f.open_lines(kPalWhite, scale, 4);
    f.line(kPalWhite, X + 140, v + 415, X + 150, v + 415);
    char text[16];
    // Beyond 30 the amount is printed without its sign: below the scale for a positive deviation,
    // above it for a negative one. The side carries the direction.
    if (D > 30.0) {
        std::snprintf(text, sizeof text, "%.0f", std::min(D, 99999.0));
        f.text(text, 9.5f, X + 148, v + 471, gfx::kAlignCentre, kPalWhite);
    } else if (D < -30.0) {
        std::snprintf(text, sizeof text, "%.0f", std::min(-D, 99999.0));
        f.text(text, 9.5f, X + 148, v + 360, gfx::kAlignCentre, kPalWhite);
    }
    // The scale's half height of 46 stands for 400, so D = 200 puts the pointer 23 below the
    // centre. The wider clamp at 700 gives up to 80.5, which lets the RNP bracket slide past the
    // end of the scale.
    float y = v + 415 + float(std::clamp(D, -700.0, 700.0) / 400.0 * 46.0);
    const double vrnp = finite_or(in.g_vert_rnp_ft, 0.0), vanp = finite_or(in.g_vertical_anp, 0.0);
    if (in.g_options.NPS) {
        // 0.115 is 46 / 400, the scale of the deviation itself, so a vertical RNP of 200 reaches
        // 23 above and below the pointer.
        const float h = float(std::clamp(vrnp, 0.0, 1e4) * 0.115);
        // The bracket may be larger than the scale or centred outside it. The clip cuts it at the
        // scale's ends and has to be reset before the diamond, which extends further right.
        gfx::set_clip_rect(f.g, X + 145, v + 369, 13, 92);
        f.line(kPalMagenta, X + 157, y - h, X + 157, y + h);
        f.line(kPalMagenta, X + 150, y - h, X + 157, y - h);
        f.line(kPalMagenta, X + 150, y + h, X + 157, y + h);
        gfx::reset_clip(f.g);
    }
    // Pins the diamond to the scale's ends. This must follow the bracket, which needs the unpinned
    // y to stay centred on the true deviation.
    y = std::clamp(y, v + 369, v + 461);
    const gfx::PointF diamond[] = {{X + 151, y}, {X + 157, y - 4}, {X + 163, y}, {X + 157, y + 4}};
    f.fill(kPalBackground, diamond, 4);
    f.outline(kPalMagenta, diamond, 4);
    if (!in.g_options.NPS) return;
    // Strictly less, so equal values stay green, unlike the lateral pair.
    const int32_t entry = vrnp < vanp ? kPalAmber : kPalGreen;
    f.fill_rect(kPalBackground, X + 128, v + 389, 19, 22);
    f.fill_rect(kPalBackground, X + 128, v + 419, 19, 22);
    f.text("RNP", 9.5f, X + 147, v + 396, gfx::kAlignRightMiddle, entry);
    std::snprintf(text, sizeof text, "%.0f", std::clamp(vrnp, 0.0, 99999.0));
    f.text(text, 9.5f, X + 147, v + 406, gfx::kAlignRightMiddle, entry);
    f.text("ANP", 9.5f, X + 147, v + 426, gfx::kAlignRightMiddle, entry);
    std::snprintf(text, sizeof text, "%.0f", std::clamp(vanp, 0.0, 99999.0));
    f.text(text, 9.5f, X + 147, v + 436, gfx::kAlignRightMiddle, entry);
}

// Near the runway of the active route, low in a phase other than cruise: the swath lines would only clutter.
bool near_runway_low(const Frame& f) {
    const DrawInputs& in = *f.in;
    if (in.g_flight_phase == FlightPhase::Cruise) return false;
    // With a destination elevation of 500 the altitude must be below 3500. The negated form also
    // treats a NaN altitude as not low.
    if (!(in.g_indicated_altitude[f.panel].value < double(in.g_dest_elevation) + 3000.0)) return false;
    LatLon pos = in.g_position;
    if (!latlon_valid(&pos) || !route_number_valid(in.g_active_route)) return false;
    const int32_t slot = in.g_active_route == 1 ? 0 : 2;
    // One threshold within 6 NM is enough, be it the origin's or the destination's. Records with
    // an empty designator or an invalid position are passed over.
    for (const RunwayRecord* r : {&in.g_origin_runways[slot][0], &in.g_dest_runways[slot][0]}) {
        LatLon t = r->threshold;
        if (r->designator[0] && latlon_valid(&t) && gc_distance_nm(&pos, &t) <= 6.0) return true;
    }
    return false;
}

void corridor_lines(const Frame& f) {
    const DrawInputs& in = *f.in;
    if (f.irs_mode != IrsState::kNavigating || near_runway_low(f)) return;
    const double p = map_view_nm_to_pixels(in.view, 1.0);
    const double a = normalise_360(f.map_heading - in.g_pfd_track);
    // The bank may arrive as 0 to 360; above 180 it is made signed, so 350 becomes -10.
    double k = finite_or(in.g_bank_deg[f.irs].value, 0.0);
    if (k > 180.0) k -= 360.0;
    if (!std::isfinite(p)) return;
    const DashedPen dashed(f, kPalCyan, 8, 8);
    const gfx::Pen pen = dashed.get();
    // Bank swings one line and leaves the other along the track: -10 opens the right line outward
    // by 10 degrees, +10 the left one. The lines start 1 NM either side of the aircraft.
    const double f1 = (a + std::min(0.0, k)) * kPi / 180.0, f2 = (a + std::max(0.0, k)) * kPi / 180.0;
    const float px = float(p);
    gfx::draw_line(f.g, pen, f.cx + px, f.cy, f.cx + px - f.R * float(std::sin(f1)), f.cy - f.R * float(std::cos(f1)));
    gfx::draw_line(f.g, pen, f.cx - px, f.cy, f.cx - px - f.R * float(std::sin(f2)), f.cy - f.R * float(std::cos(f2)));
}

}  // namespace

void draw_nav_performance(Frame& f) {
    lateral_performance(f);
    vertical_path(f);
}

namespace {
// The VSD's copy of the records, taken with the ND's and drawn from after the window.
thread_local VsdInputs t_vsd;
// Tells whether t_vsd holds a copy from the latest record_vsd_band. Both are per thread, so
// recording and drawing have to run on the same thread, in that order.
thread_local bool t_vsd_taken;
}  // namespace

void record_vsd_band(const Frame& f) {
    // Assigned on each call, also to false, so a frame without the window cannot leave an older
    // copy marked as current.
    t_vsd_taken = f.mode == NdMode::kMap && f.vsd;
    if (!t_vsd_taken) return;
    const float l = f.format == 5 ? f.x0 : 0.0f, w = f.width();
    vsd_take(f.unit, f.panel, f.source, f.irs, f.fmc_right, f.format, f.half, l + 1, 376, w - 2, 148, f.cy, f.gs,
             &t_vsd);
}

void draw_vsd_window(Frame& f) {
    if (f.mode != NdMode::kMap || !f.vsd) return;
    const float l = f.format == 5 ? f.x0 : 0.0f, w = f.width();
    f.fill_rect(kPalBackground, l, 375, w, 150);
    f.line(kPalBackground, l, 375, l + w, 375, 5.25f);
    f.line(kPalGrey, l, 375, l + w, 375, 3.5f);
    f.kit->rescale();
    // Draws from the recorded copy rather than the live records. Without a copy the window stays
    // an empty background.
    if (t_vsd_taken) {
        draw_vsd(*f.kit, t_vsd);
        // The half's clip is set again after the VSD has drawn, so the corridor lines that follow
        // cannot run into the other half.
        if (f.format == 5) gfx::set_clip_rect(f.g, f.x0, 0, 350, 525);
    }
    corridor_lines(f);
}

}  // namespace nd
