/*
 * Samples the terrain ahead of the aircraft for each side's vertical display on a background
 * thread, so that tile reads from disk do not hold up the caller. vsd_profile_restart collects a
 * finished thread, decides through restart_due whether the picture is out of date, records the
 * inputs and starts a new thread. That thread works from the recorded inputs, publishes its
 * elevations under the lock and then clears its running flag. The recorded inputs serve a second
 * time as the baseline that restart_due compares against.
 */
#include "surveillance/vsd_profile.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "controls/mcp/efis_panel_records.h"
#include "displays/display_unit.h"   // g_display_units' formats: whether the inboard unit's ND is full width
#include "sim/magvar.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "surveillance/terrain/dem_tiles.h"
#include "systems/irs_model.h"

TerrainSampleRequest g_vsd_requests[2];
std::atomic<uint8_t> g_vsd_running[2];
int32_t g_vsd_layout[2];
LatLon g_vsd_origin[2] = {kUnsetPosition, kUnsetPosition};
int32_t g_vsd_range_index[2];
uint8_t g_vsd_centred[2];
double g_vsd_heading[2];

namespace {

constexpr int32_t kNdFormat = 5;
constexpr int32_t kProfilePurpose = 2;

// Published whole: the render thread draws one sampling's profile, never a mixture.
std::mutex s_profile_lock;
VsdProfile s_profile[2];

uint8_t side_range_index(int32_t side) { return side ? EFIS_2_ND_Range : EFIS_1_ND_Range; }
uint8_t side_centred(int32_t side) { return side ? EFIS_2_full_compass_rose : EFIS_1_full_compass_rose; }
uint8_t side_vsd(int32_t side) { return side ? EFIS_2_VSD : EFIS_1_VSD; }

// Side 0 looks at display unit 0 and side 1 at unit 2; the layout is full only when both of the
// unit's format entries are the ND.
int32_t side_layout(int32_t side) {
    const DisplayUnit& du = g_display_units[side * 2];
    return du.format[0] == kNdFormat && du.format[1] == kNdFormat ? kVsdLayoutFull : kVsdLayoutHalf;
}

// The profile's length: the request panel's range, twice that on a full-width ND.
double profile_length_nm(const TerrainSampleRequest& r, int32_t layout) {
    // The panel number is held to 0 or 1. Selector 5, not centred, gives 20 NM, so a full-width
    // profile is 40 NM long with points 0.8 NM apart.
    const uint8_t panel = std::min<uint8_t>(r.control_panel, 1);
    const double range = vsd_nd_range_nm(side_range_index(panel), side_centred(panel) != 0);
    return layout == kVsdLayoutFull ? 2.0 * range : range;
}

void join_finished(int32_t side) {
    TerrainSampleRequest& r = g_vsd_requests[side];
    // The acquire load pairs with the thread's release store. With the flag already clear, the
    // join waits only for the thread to return, not for its sampling.
    if (!r.thread || g_vsd_running[side].load(std::memory_order_acquire)) return;
    plat::thread_join(r.thread);
    r.thread = nullptr;
}

bool restart_due(int32_t side) {
    const int32_t layout = side_layout(side);
    if (g_frame_count == 50 || g_frame_count == 80) return true;
    if (layout != g_vsd_layout[side]) return true;
    if (side_range_index(side) != g_vsd_range_index[side] || side_centred(side) != g_vsd_centred[side])
        return true;
    double turn = std::fabs(g_irs_heading - g_vsd_heading[side]);
    // Takes the short way round: from 359.5 to 0.3 the difference is 359.2, which becomes 0.8 and
    // is not yet due.
    if (turn > 180.0) turn = 360.0 - turn;
    // The negated test also makes a NaN heading due; the distance test below is written the same
    // way.
    if (!(turn <= 1.0)) return true;
    const double step = vsd_nd_range_nm(side_range_index(side), side_centred(side) != 0) / kVsdProfilePoints *
                        (layout == kVsdLayoutFull ? 2.0 : 1.0);
    const LatLon& origin = g_vsd_origin[side];
    return !latlon_valid(&origin) || !(gc_distance_nm(&origin, &g_position) <= step);
}

}  // namespace

// From index 1 on, the centred table is the full one shifted by a place, not an exact half: index
// 3 gives 5 NM in full and 2 NM centred.
double vsd_nd_range_nm(int32_t range_index, bool centred) {
    constexpr double kFull[] = {0.5, 1, 2, 5, 10, 20, 40, 80, 160, 320, 640};
    constexpr double kHalf[] = {0.25, 0.5, 1, 2, 5, 10, 20, 40, 80, 160, 320};
    const int32_t i = std::clamp(range_index, 0, 10);
    return centred ? kHalf[i] : kFull[i];
}

void vsd_profile_restart(const uint8_t panels[2]) {
    for (int32_t side = 0; side < 2; ++side) {
        join_finished(side);
        // A running thread still reads its request and the recorded inputs, so nothing of this
        // side may be changed until it is done.
        if (g_vsd_running[side].load(std::memory_order_acquire)) continue;
        TerrainSampleRequest& r = g_vsd_requests[side];
        r.display_unit = static_cast<uint8_t>(side * 2);
        r.control_panel = panels[side];
        r.kind = 1;
        if (!side_vsd(side) || g_nd_mode[side] != NdMode::kMap || !restart_due(side)) continue;
        g_vsd_layout[side] = side_layout(side);
        g_vsd_range_index[side] = side_range_index(side);
        g_vsd_centred[side] = side_centred(side);
        g_vsd_heading[side] = g_irs_heading;
        g_vsd_origin[side] = g_position;
        // The selectors belong to the main thread: the thread gets the length they give now.
        r.span_nm = profile_length_nm(r, g_vsd_layout[side]);
        // Running before the thread exists, so that the next frame cannot start a second one.
        g_vsd_running[side].store(1, std::memory_order_release);
        r.thread = plat::thread_start(vsd_profile_thread, &r);
        // Without a thread nobody would clear the flag, and the side would be passed over on every
        // later call.
        if (!r.thread) g_vsd_running[side].store(0, std::memory_order_release);
    }
}

uint32_t vsd_profile_thread(void* arg) {
    const TerrainSampleRequest& r = *static_cast<const TerrainSampleRequest*>(arg);
    const int32_t side = r.display_unit >= 2 ? 1 : 0;
    const LatLon origin = g_vsd_origin[side];
    // The recorded heading is magnetic; taking magvar off gives the true course, so heading 90
    // with magvar 5 samples along 85.
    const double course = g_vsd_heading[side] - magvar_at(&origin);
    // Sampling into a local array keeps the slow tile reads outside the lock, which is then held
    // only for the copy.
    double elevation[kVsdProfilePoints];
    for (int i = 0; i < kVsdProfilePoints; ++i) {
        // Point 0 is the aircraft itself. With a span of 40 NM, point 49 lies at 39.2 NM, so the
        // far end is not sampled.
        const LatLon p = gc_destination(&origin, course, i * r.span_nm / kVsdProfilePoints);
        const double e = dem_elevation_at(side, kProfilePurpose, p);
        elevation[i] = std::isfinite(e) ? e : 0.0;
    }
    {
        std::lock_guard<std::mutex> hold(s_profile_lock);
        std::copy(elevation, elevation + kVsdProfilePoints, s_profile[side].elevation);
        ++s_profile[side].samplings;
    }
    g_vsd_running[side].store(0, std::memory_order_release);
    return 0;
}

VsdProfile vsd_profile_take(int32_t side) {
    std::lock_guard<std::mutex> hold(s_profile_lock);
    return s_profile[side ? 1 : 0];
}

// Unlike join_finished, this waits for a sampling still under way, so no profile thread started
// earlier is reading tiles once it returns.
void vsd_profiles_join() {
    for (int32_t side = 0; side < 2; ++side) {
        TerrainSampleRequest& r = g_vsd_requests[side];
        if (!r.thread) continue;
        plat::thread_join(r.thread);
        r.thread = nullptr;
        g_vsd_running[side].store(0, std::memory_order_release);
    }
}

LOAD_VALUES(g_vsd_requests, g_vsd_running, g_vsd_layout, g_vsd_origin, g_vsd_range_index, g_vsd_centred,
            g_vsd_heading, s_profile_lock, s_profile)
