/*
 * Checks when an EFB unit draws a frame, that stopping the render thread ends its drawing, how the
 * frame update reads arms from aircraft.cfg into both units, and how the chart token's expiry
 * schedules a refresh. The drawing rules are tested by calling the render functions directly; the
 * stop test runs the real thread. That thread needs the state lock, which the fixtures hold, so
 * tests release it around sleeps and clock steps and take it back before touching shared state.
 */
#include <gtest/gtest.h>

#include <string>

#include "efb/efb.h"
#include "efb/efb_frame.h"
#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "efb_chart_client.h"
#include "efb_test_util.h"
#include "frame/graphics_state.h"
#include "platform/diag.h"
#include "platform/library.h"
#include "platform/win.h"
#include "sim/sim_mirror.h"
#include "support/fake_libs/fake_libs.h"

namespace {

constexpr uint32_t kBackground = 0xff0e0e0e;
constexpr uint32_t kWhite = 0xffffffff;

// Unit 0 with its surfaces at 447 x 591 and the graphics running, at tick 5.
class EfbRender : public EfbFolderTest {
protected:
    plat::gfx::Dc screen = nullptr;
    EfbUnit& u = g_efb_units[0];
    void SetUp() override {
        EfbFolderTest::SetUp();
        g_graphics_started = 1;
        screen = plat::gfx::create_surface_dc(447, 591);
        u.screen_dc = screen;
        u.screen_width = 447;
        u.screen_height = 591;
        efb_unit_create_surfaces(&u);
        ASSERT_TRUE(u.surfaces_ready);
        g_tok_tick18.value.n = 5;
    }
    void TearDown() override {
        efb_unit_delete_surfaces(&u);
        plat::gfx::delete_dc(screen);
        EfbFolderTest::TearDown();
    }
    uint32_t back_pixel() const { return plat::gfx::dc_pixel(u.back_surface.dc, 200, 300); }
    int64_t drawn() const { return plat::read_counter("efb_frames_0", 0); }
};

TEST_F(EfbRender, OnlyAVisibleUnitIsDrawn) {
    struct Case {
        uint8_t window_open;
        ViewMode view;
        int32_t vc_count;
        bool drawn;
    };
    // Three conditions show a unit, and one is enough: an open window, the virtual cockpit view or
    // a count above zero. Both -1 and 0 leave it hidden when the other two fail.
    const Case cases[] = {
        {0, ViewMode::kCockpit2D, -1, false}, {0, ViewMode::kCockpit2D, 0, false}, {1, ViewMode::kCockpit2D, -1, true},
        {0, ViewMode::kVirtualCockpit, -1, true}, {0, ViewMode::kNone, 1, true},
    };
    for (const Case& c : cases) {
        g_efb_window_open[0] = c.window_open;
        g_efb_cockpit_mode = c.view;
        u.vc_visible_count = c.vc_count;
        // Clearing the tick and the ready flag removes the other two reasons to skip a frame,
        // leaving visibility to decide alone.
        u.last_tick = 0;
        u.frame_ready = 0;
        plat::gfx::fill_rect(u.back_surface.dc, 0, 0, 447, 591, kWhite);
        efb_render_turn(0);
        EXPECT_EQ(u.last_tick, c.drawn ? 5 : 0) << int(c.window_open) << int(c.view) << c.vc_count;
        EXPECT_EQ(u.frame_ready, c.drawn ? 1 : 0);
        EXPECT_EQ(back_pixel(), c.drawn ? kBackground : kWhite);   // a hidden unit keeps its last frame
    }
}

TEST_F(EfbRender, AtMostOneFrameATickAndOnlyOnceTheLastIsTaken) {
    g_efb_cockpit_mode = ViewMode::kVirtualCockpit;
    const int64_t before = drawn();
    efb_render_turn(0);
    EXPECT_EQ(drawn(), before + 1);
    efb_render_turn(0);   // the screen gauge has not taken it
    u.frame_ready = 0;
    efb_render_turn(0);   // taken, but the tick is the same
    EXPECT_EQ(drawn(), before + 1);
    g_tok_tick18.value.n = 6;
    efb_render_turn(0);
    EXPECT_EQ(drawn(), before + 2);
    EXPECT_EQ(u.last_tick, 6);
    EXPECT_EQ(plat::read_counter("efb_ticks_twice_0", 0), 0);
}

TEST_F(EfbRender, OffStandbyAndBusyScreens) {
    struct Case {
        uint8_t power_on, screen_off, busy;
        uint32_t pixel;
    };
    // Off and standby still produce a frame of background, so they return true; a busy surface is
    // the one case refused, with the white left as it was.
    const Case cases[] = {{0, 0, 0, kBackground}, {1, 1, 0, kBackground}, {1, 0, 0, kBackground}, {1, 0, 1, kWhite}};
    for (const Case& c : cases) {
        u.power_on = c.power_on;
        u.screen_off = c.screen_off;
        u.surface_busy = c.busy;
        plat::gfx::fill_rect(u.back_surface.dc, 0, 0, 447, 591, kWhite);
        EXPECT_EQ(efb_render_unit(0), !c.busy);
        EXPECT_EQ(back_pixel(), c.pixel);
        EXPECT_EQ(u.surface_busy, c.busy);   // released after a frame, left to the gauge that holds it
    }
    u.surface_busy = 0;
    u.brightness = 0;
    // Brightness takes effect through the unit's colours, which have to be set again after it
    // changes; at 0 the background turns opaque black.
    efb_unit_set_colours(&u);
    efb_render_unit(0);
    EXPECT_EQ(back_pixel(), 0xff000000u);
    g_graphics_started = 0;
    plat::gfx::fill_rect(u.back_surface.dc, 0, 0, 447, 591, kWhite);
    EXPECT_FALSE(efb_render_unit(0));
    EXPECT_EQ(back_pixel(), kWhite);
}

// Whoever stops the thread (the graphics' stop, the shutdown) has joined it when it returns: no frame after.
TEST_F(EfbRender, StoppingJoinsTheThreadBeforeItsSurfacesGo) {
    g_efb_cockpit_mode = ViewMode::kVirtualCockpit;
    for (void (*stop)() : {efb_free_resources, efb_stop}) {
        efb_load_resources();
        ASSERT_TRUE(g_efb_render_run);
        const int64_t before = drawn();
        lock.unlock();
        // Waits up to 200 times 5 ms for one frame. Each round plays the screen gauge's part,
        // taking the frame and moving the tick on, since the thread draws nothing new without
        // both.
        for (int i = 0; i < 200 && drawn() == before; ++i) {
            plat::sleep_ms(5);
            std::lock_guard<std::recursive_mutex> turn(g_state_mutex);
            u.frame_ready = 0;
            g_tok_tick18.value.n += 1;
        }
        lock.lock();
        ASSERT_GT(drawn(), before);
        // Called with the state lock held while the thread takes that lock for its turns: a stop
        // that joined a thread still waiting for the lock would hang.
        stop();
        EXPECT_FALSE(g_efb_render_run);
        const int64_t stopped = drawn();
        lock.unlock();
        plat::sleep_ms(120);
        lock.lock();
        EXPECT_EQ(drawn(), stopped);
        if (!u.surfaces_ready) efb_unit_create_surfaces(&u);   // the shutdown took them
    }
}

class EfbFrame : public EfbFolderTest {
protected:
    std::string cfg_path() const { return root + "/SimObjects/Airplanes/Jexa 737-VIZ8/aircraft.cfg"; }
};

TEST_F(EfbFrame, StationAndTankArmsAreReadOnceIntoBothUnits) {
    struct Case {
        const char* text;
        double station0, station3, left_tank, centre_tank;
    };
    // A station's arm is the second number of its line, a tank's the first: "1000.0, -12.5" gives
    // -12.5 and "-5.5, -15.0" gives -5.5. Quotes and a trailing comment are allowed. A missing
    // line, a missing second number or text in its place reads as 0.
    const Case cases[] = {
        {"[WEIGHT_AND_BALANCE]\nstation_load.0=\"1000.0, -12.5, 0.0, 0.0\"\n"
         "station_load.3 = 80, 7.25 ; comment\n[fuel]\nLeftMain = -5.5, -15.0, 0.0, 3000\nCenter1=2.0, 0, 0\n",
         -12.5, 7.25, -5.5, 2.0},
        {"[fuel]\nRightMain=1.0\n", 0, 0, 0, 0},
        {"[WEIGHT_AND_BALANCE]\nstation_load.0=1000.0\nstation_load.3=\"abc, def\"\n", 0, 0, 0, 0},
    };
    g_efb_aircraft.variant = 1;
    for (uint8_t& p : g_efb_aircraft.power) p = 1;   // as the sync sets them: a unit without power is reset
    for (const Case& c : cases) {
        write_text(cfg_path(), c.text);
        g_efb_aircraft_cfg_path[0] = 0;
        for (EfbUnit& u : g_efb_units) u.station_rows[0][5] = 99;
        efb_frame_update();
        for (const EfbUnit& u : g_efb_units) {
            EXPECT_EQ(u.station_rows[0][5], c.station0) << c.text;
            EXPECT_EQ(u.station_rows[3][5], c.station3) << c.text;
            EXPECT_EQ(u.tank_rows[0][5], c.left_tank) << c.text;
            EXPECT_EQ(u.tank_rows[2][5], c.centre_tank) << c.text;
            EXPECT_EQ(u.station_rows[0][0], 0.0);   // the other columns are the payload's
        }
    }
    write_text(cfg_path(), "[WEIGHT_AND_BALANCE]\nstation_load.0=1, 4.0\n");
    efb_frame_update();
    EXPECT_EQ(g_efb_units[1].station_rows[0][5], 0.0);   // read once until the path is emptied
    // Freeing one unit is enough to have the file read again, and the new arm reaches unit 0 too
    // although it was not freed.
    efb_unit_free(&g_efb_units[1]);
    efb_frame_update();
    EXPECT_EQ(g_efb_units[1].station_rows[0][5], 4.0);
    EXPECT_EQ(g_efb_units[0].station_rows[0][5], 4.0);

    g_efb_aircraft.variant = 7;
    g_efb_aircraft_cfg_path[0] = 0;
    efb_frame_update();
    EXPECT_STREQ(g_efb_aircraft_cfg_path, "");
}

// The chart client loaded from the add-on's gauges folder, on the manual clock.
class EfbToken : public EfbChartClientTest {
protected:
    void SetUp() override {
        EfbFolderTest::SetUp();
        // The clock becomes manual before the client loads, and in TearDown the render thread is
        // stopped before real time returns, so neither runs on a mix of the two.
        plat::use_manual_clock(true);
        load_client();
    }
    void TearDown() override {
        efb_free_resources();
        plat::use_manual_clock(false);
        EfbFolderTest::TearDown();
    }
    // The render thread runs on the same clock and takes the state lock for its turns.
    void advance_s(int64_t seconds) {
        lock.unlock();
        while (seconds > 0) {
            // advance_clock takes 32-bit milliseconds, so a step is held to 4,000,000 s, or
            // 4,000,000,000 ms, below 2^32. The 4,294,867 s used further down take two steps, the
            // second of 294,867 s.
            const int64_t step = std::min<int64_t>(seconds, 4'000'000);
            plat::advance_clock(static_cast<uint32_t>(step * 1000));
            seconds -= step;
        }
        lock.lock();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) efb_frame_update();
    }
};

TEST_F(EfbToken, ExpiryIsReadAfterFiftyFramesAndSchedulesTheRefresh) {
    struct Case {
        int32_t expiry_s;
        int64_t refresh_in_ms;
    };
    // Above 360 s the refresh comes 360 s before the expiry: 3600 gives 3240 s and 361 gives 1 s.
    // The shorter lives of 300 and 359 s are run to their end.
    const Case cases[] = {{300, 300'000}, {3600, 3'240'000}, {359, 359'000}, {361, 1'000}};
    g_efb_units[1].chart_state = 3;
    for (const Case& c : cases) {
        const FakeChartResults r{0, 0, c.expiry_s};
        set(&r);
        g_chart_token_state = kTokenCountdownStart;
        // The state is still negative after 48 updates; the 49th reads the expiry and sets the
        // refresh time.
        frames(48);
        EXPECT_LT(g_chart_token_state, 0) << c.expiry_s;
        frames(1);
        ASSERT_EQ(g_chart_token_state, kTokenScheduled) << c.expiry_s;
        EXPECT_EQ(g_chart_token_refresh_at - efb_clock_ms(), c.refresh_in_ms) << c.expiry_s;
    }
}

TEST_F(EfbToken, RefreshRunsOnceItsTimeHasPassedAcrossTheClocksWrap) {
    // Near the 32-bit millisecond count's end: the refresh falls after its wrap.
    advance_s((int64_t{1} << 32) / 1000 - 100);
    const FakeChartResults r{0, 0, 300};
    set(&r);
    g_efb_units[0].chart_state = 3;
    frames(49);
    ASSERT_EQ(g_chart_token_state, kTokenScheduled);
    advance_s(200);   // past the wrap, 100 s before the refresh
    frames(1);
    EXPECT_EQ(g_chart_token_state, kTokenScheduled);
    EXPECT_EQ(calls().refresh_calls, 0);
    // The refresh was due 300 s after it was scheduled; 200 s left 100 of them, so 101 more pass
    // the time by 1 s.
    advance_s(101);
    frames(1);
    // The refresh is joined before its calls are counted, or the count could be read while it
    // still runs.
    chart_token_refresh_join();
    EXPECT_EQ(calls().refresh_calls, 1);
    EXPECT_EQ(g_chart_token_state, kTokenCountdownStart);   // the expiry is read again 49 frames on
}

TEST_F(EfbToken, NoConnectedUnitStopsTheCountdown) {
    const FakeChartResults r{0, 0, 300};
    set(&r);
    // More than the 49 updates that would read the expiry, yet with no unit's chart_state set the
    // client is not asked at all.
    frames(60);
    EXPECT_EQ(g_chart_token_state, kTokenCountdownStart);
    EXPECT_EQ(calls().expire_calls, 0);
}

}  // namespace
