/*
 * Drives the EFB's per-frame logic from outside: a test puts state into a unit or into the shared
 * aircraft data, presses buttons, runs a number of frames and reads the unit's fields back. A
 * plain click only starts a press whose action follows some frames later, so tests about timing
 * count frames themselves, while the others use click_and_run and look at the outcome. There are
 * two units, and several tests check that the second stays as it was. Table-driven tests run their
 * cases on one unit, so their loops first set again whatever the previous case would carry over.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "efb/efb_main.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "links/shared_block_records.h"
#include "navdb/nav_tables.h"
#include "sim/module_context.h"
#include "support/efb_rig.h"

namespace {

// Adds to the rig a stand-alone manager block and builders for chart lists and airport maps. The
// builders hand heap nodes to the unit, and no test deletes them itself.
class EfbMain : public EfbRig {
protected:
    // Value-initialised to zeros, so any word a test finds set was written after the fixture was
    // built.
    std::vector<uint8_t> block = std::vector<uint8_t>(kManagerRecordSize);

    // The global keeps a raw pointer into the vector, so the vector must not be resized while it
    // is mapped. Tests that skip this call run without a manager block.
    void map_block() { g_manager_view = block.data(); }
    // Copies the bytes out because the block is a plain byte buffer: reading it through an int32_t
    // pointer would break the aliasing rules and might be misaligned.
    int32_t word(size_t offset) const {
        int32_t v;
        std::memcpy(&v, block.data() + offset, sizeof v);
        return v;
    }

    // A chart list of n charts in the slot, the first `clipped` of them in the clip, all of one category.
    static void charts(int32_t u, int32_t slot, int32_t n, int32_t clipped, int32_t category = 3) {
        // Points at the link to fill next, first the slot's head and then each node's next, so
        // charts keep their numbering order. The old head is overwritten without being freed, and
        // with n = 0 it is not touched at all, so the slot should be empty beforehand.
        ChartRecord** tail = &unit(u).chart_lists[slot];
        for (int32_t i = 0; i < n; ++i) {
            auto* c = new ChartRecord{};
            c->number = i;
            c->category = category;
            c->in_clip = i < clipped;
            // Zoom 0.5 and pan 7.0 are neither zero nor the values a view reset leaves, so a test
            // can tell a chart that was reset from one left alone.
            c->zoom = c->fit_zoom = 0.5;
            c->pan_x = c->pan_y = 7.0;
            *tail = c;
            tail = &c->next;
        }
    }

    // An airport map around one runway of the given length, north-south through the reference.
    static void one_runway_map(int32_t u, double length_m) {
        AirportMap& m = unit(u).map_data;
        // Releases the map of an earlier call, since the tests with case tables build a new one on
        // each pass.
        airport_map_free(&m);
        auto* r = new MapRunway{};
        r->lat = 47.0;
        r->lon = 8.0;
        r->length = length_m;
        m.runway_list = r;
        m.runways = 1;
        unit(u).map_airport_centre = LatLon{47.0, 8.0};
    }
};

TEST_F(EfbMain, ALaterClickReplacesThePendingAction) {
    click(0, 6);   // SYSTEM
    // Two frames are too few for the first press to act, so it is still pending when the second
    // click arrives.
    frames(2);
    click(0, 8);   // DOCUMENTS
    frames(12);
    EXPECT_EQ(unit().page_id, 45);
    // Pages 19 to 42 belong to application 5 and are remembered as soon as a frame runs on them,
    // so a zero here proves that not even one frame showed SYSTEM.
    EXPECT_EQ(unit().app_last_page[5], 0) << "SYSTEM was never shown";
    for (int32_t b : {6, 8}) EXPECT_EQ(unit().press_count[b], kEfbIdle);
}

TEST_F(EfbMain, TheMapButtonWaitsForTheAirportMap) {
    one_runway_map(0, 3000.0);
    std::snprintf(g_efb_aircraft.origin, sizeof g_efb_aircraft.origin, "LSZH");
    g_efb_aircraft.origin_position = LatLon{47.0, 8.0};
    unit().map_loading = 1;   // a load runs: the click's own request is dropped
    click(0, 1);
    frames(20);
    // The press is held at its last count for as long as the load runs, instead of expiring or
    // opening the page without a map.
    EXPECT_EQ(unit().press_count[1], 1);
    EXPECT_EQ(unit().page_id, kEfbPageMainMenu);
    unit().map_loading = 0;
    frames(1);
    // The first frame after the load still shows the menu; the page changes in the second.
    EXPECT_EQ(unit().page_id, kEfbPageMainMenu);
    frames(1);
    EXPECT_EQ(unit().page_id, kEfbPageMap);
    EXPECT_EQ(unit().press_count[1], kEfbIdle);
    // 0.2 is the lower limit, which a map without usable runways also gets. The 3000 m runway fits
    // at about 0.73, so a larger value shows that the range was computed from the loaded map.
    EXPECT_GT(unit().map_range, 0.2);
}

TEST_F(EfbMain, PagesAreRememberedPerApplication) {
    // Gives both ends of each application's page range. Pages outside them all, such as 55 and -3,
    // map to application 0, as do pages 0 and 1.
    struct Case {
        int32_t page, app;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {16, 3}, {17, 4}, {18, 4},
                 {19, 5}, {42, 5}, {43, 6}, {44, 6}, {45, 7}, {54, 7}, {55, 0}, {-3, 0}};
    for (const Case& k : cases) {
        EXPECT_EQ(efb_page_application(k.page), k.app) << k.page;
        std::memset(unit().app_last_page, 0, sizeof unit().app_last_page);
        unit().page_id = k.page;
        frames(1);
        // Starts at 1 because application 0 has no remembered page to check. For page 5 only entry
        // 2 may hold 5, and the rest must stay zero.
        for (int32_t a = 1; a < kEfbApps; ++a)
            EXPECT_EQ(unit().app_last_page[a], a == k.app ? k.page : 0) << k.page << " app " << a;
    }
}

TEST_F(EfbMain, ThePopupDimsAndUndimsInTheFrameItChanges) {
    frames(1);
    EXPECT_EQ(unit().colours[kEfbWhite].r, 255);
    popup(0, false);
    frames(1);
    EXPECT_EQ(unit().dimmed, 1);
    EXPECT_EQ(unit().colours[kEfbWhite].r, 165);
    EXPECT_EQ(unit(1).dimmed, 0) << "the other unit has its own window";
    popup(0, true);
    frames(1);
    EXPECT_EQ(unit().dimmed, 0);
    EXPECT_EQ(unit().colours[kEfbWhite].r, 255);
}

TEST_F(EfbMain, TheChartListHasTenChartsAPage) {
    struct Case {
        int32_t charts, pages;
    } cases[] = {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {31, 4}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.charts);
        // charts() writes over the list heads, so the lists of the previous case have to go first.
        efb_unit_free(&unit());
        unit().chart_clip_edit = unit().chart_list_filtered = 0;
        charts(0, 2, k.charts + 4, k.charts);   // four charts out of the clip
        charts(0, 3, 40, 40);                    // another slot's charts do not count
        unit().chart_slot = 2;
        unit().page_id = kEfbPageChartList;
        frames(1);
        EXPECT_EQ(unit().chart_list_pages, k.pages);
        // While the clip is edited every chart of the chosen type is listed, the clip or not.
        unit().chart_clip_edit = 1;
        unit().chart_type = 3;
        frames(1);
        int32_t all = k.charts + 4;
        // Rounds up to whole pages with a minimum of one: 10 charts in the clip make 14 in all,
        // and (14 - 11) / 10 + 2 = 2 pages; 31 make 35, and 24 / 10 + 2 = 4.
        EXPECT_EQ(unit().chart_type_pages, all <= 10 ? 1 : (all - 11) / 10 + 2);
        // Every chart built here has category 3, so type 1 matches none, and an empty list still
        // counts as one page.
        unit().chart_type = 1;
        frames(1);
        EXPECT_EQ(unit().chart_type_pages, 1);
    }
}

TEST_F(EfbMain, RestartTurnsTheUnitOffAndFadesItInAgain) {
    unit().page_id = 19;
    click(0, 312);
    frames(6);
    // An ASSERT, because the frame counts below only make sense once the restart sequence has
    // begun.
    ASSERT_EQ(unit().power_sequence, 1);
    frames(1);
    EXPECT_EQ(unit().power_on, 0);
    EXPECT_EQ(unit().page_id, kEfbPageOff);
    EXPECT_EQ(unit().brightness, 0.0);
    EXPECT_EQ(unit().colours[kEfbWhite].r, 0);
    frames(40);   // the 90-frame count stays at or above 50
    EXPECT_EQ(unit().power_on, 0);
    // This frame takes the count below 50: the unit comes on and makes the first brightness step
    // at once. Eight more frames reach 0.9, and the ninth reaches full brightness.
    frames(1);
    EXPECT_EQ(unit().power_on, 1);
    EXPECT_EQ(unit().page_id, kEfbPageMainMenu);
    EXPECT_NEAR(unit().brightness, 0.1, 1e-12);
    frames(8);
    EXPECT_LT(unit().brightness, 1.0);
    frames(1);
    EXPECT_NEAR(unit().brightness, 1.0, 1e-12);
    // Lets the rest of the count run out, which ends the sequence and must leave the brightness at
    // full.
    frames(60);
    EXPECT_EQ(unit().power_sequence, 0);
    EXPECT_EQ(unit().brightness, 1.0);
}

TEST_F(EfbMain, PowerUpFadesInOverTenFrames) {
    efb_power_toggle(&unit());
    frames(3);
    EXPECT_EQ(unit().brightness, 0.0);
    EXPECT_EQ(unit().power_ramp_count, 54);
    // Switches on again while the ramp count is still at 54. The fade must nevertheless start from
    // 0 and gain 0.1 a frame: 0.9 after nine frames, 1.0 after ten.
    efb_power_toggle(&unit());
    frames(9);
    EXPECT_NEAR(unit().brightness, 0.9, 1e-12);
    frames(1);
    EXPECT_EQ(unit().brightness, 1.0);
    EXPECT_EQ(unit().colours[kEfbWhite].r, 255);
}

TEST_F(EfbMain, LossOfPowerResetsTheUnitOnce) {
    unit().page_id = 19;
    g_efb_aircraft.power[0] = 0;
    frames(1);
    EXPECT_EQ(unit().page_id, kEfbPageOff);
    EXPECT_EQ(unit().power_lost_latch, 1);
    EXPECT_EQ(unit(1).page_id, kEfbPageMainMenu);
    // Puts the unit on an ordinary page with the power still off. If the reset ran on every
    // unpowered frame instead of once per loss, the page would go back to off.
    unit().page_id = 5;   // a latched unit is not reset again
    frames(1);
    EXPECT_EQ(unit().page_id, 5);
    g_efb_aircraft.power[0] = 1;
    // Restored power clears the latch, so that the next loss can reset the unit again.
    frames(1);
    EXPECT_EQ(unit().power_lost_latch, 0);
}

TEST_F(EfbMain, ConfirmationsHandTheirPageOverToTheManager) {
    // Each row sets one countdown on one page. The hand-over needs both the right page and the
    // count ending in this very frame: 1 drops to 0 and writes 2 into the word, while 2 drops to 1
    // and writes nothing. The panel style rows test the page range at 28 and 37, with 27 just
    // outside it. The refuel row shows that this count ends without touching the ground word.
    struct Case {
        const char* name;
        int32_t page;
        int32_t EfbUnit::*count;
        int32_t start;
        size_t word;
        bool handed;
    } cases[] = {
        {"failure set", 25, &EfbUnit::set_done_count, 1, kMgrFailuresChanged, true},
        {"failure set, other page", 24, &EfbUnit::set_done_count, 1, kMgrFailuresChanged, false},
        {"failure set, not ending", 25, &EfbUnit::set_done_count, 2, kMgrFailuresChanged, false},
        {"random failures", 22, &EfbUnit::random_done_count, 1, kMgrFailuresChanged, true},
        {"failures cleared", 22, &EfbUnit::clear_done_count, 1, kMgrFailuresChanged, true},
        {"failures cleared, other page", 25, &EfbUnit::clear_done_count, 1, kMgrFailuresChanged, false},
        {"panel style", 28, &EfbUnit::options_send_count, 1, kMgrOptionsChanged, true},
        {"panel style, last page", 37, &EfbUnit::options_send_count, 1, kMgrOptionsChanged, true},
        {"panel style, sim menu", 27, &EfbUnit::options_send_count, 1, kMgrOptionsChanged, false},
        {"ground support", 39, &EfbUnit::ground_done_count, 1, kMgrGroundStatus, true},
        {"refuel", 40, &EfbUnit::refuel_done_count, 1, kMgrGroundStatus, false},
    };
    map_block();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::fill(block.begin(), block.end(), uint8_t{0});
        block[100] = 0x5a;   // what the manager program wrote stays
        unit().page_id = k.page;
        unit().*k.count = k.start;
        frames(1);
        EXPECT_EQ(word(k.word), k.handed ? 2 : 0);
        EXPECT_EQ(block[100], 0x5a);
        EXPECT_EQ(unit().*k.count, k.start - 1);
        // The row that starts at 2 leaves its count at 1, which would otherwise run out during the
        // next case.
        unit().*k.count = kEfbIdle;
    }
}

// Relies on no block being mapped. The countdown must still run to its end, and the frame must get
// by without a view to write to.
TEST_F(EfbMain, NoHandOverWithoutTheManagerBlock) {
    unit().page_id = 25;
    unit().set_done_count = 1;
    frames(1);
    EXPECT_EQ(unit().set_done_count, 0);
    EXPECT_EQ(g_manager_view, nullptr);
}

TEST_F(EfbMain, DelayedButtonsOpenTheirPages) {
    // The same button can lead to different pages depending on where it is pressed: 67 goes to 2
    // from page 3, but to 5 from page 6.
    struct Case {
        int32_t from, button, page;
    } cases[] = {{1, 6, 19},   {1, 8, 45},   {19, 311, 21}, {21, 334, 22}, {21, 341, 23}, {23, 344, 24},
                 {24, 363, 25}, {27, 501, 28}, {27, 510, 37}, {21, 336, 27}, {45, 885, 49}, {45, 907, 50},
                 {9, 265, 14},  {11, 264, 9},  {9, 245, 11},  {19, 314, 19}, {3, 67, 2},   {6, 67, 5},
                 {10, 68, 9},   {12, 71, 11},  {1, 17, 3},    {5, 82, 6},    {9, 263, 12}, {26, 473, 24}};
    for (const Case& k : cases) {
        efb_unit_free(&unit());
        unit().page_id = k.from;
        unit().entry_field = 9;
        click_and_run(0, k.button);
        EXPECT_EQ(unit().page_id, k.page) << k.button << " from " << k.from;
    }
    click_and_run(0, 357);
    EXPECT_EQ(unit().failure_category, 14);
    // Starts a confirmation before a failure is picked, to check that it is idle afterwards, as
    // are the minutes.
    unit().set_done_count = 3;
    click_and_run(0, 469);
    EXPECT_EQ(unit().failure_selected, 111);
    EXPECT_EQ(unit().failure_minutes, kEfbIdle);
    EXPECT_EQ(unit().set_done_count, kEfbIdle);
}

TEST_F(EfbMain, SearchCancelClearsTheEntryField) {
    unit().page_id = 6;
    unit().entry_field = 12;
    click_and_run(0, 67);
    EXPECT_EQ(unit().page_id, 5);
    EXPECT_EQ(unit().entry_field, 0);
}

TEST_F(EfbMain, TheMapIsHeadingUpOnlyOnTheGroundNearItsAirport) {
    // One degree of latitude is 60 NM, so 47.01 lies 0.6 NM from the airport and 47.5 lies 30 NM
    // away. Only the first row meets both conditions; the airborne and the unset position give
    // north-up.
    struct Case {
        uint8_t on_ground;
        LatLon aircraft;
        uint8_t north_up;
    } cases[] = {{1, LatLon{47.01, 8.0}, 0}, {1, LatLon{47.5, 8.0}, 1}, {0, LatLon{47.01, 8.0}, 1},
                 {1, kUnsetPosition, 1}};
    for (const Case& k : cases) {
        one_runway_map(0, 3000.0);
        g_efb_aircraft.on_ground[0] = k.on_ground;
        g_efb_aircraft.position = k.aircraft;
        g_efb_aircraft.irs_heading = 123.0;
        unit().page_id = 2;
        click_and_run(0, 12);
        EXPECT_EQ(unit().map_north_up, k.north_up) << k.aircraft.lat;
        // A heading-up map is centred on the aircraft, a north-up map on the airport.
        const LatLon centre = k.north_up ? unit().map_airport_centre : k.aircraft;
        EXPECT_EQ(unit().map_centre.lat, centre.lat);
        if (!k.north_up) {
            EXPECT_EQ(unit().map_heading, 123.0);
        }
    }
}

TEST_F(EfbMain, TheFittedRangeShowsTheRunwaysWithinItsLimits) {
    // The first row's formula comes to 0.45 times the runway length in NM, about 0.73. By the same
    // formula 100 m would give 0.02 and 60000 m about 14.6, so those rows show the limits 0.2 and
    // 5.0.
    struct Case {
        double length_m;
        double range;
    } cases[] = {
        // 3000 m north-south: the ends 0.81 NM either side, 265.95 pixels per NM at range 2 north-up.
        {3000.0, 2.0 * (3000.0 / 1852.0 * 295.5 * 0.9 / 2.0) / 591.0},
        {100.0, 0.2},
        {60000.0, 5.0},
        {0.0, 0.2},
    };
    for (const Case& k : cases) {
        one_runway_map(0, k.length_m);
        unit().map_north_up = 1;
        EXPECT_NEAR(efb_map_fit_zoom(&unit()), k.range, 1e-3) << k.length_m;
    }
    one_runway_map(0, 3000.0);
    unit().map_data.runway_list->lat = 47.2;   // 12 NM out: not the airport's
    EXPECT_EQ(efb_map_fit_zoom(&unit()), 0.2);
    unit().map_data.runway_list->lat = -200.0;   // an unset centre spans nothing
    EXPECT_EQ(efb_map_fit_zoom(&unit()), 0.2);
}

// Both units see the same aircraft option, but only the one with sync_units set copies it, and it
// does so for all seven unit settings within one frame.
TEST_F(EfbMain, SyncedUnitsFollowTheAircraftsUnitOption) {
    g_efb_aircraft.unit_option = 1;
    unit().settings.sync_units = 1;
    unit(1).settings.sync_units = 0;
    frames(1);
    const EfbSettings& s = unit().settings;
    for (uint8_t v : {s.weight_unit, s.temp_unit, s.wind_speed_unit, s.distance_unit, s.height_unit,
                      s.obstacle_distance_ref, s.obstacle_height_ref})
        EXPECT_EQ(v, 1);
    EXPECT_EQ(unit(1).settings.weight_unit, 0);
}

TEST_F(EfbMain, PreferencesAreEditedOnACopy) {
    unit().settings.nearest_runway_length = 1500.0;
    click_and_run(0, 310);
    EXPECT_EQ(unit().page_id, 20);
    unit().settings_edit.nearest_runway_length = 2500.0;
    // Button 314 leaves without saving, so the edit must not reach the live settings. The page has
    // to be opened again with 310 before 313 can commit a new edit.
    click_and_run(0, 314);
    EXPECT_EQ(unit().settings.nearest_runway_length, 1500.0);
    click_and_run(0, 310);
    unit().settings_edit.nearest_runway_length = 2500.0;
    click_and_run(0, 313);
    EXPECT_EQ(unit().settings.nearest_runway_length, 2500.0);
    EXPECT_EQ(unit().page_id, 19);
}

TEST_F(EfbMain, ACommittedClipEditResetsTheViewOfChartsEnteringTheClip) {
    charts(0, 0, 3, 1);
    unit().page_id = kEfbPageChartList;
    click_and_run(0, 252);
    EXPECT_EQ(unit().chart_clip_edit, 1);
    ChartRecord* first = unit().chart_lists[0];
    ChartRecord* second = first->next;
    // The marks are set after the edit has opened, and the commit carries them over to in_clip.
    // The third chart stays unmarked and must stay out.
    first->clip_mark = 1;   // stays in
    second->clip_mark = 1;  // enters
    click_and_run(0, 273);
    EXPECT_EQ(unit().chart_clip_edit, 0);
    EXPECT_EQ(second->in_clip, 1);
    EXPECT_EQ(second->zoom, -1.0);
    EXPECT_EQ(second->pan_x, 0.0);
    EXPECT_EQ(first->zoom, 0.5);
    EXPECT_EQ(second->next->in_clip, 0);
}

// The two keys rest at opposite values: PWR returns to 0 and BRT to 1. Neither moves in the first
// frame, even though BRT starts with its count already at 0.
TEST_F(EfbMain, BezelKeysReturnToRest) {
    unit().key_pressed[kEfbKeyPwr] = 1;
    unit().key_anim_count[kEfbKeyPwr] = 2;
    unit().key_pressed[kEfbKeyBrt] = 0;
    unit().key_anim_count[kEfbKeyBrt] = 0;
    frames(1);
    EXPECT_EQ(unit().key_pressed[kEfbKeyPwr], 1);
    EXPECT_EQ(unit().key_pressed[kEfbKeyBrt], 0);
    frames(3);
    EXPECT_EQ(unit().key_pressed[kEfbKeyPwr], 0);
    EXPECT_EQ(unit().key_pressed[kEfbKeyBrt], 1);
}

TEST_F(EfbMain, IdentShowsTheMapDatabaseNamedInItsConfiguration) {
    // Has to be a writable array, because mkdtemp replaces the X characters in place.
    char tmpl[] = "/tmp/jexa_efb_main_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string root = tmpl;
    std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", root.c_str());
    const std::string config = root + "/navdata/MAP/Config.ini";
    std::filesystem::create_directories(root + "/navdata/MAP");
    // Section and key match in either letter case, and the CR does not end up in the name. The
    // 70-digit name is cut to 64 characters. A key in another section or a missing file gives an
    // empty name.
    struct Case {
        const char* text;   // nullptr: no file
        std::string name;
    } cases[] = {{"[General]\r\nData=AIRAC 2412\r\n", "AIRAC 2412"},
                 {"[general]\r\ndata=" "0123456789012345678901234567890123456789012345678901234567890123456789\r\n",
                  "0123456789012345678901234567890123456789012345678901234567890123"},
                 {"[Other]\r\nData=X\r\n", ""},
                 {nullptr, ""}};
    for (const Case& k : cases) {
        std::filesystem::remove(config);
        if (k.text) std::ofstream(config, std::ios::binary) << k.text;
        // The old name shows that a failed lookup empties the field instead of leaving it as it
        // was.
        std::snprintf(unit().map_db_name, sizeof unit().map_db_name, "old");
        unit().page_id = kEfbPageMainMenu;
        // Forgets the remembered IDENT page; otherwise the button would merely show that page
        // again without reading the file.
        unit().app_last_page[4] = 0;
        click_and_run(0, 5);
        EXPECT_EQ(unit().page_id, 17);
        EXPECT_EQ(std::string(unit().map_db_name), k.name);
    }
    // With the IDENT page remembered the button only shows it again.
    std::snprintf(unit().map_db_name, sizeof unit().map_db_name, "kept");
    click_and_run(0, 5);
    EXPECT_EQ(std::string(unit().map_db_name), "kept");
    std::filesystem::remove_all(root);
}

TEST_F(EfbMain, TheFmcAirportsFillTheFirstTwoChartSlots) {
    auto runway = [](int32_t i, const char* airport, double lat) {
        RunwayRecord& r = g_runways[i];
        std::snprintf(r.airport_ident, sizeof r.airport_ident, "%s", airport);
        r.threshold = LatLon{lat, -122.0};
    };
    // KSEA has two runways and comes before KPDX in the table, while KPDX is the origin. Slots
    // must therefore be filled by flight role and looked up by ident, not taken in table order.
    runway(0, "KSEA", 47.1);
    runway(1, "KSEA", 47.2);
    runway(2, "KPDX", 45.5);
    g_runway_count = 3;
    std::snprintf(g_efb_aircraft.origin, sizeof g_efb_aircraft.origin, "KPDX");
    std::snprintf(g_efb_aircraft.destination, sizeof g_efb_aircraft.destination, "KSEA");
    // Fills the typed entry of every slot, so the checks can show that only the two slots filled
    // from the FMC are cleared.
    for (EfbChartAirport& a : unit().chart_airports) std::snprintf(a.entry, sizeof a.entry, "KX");
    click_and_run(0, 243);
    const EfbChartAirport* a = unit().chart_airports;
    EXPECT_STREQ(a[0].ident, "KPDX");
    EXPECT_EQ(a[0].position.lat, 45.5);
    EXPECT_STREQ(a[1].ident, "KSEA");
    EXPECT_EQ(a[1].position.lat, 47.1) << "the airport's first runway";
    EXPECT_STREQ(a[0].entry, "");
    EXPECT_STREQ(a[1].entry, "");
    EXPECT_STREQ(a[2].entry, "KX");
    // The list then opens on the first slot with an airport.
    // USE ARPTS FROM FMS takes the FMS airports again first: without an origin the first slot stays empty.
    unit().chart_airports[0].ident[0] = '\0';
    g_efb_aircraft.origin[0] = '\0';
    click_and_run(0, 304);
    EXPECT_EQ(unit().page_id, kEfbPageChartList);
    EXPECT_EQ(unit().chart_slot, 1);
}

TEST_F(EfbMain, ChoosingAnotherChartTypeStartsItsListAgain) {
    // A change of type sends just one list back to page 1: the type list while the clip is edited,
    // the normal list otherwise. The third row chooses type 1 again, and both lists stay on page
    // 4.
    struct Case {
        uint8_t clip_edit;
        int32_t type, button;
        int32_t type_page, list_page;
    } cases[] = {{0, 5, 267, 4, 1}, {1, 5, 267, 1, 4}, {1, 1, 267, 4, 4}, {0, 2, 271, 4, 1}};
    for (const Case& k : cases) {
        unit().chart_clip_edit = k.clip_edit;
        unit().chart_type = k.type;
        unit().chart_type_page = unit().chart_list_page = 4;
        click_and_run(0, k.button);
        // Button 267 stands for type 1 and 271 for type 5.
        EXPECT_EQ(unit().chart_type, k.button - 266);
        EXPECT_EQ(unit().chart_type_page, k.type_page) << k.button;
        EXPECT_EQ(unit().chart_list_page, k.list_page) << k.button;
    }
}

TEST_F(EfbMain, TheFilteredListReturnsToTheChartShown) {
    unit().page_id = kEfbPageChartView;
    unit().chart_view_number = 17;
    unit().chart_view_slot = 4;
    click_and_run(0, 302);
    EXPECT_EQ(unit().page_id, kEfbPageChartList);
    EXPECT_EQ(unit().chart_list_filtered, 1);
    EXPECT_EQ(unit().chart_type, 5);
    // Overwrites the shown chart, so the return to 17 in slot 4 can only come from values saved
    // when the filtered list was opened.
    unit().chart_view_number = 2;   // another chart looked at meanwhile
    unit().chart_view_slot = 0;
    click_and_run(0, 303);
    EXPECT_EQ(unit().page_id, kEfbPageChartView);
    EXPECT_EQ(unit().chart_view_number, 17);
    EXPECT_EQ(unit().chart_view_slot, 4);
    EXPECT_EQ(unit().chart_list_filtered, 0);
}

TEST_F(EfbMain, DocumentPanelsOpenOneAtATimeWhileTheMenuIsOpen) {
    unit().page_id = 47;
    unit().doc_menu_open = 1;
    // The rows build on each other without a reset: 914 first closes the panel opened by 908 and
    // opens its own, and pressed again closes that one too.
    struct Case {
        int32_t button;
        uint8_t toggles[kEfbDocToggles];
    } cases[] = {{908, {1, 0, 0, 0}}, {914, {0, 0, 1, 0}}, {914, {0, 0, 0, 0}}, {920, {0, 0, 0, 1}}};
    for (const Case& k : cases) {
        click_and_run(0, k.button);
        for (int32_t t = 0; t < kEfbDocToggles; ++t) EXPECT_EQ(unit().doc_toggles[t], k.toggles[t]) << k.button;
    }
    unit().doc_menu_open = 0;
    frames(1);
    EXPECT_EQ(unit().doc_toggles[3], 0) << "a closed menu shows no panel";
}

TEST_F(EfbMain, DocumentSearchStartsAfresh) {
    // The counts fit three documents a page, rounded up: 4 need a second page and 9 fill three.
    // Zero and even a negative count still give one page.
    struct Case {
        int32_t documents, scope_pages;
    } cases[] = {{0, 1}, {3, 1}, {4, 2}, {9, 3}, {-5, 1}};
    for (const Case& k : cases) {
        unit().doc_count = k.documents;
        std::snprintf(unit().doc_search_text, sizeof unit().doc_search_text, "FLAPS");
        // Two linked hits on the heap, handed over to the unit; a new search must leave it with no
        // list at all.
        unit().doc_hits = new SearchHit{1, 0, nullptr, nullptr, 3, 0, new SearchHit{2, 0, nullptr, nullptr, 9, 0, nullptr}};
        unit().doc_scope_page = 2;
        unit().doc_menu_open = 1;
        click_and_run(0, 909);
        EXPECT_EQ(unit().page_id, 48);
        EXPECT_EQ(unit().doc_scope_pages, k.scope_pages) << k.documents;
        EXPECT_EQ(unit().doc_scope_page, 1);
        EXPECT_STREQ(unit().doc_search_text, "");
        EXPECT_EQ(unit().doc_hits, nullptr);
        EXPECT_EQ(unit().doc_menu_open, 0);
    }
}

}  // namespace
