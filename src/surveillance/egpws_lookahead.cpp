/*
 * Looks along the track for terrain cells and obstacles that the aircraft would meet within about
 * a minute, and grades them 1 for caution and 2 for warning. The step gathers position, speed and
 * altitude into one input record, and both scans build the same corridor from it, place their
 * targets in it and keep the highest level found. Separately, the recentring pass marks which
 * obstacles are near and fills in their ground elevation, a few per update; the obstacle scan
 * skips records it has not marked. The popup switches the terrain display on for both sides.
 */
#include "surveillance/egpws_lookahead.h"

#include <algorithm>
#include <cmath>

#include "base/units.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/panel_steps.h"
#include "controls/warning_panel_records.h"
#include "navdb/nav_tables.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/token_ids.h"
#include "surveillance/egpws_records.h"
#include "surveillance/gpws_records.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/nearest_airport.h"
#include "surveillance/terrain/dem_tiles.h"
#include "systems/efis_clocks.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

constexpr double kReachNm = 8.0;
constexpr double kNearNm = 24.0;
constexpr int32_t kScanPerUpdate = 10;
constexpr int32_t kSettledFrames = 360;
constexpr double kEdgeDegrees = 7.5;
constexpr double kEdgeHalfWidthNm = 0.5;
// Marks an obstacle whose ground elevation has not been looked up yet; the recentring pass fills
// it in, and until then the scan raises no alert for it.
constexpr double kUnsampledGround = -1000.0;

// Where a target lies against the track: the scans' first three steps, shared by cells and obstacles.
struct Corridor {
    GcEnd from;
    double track_true;
    double along_north, along_east;   // the track's unit direction on the flat earth
    bool cull;                        // false where the flat earth would mislead
    double sin_left, sin_right;
};

// The flat earth errs by far less than this within the look-ahead's reach: it only culls, the sphere decides.
constexpr double kCullMarginNm = 0.2;

Corridor corridor_of(const LookaheadInputs& in) {
    Corridor c{};
    c.from = gc_end(&in.at);
    c.track_true = in.track_mag - in.magvar;
    c.along_north = std::cos(deg_to_rad(c.track_true));
    c.along_east = std::sin(deg_to_rad(c.track_true));
    c.cull = std::fabs(in.at.lat) < 80.0;
    // The corridor opens by a quarter of a degree for each degree of bank, on one side only: a
    // bank of 20 gives 12.5 degrees left and leaves 7.5 right, and a negative bank does the
    // reverse.
    const double widened = kEdgeDegrees + 0.25 * std::fabs(in.bank);
    c.sin_left = std::sin(deg_to_rad(in.bank > 0.0 ? widened : kEdgeDegrees));
    c.sin_right = std::sin(deg_to_rad(in.bank <= 0.0 ? widened : kEdgeDegrees));
    return c;
}

// Cross-track distances are negative to the left. With wings level at 4 NM the edges lie about
// 1.02 NM either side: 4 times the sine of 7.5 degrees, plus 0.5.
double left_edge(const Corridor& c, double d) { return -(c.sin_left * d + kEdgeHalfWidthNm); }
double right_edge(const Corridor& c, double d) { return c.sin_right * d + kEdgeHalfWidthNm; }

// False when the target is behind or beyond reach; also when the flat earth puts it clearly so, or clearly
// `beside` NM outside the corridor (a target's own width widens it), which spares most targets the sphere.
bool place(const Corridor& c, const LatLon& p, double beside, double* d, double* x) {
    if (c.cull) {
        const double north = (p.lat - c.from.p.lat) * 60.0;
        // The remainder takes the short way round the date line: from 179.9 to -179.9 the raw
        // difference is -359.8 degrees, which becomes 0.2.
        const double east =
            std::remainder(p.lon - c.from.p.lon, 360.0) * 60.0 * std::cos(deg_to_rad(0.5 * (p.lat + c.from.p.lat)));
        const double along = north * c.along_north + east * c.along_east;
        const double across = east * c.along_north - north * c.along_east;
        const double flat = std::sqrt(north * north + east * east), far = flat + kCullMarginNm;
        if (along < -kCullMarginNm || flat > kReachNm + kCullMarginNm) return false;
        // The edges are taken at the enlarged distance and then moved out by the margin, so the
        // cull leaves borderline targets to the exact test.
        if (across < left_edge(c, far) - beside - kCullMarginNm || across > right_edge(c, far) + beside + kCullMarginNm)
            return false;
    }
    const double course = gc_initial_course(c.from, &p, d);
    // The angle off the track, positive to the right. The cross-track distance comes from the
    // spherical right triangle, with 60 NM to a degree of arc.
    const double off = deg_to_rad(course - c.track_true);
    // Written as a negated condition so that a NaN course or distance is rejected too.
    if (!(std::cos(off) > 0.0 && *d < kReachNm)) return false;
    *x = rad_to_deg(std::asin(std::sin(deg_to_rad(*d / 60.0)) * std::sin(off))) * 60.0;
    return true;
}

// The caller must make sure that the ground speed is above zero, as the time divides by it.
uint8_t cell_level(const LookaheadInputs& in, const Corridor& c, double floor, double k, const TerrainCell& cell) {
    const double e = cell.elevation;
    // Ground within 400 ft of the reference runway's elevation, above or below, is left out, as
    // are cells at 1 ft or lower.
    if (!latlon_valid(&cell.position) || !(e > 1.0) || std::fabs(e - in.ref_elevation) < 400.0) return 0;
    double d, x;
    if (!place(c, cell.position, 0.0, &d, &x)) return 0;
    if (!(left_edge(c, d) < x && x < right_edge(c, d))) return 0;
    // Seconds to reach the cell, stretched near the runway by a factor below 1: 2 NM at 180 knots
    // is 40 s, and with 0.75 it counts as 53.3 s, still a caution.
    const double t = d / (in.ground_speed / 3600.0) / k;
    if (!(t < 60.0)) return 0;
    // The path is projected at most 15 s ahead and the drop is limited by the floor. At 3000 ft,
    // -1200 ft/min and 20 s the drop would be 750 ft, but a floor of 400 stops it at 2600 ft.
    // Close to the runway the floor is -400, so only terrain more than 400 ft above the aircraft
    // counts.
    const double predicted = in.altitude + std::max(-floor, (in.vs - 1000.0) / 60.0 * std::min(t, 15.0) - 200.0);
    if (!(e > predicted)) return 0;
    return t < 30.0 ? 2 : 1;
}

// The level can only rise, so the order in which targets are scanned does not matter.
void combine(int32_t* level, int32_t found) {
    if (found == 2)
        *level = 2;
    else if (found == 1 && *level == 0)
        *level = 1;
}

// The acquire load keeps the reads of the grid from moving ahead of this check.
bool sampler_running(int side) { return g_terrain_sampler_running[side][1].load(std::memory_order_acquire) != 0; }

void clear_cell_alerts() {
    for (auto& side : g_terrain_lookahead_grid)
        for (auto& row : side)
            for (TerrainCell& cell : row) cell.alert = cell.prev_alert = 0;
}

bool terr_normal() { return g_gpws_inhibit[kInhibitTerr].lever == 2; }

}  // namespace

// Piecewise linear and without steps: 13.5 NM gives 700 ft and 3 NM gives 0.
double egpws_clearance_floor(double d) {
    if (d >= 15.0) return 1000.0;
    if (d >= 12.0) return 400.0 + (d - 12.0) / 3.0 * 600.0;
    if (d >= 4.0) return 400.0;
    // From 400 ft at 4 NM down to -400 at 2, without a step at either end.
    if (d >= 2.0) return (d - 2.0) / 2.0 * 800.0 - 400.0;
    return -400.0;
}

// Rises from 0.75 at 2 NM to 1 at 4 NM; 3 NM gives 0.875.
double egpws_time_factor(double d) {
    if (d >= 4.0) return 1.0;
    if (d >= 2.0) return 0.75 + (d - 2.0) * 0.125;
    return 0.75;
}

int32_t egpws_terrain_scan(const LookaheadInputs& in) {
    const Corridor c = corridor_of(in);
    const double floor = egpws_clearance_floor(in.ref_distance), k = egpws_time_factor(in.ref_distance);
    const bool moving = in.ground_speed > 0.0;
    int32_t level = 0;
    for (int side = 0; side < 2; ++side) {
        // A side whose grid is being sampled is passed over: its cells keep their marks and add
        // nothing to the level.
        if (sampler_running(side)) continue;
        for (auto& row : g_terrain_lookahead_grid[side])
            for (TerrainCell& cell : row) {
                cell.alert = moving ? cell_level(in, c, floor, k, cell) : 0;
                combine(&level, cell.alert);
            }
    }
    return level;
}

int32_t egpws_obstacle_scan(const LookaheadInputs& in) {
    const Corridor c = corridor_of(in);
    // A descent of at least 200 ft/min is assumed. In level flight the caution floor is then 650
    // ft below the aircraft and the warning floor 550 ft; at -2000 ft/min both reach the 1000 ft
    // limit.
    const double w = std::min(in.vs, -200.0);
    const double caution_floor = in.altitude + std::max(-1000.0, w * 45.0 / 60.0 - 500.0);
    const double warning_floor = in.altitude + std::max(-1000.0, w * 15.0 / 60.0 - 500.0);
    const int32_t count = std::clamp(g_obstacle_count, 0, kObstacleCapacity);
    int32_t level = 0;
    for (int32_t i = 0; i < count; ++i) {
        const ObstacleRecord& o = g_obstacles[i];
        if (!o.near) continue;
        ObstacleAlert& a = g_obstacle_alerts[i];
        // Saved before the level is zeroed, because the hold at the end needs it; zeroing first
        // means that each skip below leaves no alert.
        const int32_t was = a.level;
        a.level = 0;
        a.warning_floor = warning_floor;
        a.caution_floor = caution_floor;
        a.top = o.ground_elevation + o.height1_ft;
        // The second height serves as the obstacle's radius, converted from feet to nautical
        // miles.
        const double radius_nm = o.height2_ft / kFeetPerMetre / kMetresPerNm;
        double d, x;
        if (o.ground_elevation == kUnsampledGround || o.height1_ft <= 0 || o.height2_ft <= 0 || !(in.ground_speed > 0.0) ||
            !place(c, o.position, radius_nm, &d, &x))
            continue;
        // Tests the obstacle's near edge and not its centre, so one that merely overlaps the
        // corridor counts.
        if (!(left_edge(c, d) < x + radius_nm && x - radius_nm < right_edge(c, d))) continue;
        const double t = d / (in.ground_speed / 3600.0);
        a.time_to_reach = t;
        // The warning is tried first. A top between the two floors fails it and becomes a caution
        // even when close: in level flight at 2000 ft, a top of 1400 ft at 20 s lies above 1350
        // but not above 1450.
        if (t < 30.0 && a.top > warning_floor)
            a.level = 2;
        else if (t < 60.0 && a.top > caution_floor)
            a.level = 1;
        else if (was != 0 && t <= 65.0 && a.top + 100.0 >= caution_floor)
            a.level = was;   // held a little past the caution's edge so that it does not flicker
        combine(&level, a.level);
    }
    return level;
}

void egpws_lookahead_reset() { g_lookahead_terrain_level = g_lookahead_obstacle_level = 0; }

// Levels are zeroed before any check, so an early return reports no alert.
void egpws_lookahead_step(bool airborne, int32_t air_frames, double vs, double bank) {
    egpws_lookahead_reset();
    if (!airborne || !terr_normal() || air_frames <= kSettledFrames) {
        clear_cell_alerts();
        return;
    }
    // The first unit's altitude is preferred and the second's is the fallback; with neither valid
    // there is no scan.
    const int alt_side = g_adiru[0].altitude_valid ? 0 : g_adiru[1].altitude_valid ? 1 : -1;
    const LatLon at = g_position;
    // Without a track the corridor has no direction: no scan, as without a position.
    if (alt_side < 0 || !latlon_valid(&at) || g_irs_track < 0.0) return;
    LookaheadInputs in{};
    in.at = at;
    in.altitude = g_adiru[alt_side].altitude;
    // A climb is treated as level flight, and a descent steeper than 2000 ft/min as 2000.
    in.vs = std::clamp(vs, -2000.0, 0.0);
    in.ground_speed = tok(kTokGroundSpeed);
    in.bank = bank;
    in.track_mag = g_irs_track;
    in.magvar = magvar_at(&at);
    in.ref_distance = g_gpws_ref_distance;
    in.ref_elevation = g_nearest_runway_elevation;
    g_lookahead_terrain_level = egpws_terrain_scan(in);
    g_lookahead_obstacle_level = egpws_obstacle_scan(in);
}

void egpws_grid_recenter() {
    if (g_sim_paused || g_slew_active) return;
    const LatLon at = g_position;
    const bool may_run = !g_gpws_inop && g_gpws_startup_delay < 1 &&
                         (g_irs_state[0] == IrsState::kNavigating || g_irs_state[1] == IrsState::kNavigating) &&
                         latlon_valid(&at) && g_radio_altimeter_valid[0] && g_radio_altitude[0] < 2500.0;
    if (may_run) {
        const LatLon ref = g_lookahead_ref_position;
        // Obstacles are marked within 24 NM of the reference, which moves once the aircraft is
        // more than 8 NM from it. The look-ahead reaches another 8 NM, so about 8 NM are left to
        // fly while a new pass runs.
        if (!latlon_valid(&ref) || gc_distance_nm(&ref, &at) > kReachNm) {
            // The reference is not moved to a new position in the middle of a pass, so that the
            // records are not measured against two different places.
            if (!g_obstacle_scan_active) {
                g_lookahead_ref_position = at;
                g_obstacle_scan_index = 0;
            }
            g_obstacle_scan_active = 1;
        }
    } else {
        g_lookahead_ref_position = kUnsetPosition;   // a running scan continues against it
    }
    if (!g_obstacle_scan_active) return;
    const LatLon ref = g_lookahead_ref_position;
    const bool ref_valid = latlon_valid(&ref);
    const int32_t count = std::clamp(g_obstacle_count, 0, kObstacleCapacity);
    // A reference to the global index, so the pass resumes where the last update stopped; the
    // clamp covers a list that has become shorter meanwhile.
    int32_t& i = g_obstacle_scan_index;
    i = std::clamp(i, 0, count);
    // Ten records per update spread the cost: a list of 1000 takes 100 updates.
    for (int32_t n = 0; n < kScanPerUpdate && i < count; ++n, ++i) {
        ObstacleRecord& o = g_obstacles[i];
        o.near = ref_valid && gc_distance_nm(&ref, &o.position) <= kNearNm;
        // The elevation lookup is done for near obstacles that still lack a value, and the result
        // is kept for later passes.
        if (o.near && o.ground_elevation == kUnsampledGround) o.ground_elevation = dem_elevation_at(0, 3, o.position);
    }
    if (i >= count) g_obstacle_scan_active = 0;
}

uint8_t egpws_terrain_popup() {
    // Noted before the toggles change the setting, as the second loop syncs just the sides that
    // were off.
    const bool was_off[2] = {g_efis_terr[0] == 0, g_efis_terr[1] == 0};
    // Turning TERR on lights the unit's attention flag, restarts its terrain sweep and drops WXR.
    for (int32_t side = 0; side < 2; ++side)
        if (!g_efis_terr[side] && g_efis_panel_ok[side]) efis_terr_toggle(side);
    for (int32_t side = 0; side < 2; ++side)
        if (was_off[side]) single_efis_sync(side);
    return 1;
}
