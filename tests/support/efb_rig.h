// Plays the EFB renderer's side and the screen gauge for the tests: the renderer leaves the button under the
// pointer (hot_button), the shown buttons' states, the keyboard's top and the slider under the pointer; the
// screen gauge's mouse handler takes pointer events in the element's pixels, here an element of twice the
// logical size, so that the handler's scaling is part of every event. Both units are powered and on.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "efb/efb_frame.h"
#include "efb/efb_units.h"
#include "gauges/hud_efb_gauges.h"
#include "platform/gauge.h"
#include "sim/gauge_api.h"
#include "support/fake_sim.h"

class EfbRig : public ::testing::Test {
protected:
    static constexpr int32_t kScale = 2;   // element pixels per logical unit
    static constexpr uint32_t kPopup[kEfbUnitCount] = {10265, 10270};

    fake::Sim sim;

    void SetUp() override {
        ImportTable.entries[0].table = &sim.api;
        for (int32_t u = 0; u < kEfbUnitCount; ++u) {
            g_efb_aircraft.power[u] = 1;
            EfbUnit& e = g_efb_units[u];
            e.screen_width = int32_t(kEfbScreenWidth) * kScale;
            e.screen_height = int32_t(kEfbScreenHeight) * kScale;
            if (!e.power_on) efb_power_toggle(&e);
            e.brightness = 1.0;
            popup(u, true);
        }
    }

    // The fake simulator goes with the test: no later test may reach it through the gauge API table.
    void TearDown() override { ImportTable.entries[0].table = nullptr; }

    static EfbUnit& unit(int32_t u = 0) { return g_efb_units[u]; }

    void popup(int32_t u, bool open) { sim.visible_windows[kPopup[u]] = open; }

    // The EFB's step of n updates, as the frame runs it.
    static void frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) efb_frame_update();
    }

    // The renderer's last frame: the button under the pointer, shown.
    static void drawn(int32_t u, int32_t hot) {
        unit(u).hot_button = hot;
        if (hot >= 0 && hot < kEfbButtonCount) unit(u).button_state[hot] = 1;
    }
    static void slider_drawn(int32_t u, float left) { unit(u).slider_left = left; }
    static void keyboard_shown(int32_t u, int32_t top) {
        unit(u).keyboard_flag = 1;
        unit(u).keyboard_top = top;
    }

    // Screen gauge events at logical positions.
    static void event(int32_t u, double x, double y, uint32_t flags) {
        plat::PixelPoint p{int32_t(std::lround(x * kScale)), int32_t(std::lround(y * kScale))};
        efb_screen_mouse(u, &p, int32_t(flags));
    }
    static void press(int32_t u, double x, double y) { event(u, x, y, plat::kMouseLeftSingle); }
    static void drag_to(int32_t u, double x, double y) { event(u, x, y, plat::kMouseLeftDrag); }
    static void wheel(int32_t u, bool up) {
        event(u, unit(u).pointer_x, unit(u).pointer_y, up ? plat::kMouseWheelUp : plat::kMouseWheelDown);
    }
    // A click on a button the renderer drew under the pointer at (x, y).
    static void click(int32_t u, int32_t button, double x = 200.0, double y = 100.0) {
        drawn(u, button);
        press(u, x, y);
    }
    // A click, then the updates until its delayed action has run.
    static void click_and_run(int32_t u, int32_t button) {
        click(u, button);
        frames(11);
    }
};
