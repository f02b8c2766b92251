/*
 * Checks the life of an EfbUnit: its resting values, the release of its application data, its
 * drawing surfaces, its colours, the power toggle and the copy of the manager block. The tests
 * work directly on the global g_efb_units without a fixture, so what one test leaves in a unit is
 * there for the next one in the same process. Where graphics objects are made, live counts taken
 * before and after show that they were released.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "efb/efb_units.h"
#include "links/shared_block_records.h"
#include "platform/gfx.h"
#include "efb_test_util.h"

namespace {

TEST(EfbUnits, LoadAndResetGiveTheRestingUnit) {
    // The indices are read before any reset, so they come from the units' initial values.
    EXPECT_EQ(g_efb_units[0].unit_index, 0);
    EXPECT_EQ(g_efb_units[1].unit_index, 1);
    EfbUnit& u = g_efb_units[1];
    u.power_on = 1;
    u.page_id = 43;
    u.press_count[12] = 3;
    u.pressed_button = 12;
    // Both keys are set to the opposite of their resting state, so the reset has to write a 1 for
    // BRT and a 0 for PWR.
    u.key_pressed[kEfbKeyBrt] = 0;
    u.key_pressed[kEfbKeyPwr] = 1;
    u.vc_visible_count = 18;
    u.brightness = 0.3;
    u.doc_zoom = 0.5;
    efb_unit_reset(&u);
    // Unit 0 has not been reset here, so it shows the values from load, while unit 1 shows those
    // from the reset. This needs unit 0 untouched by earlier tests in the process.
    for (const EfbUnit* unit : {&g_efb_units[0], &g_efb_units[1]}) {
        EXPECT_EQ(unit->pressed_button, -1);
        // An ASSERT, so one wrong entry ends the test and does not report once for each button.
        for (int i = 0; i < kEfbButtonCount; ++i) ASSERT_EQ(unit->press_count[i], -1) << i;
        for (int k = 0; k < kEfbKeyCount; ++k) EXPECT_EQ(unit->key_pressed[k], k == kEfbKeyBrt ? 1 : 0) << k;
        EXPECT_EQ(unit->page_id, 0);
        EXPECT_EQ(unit->vc_visible_count, -1);
        EXPECT_EQ(unit->brightness, 1.0);
        EXPECT_EQ(unit->doc_zoom, -1.0);
        // The pointer must lead to the unit's own buffer, not to that of the other unit.
        EXPECT_EQ(unit->manager_copy_ptr, unit->manager_copy);
    }
    EXPECT_EQ(u.unit_index, 1);
    EXPECT_EQ(u.power_on, 1);   // the callers clear it first
}

TEST(EfbUnits, ClearingTheApplicationsEmptiesTheAirportsAndRestoresTheInputs) {
    EfbUnit& u = g_efb_units[0];
    std::strcpy(g_efb_aircraft.origin, "KSEA");
    g_efb_aircraft.origin_position = LatLon{47.4, -122.3};
    std::strcpy(g_efb_aircraft_cfg_path, "C:\\x\\aircraft.cfg");
    // Differs from 0 so that the takeoff page's unit can be seen to come from the setting.
    u.settings.distance_unit = 1;
    u.takeoff.length = 2800;
    u.takeoff.wind_speed = 12;
    u.app_last_page[3] = 11;
    const int images = plat::gfx::live_image_count();
    const std::vector<uint8_t> png = png_bytes(4, 4, 0xff00ff00);
    // Puts two records at the head of one list, each owning a day and a night image, which makes
    // the four extra images counted below.
    for (int i = 0; i < 2; ++i) {
        ChartRecord* r = new ChartRecord{};
        r->day_image = plat::gfx::image_from_memory(png.data(), png.size());
        r->night_image = plat::gfx::image_from_memory(png.data(), png.size());
        r->next = u.chart_lists[2];
        u.chart_lists[2] = r;
    }
    ASSERT_EQ(plat::gfx::live_image_count(), images + 4);
    // Frees the chart records together with their images. It also empties g_efb_aircraft, which is
    // not part of the unit, so freeing one unit affects what the other reads.
    efb_unit_free(&u);
    EXPECT_STREQ(g_efb_aircraft.origin, "");
    // -200 lies outside the range of both latitude and longitude, so it can mark a missing
    // position without clashing with a real one.
    EXPECT_EQ(g_efb_aircraft.origin_position.lat, -200.0);
    EXPECT_EQ(g_efb_aircraft.destination_position.lon, -200.0);
    EXPECT_STREQ(g_efb_aircraft_cfg_path, "");
    EXPECT_EQ(u.takeoff_distance_unit, 1);
    EXPECT_EQ(u.takeoff.length, 1500.0);
    EXPECT_EQ(u.takeoff.wind_speed, -100.0);
    EXPECT_EQ(u.takeoff.runway, -1);
    EXPECT_EQ(u.landing.wind_correction, -1.0);
    // The results start from the same default length as the inputs.
    EXPECT_EQ(u.takeoff_results.length, 1500.0);
    EXPECT_EQ(u.app_last_page[3], 0);
    EXPECT_EQ(u.chart_lists[2], nullptr);
    EXPECT_EQ(plat::gfx::live_image_count(), images);
    EXPECT_EQ(u.route_list_page, 1);
    EXPECT_EQ(u.failure_minutes, -1);
}

TEST(EfbUnits, SurfacesNeedAScreenAndScaleTheVideoAndCameras) {
    struct Case {
        bool dc;
        int32_t w, h;
        bool made;
        int32_t video_w, video_h, camera_w, camera_h;
    };
    // The sizes scale with the screen and come out rounded to the nearest pixel. At 700 x 925 the
    // video width is 407 * 700 / 447 = 637.4, giving 637, and the camera height is 97 * 925 / 591
    // = 151.8, giving 152.
    const Case cases[] = {
        {false, 447, 591, false, 0, 0, 0, 0}, {true, 0, 591, false, 0, 0, 0, 0}, {true, 447, 0, false, 0, 0, 0, 0},
        {true, 447, 591, true, 407, 305, 129, 97}, {true, 700, 925, true, 637, 477, 202, 152},
    };
    for (const Case& c : cases) {
        EfbUnit& u = g_efb_units[0];
        const int32_t before = plat::gfx::live_object_count();
        // A zero size still gets a surface at least one pixel wide and high, so in those cases the
        // screen exists and only the size stored in the unit prevents creation.
        plat::gfx::Dc screen = c.dc ? plat::gfx::create_surface_dc(c.w ? c.w : 1, c.h ? c.h : 1) : nullptr;
        u.screen_dc = screen;
        u.screen_width = c.w;
        u.screen_height = c.h;
        // Cleared so that a chart_redraw of 1 afterwards can only have come from the creation.
        u.chart_redraw = u.document_redraw = 0;
        efb_unit_create_surfaces(&u);
        EXPECT_EQ(bool(u.surfaces_ready), c.made) << c.w << "x" << c.h;
        if (c.made) {
            EXPECT_EQ(plat::gfx::dc_width(u.back_surface.dc), c.w);
            EXPECT_EQ(plat::gfx::dc_height(u.document_surface.dc), c.h);
            EXPECT_EQ(plat::gfx::dc_width(u.video_surface.dc), c.video_w);
            EXPECT_EQ(plat::gfx::dc_height(u.video_surface.dc), c.video_h);
            for (const EfbSurface& s : u.camera_surfaces) {
                EXPECT_EQ(plat::gfx::dc_width(s.dc), c.camera_w);
                EXPECT_EQ(plat::gfx::dc_height(s.dc), c.camera_h);
            }
            EXPECT_EQ(u.chart_redraw, 1);
            // Dirtied so that the deletion has something to put back. The chart must be redrawn
            // once its surface is gone.
            u.frame_ready = 1;
            u.surface_busy = 1;
            u.chart_redraw = 0;
        } else {
            EXPECT_EQ(u.back_surface.dc, nullptr);
        }
        // Runs in the refused cases too, so deleting must cope with surfaces that were never made.
        efb_unit_delete_surfaces(&u);
        EXPECT_FALSE(u.surfaces_ready);
        EXPECT_EQ(u.video_surface.dc, nullptr);
        EXPECT_EQ(u.camera_surfaces[2].bitmap, nullptr);
        if (c.made) {
            EXPECT_EQ(u.frame_ready, 0);
            EXPECT_EQ(u.surface_busy, 0);
            EXPECT_EQ(u.chart_redraw, 1);
        }
        // The count before was taken without the screen, so the screen has to go before the counts
        // are compared.
        if (screen) plat::gfx::delete_dc(screen);
        u.screen_dc = nullptr;
        EXPECT_EQ(plat::gfx::live_object_count(), before) << c.w << "x" << c.h;
    }
}

TEST(EfbUnits, ColoursFollowBrightnessAndDimming) {
    struct Case {
        double brightness;
        uint8_t dimmed;
        int32_t background, white;
    };
    // Dimming scales the channels by about 0.65: 255 becomes 165 and 14 becomes 9. At zero
    // brightness dimming makes no difference.
    const Case cases[] = {{1.0, 0, 14, 255}, {1.0, 1, 9, 165}, {0.0, 0, 0, 0}, {0.0, 1, 0, 0}};
    for (const Case& c : cases) {
        EfbUnit& u = g_efb_units[1];
        u.brightness = c.brightness;
        u.dimmed = c.dimmed;
        efb_unit_set_colours(&u);
        const EfbColour& bg = u.colours[kEfbBackground];
        const EfbColour& white = u.colours[kEfbWhite];
        EXPECT_EQ(bg.r, c.background);
        EXPECT_EQ(bg.g, c.background);
        EXPECT_EQ(bg.b, c.background);
        EXPECT_EQ(white.r, c.white);
        EXPECT_EQ(white.b, c.white);
        if (c.brightness == 0.0) {
            // The OR of the three channels is 0 only when each of them is 0.
            for (const EfbColour& k : u.colours) EXPECT_EQ(k.r | k.g | k.b, 0);
        }
    }
    // The last case left the colours black, so an amber with ordered channels shows that the reset
    // brings the brightness back and recomputes the palette.
    efb_unit_reset(&g_efb_units[1]);
    const EfbColour& amber = g_efb_units[1].colours[kEfbAmber];
    EXPECT_GT(amber.r, amber.g);
    EXPECT_GT(amber.g, amber.b);
}

TEST(EfbUnits, PowerToggleNeedsThePowerSource) {
    EfbUnit& u = g_efb_units[0];
    g_efb_aircraft.power[0] = 0;
    // Without power from the aircraft the toggle leaves the unit off and on page 0.
    efb_power_toggle(&u);
    EXPECT_EQ(u.power_on, 0);
    EXPECT_EQ(u.page_id, 0);
    g_efb_aircraft.power[0] = 1;
    // Switching on must also end standby, or the unit would be powered with a dark screen.
    u.screen_off = 1;
    efb_power_toggle(&u);
    EXPECT_EQ(u.power_on, 1);
    EXPECT_EQ(u.screen_off, 0);
    EXPECT_EQ(u.page_id, 1);
    // Values the resting unit does not have, so that switching off is seen to go through the
    // reset.
    u.pressed_button = 7;
    u.page_id = 19;
    efb_power_toggle(&u);
    EXPECT_EQ(u.power_on, 0);
    EXPECT_EQ(u.page_id, 0);
    EXPECT_EQ(u.pressed_button, -1);   // reset
}

TEST(EfbUnits, SnapshotsCopyTheMappedManagerBlock) {
    // Pointers to members let one loop run the same checks on the options and the ground snapshot,
    // which differ only in the fields they reset.
    struct Case {
        void (*snapshot)(EfbUnit*);
        uint8_t EfbUnit::*changed;
        int32_t EfbUnit::*count;
        int32_t EfbUnit::*sub_page;
    };
    const Case cases[] = {
        {efb_options_snapshot, &EfbUnit::options_changed, &EfbUnit::options_send_count, &EfbUnit::options_sub_page},
        {efb_ground_snapshot, &EfbUnit::ground_changed, &EfbUnit::ground_done_count, &EfbUnit::ground_sub_page},
    };
    std::vector<uint8_t> view(kManagerRecordSize);
    // Neighbouring bytes differ, so a copy shifted by one would not compare equal.
    for (size_t i = 0; i < view.size(); ++i) view[i] = uint8_t(i * 7 + 1);
    for (const Case& c : cases) {
        EfbUnit& u = g_efb_units[1];
        // Cleared for each case, so the second snapshot cannot pass on the bytes copied by the
        // first.
        std::memset(u.manager_copy, 0, sizeof u.manager_copy);
        u.*c.changed = 1;
        u.*c.count = 5;
        u.*c.sub_page = 3;
        // With no view mapped the snapshot still resets its flag, count and sub-page; only the
        // copy is skipped.
        g_manager_view = nullptr;
        c.snapshot(&u);
        EXPECT_EQ(u.*c.changed, 0);
        EXPECT_EQ(u.*c.count, -1);
        EXPECT_EQ(u.*c.sub_page, 1);
        EXPECT_EQ(u.manager_copy[kManagerRecordSize - 1], 0);   // nothing mapped, nothing copied
        g_manager_view = view.data();
        c.snapshot(&u);
        EXPECT_EQ(std::memcmp(u.manager_copy, view.data(), view.size()), 0);
        // The view is a local vector, so the global pointer must not outlive it.
        g_manager_view = nullptr;
    }
}

}  // namespace
