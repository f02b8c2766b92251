#include "step_fixture.h"

#include <cstring>

#include "controls/display_unit_controls.h"
#include "controls/mcp/efis_panel.h"
#include "sim/sim_mirror.h"
#include "controls/radios/nav_panel.h"
#include "controls/systems_panels/irs_panel.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"

namespace {

constexpr LatLon kHere{47.0, -122.0};

class PfdNdTest : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        g_position = kHere;
        g_deu_ready[0] = g_deu_ready[1] = 1;
        g_efis_panel_ok[0] = g_efis_panel_ok[1] = 1;
        g_on_ground[0] = g_on_ground[1] = 0;
    }
    static void runway_at(RunwayRecord& r, const char* airport, const char* designator, double nm, int32_t elevation) {
        r = RunwayRecord{};
        std::strcpy(r.airport_ident, airport);
        std::strcpy(r.designator, designator);
        r.threshold = gc_destination(&kHere, 90.0, nm);
        r.elevation_ft = elevation;
    }
};

TEST_F(PfdNdTest, WithBothIrssOffBothMapHeadingsAreInvalid) {
    IRS_Switch_Status = 1;
    g_irs_heading = 123.0;
    for (int i = 0; i < 2; ++i) {
        g_irs_state[i] = 0;
        g_irs_test_state[i] = 0;
    }
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_map_heading[0], -1.0);
    EXPECT_EQ(g_map_heading[1], -1.0);
    g_irs_state[1] = 6;   // the first officer's IRS aligned: only his map gets a heading
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_map_heading[0], -1.0);
    EXPECT_EQ(g_map_heading[1], 123.0);
}

TEST_F(PfdNdTest, TheLandingFieldIsTheOriginUnlessItIsFarOrTheDestinationNearer) {
    g_active_route = 1;
    struct Case {
        double origin_nm, dest_nm;
        double elevation;
    };
    for (const Case c : {Case{350, 500, 430}, Case{450, 500, 20}, Case{300, 200, 20}, Case{-1, 500, 20}}) {
        SCOPED_TRACE(c.origin_nm);
        std::memset(g_origin_runways[0], 0, sizeof g_origin_runways[0]);
        if (c.origin_nm >= 0) {
            runway_at(g_origin_runways[0][0], "KAAA", "34", c.origin_nm, 400);
            runway_at(g_origin_runways[0][1], "KAAA", "16", c.origin_nm, 430);
        }
        runway_at(g_dest_runways[0][0], "KBBB", "09", c.dest_nm, 20);
        std::strcpy(g_dep_runway[0], "16");   // the selected departure runway's own elevation
        update_pfd_nd_annunciations();
        EXPECT_EQ(g_landing_field_elevation, c.elevation);
    }
    g_active_route = 0;
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_landing_field_elevation, -1000.0);
}

TEST_F(PfdNdTest, ABaroMinimumsAlertRestartsOnlyAfterClimbingSeventyFiveFeetAbove) {
    g_efis_baro_mins_shown[0] = 1;
    g_efis_baro_mins[0] = 1000;
    g_adr_altitude_valid[0] = 1;
    int starts = 0;
    // Down through, up 50 ft and down again: one alert; up 80 ft: it ends; down again: a new one.
    for (double alt : {1100.0, 990.0, 1050.0, 995.0, 1080.0, 1020.0, 990.0}) {
        g_adiru[0].altitude = alt;
        update_pfd_nd_annunciations();
        starts += g_baro_mins_alert_timer[0][0] == 53;
    }
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(g_baro_mins_alert[0][0], 1);
    g_on_ground[0] = 1;   // touchdown ends it
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_baro_mins_alert[0][0], 0);
    EXPECT_EQ(g_baro_mins_alert_timer[0][0], -1);

    g_efis_panel_ok[0] = 0;   // a panel that is not ok deselects its minimums
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_efis_baro_mins_shown[0], 0);
}

TEST_F(PfdNdTest, TheNavTestDeflectsTheApproachNeedleThenFlagsIt) {
    NAV_1_Actice_Freq_Type = kNavIls;
    VHF_NAV_Switch_Status = 1;
    Source_Switch_Status = 1;
    set_token(kTokNav1Frequency, 0x0930);
    set_token(kTokNav1Signal, 1);
    set_token(kTokNav1Needle, 7.0);
    g_route_app_flag = 1;
    struct Case {
        int32_t timer;
        bool exists;
        double value;
        uint8_t flag;
    };
    for (const Case c : {Case{600, true, -60.0, 0}, Case{500, true, 60.0, 0}, Case{610, false, 0.0, 1},
                         Case{-1, true, 7.0, 0}}) {
        SCOPED_TRACE(c.timer);
        g_mmr_test_timer[0] = c.timer;
        update_pfd_nd_annunciations();
        EXPECT_EQ(g_loc_source[0], 1);
        EXPECT_EQ(g_gs_source[0], 1);
        EXPECT_EQ(g_loc_flag[0], c.flag);
        EXPECT_EQ(g_gs_flag[0], c.flag);
        EXPECT_EQ(g_loc_alert_deviation_exists[0], c.exists);
        if (c.exists) EXPECT_EQ(g_loc_alert_deviation[0], c.value);
    }
    g_route_app_flag = 0;   // no approach in the route: no radio glideslope source
    NAV_1_Actice_Freq_Type = kNavGls;
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_gs_source[0], 0);
    EXPECT_EQ(g_loc_source[0], 3);
    EXPECT_EQ(g_approach_receiver[0], 0);
    NAV_1_Actice_Freq_Type = kNavVor;
}

TEST_F(PfdNdTest, LatchesWithHysteresis) {
    struct Case {
        double wind;
        uint8_t shown;
    };
    for (const Case c : {Case{5.0, 0}, Case{6.0, 1}, Case{5.0, 1}, Case{4.0, 1}, Case{3.9, 0}}) {
        set_token(kTokWindSpeed, c.wind);
        update_pfd_nd_annunciations();
        EXPECT_EQ(g_wind_shown, c.shown) << c.wind;
    }
    // The ten-second speed change: 4 kt keeps the latch, 5 kt sets it, 3 kt clears it.
    const double per_kt = 1.0 / (0.3048 * 3.6 / 1.852 * 10.0);
    struct Trend {
        double kt;
        uint8_t shown;
    };
    for (const Trend t : {Trend{4.0, 0}, Trend{5.0, 1}, Trend{-4.0, 1}, Trend{3.0, 0}}) {
        g_accel_long = t.kt * per_kt;
        update_pfd_nd_annunciations();
        EXPECT_EQ(g_speed_trend_shown, t.shown) << t.kt;
    }
    g_adiru[0].altitude = 10000.0;
    g_adiru[1].altitude = 10200.0;
    for (int i = 0; i < 89; ++i) update_pfd_nd_annunciations();
    EXPECT_EQ(g_alt_disagree, 0);
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_alt_disagree, 1);
}

TEST_F(PfdNdTest, AMapThatMovesToThePfdHasItsTerrainSwitchedOffAndBackOnAfterSixUpdates) {
    g_efis_terr[0] = 1;
    g_efis_wxr[0] = 0;
    update_pfd_nd_annunciations();
    g_pfd_map_mode[0] = 1;   // the captain's inboard unit no longer shows an ND
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_efis_terr[0], 0);
    EXPECT_EQ(g_terr_retoggle_timer[0], 5);   // set to 6 and counted in the same update
    for (int i = 0; i < 4; ++i) update_pfd_nd_annunciations();
    EXPECT_EQ(g_efis_terr[0], 0);
    update_pfd_nd_annunciations();
    EXPECT_EQ(g_efis_terr[0], 1);
    EXPECT_TRUE(du_layer_refresh_requested(&g_display_units[1]));   // on the unit that shows it now
    g_pfd_map_mode[0] = 0;
}

}  // namespace
