// The ND's background map: the MAP flag when no map can be drawn, the navaids with the tuned ones in green,
// the waypoints, the airports, the TCAS range ring and EXCESS DATA once the symbol limit is reached.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "controls/mcp/efis_panel_records.h"
#include "controls/panel_switches.h"
#include "displays/du_radio_texts.h"
#include "displays/map_geometry.h"
#include "displays/nd/nd_draw_inputs.h"
#include "displays/nd/nd_map.h"
#include "fmc/core/fmc_cdu.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "systems/nd_nearby.h"

namespace gfx = plat::gfx;

namespace nd {

namespace {

// Navaids, waypoints and airports share this one budget. A tuned navaid is drawn even when the
// budget is used up, so the count can pass 256 and tests must use >= rather than ==.
constexpr int32_t kSymbolLimit = 256;

// A side's tuned station as the symbols compare it: empty texts when the receiver gives none.
struct Tuned {
    char freq[16];
    char ident[16];   // filled only while the receiver receives the station
};

Tuned tuned_station(const DrawInputs& in, int32_t side) {
    Tuned t{};
    // The source switch can give both sides the same receiver, so the two Tuned entries may be
    // equal.
    const int32_t n = map_receiver(in, side);
    // Failed or without power: nothing is tuned on this side.
    if (in.g_vor_status[n] == 0 || in.g_vor_status[n] == 1) return t;
    // The frequency is filled even without a signal; tuned_side() needs it to match a low station
    // whose ident has not been received.
    du_nav_freq_text(du_token_word(in.tok(n == 0 ? kTokNav1Frequency : kTokNav2Frequency)), t.freq, sizeof t.freq);
    const double signal = in.tok(n == 0 ? kTokNav1Signal : kTokNav2Signal);
    if (signal != 0.0 && in.g_vor_status[n] == 3 && in.g_vor_test_timer[n] < 1) {
        std::memcpy(t.ident, in.nav[n].ident, sizeof t.ident);
    }
    return t;
}

// The list's texts may fill their fields: compare and draw them bounded.
template <size_t N>
void field_text(const char (&field)[N], char* out, size_t size) {
    // One byte more than the field: a name that fills all N characters has no terminator of its
    // own, and narrow_text() would read on past it.
    char copy[N + 1];
    std::memcpy(copy, field, N);
    copy[N] = '\0';
    narrow_text(copy, out, int32_t(size));
}

bool same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Panel 0 reads the captain's switch, every other panel number the first officer's.
bool selected(int32_t panel, uint8_t captain, uint8_t first_officer) {
    return (panel == 0 ? captain : first_officer) != 0;
}

// One failed condition is enough. The FMC tested is the one this display is fed from, so a failure
// of the other one leaves the map up.
bool map_unavailable(const Frame& f) {
    const DrawInputs& in = *f.in;
    LatLon pos = in.g_position;
    return f.irs_mode != IrsState::kNavigating || !latlon_valid(&pos) || f.adiru == IrsTestState::kFaultLights ||
           in.g_fmc_failed[f.fmc_right ? 1 : 0];
}

// In MAP the flag sits above the centre point, 22 units on the centred display and 122 on the
// others; in PLAN it sits on the centre itself, and in the remaining modes nothing is drawn.
void map_flag(const Frame& f) {
    float dy = 0.0f;
    if (f.mode == NdMode::kMap) dy = f.kind == kKindCentred ? -22.0f : -122.0f;
    else if (f.mode != NdMode::kPlan) return;
    f.fill_rect(kPalBackground, f.cx - 15, f.cy + dy - 10, 29, 17);
    f.rect(kPalAmber, f.cx - 15, f.cy + dy - 10, 29, 17);
    f.text("MAP", 12.6f, f.cx, f.cy + dy, gfx::kAlignCentre, kPalAmber);
}

class SymbolPass {
public:
    // The tuned stations, the STA selection and the latitude reach are worked out once here
    // because navaid() and visible() use them for each list entry.
    SymbolPass(Frame& f) : f_(f), in(*f.in) {
        for (int side = 0; side < 2; ++side) tuned_[side] = tuned_station(in, side);
        sta_ = selected(f.panel, in.EFIS_1_ND_STA, in.EFIS_2_ND_STA);
        reach_lat_ = map_reach_degrees();
    }

    void navaids(const ListCopy<NavaidRecord>& list, bool low) {
        const int32_t n = bounded(list.count);
        for (int32_t i = 0; i < n; ++i) navaid(list.entries[i], low);
    }

    // The limit is tested before every entry, since each symbol drawn raises the count. Fixes come
    // first, so they take what is left of the budget ahead of the navaids of class N.
    void waypoints() {
        if (!selected(f_.panel, in.EFIS_1_ND_WPT, in.EFIS_2_ND_WPT) || f_.range > 6 || limit_hit()) return;
        const int32_t fixes = bounded(in.fixes.count);
        for (int32_t i = 0; i < fixes && !limit_hit(); ++i) waypoint(in.fixes.entries[i].ident, in.fixes.entries[i].position);
        for (const ListCopy<NavaidRecord>* list : {&in.far_navaids, &in.near_navaids}) {
            const int32_t n = bounded(list->count);
            for (int32_t i = 0; i < n && !limit_hit(); ++i) {
                const NavaidRecord& e = list->entries[i];
                // These are the entries navaid() leaves out when they are not tuned, so an untuned
                // one gets a triangle here and no second symbol.
                if (e.class_letter[0] == 'N') waypoint(e.ident, e.position);
            }
        }
    }

    void airports() {
        if (!selected(f_.panel, in.EFIS_1_ND_ARPT, in.EFIS_2_ND_ARPT)) return;
        const int32_t n = bounded(in.airports.count);
        for (int32_t i = 0; i < n && !limit_hit(); ++i) {
            const AirportRecord& a = in.airports.entries[i];
            MapPoint p;
            // Entries off the map are passed over before the count is raised, so they use up none
            // of the limit.
            if (!visible(a.position, &p)) continue;
            const float x = float(p.x), y = float(p.y);
            gfx::draw_ellipse(f_.g, f_.kit->pen(kPalCyan), x - 7, y - 7, 14, 14);
            char ident[16];
            field_text(a.ident, ident, sizeof ident);
            f_.text(ident, 10.8f, x + 10, y + 10, gfx::kAlignLeftTop, kPalCyan);
            ++count_;
        }
    }

    bool limit_hit() const { return count_ >= kSymbolLimit; }
    // Filled by navaids() and handed on to the VOR lines; it stays empty when the map is
    // unavailable.
    MapStations stations{};

private:
    // A negative count is taken as an empty list and one above the capacity is cut to it, so the
    // loops never index past the copied entries.
    static int32_t bounded(int32_t count) { return count < 0 ? 0 : count > kNdListCapacity ? kNdListCapacity : count; }

    // In MAP the map centres on the aircraft: a point farther north or south than the window's farthest corner
    // is off the map (the distance is never shorter than the difference in latitude), without projecting it.
    double map_reach_degrees() {
        centre_ = in.g_position;
        // A reach of 1e9 degrees lets every latitude through, so the shortcut is off in PLAN,
        // where the map need not be centred on the aircraft.
        if (f_.mode != NdMode::kMap || !latlon_valid(&centre_)) return 1e9;
        const MapPoint c = map_view_project_plan(in.view, centre_);
        const double per_nm = map_view_nm_to_pixels(in.view, 1.0);
        // Written as a negated comparison so that NaN fails it as well as zero; the scale is a
        // divisor below.
        if (!std::isfinite(c.x) || !std::isfinite(c.y) || !(per_nm > 0.0)) return 1e9;
        // These edges and the vertical ones below are those of in_map_window(). Change both
        // together, or points inside the window may be cut by latitude.
        const double left = f_.format == 5 ? f_.x0 - 10.0 : -10.0, right = f_.format == 5 ? f_.x0 + 360.0 : 710.0;
        const double dx = std::fmax(std::fabs(left - c.x), std::fabs(right - c.x));
        const double dy = std::fmax(std::fabs(f_.cy - f_.R - 10.0 - c.y), std::fabs(535.0 - c.y));
        // Pixels become nautical miles, then degrees of latitude at 60 NM each, with a small
        // margin for rounding. A corner 600 pixels away at 2 pixels per NM is 300 NM or 5 degrees,
        // which gives a reach of 5.06.
        return std::hypot(dx, dy) / per_nm / 60.0 * 1.01 + 0.01;
    }
    bool surely_off_map(LatLon position) const { return std::fabs(position.lat - centre_.lat) > reach_lat_; }

    // The cheap tests run first, so a distant entry costs no projection. The point is written
    // before the window test, so it may be set even when the result is false; use it only on true.
    bool visible(LatLon position, MapPoint* p) const {
        if (!latlon_valid(&position) || surely_off_map(position)) return false;
        *p = map_view_project_plan(in.view, position);
        return in_map_window(f_, *p);
    }

    // 0 or 1 for the side the entry is tuned on, -1 when not tuned; found tells whether it is the station.
    int32_t tuned_side(const char* ident, const char* freq, bool low, bool* found) const {
        *found = false;
        // Side 0 is tried first and the first match ends the search, so an entry is given to one
        // side only.
        for (int32_t side = 0; side < 2; ++side) {
            const Tuned& t = tuned_[side];
            // An empty frequency means the receiver is failed or unpowered; without this test a
            // list entry with no frequency would match it.
            if (!t.freq[0] || !same(freq, t.freq)) continue;
            // The frequency alone does not identify a station because distant stations share
            // frequencies, so only a matching ident sets found.
            if (t.ident[0] && same(ident, t.ident)) {
                *found = true;
                return side;
            }
            // A low station on the tuned frequency counts as tuned before its ident is received.
            if (low && !t.ident[0]) return side;
        }
        return -1;
    }

    void navaid(const NavaidRecord& e, bool low) {
        char ident[16], freq[16], type[16];
        field_text(e.ident, ident, sizeof ident);
        field_text(e.freq, freq, sizeof freq);
        field_text(e.type, type, sizeof type);
        bool found = false;
        const int32_t side = tuned_side(ident, freq, low, &found);
        const bool tuned = side >= 0;
        if (!latlon_valid(&e.position)) return;
        MapPoint p{};
        // The station counts as found off the map too: its VOR lines still reach the aircraft.
        if (found) {
            // Projected here without the latitude shortcut, because the VOR lines need the point
            // even when it lies outside the window.
            p = map_view_project_plan(in.view, e.position);
            stations.found[side] = true;
            stations.point[side] = p;
        }
        // A tuned station passes with STA off and with the limit reached; the others need both the
        // selection and room in the budget.
        if (!tuned && !(sta_ && !limit_hit())) return;
        // A found station already has its point, so visible() is skipped for it and the window
        // test below decides whether its symbol is drawn.
        if (!found && !visible(e.position, &p)) return;
        if (!in_map_window(f_, p)) return;
        if (!tuned && e.class_letter[0] == 'N') return;
        const int32_t entry = tuned ? kPalGreen : kPalCyan;
        const float x = float(p.x), y = float(p.y);
        const int32_t cls = ident_symbol_class(type);
        if (cls == 3) {
            const gfx::PointF hexagon[] = {{x - 4.2f, y - 6}, {x + 4.2f, y - 6}, {x + 8.1f, y},
                                           {x + 4.2f, y + 6.3f}, {x - 4.2f, y + 6.3f}, {x - 8.1f, y}};
            f_.outline(entry, hexagon, 6);
        } else {
            navaid_outline(f_, entry, x, y, cls == 2);
        }
        f_.text(ident, 10.8f, x + 8, y + 8, gfx::kAlignLeftTop, entry);
        ++count_;
    }

    // Taking the name as an array lets N follow the record's field, so fixes and navaids can have
    // names of different lengths.
    template <size_t N>
    void waypoint(const char (&name)[N], LatLon position) {
        MapPoint p;
        if (!visible(position, &p)) return;
        const float x = float(p.x), y = float(p.y);
        const gfx::PointF triangle[] = {{x, y - 6}, {x + 7, y + 6}, {x - 7, y + 6}};
        f_.outline(kPalCyan, triangle, 3);
        char ident[16];
        field_text(name, ident, sizeof ident);
        f_.text(ident, 10.8f, x + 8, y + 8, gfx::kAlignLeftTop, kPalCyan);
        ++count_;
    }

    Frame& f_;
    const DrawInputs& in;
    Tuned tuned_[2];
    bool sta_;
    LatLon centre_{};
    // Replaced in the constructor; this value would let every latitude through.
    double reach_lat_ = 1e9;
    int32_t count_ = 0;
};

// The ring has a radius of 3 NM on the current scale and disappears above range index 7, while the
// waypoints already stop above index 6.
void tcas_range_ring(const Frame& f) {
    const DrawInputs& in = *f.in;
    if (!in.g_options.TCASRangeRing || f.range > 7 || f.irs_mode != IrsState::kNavigating || !f.map_or_expanded())
        return;
    if (!selected(f.panel, in.EFIS_1_TFC, in.EFIS_2_TFC)) return;
    const double r = map_view_nm_to_pixels(in.view, 3.0);
    if (!std::isfinite(r)) return;
    for (int k = 0; k < 12; ++k) {
        const gfx::PointF p = f.at(r, 30.0 * k);
        // Twelve marks stand 30 degrees apart: k of 0, 3, 6 and 9 gives circles at 0, 90, 180 and
        // 270, and the eight between them are diamonds.
        if (k % 3 == 0) {
            gfx::draw_ellipse(f.g, f.kit->pen(kPalWhite), p.x - 2.5f, p.y - 2.5f, 5, 5);
        } else {
            const gfx::PointF diamond[] = {{p.x, p.y - 2.5f}, {p.x + 2.5f, p.y}, {p.x, p.y + 2.5f}, {p.x - 2.5f, p.y}};
            f.fill(kPalWhite, diamond, 4);
        }
    }
}

}  // namespace

// Switch value 0 puts both sides on receiver 0 and value 2 puts both on receiver 1; with any other
// value each side keeps its own. The result is always 0 or 1 and serves directly as an index into
// the receiver arrays.
int32_t map_receiver(const DrawInputs& in, int32_t side) {
    const uint8_t sw = in.VHF_NAV_Switch_Status;
    return side == 0 ? (sw == 2 ? 1 : 0) : (sw == 0 ? 0 : 1);
}

void navaid_outline(const Frame& f, int32_t entry, float x, float y, bool inner_lines) {
    const gfx::PointF outline[] = {{x - 7, y - 7},       {x - 2.8f, y - 4},    {x + 2.8f, y - 4},
                                   {x + 7, y - 7},       {x + 9.8f, y - 2.8f}, {x + 5.4f, y},
                                   {x + 2.8f, y + 4.2f}, {x + 2.8f, y + 9.4f}, {x - 2.8f, y + 9.4f},
                                   {x - 2.8f, y + 4.2f}, {x - 5.4f, y},        {x - 9.8f, y - 2.8f}};
    f.outline(entry, outline, 12);
    // The three lines cut the arms off at their base, which leaves a closed hexagon in the middle
    // of the symbol.
    if (!inner_lines) return;
    f.line(entry, x - 2.8f, y - 4, x - 5.4f, y);
    f.line(entry, x + 2.8f, y - 4, x + 5.4f, y);
    f.line(entry, x + 2.8f, y + 4.2f, x - 2.8f, y + 4.2f);
}

// The pen belongs to this object and is deleted with it, so a pen obtained through get() must not
// be used after the object's scope ends.
DashedPen::DashedPen(const Frame& f, int32_t entry, float on, float off)
    : pen_(gfx::pen_create(f.kit->colour(entry), 1.75f)) {
    const float dashes[] = {on, off};
    gfx::pen_set_dash(pen_, dashes, 2);
}
DashedPen::~DashedPen() { gfx::pen_delete(pen_); }

// The window reaches 10 units past the frame at the sides and the top, so symbols partly over the
// edge are still drawn for the clip to cut. A point that could not be projected counts as outside.
bool in_map_window(const Frame& f, MapPoint p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    const double left = f.format == 5 ? f.x0 - 10.0 : -10.0, right = f.format == 5 ? f.x0 + 360.0 : 710.0;
    return p.x >= left && p.x <= right && p.y >= f.cy - f.R - 10.0 && p.y <= 535.0;
}

// The origin moves to the point before the rotation, so dx and dy are measured along the turned
// text. The last call keeps the turn from carrying over into later drawing.
void turned_text(const Frame& f, const char* s, float x, float y, double angle, float dx, float dy, int32_t align,
                 int32_t entry) {
    gfx::translate_transform(f.g, x, y);
    gfx::rotate_transform(f.g, float(angle));
    f.text(s, 10.8f, dx, dy, align, entry);
    f.kit->rescale();
}

MapStations draw_map_symbols(Frame& f) {
    const DrawInputs& in = *f.in;
    SymbolPass pass(f);
    if (map_unavailable(f)) {
        map_flag(f);
    } else if (f.mode == NdMode::kMap || f.mode == NdMode::kPlan) {
        // Navaids come first because they fill the stations and have first claim on the symbol
        // budget; airports get what the waypoints leave.
        pass.navaids(in.far_navaids, false);
        pass.navaids(in.near_navaids, true);
        pass.waypoints();
        if (!pass.limit_hit()) pass.airports();
    }
    tcas_range_ring(f);
    if (pass.limit_hit()) {
        // The clip is lifted so the map's outline cannot cut the message, then set again for the
        // layers drawn after this one.
        gfx::reset_clip(f.g);
        f.text("EXCESS DATA", 9.5f, f.x0 + 5, 150, gfx::kAlignLeftTop, kPalAmber);
        map_clip(f);
    }
    return pass.stations;
}

}  // namespace nd
