/*
 * Tests wind uplinks from the pilot's request to the winds on the route, with weather taken from a
 * file or from a fake connector. A request leads to a reader thread that fills g_uplink_winds,
 * frame timers then report the result, and a load writes the winds into the modified route. The
 * fixture steps those timers by hand and waits for the reader before looking at what it produced.
 * Status, timers, wind list and working directory are shared by the whole process, so SetUp and
 * TearDown put them back and some tests call SetUp again between cases.
 */
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "advisory_fixture.h"
#include "base/state_lock.h"
#include "fmc/core/dest_weather.h"
#include "fmc/core/weather_file.h"
#include "fmc/core/wind_uplinks.h"
#include "fmc/route/route_mod.h"
#include "platform/diag.h"
#include "platform/win.h"
#include "support/navdb_test_util.h"
#include "surveillance/surveillance.h"
#include "surveillance/weather_link.h"

namespace {

// An absolute location is needed because tests here change the working directory.
std::string weather_fixtures() { return source_dir() + "/tests/fixtures/fmc/weather"; }

// Opened in binary so that carriage returns and byte counts stay as they are in the file; the
// boundary test depends on them.
std::string read_all(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Feeds the text in pieces of at most chunk bytes, as a reader with a fixed buffer would. The
// caller owns the returned list and frees it with wind_list_free; the result is null when no
// record was complete.
WindRecord* parse_text(const std::string& text, int32_t header, size_t chunk) {
    WeatherFileParser p;
    weather_file_begin(&p, header);
    for (size_t at = 0; at < text.size(); at += chunk)
        weather_file_feed(&p, text.data() + at, std::min(chunk, text.size() - at));
    return weather_file_end(&p);
}

// A record with level k at `alts[k]`, wind `dirs[k]` at `speeds[k]`.
WindRecord* record(const char* name, std::vector<int32_t> alts, std::vector<double> dirs, std::vector<double> speeds,
                   double temp = -20.0) {
    // Zeroed memory leaves next and prev null, so the record can be linked as the last one without
    // further setup.
    auto* r = static_cast<WindRecord*>(std::calloc(1, sizeof(WindRecord)));
    std::snprintf(r->name, sizeof r->name, "%s", name);
    r->level_count = static_cast<int32_t>(alts.size());
    // Every level is first marked unused with -1000, then the given ones overwrite the front of
    // the array. The three vectors must have the same length, and no more than kWindLevels
    // entries.
    for (int32_t k = 0; k < kWindLevels; ++k) r->levels[k] = WindLevel{-1000, 0.0, 0.0, -1000.0, -1000.0};
    for (size_t k = 0; k < alts.size(); ++k) r->levels[k] = WindLevel{alts[k], 0.0, temp, dirs[k], speeds[k]};
    return r;
}
// Puts the record at the tail of the global list, which from then on owns it; TearDown frees the
// whole list.
void append(WindRecord* r) {
    // Points at the link to be filled rather than at a record, so an empty list needs no special
    // case: the link is then the list head itself.
    WindRecord** end = &g_uplink_winds;
    WindRecord* prev = nullptr;
    while (*end) {
        prev = *end;
        end = &(*end)->next;
    }
    *end = r;
    r->prev = prev;
}

// The fake connector: every level gets the wind 270 at its altitude / 1000 kt, or the query fails.
uint8_t g_connector_active = 1;
// Makes the fake refuse the whole query, as opposed to g_connector_active, which makes the weather
// program look inactive.
bool g_connector_fails = false;
int32_t g_connector_calls = 0;
// Keeps the first two requests of the latest query, enough to see where the weather for the two
// routes was asked.
AtmosphereRequest g_last_requests[2];
// Answers each level from its own altitude, so a test can recover the altitude from the wind: 36
// kt means 36,000 ft.
uint8_t fake_get_atmosphere(AtmosphereRequest* req, int32_t count, int32_t) {
    ++g_connector_calls;
    if (g_connector_fails) return 0;
    for (int32_t i = 0; i < count; ++i) {
        if (i < 2) g_last_requests[i] = req[i];
        WindLevel* levels = nullptr;
        // Copying the bytes of the pointer avoids a direct read of a member that may not be
        // aligned in the connector's request layout.
        std::memcpy(&levels, reinterpret_cast<char*>(&req[i]) + offsetof(AtmosphereRequest, levels), sizeof levels);
        for (int32_t k = 0; k < req[i].level_count; ++k) {
            levels[k].pressure = 250.0;
            levels[k].temperature = -40.0;
            levels[k].wind_dir = 270.0;
            levels[k].wind_speed = levels[k].alt / 1000.0;
        }
    }
    return 1;
}
const uint8_t* fake_is_active() { return &g_connector_active; }
// Stands in for the library's symbol lookup; a name it does not know gives null.
void* fake_lookup(const char* name) {
    if (std::strcmp(name, "GetAtmosphere") == 0) return reinterpret_cast<void*>(fake_get_atmosphere);
    if (std::strcmp(name, "isActive") == 0) return reinterpret_cast<void*>(fake_is_active);
    return nullptr;
}
// Only its address is used, as a module handle that is not null.
int g_fake_module;

// Adds the wind uplink state to the advisory fixture, together with helpers that step frames, wait
// for the reader and build a cruise route.
class WindUplinks : public AdvisoryTest {
protected:
    std::string cwd;

    // Also called in the middle of tests that run several cases, so it has to bring the uplink
    // state back to idle each time.
    void SetUp() override {
        AdvisoryTest::SetUp();
        char buf[4096];
        cwd = getcwd(buf, sizeof buf) ? buf : ".";
        for (int32_t i = 0; i < 2; ++i) {
            g_crz_wind_status[i] = g_des_fcst_status[i] = 0;
            // -1 means a timer is not running.
            g_crz_wind_request_timer[i] = g_des_fcst_request_timer[i] = -1;
            g_crz_wind_load_timer[i] = g_des_fcst_load_timer[i] = -1;
        }
        g_crz_wind_result_timer = g_des_fcst_result_timer = -1;
        g_cruise_alt = 32000;
        g_transition_altitude = 18000;
        g_connector_active = 1;
        g_connector_fails = false;
        g_connector_calls = 0;
    }
    // The order matters: the reader thread has to end before the list it fills is freed and before
    // the directory it may be reading from is left.
    void TearDown() override {
        wait_readers();
        if (chdir(cwd.c_str()) != 0) ADD_FAILURE() << "cwd";
        wind_list_free(g_uplink_winds);
        g_uplink_winds = nullptr;
        // Registering the name with null takes the fake module away again, and the cleared handle
        // keeps the next test from calling through it.
        plat::register_loaded_module("as_connect_v5.dll", nullptr, nullptr);
        g_weather_dll = nullptr;
        for (DesForecast& f : g_des_forecasts_mod) f = DesForecast{-1000, -1, -1, 0, 0, 0};
        AdvisoryTest::TearDown();
    }
    // Polls every 2 ms up to 500 times, so a stuck reader costs about a second and then shows as a
    // failed check instead of a hang.
    static void wait_readers() {
        for (int i = 0; i < 500 && wind_readers_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One call of the timers stands for one frame, so frame counts in the tests are exact.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) wind_uplink_timers();
    }
    // The module must be registered before the link starts, since starting it is what looks the
    // module up.
    static void connector() {
        plat::register_loaded_module("as_connect_v5.dll", &g_fake_module, fake_lookup);
        wxr_link_start();
    }
    // Three cruise legs and a runway in the descent phase; the names are the ones that uplinked
    // records are matched by.
    void cruise_route() {
        for (const char* n : {"ALPHA", "BRAVO", "CHARL"}) add(0, n, 47.0, -122.0)->flt_phase = LegPhase::kCruise;
        add(0, "KSEA", 47.4, -122.3, LegType::kRunway)->flt_phase = LegPhase::kDescent;
    }
};

TEST_F(WindUplinks, ExportFileRecords) {
    const std::string text = read_all(weather_fixtures() + "/export.txt");
    // A text no longer than one 8192-byte chunk would never cross a boundary, and the check on the
    // last record would prove nothing.
    ASSERT_GT(text.size(), 8192u);
    WindRecord* list = parse_text(text, 8, 8192);
    std::vector<std::string> names;
    for (const WindRecord* r = list; r; r = r->next) names.push_back(r->name);
    ASSERT_GE(names.size(), 6u);
    // The first names are compared as a block so that a dropped or extra record shows at once.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"WPTA", "WPTB", "WPTC", ""}))
        << "9 tokens and the over-long line drop WPTE and WPTF; a tab start gives an empty name";
    EXPECT_EQ(names.back(), "WPTG") << "read whole across the 8192-byte boundary";
    EXPECT_EQ(names[names.size() - 2], "PAD");

    const WindRecord* a = list;
    EXPECT_EQ(a->level_count, 10);
    // The unary plus makes a copy of the value. The check macros bind references to their
    // arguments, which a member of a packed struct does not allow.
    EXPECT_EQ(+a->levels[0].alt, 6000);
    EXPECT_EQ(+a->levels[9].alt, 49000);
    // The first level past the count still holds the unused mark.
    EXPECT_EQ(+a->levels[10].alt, -1000);
    EXPECT_EQ(+a->levels[9].wind_dir, 315.0);
    EXPECT_EQ(+a->levels[9].wind_speed, 49.0);
    EXPECT_EQ(+a->levels[9].temperature, -9.0);
    const WindRecord* b = a->next;
    EXPECT_EQ(b->level_count, 12);
    EXPECT_EQ(+b->levels[0].alt, 3000);
    EXPECT_EQ(+b->levels[11].alt, 56000);
    EXPECT_EQ(+b->levels[11].temperature, 4.0);

    // Read by value: the levels are packed as the connector lays them out.
    const WindLevel* c = b->next->levels;
    // One row per level of WPTC, including a direction that reads as -1000 and a temperature that
    // reads as 0.
    struct Expected {
        double dir, speed, temp;
    } cases[] = {{270, 45, -12}, {270, 50, -13}, {-1000, 55, 14}, {280, 55, 0}, {290, 65, -5}, {300, 70, -6},
                 {310, 75, -7}};
    for (size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(+c[k].wind_dir, cases[k].dir) << "WPTC level " << k;
        EXPECT_EQ(+c[k].wind_speed, cases[k].speed) << "WPTC level " << k;
        EXPECT_EQ(+c[k].temperature, cases[k].temp) << "WPTC level " << k;
    }
    const WindRecord* g = list;
    while (g->next) g = g->next;
    EXPECT_EQ(g->level_count, 10);
    EXPECT_EQ(+g->levels[0].wind_speed, 30.0);
    EXPECT_EQ(+g->levels[9].wind_speed, 39.0);

    // Pieces of 7 bytes split nearly every token, and the result must match the one from large
    // chunks byte for byte.
    WindRecord* small_chunks = parse_text(text, 8, 7);
    int n = 0;
    // Runs on while either list has records, so a list that ends early is caught by the assertion
    // before the null side is used.
    for (const WindRecord *x = list, *y = small_chunks; x || y; x = x->next, y = y->next, ++n) {
        ASSERT_TRUE(x && y) << "record " << n;
        EXPECT_EQ(std::memcmp(x->levels, y->levels, sizeof x->levels), 0) << x->name;
    }
    wind_list_free(small_chunks);
    wind_list_free(list);
}

// A record here spans two lines, six winds and then four. The second line is complete even without
// a newline, but the first line alone makes no record.
TEST_F(WindUplinks, LineWithoutFinalNewlineAndLoneFirstLine) {
    std::string rec = "WPTA 270@45(-12) 270@45(-12) 270@45(-12) 270@45(-12) 270@45(-12) 270@45(-12)\r\n"
                      "     270@45(-12) 270@45(-12) 270@45(-12) 270@45(-12)";
    WindRecord* list = parse_text(rec, 0, 8192);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->next, nullptr);
    wind_list_free(list);
    // Keeps the text up to and including the first newline, which leaves the name and six winds.
    EXPECT_EQ(parse_text(rec.substr(0, rec.find('\n') + 1), 0, 8192), nullptr);
    EXPECT_EQ(parse_text("", 0, 8192), nullptr);
}

// The wind at cruise altitude comes from the two nearest levels, or from the top two when cruise
// lies above them all.
TEST_F(WindUplinks, CruiseWindsInterpolateOnTheShorterArcAndExtrapolate) {
    struct Case {
        int32_t cruise;
        double dir_lo, dir_hi;
        int32_t dir;
        int32_t speed;
    } cases[] = {
        {46500, 350, 10, 0, 65},     // halfway from 350 to 010 is 000, not a reversed 180
        {51000, 300, 310, 314, 74},  // beyond 49,000 ft, from 44,000 and 49,000
        {46500, 10, 350, 0, 65},
    };
    for (const Case& c : cases) {
        // TearDown runs only once for the test, so each case resets the uplink state here and
        // empties the list and route at its end.
        SetUp();
        g_active_route = 0;
        g_rte_shows_rte1[0] = 1;
        FlightPlanLeg* leg = add(0, "ALPHA", 47.0, -122.0);
        leg->flt_phase = LegPhase::kCruise;
        // The break in the route must not stop the winds: the leg after it is expected to get the
        // same values as the one before.
        add(0, "", -200, -200, LegType::kDiscontinuity);
        FlightPlanLeg* after = add(0, "BRAVO", 47.5, -122.0);
        after->flt_phase = LegPhase::kCruise;
        std::vector<int32_t> alts = {6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000, 44000, 49000};
        // Only the top level at 49,000 ft has the second direction, and speed rises from 60 at
        // 44,000 to 70 at 49,000 ft. Cruise at 46,500 is halfway and gives 65 kt. At 51,000 the
        // slope of 2 kt and 2 degrees per 1,000 ft runs on for 7,000 ft, giving 74 kt and 314
        // degrees.
        std::vector<double> dirs(10, c.dir_lo), speeds(10, 50.0);
        dirs[9] = c.dir_hi;
        speeds[8] = 60.0;
        speeds[9] = 70.0;
        append(record("ALPHA", alts, dirs, speeds));
        append(record("BRAVO", alts, dirs, speeds));
        g_cruise_alt = c.cruise;
        cruise_winds_apply(0);
        for (const FlightPlanLeg* l : {leg, after}) {
            EXPECT_EQ(l->weather[0].wind_dir, c.dir) << c.cruise << " " << c.dir_lo << " " << l->name;
            EXPECT_EQ(l->weather[0].wind_speed, c.speed) << c.cruise;
            EXPECT_EQ(l->weather[0].alt, c.cruise);
            EXPECT_EQ(l->mod_wind, 1);
        }
        wind_list_free(g_uplink_winds);
        g_uplink_winds = nullptr;
        leg_list_free(0);
    }
}

// Follows the status through the whole cycle: 1 while requested, 3 with a result waiting, 4 once
// reported ready, 5 while loading and 6 when loaded.
TEST_F(WindUplinks, OwnFileUplinkFromRequestToLoad) {
    // Value 2 takes the winds from the weather file; the connector tests use 0.
    g_options.ACARSWeather = 2;
    // The reader finds its file from the working directory, so this has to come before the
    // request.
    ASSERT_EQ(chdir(weather_fixtures().c_str()), 0);
    cruise_route();
    ASSERT_TRUE(wind_uplink_request(0, 0));
    EXPECT_EQ(g_crz_wind_status[0], 1);
    // One frame short of the start, so the status must still be 1.
    frames(125);
    EXPECT_EQ(g_crz_wind_status[0], 1);
    frames(1);
    {
        // The reader may be writing the status at this moment, so it is read under the state lock.
        // How far the reader has come is open, hence only a check that 1 is left behind.
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        EXPECT_NE(g_crz_wind_status[0], 1) << "the reader starts 126 frames after the request";
    }
    EXPECT_FALSE(wind_uplink_request(0, 0)) << "refused while the uplink runs";
    wait_readers();
    EXPECT_EQ(g_crz_wind_status[0], 3);
    // The timer still holds its full 180 because it counts in frames, and none has passed since
    // the reader finished.
    EXPECT_EQ(g_crz_wind_result_timer, 180);
    frames(179);
    EXPECT_FALSE(shown("CRZ WIND UPLINK READY", 0));
    frames(1);
    EXPECT_TRUE(shown("CRZ WIND UPLINK READY", 0));
    EXPECT_EQ(g_crz_wind_status[0], 4);
    EXPECT_EQ(g_crz_wind_status[1], 4) << "the other CDU may load too";
    ASSERT_TRUE(wind_uplink_load(0, 0));
    EXPECT_EQ(messages(0, 0).back(), "CRZ WIND UPLINK LOADING");
    // Loading takes 90 frames: after 89 the status is still 5 and the next frame applies the
    // winds.
    frames(89);
    EXPECT_EQ(g_crz_wind_status[0], 5);
    frames(1);
    EXPECT_EQ(g_crz_wind_status[0], 6);
    EXPECT_TRUE(shown("CRZ WIND FL320 UPLINK", 0));
    EXPECT_FALSE(shown("CRZ WIND UPLINK LOADING", 0));
    // The load opens a modification of RTE 1, and the winds go to that copy.
    ASSERT_EQ(g_rte1_mod_pending, 1);
    const FlightPlanLeg* alpha = g_route_heads[kRte1Mod];
    ASSERT_NE(alpha, nullptr);
    // ALPHA: 255 @ 40 at 30,000 ft, 256 @ 44 at 34,000 ft.
    EXPECT_EQ(alpha->weather[0].wind_dir, 255);
    // FL320 lies halfway between the two levels, so the speed is 42, and the direction of 255.5 is
    // stored as 255.
    EXPECT_EQ(alpha->weather[0].wind_speed, 42);
    EXPECT_EQ(alpha->mod_wind, 1);
    EXPECT_EQ(alpha->mod_weather[0][0], 1);
    EXPECT_EQ(g_route_heads[kRte1]->mod_wind, 0) << "the active route waits for EXEC";
}

TEST_F(WindUplinks, MissingFileReportsInvalid) {
    g_options.ACARSWeather = 2;
    // The file is not reachable from the root directory, so the reader starts and comes back
    // without a result.
    ASSERT_EQ(chdir("/"), 0);
    ASSERT_TRUE(wind_uplink_request(1, 0));
    frames(126);
    wait_readers();
    frames(180);
    // After a failure the status returns to 0, which lets the pilot ask again.
    EXPECT_EQ(g_crz_wind_status[1], 0);
    EXPECT_TRUE(shown("INVALID CRZ WIND UPLINK", 2));
}

// A weather file the reader cannot use is named: empty, or without a waypoint record it can read.
TEST_F(WindUplinks, ADamagedWeatherFileIsNamed) {
    g_options.ACARSWeather = 2;
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {"ALPHA 1 2 3\n", "no waypoint record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // mkdtemp replaces the six X characters in place, so this must be a writable array and not
        // a string literal.
        char templ[] = "/tmp/jexa_wx_XXXXXX";
        const std::string dir = mkdtemp(templ);
        std::filesystem::create_directories(dir + "/Jexa/wx");
        std::ofstream(dir + "/Jexa/wx/currentflightplanwx.txt", std::ios::binary) << c.text;
        ASSERT_EQ(chdir(dir.c_str()), 0);
        // Without this a report from the case before could satisfy the search below.
        plat::diag_reset();
        cruise_route();
        ASSERT_TRUE(wind_uplink_request(0, 0));
        frames(126);
        // The report is made by the reader thread, so it can be looked for only after the thread
        // has ended.
        wait_readers();
        bool named = false;
        for (const plat::FileReport& r : plat::file_reports())
            named = named || (r.path.find("currentflightplanwx.txt") != std::string::npos && r.why == c.why);
        // Collects every report as text so that a failure shows what was reported instead.
        std::string seen;
        for (const plat::FileReport& r : plat::file_reports()) seen += r.path + ": " + r.why + "\n";
        EXPECT_TRUE(named) << seen;
        // Leave the directory before it is removed, otherwise the process would be standing in one
        // that no longer exists.
        ASSERT_EQ(chdir(cwd.c_str()), 0);
        std::filesystem::remove_all(dir);
        // Lets the failure be reported, so the uplink is idle before the next case makes its
        // request.
        frames(180);
        SetUp();
    }
}

TEST_F(WindUplinks, ForecastReportWaitsForTheCruiseUplink) {
    g_des_fcst_status[0] = 3;
    g_des_fcst_ok = 1;
    g_des_fcst_result_timer = 18;
    // The other CDU has a cruise uplink reported ready, and that alone holds the forecast report
    // back.
    g_crz_wind_status[1] = 4;
    // In 30 frames the timer falls from 18 to 17 and stops there. Once the cruise status is back
    // to 0, 16 frames bring it to 1 and one more gives the report.
    frames(30);
    EXPECT_EQ(g_des_fcst_result_timer, 17);
    g_crz_wind_status[1] = 0;
    frames(16);
    EXPECT_FALSE(shown("FORECASTS UPLINK READY", 0));
    frames(1);
    EXPECT_TRUE(shown("FORECASTS UPLINK READY", 0));
    EXPECT_EQ(g_des_fcst_status[0], 4);
}

// Cruise at FL200 to a 22 ft field: forecasts at 5,000, 10,000 and 15,000 ft, the T/D wind weighted 0.25, 0.5
// and 0.75 against a calm airport.
TEST_F(WindUplinks, DescentForecastsBlendTopOfDescentAndAirport) {
    g_cruise_alt = 20000;
    std::strcpy(g_dest_idents[0], "KSEA");
    std::strcpy(g_dest_runways[0][0].designator, "16R");
    g_dest_runways[0][0].elevation_ft = 22;
    std::vector<int32_t> alts = {3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000, 44000, 49000, 56000};
    // The first record stands for the top of descent and the one named like the destination for
    // the airport. Both have direction 300, so only the speed is blended: 40 kt gives 10, 20 and
    // 30.
    append(record("TOD", alts, std::vector<double>(12, 300.0), std::vector<double>(12, 40.0)));
    append(record("KSEA", alts, std::vector<double>(12, 300.0), std::vector<double>(12, 0.0)));
    descent_forecasts_apply(0);
    EXPECT_EQ(g_mod_group4_pending, 1);
    int32_t expected_alt[3] = {5000, 10000, 15000}, expected_speed[3] = {10, 20, 30};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(g_des_forecasts_mod[k].alt, expected_alt[k]);
        EXPECT_EQ(g_des_forecasts_mod[k].wind_speed, expected_speed[k]);
        EXPECT_EQ(g_des_forecasts_mod[k].wind_dir, 300);
    }
    // Blank the destination again, as these globals outlive the test.
    g_dest_idents[0][0] = '\0';
    g_dest_runways[0][0].designator[0] = '\0';
}

TEST_F(WindUplinks, VectorBlendOfOpposingAndCrossingWinds) {
    double s, d;
    // Each wind is passed as speed, direction and weight. The east and west parts of 350 and 010
    // cancel, which leaves 20 * cos(10), about 19.7 kt, from the north.
    wind_vector_blend(20, 350, 0.5, 20, 10, 0.5, &s, &d);
    EXPECT_NEAR(s, 20 * std::cos(10 * 3.14159265358979 / 180), 1e-9);
    // North may come out as 0 or as just under 360; the shift by 180 brings both close to 0 before
    // comparing.
    EXPECT_NEAR(std::fmod(d + 180.0, 360.0) - 180.0, 0.0, 1e-9) << d;
    // The weights are not scaled to a sum of 1: two full winds at right angles add up to the
    // square root of 200, about 14.1 kt.
    wind_vector_blend(10, 90, 1.0, 10, 180, 1.0, &s, &d);
    EXPECT_NEAR(s, std::sqrt(200.0), 1e-9);
    EXPECT_NEAR(d, 135.0, 1e-9);
    // The direction has to come out as 315 and not as -45.
    wind_vector_blend(10, 0, 1.0, 10, 270, 1.0, &s, &d);
    EXPECT_NEAR(d, 315.0, 1e-9);
}

// The connector path needs no waiting frames: the request starts the reader at once, and a single
// frame then reports the result.
TEST_F(WindUplinks, ConnectorUplinkAndItsFailure) {
    g_options.ACARSWeather = 0;
    EXPECT_FALSE(wind_uplink_request(0, 0)) << "without the connector the prompt does nothing";
    EXPECT_EQ(g_crz_wind_status[0], 0);
    connector();
    cruise_route();
    g_route_heads[0]->next->lat = -200.0;   // BRAVO without a position is not asked for
    ASSERT_TRUE(wind_uplink_request(0, 0));
    wait_readers();
    EXPECT_EQ(g_crz_wind_status[0], 3);
    frames(1);
    EXPECT_TRUE(shown("CRZ WIND UPLINK READY", 0));
    std::vector<std::string> names;
    for (const WindRecord* r = g_uplink_winds; r; r = r->next) names.push_back(r->name);
    // The records follow the order of the legs, and the runway's leg is asked for as well although
    // it is in the descent phase.
    EXPECT_EQ(names, (std::vector<std::string>{"ALPHA", "CHARL", "KSEA"}));
    ASSERT_NE(g_uplink_winds, nullptr);
    // Four levels around the cruise altitude of 32,000 ft; the lowest is 24,000 ft, and 36 kt at
    // the top one means 36,000 ft.
    EXPECT_EQ(g_uplink_winds->level_count, 4);
    EXPECT_EQ(+g_uplink_winds->levels[0].alt, 24000);
    EXPECT_EQ(+g_uplink_winds->levels[3].wind_speed, 36.0);
    // The fake filled in 250, but the stored record keeps 0 for the pressure.
    EXPECT_EQ(+g_uplink_winds->levels[3].pressure, 0.0);

    // Both CDUs go back to idle, since a finished uplink marks them both and the next request
    // comes from the other one.
    g_crz_wind_status[0] = g_crz_wind_status[1] = 0;
    g_connector_fails = true;
    ASSERT_TRUE(wind_uplink_request(1, 0));
    wait_readers();
    frames(1);
    EXPECT_TRUE(shown("INVALID CRZ WIND UPLINK", 2));
    EXPECT_EQ(g_crz_wind_status[1], 0);
    g_connector_active = 0;
    EXPECT_FALSE(wind_uplink_request(1, 0)) << "an inactive weather program";
}

TEST_F(WindUplinks, ConnectorRecordKeepsTheLegsWholeShownName) {
    g_options.ACARSWeather = 0;
    connector();
    // The longest shown name: the loaded winds find their leg by it whole.
    const std::string longest(sizeof(FlightPlanLeg::name1) - 1, 'W');
    FlightPlanLeg* leg = add(0, longest.c_str(), 47.0, -122.0);
    leg->flt_phase = LegPhase::kCruise;
    ASSERT_EQ(std::string(leg->name1), longest);
    ASSERT_TRUE(wind_uplink_request(0, 0));
    wait_readers();
    ASSERT_NE(g_uplink_winds, nullptr);
    EXPECT_EQ(std::string(g_uplink_winds->name), longest);
}

TEST_F(WindUplinks, DestinationWeatherStatusesAndItsNextQuery) {
    connector();
    // The zeroed job leaves the second ident empty, which is how a route without a destination
    // looks here.
    DestWeatherJob job{};
    std::strcpy(job.ident[0], "KSEA");
    job.threshold[0] = LatLon{47.46, -122.31};
    job.threshold[1] = LatLon{0.0, 0.0};
    job.aircraft = LatLon{45.0, -120.0};
    // Called directly on the test's own thread, so the results can be read straight away.
    dest_weather_query(&job);
    EXPECT_EQ(g_dest_weather[0].status, 1);
    EXPECT_EQ(g_dest_weather[0].valid, 1);
    EXPECT_STREQ(g_dest_weather[0].ident, "KSEA");
    EXPECT_EQ(g_dest_weather[0].temperature, -40.0);
    EXPECT_EQ(g_dest_weather[1].status, 2) << "no destination on RTE 2";
    EXPECT_EQ(g_dest_weather[1].valid, 0);
    // The request for RTE 2 is still sent, but at the aircraft's position instead of a threshold.
    EXPECT_EQ(+g_last_requests[1].lat, 45.0) << "asked at the aircraft";
    EXPECT_EQ(g_dest_weather_timer, 16200);
    g_connector_fails = true;
    dest_weather_query(&job);
    // Status 4 marks a failed query, and the old ident is cleared so that earlier weather cannot
    // pass for current.
    EXPECT_EQ(g_dest_weather[0].status, 4);
    EXPECT_EQ(g_dest_weather[0].valid, 0);
    EXPECT_STREQ(g_dest_weather[0].ident, "");
    // After a failure the next try comes in a quarter of the normal 16200.
    EXPECT_EQ(g_dest_weather_timer, 4050);
}

TEST_F(WindUplinks, WeatherStepHoldsTheTimerWithoutTheConnector) {
    g_forecast_delay = 1800;
    // A low value that would soon run out, so the jump up to 1800 shows the timer being held.
    g_dest_weather_timer = 5;
    wxr_update();
    EXPECT_EQ(g_dest_weather_timer, 1800) << "held during the first updates without the connector";
    connector();
    wxr_update();
    // With the connector there the held timer drops from 1800 to 0 in a single update.
    EXPECT_EQ(g_dest_weather_timer, 0);
    g_forecast_delay = 0;
    // A timer already past zero makes the update ask, which leaves the 16200 of a successful
    // query.
    g_dest_weather_timer = -1;
    wxr_update();
    EXPECT_EQ(g_dest_weather_timer, 16200);
    // An inactive weather program puts the timer back to 1800, even with the forecast delay at 0.
    g_connector_active = 0;
    wxr_update();
    EXPECT_EQ(g_dest_weather_timer, 1800);
}

}  // namespace
