// The host's aircraft in its tables: the flight model's outputs and the NAV receivers it samples each frame.
#include "host/sim_aircraft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/gauge_api.h"
#include "host/sim_state.h"

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

double distance_m(double lat1, double lon1, double lat2, double lon2) {
    double dlat = (lat2 - lat1) * kDeg, dlon = (lon2 - lon1) * kDeg;
    double a = std::sin(dlat / 2) * std::sin(dlat / 2) +
               std::cos(lat1 * kDeg) * std::cos(lat2 * kDeg) * std::sin(dlon / 2) * std::sin(dlon / 2);
    return 2.0 * 6371008.8 * std::asin(std::sqrt(a));
}

// 10 NM out on the KSEA 16L centreline, 300 ft above the 3-degree glide slope, NAV 1 tuned by its key event.
TEST(SimAircraft, Ksea16LTenMilesOutThreeHundredFeetHigh) {
    std::string stations = std::string(JEXA_SOURCE_DIR) + "/data/Simulator/nav_stations.txt";
    host::flight_model_init("", stations.c_str());
    const double gs_lat = 47.461056, lon = -122.307999, gs_elev_ft = 432.0;
    const double lat = gs_lat + 10.0 / 60.0;
    double along_ft = distance_m(lat, lon, gs_lat, lon) / 0.3048;
    double alt_ft = gs_elev_ft + along_ft * std::tan(3.0 * kDeg) + 300.0;
    host::aircraft().set_elevation(0);
    host::aircraft_place(lat, lon, alt_ft, 180.0, 160.0, false);
    host::send_key_event(65708, 0x1030);   // 110.30
    host::flight_model_step();

    EXPECT_EQ(host::g_sim.tokens[24], 0x1030);
    EXPECT_EQ(host::g_sim.tokens[49], 256.0);
    EXPECT_NEAR(host::g_sim.tokens[40], 0.0, 1.0);
    EXPECT_NE(host::g_sim.tokens[44], 0.0);
    EXPECT_EQ(static_cast<int>(host::g_sim.tokens[46]) & 0x80, 0x80);   // a localizer
    EXPECT_EQ(host::g_sim.token_texts[47], "ISEA");
    const host::SimValue& gs = host::g_sim.simvars[host::simvar_key("NAV GS LATLONALT:1", "")];
    EXPECT_NEAR(gs.n[0], gs_lat, 1e-4);
    EXPECT_NEAR(host::g_sim.simvars[host::simvar_key("NAV RAW GLIDE SLOPE:1", "Degrees")].n[0], 3.0, 1e-6);
    EXPECT_NEAR(host::g_sim.simvars[host::simvar_key("NAV DME:1", "Nautical miles")].n[0], 10.0, 0.1);
    // What the module makes of the items: the angle above the antenna.
    const fm::State& s = host::aircraft().state();
    double d = distance_m(s.lat_deg, s.lon_deg, gs.n[0], gs.n[1]);
    double above = std::atan2(s.alt_m - gs.n[2], d) / kDeg;
    EXPECT_NEAR(above - 3.0, 0.28, 0.02);

    // Tuned to nothing: no signal, no needles.
    host::send_key_event(65708, 0x0800);   // 108.00
    host::flight_model_step();
    EXPECT_EQ(host::g_sim.tokens[49], 0.0);
    EXPECT_EQ(host::g_sim.tokens[40], 0.0);
    EXPECT_EQ(host::g_sim.token_texts[47], "");

    // The standby frequencies follow their own events.
    host::send_key_event(66447, 0x1680);
    host::send_key_event(66451, 0x0800);
    host::flight_model_step();
    EXPECT_EQ(host::g_sim.tokens[872], 0x1680);
    EXPECT_EQ(host::g_sim.tokens[873], 0x0800);
    EXPECT_EQ(host::g_sim.tokens[24], 0x0800);
}

}  // namespace

namespace placing {

double slew_shown() { return host::g_sim.simvars[host::simvar_key("IS SLEW ACTIVE", "bool")].n[0]; }

// A placing in the middle of a run slews for its frame as the simulator's reposition does: that frame reads
// slew active, does not fly and gives no rate of the flight before; the next flies from the new state, and a
// slew the scenario set outlasts it. Where a run starts is no reposition.
TEST(SimAircraft, APlacingSlewsForItsOwnFrame) {
    const std::string stations = std::string(JEXA_SOURCE_DIR) + "/data/Simulator/nav_stations.txt";
    const struct {
        const char* what;
        bool scenario_slew;
    } cases[] = {{"flying", false}, {"in the scenario's slew", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::flight_model_init("", stations.c_str());
        host::aircraft().set_elevation(0);
        host::aircraft_place(47.20, -122.31, 5000, 340, 250, false);
        EXPECT_EQ(slew_shown(), 0.0) << "the start";
        host::aircraft_fly("bank", 25);
        for (int i = 0; i < 90; ++i) host::flight_model_step();
        ASSERT_GT(std::fabs(host::aircraft().state().turn_rate), 0.01) << "turning before the placing";
        host::aircraft_slew(c.scenario_slew);

        host::aircraft_place(47.50, -122.31, 5000, 180, 250, false);
        const double lat = host::aircraft().state().lat_deg;
        host::flight_model_step();
        EXPECT_EQ(slew_shown(), 1.0);
        EXPECT_EQ(host::aircraft().state().lat_deg, lat) << "the placing's frame does not fly";
        EXPECT_EQ(host::aircraft().state().turn_rate, 0.0);
        EXPECT_EQ(host::aircraft().state().accel_long, 0.0);
        EXPECT_EQ(host::g_sim.tokens[351], 624.0) << "1 g";

        host::flight_model_step();
        EXPECT_EQ(slew_shown(), c.scenario_slew ? 1.0 : 0.0);
        EXPECT_EQ(host::aircraft().state().lat_deg != lat, !c.scenario_slew) << "flies again unless slewing";
    }
    host::aircraft_slew(false);
}

}  // namespace placing
