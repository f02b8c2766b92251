// The terrain picture: the shapes the samples, obstacles and self-test give, the painting of a unit's two
// producer buffers on a recorded surface under the selections and modes, and the display thread's pass (the
// ND grid request, whose sampler runs on a thread of its own through thread_start, the drawing hand-over and the
// layer release) on the module's records.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "controls/mcp/efis_panel_records.h"
#include "controls/warning_panel_records.h"
#include "displays/display_lifecycle.h"
#include "displays/display_unit.h"
#include "displays/dot_textures.h"
#include "displays/du_surface_state.h"
#include "displays/du_terrain_picture.h"
#include "frame/graphics_state.h"
#include "navdb/nav_tables.h"
#include "platform/gfx.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "surveillance/gpws_callout_records.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/map_pictures.h"
#include "surveillance/surveillance.h"
#include "surveillance/terrain_picture.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"

namespace terrain_picture_test {

namespace gfx = plat::gfx;

// The centre of every grid laid here, and the aircraft's own position in the frames and in the
// fixture.
constexpr LatLon kHere{47.5, -122.0};
constexpr double kSpanNm = 25.0;   // the 10 NM range's grid

// The side's grid laid out as the sampler lays it about kHere, every cell sampled at one level.
void lay_grid(int32_t side, uint8_t level) {
    // With 50 cells a side the spacing is 25 / 50 = 0.5 NM.
    const double c = kSpanNm / kTerrainGridSize;
    // Magnetic west turned into a true bearing, since gc_destination is given true bearings while
    // the grid lies along magnetic directions.
    const double west = 270.0 - magvar_at(&kHere);
    for (int i = 0; i < kTerrainGridSize; ++i)
        for (int j = 0; j < kTerrainGridSize; ++j) {
            // Column 25 falls on the aircraft's own meridian line. Column 0 is 25 * 0.5 = 12.5 NM
            // west, and past column 25 the distance turns negative, which carries the point east:
            // column 49 ends 12 NM east.
            const LatLon p = gc_destination(&kHere, west, (25 - j) * c);
            TerrainCell& cell = g_terrain_grid[side][i][j];
            // Rows straddle the aircraft by half a cell: row 0 is 24.5 * 0.5 = 12.25 NM north, row
            // 49 as far south. The variation is taken at the column's own point. Current and
            // previous copies start out equal, so a test that needs the two buffers to differ must
            // change one set afterwards.
            cell.position = cell.prev_position = gc_destination(&p, 0.0 - magvar_at(&p), (24.5 - i) * c);
            cell.sampled = cell.prev_sampled = 1;
            cell.level = cell.prev_level = level;
            cell.visible = cell.prev_visible = 1;
        }
}

// Builds a frame centred on kHere from the map scale alone. At 36.1 pixels per NM a 0.5 NM cell is
// 18.05 pixels. The 660 by 341 area matters only to the self-test pattern; fields not set here
// stay zero.
TerrainPictureFrame frame_of(double px_per_nm) {
    TerrainPictureFrame f{};
    f.own = kHere;
    f.px_per_nm = px_per_nm;
    f.cell_px = px_per_nm * kSpanNm / kTerrainGridSize;
    f.lookahead_px = px_per_nm * 0.5;
    f.test_width = 660.0, f.test_height = 341.0;
    return f;
}

// Totals the rectangles over all levels, so a test can show that nothing landed in a level it did
// not expect.
size_t rect_count(const TerrainShapes& s) {
    size_t n = 0;
    for (const auto& l : s.level) n += l.size();
    return n;
}

// A run goes on while the level stays the same and is closed by the first cell that differs, or by
// the last column. That closing column gives the run its right-hand edge, which is why 50 columns
// yield a width of 49.
TEST(TerrainShapes, RowsMergeIntoRunsEndingAtTheCellThatEndsThem) {
    const TerrainPictureFrame f = frame_of(36.1);
    const double c = f.cell_px;
    struct Case {
        const char* what;
        int split;          // columns before it level 3, from it level 5; 0: all level 4
        bool unsampled_0;   // the row's first cell not sampled
    };
    for (const Case& k : {Case{"uniform", 0, false}, Case{"split at 10", 10, false}, Case{"unsampled start", 10, true}}) {
        SCOPED_TRACE(k.what);
        lay_grid(0, 4);
        // Only the current level changes; prev_level stays 4. The shapes below are asked for
        // buffer 0, which reads the current copies.
        if (k.split)
            for (auto& row : g_terrain_grid[0])
                for (int j = 0; j < kTerrainGridSize; ++j) row[j].level = j < k.split ? 3 : 5;
        if (k.unsampled_0)
            for (auto& row : g_terrain_grid[0]) row[0].sampled = 0;
        TerrainShapes s;
        terrain_picture_shapes(0, 0, f, &s);
        if (!k.split) {
            ASSERT_EQ(s.level[4].size(), size_t(kTerrainGridSize));
            ASSERT_EQ(rect_count(s), size_t(kTerrainGridSize)) << "one rectangle per row";
            for (const TerrainRect& r : s.level[4]) {
                EXPECT_NEAR(r.w, 49 * c, 0.005 * 49 * c) << "49 cells wide (the meridians close in): the last column is never drawn";
                EXPECT_FLOAT_EQ(r.h, float(c));
            }
            EXPECT_LT(s.level[4].front().y, s.level[4].back().y) << "row 0, the northernmost, highest up";
        } else {
            // An unsampled first cell drops the whole run it starts: columns 1 to 9 are sampled at
            // level 3, yet no level 3 rectangle is expected. The run from column 10 is untouched.
            EXPECT_EQ(s.level[3].size(), k.unsampled_0 ? 0u : size_t(kTerrainGridSize));
            ASSERT_EQ(s.level[5].size(), size_t(kTerrainGridSize));
            // Columns 0 to 9 reach up to the left edge of column 10, so neighbouring runs meet
            // without a gap. The level 5 run then covers columns 10 to 48, or 39 cells.
            for (const TerrainRect& r : s.level[3]) EXPECT_NEAR(r.w, 10 * c, 0.005 * 10 * c);
            for (const TerrainRect& r : s.level[5]) EXPECT_NEAR(r.w, 39 * c, 0.005 * 39 * c);
            // A cell's position is its centre, so the rectangle starts half a cell further left:
            // -15.5 * 18.05, about -279.8 pixels.
            EXPECT_NEAR(s.level[5].front().x, -15 * c - c / 2, 0.1 * c) << "column 10 lies 15 cells west";
        }
    }
}

TEST(TerrainShapes, BufferOneDrawsThePreviousCopiesAndAlertRowsOverlapHalfAUnit) {
    const TerrainPictureFrame f = frame_of(36.1);
    lay_grid(0, 9);
    // The two copies get different levels and stamps, so a mix-up of buffers would show in the
    // rectangles as well as in the stamp.
    for (auto& row : g_terrain_grid[0])
        for (TerrainCell& cell : row) cell.prev_level = 2, cell.prev_stamp = 77, cell.stamp = 78;
    TerrainShapes now, before;
    terrain_picture_shapes(0, 0, f, &now);
    terrain_picture_shapes(0, 1, f, &before);
    ASSERT_EQ(now.level[9].size(), size_t(kTerrainGridSize));
    // Level 9 rows are 18.05 + 0.5 = 18.55 high, against the plain 18.05 that level 4 gets in the
    // test above.
    EXPECT_FLOAT_EQ(now.level[9][0].h, float(f.cell_px + 0.5));
    EXPECT_EQ(before.level[9].size(), 0u);
    EXPECT_EQ(before.level[2].size(), size_t(kTerrainGridSize));
    EXPECT_EQ(now.stamp, 78);
    EXPECT_EQ(before.stamp, 77);
    // Every lay_grid call here fills side 0. Laying side 1 as well would break this expectation.
    TerrainShapes other;
    terrain_picture_shapes(1, 0, f, &other);
    EXPECT_EQ(rect_count(other), 0u) << "the other side's grid is empty";
}

// Two lower limits apply in turn: the height counts as at least 1000 ft, and the resulting half
// size is at least 10 units whatever the scale.
TEST(TerrainShapes, ObstaclesAreAtLeast1000FtAndTenUnitsHalfSize) {
    struct Case {
        int32_t height_ft;
        double px_per_nm;
        double half_size;
    };
    // 1000 ft in NM, about 0.1646. At 72.2 pixels per NM that is a half size of 11.9, so the 300
    // ft case there tests the 1000 ft limit. At 9 pixels per NM it would be 1.5, so the last case
    // tests the limit of 10.
    const double k1000 = 1000.0 / 3.28084 / 1852.0;
    for (const Case& k : {Case{300, 72.2, k1000 * 72.2}, Case{1000, 72.2, k1000 * 72.2},
                          Case{5000, 72.2, 5000.0 / 3.28084 / 1852.0 * 72.2}, Case{300, 9.0, 10.0}}) {
        SCOPED_TRACE(k.height_ft);
        g_obstacle_count = 2;
        g_obstacles[0].position = gc_destination(&kHere, 0.0, 2.0);
        g_obstacles[0].height2_ft = k.height_ft;
        g_obstacle_level[0] = 8;
        g_obstacles[1].position = kHere;
        g_obstacle_level[1] = 0;   // not alerting: not drawn
        TerrainShapes s;
        terrain_picture_shapes(0, 0, frame_of(k.px_per_nm), &s);
        ASSERT_EQ(rect_count(s), 1u);
        ASSERT_EQ(s.level[8].size(), 1u);
        const TerrainRect& r = s.level[8][0];
        EXPECT_NEAR(r.w / 2, k.half_size, 1e-3);
        EXPECT_NEAR(r.x + r.w / 2, 0.0, 0.05) << "centred on the obstacle, due north";
        EXPECT_NEAR(r.y + r.h / 2, -2.0 * k.px_per_nm, 0.05);
    }
}

TEST(TerrainShapes, TheSelfTestPatternIsThreeByThreeAboveTheAircraft) {
    TerrainShapes s;
    terrain_test_pattern_shapes(frame_of(36.1), &s);
    EXPECT_EQ(rect_count(s), 8u);
    struct Square {
        int level, row, col;
    };
    // Eight levels fill eight of the nine places, each level once; the top right place, row 0
    // column 2, stays empty. Squares are 660 / 3 = 220 wide and 341 / 3, about 113.7, high, and
    // the bottom row ends at the aircraft's own y of 0.
    for (const Square& q : {Square{6, 0, 0}, Square{5, 0, 1}, Square{9, 1, 0}, Square{4, 1, 1}, Square{8, 1, 2},
                            Square{1, 2, 0}, Square{3, 2, 1}, Square{2, 2, 2}}) {
        ASSERT_EQ(s.level[q.level].size(), 1u) << q.level;
        const TerrainRect& r = s.level[q.level][0];
        EXPECT_NEAR(r.x, -330.0 + q.col * 220.0, 1e-3) << q.level;
        EXPECT_NEAR(r.y, -341.0 + q.row * 341.0 / 3, 1e-3) << q.level;
        EXPECT_NEAR(r.w, 220.0, 1e-3);
        EXPECT_NEAR(r.h, 341.0 / 3, 1e-3);
    }
}

// A captain's full-width ND on unit 0 that may show terrain: navigating, air data, TERR at NORM and selected.
class TerrainDrawing : public testing::Test {
protected:
    // Meets every condition for showing terrain, so that each test can take away a single one and
    // put any blank picture down to it.
    void SetUp() override {
        g_position = kHere;
        g_irs_state[0] = g_irs_state[1] = IrsState::kNavigating;
        g_side_instrument_ok[0] = g_side_instrument_ok[1] = 1;
        g_adiru[0].altitude_valid = g_adiru[1].altitude_valid = 1;
        g_gpws_inhibit[kInhibitTerr].lever = 2;
        g_efis_terr[0] = 1;
        g_nd_mode[0] = NdMode::kMap;
        EFIS_1_ND_Range = 4;
        g_heading_is_magnetic = 1;
        g_map_heading[0] = 30.0;
        DisplayUnit& u = g_display_units[0];
        u.format[0] = u.format[1] = 4;
        u.palette[0] = Rgb{0, 0, 0};
        u.palette[16] = Rgb{255, 0, 0};
        u.palette[17] = Rgb{255, 160, 0};
        u.palette[18] = Rgb{0, 255, 0};
        u.palette[19] = Rgb{0, 255, 255};
        g_terrain_thread_run = 1;
        // Must match the span lay_grid uses, because the cells set below are spaced for it.
        g_terrain_grid_requests[0].span_nm = kSpanNm;
        lay_grid(0, 4);
    }
    // The samplers are joined first, since one still running could write to shared records while
    // they are being taken down or after the next test has set them. The surfaces may already be
    // gone: a release nulls them, hence the test on dc.
    void TearDown() override {
        terrain_samplers_join();
        for (auto& pair : g_terrain_picture_dc)
            for (DuSurface& s : pair)
                if (s.dc) gfx::delete_dc(s.dc), s.dc = nullptr;
        g_terrain_thread_run = 0;
        dot_textures_forget_all();
    }

    // The records of one painting of buffer 0: the level fills and the clear.
    static std::vector<gfx::DrawRecord> paint() {
        // The flag is raised only while the textures are matched to the palette. The take and the
        // painting on the test's own surface run with it down.
        g_graphics_started = 1;
        dot_textures_match_palette(&g_display_units[0], 0);
        g_graphics_started = 0;
        auto take = std::make_unique<TerrainDrawTake>();
        // Painting goes in two steps: the take gathers what the selections and modes allow from
        // the global records, then terrain_paint draws from the take.
        terrain_draw_take(0, 0, take.get());
        gfx::Dc dc = gfx::create_surface_dc(700, 525);
        gfx::dc_start_recording(dc);
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        terrain_paint(g, *take, 0, 0);
        gfx::graphics_delete(g);
        std::vector<gfx::DrawRecord> out = gfx::dc_take_records(dc);
        gfx::delete_dc(dc);
        return out;
    }
    static int count(const std::vector<gfx::DrawRecord>& r, const char* op) {
        int n = 0;
        for (const gfx::DrawRecord& d : r) n += d.op == op;
        return n;
    }
};

TEST_F(TerrainDrawing, TheSelfTestTimerAndSelectionsChooseWhatShows) {
    struct Case {
        int32_t timer;
        bool selected, inhibited;
        int figures;   // level figures filled: 8 for the pattern, 1 for the uniform grid
    };
    // The pattern shows at 1 and 683 whatever TERR and the inhibit lever say. At 684 it needs TERR
    // selected and not inhibited. By 700 neither the pattern nor the grid shows, even with TERR
    // selected, while at -1 the ordinary grid rules apply.
    for (const Case& k : {Case{-1, false, false, 0}, Case{-1, true, true, 0}, Case{-1, true, false, 1},
                          Case{1, false, true, 8}, Case{683, false, false, 8}, Case{684, false, false, 0},
                          Case{684, true, false, 8}, Case{684, true, true, 0}, Case{700, true, false, 0}}) {
        SCOPED_TRACE(testing::Message() << k.timer << " " << k.selected << " " << k.inhibited);
        g_gpws_test_long_timer = k.timer;
        g_efis_terr[0] = k.selected;
        g_gpws_inhibit[kInhibitTerr].lever = k.inhibited ? 0 : 2;
        const std::vector<gfx::DrawRecord> r = paint();
        // Even a case with no figures must record the clear, as that is what wipes the previous
        // picture from the buffer. The assertion also guards the front() calls below.
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r.front().op, "clear") << "the background first";
        EXPECT_EQ(r.front().argb, 0xFF000000u);
        EXPECT_EQ(count(r, "fill_path"), k.figures);
    }
}

TEST_F(TerrainDrawing, TheIrsDisplayTestBlanksThePictureOnlyInItsNoDataPhase) {
    for (int32_t phase : {kIrsDisplayNoTest, kIrsDisplayAllLit, kIrsDisplayBlank, kIrsDisplayTestValues}) {
        SCOPED_TRACE(phase);
        g_irs_display_test[0] = phase;
        EXPECT_EQ(count(paint(), "fill_path") > 0, phase != kIrsDisplayBlank);
    }
}

TEST_F(TerrainDrawing, PlanAndCentredAppOrVorShowNothing) {
    struct Case {
        NdMode mode;
        bool centred;
        bool shows;
    };
    // Centring matters only in APP and VOR; the last case shows that a centred MAP keeps its
    // terrain.
    for (const Case& k : {Case{NdMode::kPlan, false, false}, Case{NdMode::kApp, true, false},
                          Case{NdMode::kVor, true, false}, Case{NdMode::kApp, false, true},
                          Case{NdMode::kVor, false, true}, Case{NdMode::kMap, true, true}}) {
        SCOPED_TRACE(testing::Message() << int(k.mode) << " " << k.centred);
        g_nd_mode[0] = k.mode;
        EFIS_1_full_compass_rose = k.centred;
        EXPECT_EQ(count(paint(), "fill_path") > 0, k.shows);
    }
}

TEST_F(TerrainDrawing, TheSamplesTurnWithTheMapAboutTheAircraftSymbol) {
    const std::vector<gfx::DrawRecord> r = paint();
    const gfx::DrawRecord* fill = nullptr;
    for (const gfx::DrawRecord& d : r)
        if (d.op == "fill_path") fill = &d;
    ASSERT_NE(fill, nullptr);
    // Grid rows run magnetic east-west: on a map 30 degrees right of north they slope up to the left.
    ASSERT_GE(fill->points.size(), 4u);
    const gfx::PointF a = fill->points[0], b = fill->points[1];
    // The surface's y grows downwards, so a negative angle means the second point lies higher than
    // the first.
    EXPECT_NEAR(std::atan2(b.y - a.y, b.x - a.x) * 180.0 / M_PI, -30.0, 1.0);
    auto take = std::make_unique<TerrainDrawTake>();
    terrain_draw_take(0, 0, take.get());
    // The aircraft symbol sits halfway across the 700 pixel width and four fifths of the way down
    // the 525 pixel height.
    EXPECT_FLOAT_EQ(take->cx, 350.0f);
    EXPECT_FLOAT_EQ(take->cy, 420.0f);
}

TEST_F(TerrainDrawing, APassRequestsSamplingThenDrawsAndHandsOver) {
    DisplayUnit& u = g_display_units[0];
    auto take = std::make_unique<TerrainDrawTake>();
    // Unlike in paint(), the flag stays up for the whole test, because the display pass itself
    // does the drawing here.
    g_graphics_started = 1;
    g_du_terrain_layers_made[0] = 1;
    g_terrain_picture_dc[0][0].dc = gfx::create_surface_dc(700, 525);
    g_terrain_picture_dc[0][1].dc = gfx::create_surface_dc(700, 525);
    for (int b = 0; b < 2; ++b) gfx::dc_start_recording(g_terrain_picture_dc[0][b].dc);

    // Requested: the pass starts the sampler about the aircraft and draws nothing of the unsettled grid.
    g_terrain_sample_state[0] = TerrainState::kRequested;
    // The request state, the resample mark and an unset centre together make the pass start a new
    // sampling run.
    g_terrain_resample[0] = 1;
    g_terrain_grid_centre[0] = kUnsetPosition;
    terrain_display_pass(take.get());
    EXPECT_EQ(g_terrain_resample[0], 0);
    EXPECT_EQ(g_terrain_grid_centre[0].lat, kHere.lat);
    // The deadline turns a sampler that never finishes into a failed expectation instead of a hung
    // test. Index [0][0] is side 0's ND grid sampler; [0][1] is its look-ahead sampler.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (g_terrain_sampler_running[0][0] && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(g_terrain_sample_state[0].load(), TerrainState::kSamplesReady);
    // The hand-over takes place even when nothing was painted: ready is raised and the count goes
    // up by one.
    EXPECT_EQ(u.terrain_picture_ready, 1);
    EXPECT_EQ(u.terrain_picture_count, 1);
    EXPECT_EQ(u.terrain_drawing, 0);
    for (int b = 0; b < 2; ++b)
        EXPECT_EQ(count(gfx::dc_take_records(g_terrain_picture_dc[0][b].dc), "clear"), 0)
            << "a buffer is painted only from settled samples";

    // Settled and consumed: the next pass paints both buffers and stamps them.
    g_terrain_sample_state[0] = TerrainState::kIdle;
    // Laid afresh so that the painting does not depend on what the sampler left in the grid. The
    // stamps 11 and 10 then tell the current and previous buffers apart.
    lay_grid(0, 4);
    for (auto& row : g_terrain_grid[0])
        for (TerrainCell& cell : row) cell.stamp = 11, cell.prev_stamp = 10;
    // Stands in for the reader that copies the picture. While ready stays 1 the pass will not
    // paint again.
    u.terrain_picture_ready = 0;
    terrain_display_pass(take.get());
    EXPECT_EQ(u.terrain_picture_ready, 1);
    EXPECT_EQ(u.terrain_picture_count, 2);
    EXPECT_EQ(u.terrain_picture_stamp[0], 11);
    EXPECT_EQ(u.terrain_picture_stamp[1], 10);
    for (int b = 0; b < 2; ++b)
        EXPECT_EQ(count(gfx::dc_take_records(g_terrain_picture_dc[0][b].dc), "fill_path"), 1) << b;

    // A waiting picture is not drawn over; a release waits for it, then frees the layers.
    g_du_terrain_layers_made[0] = 1;
    // Ready is still 1 from the pass above, so this request has to survive the next pass and is
    // carried out only after ready drops.
    u.terrain_release_request = 1;
    terrain_display_pass(take.get());
    EXPECT_EQ(u.terrain_picture_count, 2);
    EXPECT_EQ(u.terrain_release_request, 1) << "a picture still waits to be copied";
    u.terrain_picture_ready = 0;
    terrain_display_pass(take.get());
    EXPECT_EQ(u.terrain_release_request, 0);
    // The pass that releases the layers does not paint, so the count stays at 2.
    EXPECT_EQ(u.terrain_picture_count, 2);
    EXPECT_EQ(g_terrain_picture_dc[0][0].dc, nullptr) << "the release deletes the picture buffers";
    g_graphics_started = 0;
}

// Without TERR the pass leaves the request pending and sets the resample mark, the same pair that
// starts a sampler in the test above once terrain may show.
TEST_F(TerrainDrawing, WithoutTerrainSelectedThePassMarksResampleAndClearsTheGrid) {
    g_efis_terr[0] = 0;
    g_terrain_sample_state[0] = TerrainState::kRequested;
    auto take = std::make_unique<TerrainDrawTake>();
    terrain_display_pass(take.get());
    EXPECT_EQ(g_terrain_resample[0], 1);
    EXPECT_EQ(g_terrain_sample_state[0].load(), TerrainState::kRequested) << "no sampling starts";
    EXPECT_EQ(g_terrain_sampler_running[0][0].load(), 0);
    // SetUp laid every cell as sampled, so a zero here proves that the pass cleared the grid; one
    // inner cell stands for the rest.
    EXPECT_EQ(g_terrain_grid[0][3][3].sampled, 0);
    EXPECT_EQ(g_terrain_grid[0][3][3].position.lat, kUnsetPosition.lat);
}

}  // namespace terrain_picture_test
