#include "surveillance/map_pictures.h"
#include "base/load_values.h"
#include "surveillance/map_picture_records.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>

#include "animation/animation.h"
#include "base/state_lock.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/warning_panel_records.h"
#include "displays/display_unit.h"   // g_map_in_pfd
#include "sim/magvar.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "surveillance/gpws_records.h"
#include "surveillance/nearest_airport.h"
#include "surveillance/terrain/dem_tiles.h"
#include "surveillance/vsd_profile.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

std::atomic<TerrainState> g_terrain_sample_state[2];
uint8_t g_terrain_resample[2];
TerrainCell g_terrain_grid[2][kTerrainGridSize][kTerrainGridSize];
TerrainCell g_terrain_lookahead_grid[2][kLookaheadGridSize][kLookaheadGridSize];
LatLon g_terrain_grid_centre[2] = {kUnsetPosition, kUnsetPosition};
LatLon g_lookahead_centre[2] = {kUnsetPosition, kUnsetPosition};
std::atomic<uint8_t> g_terrain_sampler_running[2][kTerrainSamplerKinds];
std::atomic<uint8_t> g_terrain_sampler_stop[2][kTerrainSamplerKinds];
double g_terrain_highest[2], g_terrain_lowest[2];
TerrainSampleRequest g_terrain_grid_requests[2];
TerrainSampleRequest g_lookahead_requests[2];
uint8_t g_obstacle_level[kObstacleCapacity];
uint8_t g_obstacle_prev_level[kObstacleCapacity];

namespace {

TerrainMapView s_map_view{nullptr, nullptr};
// Main thread only: the side's look-ahead sampler was seen finished by the frame step since it last started.
uint8_t s_lookahead_settled[2] = {1, 1};
// The main thread and an ND sampler may classify at once: one at a time, so that the peaks they store and
// the levels they write come from one pass.
std::mutex s_classify_lock;

constexpr double kNoHighest = -100000.0, kNoLowest = 100000.0;
// A running sampler tests its stop flag before every cell; a stop waits this long in real time, so that a
// headless run's manual clock never stands in for it.
constexpr auto kStopWait = std::chrono::milliseconds(150);

int32_t request_side(const TerrainSampleRequest& r) { return r.display_unit == 2 || r.display_unit == 3 ? 1 : 0; }
bool outboard_unit(uint8_t unit) { return unit == 1 || unit == 3; }

TerrainSampleRequest& global_request(int32_t side, int32_t kind) {
    return kind == 0 ? g_terrain_grid_requests[side] : g_lookahead_requests[side];
}

bool stop_sampler(int32_t side, int32_t kind) {
    auto& running = g_terrain_sampler_running[side][kind];
    if (!running.load(std::memory_order_acquire)) return true;
    g_terrain_sampler_stop[side][kind].store(1, std::memory_order_release);
    const auto until = std::chrono::steady_clock::now() + kStopWait;
    while (running.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    g_terrain_sampler_stop[side][kind].store(0, std::memory_order_release);
    return !running.load(std::memory_order_acquire);
}

void close_finished(int32_t side, int32_t kind) {
    TerrainSampleRequest& r = global_request(side, kind);
    if (!r.thread || g_terrain_sampler_running[side][kind].load(std::memory_order_acquire)) return;
    plat::thread_join(r.thread);
    r.thread = nullptr;
    if (kind == 1) s_lookahead_settled[side] = 1;
}

void clear_side(TerrainCell (*rows)[kTerrainGridSize]) {
    for (int i = 0; i < kTerrainGridSize; ++i)
        for (TerrainCell& cell : rows[i]) cell = kClearedTerrainCell;
}

template <class Cell>
void commit_cell(Cell& c) {
    c.prev_sampled = c.sampled;
    c.prev_position = c.position;
    c.prev_elevation = c.elevation;
    c.prev_stamp = c.stamp;
    c.prev_visible = c.visible;
    c.prev_level = c.level;
}

// The ND grid's width in NM by the range selector: 2.5 ranges from the 5 NM range up.
double nd_grid_span_nm(int32_t range_index) {
    constexpr double kSpans[] = {1.75, 3.125, 6.25, 12.5, 25, 50, 100, 200, 400, 800, 1600};
    return range_index >= 0 && range_index < 11 ? kSpans[range_index] : 0.0;
}
// The ND's own range in NM by the selector (the full-width map's table).
double nd_range_nm_of(int32_t range_index) {
    constexpr double kRanges[] = {0.5, 1, 2, 5, 10, 20, 40, 80, 160, 320, 640};
    return kRanges[std::clamp(range_index, 0, 10)];
}
uint8_t panel_range_index(uint8_t panel) { return panel ? EFIS_2_ND_Range : EFIS_1_ND_Range; }

bool terr_normal() { return g_gpws_inhibit[kInhibitTerr].lever == 2; }

// Fills rows x rows cells: column j lies `west(j)` NM west of the centre along magnetic west, then the cell
// `north(i)` NM north of that point along its magnetic north. False when stopped early.
template <int N, class West, class North>
bool sample_grid(TerrainCell (&grid)[N][N], LatLon centre, int32_t side, int32_t purpose,
                 const std::atomic<uint8_t>& stop, West west, North north) {
    const double west_course = 270.0 - magvar_at(&centre);
    LatLon column[N];
    double north_course[N];
    for (int j = 0; j < N; ++j) {
        column[j] = gc_destination(&centre, west_course, west(j));
        north_course[j] = 0.0 - magvar_at(&column[j]);
    }
    for (int i = 0; i < N; ++i) {
        if (stop.load(std::memory_order_acquire)) return false;
        for (int j = 0; j < N; ++j) {
            if (stop.load(std::memory_order_acquire)) return false;
            TerrainCell& cell = grid[i][j];
            cell.position = gc_destination(&column[j], north_course[j], north(i));
            cell.elevation = dem_elevation_at(side, purpose, cell.position);
            cell.sampled = 1;
        }
    }
    return true;
}

uint8_t nd_level(double e, double a, bool gear_down, double runway, bool peaks, double hs, double ls) {
    if (peaks) {
        if (std::fabs(e - runway) < 400.0) return 0;
        if (std::fabs(e) < 1.0) return 6;
        const double span = hs - ls;
        if (e > ls + 0.95 * span) return 7;
        if (e > ls + 0.65 * span) return 2;
        if (e > ls + 0.5 * span) return 1;
        return 0;
    }
    if (e < a - 2000.0) return 0;
    if (std::fabs(e) < 1.0) return 6;
    if (std::fabs(e - runway) < 400.0) return 0;
    if (e < a - 1000.0) return 1;
    if (e < a - (gear_down ? 250.0 : 500.0)) return 2;
    if (e < a + 1000.0) return 3;
    if (e < a + 2000.0) return 4;
    return 5;
}

}  // namespace

void terrain_set_map_view(TerrainMapView view) {
    std::lock_guard<std::mutex> hold(s_classify_lock);
    s_map_view = view;
}

void terrain_commit_samples(int32_t side) {
    if (side != 0 && side != 1) return;
    for (auto& row : g_terrain_grid[side])
        for (TerrainCell& cell : row) commit_cell(cell);
    if (!s_lookahead_settled[side]) return;
    for (auto& row : g_terrain_lookahead_grid[side])
        for (TerrainCell& cell : row) {
            commit_cell(cell);
            cell.prev_alert = cell.alert;
        }
    const int32_t obstacles = std::clamp(g_obstacle_count, 0, kObstacleCapacity);
    std::copy(g_obstacle_level, g_obstacle_level + obstacles, g_obstacle_prev_level);
}

void terrain_sampling_request(int32_t side) { g_terrain_sample_state[side] = TerrainState::kRequested; }

void terrain_sampling_idle(int32_t side) { g_terrain_sample_state[side] = TerrainState::kIdle; }

void terrain_classify_cells() {
    std::lock_guard<std::mutex> hold(s_classify_lock);
    const int32_t stamp = static_cast<int32_t>(plat::get_tick_count());
    const bool gear_down = g_gear_pos_nose >= 10.0;
    const double runway = g_nearest_runway_elevation;
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t source =
            s_map_view.air_data_source ? std::clamp(s_map_view.air_data_source(side), 0, 3) : side;
        const double a = g_indicated_altitude[source].value;
        double highest = kNoHighest, lowest = kNoLowest;
        for (auto& row : g_terrain_grid[side])
            for (TerrainCell& cell : row) {
                cell.stamp = stamp;
                const bool seen = cell.sampled && latlon_valid(&cell.position) && s_map_view.visible &&
                                  s_map_view.visible(side, cell.position);
                cell.visible = seen;
                if (!seen) continue;
                highest = std::max(highest, cell.elevation);
                lowest = std::min(lowest, cell.elevation);
            }
        if (highest != kNoHighest) g_terrain_highest[side] = highest;
        if (lowest != kNoLowest) g_terrain_lowest[side] = lowest;
        const bool peaks = highest < a - (gear_down ? 250.0 : 500.0);
        for (auto& row : g_terrain_grid[side])
            for (TerrainCell& cell : row)
                cell.level = cell.visible ? nd_level(cell.elevation, a, gear_down, runway, peaks,
                                                     g_terrain_highest[side], g_terrain_lowest[side])
                                          : 0;
        const bool normal = terr_normal();
        for (auto& row : g_terrain_lookahead_grid[side])
            for (TerrainCell& cell : row)
                cell.level = !normal ? 0 : cell.alert == 1 ? 8 : cell.alert == 2 ? 9 : 0;
    }
    // An obstacle is coloured by its own alert, which the obstacle alerting will raise; until it does, none.
    const int32_t obstacles = std::clamp(g_obstacle_count, 0, kObstacleCapacity);
    std::fill(g_obstacle_level, g_obstacle_level + obstacles, uint8_t{0});
}

void terrain_resample_all(int32_t side) {
    g_terrain_resample[side] = 1;
    clear_side(g_terrain_grid[side]);
}

void terrain_clear_nd_grids() {
    for (auto& side : g_terrain_grid) clear_side(side);
}

void terrain_sampler_start(TerrainSampleRequest* request) {
    if (!request) return;
    const int32_t side = request_side(*request), kind = request->kind;
    if (kind > 1 || g_sim_rate > 1.0) return;
    if (!stop_sampler(side, kind)) return;
    TerrainSampleRequest& global = global_request(side, kind);
    if (global.thread) plat::thread_join(global.thread);
    global.thread = nullptr;
    if (&global != request) {
        global.display_unit = request->display_unit;
        global.control_panel = request->control_panel;
        global.kind = request->kind;
    }
    if (kind == 1) s_lookahead_settled[side] = 0;
    // The selector belongs to the main thread: the sampler gets the width it gives now.
    global.span_nm = outboard_unit(global.display_unit) ? 50.0 : nd_grid_span_nm(panel_range_index(global.control_panel));
    g_terrain_sampler_running[side][kind].store(1, std::memory_order_release);
    global.thread = plat::thread_start(terrain_sampler_thread, &global);
}

uint32_t terrain_sampler_thread(void* arg) {
    const TerrainSampleRequest& r = *static_cast<const TerrainSampleRequest*>(arg);
    const int32_t side = request_side(r), kind = r.kind == 0 ? 0 : 1;
    const auto& stop = g_terrain_sampler_stop[side][kind];
    if (kind == 0) {
        const double c = r.span_nm / kTerrainGridSize;
        const bool whole = sample_grid(
            g_terrain_grid[side], g_terrain_grid_centre[side], side, 0, stop, [c](int j) { return (25 - j) * c; },
            [c](int i) { return (24.5 - i) * c; });
        if (whole) {
            g_terrain_sample_state[side].store(TerrainState::kSamplesReady, std::memory_order_release);
            // The classification reads the aircraft's records: under the state lock, between frames. A stop
            // asked meanwhile (by a caller that may hold the lock) ends the wait; the sweep classifies later.
            bool locked = false;
            while (!(locked = g_state_mutex.try_lock()) && !stop.load(std::memory_order_acquire))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (locked) {
                terrain_classify_cells();
                g_state_mutex.unlock();
            }
        }
    } else {
        sample_grid(g_terrain_lookahead_grid[side], g_lookahead_centre[side], side, 1, stop,
                    [](int j) { return 8.0 - 0.5 * j; }, [](int i) { return 8.0 - 0.5 * i; });
    }
    g_terrain_sampler_running[side][kind].store(0, std::memory_order_release);
    return 0;
}

void terrain_samplers_join() {
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t kind = 0; kind < kTerrainSamplerKinds; ++kind) {
            TerrainSampleRequest& r = global_request(side, kind);
            if (!r.thread) continue;
            g_terrain_sampler_stop[side][kind].store(1, std::memory_order_release);
            plat::thread_join(r.thread);
            r.thread = nullptr;
            g_terrain_sampler_stop[side][kind].store(0, std::memory_order_release);
            g_terrain_sampler_running[side][kind].store(0, std::memory_order_release);
        }
    s_lookahead_settled[0] = s_lookahead_settled[1] = 1;
}

// The per-frame terrain step: the look-ahead samplers' restarts, the ND grids' resample tests and the VSD
// profile's restarts.
void terrain_frame_update() {
    if (g_frame_count < 20 || g_sim_rate > 1.0) return;
    const bool navigating =
        g_irs_state[0] == IrsState::kNavigating || g_irs_state[1] == IrsState::kNavigating;
    if (!navigating || g_gpws_inop || !latlon_valid(&g_position)) {
        for (int32_t side = 0; side < 2; ++side) {
            // The ND sampler writes the grid and reads its centre: clear only a side whose sampler stopped.
            if (!stop_sampler(side, 0)) continue;
            clear_side(g_terrain_grid[side]);
            g_terrain_grid_centre[side] = kUnsetPosition;
        }
        return;
    }
    // Samplers are taken as finished only by a later step than the one that started them, however fast they
    // ran: what the step does may not depend on the threads' speed.
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t kind = 0; kind < kTerrainSamplerKinds; ++kind) close_finished(side, kind);
    const int ra_side = g_radio_altimeter_valid[0] ? 0 : g_radio_altimeter_valid[1] ? 1 : -1;
    const bool low = ra_side >= 0 && g_radio_altitude[ra_side] < 2500.0;
    const uint8_t panels[2] = {static_cast<uint8_t>(Control_Panel_Switch_Status == 2 ? 1 : 0),
                               static_cast<uint8_t>(Control_Panel_Switch_Status == 0 ? 0 : 1)};
    for (int32_t side = 0; side < 2; ++side) {
        const uint8_t unit = static_cast<uint8_t>(side * 2 + (g_map_in_pfd[side] ? 1 : 0));
        // A running sampler reads its record: it is rebuilt only between samplings.
        for (int32_t kind = 0; kind < kTerrainSamplerKinds; ++kind)
            if (!g_terrain_sampler_running[side][kind].load(std::memory_order_acquire)) {
                TerrainSampleRequest& r = global_request(side, kind);
                r.display_unit = unit;
                r.control_panel = panels[side];
                r.kind = static_cast<uint8_t>(kind);
            }
    }
    for (int32_t side = 0; side < 2; ++side) {
        if (g_terrain_sampler_running[side][1].load(std::memory_order_acquire) || !low || !terr_normal()) continue;
        LatLon& centre = g_lookahead_centre[side];
        if (latlon_valid(&centre) && gc_distance_nm(&centre, &g_position) <= 0.75) continue;
        centre = g_position;
        terrain_sampler_start(&g_lookahead_requests[side]);
    }
    for (int32_t side = 0; side < 2; ++side) {
        if (g_nd_range_timer[side] == 0) {
            g_terrain_resample[side] = 1;
            continue;
        }
        const LatLon& centre = g_terrain_grid_centre[side];
        const double limit = g_map_in_pfd[side] ? 3.0 : 0.15 * nd_range_nm_of(panel_range_index(panels[side]));
        if (!latlon_valid(&centre) || gc_distance_nm(&centre, &g_position) > limit) g_terrain_resample[side] = 1;
    }
    if (g_frame_count >= 26) vsd_profile_restart(panels);
}

LOAD_VALUES(g_terrain_grid, g_terrain_lookahead_grid, g_terrain_resample, g_terrain_sample_state,
            g_terrain_grid_centre, g_lookahead_centre, g_terrain_sampler_running, g_terrain_sampler_stop,
            g_terrain_highest, g_terrain_lowest, g_terrain_grid_requests, g_lookahead_requests, g_obstacle_level,
            g_obstacle_prev_level, s_map_view,
            s_lookahead_settled, s_classify_lock)
