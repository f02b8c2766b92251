/*
 * Turns one side's sampled terrain grids and the obstacle table into rectangles grouped by colour
 * level, in frame units about the aircraft, and starts that side's grid sampler on request.
 * terrain_picture_shapes takes the ND grid, then the obstacles, then the look-ahead grid, placing
 * points through point_of and merging equal neighbours in add_runs. The output is emptied first on
 * each call, so bad input leaves no shapes. terrain_nd_request_step stands apart from the drawing:
 * it hands the grid to the sampler or has it cleared, going by the running flag and the sample
 * state.
 */
#include "surveillance/terrain_picture.h"

#include <algorithm>
#include <cmath>

#include "base/units.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/warning_panel_records.h"
#include "navdb/nav_tables.h"
#include "sim/magvar.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/map_pictures.h"
#include "systems/irs_model.h"

namespace {

struct Point {
    double x, y;   // north up, y north
    bool valid;
};

// The cell's point from the aircraft: magnetic bearing at the aircraft and distance, scaled.
Point point_of(const GcEnd& own, double magvar, LatLon p, double scale) {
    if (!latlon_valid(&p)) return {0.0, 0.0, false};
    double d = 0.0;
    // Adding magvar turns the true course into a magnetic bearing, so it counts west as positive.
    // A magnetic bearing of 90 at 10 NM with a scale of 2 gives x 20, y 0.
    const double b = deg_to_rad(gc_initial_course(own, &p, &d) + magvar);
    const Point q{std::sin(b) * d * scale, std::cos(b) * d * scale, true};
    return {q.x, q.y, std::isfinite(q.x) && std::isfinite(q.y)};
}

template <int N, class Cell>
void add_runs(const Cell (&grid)[N][N], int32_t b, const GcEnd& own, double magvar, double scale, double cell,
              bool alerts_only, TerrainShapes* out) {
    auto level = [b](const Cell& c) -> uint8_t {
        // A run that starts on a cell not sampled (a grid cut short) is not drawn.
        const bool sampled = b == 0 ? c.sampled : c.prev_sampled;
        return sampled ? (b == 0 ? c.level : c.prev_level) : 0;
    };
    // A run closes where the stored level changes or at the last column. With N = 4 and levels 3,
    // 3, 5, 5, j = 2 closes a run from cell 0 to cell 2, and j = 3 closes one from cell 2 to cell
    // 3.
    for (int i = 0; i < N; ++i) {
        int s = 0;
        Point ps = point_of(own, magvar, b == 0 ? grid[i][0].position : grid[i][0].prev_position, scale);
        for (int j = 1; j < N; ++j) {
            const uint8_t ls = level(grid[i][s]);
            const uint8_t lj = b == 0 ? grid[i][j].level : grid[i][j].prev_level;
            if (lj == (b == 0 ? grid[i][s].level : grid[i][s].prev_level) && j != N - 1) continue;
            const Point pj = point_of(own, magvar, b == 0 ? grid[i][j].position : grid[i][j].prev_position, scale);
            const bool drawn = alerts_only ? (ls == 8 || ls == 9) : (ls >= 1 && ls <= 9);
            if (drawn && ps.valid && pj.valid) {
                // Levels 8 and 9 get half a unit more height, so that alert rows one cell apart
                // overlap instead of just touching.
                const double h = alerts_only || ls >= 8 ? cell + 0.5 : cell;
                out->level[ls].push_back(TerrainRect{float(ps.x - cell / 2), float(-ps.y - cell / 2),
                                                     float(pj.x - ps.x), float(h)});
            }
            s = j;
            ps = pj;
        }
    }
}

bool terr_normal() { return g_gpws_inhibit[kInhibitTerr].lever == 2; }

}  // namespace

void TerrainShapes::clear() {
    for (auto& l : level) l.clear();
    stamp = 0;
}

void terrain_picture_shapes(int32_t side, int32_t b, const TerrainPictureFrame& f, TerrainShapes* out) {
    out->clear();
    if (side != 0 && side != 1) return;
    b = b == 1 ? 1 : 0;
    if (!latlon_valid(&f.own) || !std::isfinite(f.px_per_nm) || !std::isfinite(f.cell_px)) return;
    const GcEnd own = gc_end(&f.own);
    const double magvar = magvar_at(&f.own);
    const TerrainCell& first = g_terrain_grid[side][0][0];
    out->stamp = b == 0 ? first.stamp : first.prev_stamp;
    add_runs(g_terrain_grid[side], b, own, magvar, f.px_per_nm, f.cell_px, false, out);
    // The clamp keeps the loop inside the obstacle table whatever the shared count says.
    const int32_t count = std::clamp(g_obstacle_count, 0, kObstacleCapacity);
    for (int32_t k = 0; k < count; ++k) {
        const uint8_t l = b == 0 ? g_obstacle_level[k] : g_obstacle_prev_level[k];
        if (l != 8 && l != 9) continue;
        const Point p = point_of(own, magvar, g_obstacles[k].position, f.px_per_nm);
        if (!p.valid) continue;
        // 1,000 ft is about 0.165 NM: at 100 units per NM the half-size is 16.5, but at 10 units
        // per NM it would be 1.6 and is raised to 10.
        const double height_nm = std::max(1000.0, double(g_obstacles[k].height2_ft)) / 3.28084 / 1852.0;
        const double s = std::max(10.0, height_nm * f.px_per_nm);
        out->level[l].push_back(TerrainRect{float(p.x - s), float(-p.y - s), float(2 * s), float(2 * s)});
    }
    add_runs(g_terrain_lookahead_grid[side], b, own, magvar, f.px_per_nm, f.lookahead_px, true, out);
}

void terrain_test_pattern_shapes(const TerrainPictureFrame& f, TerrainShapes* out) {
    out->clear();
    constexpr uint8_t kPattern[3][3] = {{6, 5, 0}, {9, 4, 8}, {1, 3, 2}};
    const double w = f.test_width / 3.0, h = f.test_height / 3.0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const uint8_t l = kPattern[row][col];
            if (l == 0) continue;
            // The pattern's bottom edge lies at y 0, the aircraft. With width and height 300, the
            // level 8 square (row 1, column 2) starts at x 50, y -200 and is 100 by 100.
            out->level[l].push_back(TerrainRect{float(-f.test_width / 2 + col * w), float(-f.test_height + row * h),
                                                float(w), float(h)});
        }
}

bool terrain_test_timer_forces(int32_t timer) { return timer >= 1 && timer <= 683; }
bool terrain_test_timer_pattern(int32_t timer) { return timer >= 1 && timer <= 684; }

void terrain_nd_request_step(int32_t side) {
    if (side != 0 && side != 1) return;
    const bool running = g_terrain_sampler_running[side][0].load(std::memory_order_acquire) != 0;
    if (g_sim_rate <= 1.0 && terr_normal() && g_efis_terr[side]) {
        if (running || g_terrain_sample_state[side].load() != TerrainState::kRequested) return;
        // Leaving kRequested before the sampler starts keeps the next pass from starting it again
        // for the same request; the centre must also be set by then, as the grid is sampled about
        // it.
        g_terrain_sample_state[side].store(TerrainState::kSampling, std::memory_order_release);
        g_terrain_resample[side] = 0;
        g_terrain_grid_centre[side] = g_position;
        terrain_sampler_start(&g_terrain_grid_requests[side]);
        return;
    }
    // The sampler writes the grid: a running one keeps it until the next pass.
    g_terrain_resample[side] = 1;
    if (!running) terrain_resample_all(side);
}
