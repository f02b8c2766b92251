// Unit 0 on page 5, drawn through the screen frame on a recorded 447 x 591 surface with the pointer away from
// every button; the simulator plays a 737-8 with its fuel capacities.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "efb/efb.h"
#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"

namespace perf_test {

namespace gfx = plat::gfx;

class PerfScreen : public ::testing::Test {
protected:
    EfbUnit& u = g_efb_units[0];
    gfx::Dc dc = nullptr;
    std::vector<gfx::DrawRecord> records;

    void SetUp() override {
        dc = gfx::create_surface_dc(447, 591);
        gfx::dc_start_recording(dc);
        u.screen_width = 447;
        u.screen_height = 591;
        u.brightness = 1.0;
        efb_unit_set_colours(&u);
        u.pointer_x = u.pointer_y = -50;
        u.page_id = 5;
        g_efb_aircraft.variant = 1;
    }
    void TearDown() override { gfx::delete_dc(dc); }

    void draw(int32_t unit = 0) {
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        efb_draw_screen(g, unit);
        gfx::graphics_delete(g);
        records = gfx::dc_take_records(dc);
    }
    void draw_at(double x, double y) {
        u.pointer_x = x;
        u.pointer_y = y;
        draw();
    }
    const gfx::DrawRecord* text(const std::string& s) const {
        for (const gfx::DrawRecord& r : records)
            if (r.op == "text" && r.text == s) return &r;
        return nullptr;
    }
    bool has_text(const std::string& s) const { return text(s) != nullptr; }
    int count_text(const std::string& s) const {
        return int(std::count_if(records.begin(), records.end(),
                                 [&](const gfx::DrawRecord& r) { return r.op == "text" && r.text == s; }));
    }
    // The colour and the anchor of a text drawn once.
    uint32_t text_colour(const std::string& s) const {
        const gfx::DrawRecord* r = text(s);
        return r ? r->argb : 0;
    }
    uint32_t colour(int32_t slot) const { return efb_colour_argb(u, slot); }
    static void name(EfbUnit& e, int k, const char* n) { std::snprintf(e.station_names[k], 32, "%s", n); }
};

}  // namespace perf_test
