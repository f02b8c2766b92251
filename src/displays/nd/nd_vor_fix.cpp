// The VOR lines of the tuned stations the map shows (the radial to the aircraft and the selected course through
// the station) and the FIX INFO overlay: fix symbols, distance circles, radials to the frame's edge and the
// course line.
#include <algorithm>
#include "base/load_values.h"
#include <cmath>
#include <cstdio>

#include "controls/mcp/efis_panel_records.h"
#include "base/units.h"
#include "controls/radios/nav_panel_records.h"
#include "systems/nav_frequencies.h"
#include "displays/du_radio_texts.h"
#include "displays/nd/nd_draw_inputs.h"
#include "displays/nd/nd_map.h"
#include "displays/nd/nd_map_inputs.h"
#include "fmc/core/fix_info_records.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace gfx = plat::gfx;

// The drawing code reads the copies of these in DrawInputs and not the globals, so a change made
// during a draw shows up with a later copy.
uint8_t g_nav1_course_line = 0, g_nav2_course_line = 0;

namespace nd {

namespace {


// Both limits are excluded: a line straight up or straight down counts as not right.
bool strictly_right(double a) { return a > 0.0 && a < 180.0; }

// Angles run clockwise from the top of the screen and y grows downwards, hence the minus before
// the cosine. A length of 100 at 90 degrees moves x by 100 and leaves y alone.
gfx::PointF along(MapPoint from, double length, double angle) {
    const double a = angle * kPi / 180.0;
    return {float(from.x + length * std::sin(a)), float(from.y - length * std::cos(a))};
}

// The label of a course line leaving the station in direction a, read from left to right: beside the forward
// part on one side, beside the back part on the other.
void line_label(const Frame& f, const char* s, MapPoint at, double a, bool forward) {
    const float x = float(at.x), y = float(at.y);
    const bool right = strictly_right(a);
    const bool right_bottom = right == forward;
    // Taking 90 off or adding it keeps the text from standing on its head: a direction of 120
    // turns it by 30, and 300 turns it by 390, which is 30 again.
    turned_text(f, s, x, y, right ? a - 90.0 : a + 90.0, right_bottom ? -30 : 30, -1,
                right_bottom ? gfx::kAlignRightBottom : gfx::kAlignLeftBottom, kPalGreen);
}

void vor_side(const Frame& f, const gfx::Pen dashed, int32_t side, MapPoint station, MapPoint aircraft) {
    const DrawInputs& in = *f.in;
    const int32_t n = map_receiver(in, side);
    if (in.g_vor_status[n] != 3) return;
    const bool one = n == 0;
    if (in.nav_ils[n]) return;   // a localizer has no VOR lines
    const double radial_units = in.tok(one ? kTokVor1Radial : kTokVor2Radial);
    if (in.tok(one ? kTokNav1Signal : kTokNav2Signal) != 0.0 && std::isfinite(radial_units)) {
        // The radial arrives as a fraction of 65536 units to the circle, so 16384 is 90 degrees.
        const double m = normalise_360(radial_units * 360.0 / 65536.0);
        // Subtracting the map's heading turns a compass direction into one on the screen: 90 on a
        // map headed 60 points 30 degrees right of up.
        const double a = normalise_360(m - f.map_heading);
        if ((f.panel == 0 ? in.EFIS_1_ND_POS : in.EFIS_2_ND_POS) != 0) {
            f.line(kPalGreen, float(aircraft.x), float(aircraft.y), float(station.x), float(station.y));
            char text[16];
            std::snprintf(text, sizeof text, "R-%03.0f", m);
            const bool right = strictly_right(a);
            turned_text(f, text, float(aircraft.x), float(aircraft.y), right ? a - 90.0 : a + 90.0, right ? -30 : 30,
                        -1, right ? gfx::kAlignRightBottom : gfx::kAlignLeftBottom, kPalGreen);
        }
    }
    if (!(one ? in.g_nav1_course_line : in.g_nav2_course_line)) return;
    const double course_raw = in.tok(one ? kTokNav1Course : kTokNav2Course);
    const double var = in.tok(one ? kTokVor1Var : kTokVor2Var);
    // The magnitude is limited because converting a double outside the int32_t range is undefined
    // behaviour.
    if (!std::isfinite(course_raw) || !std::isfinite(var) || std::fabs(course_raw) > 1e6) return;
    const double course = double(int32_t(course_raw));
    LatLon at{in.g_vor_latlon[n][0], in.g_vor_latlon[n][1]};
    const double local = latlon_valid(&at) ? magvar_at(&at) : 0.0;
    // Corrects the course by the difference between the receiver's variation and the local one at
    // the station. With a course of 90, 5 from the receiver and 3 locally, the line is drawn for
    // 88; if the two agree, the course stays as it is.
    const double g = normalise_360(course - (var - local));
    const double a = normalise_360(g - f.map_heading);
    const double length = map_view_nm_to_pixels(in.view, 2.0 * in.vor_line_range_nm);
    if (!std::isfinite(length)) return;
    // Both parts are at least 400 units long, but the one ahead stops at 1000 and the one behind
    // at 2500. A length of 1500 gives 1000 ahead and 1500 behind.
    const double ahead = std::clamp(length, 400.0, 1000.0), behind = std::clamp(length, 400.0, 2500.0);
    char text[16];
    const gfx::PointF end = along(station, ahead, a);
    gfx::draw_line(f.g, dashed, float(station.x), float(station.y), end.x, end.y);
    // This label carries the reciprocal and the second one the course itself: a course of 90 gives
    // 270 here and 090 there.
    std::snprintf(text, sizeof text, "%03.0f", normalise_360(course + 180.0));
    line_label(f, text, station, a, true);
    const gfx::PointF back = along(station, behind, a + 180.0);
    gfx::draw_line(f.g, dashed, float(station.x), float(station.y), back.x, back.y);
    std::snprintf(text, sizeof text, "%03.0f", normalise_360(course));
    line_label(f, text, station, a, false);
}

bool position_usable(const Frame& f) {
    const DrawInputs& in = *f.in;
    LatLon pos = in.g_position;
    return latlon_valid(&pos) && f.irs_mode == IrsState::kNavigating && f.adiru != IrsTestState::kFaultLights;
}

// "R" and the whole degrees at the middle of p-q, turned with the segment.
void radial_label(const Frame& f, double radial, MapPoint p, MapPoint q) {
    char text[16];
    // The clamp keeps the number to three digits and the conversion in range. The fraction is
    // dropped, not rounded: 45.9 reads R045.
    std::snprintf(text, sizeof text, "R%03d", int32_t(std::clamp(radial, 0.0, 999.0)));
    const double dx = q.x - p.x, dy = q.y - p.y;
    // A vertical segment has no slope to divide by, so it is given 90 directly. Otherwise the
    // arctangent stays between -90 and 90, which keeps the text upright whichever end comes first.
    const double angle = dx == 0.0 ? 90.0 : std::atan(dy / dx) * 180.0 / kPi;
    turned_text(f, text, float((p.x + q.x) / 2), float((p.y + q.y) / 2), angle, 0, 1, gfx::kAlignCentreBottom,
                kPalGreen);
}

MapPoint project(const Frame& f, LatLon p) { return map_view_project_plan(f.in->view, p); }

// The large green ring is drawn for every kind. Kind 0 gets a cyan circle, 2 to 4 the navaid
// outline, and 1 and 5 to 8 a triangle; a kind outside 0 to 8 keeps the bare ring without a name.
void fix_symbol(const Frame& f, const FixInfoRecord& r, float x, float y) {
    gfx::draw_ellipse(f.g, f.kit->pen(kPalGreen), x - 13, y - 13, 26, 26);
    char name[16];
    narrow_text(r.name, name, sizeof name);
    const int32_t kind = r.kind;
    if (kind == 0) {
        gfx::draw_ellipse(f.g, f.kit->pen(kPalCyan), x - 7, y - 7, 14, 14);
        f.text(name, 10.8f, x + 10, y + 10, gfx::kAlignLeftTop, kPalGreen);
        return;
    }
    if (kind < 0 || kind > 8) return;
    if (kind >= 2 && kind <= 4) {
        navaid_outline(f, kPalGreen, x, y, kind == 2);
    } else {
        const gfx::PointF triangle[] = {{x, y - 6}, {x + 7, y + 6}, {x - 7, y + 6}};
        f.outline(kPalGreen, triangle, 3);
    }
    f.text(name, 10.8f, x + 8, y + 8, gfx::kAlignLeftTop, kPalGreen);
}

void fix_page(const Frame& f, const gfx::Pen dashed, int32_t page) {
    const DrawInputs& in = *f.in;
    const FixInfoRecord& r = in.g_fix_info[page];
    LatLon fix = r.position;
    // An empty ident marks an unused page.
    if (!r.ident[0] || !latlon_valid(&fix)) return;
    const MapPoint F = project(f, fix);
    if (!std::isfinite(F.x) || !std::isfinite(F.y)) return;
    const float x = float(F.x), y = float(F.y);
    fix_symbol(f, r, x, y);
    // Taken at the fix, not at the aircraft, and subtracted from the entered radials before they
    // are used as bearings.
    const double variation = magvar_at(&fix);
    for (const FixCrossing& e : r.entries) {
        if (e.distance > 0.0 && e.distance_entered == 1) {
            const double radius = map_view_nm_to_pixels(in.view, e.distance);
            // Circles too large to be useful on the map are dropped together with their labels, as
            // are radii that are not finite.
            if (std::isfinite(radius) && radius < 1e5) {
                const float rr = float(radius);
                gfx::draw_ellipse(f.g, dashed, x - rr, y - rr, 2 * rr, 2 * rr);
                char text[16];
                std::snprintf(text, sizeof text, "%.0f", std::min(e.distance, 9999.0));
                // Placed 2 units below the lowest point of the circle.
                f.text(text, 10.8f, x, y + 2 + rr, gfx::kAlignCentreTop, kPalGreen);
            }
        }
        // Zero is a valid radial, while the distance above has to be greater than zero.
        if (e.radial >= 0.0 && e.radial_entered == 1) {
            const LatLon out = gc_destination(&fix, e.radial - variation, 20.0);
            // The point 20 NM out sets the direction on the map. Both ends are new copies for each
            // entry because the clip changes them in place, and the label is then centred on the
            // part that is drawn.
            MapPoint p = F, q = project(f, out);
            if (clip_segment_to_canvas(&p, &q, false, true)) {
                gfx::draw_line(f.g, dashed, float(p.x), float(p.y), float(q.x), float(q.y));
                radial_label(f, e.radial, p, q);
            }
        }
    }
    const FixCrossing& line = r.abeam;
    // A radial of -1 means there is no line. The page must also be marked as shown and its delay
    // must have run out.
    if (line.radial != -1.0 && line.distance > 0.01 && in.g_fix_abeam_shown[page] == 1 &&
        in.g_fix_abeam_delay[page] <= 0) {
        // Unlike the radials, this line ends at its own distance and is not passed through the
        // clip.
        const MapPoint Q = project(f, gc_destination(&fix, line.radial - variation, line.distance));
        if (std::isfinite(Q.x) && std::isfinite(Q.y)) {
            gfx::draw_line(f.g, dashed, x, y, float(Q.x), float(Q.y));
            radial_label(f, line.radial, F, Q);
        }
    }
}

}  // namespace

// Needs the stations returned by draw_map_symbols() for the same frame, so the symbols must be
// drawn first.
void draw_vor_lines(Frame& f, const MapStations& s) {
    const DrawInputs& in = *f.in;
    if (f.mode != NdMode::kMap || !position_usable(f)) return;
    const MapPoint aircraft = map_view_project(in.view, in.g_position);
    DashedPen dashed(f, kPalGreen, 5, 5);
    for (int32_t side = 0; side < 2; ++side)
        if (s.found[side]) vor_side(f, dashed.get(), side, s.point[side], aircraft);
}

void draw_fix_info(Frame& f) {
    const DrawInputs& in = *f.in;
    if ((f.mode != NdMode::kMap && f.mode != NdMode::kPlan) || !position_usable(f)) return;
    DashedPen dashed(f, kPalGreen, 5, 5);
    // With the option set only the first two pages are drawn; data on later pages stays stored but
    // does not appear.
    const int32_t pages = in.g_options.STDfix ? 2 : kFixInfoRecords;
    for (int32_t page = 0; page < pages; ++page) fix_page(f, dashed.get(), page);
}

}  // namespace nd

LOAD_VALUES(g_nav1_course_line, g_nav2_course_line)
