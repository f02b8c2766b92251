// What the host gives the module as the simulator does: the NAV receivers' tokens from the tuned station, the
// body wind in the simulator's signs, and the aircraft's title from the panel's aircraft.cfg.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/aircraft_title.cpp"   // jexa-sim's own, compiled in as host_sources.cpp does the others
#include "host/gauge_api.h"
#include "host/sim_aircraft.h"
#include "host/sim_state.h"

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;   // per degree
constexpr double kCircle = 65536.0 / 360.0;
constexpr double kSeaLat = 47.435398, kSeaLon = -122.309998, kSeaVar = 19.001;   // the station file's SEA VOR
constexpr double kDmeLat = 47.435700, kDmeLon = -122.310000;

double gc_nm(double lat1, double lon1, double lat2, double lon2) {
    double dlat = (lat2 - lat1) * kRad, dlon = (lon2 - lon1) * kRad;
    double a = std::sin(dlat / 2) * std::sin(dlat / 2) +
               std::cos(lat1 * kRad) * std::cos(lat2 * kRad) * std::sin(dlon / 2) * std::sin(dlon / 2);
    return 2.0 * std::asin(std::sqrt(a)) * 10800.0 / 3.14159265358979323846;
}

void init_stations() {
    const std::string stations = std::string(JEXA_SOURCE_DIR) + "/data/Simulator/nav_stations.txt";
    host::flight_model_init("", stations.c_str());
    host::aircraft().set_elevation(0);
}

double tok(int32_t id) { return host::g_sim.tokens[id]; }

// NAV 1 on SEA (116.80) at points around the station: the magnetic radial with the station's variation, the
// slant DME within 0.2 NM of the great-circle distance at these heights, and no localizer flags.
TEST(SimInputs, VorRadialVariationAndDmeFromTheTunedStation) {
    init_stations();
    struct Case { double true_bearing, nm, alt_ft; };
    for (Case c : {Case{90.0, 12.0, 5000.0}, Case{200.0, 30.0, 9000.0}, Case{340.0, 5.0, 3000.0}}) {
        SCOPED_TRACE(testing::Message() << "bearing " << c.true_bearing << " at " << c.nm << " NM");
        const double b = c.true_bearing * kRad, r = c.nm / 60.0;
        const double lat = kSeaLat + r * std::cos(b), lon = kSeaLon + r * std::sin(b) / std::cos(kSeaLat * kRad);
        host::aircraft_place(lat, lon, c.alt_ft, 0.0, 250.0, false);
        host::send_key_event(65708, 0x1680);
        host::flight_model_step();
        const fm::State& s = host::aircraft().state();
        ASSERT_EQ(tok(49), 256.0);
        EXPECT_NEAR(tok(48) / kCircle, kSeaVar, 1e-6);
        const double dn = (s.lat_deg - kSeaLat) * 60.0, de = (s.lon_deg - kSeaLon) * 60.0 * std::cos(kSeaLat * kRad);
        double magnetic = std::fmod(std::atan2(de, dn) / kRad - kSeaVar + 720.0, 360.0);
        double radial = tok(25) / kCircle;
        EXPECT_NEAR(std::remainder(radial - magnetic, 360.0), 0.0, 0.3);
        EXPECT_NEAR(tok(31), gc_nm(s.lat_deg, s.lon_deg, kDmeLat, kDmeLon), 0.2);
        EXPECT_EQ(tok(31), host::g_sim.simvars[host::simvar_key("NAV DME:1", "Nautical miles")].n[0]);
        EXPECT_EQ(tok(42), 128.0) << "received, no localizer";
        EXPECT_EQ(tok(41), 0.0);
    }
    // Tuned to nothing: every one of them reads nothing.
    host::send_key_event(65708, 0x0800);
    host::flight_model_step();
    for (int32_t id : {25, 31, 41, 42, 48}) EXPECT_EQ(tok(id), 0.0) << id;
}

// NAV 2 on the KSEA 16L ILS (110.30): the glide-slope needle positive above the path as the module's pointer
// reads it, within its window only near the path; on the far side of the localizer antenna the back course.
TEST(SimInputs, GlideSlopeNeedleAndBackCourseFlags) {
    init_stations();
    const double gs_lat = 47.461056, lon = -122.307999, gs_elev = 432.0;
    host::send_key_event(65709, 0x1030);
    struct Case { double above_ft; bool in_window; };
    for (Case c : {Case{0.0, true}, Case{150.0, true}, Case{-150.0, true}, Case{1000.0, false}, Case{-700.0, false}}) {
        SCOPED_TRACE(testing::Message() << c.above_ft << " ft above the path");
        const double lat = gs_lat + 10.0 / 60.0;
        const double along_ft = gc_nm(lat, lon, gs_lat, lon) * 6076.11568;
        host::aircraft_place(lat, lon, gs_elev + along_ft * std::tan(3.0 * kRad) + c.above_ft, 180.0, 160.0, false);
        host::flight_model_step();
        ASSERT_NE(tok(53), 0.0);
        const double needle = tok(882);
        if (c.above_ft == 0) {
            EXPECT_NEAR(needle, 0.0, 2.0);
        } else {
            EXPECT_EQ(needle > 0.0, c.above_ft > 0) << needle;
        }
        EXPECT_EQ(std::fabs(needle) <= 90.0, c.in_window) << needle;
        EXPECT_EQ(tok(51), 1.0 + 2.0 + 128.0) << "a localizer, its back course available, the front course flown";
    }
    // South of the localizer antenna (at the runway's far end), flying north: the back course, no glide slope.
    host::aircraft_place(47.428455 - 6.0 / 60.0, lon, 2500.0, 0.0, 160.0, false);
    host::flight_model_step();
    EXPECT_EQ(tok(58), 256.0);
    EXPECT_EQ(tok(51), 1.0 + 2.0 + 4.0 + 128.0);
    EXPECT_EQ(tok(53), 0.0);
    EXPECT_EQ(tok(882), 0.0);
}

// AIRCRAFT WIND X and Z name the side the wind comes from: Z positive from the nose, X from the right wing,
// which the module negates into its headwind and crosswind.
TEST(SimInputs, BodyWindInTheSimulatorsSigns) {
    init_stations();
    struct Case { double heading, from, z, x; };
    const Case cases[] = {{160.0, 160.0, 30.0, 0.0}, {160.0, 340.0, -30.0, 0.0}, {0.0, 90.0, 0.0, 30.0},
                          {0.0, 270.0, 0.0, -30.0}, {90.0, 135.0, 21.21, 21.21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heading " << c.heading << " wind from " << c.from);
        host::aircraft_place(47.0, -122.0, 3000.0, c.heading, 250.0, false);
        host::aircraft().set_wind(c.from, 30.0);
        host::flight_model_step();
        EXPECT_NEAR(host::g_sim.simvars[host::simvar_key("AIRCRAFT WIND Z", "Knots")].n[0], c.z, 0.1);
        EXPECT_NEAR(host::g_sim.simvars[host::simvar_key("AIRCRAFT WIND X", "Knots")].n[0], c.x, 0.1);
        EXPECT_NEAR(host::g_sim.aircraft_vars[host::aircraft_var_key("AIRCRAFT WIND Z", "Knots", 0)], c.z, 0.1);
    }
}

// The title: the first livery of the folder the panel's System gauge names.
TEST(SimInputs, TheTitleOfThePanelsAircraft) {
    struct Case { const char* parameter; const char* folder; };
    for (Case c : {Case{"NORMAL_8", "Jexa 737-VIZ8"}, Case{"VC_8200", "Jexa 737-VIZ8200"}, Case{"NORMAL", "Jexa 737-VIZ8"}}) {
        host::Panel panel;
        panel.gauges.push_back(host::PanelGauge{"PFD_CAPT", 0, 0, 1, 1, "VC_8200", true, 0, 1});
        panel.gauges.push_back(host::PanelGauge{"System", 0, 0, 1, 1, c.parameter, true, 0, 2});
        EXPECT_EQ(host::panel_aircraft_folder(panel), c.folder) << c.parameter;
    }
    const std::string documents = std::string(JEXA_SOURCE_DIR) + "/data/Documents";
    EXPECT_EQ(host::aircraft_cfg_title(documents, "Jexa 737-VIZ8"), "Jexa 737-8 House");
    EXPECT_EQ(host::aircraft_cfg_title(documents, "Jexa 737-VIZ8200"), "Jexa 737-8200 House");
    EXPECT_EQ(host::aircraft_cfg_title(documents, "Jexa 737-VIZ7"), "") << "no such folder";
    // The lowest-numbered section wins, wherever it stands in the file.
    char tmpl[] = "/tmp/jexa_title_XXXXXX";
    const std::filesystem::path root = mkdtemp(tmpl);
    const std::filesystem::path folder = root / "Prepar3D v5 Add-ons/Jexa737VIZ/SimObjects/Airplanes/X";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "aircraft.cfg") << "[fltsim.2]\r\ntitle=Second\r\n[general]\ntitle=Not a livery\n"
                                              "[FLTSIM.1]\nTitle=First  \n[fltsim.x]\ntitle=Bad\n";
    EXPECT_EQ(host::aircraft_cfg_title(root.string(), "X"), "First");
    std::filesystem::remove_all(root);
}

}  // namespace

namespace {

// The COM radios as the simulator keeps them: the standby set by BCD digits or in Hz, the swap, and the active
// and standby frequencies given back as BCD tokens (10 kHz) and Hz variables.
TEST(SimInputs, ComTuningReachesTheTokensAndVariables) {
    init_stations();
    auto hz = [](const char* name) { return host::g_sim.simvars[host::simvar_key(name, "Hz")].n[0]; };
    struct Case { uint32_t event, value; double token_617, token_23, token_871, standby1_hz; };
    const Case cases[] = {
        {66371, 0x2150, 0x2150, 0x2280, 0x1800, 121500000},   // COM 1 standby 121.50
        {67363, 121505000, 0x2150, 0x2280, 0x1800, 121505000}, // one 8.33 kHz channel up
        {66372, 1, 0x2280, 0x2150, 0x1800, 122800000},         // the swap
        {66443, 0x1975, 0x2280, 0x2150, 0x1975, 122800000},    // COM 2 standby 119.75
        {66371, 0x1A00, 0x2280, 0x2150, 0x1975, 122800000},    // not decimal: kept
        {67363, 99000000, 0x2280, 0x2150, 0x1975, 122800000},  // outside the band: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.event << " value " << c.value);
        host::send_key_event(c.event, c.value);
        host::flight_model_step();
        EXPECT_EQ(tok(617), c.token_617);
        EXPECT_EQ(tok(23), c.token_23);
        EXPECT_EQ(tok(871), c.token_871);
        EXPECT_EQ(tok(870), 0x2280);
        EXPECT_EQ(hz("COM STANDBY FREQUENCY:1"), c.standby1_hz);
    }
    EXPECT_EQ(hz("COM ACTIVE FREQUENCY:1"), 121505000.0);
}

}  // namespace
