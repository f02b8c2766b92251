// What the EFB screen's tests share: unit 0 drawn whole by the screen frame on a recorded surface, and the demo
// flight's run on the 2-D panel with its screen snapshots read back in design units.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "efb/efb.h"
#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"
#include "support/sim_run.h"

// Unit 0 on a recorded 447 x 591 surface, at full brightness, the pointer nowhere near a button.
class EfbRecordedScreen : public ::testing::Test {
protected:
    EfbUnit& u = g_efb_units[0];
    plat::gfx::Dc dc = nullptr;
    std::vector<plat::gfx::DrawRecord> records;

    void SetUp() override {
        dc = plat::gfx::create_surface_dc(447, 591);
        plat::gfx::dc_start_recording(dc);
        u.screen_width = 447;
        u.screen_height = 591;
        u.brightness = 1.0;
        efb_unit_set_colours(&u);
        u.pointer_x = u.pointer_y = -50;
        u.page_id = kEfbPageMainMenu;
        u.power_ramp_count = -1;
    }
    void TearDown() override {
        plat::gfx::delete_dc(dc);
        g_chart_client.init = nullptr;
    }

    void draw(int32_t unit = 0) {
        plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
        efb_draw_screen(g, unit);
        plat::gfx::graphics_delete(g);
        records = plat::gfx::dc_take_records(dc);
    }
    void draw_at(double x, double y) {
        u.pointer_x = x;
        u.pointer_y = y;
        draw();
    }
    bool has_text(const std::string& text) const {
        return std::any_of(records.begin(), records.end(),
                           [&](const plat::gfx::DrawRecord& r) { return r.text == text; });
    }
    bool has_text_starting(const std::string& head) const {
        return std::any_of(records.begin(), records.end(),
                           [&](const plat::gfx::DrawRecord& r) { return r.text.rfind(head, 0) == 0; });
    }
};

// The demo flight's first 400 frames on the 2-D panel, as the panels' comparison runs them.
inline const sim_run::Shared& efb_demo_on_2d_panel() {
    sim_run::RunInputs inputs = sim_run::demo_flight();
    inputs.frames = 400;
    inputs.panel = "panel_2d.cfg";
    return sim_run::shared_run(inputs);
}

// A snapshot of the 447 x 591 screen, read in design units.
struct EfbSnapshot {
    plat::gfx::Dc dc;
    explicit EfbSnapshot(const std::string& path) : dc(plat::gfx::create_dc_from_png(path.c_str())) {}
    ~EfbSnapshot() { plat::gfx::delete_dc(dc); }
    uint32_t at(int x, int y) const { return plat::gfx::dc_pixel(dc, x, y) & 0xffffff; }
    // The pixels within a box whose red, green and blue pass the test.
    template <typename Test>
    int count_in(int x, int y, int w, int h, Test test) const {
        int n = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) {
                const uint32_t v = at(px, py);
                n += test(int(v >> 16) & 0xff, int(v >> 8) & 0xff, int(v & 0xff));
            }
        return n;
    }
    // Pixels near white within a box: text.
    int white_in(int x, int y, int w, int h) const {
        return count_in(x, y, w, h, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; });
    }
};
