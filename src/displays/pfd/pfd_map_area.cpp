/*
 * Draws the small map in the lower part of the PFD: compass, navigation symbols, route, traffic
 * and the status texts at its sides. pfd_draw_map_area gathers the sides, centre, heading and IRS
 * state into one Area and passes it to the drawing functions, which read further records
 * themselves. Their order decides what lies on top. The clip switches between the compass sector
 * and the map window along the way, and a function that turns the transform restores it before it
 * returns.
 */
#include "displays/pfd/pfd_map_area.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/geodesy.h"
#include "base/traffic_tag.h"
#include "base/units.h"
#include "controls/mcp/efis_panel_records.h"
#include "displays/efis_selections.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "autoflight/mcp_records.h"
#include "controls/radios/transponder_panel_records.h"
#include "controls/radios/wxr_panel_records.h"
#include "controls/warning_panel_records.h"
#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "displays/du_draw_kit.h"
#include "displays/du_map_layers.h"
#include "displays/du_pws_icon.h"
#include "displays/du_radio_texts.h"
#include "displays/map_geometry.h"
#include "displays/nd/nd_frame.h"
#include "displays/nd/nd_inputs.h"
#include "displays/nd/nd_route.h"
#include "displays/pfd/pfd_records.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/route/route_list.h"
#include "perf/wind_components.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/pws_records.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_records.h"
#include "surveillance/traffic_records.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"
#include "systems/nd_nearby.h"
#include "systems/radio_panels.h"

namespace gfx = plat::gfx;

namespace {

// One limit for navaids, waypoints and airports together; reaching it also brings up EXCESS DATA.
constexpr int32_t kSymbolLimit = 256;

// Picks the switch of the captain's panel for panel 0 and of the first officer's for any other
// value.
bool selected(int32_t panel, uint8_t captain, uint8_t first_officer) { return (panel == 0 ? captain : first_officer) != 0; }

// Brings an angle into one turn, so -10 gives 350. A value that is not finite gives 0, which keeps
// the later conversions to int defined.
double wrap360(double a) {
    if (!std::isfinite(a)) return 0.0;
    a = std::fmod(a, 360.0);
    return a < 0.0 ? a + 360.0 : a;
}

// One map area call: the PFD's sides and offsets, the map's centre and up direction, and what it draws with.
struct Area {
    DuDrawKit& kit;
    gfx::Graphics g;
    // These index different records: panel the EFIS switches and map modes, source the air/ground
    // state, irs the IRS records and fmc the FMC failure flags. They can differ when a display is
    // switched to another side's source.
    int32_t unit, panel, source, irs, half, format, fmc;
    // The map's left edge, its centre and the compass radius. The centre is 230 right of ox at y
    // 480; with a radius of 120 the compass top lies at 360, the upper edge of the map window.
    float ox, cx, cy, r;
    double heading;    // the map's up direction
    bool heading_up;
    IrsState irs_mode;
    IrsTestState adiru;
    bool position_ok;

    // Angles are in degrees clockwise from straight up on the display, so callers first subtract
    // the map's up direction.
    gfx::PointF at(double angle, double radius) const { return dial_point(cx, cy, float(radius), angle); }
    void line(int32_t entry, gfx::PointF p, gfx::PointF q, float w = 1.75f) const {
        gfx::draw_line(g, kit.pen(entry, w), p.x, p.y, q.x, q.y);
    }
    void line(int32_t entry, float x1, float y1, float x2, float y2) const {
        gfx::draw_line(g, kit.pen(entry), x1, y1, x2, y2);
    }
    void text(const char* s, float em, float x, float y, int32_t align, int32_t entry) const {
        gfx::draw_string(g, s, kit.font(em), x, y, align, kit.brush(entry));
    }
    void fill_rect(int32_t entry, float x, float y, float w, float h) const {
        gfx::fill_rectangle(g, kit.brush(entry), x, y, w, h);
    }
    // A column text: its measured box painted with the background, then the text left-top.
    void boxed(const char* s, float y, int32_t entry) const {
        // The box follows the measured text, so a longer status text still covers the map beneath
        // it.
        const gfx::SizeF size = gfx::measure_string(g, s, kit.font(9.5f));
        fill_rect(kPalBackground, ox + 7, y, size.width, size.height - 1.0f);
        text(s, 9.5f, ox + 7, y, gfx::kAlignLeftTop, entry);
    }
    // A text right-top on a background box, as the right column's alerts are drawn.
    void right_boxed(const char* s, float box_x, float box_y, float box_w, float y, int32_t entry) const {
        fill_rect(kPalBackground, box_x, box_y, box_w, 13);
        text(s, 9.5f, ox + 463, y, gfx::kAlignRightTop, entry);
    }
    // The window runs from y 360 to 525, the bottom of the frame, and is 465 wide.
    void map_clip() const { gfx::set_clip_rect(g, ox, 360, 465, 165); }
    void compass_clip() const {
        gfx::Path p = gfx::path_create();
        // The sector starts 10 degrees below the horizontal on the left and sweeps 200 degrees
        // over the top to 10 below on the right. Its radius is 10 more than the compass, which
        // leaves room for the selected heading marker outside the ring.
        gfx::path_add_arc(p, cx - 130, cy - 130, 260, 260, 170, 200);
        gfx::path_close_figure(p);
        gfx::set_clip_path(g, p);
        gfx::path_delete(p);
    }
    // True in the modes where the radar and traffic texts apply: MAP in either form, APP and VOR
    // only when not centred.
    bool mode_rule() const {
        const NdMode m = efis_nd_mode(panel);
        return m == NdMode::kMap || ((m == NdMode::kApp || m == NdMode::kVor) && !efis_nd_centred(panel));
    }
    MapPoint project(LatLon p) const { return nd_project_position_plan(unit, panel, half, format, p); }
};

void pws_icon(const Area& a) {
    LatLon pos = g_position, event = g_pws_position;
    // Both positions must be valid, the radar active and no radar test in progress before an icon
    // can be placed.
    if (!latlon_valid(&pos) || !latlon_valid(&event) || !g_wxr_active || g_pws_test_state != WxrTestState::kNone)
        return;
    if (g_pws_state <= 0) return;
    double ra = 0.0;
    // The altitude counts only when du_radio_altitude reports a usable value; otherwise the
    // aircraft isn't treated as low.
    const bool low = du_radio_altitude(&ra) && ra < 1200.0;
    // The weather radar switch isn't needed on the ground or below 1200: the icon then appears by
    // itself.
    if (!(g_efis_wxr[a.panel] || g_on_ground[a.source] || low)) return;
    du_draw_pws_icon(a.kit, du_pws_icon_take(a.unit, a.panel, a.half, a.format), a.heading, a.r, a.unit == 1 ? 235.0f : 0.0f,
                     a.unit == 1 ? 465.0f : 700.0f);
}

void windshear_text(const Area& a) {
    // The test counts only while its timer runs and its cursor is within the windshear phase.
    const bool test = g_gpws_test_long_timer > 0 && kGpwsTestWindshear.holds(g_gpws_test_cursor);
    if (!(g_gpws_alert_code == kGpwsWindshear || g_pws_state > 0 || test)) return;
    a.fill_rect(kPalBackground, a.ox + 410, 408, 52, 13);
    // Red for the GPWS windshear alert, for predictive state 2 and for the test; any other
    // positive predictive state is amber.
    const bool red = g_gpws_alert_code == kGpwsWindshear || g_pws_state == 2 || test;
    a.text("WINDSHEAR", 9.5f, a.ox + 463, 410, gfx::kAlignRightTop, red ? kPalRed : kPalAmber);
}

void track_line(const Area& a) {
    // With heading up the track leans by the drift angle, otherwise the track itself is up. A
    // drift of 5 puts this line at 5 and the heading pointer at 0 in the first case, and at 0 and
    // -5 in the second.
    const double t = a.heading_up ? g_drift_angle : 0.0;
    a.line(kPalWhite, a.at(0, 0), a.at(t, a.r));
    a.line(kPalWhite, a.at(t - 4, a.r / 2), a.at(t + 4, a.r / 2));
    // With the range arcs option on, the label moves 10 units outwards, clear of the arc that
    // passes through the half-radius mark.
    const gfx::PointF p = a.at(t - 2.5, a.r / 2 + (g_options.RangeArcs ? 10 : 0));
    a.text("10", 10.8f, p.x, p.y, gfx::kAlignRightMiddle, kPalWhite);
}

void range_arcs(const Area& a) {
    if (!g_options.RangeArcs || !selected(a.panel, EFIS_1_TFC, EFIS_2_TFC)) return;
    // Upper half circles with radii 90, 60 and 30 for a compass radius of 120.
    for (double f : {0.75, 0.5, 0.25}) {
        const float rr = float(a.r * f);
        gfx::draw_arc(a.g, a.kit.pen(kPalWhite), a.cx - rr, a.cy - rr, 2 * rr, 2 * rr, 180, 180);
    }
}

void heading_pointer(const Area& a) {
    // The counterpart of track_line: the pointer stays at the top with heading up and moves
    // against the drift with track up.
    const double p = a.heading_up ? 0.0 : -g_drift_angle;
    const gfx::PointF tri[] = {a.at(p, a.r), a.at(p - 2.5, a.r + 8), a.at(p + 2.5, a.r + 8)};
    gfx::draw_polygon(a.g, a.kit.pen(kPalWhite), tri, 3);
}

void compass(const Area& a) {
    // Starts at the right end of the scale and steps left. For heading 123, H is 233 and the first
    // mark stands at 110 - 3 = 107 degrees, which is where 230 belongs. Each pass lowers both the
    // angle and H by 10; wrapping H by 360 doesn't change its remainder.
    double H = wrap360(a.heading + 110.0);
    // Without a navigating IRS the ticks are still drawn, but without numbers.
    const bool labels = a.irs_mode == IrsState::kNavigating && a.adiru != IrsTestState::kFaultLights;
    for (int n = 110; n >= -90; n -= 10) {
        const double s = n - std::fmod(H, 10.0);
        a.line(kPalWhite, a.at(s, a.r), a.at(s, a.r - 14));
        // The shorter tick for the 5 degrees between two tens.
        a.line(kPalWhite, a.at(s - 5, a.r), a.at(s - 5, a.r - 7));
        const int tens = int(H / 10.0);
        // Numbers stand at every 30 degrees and are given in tens, so 330 reads 33.
        if (labels && tens % 3 == 0) {
            char t[8];
            std::snprintf(t, sizeof t, "%d", tens);
            const gfx::PointF p = a.at(s, a.r - 30);
            // The origin moves to the label and turns with its angle, so the number stands along
            // the radius. It is then drawn close to 0, 0, and rescale() has to follow before the
            // next tick.
            gfx::translate_transform(a.g, p.x, p.y);
            gfx::rotate_transform(a.g, float(s));
            a.text(t, 10.8f, 0, -1, gfx::kAlignCentre, kPalWhite);
            a.kit.rescale();
        }
        H = wrap360(H - 10.0);
    }
}

void selected_heading_marker(const Area& a) {
    const double m = wrap360(double(g_mcp_heading) - a.heading);
    // Comparing cosines covers both sides without handling the wrap: 350 counts as 10 to the left.
    // The marker is drawn up to 100 degrees from the top, and the small tolerance keeps a marker
    // at exactly 100 from being lost to rounding.
    if (std::cos(m * kPi / 180.0) < std::cos(100.0 * kPi / 180.0) - 1e-12) return;
    auto outer = [&](double t) {
        const double rad = t * kPi / 180.0;
        return gfx::PointF{float(a.cx + (a.r + 8) * std::sin(rad)), float(a.cy - (a.r + 10) * std::cos(rad))};
    };
    // The outline runs along the ring and out to the corners; the points at 0.575 degrees either
    // side form the bottom of the notch.
    const gfx::PointF pts[] = {a.at(m - 4.14, a.r), a.at(m + 4.14, a.r), outer(m + 4.14), outer(m + 2.99),
                               a.at(m + 0.575, a.r), a.at(m - 0.575, a.r), outer(m - 2.99), outer(m - 4.14)};
    gfx::draw_polygon(a.g, a.kit.pen(kPalMagenta), pts, 8);
    // The dashed line from the aircraft to the marker appears only while the display timer runs.
    // Its pen is made here because the dash would otherwise stay on the kit's pen, and it has to
    // be deleted here too.
    if (g_lnav_hdg_display_timer > 0) {
        static constexpr float kDash[] = {5, 5};
        gfx::Pen dashed = gfx::pen_create(a.kit.colour(kPalMagenta), 1.75f);
        gfx::pen_set_dash(dashed, kDash, 2);
        const gfx::PointF q = a.at(m, a.r);
        gfx::draw_line(a.g, dashed, a.cx, a.cy, q.x, q.y);
        gfx::pen_delete(dashed);
    }
}

void aircraft_symbol(const Area& a) {
    // The nose of the triangle lies at y 480, the centre about which the compass turns.
    const gfx::PointF tri[] = {{a.cx, 480}, {a.cx - 8, 502}, {a.cx + 8, 502}};
    gfx::draw_polygon(a.g, a.kit.pen(kPalWhite), tri, 3);
}

// Any one of these causes replaces the navigation symbols with the MAP flag.
bool map_unavailable(const Area& a) {
    return a.irs_mode != IrsState::kNavigating || !a.position_ok || a.adiru == IrsTestState::kFaultLights ||
           g_fmc_failed[a.fmc];
}

void map_flag(const Area& a) {
    a.fill_rect(kPalBackground, a.cx - 15, 440, 29, 17);
    gfx::draw_rectangle(a.g, a.kit.pen(kPalAmber), a.cx - 15, 440, 29, 17);
    a.text("MAP", 12.6f, a.cx, 450, gfx::kAlignCentre, kPalAmber);
}

// The map's symbols: navaids (tuned ones green), waypoints and airports, to the 256-symbol limit.
class Symbols {
public:
    explicit Symbols(const Area& a) : a_(a) {
        // The switch and both receivers' stations are read once, so the lists are compared with
        // stored texts instead of reading the radio tokens for each navaid.
        sta_ = selected(a.panel, EFIS_1_ND_STA, EFIS_2_ND_STA);
        for (int side = 0; side < 2; ++side) tuned_station(side);
    }
    bool limit_hit() const { return count_ >= kSymbolLimit; }

    void navaids(const NdList<NavaidRecord>& list, float right) {
        // The count is held between 0 and the capacity because it bounds the array index below.
        const int32_t n = list.count < 0 ? 0 : list.count > kNdListCapacity ? kNdListCapacity : list.count;
        for (int32_t i = 0; i < n; ++i) {
            const NavaidRecord& e = list.entries[i];
            char ident[16], freq[16];
            bounded(e.ident, sizeof e.ident, ident, sizeof ident);
            bounded(e.freq, sizeof e.freq, freq, sizeof freq);
            if (limit_hit()) return;
            const bool tuned = is_tuned(ident, freq);
            // A tuned station shows even with the STA switch off. Others need the switch, and
            // those of class N are left out here because waypoints() draws them.
            if (!tuned && (!sta_ || e.class_letter[0] == 'N')) continue;
            const MapPoint p = a_.project(e.position);
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            // A tuned station skips the window test, and the clip cuts it off if it lies outside.
            // It must still have finite coordinates.
            if (!tuned && !in_window(p, right)) continue;
            char type[16];
            bounded(e.type, sizeof e.type, type, sizeof type);
            const int32_t entry = tuned ? kPalGreen : kPalCyan;
            // The outline follows the navaid's type text, as the ND's does.
            const int32_t cls = ident_symbol_class(type);
            // Only these three classes have an outline. Others are passed over before the count,
            // so they don't use up the limit.
            if (cls != 2 && cls != 3 && cls != 4) continue;
            outline(cls, float(p.x), float(p.y), entry);
            a_.text(ident, 9.5f, float(p.x) + 6.4f, float(p.y) + 6.4f, gfx::kAlignLeftTop, entry);
            ++count_;
        }
    }

    void waypoints() {
        // A range value above 6 hides the waypoints even with the switch on.
        if (!selected(a_.panel, EFIS_1_ND_WPT, EFIS_2_ND_WPT) || efis_nd_range(a_.panel) > 6 || limit_hit()) return;
        const int32_t n = g_nd_fixes.count < 0 ? 0 : g_nd_fixes.count > kNdListCapacity ? kNdListCapacity : g_nd_fixes.count;
        for (int32_t i = 0; i < n && !limit_hit(); ++i) waypoint(g_nd_fixes.entries[i].ident, sizeof g_nd_fixes.entries[i].ident, g_nd_fixes.entries[i].position);
        // Navaids of class N appear with the waypoint triangle, so they follow the WPT switch
        // rather than STA.
        for (const NdList<NavaidRecord>* list : nd_navaid_lists()) {
            const int32_t m = list->count < 0 ? 0 : list->count > kNdListCapacity ? kNdListCapacity : list->count;
            for (int32_t i = 0; i < m && !limit_hit(); ++i)
                if (list->entries[i].class_letter[0] == 'N')
                    waypoint(list->entries[i].ident, sizeof list->entries[i].ident, list->entries[i].position);
        }
    }

    void airports() {
        if (!selected(a_.panel, EFIS_1_ND_ARPT, EFIS_2_ND_ARPT) || limit_hit()) return;
        const int32_t n = g_nd_airports.count < 0 ? 0 : g_nd_airports.count > kNdListCapacity ? kNdListCapacity : g_nd_airports.count;
        for (int32_t i = 0; i < n && !limit_hit(); ++i) {
            const AirportRecord& e = g_nd_airports.entries[i];
            // The cheap latitude test comes before the costly projection; in_window still decides
            // for the points that pass.
            if (surely_beyond(e.position, 475)) continue;
            const MapPoint p = a_.project(e.position);
            if (!in_window(p, 475)) continue;
            char ident[16];
            bounded(e.ident, sizeof e.ident, ident, sizeof ident);
            gfx::draw_ellipse(a_.g, a_.kit.pen(kPalCyan), float(p.x) - 5.6f, float(p.y) - 5.6f, 11.2f, 11.2f);
            a_.text(ident, 9.5f, float(p.x) + 8, float(p.y) + 8, gfx::kAlignLeftTop, kPalCyan);
            ++count_;
        }
    }

private:
    // An empty ident means that no station is received, and is_tuned then never matches the entry.
    struct Tuned {
        char freq[16], ident[16];
    };
    const Area& a_;
    bool sta_;
    int32_t count_ = 0;
    Tuned tuned_[2] = {};

    static void bounded(const char* field, size_t n, char* out, size_t size) {
        char copy[64];
        // The record's fields may fill their whole width without a terminator, so at most 63 bytes
        // are copied and closed before they are treated as a string.
        const size_t k = n < sizeof copy - 1 ? n : sizeof copy - 1;
        std::memcpy(copy, field, k);
        copy[k] = '\0';
        nd::narrow_text(copy, out, int32_t(size));
    }

    void tuned_station(int32_t side) {
        const uint8_t sw = VHF_NAV_Switch_Status;
        // Switch value 2 puts both sides on the second receiver and 0 puts both on the first. Any
        // other value leaves each side on its own.
        const int32_t n = side == 0 ? (sw == 2 ? 1 : 0) : (sw == 0 ? 0 : 1);
        Tuned& t = tuned_[side];
        // With status 0 or 1 the frequency and the ident both stay empty.
        if (g_vor_status[n] == 0 || g_vor_status[n] == 1) return;
        du_nav_freq_text(du_token_word(tok(n == 0 ? kTokNav1Frequency : kTokNav2Frequency)), t.freq, sizeof t.freq);
        // The ident is filled only with a signal, status 3 and no test running. A frequency that
        // is merely dialled in therefore turns no navaid green.
        if (tok(n == 0 ? kTokNav1Signal : kTokNav2Signal) != 0.0 && g_vor_status[n] == 3 && g_vor_test_timer[n] < 1) {
            const TokenVar* ident = token_record(n == 0 ? kTokNav1Ident : kTokNav2Ident);
            nd::narrow_text(ident ? ident->value.s : nullptr, t.ident, sizeof t.ident);
        }
    }

    // Tuned: the station a working receiver receives, by ident and frequency.
    bool is_tuned(const char* ident, const char* freq) const {
        // Both texts have to match, since neither an ident nor a frequency belongs to one navaid
        // alone.
        for (const Tuned& t : tuned_)
            if (t.ident[0] && std::strcmp(t.freq, freq) == 0 && std::strcmp(t.ident, ident) == 0) return true;
        return false;
    }

    // Whether the point lies surely beyond the window of `right`: farther north or south of the aircraft than
    // twice the reach of the window's farthest corner from the centre (a great circle is never shorter than its
    // difference of latitude). The lists hold many points far off this small map, each costly to project.
    bool surely_beyond(const LatLon& at, float right) const {
        // Without valid positions nothing can be ruled out, so the point goes on to the
        // projection.
        if (!a_.position_ok || !latlon_valid(&at) || !latlon_valid(&g_position)) return false;
        // With ox 0 and right 475 the farthest corner is 245 across and 130 up, about 277 units.
        // At 10 units to the mile that is 27.7 miles, so points more than about 60.5 miles north
        // or south are skipped. One degree of latitude counts as 60 miles.
        const double across = std::max(double(a_.cx) - (a_.ox - 10.0), double(a_.ox) + right - a_.cx);
        const double down = std::max(double(a_.cy) - 350.0, 535.0 - a_.cy);
        const double reach_nm = std::hypot(across, down) / nd_nm_to_pixels(a_.unit, 1.0, a_.panel, a_.format);
        return std::fabs(at.lat - g_position.lat) * 60.0 > 2.0 * reach_nm + 5.0;
    }

    bool in_window(const MapPoint& p, float right) const {
        // The test window reaches 10 units past the clip, so a symbol whose centre is just outside
        // still shows its visible part.
        return std::isfinite(p.x) && std::isfinite(p.y) && p.y >= 350.0 && p.y <= 535.0 && p.x >= a_.ox - 10.0 &&
               p.x <= a_.ox + right;
    }

    void outline(int32_t cls, float x, float y, int32_t entry) const {
        gfx::Pen pen = a_.kit.pen(entry);
        // Class 3 is a hexagon. Classes 2 and 4 share the twelve-point shape, and class 2 adds the
        // three lines that close its inner hexagon.
        if (cls == 3) {
            const gfx::PointF hex[] = {{x - 3.36f, y - 4.8f}, {x + 3.36f, y - 4.8f}, {x + 6.48f, y},
                                       {x + 3.36f, y + 5.04f}, {x - 3.36f, y + 5.04f}, {x - 6.48f, y}};
            gfx::draw_polygon(a_.g, pen, hex, 6);
            return;
        }
        const gfx::PointF shape[] = {{x - 5.6f, y - 5.6f},   {x - 2.24f, y - 3.2f},  {x + 2.24f, y - 3.2f},
                                     {x + 5.6f, y - 5.6f},   {x + 7.84f, y - 2.24f}, {x + 4.32f, y},
                                     {x + 2.24f, y + 3.36f}, {x + 2.24f, y + 7.52f}, {x - 2.24f, y + 7.52f},
                                     {x - 2.24f, y + 3.36f}, {x - 4.32f, y},         {x - 7.84f, y - 2.24f}};
        gfx::draw_polygon(a_.g, pen, shape, 12);
        if (cls != 2) return;
        gfx::draw_line(a_.g, pen, x - 2.24f, y - 3.2f, x - 4.32f, y);
        gfx::draw_line(a_.g, pen, x + 2.24f, y - 3.2f, x + 4.32f, y);
        gfx::draw_line(a_.g, pen, x + 2.24f, y + 3.36f, x - 2.24f, y + 3.36f);
    }

    // Counts towards the limit only when the triangle is really drawn.
    void waypoint(const char* field, size_t n, const LatLon& at) {
        if (surely_beyond(at, 475)) return;
        const MapPoint p = a_.project(at);
        if (!in_window(p, 475)) return;
        char name[16];
        bounded(field, n, name, sizeof name);
        const float x = float(p.x), y = float(p.y);
        const gfx::PointF tri[] = {{x, y - 4.8f}, {x + 5.6f, y + 4.8f}, {x - 5.6f, y + 4.8f}};
        gfx::draw_polygon(a_.g, a_.kit.pen(kPalCyan), tri, 3);
        a_.text(name, 9.5f, x + 6.4f, y + 6.4f, gfx::kAlignLeftTop, kPalCyan);
        ++count_;
    }
};

void selected_heading_readout(const Area& a) {
    a.fill_rect(kPalBackground, a.cx - 50, 504, 95, 16);
    a.text("SEL HDG", 9.5f, a.cx - 7, 518, gfx::kAlignRightBottom, kPalMagenta);
    char s[8];
    // The fraction is cut, so 359.9 reads 359. The second remainder covers a tiny negative
    // heading, which wrap360 can round to exactly 360; it then reads 000.
    std::snprintf(s, sizeof s, "%03d", int(wrap360(g_mcp_heading)) % 360);
    a.text(s, 12.6f, a.cx - 5, 519, gfx::kAlignLeftBottom, kPalMagenta);
    a.text(g_heading_is_magnetic ? "MAG" : "TRU", 9.5f, a.cx + 26, 518, gfx::kAlignLeftBottom, kPalGreen);
    if (g_tru_box_timer > 0) gfx::draw_rectangle(a.g, a.kit.pen(kPalWhite), a.cx + 25, 506, 19, 12);
}

void active_waypoint(const Area& a) {
    // The leg is null with a failed FMC, an invalid position or no active waypoint. The name is
    // then left out and the time and distance keep their dashes.
    const FlightPlanLeg* leg = g_fmc_failed[a.fmc] || !a.position_ok ? nullptr : nd::active_waypoint();
    char time[16] = "------", dist[16] = "---";
    if (leg) {
        char name[16];
        // name1 is preferred, and name is used when it is empty.
        nd::narrow_text(leg->name1[0] ? leg->name1 : leg->name, name, sizeof name);
        a.text(name, 12.6f, a.ox + 458, 352, gfx::kAlignRightBottom, kPalMagenta);
        pfd_map_eta_text(nd::route_utc_now(), leg->pred_time, time, sizeof time);
        LatLon pos = g_position, wpt{leg->lat, leg->lon};
        const double d = gc_distance_nm(&pos, &wpt);
        // One decimal below 100 and none from there on: 45.67 shows 45.7 and 123.4 shows 123. A
        // distance that is not finite or is 100000 or more keeps the dashes.
        if (std::isfinite(d) && d < 100000.0) std::snprintf(dist, sizeof dist, d >= 100.0 ? "%.0f" : "%.1f", d);
    }
    a.text(time, 12.6f, a.ox + 453, 365, gfx::kAlignRightBottom, kPalWhite);
    a.text("Z", 9.5f, a.ox + 458, 364, gfx::kAlignRightBottom, kPalWhite);
    a.text(dist, 12.6f, a.ox + 446, 378, gfx::kAlignRightBottom, kPalWhite);
    a.text("NM", 9.5f, a.ox + 458, 377, gfx::kAlignRightBottom, kPalWhite);
}

void map_options(const Area& a) {
    // This relies on the order in which the NdMode values are declared: the switch texts show only
    // for modes after kVor.
    if (efis_nd_mode(a.panel) > NdMode::kVor) {
        if (selected(a.panel, EFIS_1_ND_ARPT, EFIS_2_ND_ARPT)) a.boxed("ARPT", 400, kPalCyan);
        if (selected(a.panel, EFIS_1_ND_WPT, EFIS_2_ND_WPT)) a.boxed("WPT", 410, kPalCyan);
        if (selected(a.panel, EFIS_1_ND_STA, EFIS_2_ND_STA)) a.boxed("STA", 420, kPalCyan);
    }
    if (!g_efis_wxr[a.panel] || !a.mode_rule()) return;
    const WxrMode mode = g_wxr_mode[a.panel];
    // The control value 0 shows TEST whatever mode is selected.
    a.boxed(g_wxr_control == 0          ? "TEST"
            : mode == WxrMode::kWxA ? "WX-A"
            : mode == WxrMode::kWxM ? "WX-M"
                                    : "MAP",
            430, kPalCyan);
    // The tilt and gain rows belong to WX-M only.
    if (mode != WxrMode::kWxM) return;
    char tilt[16];
    std::snprintf(tilt, sizeof tilt, "%02.0fo", g_wxr_tilt[a.panel]);
    a.boxed(tilt, 440, kPalCyan);
    // The gain value 3 is the one that shows no VAR.
    if (g_wxr_gain[a.panel] != 3) a.boxed("VAR", 450, kPalCyan);
}

void tcas_rows(const Area& a) {
    const int32_t T = g_tcas_test_timer;
    // A timer of 0 or more means that the self test is running, and its text replaces all other
    // TCAS rows.
    if (T >= 0) {
        a.boxed("TCAS TEST", 460, kPalCyan);
        return;
    }
    if (!g_tcas_failed && a.irs_mode == IrsState::kNavigating && g_ipc_traffic_enabled) {
        const bool tfc = selected(a.panel, EFIS_1_TFC, EFIS_2_TFC);
        // OFF shows with the reply selector at 0, whatever the map mode. For a TCAS in standby it
        // needs the TFC switch and a mode that can show traffic.
        if (Transponder_Reply_Selector_Status == 0 || (tfc && g_tcas_mode == TcasMode::kStandby && a.mode_rule())) {
            a.boxed("TCAS", 460, kPalAmber);
            a.boxed("OFF", 470, kPalAmber);
        } else if (g_tcas_mode != TcasMode::kStandby) {
            if (tfc && a.mode_rule()) a.boxed("TFC", 460, kPalCyan);
            // Being below the 1000 limit shows TA ONLY even when the selected mode would allow
            // more.
            if (g_tcas_mode == TcasMode::kTaOnly || g_tcas_below_1000) a.boxed("TA ONLY", 470, kPalCyan);
        }
        return;
    }
    // Reached when TCAS has failed, the IRS isn't navigating or the traffic feed is disabled.
    a.boxed("TCAS", 460, kPalAmber);
    a.boxed("FAIL", 470, kPalAmber);
}

void terrain_rows(const Area& a) {
    // A lost IRS, terrain function or position comes before the inhibit lever and the test.
    if (a.irs_mode != IrsState::kNavigating || g_terrain_fail || !a.position_ok) {
        a.boxed("TERR FAIL", 360, kPalAmber);
        return;
    }
    // Below 1 the long GPWS test isn't running, so the normal rows apply; from 1 upwards the test
    // phases below take over.
    if (g_gpws_test_long_timer < 1) {
        if (g_gpws_inhibit[kInhibitTerr].lever == 1) {
            a.boxed("TERR INHIBIT", 370, kPalAmber);
        } else if (g_efis_terr[a.panel] && a.adiru != IrsTestState::kFaultLights) {
            a.boxed("TERR", 430, kPalCyan);
            // The highest and lowest terrain figures need a negative timer; at exactly 0 only TERR
            // shows.
            if (g_gpws_test_long_timer < 0) {
                char s[16];
                const double high = g_terrain_highest[a.panel], low = g_terrain_lowest[a.panel];
                if (nd::peak_text(high, s, sizeof s)) a.boxed(s, 440, nd::peak_colour(high));
                if (nd::peak_text(low, s, sizeof s)) a.boxed(s, 450, nd::peak_colour(low));
            }
        }
        return;
    }
    // The cursor selects one text at a time, and the first phase that holds it wins. Between the
    // phases TERR TEST remains.
    const uint32_t p = g_gpws_test_cursor;
    if (kGpwsTestTerrFail.holds(p)) a.boxed("TERR FAIL", 360, kPalAmber);
    else if (kGpwsTestTerrainWarning.holds(p)) a.right_boxed("TERRAIN", a.ox + 419, 398, 42, 400, kPalRed);
    else if (kGpwsTestTerrainCaution.holds(p)) a.right_boxed("TERRAIN", a.ox + 420, 398, 42, 400, kPalAmber);
    else if (kGpwsTestObstacleWarning.holds(p)) a.right_boxed("OBSTACLE", a.ox + 419, 398, 42, 400, kPalRed);
    else if (kGpwsTestObstacleCaution.holds(p)) a.right_boxed("OBSTACLE", a.ox + 420, 398, 42, 400, kPalAmber);
    else a.boxed("TERR TEST", 430, kPalCyan);
}

void radar_rows(const Area& a) {
    if (!a.mode_rule()) return;
    if (g_pws_test_timer >= 217) a.boxed("PWS FAIL", 370, kPalAmber);
    if (g_pws_test_state != WxrTestState::kWxrShown) return;
    a.boxed("WXR", 370, kPalAmber);
    a.boxed(g_pws_test_shown ? "TEST" : "FAIL", 380, kPalAmber);
    // One unavailable radar of the two is enough for the RT row.
    if (!g_wxr_available[0] || !g_wxr_available[1]) a.boxed("RT", 390, kPalAmber);
}

// The pointers at 0.8 of the ND's outlines about the map centre, turned by their bearing.
void bearing_pointers(const Area& a) {
    // In attitude mode the pointers need a heading: the alignment timer must have run out and the
    // entered heading must differ from -1, the value for no entry.
    const bool attitude_heading =
        a.irs_mode == IrsState::kAttitude && g_irs_att_timer[a.irs] <= 0 && g_irs_att_heading != -1.0;
    if (!(a.irs_mode == IrsState::kNavigating || attitude_heading) || a.adiru == IrsTestState::kFaultLights ||
        efis_nd_mode(a.panel) == NdMode::kPlan)
        return;
    const float r = a.r;
    // Pointer 2 is drawn first, so the thinner pointer 1 lies over it when both point the same
    // way.
    for (int32_t pointer : {2, 1}) {
        double bearing = 0.0;
        int32_t entry = kPalGreen;
        if (!nd::pointer_bearing(a.panel, pointer, &bearing, &entry)) continue;
        gfx::translate_transform(a.g, a.cx, a.cy);
        // With track up the drift is taken off: a bearing of 30 with a drift of 5 is drawn at 25.
        // The shapes below are then given around the origin, with -r at the pointed end and r at
        // the tail.
        gfx::rotate_transform(a.g, float(bearing - (a.heading_up ? 0.0 : g_drift_angle)));
        gfx::Pen pen = a.kit.pen(entry);
        if (pointer == 2) {
            const gfx::PointF head[] = {{3.2f, -r},       {0, -r - 3.2f},   {-3.2f, -r},      {-3.2f, 24 - r}, {-6.4f, 24 - r},
                                        {-6.4f, 28 - r},  {6.4f, 28 - r},   {6.4f, 24 - r},   {3.2f, 24 - r}};
            gfx::draw_polygon(a.g, pen, head, 9);
            const gfx::PointF stem[] = {{3.2f, r}, {3.2f, r - 24}, {0, r - 27.2f}, {-3.2f, r - 24}, {-3.2f, r}};
            gfx::draw_lines(a.g, pen, stem, 5);
            const gfx::PointF tail[] = {{0, r - 1.6f}, {-6.4f, r + 1.6f}, {-6.4f, r + 6.4f}, {0, r + 3.2f},
                                        {6.4f, r + 6.4f}, {6.4f, r + 1.6f}, {0, r - 1.6f}, {0, r + 3.2f}};
            gfx::draw_polygon(a.g, pen, tail, 8);
        } else {
            const gfx::PointF head[] = {{3.2f, -r}, {0, -r - 3.2f}, {-3.2f, -r}};
            const gfx::PointF tail[] = {{3.2f, r + 2.4f}, {0, r}, {-3.2f, r + 2.4f}};
            gfx::draw_lines(a.g, pen, head, 3);
            gfx::draw_line(a.g, pen, 0, -r - 3.2f, 0, 28 - r);
            gfx::draw_line(a.g, pen, -3.2f, 26 - r, 3.2f, 26 - r);
            gfx::draw_lines(a.g, pen, tail, 3);
            gfx::draw_line(a.g, pen, 0, r + 3.2f, 0, r - 28);
        }
        // Each pointer starts from the plain unit scale; otherwise the second would be shifted and
        // turned on top of the first.
        a.kit.rescale();
    }
}

void route(const Area& a) {
    // common holds what both parts of the route need. The lines also require MAP or PLAN mode,
    // while the extras appear in every mode.
    const bool common =
        !g_fmc_failed[a.fmc] && a.irs_mode == IrsState::kNavigating && a.adiru != IrsTestState::kFaultLights;
    const NdMode mode = efis_nd_mode(a.panel);
    const nd::RouteView view{a.unit, a.panel, a.irs, a.half, a.format,
                             common && (mode == NdMode::kMap || mode == NdMode::kPlan), common,
                             true, a.ox};
    if (!view.lines && !view.extras) return;
    // Kept between calls to reuse its storage, with one for each thread so that displays drawn on
    // different threads don't share it.
    static thread_local std::vector<nd::RouteItem> scene;
    nd::route_scene_collect(view, nd::kPfdRouteLook, &scene);
    nd::route_scene_draw(a.kit, scene, nd::kPfdRouteLook);
}


// ---- Traffic, at the ND's symbol sizes with the PFD's font and places ----

int32_t class_colour(int32_t cls) { return cls == kTrafficResolution ? kPalRed : cls == kTrafficAdvisory ? kPalAmber : kPalWhite; }

// The targets in list order, a damaged list ending the walk; targets without a finite position skipped.
template <typename Visit>
void each_target(Visit visit) {
    int32_t n = 0;
    // The count ends the walk after kTrafficMaxTargets, even if the links form a loop.
    for (const TrafficTarget* t = g_traffic; t && n < kTrafficMaxTargets; t = t->next, ++n) {
        LatLon p{t->latitude, t->longitude};
        if (latlon_valid(&p) && std::isfinite(t->altitude) && std::isfinite(t->vertical_speed)) visit(*t);
    }
}

// Below the aircraft with the gear out: a text line instead of a symbol, except the test target.
bool listed_instead(const TrafficTarget& t, double own) {
    // The callsign may fill its whole field, so it gets a terminator in a copy before it is
    // compared.
    char name[sizeof t.callsign + 1];
    std::memcpy(name, t.callsign, sizeof t.callsign);
    name[sizeof t.callsign] = '\0';
    // The test target keeps its symbol even below the aircraft with the gear down.
    return g_gear_pos_nose > 10.0 && double(t.altitude) < own && std::strcmp(name, "IFR6000") != 0;
}

bool altitude_window(double d) {
    if (g_options.ND_AllTCAS) return true;
    // d is the target's altitude less the aircraft's. Value 1 allows 2700 either way, 2 extends
    // the range down to -8700 and 0 extends it up to 8700. A target 5000 above passes for 0 but
    // not for 1 or 2.
    switch (Transponder_TCAS_Airspace_Selector_Status) {
        case 1: return d >= -2700.0 && d <= 2700.0;
        case 2: return d >= -8700.0 && d <= 2700.0;
        case 0: return d >= -2700.0 && d <= 8700.0;
        default: return true;
    }
}

void vertical_arrow(const Area& a, int32_t entry, double vs, float x, float top, float bottom, float half, float head) {
    // Below 500 in either direction there is no arrow. Written as a negation, the test also stops
    // a rate that is not a number.
    if (!(vs >= 500.0 || vs <= -500.0)) return;
    a.line(entry, x, top, x, bottom);
    const gfx::PointF climb[] = {{x - half, top + head}, {x, top}, {x + half, top + head}};
    const gfx::PointF descend[] = {{x - half, bottom - head}, {x, bottom}, {x + half, bottom - head}};
    gfx::draw_lines(a.g, a.kit.pen(entry), vs >= 500.0 ? climb : descend, 3);
}

void traffic_symbol(const Area& a, int32_t cls, int32_t n, double vs, float x, float y) {
    const int32_t entry = class_colour(cls);
    switch (cls) {
        case kTrafficOther: {
            const gfx::PointF d[] = {{x, y - 6}, {x + 5, y}, {x, y + 6}, {x - 5, y}};
            gfx::draw_polygon(a.g, a.kit.pen(kPalWhite), d, 4);
            break;
        }
        case kTrafficProximate: {
            const gfx::PointF d[] = {{x, y - 7}, {x + 6, y}, {x, y + 7}, {x - 6, y}};
            gfx::fill_polygon(a.g, a.kit.brush(kPalWhite), d, 4);
            break;
        }
        case kTrafficAdvisory: gfx::fill_ellipse(a.g, a.kit.brush(kPalAmber), x - 6, y - 6, 12, 12); break;
        case kTrafficResolution: a.fill_rect(kPalRed, x - 6, y - 6, 12, 12); break;
        // An unknown class draws neither a symbol nor a tag.
        default: return;
    }
    char tag[8];
    traffic_tag_text(n, tag, sizeof tag);
    // The tag stands above the symbol for a target above the aircraft, and below it for one lower
    // or at the same level.
    a.text(tag, 9.5f, x, n > 0 ? y - 14 : y + 16, gfx::kAlignCentre, entry);
    vertical_arrow(a, entry, vs, x + 14, y - 6, y + 6, 4, 3);
}

void traffic_flag(const Area& a) {
    if (g_tcas_failed) return;
    int32_t entry = -1;
    // The self test raises the flag in red without any target. A failed TCAS shows no flag at all.
    if (g_tcas_highest_class == 4 || g_tcas_test_timer >= 0) entry = kPalRed;
    else if (g_tcas_highest_class == 3) entry = kPalAmber;
    if (entry < 0) return;
    a.right_boxed("TRAFFIC", a.ox + 420, 428, 42, 430, entry);
}

void advisory_list(const Area& a, double own) {
    if (g_tcas_test_timer >= 0 || !g_traffic || g_tcas_failed || g_irs_state[0] != IrsState::kNavigating) return;
    LatLon pos = g_position;
    int32_t k = 0;
    // Resolution targets are listed in a first pass and advisories in a second. k runs on through
    // both, so the rows follow each other from y 440, 10 apart.
    for (const int32_t cls : {int32_t(kTrafficResolution), int32_t(kTrafficAdvisory)}) {
        // Below the 1000 limit no resolution rows are listed.
        if (cls == kTrafficResolution && g_tcas_below_1000) continue;
        each_target([&](const TrafficTarget& t) {
            if (t.threat_class != cls || !listed_instead(t, own)) return;
            LatLon at{t.latitude, t.longitude};
            // The distance reads 0 when the aircraft's own position is invalid; other unusable
            // distances are held at 9999 so the text fits its buffer.
            const double nm = latlon_valid(&pos) ? gc_distance_nm(&pos, &at) : 0.0;
            char tag[8], text[32];
            traffic_tag_text(traffic_relative_hundreds(t.altitude, own), tag, sizeof tag);
            std::snprintf(text, sizeof text, "%s %.1f%s", cls == kTrafficResolution ? "RA" : "TA",
                          std::isfinite(nm) && nm < 9999.0 ? nm : 9999.0, tag);
            const float y = 440.0f + 10.0f * float(k++);
            const int32_t entry = class_colour(cls);
            a.text(text, 9.5f, a.ox + 453, y, gfx::kAlignRightTop, entry);
            vertical_arrow(a, entry, t.vertical_speed, a.ox + 458, y + 1, y + 9, 3, 2);
        });
    }
}

void traffic_symbols(const Area& a, double own) {
    if (g_tcas_test_timer >= 0 || !g_traffic || g_tcas_mode == TcasMode::kStandby ||
        g_irs_state[0] != IrsState::kNavigating)
        return;
    if (g_xpdr_failed[Transponder_Selector_Status == 1 ? 1 : 0]) return;
    const bool all = selected(a.panel, EFIS_1_TFC, EFIS_2_TFC);
    each_target([&](const TrafficTarget& t) {
        if (!altitude_window(double(t.altitude) - own)) return;
        const int32_t cls = t.threat_class;
        // This relies on the order of the class values: with the TFC switch off only those above
        // proximate remain, the advisories and resolutions.
        if (!all && cls <= kTrafficProximate) return;
        const MapPoint p = a.project(LatLon{t.latitude, t.longitude});
        const bool on_map = std::isfinite(p.x) && std::isfinite(p.y) && p.y >= 350.0 && p.y <= 535.0 &&
                            p.x >= a.ox - 10.0 && p.x <= a.ox + 475.0;
        if (!on_map) {
            // Only the two alerting classes announce that they are off the map. The text has one
            // fixed place, so several such targets write over the same spot.
            if (cls == kTrafficAdvisory || cls == kTrafficResolution)
                a.right_boxed("OFFSCALE", a.ox + 416, 418, 46, 420, class_colour(cls));
            return;
        }
        // Tested after the map window, so a target listed as text still raises OFFSCALE when it
        // lies outside.
        if (listed_instead(t, own)) return;
        traffic_symbol(a, cls, traffic_relative_hundreds(t.altitude, own), t.vertical_speed, float(p.x), float(p.y));
    });
}

// The four intruders of the TCAS self test about the aircraft.
void tcas_test_pattern(const Area& a) {
    if (g_tcas_test_timer < 0 || g_tcas_failed || a.irs_mode != IrsState::kNavigating || !a.position_ok) return;
    LatLon pos = g_position;
    auto place = [&](double offset, double nm) {
        double course = a.heading + offset;
        // The offsets are relative to the displayed heading. With a magnetic heading the variation
        // is taken off, because gc_destination works with a true course.
        if (g_heading_is_magnetic) course -= magvar_at(&pos);
        return a.project(gc_destination(&pos, course, nm));
    };
    struct Intruder {
        double offset, nm;
        int32_t cls, hundreds;
        double vs;
    };
    // Each row gives the offset from the heading, the distance, the class, the relative altitude
    // in hundreds and the vertical speed. The two rates of 600 are past the arrow's limit of 500,
    // so one climb arrow and one descent arrow appear.
    for (const Intruder& i : {Intruder{90, 2, kTrafficResolution, 2, 0}, Intruder{-90, 2, kTrafficAdvisory, -2, 600},
                              Intruder{-30, 3.6, kTrafficOther, 10, 0}, Intruder{30, 3.6, kTrafficProximate, -10, -600}}) {
        const MapPoint p = place(i.offset, i.nm);
        if (std::isfinite(p.x) && std::isfinite(p.y)) traffic_symbol(a, i.cls, i.hundreds, i.vs, float(p.x), float(p.y));
    }
}

}  // namespace

// Writes hours, minutes and tenths of a minute, or dashes for a negative prediction. A clock time
// of 45296 seconds is 12 hours, 34 minutes and 56 seconds, and 56 / 6 gives 9 tenths, so the text
// is 1234.9. The tenths are cut, not rounded.
void pfd_map_eta_text(int64_t now_seconds, int32_t predicted_time, char* out, int32_t size) {
    if (predicted_time < 0) {
        std::snprintf(out, size_t(size), "------");
        return;
    }
    const int64_t t = nd::route_clock_seconds(now_seconds + predicted_time);
    const int64_t h = t / 3600, m = (t - h * 3600) / 60, tenths = (t - h * 3600 - m * 60) / 6;
    std::snprintf(out, size_t(size), "%02d%02d.%d", int(h), int(m), int(tenths));
}

// Draws the whole map area on the PFD's surface through a second kit of its own, and leaves the
// PFD kit's scale in force afterwards.
void pfd_draw_map_area(PfdKit& k, const PfdSources& p) {
    {
        DuDrawKit kit(k.g, k.unit, 0);
        LatLon pos = g_position;
        // The values are matched to Area's fields by position, so a field added or moved there has
        // to be added or moved here as well.
        const Area a{kit, k.g, k.unit, p.s1, p.s2, p.s3, p.half, p.format, p.fmc_side, k.x0, k.x0 + 230.0f, 480.0f,
                     120.0f, g_map_heading[p.s1], nd_heading_up(p.s1, NdMode::kMap), p.irs_mode, g_irs_test_state[p.s3],
                     latlon_valid(&pos)};
        pws_icon(a);
        windshear_text(a);
        if (a.irs_mode == IrsState::kNavigating && a.adiru != IrsTestState::kFaultLights) track_line(a);
        range_arcs(a);
        if (a.irs_mode != IrsState::kOff) heading_pointer(a);
        // The heading pointer is already drawn, so the sector limits only the compass and the
        // selected heading marker.
        a.compass_clip();
        if (a.irs_mode != IrsState::kOff) compass(a);
        if (a.irs_mode == IrsState::kNavigating) selected_heading_marker(a);
        gfx::reset_clip(a.g);
        aircraft_symbol(a);
        a.map_clip();
        bool excess = false;
        // Only the navigation symbols give way to the flag. The texts, traffic and route that
        // follow test their own conditions.
        if (map_unavailable(a)) {
            map_flag(a);
        } else {
            Symbols s(a);
            // Far navaids are taken only up to 360 units from the left edge, near ones up to 475.
            // All lists share one count, so the far navaids use up the limit first.
            s.navaids(g_nd_far_navaids, 360);
            s.navaids(g_nd_near_navaids, 475);
            s.waypoints();
            s.airports();
            excess = s.limit_hit();
        }
        gfx::reset_clip(a.g);
        if (excess) a.text("EXCESS DATA", 9.5f, a.ox + 7, 395, gfx::kAlignLeftTop, kPalAmber);
        selected_heading_readout(a);
        active_waypoint(a);
        map_options(a);
        tcas_rows(a);
        tcas_test_pattern(a);
        terrain_rows(a);
        radar_rows(a);
        traffic_flag(a);
        // Without a finite altitude of its own the aircraft can't compare levels, so both traffic
        // functions are skipped.
        const double own = tok(kTokAltitude);
        if (std::isfinite(own)) advisory_list(a, own);
        // Traffic symbols and the route are cut at the map window. The status texts before them
        // were drawn without a clip.
        a.map_clip();
        if (std::isfinite(own)) traffic_symbols(a, own);
        route(a);
        gfx::reset_clip(a.g);
        // The pointers span the full compass circle, and this clip hides the part that would reach
        // below the sector.
        a.compass_clip();
        bearing_pointers(a);
        gfx::reset_clip(a.g);
    }
    // The inner kit is gone by now, and the transform it leaves behind is replaced with the PFD
    // kit's own scale for the elements that follow.
    k.rescale();
}
