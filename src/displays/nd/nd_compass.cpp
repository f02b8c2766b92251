// The compass of each layout, the heading box, the speed and wind block, the RANGE box and the map clip.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "autoflight/autoflight.h"
#include "base/geodesy.h"
#include "base/units.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "displays/map_geometry.h"
#include "displays/nd/nd_draw_inputs.h"
#include "displays/nd/nd_frame.h"
#include "displays/nd/nd_map.h"
#include "displays/nd/nd_inputs.h"
#include "perf/wind_components.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/pfd_nd_annunciations.h"

namespace gfx = plat::gfx;

namespace nd {

namespace {

// The three tables share one index, 0 to 10, so a range is changed in all of them together. The
// texts are nominal figures and not exact quotients: index 8 reads 160 in the box, 80 at half and
// 40 at a quarter, but index 2 reads 2.5, 1 and 0.5.
constexpr const char* kHalfRange[] = {"0.25", "0.5", "1", "2.5", "5", "10", "20", "40", "80", "160", "320"};
constexpr const char* kQuarterRange[] = {"0.12", "0.25", "0.5", "1", "2.5", "5", "10", "20", "40", "80", "160"};
constexpr const char* kRangeBox[] = {"0.5", "1", "2.5", "5", "10", "20", "40", "80", "160", "320", "640"};

// Null for an index outside the tables; callers then leave the figure out and draw the rest. The
// length is not passed, so a table given here needs eleven entries.
const char* range_label(const char* const* table, int32_t index) {
    return index >= 0 && index <= 10 ? table[index] : nullptr;
}

double cos_deg(double a) { return std::cos(a * kPi / 180.0); }

bool tfc_selected(const DrawInputs& in, int32_t panel) { return (panel == 0 ? in.EFIS_1_TFC : in.EFIS_2_TFC) != 0; }

// Gate for the ground speed, the rose numbers and the expanded track line. The heading box adds a
// case of its own for attitude mode.
bool map_valid(const Frame& f) { return f.irs_mode == IrsState::kNavigating && f.adiru != IrsTestState::kFaultLights; }

// A compass label: the whole tens of the heading, upright along the radius at angle a.
void rose_label(const Frame& f, double r, double a, double heading, float em) {
    // Truncating lets callers pass the heading with its odd degrees still on: 213.4 gives 21. The
    // remainder folds 360 to 0. Only multiples of 30 degrees are written, so 12 appears and 13
    // does not.
    const int tens = int(heading / 10.0) % 36;
    if (tens % 3 != 0) return;
    char s[8];
    std::snprintf(s, sizeof s, "%d", tens);
    const gfx::PointF p = f.at(r, a);
    gfx::translate_transform(f.g, p.x, p.y);
    gfx::rotate_transform(f.g, float(a));
    f.text(s, em, 0, -1, gfx::kAlignCentre, kPalWhite);
    f.kit->rescale();
}

void radial_tick(const Frame& f, double outer, double inner, double a) {
    const gfx::PointF p = f.at(outer, a), q = f.at(inner, a);
    f.line(kPalWhite, p.x, p.y, q.x, q.y);
}

void chord(const Frame& f, double r, double a1, double a2) {
    const gfx::PointF p = f.at(r, a1), q = f.at(r, a2);
    f.line(kPalWhite, p.x, p.y, q.x, q.y);
}

// Callers negate this: with track up and 5 degrees of drift, the heading triangle stands at -5,
// left of the top. With heading up it stays at the top.
double pointer_angle(const Frame& f) { return f.heading_up ? 0.0 : f.in->g_drift_angle; }

void dashed_heading_line(const Frame& f, double b) {
    const DrawInputs& in = *f.in;
    // The line shows only while the timer is above zero; the magenta bug itself does not depend on
    // it.
    if (in.g_lnav_hdg_display_timer <= 0) return;
    const gfx::PointF p = f.at(f.R, b);
    gfx::draw_line(f.g, f.magenta_dashed, f.cx, f.cy, p.x, p.y);
}

// The page is north-up, so the letters stay fixed and only the aircraft symbol turns. The outer
// ring stands at half the selected range and the inner at a quarter: with 160 selected they read
// 80 and 40.
void plan_rings(const Frame& f) {
    const DrawInputs& in = *f.in;
    const float cx = f.cx, cy = f.cy, R = f.R;
    gfx::draw_ellipse(f.g, f.kit->pen(kPalWhite), cx - R, cy - R, 2 * R, 2 * R);
    gfx::draw_ellipse(f.g, f.kit->pen(kPalWhite), cx - R / 2, cy - R / 2, R, R);
    f.text("W", 10.8f, f.x0 + 18, cy, gfx::kAlignCentre, kPalGreen);
    f.text("E", 10.8f, f.format == 4 ? 682.0f : f.x0 + 332, cy, gfx::kAlignCentre, kPalGreen);
    f.text("S", 10.8f, cx, cy + R + 30, gfx::kAlignCentre, kPalGreen);
    f.text("N", 14.4f, cx - 3, 45, gfx::kAlignCentre, kPalGreen);
    f.line(kPalGreen, cx + 7, 38, cx + 7, 52);
    f.line(kPalGreen, cx + 7, 38, cx + 4, 45);
    f.line(kPalGreen, cx + 7, 38, cx + 10, 45);
    const char* half = range_label(kHalfRange, f.range);
    const char* quarter = range_label(kQuarterRange, f.range);
    // The ring is painted over where each figure goes, so that its line does not run through the
    // digits; this happens even when the range has no label. Here r is a copy of R or of R / 2, so
    // the equality test below is exact.
    for (float r : {R, R / 2}) {
        f.fill_rect(kPalBackground, cx - 15, cy - r - 8, 30, 15);
        f.fill_rect(kPalBackground, cx - 15, cy + r - 8, 30, 15);
        const char* label = r == R ? half : quarter;
        if (!label) continue;
        f.text(label, 10.8f, cx, cy + r, gfx::kAlignCentre, kPalWhite);
        f.text(label, 10.8f, cx, cy - r + 1, gfx::kAlignCentre, kPalWhite);
    }
    LatLon pos = in.g_position;
    if (f.irs_mode != IrsState::kNavigating || !latlon_valid(&pos) || std::fabs(pos.lat) > 82.0) return;
    const MapPoint p = map_view_project_plan(in.view, pos);
    const double lo = f.format == 4 ? -10.0 : f.x0 - 10.0, hi = f.format == 4 ? 710.0 : f.x0 + 360.0;
    // The symbol may lie up to 10 units outside the map area before it is dropped. Negating an
    // inside test also rejects a NaN coordinate, which would slip through a chain of outside
    // tests.
    if (!(p.x >= lo && p.x <= hi && p.y >= cy - R - 10 && p.y <= 535)) return;
    static constexpr gfx::PointF kShape[] = {
        {0, -18}, {3, -13.5f}, {3, -6}, {16.5f, 4.5f}, {16.5f, 7.5f}, {6, 1.5f}, {3, 1.5f}, {3, 10.5f}, {6, 13.5f},
        {6, 16.5f}, {0, 15}, {-6, 16.5f}, {-6, 13.5f}, {-3, 10.5f}, {-3, 1.5f}, {-6, 1.5f}, {-16.5f, 7.5f},
        {-16.5f, 4.5f}, {-3, -6}, {-3, -13.5f}};
    gfx::translate_transform(f.g, float(p.x), float(p.y));
    // The track is used as an absolute angle because north is up here. Translation comes first, so
    // the symbol turns about its own origin and not about the frame's corner.
    gfx::rotate_transform(f.g, float(in.g_irs_track));
    f.outline(kPalWhite, kShape, 20);
    f.kit->rescale();
}

// R stands for the whole selected range in this view, unlike the plan rings and the centred rose,
// where it is half. The mark at R / 2 therefore takes its figure from the half-range table.
void expanded_arc(const Frame& f) {
    const DrawInputs& in = *f.in;
    const double t = f.track_angle;
    const float R = f.R;
    const bool arcs = in.g_options.RangeArcs && tfc_selected(in, f.panel);
    if (map_valid(f)) {
        LatLon pos = in.g_position;
        const double seconds = f.range <= 4 ? 34.0 : f.range == 5 ? 64.0 : 94.0;
        double m = 0.0;
        // The track line begins where the aircraft would be after the chosen time: at 360 knots
        // and index 6, 360 * 94 / 3600 = 9.4 nm ahead. The cap at R shrinks the line to nothing
        // instead of letting it pass the arc. At 60 knots or less, or without a valid position, m
        // stays 0 and the line starts at the aircraft.
        if (latlon_valid(&pos) && f.gs_raw > 60.0)
            m = std::fmin(R, map_view_nm_to_pixels(in.view, f.gs * seconds / 3600.0));
        radial_tick(f, m, R, t);
        // Full range arcs replace these short marks. The angles narrow as the radius grows, which
        // keeps the three marks about equally long.
        if (!arcs) {
            chord(f, R / 4, t - 4.5, t + 4.5);
            chord(f, R / 2, t - 2, t + 2);
            chord(f, 3 * R / 4, t - 1.5, t + 1.5);
        }
        if (const char* label = range_label(kHalfRange, f.range)) {
            const gfx::PointF p = f.at(R / 2 + (arcs ? 10 : 0), t - 2.5);
            f.text(label, 10.8f, p.x, p.y, gfx::kAlignRightMiddle, kPalWhite);
        }
    }
    if (arcs)
        for (float r : {3 * R / 4, R / 2, R / 4})
            gfx::draw_arc(f.g, f.kit->pen(kPalWhite), f.cx - r, f.cy - r, 2 * r, 2 * r, 180, 180);
    if (f.irs_mode != IrsState::kOff) {
        const double h = pointer_angle(f);
        const gfx::PointF tri[] = {
            f.at(R, -h),
            {float(f.cx + (R + 10) * std::sin((-h - 1) * kPi / 180)), float(f.cy - (R + 12) * cos_deg(-h - 1))},
            {float(f.cx + (R + 10) * std::sin((1 - h) * kPi / 180)), float(f.cy - (R + 12) * cos_deg(1 - h))}};
        f.outline(kPalWhite, tri, 3);
    }
    const bool four_vsd = f.format == 4 && f.vsd;
    // Arc angles run clockwise from the right, so 270 is straight up and each pair is centred on
    // it: 190 with 160 covers 80 degrees either side, 210 with 120 covers 60, and 220 with 100
    // covers 50.
    const float start = f.format == 5 ? 220.0f : four_vsd ? 210.0f : 190.0f;
    const float sweep = f.format == 5 ? 100.0f : four_vsd ? 120.0f : 160.0f;
    gfx::draw_arc(f.g, f.kit->pen(kPalWhite), f.cx - R, f.cy - R, 2 * R, 2 * R, start, sweep);
    const int n = f.format == 5 ? 5 : f.vsd ? 6 : 8;
    // Comparing cosines tests whether an angle is within 10 * n degrees of the top without having
    // to wrap it first. The limit itself is excluded.
    const double limit = cos_deg(10.0 * n);
    // The walk starts one ten beyond the right-hand limit, so that a five-degree mark just inside
    // it is not missed. At heading 123.4 with n = 8, h0 is 213.4 and frac 3.4; the first tick
    // falls at 86.6, which is heading 210, and is cut off, while k = 9 gives -3.4 and the label
    // 12.
    const double h0 = normalise_360(f.map_heading + 10.0 * (n + 1));
    const double frac = h0 - 10.0 * std::floor(h0 / 10.0);
    for (int k = 0; k <= 2 * n + 1; ++k) {
        const double a = 10.0 * (n + 1) - 10.0 * k - frac;
        const double hk = normalise_360(h0 - 10.0 * k);
        if (cos_deg(a) > limit) {
            radial_tick(f, R, R - 20, a);
            if (map_valid(f)) rose_label(f, R - 33, a, hk, 14.4f);
        }
        if (cos_deg(a - 5) > limit) radial_tick(f, R, R - 10, a - 5);
    }
    if (f.irs_mode == IrsState::kNavigating) {
        const double b = in.g_mcp_heading - f.map_heading;
        // With the VSD the bug and its dashed line are left out unless the selected heading is
        // within 60 degrees of the top, cos 60 being 0.5. Without it they are always drawn in this
        // mode.
        if (!(f.vsd && !(cos_deg(b) > 0.5))) {
            auto outer = [&](double a) {
                return gfx::PointF{float(f.cx + (R + 8) * std::sin(a * kPi / 180)), float(f.cy - (R + 10) * cos_deg(a))};
            };
            const gfx::PointF bug[] = {f.at(R, b - 1.8), f.at(R, b + 1.8), outer(b + 1.8), outer(b + 1.3),
                                       f.at(R, b + 0.25), f.at(R, b - 0.25), outer(b - 1.3), outer(b - 1.8)};
            f.outline(kPalMagenta, bug, 8);
            dashed_heading_line(f, b);
        }
    }
    const gfx::PointF plane[] = {{f.cx, f.cy}, {f.cx - 9, f.cy + 25}, {f.cx + 9, f.cy + 25}};
    f.outline(kPalWhite, plane, 3);
}

void centred_rose(const Frame& f) {
    const DrawInputs& in = *f.in;
    const double t = f.track_angle;
    const float R = f.R;
    const bool app_vor = f.mode == NdMode::kApp || f.mode == NdMode::kVor;
    if (f.mode == NdMode::kMap) {
        radial_tick(f, R, 0.35 * R, t);
        radial_tick(f, R, 0.35 * R, t + 180);
        chord(f, R / 2, t - 4, t + 4);
        chord(f, R / 2, t + 176, t + 184);
        // The centred map's rose stands at half the selected range, so its inner mark is at a quarter of it.
        if (const char* label = range_label(kQuarterRange, f.range)) {
            const gfx::PointF p = f.at(R / 2, t + 4);
            f.text(label, 10.8f, p.x - 8, p.y, gfx::kAlignRightMiddle, kPalWhite);
            f.text(label, 10.8f, float(f.cx - 8 - (R / 2) * std::sin((t - 4) * kPi / 180)),
                   float(f.cy + (R / 2) * cos_deg(t + 4)), gfx::kAlignRightMiddle, kPalWhite);
        }
    }
    if (f.irs_mode != IrsState::kOff) {
        // These marks are fixed to the case and do not turn with the heading. The one at the top
        // is omitted: reaching 20 units out, it would enter the heading box, whose lower edge is
        // 15 above the rose.
        if (app_vor)
            for (int a = 45; a < 360; a += 45) radial_tick(f, R + 20, R, a);
        const double h = pointer_angle(f);
        const gfx::PointF tri[] = {f.at(R, -h), f.at(R + 10, -h - 2), f.at(R + 10, -h + 2)};
        f.outline(kPalWhite, tri, 3);
        const double h0 = normalise_360(f.map_heading + 50.0);
        const double frac = h0 - 10.0 * std::floor(h0 / 10.0);
        // Thirty-six steps, from 50 down to -300, go once round the rose. As in the expanded arc,
        // frac moves the tick and rose_label truncates it from the number: at heading 123.4,
        // offset 0 puts the 12 at -3.4 degrees.
        for (int offset = 50; offset > -310; offset -= 10) {
            const double a = offset - frac;
            if (map_valid(f)) rose_label(f, R - 24, a, normalise_360(h0 - (50 - offset)), 10.8f);
            radial_tick(f, R, R - 14, a);
            if (app_vor) radial_tick(f, R, R - 7, a - 5);
        }
    }
    if (f.irs_mode == IrsState::kNavigating) {
        const double b = in.g_mcp_heading - f.map_heading;
        const gfx::PointF bug[] = {f.at(R, b - 3.5),  f.at(R, b + 3.5),     f.at(R + 8, b + 3.5),  f.at(R + 8, b + 2.55),
                                   f.at(R, b + 0.6),  f.at(R, b - 0.6),     f.at(R + 8, b - 2.55), f.at(R + 8, b - 3.5)};
        f.outline(kPalMagenta, bug, 8);
        dashed_heading_line(f, b);
    }
    if (app_vor) {
        const float cx = f.cx, cy = f.cy;
        // The two passes mirror one half of the symbol about the centre, leaving a gap 8 units
        // wide between the uprights.
        for (float s : {-1.0f, 1.0f}) {
            f.line(kPalWhite, cx + 4 * s, cy - 18, cx + 4 * s, cy + 18);
            f.line(kPalWhite, cx + 19 * s, cy, cx + 4 * s, cy);
            f.line(kPalWhite, cx + 11 * s, cy + 18, cx + 4 * s, cy + 18);
        }
    } else {
        const gfx::PointF plane[] = {{f.cx, f.cy}, {f.cx - 9, f.cy + 25}, {f.cx + 9, f.cy + 25}};
        f.outline(kPalWhite, plane, 3);
    }
}

void heading_box(const Frame& f) {
    const DrawInputs& in = *f.in;
    const float cx = f.cx, top = f.cy - f.R;
    const gfx::PointF box[] = {{cx - 18, top - 35}, {cx - 18, top - 15}, {cx + 18, top - 15}, {cx + 18, top - 35}};
    f.open_lines(kPalWhite, box, 4);
    // In attitude mode a heading is shown once one has been set, -1 meaning none, and the timer of
    // this IRS has run out.
    const bool attitude_heading = f.irs_mode == IrsState::kAttitude && in.g_irs_att_heading != -1.0 &&
                                  in.g_irs_att_timer[f.irs] <= 0 && f.adiru != IrsTestState::kFaultLights;
    const char* reference = f.heading_up ? "HDG" : "TRK";
    if (map_valid(f) || attitude_heading) {
        char s[16];
        std::snprintf(s, sizeof s, "%03.0f", f.map_heading);
        // Rounding can turn 359.6 into 360, so the printed text is compared and not the number;
        // north always reads 000.
        f.text(std::strcmp(s, "360") == 0 ? "000" : s, 16.2f, cx, top - 24, gfx::kAlignCentre, kPalWhite);
        f.text(reference, 10.8f, cx - 18, top - 28, gfx::kAlignRightTop, kPalGreen);
        if (f.mode == NdMode::kMap) f.line(kPalWhite, cx, top - 13, cx, top);
        f.text(in.g_heading_is_magnetic ? "MAG" : "TRU", 10.8f, cx + 19, top - 28, gfx::kAlignLeftTop, kPalGreen);
    } else if (f.adiru != IrsTestState::kFaultLights && f.irs_mode != IrsState::kOff) {
        f.text("---", 16.2f, cx, top - 25, gfx::kAlignCentre, kPalWhite);
    } else {
        f.rect(kPalAmber, cx - 15, top - 34, 30, 17);
        f.text(reference, 12.6f, cx, top - 24, gfx::kAlignCentre, kPalAmber);
    }
}

void speed_and_wind(const Frame& f) {
    const DrawInputs& in = *f.in;
    const float x0 = f.x0;
    char s[16];
    if (map_valid(f)) {
        f.text("GS", 9.5f, x0 + 6, 45, gfx::kAlignLeftBottom, kPalWhite);
        std::snprintf(s, sizeof s, "%.0f", f.gs);
        f.text(s, 12.6f, x0 + 46, 46, gfx::kAlignRightBottom, kPalWhite);
    }
    f.text("TAS", 9.5f, x0 + 47, 45, gfx::kAlignLeftBottom, kPalWhite);
    const int32_t air = in.g_irs_display_test[f.irs];
    // The test values are let through at any speed, while an ordinary airspeed must exceed 100;
    // otherwise dashes are shown.
    if (air != kIrsDisplayBlank && f.irs_mode == IrsState::kNavigating && (f.tas > 100.0 || air == kIrsDisplayTestValues))
        std::snprintf(s, sizeof s, "%.0f", f.tas);
    else
        std::snprintf(s, sizeof s, "---");
    f.text(s, 12.6f, x0 + 92, 46, gfx::kAlignRightBottom, kPalWhite);
    if (!(f.irs_mode == IrsState::kNavigating && f.tas > 101.0 && in.g_wind_shown &&
          f.adiru != IrsTestState::kFaultLights))
        return;
    const double w = normalise_360(in.tok(kTokWindDirection) - in.g_tok_heading.value.n);
    std::snprintf(s, sizeof s, "%03.0f", w);
    f.text(s, 10.8f, x0 + 30, 46, gfx::kAlignRightTop, kPalWhite);
    gfx::draw_ellipse(f.g, f.kit->pen(kPalWhite), x0 + 30, 46, 3, 3);
    f.text("/", 10.8f, x0 + 32, 46, gfx::kAlignLeftTop, kPalWhite);
    std::snprintf(s, sizeof s, "%.0f", in.tok(kTokWindSpeed));
    f.text(s, 10.8f, x0 + 39, 46, gfx::kAlignLeftTop, kPalWhite);
    // PLAN keeps the figures but not the arrow, which is drawn relative to the aircraft's heading
    // and would not fit a north-up picture.
    if (f.mode == NdMode::kPlan) return;
    gfx::translate_transform(f.g, x0 + 25, 70);
    f.fill_rect(kPalBackground, -13, -13, 26, 26);
    // Unturned, the arrow points down, as for a wind from dead ahead. With w at 300 and a heading
    // of 270 it turns 30 degrees clockwise, so its tail lies to the right of the nose.
    gfx::rotate_transform(f.g, float(w - in.g_irs_heading));
    f.line(kPalWhite, 0, -10, 0, 10);
    f.line(kPalWhite, 0, 11, -3, 7);
    f.line(kPalWhite, 0, 11, 3, 7);
    f.kit->rescale();
}

void range_box(const Frame& f) {
    if (f.mode != NdMode::kMap && f.mode != NdMode::kPlan) return;
    const float x0 = f.x0;
    f.rect(kPalWhite, x0 + 95, 28.5f, 35, 26);
    f.text("RANGE", 9.5f, x0 + 113, 36, gfx::kAlignCentre, kPalWhite);
    if (const char* label = range_label(kRangeBox, f.range))
        f.text(label, 12.6f, x0 + 113, 47, gfx::kAlignCentre, kPalWhite);
}

}  // namespace

void map_clip(const Frame& f) {
    const float top = f.cy - f.R, s = f.vsd_shift;
    if (f.format == 4) {
        gfx::set_clip_rect(f.g, 0, top, 700, 525 - top);
    } else if (f.kind != kKindExpanded) {
        gfx::set_clip_rect(f.g, f.x0, s + top, 350, 525 - top);
    } else {
        // The map area is a sector 30 units inside the compass arc, clear of the ticks, closed by
        // straight lines to the bottom corners. It spans 238 to 302, or 32 degrees either side of
        // up; with the VSD shift it spans 212 to 328, or 58 either side, and its bottom rises by
        // 150.
        const float r = f.R - 30;
        gfx::Path p = gfx::path_create();
        gfx::path_add_arc(p, f.cx - r, f.cy - r, 2 * r, 2 * r, s == -150.0f ? 212.0f : 238.0f,
                          s == -150.0f ? 116.0f : 64.0f);
        const double end = (s == -150.0f ? 328.0 : 302.0) * kPi / 180.0;
        gfx::path_add_line(p, f.cx + r * float(std::cos(end)), f.cy + r * float(std::sin(end)), f.x0 + 350, 525 + s);
        gfx::path_add_line(p, f.x0 + 350, 525 + s, f.x0, 525 + s);
        gfx::path_close_figure(p);
        gfx::set_clip_path(f.g, p);
        gfx::path_delete(p);
    }
}

void draw_compass(Frame& f) {
    if (f.kind == kKindPlan)
        plan_rings(f);
    else if (f.kind == kKindExpanded)
        expanded_arc(f);
    else
        centred_rose(f);
    if (f.kind != kKindPlan) heading_box(f);
    speed_and_wind(f);
    // The order matters: the RANGE box is drawn with no clip in force, and the map clip is set
    // last so that it cuts none of the compass and stays in force for what is drawn next.
    gfx::reset_clip(f.g);
    range_box(f);
    map_clip(f);
}

}  // namespace nd
