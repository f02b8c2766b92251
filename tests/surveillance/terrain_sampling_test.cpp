// The terrain step, the samplers (on threads of their own, through thread_start) and the classification, on the
// module's records and small sparse tiles.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "animation/animation.h"
#include "base/geodesy.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/warning_panel_records.h"
#include "displays/display_unit.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "support/dem_tiles.h"
#include "surveillance/gpws_records.h"
#include "surveillance/map_pictures.h"
#include "surveillance/nearest_airport.h"
#include "surveillance/surveillance.h"
#include "surveillance/terrain/dem_tiles.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

using dem_test::Block;
using dem_test::DemRoot;

// Drives the terrain code against one small tile of made-up hills and checks the global records it
// leaves behind. The tile-based tests set the aircraft's state, call the frame step or start a
// sampler, and wait for the running flags to drop before reading a grid, because samplers fill the
// grids from their own threads. A commit then copies current samples into the previous-sample
// fields. The classification tests need neither tiles nor threads: they place cells by hand,
// supply a view callback and compare the resulting levels.
constexpr LatLon kHere{47.5, -122.0};

// Rows 5080..5119, columns 2130..2189 of W140N90 (kHere and 8 NM around), each 2 x 2 block one height in metres.
std::vector<Block> hills() {
    // With 120 rows and columns to a degree, kHere falls at row (90 - 47.5) * 120 = 5100 and
    // column (140 - 122) * 120 = 2160, in the middle of this area, where the formula gives 100 +
    // 140 + 90 = 330 m. Heights change along both axes, so a sample taken a block off in one
    // direction reads a different value.
    return dem_test::uniform_blocks(5080, 5120, 2130, 2190, [](int r, int c) { return 100 + (r - 5080) * 7 + (c - 2130) * 3; });
}

// An aircraft that has terrain: navigating, a valid radio altitude of 1000 ft, TERR INHIBIT at NORM.
class TerrainStep : public testing::Test {
protected:
    // The tile is written before the root is opened, since opening takes handles only for tiles
    // already in the folder. Frame 25 at rate 1 passes the step's gates, and the tests below break
    // the remaining conditions one at a time.
    void SetUp() override {
        root_.write_tile("W140N90", hills());
        root_.open();
        g_frame_count = 25;
        g_sim_rate = 1.0;
        g_irs_state[0] = g_irs_state[1] = IrsState::kNavigating;
        g_gpws_inop = 0;
        g_position = kHere;
        g_radio_altimeter_valid[0] = 1;
        g_radio_altitude[0] = 1000.0;
        g_gpws_inhibit[kInhibitTerr].lever = 2;
        Control_Panel_Switch_Status = 1;
    }
    // TearDown runs before the fixture's members are destroyed, so the sampler threads are joined
    // while root_ still exists.
    void TearDown() override { terrain_samplers_join(); }

    // Waits (real time) for the side's samplers to finish, as the host's manual clock does between frames.
    static void settle() {
        // One deadline covers both sides and both kinds. On a timeout the wait just ends, and the
        // caller's own expectations have to fail. A lowered flag does not mean the thread was
        // joined: the request keeps its thread handle until the next frame step.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int side = 0; side < 2; ++side)
            for (int kind = 0; kind < 2; ++kind)
                while (g_terrain_sampler_running[side][kind] && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    DemRoot root_;
};

// Each gate is tested with the other one open: frame 19 at rate 1, then frame 25 at rate 2. Two
// steps are run per gate, one with a reason to clear the grids and one with a reason to start
// sampling, so neither path can slip through.
TEST_F(TerrainStep, BeforeFrame20OrAboveRate1NothingChanges) {
    struct {
        int32_t frame;
        double rate;
    } const gates[] = {{19, 1.0}, {25, 2.0}};
    for (const auto& g : gates) {
        SCOPED_TRACE(g.frame);
        g_frame_count = g.frame;
        g_sim_rate = g.rate;
        g_irs_state[0] = g_irs_state[1] = IrsState::kOff;   // would clear the grids
        // Marker values: a clearing would zero this elevation and reset the centre below to -200.
        g_terrain_grid[0][3][3].elevation = 77.0;
        g_terrain_grid_centre[1] = kHere;
        g_terrain_resample[0] = 0;
        terrain_frame_update();
        g_irs_state[0] = g_irs_state[1] = IrsState::kNavigating;   // would start the look-ahead
        terrain_frame_update();
        EXPECT_EQ(g_terrain_grid[0][3][3].elevation, 77.0);
        EXPECT_EQ(g_terrain_grid_centre[1].lat, kHere.lat);
        EXPECT_EQ(g_terrain_resample[0], 0);
        EXPECT_EQ(g_terrain_sampler_running[0][1], 0);
        EXPECT_EQ(g_lookahead_requests[0].thread, nullptr);
        EXPECT_EQ(g_lookahead_centre[0].lat, -200.0);
    }
}

// Terrain is lost when any one of three conditions fails. Each row breaks a single one and leaves
// the other two good, so a check dropped from the step shows up under its own name.
TEST_F(TerrainStep, WithoutTerrainTheNdGridsAreClearedAndUncentred) {
    struct {
        const char* what;
        IrsState irs;
        uint8_t inop;
        LatLon position;
    } const losses[] = {
        {"both IRSs out of navigation", IrsState::kAttitude, 0, kHere},
        {"GPWS inoperative", IrsState::kNavigating, 1, kHere},
        {"no position", IrsState::kNavigating, 0, kUnsetPosition},
    };
    for (const auto& l : losses) {
        SCOPED_TRACE(l.what);
        g_irs_state[0] = g_irs_state[1] = l.irs;
        g_gpws_inop = l.inop;
        g_position = l.position;
        for (int side = 0; side < 2; ++side) {
            // Every field up to the levels gets a non-zero value, current and previous alike, so a
            // clearing that forgot the previous sample would be noticed. Row 49 is the grid's last
            // row, which also catches a loop that ends early.
            g_terrain_grid[side][49][0] = TerrainCell{1, 1, kHere, kHere, 900, 800, 5, 4, 1, 1, 3, 2, 0, 0};
            g_terrain_grid_centre[side] = kHere;
        }
        g_lookahead_centre[0] = kHere;
        terrain_frame_update();
        for (int side = 0; side < 2; ++side) {
            const TerrainCell& c = g_terrain_grid[side][49][0];
            // As filled above these five add up to 1 + 1 + 1 + 3 + 2 = 8, so a total of 0 shows
            // that they were reset together.
            EXPECT_EQ(c.sampled + c.prev_sampled + c.visible + c.level + c.prev_level, 0);
            EXPECT_EQ(c.position.lat, -200.0);
            EXPECT_EQ(c.prev_position.lon, -200.0);
            EXPECT_EQ(c.elevation + c.prev_elevation, 0.0);
            EXPECT_EQ(g_terrain_grid_centre[side].lat, -200.0);
            EXPECT_EQ(g_terrain_grid_centre[side].lon, -200.0);
        }
        EXPECT_EQ(g_lookahead_centre[0].lat, kHere.lat) << "the look-ahead keeps its last samples";
    }
}

// The look-ahead grid is centred on cell [16][16] with cells 0.5 NM apart, so 16 cells reach 8 NM
// each way and the corner [32][32] lies 8 * sqrt(2), about 11.3 NM, out. The second half checks
// when the grid is sampled anew.
TEST_F(TerrainStep, LookAheadSamplesWithin8NmAndAgainAfter075Nm) {
    terrain_frame_update();
    settle();
    ASSERT_EQ(g_lookahead_centre[0].lat, kHere.lat);
    for (int side = 0; side < 2; ++side) {
        const auto& grid = g_terrain_lookahead_grid[side];
        EXPECT_EQ(grid[16][16].sampled, 1);
        EXPECT_LT(gc_distance_nm(&grid[16][16].position, &kHere), 1e-6);
        // Purpose 1 is the look-ahead's and the user is the side, so the comparison reads through
        // the same handle as the sampler did. That is fine here because settle() has already seen
        // the sampler finish.
        EXPECT_NEAR(grid[16][16].elevation, dem_elevation_at(side, 1, kHere), 1e-9);
        EXPECT_GT(grid[16][16].elevation, 100.0 * 3.28084) << "read from the tile";
        EXPECT_NEAR(gc_distance_nm(&grid[0][16].position, &kHere), 8.0, 0.01) << "row 0 is 8 NM north";
        EXPECT_GT(grid[0][16].position.lat, kHere.lat);
        EXPECT_LT(grid[16][0].position.lon, kHere.lon) << "column 0 is west";
        EXPECT_NEAR(gc_distance_nm(&grid[16][16].position, &grid[16][17].position), 0.5, 0.01);
        EXPECT_NEAR(gc_distance_nm(&grid[32][32].position, &kHere), 8.0 * std::sqrt(2.0), 0.05);
    }
    terrain_frame_update();   // finds the samplers finished
    EXPECT_EQ(g_lookahead_requests[0].thread, nullptr);
    // Used as a marker: only a new sampling sets it back to 1, so it tells whether the next step
    // started one.
    g_terrain_lookahead_grid[0][16][16].sampled = 0;
    g_position = gc_destination(&kHere, 90.0, 0.7);
    terrain_frame_update();
    settle();
    EXPECT_EQ(g_terrain_lookahead_grid[0][16][16].sampled, 0) << "0.7 NM: not yet";
    // Still measured from kHere, because the 0.7 NM step left the centre where it was. 0.8 NM
    // passes the 0.75 NM limit, and the centre then moves to the new position on both sides.
    g_position = gc_destination(&kHere, 90.0, 0.8);
    terrain_frame_update();
    settle();
    EXPECT_EQ(g_terrain_lookahead_grid[0][16][16].sampled, 1);
    EXPECT_LT(gc_distance_nm(&g_lookahead_centre[1], &g_position), 1e-9);
}

// Each row holds the look-ahead back for one reason: 2500 ft is already too high, an invalid
// altimeter does not count even at 100 ft, and lever position 1 inhibits. Both altimeters get the
// same values, so the other side cannot stand in.
TEST_F(TerrainStep, LookAheadWaitsForLowRadioAltitudeAndTerrNormal) {
    struct {
        const char* what;
        uint8_t ra_valid;
        double ra;
        uint8_t lever;
    } const holds[] = {
        {"2500 ft", 1, 2500.0, 2},
        {"no radio altitude", 0, 100.0, 2},
        {"TERR INHIBIT", 1, 100.0, 1},
    };
    for (const auto& h : holds) {
        SCOPED_TRACE(h.what);
        g_radio_altimeter_valid[0] = g_radio_altimeter_valid[1] = h.ra_valid;
        g_radio_altitude[0] = g_radio_altitude[1] = h.ra;
        g_gpws_inhibit[kInhibitTerr].lever = h.lever;
        terrain_frame_update();
        EXPECT_EQ(g_lookahead_requests[0].thread, nullptr);
        EXPECT_EQ(g_lookahead_centre[0].lat, -200.0);
    }
    g_radio_altimeter_valid[0] = 0;   // the first officer's radio altitude serves
    g_radio_altimeter_valid[1] = 1;
    g_radio_altitude[1] = 2400.0;
    g_gpws_inhibit[kInhibitTerr].lever = 2;
    terrain_frame_update();
    // Read without settle(): the step itself records the centre as it starts the sampler, so the
    // value is there before any sample is.
    EXPECT_EQ(g_lookahead_centre[0].lat, kHere.lat);
}

// A new ND sampling is asked for either by travel from the grid's centre, with a limit that
// depends on the range, or by a range timer that has reached 0. The test takes the two apart by
// holding one still while it varies the other.
TEST_F(TerrainStep, NdResampleFollowsRangeChangeAndTravel) {
    EFIS_1_ND_Range = 5;   // 20 NM: 3 NM of travel on the inboard unit
    g_terrain_grid_centre[0] = gc_destination(&kHere, 0.0, 2.9);
    g_terrain_grid_centre[1] = gc_destination(&kHere, 0.0, 2.9);
    g_map_in_pfd[1] = 1;   // the first officer's ND on the outboard unit: 3 NM too
    // Timers above 0 ask for nothing, which leaves the distance alone to decide in the steps that
    // follow.
    g_nd_range_timer[0] = g_nd_range_timer[1] = 4;
    terrain_frame_update();
    EXPECT_EQ(g_terrain_resample[0], 0);
    EXPECT_EQ(g_terrain_resample[1], 0);
    // The centre is still 2.9 NM away, but the limit has shrunk from 3 to 1.5 NM, so the captain's
    // side now asks. The other side keeps its 3 NM limit and stays quiet until its centre is moved
    // to 3.1 NM.
    EFIS_1_ND_Range = 4;   // 10 NM: 1.5 NM
    terrain_frame_update();
    EXPECT_EQ(g_terrain_resample[0], 1);
    EXPECT_EQ(g_terrain_resample[1], 0);
    g_terrain_grid_centre[1] = gc_destination(&kHere, 0.0, 3.1);
    terrain_frame_update();
    EXPECT_EQ(g_terrain_resample[1], 1);
    // The mark is taken back by hand and the centre put on the aircraft, so there is no travel and
    // only the expired timer can set it again.
    g_terrain_resample[0] = 0;
    g_terrain_grid_centre[0] = kHere;
    g_nd_range_timer[0] = 0;
    terrain_frame_update();
    EXPECT_EQ(g_terrain_resample[0], 1) << "the range change's countdown ended";
}

// The ND grid has 50 rows and columns, so a cell is the span over 50: 1.75 / 50 = 0.035 NM and 50
// / 50 = 1 NM. A range outside the table gives a cell size of 0, which puts every sample on the
// centre, yet the sampler still has to finish and report.
TEST_F(TerrainStep, NdSamplerSpansTheRangeAndReportsSamples) {
    struct {
        const char* what;
        uint8_t unit;
        uint8_t range;
        double cell_nm;
    } const spans[] = {
        {"range 0 is 1.75 NM wide", 0, 0, 0.035},
        {"range 5 is 50 NM", 0, 5, 1.0},
        {"the outboard unit is always 50 NM", 1, 0, 1.0},
        {"a range outside the table is no grid", 0, 11, 0.0},
    };
    for (const auto& s : spans) {
        SCOPED_TRACE(s.what);
        EFIS_1_ND_Range = s.range;
        g_terrain_grid_centre[0] = kHere;
        // Set to sampling first, so the ready state expected below can only come from this case's
        // sampler and not from the one before.
        g_terrain_sample_state[0] = TerrainState::kSampling;
        terrain_samplers_join();   // the last case's sampler, before its request is written anew
        g_terrain_grid_requests[0] = TerrainSampleRequest{s.unit, 0, 0, 0.0, nullptr};
        terrain_sampler_start(&g_terrain_grid_requests[0]);
        settle();
        EXPECT_EQ(g_terrain_sample_state[0], TerrainState::kSamplesReady);
        const auto& grid = g_terrain_grid[0];
        // Cells are a cell apart to within what the meridians' convergence makes of it.
        EXPECT_NEAR(gc_distance_nm(&grid[10][10].position, &grid[10][11].position), s.cell_nm, 0.01 * s.cell_nm + 1e-6);
        EXPECT_NEAR(gc_distance_nm(&grid[10][10].position, &grid[11][10].position), s.cell_nm, 0.01 * s.cell_nm + 1e-6);
        // Column 25 lies on the centre's meridian line; rows lie 24.5 cells north to 24.5 south.
        EXPECT_NEAR(gc_distance_nm(&grid[0][25].position, &kHere), 24.5 * s.cell_nm, 1e-3);
        EXPECT_NEAR(gc_distance_nm(&grid[49][25].position, &kHere), 24.5 * s.cell_nm, 1e-3);
        EXPECT_EQ(grid[49][49].sampled, 1);
        // Cell [30][20] lies 5.5 cells south and 5 west of the centre. At 1 NM a cell that is
        // still over the hills, so real heights are compared there.
        EXPECT_NEAR(grid[30][20].elevation, dem_elevation_at(0, 0, grid[30][20].position), 1e-9);
    }
    // Starting a request of kind 2 must be a no-op here: no ND sampler runs and the state stays as
    // set, since a sampler would have turned it to ready.
    g_terrain_grid_requests[0].kind = 2;   // the profile's kind has a sampler of its own
    g_terrain_sample_state[0] = TerrainState::kSampling;
    terrain_sampler_start(&g_terrain_grid_requests[0]);
    EXPECT_EQ(g_terrain_sampler_running[0][0], 0);
    EXPECT_EQ(g_terrain_sample_state[0], TerrainState::kSampling);
}

// Covers the two ways a running sampler is ended from outside: by another start for the same side
// and kind, and by closing the tiles. Both must leave the records usable for the next start.
TEST_F(TerrainStep, ARestartStopsTheRunningSamplerAndClosingTheTilesJoinsIt) {
    EFIS_1_ND_Range = 5;
    g_terrain_grid_centre[0] = kHere;
    g_terrain_grid_requests[0] = TerrainSampleRequest{0, 0, 0, 0.0, nullptr};
    terrain_sampler_start(&g_terrain_grid_requests[0]);
    terrain_sampler_start(&g_terrain_grid_requests[0]);   // stops the first (or finds it done) and starts anew
    settle();
    EXPECT_EQ(g_terrain_sample_state[0], TerrainState::kSamplesReady);
    EXPECT_EQ(g_terrain_grid[0][49][49].sampled, 1) << "the second sampler filled the grid";
    // The stop flag has to be back at 0, or it would also tell the new sampler to stop.
    EXPECT_EQ(g_terrain_sampler_stop[0][0], 0);
    // Deliberately not followed by settle(), so the close may meet a sampler in the middle of its
    // reads and has to join it before the handles go.
    terrain_sampler_start(&g_terrain_grid_requests[0]);
    dem_close_tiles();
    EXPECT_EQ(g_terrain_sampler_running[0][0], 0) << "no sampler outlives the tiles";
    EXPECT_EQ(g_terrain_grid_requests[0].thread, nullptr);
    EXPECT_EQ(g_dem_handles[1][0], kDemNoHandle);
}

// A commit copies one side's current fields to their previous-sample twins. The ND cells are
// copied at once, while the look-ahead cells wait until a frame step has noticed that their
// sampler ended.
TEST_F(TerrainStep, CommitCopiesAndTakesTheLookAheadOnceSeenFinished) {
    TerrainCell& nd = g_terrain_grid[0][2][3];
    nd = TerrainCell{1, 0, kHere, kUnsetPosition, 1234.0, 0.0, 99, 0, 1, 0, 4, 0, 0, 0};
    // Gives the other side something to copy, so a commit that ignored its argument would show as
    // 55 in the previous elevation.
    g_terrain_grid[1][2][3].elevation = 55.0;
    terrain_commit_samples(2);
    EXPECT_EQ(nd.prev_elevation, 0.0) << "no such side";
    terrain_commit_samples(0);
    EXPECT_EQ(nd.prev_sampled, 1);
    EXPECT_EQ(nd.prev_position.lat, kHere.lat);
    EXPECT_EQ(nd.prev_elevation, 1234.0);
    EXPECT_EQ(nd.prev_stamp, 99);
    EXPECT_EQ(nd.prev_visible, 1);
    EXPECT_EQ(nd.prev_level, 4);
    EXPECT_EQ(g_terrain_grid[1][2][3].prev_elevation, 0.0) << "the other side stays";

    terrain_frame_update();   // starts both look-ahead samplers
    settle();
    // Set after settle(), when no sampler is writing the grid any more, to show that alerts are
    // carried over with the samples.
    g_terrain_lookahead_grid[0][5][5].alert = 2;
    terrain_commit_samples(0);
    EXPECT_EQ(g_terrain_lookahead_grid[0][5][5].prev_sampled, 0) << "not yet seen finished by the frame step";
    // The aircraft has not moved from the look-ahead's centre, so this step only takes note of the
    // finished samplers and starts no new ones.
    terrain_frame_update();
    terrain_commit_samples(0);
    const TerrainCell& ahead = g_terrain_lookahead_grid[0][5][5];
    EXPECT_EQ(ahead.prev_sampled, 1);
    EXPECT_EQ(ahead.prev_elevation, ahead.elevation);
    EXPECT_EQ(ahead.prev_position.lon, ahead.position.lon);
    EXPECT_EQ(ahead.prev_alert, 2);
}

// Classification with every sampled cell in view; the cells: the one under test, one at `high` and one at
// `low` feet (the view's highest and lowest unless the tested one lies beyond them).
struct LevelCase {
    const char* what;
    double altitude;
    bool gear_down;
    // The nearest runway's elevation in feet. -10000 is far from every elevation in the table and
    // keeps the runway rule out of a case.
    int32_t runway;
    double high, low, elevation;
    // Expected levels of the tested cell and of the `high` cell. The `low` cell's level is not
    // checked, as it is there to set the lowest peak.
    uint8_t level, high_level;
};

// Puts every position in view, so visibility depends only on whether a cell was sampled.
bool everything_in_view(int32_t, LatLon) { return true; }

class TerrainClassify : public testing::Test {
protected:
    void SetUp() override { terrain_set_map_view(TerrainMapView{everything_in_view, nullptr}); }
    // The view is registered globally and would outlive the test, so it is taken out again.
    void TearDown() override { terrain_set_map_view(TerrainMapView{nullptr, nullptr}); }
    static void place(int row, double elevation) {
        TerrainCell& c = g_terrain_grid[0][row][0];
        c.sampled = 1;
        c.position = kHere;
        c.elevation = elevation;
    }
};

// Two modes are covered. With high terrain near or above the aircraft, levels follow the height
// relative to it; with the highest terrain far enough below, they follow the position between the
// lowest and highest peak. At 5000 ft the switch falls between 400 and 600 ft below with the gear
// up, and between 220 and 300 ft with it down. For peaks from 2000 to 4400, 3700 is (3700 - 2000)
// / 2400 = 71 % up and gets level 2, 3300 is 54 % and gets 1.
TEST_F(TerrainClassify, LevelsFollowTheAltitudeOrThePeaks) {
    const LevelCase cases[] = {
        // Normal: the highest terrain 3000 ft above the aircraft.
        {"2,500 ft below", 5000, false, -10000, 8000, 0, 2500, 0, 5},
        {"sea within 2,000 ft", 1500, false, -10000, 4500, 0, 0, 6, 5},
        {"sea beside the runway", 1500, false, 100, 4500, 0, 0, 6, 5},
        {"near the runway's elevation", 3000, false, 1000, 6000, 0, 1100, 0, 5},
        {"1,500 ft below", 5000, false, -10000, 8000, 0, 3500, 1, 5},
        {"700 ft below, gear up", 5000, false, -10000, 8000, 0, 4300, 2, 5},
        {"300 ft below, gear up", 5000, false, -10000, 8000, 0, 4700, 3, 5},
        {"300 ft below, gear down", 5000, true, -10000, 8000, 0, 4700, 2, 5},
        {"500 ft above", 5000, false, -10000, 8000, 0, 5500, 3, 5},
        {"1,500 ft above", 5000, false, -10000, 8000, 0, 6500, 4, 5},
        // Peaks: everything at least 600 ft below, lowest 2000, highest 4400 (a span of 2400).
        {"top band", 5000, false, -10000, 4400, 2000, 4350, 7, 7},
        {"above 65 %", 5000, false, -10000, 4400, 2000, 3700, 2, 7},
        {"above half", 5000, false, -10000, 4400, 2000, 3300, 1, 7},
        {"the lower half", 5000, false, -10000, 4400, 2000, 3000, 0, 7},
        {"peaks near the runway", 5000, false, 4300, 4400, 2000, 4350, 0, 0},
        {"peaks sea far below", 5000, false, -10000, 4400, 2000, 0, 6, 7},
        // Which mode: 600 ft below gear up and 300 down are peaks; 400 up and 200 down are not.
        {"600 below, gear up", 5000, false, -10000, 4400, 1000, 1000, 0, 7},
        {"400 below, gear up", 5000, false, -10000, 4600, 1000, 1000, 0, 3},
        {"300 below, gear down", 5000, true, -10000, 4700, 1000, 1000, 0, 7},
        {"200 below, gear down", 5000, true, -10000, 4800, 1000, 1000, 0, 3},
        {"220 below, gear down", 5000, true, -10000, 4780, 1000, 1000, 0, 3},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Wipes the cells of the previous case, so the highest and lowest come from the three
        // placed below and row 3 stays unsampled.
        terrain_clear_nd_grids();
        g_indicated_altitude[0].value = c.altitude;
        g_gear_pos_nose = c.gear_down ? 10.0 : 0.0;
        g_nearest_runway_elevation = c.runway;
        // The tested cell counts towards the peaks as well. In the sea case of the peaks mode its
        // 0 ft becomes the lowest, which is why the expectations take the extremes of all three.
        place(0, c.elevation);
        place(1, c.high);
        place(2, c.low);
        terrain_classify_cells();
        EXPECT_EQ(g_terrain_grid[0][0][0].level, c.level);
        EXPECT_EQ(g_terrain_grid[0][1][0].level, c.high_level);
        EXPECT_EQ(g_terrain_highest[0], std::max({c.elevation, c.high, c.low}));
        EXPECT_EQ(g_terrain_lowest[0], std::min({c.elevation, c.high, c.low}));
        EXPECT_EQ(g_terrain_grid[0][3][0].level, 0) << "an unsampled cell";
        EXPECT_EQ(g_terrain_grid[0][3][0].visible, 0);
    }
}

// With no view callback nothing counts as visible. The ND cell loses its level and its 9000 ft
// does not reach the peaks, whereas look-ahead levels come from the alerts alone and need no view.
TEST_F(TerrainClassify, OutOfViewCellsKeepThePeaksAndLookAheadShowsAlerts) {
    terrain_set_map_view(TerrainMapView{nullptr, nullptr});
    g_terrain_highest[1] = 3000.0;
    g_terrain_lowest[1] = 200.0;
    g_terrain_grid[1][0][0] = TerrainCell{1, 0, kHere, kUnsetPosition, 9000.0, 0, 0, 0, 1, 0, 5, 0, 0, 0};
    g_terrain_lookahead_grid[1][1][1].alert = 1;
    g_terrain_lookahead_grid[1][2][2].alert = 2;
    // A leftover level without an alert must go back to 0, which shows that levels are worked out
    // anew on each call.
    g_terrain_lookahead_grid[1][3][3].level = 8;
    g_gpws_inhibit[kInhibitTerr].lever = 2;
    terrain_classify_cells();
    EXPECT_EQ(g_terrain_grid[1][0][0].visible, 0);
    EXPECT_EQ(g_terrain_grid[1][0][0].level, 0);
    EXPECT_EQ(g_terrain_highest[1], 3000.0) << "nothing in view keeps the last peaks";
    EXPECT_EQ(g_terrain_lowest[1], 200.0);
    EXPECT_EQ(g_terrain_lookahead_grid[1][1][1].level, 8);
    EXPECT_EQ(g_terrain_lookahead_grid[1][2][2].level, 9);
    EXPECT_EQ(g_terrain_lookahead_grid[1][3][3].level, 0);
    // The alerts themselves are still set, so it is the inhibit lever alone that takes the levels
    // away.
    g_gpws_inhibit[kInhibitTerr].lever = 1;
    terrain_classify_cells();
    EXPECT_EQ(g_terrain_lookahead_grid[1][1][1].level, 0) << "TERR INHIBIT";
    EXPECT_EQ(g_terrain_lookahead_grid[1][2][2].level, 0);
}

}  // namespace
