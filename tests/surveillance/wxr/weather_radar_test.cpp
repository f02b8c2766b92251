// The weather radar link, its picture planes, predictive windshear and the radar self-test, against a connector
// library registered among the loaded modules as the simulator would have loaded it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/geodesy.h"
#include "controls/mcp/efis_panel.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/radios/wxr_panel_records.h"
#include "displays/du_surface_state.h"
#include "fmc/core/fmc_values.h"
#include "frame/graphics_state.h"
#include "platform/win.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "support/sound_recorder/sound_recorder.h"
#include "surveillance/pws.h"
#include "surveillance/surveillance.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_picture.h"
#include "systems/air_ground.h"
#include "systems/efis_clocks.h"
#include "systems/electrical.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace weather_radar_test {

// The arguments of one SetRdrParams call that the tests look at; the other four are dropped. Each
// call adds an entry, so the size of g_sent is the number of requests made.
struct Sent {
    int32_t heading, range;
    float tilt;
    WxrPictureCallback callback;
};
std::vector<Sent> g_sent;
// is_active hands out the address of this byte, so a test can turn a connected library inactive by
// writing 0 here, without connecting again.
uint8_t g_active_byte = 1;
// The reported windshear as latitude, longitude and range, in that order. lookup gives out the
// address of each element, so what a test writes here is in place for the next wxr_update.
float g_wsh[3];
// Only the address is used, as a module handle that is not null; the value is never read.
int g_module_handle;

void set_rdr_params(int32_t heading, int32_t range, float tilt, int32_t, float, WxrPictureCallback cb, void*,
                    int32_t) {
    g_sent.push_back({heading, range, tilt, cb});
}
const uint8_t* is_active() { return &g_active_byte; }
// Stands in for the export lookup of the library. The names must match to the letter, and any
// other name gives null, as a missing export would.
void* lookup(const char* name) {
    const std::string n = name;
    if (n == "SetRdrParams") return reinterpret_cast<void*>(&set_rdr_params);
    if (n == "isActive") return reinterpret_cast<void*>(&is_active);
    if (n == "WshLat") return &g_wsh[0];
    if (n == "WshLon") return &g_wsh[1];
    if (n == "WshRange") return &g_wsh[2];
    return nullptr;
}

const LatLon kHere{47.0, -122.0};

// The state under test is global, so SetUp puts back what the tests share: both sides powered,
// aligned and with valid air data. A test that needs the library calls connect itself; the last
// test depends on that being left out.
class WeatherRadar : public ::testing::Test {
protected:
    void SetUp() override {
        g_sent.clear();
        g_active_byte = 1;
        g_wsh[0] = g_wsh[1] = g_wsh[2] = 0.0f;
        for (int32_t s = 0; s < 2; ++s) {
            g_irs_state[s] = IrsState::kNavigating;
            g_adiru[s].air_data_valid = 1;
            g_bus_powered[s] = 1;
            g_efis_panel_ok[s] = 1;
        }
        g_circuit_breakers[55] = g_circuit_breakers[651] = 1;
        // Both positions are set to the same point, so distances to a windshear count from kHere
        // whichever of the two is read.
        g_position = g_sim_position = kHere;
        // With heading and track at 0, a bearing given to gc_destination is also the angle off the
        // track.
        g_irs_heading = g_irs_track = 0.0;
    }
    void TearDown() override {
        // The list of loaded modules outlives a test. A null handle and lookup take the library
        // out again, so a test that does not connect finds none.
        plat::register_loaded_module("as_connect_v5.dll", nullptr, nullptr);
        g_weather_dll = nullptr;   // no shutdown call into a library the next test does not have
    }
    // The library has to be registered before wxr_link_start, which is where the link finds it.
    // The start also sends one request, so g_sent holds one entry on return.
    static void connect() {
        plat::register_loaded_module("as_connect_v5.dll", &g_module_handle, lookup);
        wxr_link_start();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) wxr_update();
    }
};

// Gain 3 is the middle. Each step below it raises the first eight thresholds by 21.3333 and each
// step above it lowers them by 13.3333: gain 1 puts the first at 72 + 2 x 21.3333 = 114.6667, gain
// 6 at 72 - 3 x 13.3333 = 32. The ninth stays at 240 at every gain tried.
TEST_F(WeatherRadar, GainGivesTheThresholdsAndTheLevels) {
    struct Case {
        uint8_t gain;
        double first, eighth;
    };
    for (const Case& c : {Case{3, 72, 164}, Case{0, 136, 228}, Case{6, 32, 124}, Case{1, 72 + 42.6667, 164 + 42.6667},
                          Case{2, 72 + 21.3333, 164 + 21.3333}, Case{5, 72 - 26.6667, 164 - 26.6667}}) {
        g_wxr_gain[1] = c.gain;
        wxr_update();
        EXPECT_NEAR(g_wxr_thresholds[1][0], c.first, 1e-3) << "gain " << +c.gain;
        EXPECT_NEAR(g_wxr_thresholds[1][7], c.eighth, 1e-3) << "gain " << +c.gain;
        EXPECT_EQ(g_wxr_thresholds[1][8], 240.0) << "gain " << +c.gain;
    }
    g_wxr_gain[0] = 3;
    wxr_update();
    struct Level {
        uint8_t intensity, level;
    };
    // A level is the number of thresholds reached, and an intensity equal to a threshold has
    // reached it: 71 gives 0 and 72 gives 1, 239 gives 8 and 240 gives 9.
    for (const Level& l : {Level{71, 0}, Level{72, 1}, Level{83, 3}, Level{84, 4}, Level{239, 8}, Level{240, 9},
                           Level{255, 9}})
        EXPECT_EQ(wxr_level(l.intensity, 0), l.level) << +l.intensity;
    // Side 1 still has gain 5 from the loop and side 0 has gain 3, so the two sides hold different
    // thresholds here.
    EXPECT_EQ(wxr_level(84, 7), wxr_level(84, 1)) << "a side beyond 1 takes the first officer's";
}

// The tilt is the angle whose tangent is the height difference over 40 NM, about 243,046 ft: 40000
// ft above gives atan(0.1646) = 9.35 degrees. It is limited to 15 degrees either way, so 100000 ft
// below gives -15 where the plain angle would be about -22. kWxA ignores the knob, and an altitude
// that is not a number gives 0 and not a tilt that is not a number.
TEST_F(WeatherRadar, TiltAimsAtTheSelectedAltitudeFortyMilesAhead) {
    struct Case {
        WxrMode mode;
        int32_t knob;
        double own, tilt;
    };
    for (const Case& c : {Case{WxrMode::kWxM, 40000, 0.0, 9.35}, Case{WxrMode::kWxM, 65124, 0.0, 15.0},
                          Case{WxrMode::kWxM, 0, 100000.0, -15.0}, Case{WxrMode::kWxM, 10000, 10000.0, 0.0},
                          Case{WxrMode::kWxA, 40000, 0.0, 0.0}, Case{WxrMode::kWxM, 40000, NAN, 0.0}}) {
        g_wxr_mode[0] = c.mode;
        g_wxr_altitude[0] = c.knob;
        g_tok_altitude.value.n = c.own;
        wxr_update();
        EXPECT_NEAR(g_wxr_tilt[0], c.tilt, 0.005) << c.knob << " over " << c.own;
    }
}

TEST_F(WeatherRadar, ParametersAreSentAgainOnATurnATiltOrTenSeconds) {
    g_irs_heading = 100.4;
    connect();
    ASSERT_EQ(g_sent.size(), 1u) << "the start-up registers the callback";
    EXPECT_EQ(g_sent[0].heading, 100);
    EXPECT_EQ(g_sent[0].range, 296320);
    EXPECT_EQ(g_sent[0].callback, &wxr_picture_callback);
    frames(2);
    EXPECT_EQ(g_sent.size(), 1u) << "no weather display shown";
    g_efis_wxr[0] = 1;
    frames(2);
    EXPECT_EQ(g_sent.size(), 1u) << "nothing moved since the start-up's request";
    struct Step {
        double heading, tick;
        size_t sent;
    };
    // The last request was made at 100.4 degrees. 101.3 is 0.9 away and sends nothing, 101.5 is
    // 1.1 away and sends. That request at tick 0 restarts the wait, so tick 179 is too early and
    // 180 is due, ten seconds at 18 ticks a second. The request at 180 restarts it again, hence
    // nothing at 181.
    for (const Step& s : {Step{101.3, 0, 1}, Step{101.5, 0, 2}, Step{101.5, 179, 2}, Step{101.5, 180, 3},
                          Step{101.5, 181, 3}}) {
        g_irs_heading = s.heading;
        g_tok_tick18.value.n = s.tick;
        wxr_update();
        EXPECT_EQ(g_sent.size(), s.sent) << "heading " << s.heading << " tick " << s.tick;
    }
    g_wxr_mode[1] = WxrMode::kWxM;
    g_wxr_altitude[1] = 20000;
    wxr_update();
    EXPECT_EQ(g_sent.size(), 4u) << "a new tilt";
    // Only side 1 was given a new mode and altitude, and the request carries half of its tilt, not
    // the full angle.
    EXPECT_NEAR(g_sent.back().tilt, g_wxr_tilt[1] / 2.0, 1e-4);
    g_active_byte = 0;
    frames(2);
    // Tick 1000 is far more than 180 after the last request, so the timer alone would have sent
    // one. Only the inactive byte holds it back.
    g_tok_tick18.value.n = 1000;
    wxr_update();
    EXPECT_EQ(g_sent.size(), 4u) << "an inactive weather program is not asked";
}

// A picture has n rows of 2n columns. It is halved until it has at most 150 rows: 400 goes to 200
// and then 100, which is every fourth row and column. 600 is dropped although two halvings would
// bring it to 150, so the incoming size has a limit of its own. Zero and negative sizes are
// dropped too.
TEST_F(WeatherRadar, PicturesAreHalvedToAtMostOneHundredFiftyRows) {
    connect();
    wxr_update();
    ASSERT_EQ(g_wxr_active, 1);
    struct Case {
        int32_t n, rows, step;
    };
    int32_t count = 0;
    for (const Case& c : {Case{400, 100, 4}, Case{300, 150, 2}, Case{150, 150, 1}, Case{600, 0, 0}, Case{0, 0, 0},
                          Case{-3, 0, 0}}) {
        // The max with 1 keeps the size positive for n of 0 or -3, so the callback still gets a
        // pointer to real bytes and has to refuse the picture on n alone.
        std::vector<uint8_t> data(static_cast<size_t>(std::max(c.n, 1)) * 2 * std::max(c.n, 1));
        // A row adds 7 and a column adds 1, so a wrong step or a picture upside down changes the
        // bytes compared below.
        for (int32_t r = 0; r < c.n; ++r)
            for (int32_t col = 0; col < 2 * c.n; ++col) data[static_cast<size_t>(r) * 2 * c.n + col] = (r * 7 + col) & 255;
        // Side 0's flag is put down first, so that for a dropped picture a 0 below shows that the
        // callback did not raise it.
        g_wxr_new_picture[0] = 0;
        wxr_picture_callback(c.n, data.data());
        if (c.rows == 0) {
            EXPECT_EQ(g_wxr_picture_count.load(), count) << "n " << c.n << " is dropped";
            EXPECT_EQ(g_wxr_new_picture[0].load(), 0) << c.n;
            continue;
        }
        EXPECT_EQ(g_wxr_picture_count.load(), ++count);
        EXPECT_EQ(g_wxr_new_picture[0].load(), 1);
        // Moves the waiting picture into the planes of this side and takes down this side's flag
        // alone. Each side has to copy for itself.
        wxr_copy_side(0);
        ASSERT_EQ(g_wxr_shown_info.n, c.rows) << c.n;
        EXPECT_EQ(g_wxr_new_picture[0].load(), 0);
        // For n 400, row 0 and column 7 come from source row 399 and column 28: (399 x 7 + 28) &
        // 255 = 5.
        EXPECT_EQ(g_wxr_new_picture[1].load(), 1) << "the other side's picture still waits";
        // The first source row is the nearest: the shown row i is source row n - 1 - i x step.
        for (int32_t i : {0, c.rows / 2, c.rows - 1})
            for (int32_t j : {0, 7, 2 * c.rows - 1})
                ASSERT_EQ(g_wxr_raw_planes[0][i][j], ((c.n - 1 - i * c.step) * 7 + j * c.step) & 255)
                    << "n " << c.n << " row " << i << " column " << j;
    }
}

// The raw intensities are kept beside the levels, so a new gain can level the shown picture again
// without a new one arriving. At gain 3 an intensity of 100 is level 4; at gain 0 the first
// threshold is 136, so it falls to 0. The previous picture is not levelled again.
TEST_F(WeatherRadar, AGainChangeRelevelsTheShownPictureOnly) {
    connect();
    wxr_update();
    std::vector<uint8_t> data(2 * 100 * 100, 100);
    wxr_picture_callback(100, data.data());
    wxr_copy_side(0);
    EXPECT_EQ(g_wxr_level_planes[0][10][10], 4) << "100 at gain 3";
    g_wxr_gain[0] = 0;
    wxr_update();
    wxr_copy_side(0);
    EXPECT_EQ(g_wxr_level_planes[0][10][10], 0) << "100 at gain 0";
    EXPECT_EQ(g_wxr_prev_level_planes[0][10][10], 4) << "the previous picture keeps its levels";
    EXPECT_EQ(g_wxr_prev_raw_planes[0][10][10], 100);
}

// g_wxr_cleared is a latch: the first update in which the side cannot show radar empties its
// planes and makes its picture position invalid, later ones leave them alone, and a mode that can
// show radar takes the latch down again.
TEST_F(WeatherRadar, APlaneWhoseRadarCannotShowIsClearedOnce) {
    connect();
    g_graphics_started = 1;
    g_du_wxr_layers_made[2] = 1;
    g_efis_wxr[1] = 1;
    g_nd_mode[1] = NdMode::kMap;
    wxr_update();
    ASSERT_EQ(g_wxr_cleared[1], 0);
    std::vector<uint8_t> data(2 * 100 * 100, 200);
    wxr_picture_callback(100, data.data());
    wxr_copy_side(1);
    // 200 lies between the eighth threshold and the fixed ninth at 240.
    ASSERT_EQ(g_wxr_level_planes[1][5][5], 8);
    ASSERT_TRUE(latlon_valid(&g_wxr_shown_info.position[1]));
    g_nd_mode[1] = NdMode::kPlan;
    wxr_update();
    EXPECT_EQ(g_wxr_cleared[1], 1);
    EXPECT_EQ(g_wxr_level_planes[1][5][5], 0);
    EXPECT_FALSE(latlon_valid(&g_wxr_shown_info.position[1]));
    // A mark written by hand after the clearing. If the plane were emptied on every update, the
    // mark would be gone after the next one.
    g_wxr_level_planes[1][5][5] = 3;
    wxr_update();
    EXPECT_EQ(g_wxr_level_planes[1][5][5], 3) << "once";

    // The IRS display test's no-data phase clears the plane as a mode the radar cannot show in does.
    g_nd_mode[1] = NdMode::kMap;
    // Back in a mode that can show radar the latch falls, without which the second clearing below
    // could not be seen.
    wxr_update();
    ASSERT_EQ(g_wxr_cleared[1], 0);
    g_irs_display_test[0] = g_irs_display_test[1] = kIrsDisplayBlank;
    wxr_update();
    EXPECT_EQ(g_wxr_cleared[1], 1);
    // SetUp does not touch this flag, so the test that raised it puts it down for the tests after
    // it.
    g_graphics_started = 0;
}

// A windshear at a distance and bearing off the track, at 800 ft, after a phase set by a first frame.
struct Shear {
    // Chooses the phase: in the air at 1500 ft in the first frame for an approach, on the ground
    // for a take-off.
    bool approach;
    double nm, off;
    uint8_t state;
};

TEST_F(WeatherRadar, WindshearAheadIsACautionOrAWarning) {
    for (const Shear& c : {Shear{true, 2.0, 0, kPwsCaution}, Shear{true, 1.2, 0, kPwsWarning},
                           Shear{false, 2.0, 0, kPwsWarning}, Shear{true, 2.0, 30, kPwsNone},
                           Shear{true, 3.1, 0, kPwsNone}, Shear{true, 0.4, 0, kPwsNone},
                           Shear{false, 2.0, 20, kPwsCaution}}) {
        // All cases run within one fixture, so the shared state is set afresh by hand. This also
        // empties the report of the case before, so the first frame sees no shear.
        SetUp();
        connect();
        g_tok_on_ground.value.n = c.approach ? 0.0 : 1.0;
        g_radio_altimeter_valid[0] = 1;
        g_radio_altitude[0] = g_radio_altitude_prev[0] = c.approach ? 1500.0 : 800.0;
        // This frame only fixes the phase. It has to come before the move to 800 ft in the air,
        // which is the same for both phases and could not tell them apart.
        wxr_update();
        ASSERT_EQ(g_pws_approach, c.approach ? 1 : 0);
        g_tok_on_ground.value.n = 0.0;
        g_radio_altitude[0] = g_radio_altitude_prev[0] = 800.0;
        const LatLon shear = gc_destination(&kHere, c.off, c.nm);
        g_wsh[0] = static_cast<float>(shear.lat);
        g_wsh[1] = static_cast<float>(shear.lon);
        g_wsh[2] = 900.0f;
        wxr_update();
        EXPECT_EQ(g_pws_state, c.state) << (c.approach ? "approach " : "take-off ") << c.nm << " NM " << c.off;
        // The position is passed on even when no alert forms. The tolerance makes room for the
        // floats of the library, which near 47 degrees are about 0.000004 apart.
        EXPECT_NEAR(g_pws_position.lat, shear.lat, 1e-5);
        EXPECT_EQ(g_pws_range, 900.0);
    }
}

// Two miles straight ahead would alert in either phase, so the absence of an alert comes from the
// bad report or the inactive library. A refused report leaves latitude -200, which no real
// position has, and range 0.
TEST_F(WeatherRadar, NonFiniteOrMissingReportsAreNoWindshear) {
    connect();
    g_radio_altimeter_valid[0] = 1;
    g_radio_altitude[0] = g_radio_altitude_prev[0] = 800.0;
    const LatLon shear = gc_destination(&kHere, 0.0, 2.0);
    g_wsh[0] = NAN;
    g_wsh[1] = static_cast<float>(shear.lon);
    g_wsh[2] = INFINITY;
    wxr_update();
    EXPECT_EQ(g_pws_state, kPwsNone);
    EXPECT_EQ(g_pws_position.lat, -200.0);
    EXPECT_EQ(g_pws_range, 0.0);
    g_wsh[0] = static_cast<float>(shear.lat);
    g_wsh[2] = 900.0f;
    g_active_byte = 0;
    wxr_update();
    EXPECT_EQ(g_pws_state, kPwsNone) << "inactive";
    EXPECT_EQ(g_pws_position.lat, -200.0);
}

// After a take-off roll a new caution waits from 80 kt until 400 ft, and a new warning from 100 kt
// until 50 ft. The first roll reaches only 90 kt, so it holds back cautions alone; the second, at
// 110 kt, is for the warning.
TEST_F(WeatherRadar, TheTakeOffAndLandingWindowsHoldNewAlertsBack) {
    connect();
    g_tok_on_ground.value.n = 1.0;
    g_radio_altimeter_valid[0] = 1;
    g_radio_altitude[0] = g_radio_altitude_prev[0] = 0.0;
    g_on_ground[0] = g_on_ground[1] = 1;
    g_adiru[0].ias = 90.0;
    wxr_update();   // the take-off roll above 80 kt
    g_tok_on_ground.value.n = 0.0;
    const LatLon ahead = gc_destination(&kHere, 0.0, 2.0), aside = gc_destination(&kHere, 20.0, 2.0);
    struct Step {
        LatLon shear;
        bool ground;
        double ias, ra;
        uint8_t state;
        const char* why;
    };
    for (const Step& s : {Step{aside, true, 90, 0, kPwsNone, "caution held back above 80 kt on the ground"},
                          Step{aside, false, 150, 300, kPwsNone, "and below 400 ft after lift-off"},
                          Step{aside, false, 150, 450, kPwsCaution, "above 400 ft the caution forms"},
                          Step{ahead, false, 150, 450, kPwsWarning, "the warning then is free"}}) {
        g_on_ground[0] = g_on_ground[1] = s.ground ? 1 : 0;
        g_adiru[0].ias = s.ias;
        // No altimeter step runs here, so the previous altitude is moved along by hand. It has to
        // be copied before the new one is written.
        g_radio_altitude_prev[0] = g_radio_altitude[0];
        g_radio_altitude[0] = s.ra;
        g_wsh[0] = static_cast<float>(s.shear.lat), g_wsh[1] = static_cast<float>(s.shear.lon), g_wsh[2] = 900.0f;
        wxr_update();
        EXPECT_EQ(g_pws_state, s.state) << s.why;
    }
    // A new roll above 100 kt holds the warning back until 50 ft.
    g_wsh[0] = g_wsh[1] = 0.0f;
    // Run without a shear so that the standing warning drops. The one after the second roll is
    // then a new alert, which is the kind the window holds back.
    wxr_update();
    g_on_ground[0] = g_on_ground[1] = 1;
    g_adiru[0].ias = 110.0;
    g_radio_altitude[0] = g_radio_altitude_prev[0] = 0.0;
    wxr_update();
    g_wsh[0] = static_cast<float>(ahead.lat), g_wsh[1] = static_cast<float>(ahead.lon);
    g_on_ground[0] = g_on_ground[1] = 0;
    g_radio_altitude[0] = 40.0;
    wxr_update();
    EXPECT_EQ(g_pws_state, kPwsNone) << "below 50 ft";
    g_radio_altitude_prev[0] = 40.0;
    g_radio_altitude[0] = 60.0;
    wxr_update();
    EXPECT_EQ(g_pws_state, kPwsWarning) << "above 50 ft";
}

// The shear 20 degrees aside gives a caution, which swaps terrain for weather on side 0 and leaves
// the weather already selected on side 1 as it is. With the radar system off, the swap also starts
// the self-test.
TEST_F(WeatherRadar, ACautionSelectsTheWeatherWhereTerrainWasShown) {
    connect();
    g_wxr_system = 0;
    g_efis_terr[0] = 1;
    g_efis_wxr[1] = 1;
    g_radio_altimeter_valid[0] = 1;
    g_radio_altitude[0] = g_radio_altitude_prev[0] = 800.0;
    const LatLon aside = gc_destination(&kHere, 20.0, 2.0);
    g_wsh[0] = static_cast<float>(aside.lat), g_wsh[1] = static_cast<float>(aside.lon), g_wsh[2] = 900.0f;
    wxr_update();
    ASSERT_EQ(g_pws_state, kPwsCaution);
    EXPECT_EQ(g_efis_wxr[0], 1);
    EXPECT_EQ(g_efis_terr[0], 0);
    EXPECT_EQ(g_efis_wxr[1], 1);
    EXPECT_EQ(g_pws_test_state, WxrTestState::kStage1) << "the radar is off: the newly selected side tests it";
    EXPECT_EQ(sound_requests("PWS_MonitorRadarDisplay", 1), 1) << "the caution's aural";
}

TEST_F(WeatherRadar, TheSelfTestPlaysItsThreeAuralsInOrderAndEnds) {
    connect();
    g_wxr_system = 0;
    g_on_ground[0] = g_on_ground[1] = 1;
    ctl_efis_wxr_press(1, 0, 1, 0);
    ASSERT_EQ(g_pws_test_state, WxrTestState::kStage1);
    g_sound_requests.clear();
    int frames_run = 0;
    // The limit of 400 makes a stage that never ends fail at the check below instead of hanging
    // the run.
    while (g_pws_test_state != WxrTestState::kWxrShown && frames_run < 400) {
        wxr_update();
        ++frames_run;
    }
    ASSERT_EQ(g_pws_test_state, WxrTestState::kWxrShown);
    EXPECT_EQ(frames_run, 271) << "without sound buffers the stages follow the 270-frame timer";
    std::vector<std::string> heard;
    for (const std::string& w : sound_words())
        if (w.rfind("PWS_", 0) == 0) heard.push_back(w);
    EXPECT_EQ(heard, (std::vector<std::string>{"PWS_MonitorRadarDisplay", "PWS_GAWindshearAhead", "PWS_WindshearAhead"}));
    wxr_update();
    // The shown flag follows one update after the state has reached kWxrShown.
    EXPECT_EQ(g_pws_test_shown, 1);
    g_efis_wxr[0] = 0;
    wxr_update();
    EXPECT_EQ(g_pws_test_state, WxrTestState::kEnding) << "deselected";
    // The update that saw the deselection began the gap. Nine more still find it running and the
    // tenth ends it.
    frames(9);
    EXPECT_EQ(g_pws_test_state, WxrTestState::kEnding) << "for the gap of 9 frames";
    wxr_update();
    EXPECT_EQ(g_pws_test_state, WxrTestState::kNone);
}

TEST_F(WeatherRadar, WithoutTheLibraryNothingIsAskedAndTheRadarIsInactive) {
    wxr_link_start();
    EXPECT_EQ(g_weather_dll, nullptr);
    g_efis_wxr[0] = 1;
    // The three frames below outlast this delay of 2, so the timer still standing at 1800 is due
    // to the library and not to the delay.
    g_forecast_delay = 2;
    frames(3);
    EXPECT_EQ(g_wxr_active, 0);
    EXPECT_TRUE(g_sent.empty());
    EXPECT_EQ(g_dest_weather_timer, 1800) << "the forecasts wait for the library";
    frames(100);
    EXPECT_EQ(g_dest_weather_timer, 1800) << "and never start";
}

}  // namespace weather_radar_test
