/*
 * Puts the position, the navigation tables and the options into known states, runs nd_nearby_step
 * and reads back the lists, rebuild requests, latches and heading it leaves in globals. The
 * fixture starts from empty tables, to which a test adds records or loads a database. Airport
 * marks come from a filter job that a step starts and the test joins before stepping again. A
 * rebuild is requested in one step and done in a later one, so several steps pass before a list is
 * read. Latches and timers live on between steps, which makes the order of cases matter.
 */
#include "step_fixture.h"
#include "autoflight/mcp_records.h"

#include <cstring>
#include <filesystem>

#include "base/units.h"
#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/radios/nav_panel.h"
#include "controls/systems_panels/irs_panel.h"
#include "navdb/loaders.h"
#include "perf/airspeed.h"
#include "perf/wind_components.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "support/navdb_test_util.h"
#include "systems/irs_model.h"
#include "systems/nd_nearby.h"

namespace nd_nearby_test {

namespace {

constexpr LatLon kHere{47.0, -122.0};

// Bearing 0 is due north, so the longitude stays and 60 NM is about one degree of latitude.
LatLon north_of(const LatLon& p, double nm) { return gc_destination(&p, 0.0, nm); }

class NdNearbyTest : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        g_position = kHere;
        // Zero counts are enough to empty the tables: records are reached through the counts, and
        // add_airport resets a slot before it fills it.
        g_airport_count = g_navaid_count = g_fix_count = g_runway_count = 0;
        g_options.ND_AirportFilter = 0;   // every airport marked
        g_options.ND_AirportFilterDistance = 5000;
    }
    void TearDown() override {
        // Joined before the base teardown, so no filter job is still at work on the shared tables
        // while they are taken down.
        nd_airport_filter_join();
        StepTest::TearDown();
    }
    static void add_airport(const char* ident, const LatLon& p) {
        AirportRecord& a = g_airports[g_airport_count++];
        a = AirportRecord{};
        std::strcpy(a.ident, ident);
        a.position = p;
    }
    // Until the filter job's request has been served and the lists settled.
    static void settle() {
        // One pass requests the lists and starts the job, the next rebuilds them, and the third
        // trims a list that came out too dense. With fewer passes a test could read a list that is
        // still changing.
        for (int i = 0; i < 3; ++i) {
            nd_nearby_step();
            nd_airport_filter_join();
        }
    }
};

TEST_F(NdNearbyTest, TravelRebuildsTheFarListsAfterThirtyMilesAndTheNearOnesAfterFifteen) {
    settle();
    struct Case {
        double nm;
        bool far, near;
    };
    for (const Case c : {Case{16.0, false, true}, Case{31.0, true, true}, Case{14.0, false, false}}) {
        SCOPED_TRACE(c.nm);
        settle();
        // Measured from the far anchor and not from kHere, because an earlier case may have moved
        // the anchor. With the near anchor set to the same point, one distance tests both limits:
        // 16 NM passes 15 but not 30.
        g_position = north_of(g_nd_anchor_far, c.nm);
        g_nd_anchor_near = g_nd_anchor_far;
        nd_nearby_step();
        // The step only raises the request, so the flag can still be read here; the settle at the
        // top of the next case serves it.
        EXPECT_EQ(g_nd_far_navaids.rebuild.load(), c.far);
        EXPECT_EQ(g_nd_airports.rebuild.load(), c.far);
        EXPECT_EQ(g_nd_near_navaids.rebuild.load(), c.near);
        EXPECT_EQ(g_nd_fixes.rebuild.load(), c.near);
    }
}

TEST_F(NdNearbyTest, ADenseListTrimsToItsTrimRadiusTheNextUpdate) {
    for (int i = 0; i < 450; ++i) add_airport("NEAR", north_of(kHere, 100.0));
    for (int i = 0; i < 450; ++i) add_airport("FAR", north_of(kHere, 500.0));
    // One mile outside the 670 NM radius, so the rebuild must give 900 and not 901. Repeated
    // idents do not matter, since filter 0 marks every record.
    add_airport("OUT", north_of(kHere, 671.0));
    nd_nearby_step();   // requests the lists and starts the filter job
    nd_airport_filter_join();
    nd_nearby_step();   // rebuilds: 900 within 670 NM
    EXPECT_EQ(g_nd_airports.count, 900);
    nd_nearby_step();   // trims to 320 NM
    EXPECT_EQ(g_nd_airports.count, 450);
    EXPECT_STREQ(g_nd_airports.entries[449].ident, "NEAR");
}

TEST_F(NdNearbyTest, TheAirportFilterMarksOnlyAirportsWithALongerRunway) {
    add_airport("KAAA", kHere);
    add_airport("KBBB", kHere);
    add_airport("KAAA", kHere);   // a second record of one ident: only the first is marked
    const struct {
        const char* airport;
        int32_t length;
    } runways[] = {{"KAAA", 8001}, {"KBBB", 8000}};
    for (const auto& r : runways) {
        RunwayRecord& rw = g_runways[g_runway_count++];
        rw = RunwayRecord{};
        std::strcpy(rw.airport_ident, r.airport);
        rw.length_ft = r.length;
    }
    // The length must be exceeded: 8001 ft passes a limit of 8000 and exactly 8000 ft does not.
    nd_airport_filter(1, 8000);
    EXPECT_TRUE(nd_airport_marked(g_airports[0]));
    EXPECT_FALSE(nd_airport_marked(g_airports[1]));
    EXPECT_FALSE(nd_airport_marked(g_airports[2]));
    EXPECT_STREQ(g_airports[1].ident, "KBBB");   // the mark leaves the ident whole
    // Filter 0 marks all records whatever their runways, the second KAAA included.
    nd_airport_filter(0, 8000);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(nd_airport_marked(g_airports[i]));

    g_options.ND_AirportFilter = 1;   // through the step: an option change runs the job
    g_options.ND_AirportFilterDistance = 8000;
    settle();
    ASSERT_EQ(g_nd_airports.count, 1);
    EXPECT_STREQ(g_nd_airports.entries[0].ident, "KAAA");
}

TEST_F(NdNearbyTest, AnLocalizerFrequencyInVorModeRaisesTheMismatchAfterNinetyUpdates) {
    // The type stays ILS for both frequencies, so the differing results come from the frequency
    // itself. The digits are BCD without the leading 1: 0x1030 is 110.30, a localizer channel, and
    // 0x1020 is 110.20, a VOR channel.
    NAV_1_Actice_Freq_Type = kNavIls;
    VHF_NAV_Switch_Status = 1;
    for (const auto& [bcd, mismatch] : {std::pair{0x1030, true}, std::pair{0x1020, false}}) {
        SCOPED_TRACE(bcd);
        set_token(kTokNav1Frequency, bcd);
        // Mode and previous mode are set alike so that the step sees no mode change. The timer is
        // refilled for each frequency: 89 updates leave it at 1 and the next one runs it out.
        g_nd_mode[0] = g_nd_mode_prev[0] = NdMode::kVor;   // VOR for a while
        g_nd_mode_mismatch_timer[0] = 90;
        for (int i = 0; i < 89; ++i) nd_nearby_step();
        EXPECT_EQ(g_nd_mode_mismatch[0], 0);
        nd_nearby_step();
        EXPECT_EQ(g_nd_mode_mismatch[0], mismatch);
    }
}

TEST_F(NdNearbyTest, TheHeadingReferenceAddsTheDriftWhenTrackUp) {
    IRS_Switch_Status = 1;
    g_irs_state[0] = IrsState::kNavigating;
    g_irs_test_state[0] = IrsTestState::kIdle;
    g_irs_heading = 355.0;
    g_drift_angle = 10.0;
    g_options.HeadingUp = 0;
    // Track up gives 355 + 10 = 365, which wraps to 5.
    nd_nearby_step();
    EXPECT_DOUBLE_EQ(g_nd_heading[0], 5.0);
    g_options.HeadingUp = 1;
    nd_nearby_step();
    EXPECT_DOUBLE_EQ(g_nd_heading[0], 355.0);
    g_irs_test_state[0] = IrsTestState::kFaultLights;   // in self-test phase 2: none
    nd_nearby_step();
    EXPECT_DOUBLE_EQ(g_nd_heading[0], 0.0);
}

// On the world database the latitude shortcut drops nothing a plain scan would keep.
TEST_F(NdNearbyTest, TheSpeedDeviationLatchSetsAtTenKnotsOffAndClearsWithinFive) {
    IRS_Switch_Status = 1;
    g_adr_airspeed_valid[0] = 1;
    g_irs_state[0] = IrsState::kNavigating;
    g_mcp_ias_mach = 1;
    g_mcp_speed = 250;
    struct Case {
        double cas;
        uint8_t latch;
    };
    // Against a window of 250 the latch carries over from case to case: 259 is 9 off and leaves it
    // clear, 260 sets it, 256 is 6 off and holds it, 255 clears it. 241 and 240 repeat the limit
    // on the slow side.
    for (const Case c : {Case{259, 0}, Case{260, 1}, Case{256, 1}, Case{255, 0}, Case{241, 0}, Case{240, 1}}) {
        g_adc_cas[0] = c.cas;
        nd_nearby_step();
        EXPECT_EQ(g_speed_deviation_latch[0], c.latch) << c.cas;
    }
    // A Mach window is compared as the calibrated airspeed it gives here and now.
    set_token(kTokAltitude, 35000);
    set_token(kTokOutsideAirTemp, -54);
    set_token(kTokStaticPressure, 238.4 * 16);
    g_mcp_ias_mach = 0;
    g_mcp_speed = 780;
    // Uses the same altitude, temperature and pressure as the tokens above, so the expected speed
    // matches the one the step works out from a window of 780, Mach 0.78.
    const double cas = airspeed_tas_to_cas(0.78, 35000, -54, 1, 238.4 * 16, 1, 1, g_gross_weight_kg / kKgPerPound);
    // The latch is still set from the 240 case, so 2 knots off must clear it; 12 off then sets it
    // again.
    g_adc_cas[0] = cas + 2;
    nd_nearby_step();
    EXPECT_EQ(g_speed_deviation_latch[0], 0);
    g_adc_cas[0] = cas + 12;
    nd_nearby_step();
    EXPECT_EQ(g_speed_deviation_latch[0], 1);
    g_irs_state[0] = IrsState::kRealigningWithPosition;   // no navigating IRS: cleared
    nd_nearby_step();
    EXPECT_EQ(g_speed_deviation_latch[0], 0);
}

TEST_F(NdNearbyTest, OnTheWorldDatabaseTheListsEqualAFullScan) {
    const std::string world = world_dir();
    if (world.empty()) GTEST_SKIP() << "the shared world database is not on this machine";
    TempDir temp;
    std::filesystem::create_directories(temp.path + "/navdata");
    std::filesystem::create_directory_symlink(world + "/Permanent", temp.path + "/navdata/Permanent");
    set_navdata_root(temp.path);
    ASSERT_TRUE(load_wpnav_fixes(1));
    clear_runway_table();
    ASSERT_TRUE(load_wpnav_runways(1));
    ASSERT_TRUE(load_airports_list(1));
    ASSERT_TRUE(load_wpnav_navaids(1));
    // The last two places are hard for a search by coordinates: near the pole a short distance
    // spans many degrees of longitude, and at 179.9 a point 10 NM east has a longitude near
    // -179.9.
    for (const LatLon here : {LatLon{47.45, -122.31}, LatLon{50.03, 8.57}, LatLon{-33.95, 151.18},
                              LatLon{89.5, 20.0}, LatLon{0.0, 179.9}}) {
        SCOPED_TRACE(here.lat);
        g_position = here;
        // Unset anchors force all lists to be rebuilt for the new place.
        g_nd_anchor_far = g_nd_anchor_near = kUnsetPosition;
        settle();
        int32_t fixes = 0, airports = 0;
        for (int32_t i = 0; i < g_fix_count && fixes < kNdListCapacity; ++i) {
            if (gc_distance_nm(&here, &g_fixes[i].position) >= 55.0) continue;
            // Stops before an entry beyond the list's count is read. The comparison also requires
            // the list to keep the order of the fix table.
            ASSERT_LT(fixes, g_nd_fixes.count);
            EXPECT_EQ(std::strcmp(g_nd_fixes.entries[fixes++].ident, g_fixes[i].ident), 0);
        }
        EXPECT_EQ(fixes, g_nd_fixes.count);
        for (int32_t i = 0; i < g_airport_count && airports < kNdListCapacity; ++i)
            airports += gc_distance_nm(&here, &g_airports[i].position) < 670.0;
        // A list of 800 or more is trimmed to 320 NM by the settling updates.
        if (airports < 800) {
            EXPECT_EQ(airports, g_nd_airports.count);
        }
        int32_t far = 0;
        for (int32_t i = 0; i < g_navaid_count; ++i) {
            const NavaidRecord& n = g_navaids[i];
            const bool kind = (n.type[0] == 'V' || n.type[0] == 'D') &&
                              (n.class_letter[0] == 'H' || n.class_letter[0] == 'U');
            far += kind && gc_distance_nm(&here, &n.position) < 670.0;
        }
        // Dense navaid lists are trimmed like the airports, so only a smaller count can be
        // compared with the full 670 NM scan.
        if (far < 800) {
            EXPECT_EQ(far, g_nd_far_navaids.count);
        }
    }
}

}  // namespace

}  // namespace nd_nearby_test
