/*
 * Checks the crossover altitude search, the landing altitude handed to pressurisation, and the
 * choice of RNP with its alert countdown. The tests write their inputs straight into the FMC
 * globals and simulator tokens, call the function under test and read its return value or globals
 * such as g_rnp. That state outlives a test, so the fixtures set a known start and put part of it
 * back afterwards. Inside a test the checks build on each other: a global set for one stays in
 * force for the next.
 */
#include <cmath>
#include <cstring>

#include "cdu/keys/nav_options.h"
#include "base/units.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route.h"
#include "fmc/route/route_derived.h"
#include "perf/airspeed.h"
#include "route_fixture.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "sim/module_context.h"
#include "systems/nd_nearby.h"
#include "systems/system_steps.h"

namespace {

class Crossover : public ::testing::Test {
protected:
    void SetUp() override {
        g_gross_weight = 60000;
        g_gross_weight_kg = 60000;
        g_cost_index = 30;
        g_cruise_alt = 37000;
        g_econ_speed[0] = 280;
        g_econ_climb[0] = 0.78;
    }
    void TearDown() override {
        g_gross_weight = -1;
        g_cost_index = -1;
        g_cruise_alt = -1;
    }
};

TEST_F(Crossover, BisectionEndsAndTheUnsetCase) {
    // 280 kt / M.78: about 32,460 ft in ISA; the airspeed tables' position error moves it up to 1000 ft. The
    // result is where the tables' Mach of the CAS meets the target, within the bisection's 22 ft.
    double h = crossover_altitude_search(0);
    EXPECT_NEAR(h, 32460, 1000);
    // The airspeed call takes its weight in pounds, hence the division: 60000 kg is about 132,277
    // lb. Below the crossover 280 kt is still slower than M.78, above it faster.
    EXPECT_LT(airspeed_cas_to_tas(280, h - 22, 0, 0, 0, 0, 1, 60000 / kKgPerPound), 0.78);
    EXPECT_GT(airspeed_cas_to_tas(280, h + 22, 0, 0, 0, 0, 1, 60000 / kKgPerPound), 0.78);
    g_econ_climb[0] = 2.0;                                   // above the CAS's Mach everywhere
    // With no crossing to find, the search closes on one end of 0 to 45000 ft and returns the
    // middle of its last interval. That interval is 45000 / 1024 = 43.9 ft wide, so the answer
    // stops 21.97 ft short of the end.
    EXPECT_NEAR(crossover_altitude_search(0), 45000 - 45000.0 / 2048, 1e-9);
    g_econ_climb[0] = 0.0;
    EXPECT_NEAR(crossover_altitude_search(0), 45000.0 / 2048, 1e-9);
    g_econ_speed_ref[0] = 300;
    g_econ_descent[0] = 0.78;
    EXPECT_LT(crossover_altitude_search(1), 32460);          // a higher CAS crosses lower
    g_cost_index = -1;
    EXPECT_EQ(crossover_altitude_search(0), 26000);
    // The cost index is valid again, so the zero weight alone has to bring the fixed 26000 ft.
    g_cost_index = 30;
    g_gross_weight = 0;
    EXPECT_EQ(crossover_altitude_search(1), 26000);
}

class RouteValues : public RouteTest {
protected:
    void SetUp() override {
        g_options.AutoFlightLandingAltitude = 1;
        // The active route counts from 1 and the destination arrays from 0, so route 1 reads index
        // 0.
        g_active_route = 1;
        std::snprintf(g_dest_idents[0], sizeof g_dest_idents[0], "KSEA");
        g_dest_runways[0][0].elevation_ft = 1234;
        g_dest_runways[0][0].threshold = {47.0, -122.0};
        g_rnp_manual = 0;
        g_rnp_alert_timer = 10;
        g_anp = 0.05;
    }
    void TearDown() override {
        g_active_route = 0;
        g_dest_idents[0][0] = 0;
        g_flight_phase = FlightPhase::None;
        RouteTest::TearDown();
    }
};

TEST_F(RouteValues, LandingAltitudeRoundsToFifty) {
    // Elevations go to the nearest 50 ft and halfway values towards zero: 1225 gives 1200 and -25
    // gives 0. At -1000 ft and below the answer is -10000, the same as with no destination.
    struct Case {
        int32_t elevation, expected;
    } cases[] = {{1234, 1250}, {1224, 1200}, {1225, 1200}, {1226, 1250}, {-30, -50}, {-25, 0}, {0, 0},
                 {-1000, -10000}, {-1200, -10000}};
    for (const Case& c : cases) {
        g_dest_runways[0][0].elevation_ft = c.elevation;
        landing_altitude_for_pressurisation();
        EXPECT_EQ(g_landing_altitude, c.expected) << c.elevation;
    }
    g_dest_idents[0][0] = 0;
    landing_altitude_for_pressurisation();
    EXPECT_EQ(g_landing_altitude, -10000);
    // With the option off the function leaves the stored value alone, so the 500 survives.
    g_options.AutoFlightLandingAltitude = 0;
    g_landing_altitude = 500;
    landing_altitude_for_pressurisation();
    EXPECT_EQ(g_landing_altitude, 500);
}

TEST_F(RouteValues, RnpNearTheRunwayAndItsAlertTimer) {
    LatLon rwy = g_dest_runways[0][0].threshold;
    g_position = gc_destination(&rwy, 180.0, 8.0);
    g_tok_radio_altitude.value.n = 2500;
    g_tok_altitude.value.n = 2600;
    rnp_update();
    EXPECT_DOUBLE_EQ(g_rnp, 0.3);
    EXPECT_EQ(g_rnp_alert_timer, 10);
    g_anp = 0.4;
    // ANP 0.4 exceeds RNP 0.3, so each call takes one off the timer and returns it: 9 on the first
    // call, -1 on the eleventh, where it stays.
    for (int expected = 9; expected >= -1; --expected) EXPECT_EQ(rnp_update(), expected);
    EXPECT_EQ(rnp_update(), -1);
    EXPECT_EQ(rnp_update(), -1);
    // An ANP equal to the RNP does not count as exceeding it, and one such call puts the timer
    // straight back to 10.
    g_anp = 0.3;
    EXPECT_EQ(rnp_update(), 10);
    // 15 NM out below 5000 ft; a manual RNP is kept.
    g_position = gc_destination(&rwy, 180.0, 15.0);
    g_tok_radio_altitude.value.n = 4000;
    rnp_update();
    EXPECT_DOUBLE_EQ(g_rnp, 0.5);
    g_rnp_manual = 1;
    g_rnp = 0.11;
    g_position = gc_destination(&rwy, 180.0, 80.0);
    rnp_update();
    EXPECT_DOUBLE_EQ(g_rnp, 0.11);
    EXPECT_EQ(g_rnp_alert_delay, 10);   // terminal below 15,000 ft
}

TEST_F(RouteValues, RnpOceanicCruiseFarFromEveryStation) {
    add(kRte1, "OCEAN", 40.0, -150.0);
    g_position = {40.0, -140.0};
    g_flight_phase = FlightPhase::Cruise;
    g_tok_altitude.value.n = 37000;
    g_tok_radio_altitude.value.n = 37000;
    token_record(kTokGroundAltitude)->value.n = 0;
    rnp_update();
    EXPECT_DOUBLE_EQ(g_rnp, 12.0);
    EXPECT_EQ(g_rnp_alert_delay, 60);
    // A high VOR 100 NM away, once the ND step has taken it into its navaid list, ends the oceanic case.
    const int32_t navaids = g_navaid_count;
    const NavaidRecord kept = g_navaids[0];
    NavaidRecord& vor = g_navaids[0];
    vor = NavaidRecord{};
    std::strcpy(vor.ident, "OCV");
    std::strcpy(vor.type, "VOR");
    std::strcpy(vor.class_letter, "H");
    vor.position = gc_destination(&g_position, 90.0, 100.0);
    g_navaid_count = 1;
    g_frame_count = 100;
    for (int i = 0; i < 3; ++i) {
        update_nd_nearby_airports();
        nd_airport_filter_join();
    }
    // The RNP check below means something only if the VOR has reached this list, so the test stops
    // here otherwise.
    ASSERT_EQ(g_nd_far_navaids.count, 1);
    rnp_update();
    EXPECT_DOUBLE_EQ(g_rnp, 2.0);
    EXPECT_EQ(g_rnp_alert_delay, 30);
    g_navaids[0] = kept;
    g_navaid_count = navaids;
    // With the station list empty again the flight phase is what differs from the first check:
    // climb gives 2.0 where cruise gave 12.0.
    g_nd_far_navaids.count = 0;
    g_flight_phase = FlightPhase::Climb;
    rnp_update();
    EXPECT_DOUBLE_EQ(g_rnp, 2.0);
}

}  // namespace
