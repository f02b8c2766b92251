/*
 * Turns the route lists, their waypoints, the vertical-profile markers and the end runways into a
 * flat list of screen-space items, then paints that list in a separate pass. route_scene_collect
 * does the first half under g_state_mutex: a Collector walks the shared route records, projects
 * positions and appends RouteItems. route_scene_draw does the second half from the items alone, in
 * vector order, so whatever was appended later lies on top. The meaning of an item's v[] values is
 * a private agreement between the Collector method that fills them and the matching case in
 * route_scene_draw; change both together. collect_route and draw_route wrap the two halves for the
 * ND behind one visibility test.
 */
#include "displays/nd/nd_route.h"
#include "cdu/keys/cdu_selections.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "base/geodesy.h"
#include "base/state_lock.h"
#include "cdu/screen/cdu_screen.h"
#include "controls/mcp/efis_panel_records.h"
#include "displays/efis_selections.h"
#include "displays/map_geometry.h"
#include "displays/nd/nd_draw_inputs.h"
#include "displays/nd/nd_frame.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/route_markers.h"
#include "fmc/path/path_projection.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "navdb/procedures.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"

namespace gfx = plat::gfx;

namespace nd {

const RouteLook kNdRouteLook{1.0f, 10.8f, 12.0f, true, true, 0.0};
// The last value is a fixed runway half-width, 20 / 120 * 4 = about 0.667 nm, of the same form as
// the one runway() computes. The 0.0 in the ND look makes runway() derive it from the displayed
// range instead.
const RouteLook kPfdRouteLook{0.8f, 9.5f, 10.0f, false, false, 20.0 / 120.0 * 4.0};

namespace {

// Compared with radial4 of the list's FROM leg; on a match, one_list asks for the first leg's
// first element to be extended.
constexpr int32_t kPlacedBehind = -123;
// Compared with the code of the second element of a pair and passed to the clip as its last flag.
constexpr int32_t kRunsToEdge = 16;
constexpr float kRouteWidth = 2.0f, kThinWidth = 1.75f;
constexpr double kCentreLineNm = 14.2;

struct Pen {
    uint8_t colour, pattern;
};

// Even slots belong to the routes and the odd slot after each to its modification: an odd list
// gives 2 below kRte1Mod and 3 from it upward. Clearing the low bit of a modification's slot
// therefore finds its own route's slot.
int32_t offset_slot(int32_t list) { return (list % 2) * 2 + (list >= kRte1Mod ? 1 : 0); }

// In a modification list, unmarked legs get no waypoint label at all, and their path is drawn only
// when the route offset has changed.
bool mod_marked(const FlightPlanLeg* leg) { return leg->mod_inserted || leg->mod_alt; }

// Lives for one gathering. It keeps references to the view and look and a pointer to the output,
// so all three must outlive it, and the caller must hold g_state_mutex because the leg lists are
// walked in place.
class Collector {
public:
    Collector(const RouteView& v, const RouteLook& l, std::vector<RouteItem>* out) : view_(v), look_(l), out_(out) {
        projection_.project = project;
        projection_.nm_to_pixels = nm_to_pixels;
        // The point cache outlives the object and is keyed by position alone. Without this reset,
        // a gathering for another panel, half or format on the same thread could pick up screen
        // points from the previous one.
        for (Projected& r : recent_) r = {LatLon{kUnsetCoord, kUnsetCoord}, {}};
    }

    void lists() {
        int32_t slots[4];
        // Only panel 1 reads the second CDU's choice; every other panel value falls back to the
        // first.
        const int32_t cdu = view_.panel == 1 ? 1 : 0;
        route_slot_lists(g_active_route, g_rte_shows_rte1[cdu] != 0, g_rte1_mod_pending != 0, g_rte2_mod_pending != 0,
                         slots);
        for (int32_t list : slots)
            if (list >= 0) one_list(list);
    }

    void markers() {
        if (look_.step_climbs)
            for (const RouteMarker& m : g_step_climb_markers) marker(m.position, "S/C");
        marker(g_dest_marker.position, "E/D");
        marker(g_td_marker.position, "T/D");
        marker(g_tc_marker.position, "T/C");
        // The count is shared state, so it is limited to 0..kRouteMarkerListSize before it is used
        // as a loop bound.
        const int32_t n = g_speed_marker_count < 0 ? 0 : g_speed_marker_count > kRouteMarkerListSize
                                                             ? kRouteMarkerListSize
                                                             : g_speed_marker_count;
        // At most one entry is drawn: the first with something valid to show. An entry of kind 2
        // may give two circles, one at each end, and is still used when only its end position is
        // valid. Entries with nothing valid are passed over.
        for (int32_t i = 0; i < n; ++i) {
            const RouteMarker& m = g_speed_markers[i];
            const bool first = m.valid && latlon_valid(&m.position);
            if (first) marker(m.position, m.kind == 2 ? "" : "DECEL");
            if (m.kind == 2 && m.valid && latlon_valid(&m.end_position)) {
                marker(m.end_position, "");
                break;
            }
            if (first) break;
        }
    }

    // With airport_ranges set, range values 0 to 2 draw nothing, 3 to 6 draw the runway and 7
    // upward the airport symbol. Without it the runway is drawn at every range. Records of kind 0
    // are skipped.
    void route_ends() {
        const int32_t range = efis_nd_range(view_.panel);
        for (int32_t slot : {0, 2}) {
            const RouteRunwayData& origin = g_origin_runway_data[slot];
            const RouteRunwayData& dest = g_dest_runway_data[slot];
            for (const RouteRunwayData* d : {&origin, &dest}) {
                if (d->kind == 0) continue;
                if (look_.airport_ranges && range >= 7) airport(*d);
                else if (!look_.airport_ranges || range >= 3) runway(*d);
            }
        }
    }

private:
    const RouteView& view_;
    const RouteLook& look_;
    std::vector<RouteItem>* out_;
    PathProjection projection_{};
    // Read once, so that all the predicted times in one scene are counted from the same moment.
    int64_t now_ = route_utc_now();

    // Each element's end starts the next element and the next leg: the last two points are kept, the
    // projection being the same for the whole gathering.
    struct Projected {
        LatLon at;
        ScreenPoint p;
    };
    // Static because project() is handed to the path projection as a plain function; thread_local
    // so that gatherings on different threads do not overwrite each other's points.
    static inline thread_local Projected recent_[2];
    static inline thread_local int32_t recent_next_ = 0;
    static ScreenPoint project(int32_t unit, int32_t side, int32_t half, int32_t format, LatLon p) {
        // The match is exact, which suits a point shared by two elements. A NaN coordinate never
        // equals itself, so it always takes the full projection.
        for (const Projected& r : recent_)
            if (r.at.lat == p.lat && r.at.lon == p.lon) return r.p;
        const MapPoint m = nd_project_position_plan(unit, side, half, format, p);
        // The index flips between 0 and 1, so the older of the two points is the one replaced.
        recent_[recent_next_] = {p, {m.x, m.y}};
        recent_next_ ^= 1;
        return {m.x, m.y};
    }
    static double nm_to_pixels(int32_t unit, double nm, int32_t side, int32_t format) {
        return nd_nm_to_pixels(unit, nm, side, format);
    }
    MapPoint place(LatLon p) const {
        const ScreenPoint s = project(view_.unit, view_.panel, view_.half, view_.format, p);
        return {s.x, s.y};
    }

    // Non-finite points are rejected first, on both paths. The PFD window uses fixed bounds, moved
    // sideways by x_offset, and ignores half_size; with an offset of 100, x may run from 90 to
    // 575.
    bool shown(const MapPoint& p, double half_size) const {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        if (view_.pfd_window)
            return p.y >= 350.0 && p.y <= 535.0 && p.x >= view_.x_offset - 10.0 && p.x <= view_.x_offset + 475.0;
        return point_on_canvas(&p, half_size);
    }

    // The reference points into the vector and is invalidated when a later push_back reallocates,
    // so fill the item in before adding another.
    RouteItem& add(RouteItem::Kind kind, uint8_t colour, uint8_t pattern, float width) {
        out_->push_back(RouteItem{kind, colour, pattern, width, {}, 0, {}});
        return out_->back();
    }
    void line(MapPoint p, MapPoint q, uint8_t colour, uint8_t pattern, float width) {
        RouteItem& it = add(RouteItem::kLine, colour, pattern, width);
        it.v[0] = float(p.x), it.v[1] = float(p.y), it.v[2] = float(q.x), it.v[3] = float(q.y);
    }
    void text(const char* s, float x, float y, int32_t align, uint8_t colour) {
        if (!s[0]) return;
        RouteItem& it = add(RouteItem::kText, colour, 0, 0.0f);
        it.v[0] = x, it.v[1] = y;
        it.align = align;
        // The item keeps what fits of the text (every label the map draws does).
        const size_t n = strnlen(s, sizeof it.text - 1);
        std::memcpy(it.text, s, n);
        it.text[n] = '\0';
    }
    // v[2] holds a diameter here, whereas leg_path stores a radius there for arcs.
    void circle(MapPoint p, float diameter, uint8_t colour, float width) {
        RouteItem& it = add(RouteItem::kCircle, colour, kPatternSolid, width);
        it.v[0] = float(p.x), it.v[1] = float(p.y), it.v[2] = diameter;
    }

    // The element pairs of one leg in one set, through the display's projection and the frame's clip.
    void leg_path(const FlightPlanLeg* leg, int32_t set, Pen pen, bool extend_first) {
        // Elements are used in overlapping pairs, so 4 of them give 3 pieces and 0 or 1 give none.
        // The limit of 6 keeps a bad count from running the index past 5.
        const int32_t n = leg->segment_count[set] < 0 ? 0 : leg->segment_count[set] > 6 ? 6 : leg->segment_count[set];
        for (int32_t i = 0; i + 1 < n; ++i) {
            const PathSegment& a = leg->segments[set][i];
            const PathSegment& b = leg->segments[set][i + 1];
            LatLon end{a.lat, a.lon};
            // An invalid start drops only this pair; the following pairs are still tried.
            if (!latlon_valid(&end)) continue;
            ScreenPoint s{}, e{}, c{};
            double start = 0, sweep = 0, radius = 0;
            const int32_t r = path_segment_to_screen(projection_, view_.unit, view_.panel, view_.half, view_.format, a,
                                                     b, &s, &e, &c, &start, &sweep, &radius);
            // A result of 2 is an arc and 1 a straight line; anything else draws nothing.
            if (r == 2) {
                const MapPoint centre{c.x, c.y};
                // The radius serves as the half size, so an arc is kept while its full circle
                // could reach the canvas, even if the centre lies outside. Arcs are not clipped
                // here, unlike lines.
                if (!point_on_canvas(&centre, radius) || !std::isfinite(radius)) continue;
                RouteItem& it = add(RouteItem::kArc, pen.colour, pen.pattern, kRouteWidth);
                it.v[0] = float(c.x), it.v[1] = float(c.y), it.v[2] = float(radius), it.v[3] = float(start),
                it.v[4] = float(sweep);
            } else if (r == 1) {
                MapPoint p{s.x, s.y}, q{e.x, e.y};
                if (clip_segment_to_canvas(&p, &q, extend_first && i == 0, b.code == kRunsToEdge))
                    line(p, q, pen.colour, pen.pattern, kRouteWidth);
            }
        }
    }

    // Modifications are tested first, so g_rte_activate_pending is indexed only by lists below
    // kRte1Mod. An active route with an activation pending is drawn like an inactive one.
    Pen list_pen(int32_t list) const {
        if (list >= kRte1Mod) return {kPalWhite, kPattern4_3};
        const bool active = g_active_route == list + 1 && !g_rte_activate_pending[list];
        return active ? Pen{kPalMagenta, kPatternSolid} : Pen{kPalCyan, kPattern8_3};
    }

    void one_list(int32_t list) {
        const bool mod = list >= kRte1Mod;
        const int32_t slot = offset_slot(list), own = slot & ~1;
        // A new offset moves the whole path, so every leg of the modification is drawn, marked or
        // not. With 5 in the modification's slot and 0 in the route's own this is true; with 0 in
        // the modification's slot it is false, whatever the route has.
        const bool offset_changed = mod && g_route_offset[slot] != 0.0 && g_route_offset[slot] != g_route_offset[own];
        // A modification draws no FROM leg of its own, though the test for extending the first leg
        // below still looks at that list's FROM leg.
        const FlightPlanLeg* from = mod ? nullptr : g_from_legs[list];
        const bool behind = g_from_legs[list] && g_from_legs[list]->radial4 == kPlacedBehind;
        // Set 0 is the route itself and set 1 the path used when an offset is present, which gets
        // its own dash pattern. Without an offset the loop ends after set 0.
        for (int32_t set = 0; set < 2; ++set) {
            if (set == 1 && g_route_offset[slot] == 0.0) break;
            Pen pen = list_pen(list);
            if (set == 1) pen.pattern = kPattern10_3_3_3;
            if (view_.lines && from) {
                LatLon at{from->lat, from->lon};
                if (latlon_valid(&at)) leg_path(from, set, pen, false);
            }
            bool missed = false;
            bool first = true;
            for (const FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next) {
                const bool draw = !mod || mod_marked(leg) || offset_changed;
                if (draw && view_.lines) {
                    Pen p = pen;
                    if (missed) p = {kPalCyan, set == 1 ? uint8_t(kPattern10_3_3_3) : uint8_t(kPattern7_2)};
                    leg_path(leg, set, p, first && behind);
                    // Set after the leg is drawn, so the leg with map 1 keeps the route's pen and
                    // the change to cyan starts with the next one. The flag is cleared again for
                    // the second set.
                    if (g_options.GoAroundRouteLine && leg->map == 1) missed = true;
                }
                first = false;
            }
        }
        if (view_.lines) labels(list, from);
    }

    // Waypoints from the last to the first, so that earlier ones are drawn over later ones; the FROM leg first.
    void labels(int32_t list, const FlightPlanLeg* from) {
        if (from) waypoint(list, from, true);
        const FlightPlanLeg* last = g_route_heads[list];
        while (last && last->next) last = last->next;
        for (const FlightPlanLeg* leg = last; leg; leg = leg->prev) waypoint(list, leg, false);
    }

    void waypoint(int32_t list, const FlightPlanLeg* leg, bool is_from) {
        const bool mod = list >= kRte1Mod;
        if (mod && !mod_marked(leg)) return;
        char name[16];
        narrow_text(leg->name1, name, sizeof name);
        // A conditional point gets a circle instead of a star. A vector has no label or symbol,
        // and an altitude condition replaces the stored name with the altitude in brackets, such
        // as (3000FT) when it formats as 3000.
        const bool conditional = name[0] == '(' || leg->condition_point;
        if (conditional && leg->condition == LabelKind::kVector) return;
        char label[24];
        if (conditional && leg->condition == LabelKind::kAltitude) {
            char alt[16];
            format_altitude_fl(leg->condition_alt, alt, sizeof alt, 0);
            std::snprintf(label, sizeof label, "(%sFT)", alt);
        } else {
            std::snprintf(label, sizeof label, "%s", name);
        }
        LatLon at{leg->lat, leg->lon};
        if (!label[0] || !latlon_valid(&at)) return;
        const MapPoint p = place(at);
        const float s = look_.scale;
        if (!shown(p, 10.0 * s)) return;
        // Only the first leg of the active route is magenta, and not while an activation is
        // pending. The FROM leg stays white.
        const bool magenta = !is_from && g_active_route == list + 1 && leg == g_route_heads[list] &&
                             !g_rte_activate_pending[list];
        const uint8_t colour = magenta ? kPalMagenta : kPalWhite;
        if (conditional) {
            circle(p, 8.0f * s, colour, kThinWidth);
        } else {
            RouteItem& it = add(RouteItem::kStar, colour, kPatternSolid, kThinWidth);
            it.v[0] = float(p.x), it.v[1] = float(p.y), it.v[2] = s;
        }
        const float x = float(p.x) + 6.0f * s;
        float y = float(p.y) + 6.0f * s;
        text(label, x, y, gfx::kAlignLeftTop, colour);
        const bool data = (view_.panel == 1 ? EFIS_2_ND_DATA : EFIS_1_ND_DATA) != 0;
        // The magenta waypoint shows its constraint even with the data switch off; the others need
        // the switch.
        if (leg->alt_kind != AltitudeConstraint::kNone && leg->condition_point != 1 && (magenta || data)) {
            char constraint[40];
            constraint_text(leg, constraint, sizeof constraint);
            if (constraint[0]) {
                // y moves down only when a constraint is written, so the time below closes up to
                // the name when there is none.
                y += 12.0f * s;
                text(constraint, x, y, gfx::kAlignLeftTop, colour);
            }
        }
        if (data) {
            char time[12];
            if (leg->pred_time < 0) {
                std::snprintf(time, sizeof time, "----z");
            } else {
                // For a waypoint ahead pred_time is seconds from now, while for the FROM leg it is
                // already a clock time. At 23:30 (84600) with 3600 to go, the sum 88200 wraps to
                // 1800 and prints 0030z.
                const int64_t t = route_clock_seconds(int64_t{leg->pred_time} + (is_from ? 0 : now_));
                const int64_t h = t / 3600, m = (t - h * 3600) / 60;
                std::snprintf(time, sizeof time, "%02d%02dz", int(h), int(m));
            }
            y += look_.time_dy;
            text(time, x, y, gfx::kAlignLeftTop, colour);
        }
    }

    // alt1 is the upper limit and alt2 the lower, so an at-or-above constraint reads alt2 while
    // the other single-value kinds read alt1. Kinds not listed give an empty string, which the
    // caller takes as no line at all.
    static void constraint_text(const FlightPlanLeg* leg, char* out, size_t size) {
        const int32_t level = leg->flt_phase == LegPhase::kDescent || leg->waypoint_type >= WaypointType::kStar ? 1 : 0;
        char upper[16], lower[16];
        format_altitude_fl(leg->alt1, upper, sizeof upper, level);
        format_altitude_fl(leg->alt2, lower, sizeof lower, level);
        switch (leg->alt_kind) {
            case AltitudeConstraint::kAtOrBelow: std::snprintf(out, size, "%sB", upper); break;
            case AltitudeConstraint::kAtOrAbove: std::snprintf(out, size, "%sA", lower); break;
            case AltitudeConstraint::kAt: std::snprintf(out, size, "%s", upper); break;
            case AltitudeConstraint::kS: std::snprintf(out, size, "%sS", upper); break;
            case AltitudeConstraint::kWindow:
                // The limit written first depends on the phase. If the limits format as 12000 and
                // 10000, cruise and later give 12000B10000A, and earlier phases 10000A12000B.
                if (leg->flt_phase >= LegPhase::kCruise) std::snprintf(out, size, "%sB%sA", upper, lower);
                else std::snprintf(out, size, "%sA%sB", lower, upper);
                break;
            default: out[0] = '\0';
        }
    }

    void marker(const LatLon& at, const char* name) {
        if (!latlon_valid(&at)) return;
        const MapPoint p = place(at);
        const float s = look_.scale;
        // The half size is half of the circle's diameter of 8, at the same scale.
        if (!shown(p, 4.0 * s)) return;
        circle(p, 8.0f * s, kPalGreen, kThinWidth);
        text(name, float(p.x) + 8.0f * s, float(p.y) + 1.0f * s, gfx::kAlignLeftMiddle, kPalGreen);
    }

    void airport(const RouteRunwayData& d) {
        LatLon at{d.airport_lat, d.airport_lon};
        if (!latlon_valid(&at)) return;
        const MapPoint p = place(at);
        if (!shown(p, 20.0)) return;
        circle(p, 14.0f, kPalWhite, kThinWidth);
        line(p, MapPoint{p.x + 20.0, p.y - 15.0}, kPalWhite, kPatternSolid, kThinWidth);
        char ident[16], runway[16];
        narrow_text(d.runway.airport_ident, ident, sizeof ident);
        narrow_text(d.runway.designator, runway, sizeof runway);
        text(ident, float(p.x) + 10.0f, float(p.y) + 10.0f, gfx::kAlignLeftTop, kPalWhite);
        text(runway, float(p.x) + 10.0f, float(p.y) + 22.0f, gfx::kAlignLeftTop, kPalWhite);
    }

    // Both ends are projected before clipping, so a line whose ends are off the canvas can still
    // show the part that crosses it.
    void clipped(LatLon a, LatLon b, uint8_t pattern) {
        MapPoint p = place(a), q = place(b);
        if (clip_segment_to_canvas(&p, &q, false, false)) line(p, q, kPalWhite, pattern, kThinWidth);
    }

    void runway(const RouteRunwayData& d) {
        const LatLon t = d.runway.threshold;
        if (!latlon_valid(&t)) return;
        double w = look_.runway_width_nm;
        if (w <= 0.0) {
            // Converts 4 units of the layout radius into miles, so the runway's sides keep the
            // same spacing on screen at each range: 40 nm over a radius of 400 gives 0.4 nm to
            // each side.
            const double radius = nd_layout_value(efis_nd_mode(view_.panel), view_.format, efis_nd_centred(view_.panel),
                                                  efis_nd_vsd(view_.panel), 0, kLayoutRadius);
            w = nd_range_nm(view_.panel, 1, 0) / radius * 4.0;
        }
        // Takes the magnetic variation at the threshold out of the stored heading, giving the
        // course used for all the great-circle steps below.
        const double course = double(d.runway.heading) - magvar_at(&t);
        // Feet to kilometres to nautical miles: 10000 ft is 3.048 km, or about 1.646 nm.
        const double length = double(d.runway.length_ft) * 0.3048 / 1000.0 / 1.852;
        if (!std::isfinite(course) || !std::isfinite(length)) return;
        const LatLon p1 = gc_destination(&t, course - 90.0, w), p2 = gc_destination(&t, course + 90.0, w);
        clipped(p1, gc_destination(&p1, course, length), kPatternSolid);
        clipped(p2, gc_destination(&p2, course, length), kPatternSolid);
        const LatLon end = gc_destination(&t, course, length);
        // The dashed centre line runs 14.2 nm back from the threshold and 14.2 nm on from the far
        // end, leaving the runway itself between its two side lines.
        clipped(t, gc_destination(&t, course - 180.0, kCentreLineNm), kPattern5_5);
        clipped(end, gc_destination(&end, course, kCentreLineNm), kPattern5_5);
        char runway[16];
        narrow_text(d.runway.designator, runway, sizeof runway);
        // The designator sits to the left of the threshold as seen along the course, five
        // half-widths out. It gets only a finite check, not the shown() test.
        const MapPoint at = place(gc_destination(&t, course - 90.0, 5.0 * w));
        if (std::isfinite(at.x) && std::isfinite(at.y))
            text(runway, float(at.x), float(at.y), gfx::kAlignCentre, kPalWhite);
    }
};

constexpr float kDashes8_3[] = {8, 3}, kDashes4_3[] = {4, 3}, kDashes10_3_3_3[] = {10, 3, 3, 3}, kDashes7_2[] = {7, 2},
                kDashes5_5[] = {5, 5};

// The pens one scene draws with, made on first use.
class PenSet {
public:
    explicit PenSet(DuDrawKit& kit) : kit_(kit) {}
    ~PenSet() {
        for (const Slot& s : slots_)
            if (s.pen) gfx::pen_delete(s.pen);
    }
    // The set owns its pens and deletes them in the destructor, so a copy would delete the same
    // handles twice.
    PenSet(const PenSet&) = delete;
    PenSet& operator=(const PenSet&) = delete;

    // The returned pen still belongs to the set: callers must not delete it or keep it after the
    // set is gone. Widths are compared exactly, which works because the collector uses a few fixed
    // constants.
    gfx::Pen pen(uint8_t colour, uint8_t pattern, float width) {
        for (const Slot& s : slots_)
            if (s.pen && s.colour == colour && s.pattern == pattern && s.width == width) return s.pen;
        gfx::Pen p = gfx::pen_create(kit_.colour(colour), width);
        switch (pattern) {
            case kPattern8_3: gfx::pen_set_dash(p, kDashes8_3, 2); break;
            case kPattern4_3: gfx::pen_set_dash(p, kDashes4_3, 2); break;
            case kPattern10_3_3_3: gfx::pen_set_dash(p, kDashes10_3_3_3, 4); break;
            case kPattern7_2: gfx::pen_set_dash(p, kDashes7_2, 2); break;
            case kPattern5_5: gfx::pen_set_dash(p, kDashes5_5, 2); break;
            default: break;
        }
        // Slots fill from the front and are never emptied, so slot 0 holds a pen whenever the
        // search for a free one fails.
        for (Slot& s : slots_)
            if (!s.pen) {
                s = {colour, pattern, width, p};
                return p;
            }
        gfx::pen_delete(p);   // every pen the layer names fits; a stranger draws with the first
        return slots_[0].pen;
    }

private:
    struct Slot {
        uint8_t colour, pattern;
        float width;
        gfx::Pen pen;
    };
    DuDrawKit& kit_;
    Slot slots_[24] = {};
};

}  // namespace

// Unused entries stay -1 and are skipped by the caller. The order is the drawing order: when the
// CDU shows the inactive route, the active route's lists come first and the shown route lies over
// them.
void route_slot_lists(int32_t active, bool shows_rte1, bool rte1_mod, bool rte2_mod, int32_t out[4]) {
    for (int i = 0; i < 4; ++i) out[i] = -1;
    if (shows_rte1 && active == 2) {
        out[0] = rte2_mod ? kRte2Mod : -1;
        out[1] = kRte2;
        out[2] = kRte1Mod;
        out[3] = kRte1;
    } else if (!shows_rte1 && active == 1) {
        out[0] = rte1_mod ? kRte1Mod : -1;
        out[1] = kRte1;
        out[3] = kRte2;
    } else if (shows_rte1) {
        // The CDU shows the active route, or no route is active; only the shown route is listed.
        // Its modification is added only if the route is active, so with active 0 a pending
        // modification is left out.
        out[0] = active == 1 && rte1_mod ? kRte1Mod : -1;
        out[1] = kRte1;
    } else {
        out[0] = active == 2 && rte2_mod ? kRte2Mod : -1;
        out[1] = kRte2;
    }
}

// Wraps into 1..86400 rather than 0..86399, so midnight reached from below stays 86400 and prints
// as 2400, while 86401 becomes 1. Zero stays 0, and negative input becomes 0.
int64_t route_clock_seconds(int64_t t) {
    if (t > 86400) t = (t - 1) % 86400 + 1;
    return t < 0 ? 0 : t;
}

int64_t route_utc_now() {
    const double h = tok(kTokZuluHour), m = tok(kTokZuluMinute), s = tok(kTokZuluSecond);
    if (!std::isfinite(h) || !std::isfinite(m) || !std::isfinite(s)) return 0;
    // Limiting before the cast matters, since converting a double that does not fit an int64_t is
    // undefined. Fractions are cut off: 12 h 30 min 15.9 s gives 45015.
    const auto whole = [](double v) { return v < 0.0 ? 0 : v > 100000.0 ? 100000 : int64_t(v); };
    return whole(h) * 3600 + whole(m) * 60 + whole(s);
}

void route_scene_collect(const RouteView& view, const RouteLook& look, std::vector<RouteItem>* scene) {
    scene->clear();
    // Taken before the Collector is built and held until the last item is appended, because legs
    // are followed through raw pointers that must not change midway.
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    Collector c(view, look, scene);
    if (view.lines) c.lists();
    if (view.extras) {
        c.markers();
        c.route_ends();
    }
}

// Pass the same look that was used for collecting: positions and line spacing were fixed from it
// then, and only the font size is taken from it here.
void route_scene_draw(DuDrawKit& kit, const std::vector<RouteItem>& scene, const RouteLook& look) {
    PenSet pens(kit);
    gfx::Graphics g = kit.g;
    gfx::Font font = kit.font(look.em);
    for (const RouteItem& it : scene) {
        const float* v = it.v;
        switch (it.kind) {
            case RouteItem::kLine: gfx::draw_line(g, pens.pen(it.colour, it.pattern, it.width), v[0], v[1], v[2], v[3]); break;
            case RouteItem::kArc:
                // draw_arc wants the bounding box, so centre (300, 400) with radius 50 becomes
                // corner (250, 350) and sides of 100. The circle case below halves v[2] instead,
                // because there it is a diameter.
                gfx::draw_arc(g, pens.pen(it.colour, it.pattern, it.width), v[0] - v[2], v[1] - v[2], 2 * v[2], 2 * v[2],
                              v[3], v[4]);
                break;
            case RouteItem::kCircle:
                gfx::draw_ellipse(g, pens.pen(it.colour, kPatternSolid, it.width), v[0] - v[2] / 2, v[1] - v[2] / 2, v[2],
                                  v[2]);
                break;
            case RouteItem::kStar: {
                // Four tips at 10 times the scale alternate with inner corners at 2.25 times; the
                // tip length matches the half size that waypoint() passes to shown().
                const float x = v[0], y = v[1], a = 10.0f * v[2], b = 2.25f * v[2];
                const gfx::PointF star[8] = {{x, y - a}, {x + b, y - b}, {x + a, y}, {x + b, y + b},
                                             {x, y + a}, {x - b, y + b}, {x - a, y}, {x - b, y - b}};
                gfx::draw_polygon(g, pens.pen(it.colour, kPatternSolid, it.width), star, 8);
                break;
            }
            case RouteItem::kText: gfx::draw_string(g, it.text, font, v[0], v[1], it.align, kit.brush(it.colour)); break;
        }
    }
}

namespace {

// The failure flags are a parameter because the two callers use different sources: the live state
// when collecting, the frame's inputs when drawing. fmc_right chooses which flag counts.
bool route_shown(const Frame& f, const uint8_t (&fmc_failed)[2]) {
    return !fmc_failed[f.fmc_right ? 1 : 0] && (f.mode == NdMode::kMap || f.mode == NdMode::kPlan) &&
           f.irs_mode == IrsState::kNavigating && f.adiru != IrsTestState::kFaultLights;
}

}  // namespace

// The scene is cleared before the test, so a hidden route leaves an empty list and not the
// previous one.
void collect_route(const Frame& f, std::vector<RouteItem>* scene) {
    scene->clear();
    if (!route_shown(f, g_fmc_failed)) return;
    const RouteView view{f.unit, f.panel, f.irs, f.half, f.format, true, true, false, 0.0f};
    route_scene_collect(view, kNdRouteLook, scene);
}

// The test is repeated with the flags in f.in, so a scene that was already collected is not
// painted once those flags or the frame's modes rule it out.
void draw_route(Frame& f) {
    if (!route_shown(f, f.in->g_fmc_failed)) return;
    route_scene_draw(*f.kit, f.in->route, kNdRouteLook);
}

}  // namespace nd
