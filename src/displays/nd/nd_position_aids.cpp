// The own-aircraft aids of the ND map: the trend vector of the next 30, 60 or 90 seconds, the GPS and IRS
// position symbols, and the green arc where the MCP altitude will be reached.
#include <cmath>
#include "base/load_values.h"

#include "controls/mcp/efis_panel_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "displays/nd/nd_draw_inputs.h"
#include "displays/nd/nd_map.h"
#include "displays/nd/nd_map_inputs.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "surveillance/traffic_records.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"

namespace gfx = plat::gfx;

uint8_t g_gps_installed = 1;

namespace nd {

namespace {

MapPoint project(const Frame& f, LatLon p) { return map_view_project(f.in->view, p); }

// A projection can yield NaN or infinity, which must not reach the drawing calls.
bool finite_point(MapPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Pieces of seconds 4-29, 34-59 and 64-89, as far as the range asks.
void trend_vector(const Frame& f) {
    const DrawInputs& in = *f.in;
    if (f.mode != NdMode::kMap || f.irs_mode != IrsState::kNavigating) return;
    const int32_t last = f.range <= 4 ? 30 : f.range == 5 ? 60 : 90;
    const gfx::Pen pen = f.kit->pen(kPalWhite);
    bool have_pen = false;
    MapPoint at{};
    // Point 4 just sets the start. At 30 and 60 the index jumps by four and starts a new piece,
    // which leaves the gaps. The jumps land on 34 and 64, below the limits of 60 and 90, so the
    // highest index read is 89.
    for (int32_t i = 4; i < last; ++i) {
        bool move = i == 4;
        if (i == 30 || i == 60) {
            i += 4;
            move = true;
        }
        LatLon a = in.g_track_points[i - 1], b = in.g_track_points[i];
        if (!latlon_valid(&a) || !latlon_valid(&b)) continue;
        const MapPoint p = project(f, b);
        if (!finite_point(p)) continue;
        // have_pen guards against a line from the zeroed start point when point 4 is unusable; the
        // first good point then becomes the start.
        if (have_pen && !move) gfx::draw_line(f.g, pen, float(at.x), float(at.y), float(p.x), float(p.y));
        at = p;
        have_pen = true;
    }
}

void gps_symbol(const Frame& f, MapPoint p) {
    const float x = float(p.x), y = float(p.y);
    gfx::draw_ellipse(f.g, f.kit->pen(kPalWhite), x - 4, y - 4, 8, 8);
    for (const float s : {-1.0f, 1.0f}) {
        f.line(kPalWhite, x + 8 * s, y, x + 4 * s, y);
        f.line(kPalWhite, x + 12 * s, y - 4, x + 8 * s, y);
        f.line(kPalWhite, x + 12 * s, y + 4, x + 8 * s, y);
    }
}

void irs_symbol(const Frame& f, MapPoint p) {
    const float x = float(p.x), y = float(p.y);
    const gfx::PointF ends[] = {{x, y - 6}, {x + 4.5f, y - 3}, {x + 3, y + 4.5f}, {x - 3, y + 4.5f}, {x - 4.5f, y - 3}};
    for (const gfx::PointF& e : ends) f.line(kPalWhite, x, y, e.x, e.y);
}

// Needs both a clear invalid flag and plausible coordinates, as either may fail alone.
bool gps_valid(const DrawInputs& in, int32_t n) {
    LatLon p = in.g_gps_position[n];
    return !in.g_gps_invalid[n] && latlon_valid(&p);
}

void position_symbols(const Frame& f) {
    const DrawInputs& in = *f.in;
    LatLon pos = in.g_position;
    if (f.mode != NdMode::kMap || (f.panel == 0 ? in.EFIS_1_ND_POS : in.EFIS_2_ND_POS) == 0 || !latlon_valid(&pos)) return;
    if (in.g_gps_installed) {
        if (gps_valid(in, 0)) gps_symbol(f, project(f, in.g_gps_position[0]));
        // The second receiver gets its own symbol when the first is unusable or lies more than
        // 0.015 NM away, about 28 metres. Closer together the two symbols would merely smear.
        if (gps_valid(in, 1) && !(gps_valid(in, 0) && gc_distance_nm(&in.g_gps_position[0], &in.g_gps_position[1]) <= 0.015))
            gps_symbol(f, project(f, in.g_gps_position[1]));
    }
    LatLon irs = in.g_irs_position[f.irs];
    if (f.irs_mode == IrsState::kNavigating && f.adiru != IrsTestState::kFaultLights && latlon_valid(&irs))
        irs_symbol(f, project(f, irs));
}

void altitude_arc(const Frame& f) {
    const DrawInputs& in = *f.in;
    LatLon pos = in.g_position;
    if (f.mode != NdMode::kMap || f.irs_mode != IrsState::kNavigating || f.adiru == IrsTestState::kFaultLights ||
        !latlon_valid(&pos))
        return;
    const int32_t s = f.source;
    // Altitude, vertical speed and airspeed must all be valid at the source side, and that side
    // airborne, before the prediction is worked out.
    if (in.g_on_ground[s] || !in.g_adr_altitude_valid[s] || !in.g_irs_vs_valid[s] || !in.g_adr_airspeed_valid[s]) return;
    const double vs = in.g_adiru[s].vertical_speed, vs_irs = in.g_adiru[f.irs].vertical_speed;
    const double D = double(in.g_mcp_altitude) - in.g_indicated_altitude[f.panel].value;
    // The vertical speed is divided by below, so nearly level flight is excluded, as is an
    // altitude less than about 200 from the target. NaN fails these tests as well.
    if (!(std::fabs(vs) > 100.0) || !(std::fabs(D) > 200.0)) return;
    const bool toward = (D > 0.0 && vs_irs > 0.0) || (D < 0.0 && vs < 0.0);
    if (!toward) return;
    // Minutes to the altitude times distance per minute: 6000 to go at 2000 a minute is 3 minutes,
    // and at a ground speed of 300 that gives 15 NM.
    const double d = std::fabs(D) / std::fabs(vs) * f.gs_raw / 60.0;
    if (!(d < 160.0)) return;
    const MapPoint p = project(f, gc_destination(&pos, f.map_heading, d));
    // The point must lie ahead of the aircraft and inside the compass radius, or no arc is drawn.
    if (!(p.y > f.cy - f.R && p.y < f.cy)) return;
    // Just the point's height is used. The circle's top touches p.y and its centre stays on the
    // map's centre line; 245 with a sweep of 50 is symmetrical about 270, the top.
    gfx::draw_arc(f.g, f.kit->pen(kPalGreen), f.cx - 0.75f * f.R, float(p.y), 1.5f * f.R, 1.5f * f.R, 245, 50);
}

}  // namespace

void draw_position_aids(Frame& f) {
    trend_vector(f);
    position_symbols(f);
    altitude_arc(f);
}

}  // namespace nd

LOAD_VALUES(g_gps_installed)
