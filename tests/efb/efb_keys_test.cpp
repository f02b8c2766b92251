/*
 * Calls the EFB's key handlers with mouse flags and checks power, standby, page, map and
 * brightness, then checks what efb_sync_with_aircraft copies from the FMC, the route, the weather
 * and the sim into g_efb_aircraft. The key tests work on unit 0 and reach a known page through
 * on(), while a sound observer records the key clicks. The sync tests write the source globals,
 * call the sync and read the copy; what one case sets stays until a later one overwrites it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "base/geodesy.h"
#include "efb/efb.h"
#include "efb/efb_keys.h"
#include "efb/efb_units.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/wind_records.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "navdb/nav_tables.h"
#include "platform/gauge.h"
#include "sim/altimeter_mirror.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/token_ids.h"
#include "systems/panel_lighting.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"

namespace {

constexpr int32_t kPress = int32_t(plat::kMouseLeftSingle);
constexpr int32_t kRelease = int32_t(plat::kMouseLeftRelease);
constexpr int32_t kRepeat = int32_t(plat::kMouseDownRepeat);
constexpr int32_t kRightPress = int32_t(plat::kMouseRightSingle);

std::vector<uint8_t> g_clicks;   // the play flag of each key click asked for

class EfbKeys : public ::testing::Test {
protected:
    EfbUnit& u = g_efb_units[0];
    void SetUp() override {
        g_clicks.clear();
        // A lambda without captures, so it records into the file-level g_clicks; TearDown removes
        // it, or later tests' sounds would be recorded too.
        g_sound_play_observer = [](int32_t slot, uint8_t play) {
            if (slot == sound_slot("CDUKeyPress")) g_clicks.push_back(play);
        };
        g_efb_aircraft.power[0] = 1;
    }
    void TearDown() override { g_sound_play_observer = nullptr; }
    void on(int32_t page) {
        // PWR is pressed when the unit is off; on a running unit the same press would put it in
        // standby.
        if (!u.power_on) efb_key_pwr(0, kPress);
        u.screen_off = 0;
        u.page_id = page;
        std::memset(u.key_pressed, 0, sizeof u.key_pressed);
        // The brightness key rests at 1, between its two sides 0 and 2; the other keys tested rest
        // at 0.
        u.key_pressed[kEfbKeyBrt] = 1;
    }
};

TEST_F(EfbKeys, PwrSwitchesOnThenTogglesStandbyOnlyWithPower) {
    g_efb_aircraft.power[0] = 0;
    efb_key_pwr(0, kPress);
    EXPECT_FALSE(u.power_on);
    g_efb_aircraft.power[0] = 1;
    efb_key_pwr(0, kRelease);
    EXPECT_FALSE(u.power_on) << "a release is no press";
    efb_key_pwr(0, kPress);
    EXPECT_TRUE(u.power_on);
    EXPECT_EQ(u.page_id, kEfbPageMainMenu);
    u.page_id = 17;
    efb_key_pwr(0, kPress);
    EXPECT_TRUE(u.screen_off);
    efb_key_pwr(0, kPress);
    EXPECT_FALSE(u.screen_off);
    EXPECT_TRUE(u.power_on);
    EXPECT_EQ(u.page_id, 17);
}

TEST_F(EfbKeys, KeysInStandbyOnlyClickAndAnimate) {
    on(2);
    u.map_range = 1.0;
    u.brightness = 0.5;
    u.screen_off = 1;
    using Key = void (*)(int32_t, int32_t);
    // hold is the animation count right after a press, 6 for the zoom and brightness keys and 4
    // for the rest; a release sets 2 for all of them.
    const struct {
        Key key;
        int32_t index, hold;
    } keys[] = {{efb_key_menu, kEfbKeyMenu, 4},       {efb_key_backspace, kEfbKeyBackspace, 4},
                {efb_key_pgup, kEfbKeyPgUp, 4},       {efb_key_pgdn, kEfbKeyPgDn, 4},
                {efb_key_zoom_in, kEfbKeyZoomIn, 6},  {efb_key_zoom_out, kEfbKeyZoomOut, 6},
                {efb_key_brt, kEfbKeyBrt, 6},         {efb_key_xfr, kEfbKeyXfr, 4}};
    for (const auto& k : keys) {
        g_clicks.clear();
        k.key(0, kPress);
        EXPECT_EQ(g_clicks, std::vector<uint8_t>{1}) << k.index;
        EXPECT_EQ(u.key_anim_count[k.index], k.hold) << k.index;
        EXPECT_NE(u.key_pressed[k.index], k.index == kEfbKeyBrt ? 1 : 0) << k.index;
        k.key(0, kRepeat);
        EXPECT_EQ(g_clicks, (std::vector<uint8_t>{1, 0})) << "a held key clicks once " << k.index;
        k.key(0, kRelease);
        EXPECT_EQ(u.key_anim_count[k.index], 2) << k.index;
    }
    EXPECT_EQ(u.page_id, 2);
    EXPECT_EQ(u.map_range, 1.0);
    EXPECT_EQ(u.brightness, 0.5);
}

TEST_F(EfbKeys, BackspaceReturnsToEachPagesParent) {
    struct Case {
        int32_t page, message, dialog;
        int32_t page_after, message_after, dialog_after;
    };
    // One press undoes one layer: the message first, then the dialog, then the page. On page 2
    // with both, message 5 goes and dialog 1 stays. Page 6 is different, clearing both and
    // returning to 5 at once. Pages 1, 7, 42 and 60 return to themselves. Parents chain, so 25
    // needs six presses to reach 1, by way of 24, 23, 22, 21 and 19.
    const Case cases[] = {
        {2, 5, 1, 2, 0, 1},  {2, 0, 1, 2, 0, 0},  {2, 0, 0, 1, 0, 0},   {3, 0, 0, 1, 0, 0},
        {5, 9, 0, 5, 0, 0},  {6, 9, 1, 5, 0, 0},  {9, 0, 0, 1, 0, 0},   {10, 0, 0, 9, 0, 0},
        {11, 0, 0, 9, 0, 0}, {12, 0, 0, 11, 0, 0}, {13, 0, 0, 11, 0, 0}, {14, 0, 0, 11, 0, 0},
        {15, 0, 0, 14, 0, 0}, {17, 0, 0, 1, 0, 0}, {19, 0, 0, 1, 0, 0},  {20, 0, 0, 19, 0, 0},
        {21, 0, 0, 19, 0, 0}, {22, 0, 0, 21, 0, 0}, {23, 0, 0, 22, 0, 0}, {24, 0, 0, 23, 0, 0},
        {25, 0, 0, 24, 0, 0}, {26, 0, 0, 21, 0, 0}, {30, 0, 0, 27, 0, 0}, {41, 0, 0, 21, 0, 0},
        {43, 0, 0, 1, 0, 0}, {45, 0, 0, 1, 0, 0},  {46, 0, 0, 45, 0, 0},  {48, 0, 0, 45, 0, 0},
        {49, 0, 0, 48, 0, 0}, {50, 0, 0, 49, 0, 0}, {53, 0, 0, 52, 0, 0}, {1, 0, 0, 1, 0, 0},
        {7, 0, 0, 7, 0, 0},  {42, 0, 0, 42, 0, 0}, {60, 0, 0, 60, 0, 0},
    };
    for (const Case& c : cases) {
        on(c.page);
        u.message_id = c.message;
        u.overlay_id = c.dialog;
        efb_key_backspace(0, kPress);
        EXPECT_EQ(u.page_id, c.page_after) << "from " << c.page;
        EXPECT_EQ(u.message_id, c.message_after) << "from " << c.page;
        EXPECT_EQ(u.overlay_id, c.dialog_after) << "from " << c.page;
    }
}

TEST_F(EfbKeys, BackspaceLeavesTheQuickUseListForTheChartItWasEnteredFrom) {
    on(11);
    // With this flag, page 11 goes back to page 13 rather than its usual parent 9, and the kept
    // number and slot become the chart in view again.
    u.chart_list_filtered = 1;
    u.chart_kept_number = 7;
    u.chart_kept_slot = 2;
    efb_key_backspace(0, kPress);
    EXPECT_EQ(u.page_id, 13);
    EXPECT_EQ(u.chart_view_number, 7);
    EXPECT_EQ(u.chart_view_slot, 2);
    EXPECT_EQ(u.chart_list_filtered, 0);
}

TEST_F(EfbKeys, MenuClosesTheBoxAndGoesHome) {
    on(5);
    // A single press clears the message and the dialog and leaves the page, where backspace on
    // page 5 would close the message alone.
    u.message_id = 12;
    u.overlay_id = 2;
    efb_key_menu(0, kPress);
    EXPECT_EQ(u.page_id, kEfbPageMainMenu);
    EXPECT_EQ(u.message_id, 0);
    EXPECT_EQ(u.overlay_id, 0);
}

TEST_F(EfbKeys, PageKeysWrapTheSearchResults) {
    on(3);
    // Nine results fill pages 0 to 2, so PGUP from 0 wraps to 2 and PGDN from 2 to 0. With no
    // results there is no last page to wrap to and the page stays 0.
    u.search_count = 9;
    efb_key_pgup(0, kPress);
    EXPECT_EQ(u.search_page, 2);
    efb_key_pgdn(0, kPress);
    EXPECT_EQ(u.search_page, 0);
    efb_key_pgdn(0, kPress);
    EXPECT_EQ(u.search_page, 1);
    u.search_count = 0;
    u.search_page = 0;
    efb_key_pgup(0, kPress);
    EXPECT_EQ(u.search_page, 0);
}

TEST_F(EfbKeys, ZoomKeepsTheMapRangeInBounds) {
    on(2);
    // The step depends on the range: 0.25 between 0.75 and 1.0, but 1.0 from 4.0 to 5.0. A step of
    // 0.25 down from 0.25 would reach 0, and the range stops at 0.2.
    const struct {
        double from;
        bool in;
        double to;
    } cases[] = {{0.25, true, 0.2}, {1.0, true, 0.75}, {4.0, false, 5.0}, {0.75, false, 1.0}};
    for (const auto& c : cases) {
        u.map_range = c.from;
        (c.in ? efb_key_zoom_in : efb_key_zoom_out)(0, kPress);
        EXPECT_NEAR(u.map_range, c.to, 1e-12) << c.from;
    }
}

TEST_F(EfbKeys, BrightnessStepsWithinBoundsAndRemembersTheSide) {
    on(1);
    struct Case {
        double from;
        int32_t flags;
        double to;
        uint8_t side;
    };
    // A left press or wheel down takes 0.05 off and sets side 0; a right press or wheel up adds
    // 0.05 and sets 2. Steps end at 0.0 and 1.0, so 0.02 drops to 0.0. A repeat that finds the key
    // at rest steps up.
    const Case cases[] = {{0.5, kPress, 0.45, 0},   {0.5, kRightPress, 0.55, 2}, {1.0, kRightPress, 1.0, 2},
                          {0.02, kPress, 0.0, 0},   {0.5, int32_t(plat::kMouseWheelUp), 0.55, 2},
                          {0.5, int32_t(plat::kMouseWheelDown), 0.45, 0}, {0.5, kRepeat, 0.55, 2}};
    for (const Case& c : cases) {
        u.key_pressed[kEfbKeyBrt] = 1;
        u.brightness = c.from;
        const EfbColour white = u.colours[kEfbWhite];
        g_clicks.clear();
        efb_key_brt(0, c.flags);
        EXPECT_NEAR(u.brightness, c.to, 1e-12) << c.from << " " << c.flags;
        EXPECT_EQ(u.key_pressed[kEfbKeyBrt], c.side);
        EXPECT_EQ(g_clicks, std::vector<uint8_t>{1});
        // At the upper limit nothing changed, so the colour must be the same byte for byte.
        if (c.from == c.to) {
            EXPECT_EQ(std::memcmp(&white, &u.colours[kEfbWhite], sizeof white), 0);
        }
    }
}

TEST_F(EfbKeys, ArrowsMoveTheNorthUpMapAsIfDragged) {
    on(2);
    u.map_north_up = 1;
    u.map_heading = 0;
    u.map_range = 1.0;
    const LatLon start{47.0, -122.0};
    struct Case {
        void (*key)(int32_t, int32_t);
        double course;
    };
    const Case cases[] = {{efb_key_arrow_up, 0}, {efb_key_arrow_dn, 180}, {efb_key_arrow_left, 270},
                          {efb_key_arrow_right, 90}};
    for (const Case& c : cases) {
        u.map_centre = start;
        // The step grows by 2 before the map moves, so 5 becomes the 7 in the distance below: 7 /
        // 295.5 / 0.9, about 0.0263 at range 1. It is set again for each key, or the next press
        // would move farther.
        u.pan_step_x = u.pan_step_y = 5;
        c.key(0, kPress);
        const LatLon want = gc_destination(&start, c.course, 7.0 / 295.5 * 1.0 / 0.9);
        EXPECT_NEAR(u.map_centre.lat, want.lat, 1e-9) << c.course;
        EXPECT_NEAR(u.map_centre.lon, want.lon, 1e-9) << c.course;
    }
    u.pan_step_y = 5;
    // Eight repeats would take 5 to 21; the step stops growing at 15.
    for (int i = 0; i < 8; ++i) efb_key_arrow_up(0, kRepeat);
    EXPECT_EQ(u.pan_step_y, 15);
    u.map_north_up = 0;
    u.map_centre = start;
    efb_key_arrow_up(0, kPress);
    EXPECT_EQ(u.map_centre.lat, start.lat) << "heading-up follows the aircraft";
}

TEST(EfbSync, AirportsComeFromTheTableAndTheActiveRoute) {
    EfbAircraft& a = g_efb_aircraft;
    g_runway_count = 2;
    std::snprintf(g_runways[0].airport_ident, sizeof g_runways[0].airport_ident, "KSEA");
    std::snprintf(g_runways[0].airport_name, sizeof g_runways[0].airport_name, "SEATTLE TACOMA");
    g_runways[0].threshold = {47.4, -122.3};
    std::snprintf(g_runways[1].airport_ident, sizeof g_runways[1].airport_ident, "KPDX");
    std::snprintf(g_runways[1].airport_name, sizeof g_runways[1].airport_name, "PORTLAND");
    g_runways[1].threshold = {45.6, -122.6};
    std::snprintf(g_origin_idents[0], 5, "KSEA");
    std::snprintf(g_dest_idents[0], 5, "KPDX");
    // Entry 2 is read when g_active_route is 2. Its destination is unknown to the runway table and
    // its origin is empty, which tests the two cases apart.
    std::snprintf(g_dest_idents[2], 5, "ZZZZ");
    std::snprintf(g_sim_atc_id, sizeof g_sim_atc_id, "N738JX");
    g_active_route = 0;
    efb_sync_with_aircraft();
    EXPECT_STREQ(a.origin, "KSEA");
    EXPECT_STREQ(a.origin_name, "SEATTLE TACOMA");
    EXPECT_DOUBLE_EQ(a.origin_position.lat, 47.4);
    EXPECT_STREQ(a.destination_name, "PORTLAND");
    EXPECT_STREQ(a.tail_id, "N738JX");
    EXPECT_EQ(a.power[0] + a.power[1], 2);
    g_active_route = 2;   // RTE 2's destination is not in the table: no position, no name, never KPDX's
    efb_sync_with_aircraft();
    EXPECT_STREQ(a.destination, "ZZZZ");
    EXPECT_STREQ(a.destination_name, "");
    // -200 lies outside the range of latitudes and longitudes, so no airport's position can be
    // taken for it.
    EXPECT_DOUBLE_EQ(a.destination_position.lat, -200);
    EXPECT_DOUBLE_EQ(a.destination_position.lon, -200);
    EXPECT_STREQ(a.origin, "KSEA") << "an empty route airport keeps the copy";
}

TEST(EfbSync, WeatherIsRelativeToTheNoseAndNeverNonFinite) {
    const double nan = std::nan("");
    const double inf = INFINITY;
    struct Case { double direction, heading, speed, oat, alt_capt, alt_fo, want_dir, want_speed, want_oat; };
    // Direction is wind minus heading, brought into one turn: 350 - (-20) = 370 gives 10, and 10 -
    // 30 = -20 gives 340. Values are judged separately: a heading that is not a number costs the
    // direction, yet speed 20 and temperature 5 come through.
    const Case cases[] = {
        {350, -20, 12, 15, 29.92, 30.01, 10, 12, 15},
        {10, 30, 5, -40, 29.5, 29.6, 340, 5, -40},
        {90, 90, 0, 0, 30.0, 30.0, 0, 0, 0},
        {nan, 10, inf, nan, nan, -inf, kEfbNoValue, kEfbNoValue, kEfbNoValue},
        {180, nan, 20, 5, 29.92, 29.92, kEfbNoValue, 20, 5},
    };
    for (const Case& c : cases) {
        token_record(kTokWindDirection)->value.n = c.direction;
        token_record(kTokWindSpeed)->value.n = c.speed;
        g_tok_heading.value.n = c.heading;
        g_tok_oat.value.n = c.oat;
        // The mirror counts the seats from 1 and the EFB's copy from 0, captain first in both.
        g_altimeter_inhg[1] = c.alt_capt;
        g_altimeter_inhg[2] = c.alt_fo;
        efb_sync_with_aircraft();
        const EfbAircraft& a = g_efb_aircraft;
        EXPECT_DOUBLE_EQ(a.wind_direction, c.want_dir) << c.direction << " " << c.heading;
        EXPECT_DOUBLE_EQ(a.wind_speed, c.want_speed) << c.speed;
        EXPECT_DOUBLE_EQ(a.oat, c.want_oat) << c.oat;
        EXPECT_DOUBLE_EQ(a.altimeter[0], std::isfinite(c.alt_capt) ? c.alt_capt : kEfbNoValue);
        EXPECT_DOUBLE_EQ(a.altimeter[1], std::isfinite(c.alt_fo) ? c.alt_fo : kEfbNoValue);
    }
}

TEST(EfbSync, BezelLightingFollowsThePanelLighting) {
    // Each mode differs from the one before, so a sync that failed to copy it would leave the old
    // byte and fail.
    for (GaugeLighting l : {GaugeLighting::kLitPanelLightsOn, GaugeLighting::kNone, GaugeLighting::kLit}) {
        g_gauge_lighting_mode = l;
        efb_sync_with_aircraft();
        EXPECT_EQ(g_efb_panel_lighting, static_cast<uint8_t>(l));
    }
}

TEST(EfbSync, DestinationForecastIsTheActiveRoutesOnly) {
    // Forecasts are stored by route number minus one, so route 1 reads entry 0; the route idents
    // above use the number itself. With g_active_route at 0 there is no entry to read and all four
    // values report none.
    g_dest_weather[0] = {1, 1, "KPDX", 30, 1013.0, 12.0, 250.0, 15.0};
    g_dest_weather[1] = {0, 3, "KBOI", 0, 0, 0, 0, 0};
    struct Case { int32_t active; double want_dir, want_speed, want_oat, want_qnh; };
    const Case cases[] = {
        {1, 250, 15, 12, 1013},
        {2, kEfbNoValue, kEfbNoValue, kEfbNoValue, kEfbNoValue},   // only RTE 1's forecast is valid
        {0, kEfbNoValue, kEfbNoValue, kEfbNoValue, kEfbNoValue},
    };
    for (const Case& c : cases) {
        g_active_route = c.active;
        efb_sync_with_aircraft();
        const EfbAircraft& a = g_efb_aircraft;
        EXPECT_DOUBLE_EQ(a.dest_wind_direction, c.want_dir) << c.active;
        EXPECT_DOUBLE_EQ(a.dest_wind_speed, c.want_speed) << c.active;
        EXPECT_DOUBLE_EQ(a.dest_oat, c.want_oat) << c.active;
        EXPECT_DOUBLE_EQ(a.dest_qnh, c.want_qnh) << c.active;
    }
    g_active_route = 1;
    // One bad value is dropped alone: the temperature reads as none, the wind speed stays 15.
    g_dest_weather[0].temperature = std::nan("");
    efb_sync_with_aircraft();
    EXPECT_DOUBLE_EQ(g_efb_aircraft.dest_oat, kEfbNoValue);
    EXPECT_DOUBLE_EQ(g_efb_aircraft.dest_wind_speed, 15);
}

TEST(EfbSync, TakeoffEntriesFollowTheFmc) {
    const EfbAircraft& a = g_efb_aircraft;
    efb_sync_with_aircraft();
    EXPECT_LE(a.gross_weight, 0) << "nothing entered reads as not set";
    g_rw_cond = 2;
    g_gross_weight = 70500.0;
    g_takeoff_cg = 23.5;
    efb_sync_with_aircraft();
    EXPECT_EQ(a.runway_condition, 2);
    EXPECT_DOUBLE_EQ(a.gross_weight, 70500.0);
    EXPECT_DOUBLE_EQ(a.cg, 23.5);
}

}  // namespace
