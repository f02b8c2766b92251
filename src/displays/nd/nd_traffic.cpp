// The TCAS picture of the ND: TRAFFIC, the list of advisories whose symbols the gear-down rule hides, the
// traffic symbols with relative altitude tags and vertical speed arrows, and OFFSCALE.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "animation/animation.h"
#include "base/traffic_tag.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/radios/transponder_panel_records.h"
#include "displays/nd/nd_inputs.h"
#include "displays/nd/nd_draw_inputs.h"
#include "displays/nd/nd_map.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "surveillance/traffic_records.h"
#include "systems/irs_model.h"
#include "systems/radio_panels.h"

namespace gfx = plat::gfx;

namespace nd {

namespace {

// A class that is neither a resolution nor a traffic advisory gets white, including values
// symbol() does not draw.
int32_t class_colour(int32_t cls) { return cls == kTrafficResolution ? kPalRed : cls == kTrafficAdvisory ? kPalAmber : kPalWhite; }

int32_t relative_hundreds(const TrafficTarget& t, double own) {
    return traffic_relative_hundreds(double(t.altitude), own);
}

// Entries that fail here are skipped by each_target(), so its visitors can compare, round and
// project the values without testing for NaN again.
bool finite_target(const TrafficTarget& t) {
    LatLon p{t.latitude, t.longitude};
    return latlon_valid(&p) && std::isfinite(t.altitude) && std::isfinite(t.vertical_speed);
}

// Below the aircraft with the gear down: listed as text instead of drawn, except the test target.
bool suppressed(const DrawInputs& in, const TrafficTarget& t, double own) {
    // All eight bytes are compared, the terminator included, so a longer callsign that merely
    // begins this way is not taken for the test target.
    static const char kTestTarget[8] = {'I', 'F', 'R', '6', '0', '0', '0', '\0'};
    return in.g_gear_pos_nose > 10.0 && own > double(t.altitude) && std::memcmp(t.callsign, kTestTarget, 8) != 0;
}

// The difference is target minus own altitude, so the selector stretches the window upwards at 0
// and downwards at 2. A target 5000 above is drawn at 0 but not at 1 or 2; one 2000 above is drawn
// at all three.
bool in_window(const DrawInputs& in, double d) {
    if (in.g_options.ND_AllTCAS) return true;
    switch (in.Transponder_TCAS_Airspace_Selector_Status) {
        case 0: return d >= -2700.0 && d <= 8700.0;
        case 1: return d >= -2700.0 && d <= 2700.0;
        case 2: return d >= -8700.0 && d <= 2700.0;
        default: return true;
    }
}

// The targets in list order; a damaged list (a loop, or more than the table holds) ends the walk.
template <typename Visit>
void each_target(const DrawInputs& in, Visit visit) {
    int32_t n = 0;
    for (; n < in.traffic_count; ++n)
        if (finite_target(in.traffic[n])) visit(in.traffic[n]);
}

void vertical_arrow(const Frame& f, int32_t entry, double vs, float x, float top, float bottom, float half) {
    // The limits themselves count: 500 and -500 get an arrow, 499 gets none. Below, the head goes
    // to the top for a climb and to the bottom for a descent.
    if (!(vs >= 500.0 || vs <= -500.0)) return;
    f.line(entry, x, top, x, bottom);
    const gfx::PointF climb[] = {{x - half, top + 3}, {x, top}, {x + half, top + 3}};
    const gfx::PointF descend[] = {{x - half, bottom - 3}, {x, bottom}, {x + half, bottom - 3}};
    f.open_lines(entry, vs >= 500.0 ? climb : descend, 3);
}

void traffic_flag(const Frame& f, float base) {
    const DrawInputs& in = *f.in;
    if (in.g_tcas_failed) return;
    int32_t entry = -1;
    // Red is tested first, so a running test shows a red flag whatever the highest class is.
    if (in.g_tcas_highest_class == 4 || in.g_tcas_test_timer >= 0) entry = kPalRed;
    else if (in.g_tcas_highest_class == 3) entry = kPalAmber;
    if (entry < 0) return;
    // The background is cleared first so that map symbols underneath do not show through the
    // letters.
    f.fill_rect(kPalBackground, base + 301, 218, 43, 13);
    f.text("TRAFFIC", 10.8f, base + 345, 220, gfx::kAlignRightTop, entry);
}

void advisory_list(const Frame& f, float base, double own) {
    const DrawInputs& in = *f.in;
    LatLon pos = in.g_position;
    int32_t row = 0;
    // Two walks over the same targets put every resolution advisory above the traffic advisories;
    // the row counter runs on between them, so the second group starts right below the first.
    for (const int32_t cls : {int32_t(kTrafficResolution), int32_t(kTrafficAdvisory)}) {
        if (cls == kTrafficResolution && in.g_tcas_below_1000) continue;
        each_target(in, [&](const TrafficTarget& t) {
            if (t.threat_class != cls || !suppressed(in, t, own)) return;
            LatLon at{t.latitude, t.longitude};
            // Without a valid own position the line is still listed, with a distance of 0.0.
            const double nm = latlon_valid(&pos) ? gc_distance_nm(&pos, &at) : 0.0;
            char tag[8], text[32];
            traffic_tag_text(relative_hundreds(t, own), tag, sizeof tag);
            // The cap also catches infinity and NaN, so the number never has more than four digits
            // before the point.
            std::snprintf(text, sizeof text, "%s %.1f%s", cls == kTrafficResolution ? "RA" : "TA",
                          std::isfinite(nm) && nm < 9999.0 ? nm : 9999.0, tag);
            // Rows are 14 units apart: the first is at 234, the third at 262.
            const float y = 234.0f + 14.0f * float(row++);
            const int32_t entry = class_colour(cls);
            f.text(text, 10.8f, base + 338, y, gfx::kAlignRightTop, entry);
            const float x = base + 340;
            vertical_arrow(f, entry, t.vertical_speed, x, y, y + 10, 3);
        });
    }
}

void symbol(const Frame& f, const TrafficTarget& t, double own, float x, float y) {
    const int32_t cls = t.threat_class, entry = class_colour(cls);
    switch (cls) {
        case kTrafficOther: {
            const gfx::PointF d[] = {{x, y - 6}, {x + 5, y}, {x, y + 6}, {x - 5, y}};
            f.outline(kPalWhite, d, 4);
            break;
        }
        case kTrafficProximate: {
            const gfx::PointF d[] = {{x, y - 7}, {x + 6, y}, {x, y + 7}, {x - 6, y}};
            f.fill(kPalWhite, d, 4);
            break;
        }
        case kTrafficAdvisory:
            gfx::fill_ellipse(f.g, f.kit->brush(kPalAmber), x - 6, y - 6, 12, 12);
            break;
        case kTrafficResolution:
            f.fill_rect(kPalRed, x - 6, y - 6, 12, 12);
            break;
        default:
            // An unknown class leaves before the tag and arrow, so they never appear without a
            // symbol.
            return;
    }
    const int32_t n = relative_hundreds(t, own);
    char tag[8];
    traffic_tag_text(n, tag, sizeof tag);
    // The tag stands on the side where the target is: above the symbol for a positive difference,
    // below it for a negative one. A target at the same level has its tag below.
    f.text(tag, 9.5f, x, n > 0 ? y - 14 : y + 16, gfx::kAlignCentre, entry);
    vertical_arrow(f, entry, t.vertical_speed, x + 14, y - 6, y + 6, 4);
}

void symbols(const Frame& f, float base, double own) {
    const DrawInputs& in = *f.in;
    const uint8_t xpdr = in.Transponder_Selector_Status == 1 ? 1 : 0;
    if (in.g_tcas_mode == TcasMode::kStandby || in.g_xpdr_failed[xpdr]) return;
    // With TFC off the advisories are still drawn; only the other and proximate classes are
    // dropped further down.
    const bool all = (f.panel == 0 ? in.EFIS_1_TFC : in.EFIS_2_TFC) != 0;
    each_target(in, [&](const TrafficTarget& t) {
        // Tested before the projection, so a target outside the altitude window does not raise
        // OFFSCALE either, even as an advisory.
        if (!in_window(in, double(t.altitude) - own)) return;
        const int32_t cls = t.threat_class;
        if (!all && (cls == kTrafficOther || cls == kTrafficProximate)) return;
        const MapPoint p = map_view_project_plan(in.view, LatLon{t.latitude, t.longitude});
        if (!in_map_window(f, p)) {
            if (cls == kTrafficAdvisory || cls == kTrafficResolution) {
                f.fill_rect(kPalBackground, base + 286, 204, 58, 13);
                f.text("OFFSCALE", 10.8f, base + 345, 206, gfx::kAlignRightTop, class_colour(cls));
            }
            return;
        }
        // This comes after the window test, so an advisory off the map brings up OFFSCALE even if
        // the gear rule would have hidden its symbol.
        if (suppressed(in, t, own)) return;
        symbol(f, t, own, float(p.x), float(p.y));
    });
}

}  // namespace

// TRAFFIC is drawn before any of the returns, so it appears in modes without a traffic picture
// too. During the test it is the only thing drawn.
void draw_traffic(Frame& f) {
    const DrawInputs& in = *f.in;
    const float base = f.format == 4 ? 350.0f : f.x0;
    traffic_flag(f, base);
    if (in.g_tcas_test_timer >= 0) return;
    if (in.traffic_count == 0 || !f.map_or_expanded() || in.g_irs_state[0] != IrsState::kNavigating) return;
    const double own = in.tok(kTokAltitude);
    // Every altitude difference is taken from this value, so without it neither the list nor the
    // symbols can be placed.
    if (!std::isfinite(own)) return;
    // The failure flag holds back the list only; symbols() makes its own tests of the TCAS mode
    // and the selected transponder.
    if (!in.g_tcas_failed) advisory_list(f, base, own);
    symbols(f, base, own);
}

}  // namespace nd
