// The per-update housekeeping of the pilot units: side selectors, the map unit, the sweeps and their restart,
// and the resize of a unit's surfaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "displays/display_unit_controls.h"
#include "controls/mcp/efis_panel.h"
#include "controls/systems_panels/irs_panel.h"
#include "displays/display_unit.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_housekeeping.h"
#include "frame/graphics_state.h"
#include "displays/du_surface_making.h"
#include "sim/sim_state.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/pws_records.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_records.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"

namespace {

// One pass settles the map-in-PFD flags for both sides first and then sweeps the units in index
// order, so formats set before a call show up in flags and selectors after a single pass. A count
// of n stands for n gauge updates, which the sweep cases use to step angles and countdowns.
void update(int n = 1) {
    for (int i = 0; i < n; ++i) {
        du_map_in_pfd_update();
        for (DisplayUnit& u : g_display_units) du_sweep_update(&u);
    }
}

// Each case leaves the units, the switches and the sweep records as it found them: the cases change formats
// and map units that the next one's expectations rest on.
class DuSweeps : public testing::Test {
protected:
    // The units are copied whole, by value, so a case may change any field of them without listing
    // it for the restore.
    void SetUp() override {
        std::copy(std::begin(g_display_units), std::end(g_display_units), std::begin(units_));
        // Slot 0 holds the source switch, slot 1 the IRS switch and slot 2 the control panel
        // switch; TearDown reads them back in the same order.
        switches_[0] = Source_Switch_Status;
        switches_[1] = IRS_Switch_Status;
        switches_[2] = Control_Panel_Switch_Status;
        std::copy(std::begin(g_terrain_resample), std::end(g_terrain_resample), std::begin(resample_));
        std::copy(std::begin(g_terrain_sample_state), std::end(g_terrain_sample_state), std::begin(state_));
        std::copy(std::begin(g_map_in_pfd), std::end(g_map_in_pfd), std::begin(map_in_pfd_));
        paused_ = g_sim_paused;
    }
    // GoogleTest runs this after a failed ASSERT as well, so a case that stops halfway still hands
    // the saved state on to the next one.
    void TearDown() override {
        std::copy(std::begin(units_), std::end(units_), std::begin(g_display_units));
        Source_Switch_Status = switches_[0];
        IRS_Switch_Status = switches_[1];
        Control_Panel_Switch_Status = switches_[2];
        std::copy(std::begin(resample_), std::end(resample_), std::begin(g_terrain_resample));
        std::copy(std::begin(state_), std::end(state_), std::begin(g_terrain_sample_state));
        std::copy(std::begin(map_in_pfd_), std::end(map_in_pfd_), std::begin(g_map_in_pfd));
        g_sim_paused = paused_;
    }

private:
    DisplayUnit units_[kDisplayUnitCount];
    // The types are taken from the globals themselves, so the copies follow a change of
    // declaration. The reference has to be stripped because decltype of an indexed element is a
    // reference, and an array of references is not allowed.
    std::remove_cvref_t<decltype(Source_Switch_Status)> switches_[3] = {};
    std::remove_cvref_t<decltype(g_terrain_resample[0])> resample_[std::size(g_terrain_resample)] = {};
    TerrainState state_[std::size(g_terrain_sample_state)] = {};
    std::remove_cvref_t<decltype(g_map_in_pfd[0])> map_in_pfd_[std::size(g_map_in_pfd)] = {};
    std::remove_cvref_t<decltype(g_sim_paused)> paused_{};
};

}  // namespace

// Each row gives the switch position, then the side expected on units 0 and 1, then the side
// expected on units 2 and 3. Position 1 is the normal split, with each pair on its own side.
TEST_F(DuSweeps, SideSelectorsFollowTheTransferSwitches) {
    // Switch 0: both on the captain's side, 2: both on the first officer's.
    const int32_t cases[][3] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 1}};
    for (const auto& c : cases) {
        Source_Switch_Status = static_cast<uint8_t>(c[0]);
        // The IRS switch is turned the opposite way to the other two: for row 0 it stands at 2, so
        // its units expect side 1 while the source and panel selectors expect 0. A selector wired
        // to the wrong switch would therefore fail in rows 0 and 2.
        IRS_Switch_Status = static_cast<uint8_t>(2 - c[0]);
        Control_Panel_Switch_Status = static_cast<uint8_t>(c[0]);
        update();
        for (int u = 0; u < 4; ++u) {
            int32_t expected = u < 2 ? c[1] : c[2];
            int32_t expected_irs = u < 2 ? (c[0] == 0 ? 1 : 0) : (c[0] == 2 ? 0 : 1);
            for (int h = 0; h < 2; ++h) {
                EXPECT_EQ(g_display_units[u].source_side[h], expected) << c[0] << " unit " << u;
                EXPECT_EQ(g_display_units[u].panel_side[h], expected) << c[0] << " unit " << u;
                EXPECT_EQ(g_display_units[u].irs_side[h], expected_irs) << c[0] << " unit " << u;
            }
        }
    }
    // Units from 4 up lie outside the loop above, and three rounds of switch changes must leave
    // their selectors alone.
    EXPECT_EQ(g_display_units[4].source_side[0], 1) << "the CDU units keep theirs";
    EXPECT_EQ(g_display_units[6].irs_side[0], 0);
}

TEST_F(DuSweeps, TheWidePfdCarriesTheMapWhenTheInboardUnitShowsNoNd) {
    update();
    EXPECT_EQ(g_map_in_pfd[0], 0);   // 5/6 inboard
    EXPECT_EQ(g_map_in_pfd[1], 0);
    // With both halves on 6 the captain's inboard unit has no ND left, which is what moves the map
    // to the PFD on unit 1.
    g_display_units[0].format[0] = 6;
    g_display_units[0].format[1] = 6;
    g_display_units[2].format[0] = 0;
    g_display_units[2].format[1] = 0;
    g_display_units[3].format[0] = 3;   // not the wide PFD
    update();
    EXPECT_EQ(g_map_in_pfd[0], 1);
    EXPECT_EQ(g_map_in_pfd[1], 0);
    // The flag and the map unit move together: side 0 has its flag set, so unit 1 replaces unit 0.
    // Side 1 has no flag, so unit 2 stays the map unit although neither of its halves shows an ND.
    EXPECT_FALSE(du_is_map_unit(0));
    EXPECT_TRUE(du_is_map_unit(1));
    EXPECT_TRUE(du_is_map_unit(2));
    EXPECT_FALSE(du_is_map_unit(4));
}

TEST_F(DuSweeps, TerrainSweepWaitsForDataThenRunsBackAndForth) {
    DisplayUnit& u = g_display_units[0];
    // A marker in one cell of side 0's grid shows that the restart really wipes it: elevation goes
    // to 0 and latitude to -200, which no real position can have.
    g_terrain_grid[0][3][4].prev_elevation = 1234;
    du_restart_terrain_sweep(0);
    EXPECT_EQ(u.terrain_sweep_done, 1);
    EXPECT_EQ(u.terrain_sweep_angle, 90.0);
    // Here -1 means that no picture count has been noted yet; the sweep cannot start counting new
    // pictures until one is.
    EXPECT_EQ(u.terrain_count_at_end, -1);
    EXPECT_EQ(g_terrain_resample[0], 1);
    EXPECT_EQ(g_terrain_grid[0][3][4].prev_elevation, 0.0);
    EXPECT_EQ(g_terrain_grid[0][3][4].position.lat, -200.0);
    u.terrain_popup_countdown = 0;
    update();
    EXPECT_EQ(g_terrain_sample_state[0], TerrainState::kRequested) << "sampling asked for";
    update(5);
    EXPECT_EQ(u.terrain_count_at_end, -1) << "waits for the sampler";
    // The test plays the sampler's part by hand: it clears the request and reports samples ready.
    // The next update then notes the current picture count, 7, and puts the state back to idle.
    g_terrain_resample[0] = 0;   // the sampler took the request and finished
    g_terrain_sample_state[0] = TerrainState::kSamplesReady;
    u.terrain_picture_count = 7;
    update();
    EXPECT_EQ(u.terrain_count_at_end, 7);
    EXPECT_EQ(g_terrain_sample_state[0], TerrainState::kIdle);
    // The sweep starts once the count is three past the noted one: 9 - 7 = 2 still waits, 10 - 7 =
    // 3 goes.
    u.terrain_picture_count = 9;   // two new pictures are not enough
    update();
    EXPECT_EQ(u.terrain_sweep_done, 1);
    u.terrain_picture_count = 10;
    update();
    EXPECT_EQ(u.terrain_sweep_done, 0);
    EXPECT_EQ(u.terrain_sweep_dir, 1);
    // The angle is still 90 after the starting update and three paused ones, so starting the sweep
    // does not itself move it.
    g_sim_paused = 1;
    update(3);
    EXPECT_EQ(u.terrain_sweep_angle, 90.0) << "paused: the sweep stands";
    g_sim_paused = 0;
    // From 90 to -90 is 180 degrees in 90 updates, or 2 degrees each. The update that arrives at
    // the end leaves the sweep running, and only the following one marks it done.
    update(90);
    EXPECT_EQ(u.terrain_sweep_angle, -90.0);
    EXPECT_EQ(u.terrain_sweep_done, 0);
    update();
    EXPECT_EQ(u.terrain_sweep_done, 1) << "done one update after reaching the end";
}

TEST_F(DuSweeps, RestartOffTheMapUnitNeitherResamplesNorClears) {
    // The marker, the cleared request and the sampling state are set beforehand so that the
    // restart's effects can be told apart: it resets the unit's own sweep and idles the sampler,
    // but leaves the request and the grid as they are.
    g_terrain_grid[0][0][0].prev_elevation = 55;
    g_terrain_resample[0] = 0;
    g_terrain_sample_state[0] = TerrainState::kSampling;
    du_restart_terrain_sweep(1);   // the captain's map is on unit 0
    EXPECT_EQ(g_display_units[1].terrain_sweep_done, 1);
    EXPECT_EQ(g_display_units[1].terrain_sweep_angle, 90.0);
    EXPECT_EQ(g_terrain_sample_state[0], TerrainState::kIdle);
    EXPECT_EQ(g_terrain_resample[0], 0);
    EXPECT_EQ(g_terrain_grid[0][0][0].prev_elevation, 55.0);
    // Unit 2 belongs to side 1, hence plane 1. The markers sit in an inner cell, the first cell
    // and the very last one, so clearing that stops short of the plane's end is caught.
    g_wxr_level_planes[1][2][5] = 9;
    g_wxr_prev_level_planes[1][0][0] = 4;
    g_wxr_level_planes[1][kWxrRows - 1][kWxrColumns - 1] = 7;
    g_wxr_shown_info.n = 5000;   // a count beyond the planes stays within them
    du_restart_wxr_sweep(2);
    EXPECT_EQ(g_wxr_level_planes[1][2][5], 0);
    EXPECT_EQ(g_wxr_prev_level_planes[1][0][0], 0);
    EXPECT_EQ(g_wxr_level_planes[1][kWxrRows - 1][kWxrColumns - 1], 0);
    EXPECT_EQ(g_display_units[2].wxr_sweep_done, 1);
    du_restart_wxr_sweep(9);   // no such unit: nothing
}

TEST_F(DuSweeps, WeatherSweepTakesThePictureOnlyWhenTheRadarCanShow) {
    DisplayUnit& u = g_display_units[2];
    du_restart_wxr_sweep(2);
    update();
    EXPECT_EQ(u.wxr_count_at_end, -1) << "no radar source";
    // Everything the radar picture needs is put in place here except a suitable ND mode, so PLAN
    // alone holds the count at -1 and the change to MAP alone releases it.
    g_wxr_active = 1;
    g_wxr_available[1] = 1;
    g_graphics_started = 1;
    g_du_wxr_layers_made[2] = 1;
    g_irs_state[1] = IrsState::kNavigating;
    g_position = LatLon{47.4, -122.3};
    g_efis_wxr[1] = 1;
    g_nd_mode[1] = NdMode::kPlan;   // PLAN
    update();
    EXPECT_EQ(u.wxr_count_at_end, -1);
    g_nd_mode[1] = NdMode::kMap;
    u.wxr_picture_count = 4;
    update();
    EXPECT_EQ(u.wxr_count_at_end, 4);
    // The layers were only flagged as made, without any surfaces behind them, so the flag is taken
    // back before later code can rely on it.
    g_graphics_started = 0;
    g_du_wxr_layers_made[2] = 0;
}

TEST(DuSurfaces, AResizeReleasesThenRemakesAtTheNewSize) {
    g_graphics_started = 1;
    plat::gfx::Dc element = plat::gfx::create_surface_dc(700, 525);
    g_du_element_dc[0] = element;
    g_du_width[0] = 700;
    g_du_height[0] = 525;
    // Counted after the element's own surface exists, so the comparison at the end covers just
    // what the surface passes create.
    int32_t live = plat::gfx::live_object_count();
    du_create_surfaces_pass();
    ASSERT_EQ(g_du_gdi_state[0], DuSurfaceState::kReady);
    ASSERT_EQ(g_du_terrain_layers_made[0], 1);
    ASSERT_EQ(g_du_wxr_layers_made[0], 1);
    g_du_width[0] = 350;   // the gauge reports a new size
    g_du_height[0] = 262;
    // Marking only asks for the release; the unit's next render carries it out, and no new
    // surfaces are made until then.
    du_mark_gdi_rebuild(&g_display_units[0]);
    EXPECT_EQ(g_du_gdi_state[0], DuSurfaceState::kReleaseRequested);
    EXPECT_EQ(g_display_units[0].terrain_release_request, 1);
    render_display_unit(0);
    EXPECT_EQ(g_du_gdi_state[0], DuSurfaceState::kNone);
    // The remake is held back by a countdown that the sweep update runs: six passes, each followed
    // by an update, make nothing, and the seventh pass builds the surfaces.
    for (int i = 0; i < 6; ++i) {
        du_create_surfaces_pass();
        EXPECT_EQ(g_du_gdi_state[0], DuSurfaceState::kNone) << "update " << i;
        du_sweep_update(&g_display_units[0]);
    }
    du_create_surfaces_pass();
    EXPECT_EQ(g_du_gdi_state[0], DuSurfaceState::kReady);
    EXPECT_EQ(plat::gfx::dc_width(g_du_mem_dc[0].dc), 350);
    // The layers come back once the picture threads have released the old ones.
    du_release_terrain_layers(0);
    du_release_wxr_layers(0);
    EXPECT_EQ(g_du_terrain_layers_made[0], 0);
    EXPECT_EQ(g_display_units[0].wxr_release, 0);
    // The previous pass left the layers alone because they still counted as made. Now that both
    // are released, this one makes them again at the new width.
    du_create_surfaces_pass();
    EXPECT_EQ(g_du_terrain_layers_made[0], 1);
    EXPECT_EQ(plat::gfx::dc_width(g_terrain_layer_dc[0][1].dc), 350);
    // A second full release brings the object count back to where it began, so neither the old
    // size nor the new one leaves a surface behind.
    g_du_gdi_state[0] = DuSurfaceState::kReleaseRequested;
    render_display_unit(0);
    du_release_terrain_layers(0);
    du_release_wxr_layers(0);
    EXPECT_EQ(plat::gfx::live_object_count(), live);
    plat::gfx::delete_dc(element);
    g_du_element_dc[0] = nullptr;
    g_graphics_started = 0;
}
