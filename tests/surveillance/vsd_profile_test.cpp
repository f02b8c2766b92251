// The VSD profile's restarts at the end of the terrain step and the profile thread's samples, on small sparse
// tiles.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "base/geodesy.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/warning_panel_records.h"
#include "displays/display_unit.h"
#include "sim/magvar.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "support/dem_tiles.h"
#include "surveillance/gpws_records.h"
#include "surveillance/map_pictures.h"
#include "surveillance/surveillance.h"
#include "surveillance/terrain/dem_tiles.h"
#include "surveillance/vsd_profile.h"
#include "systems/irs_model.h"

namespace vsd_profile_test {
namespace {

using dem_test::Block;
using dem_test::DemRoot;

constexpr LatLon kHere{47.5, -122.0};

// Rows 5040..5159, columns 2100..2219 of W140N90 (kHere and 30 NM around): a slope rising to the north-east.
std::vector<Block> slope() {
    return dem_test::uniform_blocks(5040, 5160, 2100, 2220, [](int r, int c) { return 2000 - (r - 5040) * 5 + (c - 2100) * 4; });
}

// A navigating aircraft with the captain's VSD on in MAP at the 10 NM range, on a half-width ND.
class VsdProfileStep : public testing::Test {
protected:
    void SetUp() override {
        root_.write_tile("W140N90", slope());
        root_.open();
        g_frame_count = 30;
        g_sim_rate = 1.0;
        g_irs_state[0] = g_irs_state[1] = IrsState::kNavigating;
        g_gpws_inop = 0;
        g_position = kHere;
        g_irs_heading = 40.0;
        Control_Panel_Switch_Status = 1;
        EFIS_1_VSD = 1;
        g_nd_mode[0] = NdMode::kMap;
        EFIS_1_ND_Range = 4;
        g_display_units[0].format[0] = 0;
        g_display_units[0].format[1] = 5;
    }
    void TearDown() override { vsd_profiles_join(); }

    // One terrain step, then the thread it started waited for (real time, as the manual clock does).
    static uint32_t step() {
        terrain_frame_update();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (g_vsd_running[0] && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return vsd_profile_take(0).samplings;
    }

    DemRoot root_;
};

TEST_F(VsdProfileStep, RestartsOnFramesAndChanges) {
    ASSERT_EQ(step(), 1u);   // the first sampling: nothing was sampled yet
    EXPECT_EQ(g_vsd_layout[0], kVsdLayoutHalf);
    EXPECT_EQ(g_vsd_requests[0].display_unit, 0);
    EXPECT_EQ(g_vsd_requests[0].kind, 1);
    ASSERT_EQ(step(), 1u);   // nothing changed
    const double step_nm = 10.0 / 50;   // 1/50 of the range
    struct Case {
        const char* what;
        void (*change)();
        bool restarts;
    } const cases[] = {
        {"frame 49", [] { g_frame_count = 49; }, false},
        {"frame 50", [] { g_frame_count = 50; }, true},
        {"frame 51", [] { g_frame_count = 51; }, false},
        {"frame 80", [] { g_frame_count = 80; }, true},
        {"heading 0.9 degrees", [] { g_irs_heading = 40.9; }, false},
        {"heading 1.1 degrees", [] { g_irs_heading = 41.1; }, true},
        {"range", [] { EFIS_1_ND_Range = 5; }, true},
        {"centred", [] { EFIS_1_full_compass_rose = 1; }, true},
        {"full width", [] { g_display_units[0].format[0] = 5; }, true},
        {"VSD off", [] { EFIS_1_VSD = 0; g_frame_count = 50; }, false},
        {"PLAN", [] { g_nd_mode[0] = NdMode::kPlan; g_frame_count = 50; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t before = step();
        c.change();
        EXPECT_EQ(step(), before + (c.restarts ? 1 : 0));
        g_frame_count = 30;
        EFIS_1_VSD = 1;
        g_nd_mode[0] = NdMode::kMap;
    }
    // Travel: 1/50 of the range on the half-width ND, twice that on the full-width one.
    EFIS_1_full_compass_rose = 0;
    EFIS_1_ND_Range = 4;
    for (const int32_t format : {0, 5}) {
        SCOPED_TRACE(format);
        g_display_units[0].format[0] = format;
        step();
        const double limit = step_nm * (format == 5 ? 2.0 : 1.0);
        const LatLon origin = g_vsd_origin[0];
        const uint32_t before = step();
        g_position = gc_destination(&origin, 90.0, limit * 0.9);
        EXPECT_EQ(step(), before);
        g_position = gc_destination(&origin, 90.0, limit * 1.1);
        EXPECT_EQ(step(), before + 1);
        EXPECT_NEAR(gc_distance_nm(&g_vsd_origin[0], &g_position), 0.0, 1e-9);
    }
}

// The samples lie along the true heading, i / 50 of the range apart, twice as far apart on a full-width ND.
TEST_F(VsdProfileStep, SamplesAlongTheHeadingOverTheRange) {
    ASSERT_EQ(step(), 1u);
    const VsdProfile half = vsd_profile_take(0);
    const double course = 40.0 - magvar_at(&kHere);
    for (int i : {0, 1, 17, 49}) {
        SCOPED_TRACE(i);
        const LatLon p = gc_destination(&kHere, course, i * 10.0 / 50);
        EXPECT_DOUBLE_EQ(half.elevation[i], dem_elevation_at(0, 2, p));
    }
    EXPECT_GT(half.elevation[49], half.elevation[0] + 100.0);   // up the slope
    g_display_units[0].format[0] = 5;
    ASSERT_EQ(step(), 2u);
    const VsdProfile full = vsd_profile_take(0);
    for (int i : {1, 12, 24}) EXPECT_DOUBLE_EQ(full.elevation[i], half.elevation[2 * i]) << i;
    // The first officer's side samples nothing while its VSD is off.
    EXPECT_EQ(vsd_profile_take(1).samplings, 0u);
}

// Without terrain (no IRS navigating) no profile starts; a started thread is joined when the tiles close.
TEST_F(VsdProfileStep, NoTerrainNoProfileAndClosingJoins) {
    g_irs_state[0] = g_irs_state[1] = IrsState::kAligning;
    g_frame_count = 50;
    EXPECT_EQ(step(), 0u);
    g_irs_state[0] = IrsState::kNavigating;
    terrain_frame_update();
    EXPECT_NE(g_vsd_requests[0].thread, nullptr);
    dem_close_tiles();
    EXPECT_EQ(g_vsd_running[0], 0);
    EXPECT_EQ(g_vsd_requests[0].thread, nullptr);
    EXPECT_EQ(vsd_profile_take(0).samplings, 1u);
}

}  // namespace
}  // namespace vsd_profile_test
