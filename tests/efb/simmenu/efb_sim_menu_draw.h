// Unit 0 drawn on a recorded 447 x 591 surface at full brightness, with a mapped manager block whose image
// the module keeps and the unit's zeroed copy of it; the pointer nowhere near a button.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "efb/apps/simmenu/efb_failure_names.h"
#include "efb/efb_render.h"
#include "efb/efb_screen.h"
#include "efb/efb_units.h"
#include "links/shared_block_records.h"
#include "platform/gfx.h"

class EfbSimMenuDraw : public ::testing::Test {
protected:
    EfbUnit& u = g_efb_units[0];
    plat::gfx::Dc dc = nullptr;
    std::vector<plat::gfx::DrawRecord> records;
    std::vector<uint8_t> view = std::vector<uint8_t>(kManagerRecordSize + 1, 0);

    void SetUp() override {
        dc = plat::gfx::create_surface_dc(447, 591);
        plat::gfx::dc_start_recording(dc);
        u.screen_width = 447;
        u.screen_height = 591;
        u.brightness = 1.0;
        efb_unit_set_colours(&u);
        u.pointer_x = u.pointer_y = -50;
        g_manager_view = view.data();
        std::memset(u.manager_copy, 0, sizeof u.manager_copy);
        u.manager_copy_ptr = u.manager_copy;
        for (int32_t s = 0; s < kEfbFailureSlots; ++s) set_entry(s, 0, -1);
    }
    void TearDown() override {
        g_manager_view = nullptr;
        plat::gfx::delete_dc(dc);
    }

    void draw(int32_t page) {
        u.page_id = page;
        plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
        efb_draw_screen(g, 0);
        plat::gfx::graphics_delete(g);
        records = plat::gfx::dc_take_records(dc);
    }
    // The failure entry in the module's image.
    static void set_entry(int32_t slot, uint8_t armed, int32_t countdown) {
        uint8_t* e = g_manager_image + kEfbFailureEntries + kEfbFailureStride * size_t(slot);
        e[kEfbFailureArmed] = armed;
        std::memcpy(e + kEfbFailureCountdown, &countdown, sizeof countdown);
    }
    const plat::gfx::DrawRecord* text(const std::string& t) const {
        for (const plat::gfx::DrawRecord& r : records)
            if (r.op == "text" && r.text == t) return &r;
        return nullptr;
    }
    // The text drawn from x, when several share the words.
    const plat::gfx::DrawRecord* text_at(const std::string& t, float x) const {
        for (const plat::gfx::DrawRecord& r : records)
            if (r.op == "text" && r.text == t && r.points[0].x == x) return &r;
        return nullptr;
    }
    bool has_text(const std::string& t) const { return text(t) != nullptr; }
    // The colour of the fill of a rectangle whose top left is (x, y); 0 when none.
    uint32_t fill_at(float x, float y) const {
        uint32_t c = 0;
        for (const plat::gfx::DrawRecord& r : records)
            if (r.op == "fill_rectangle" && !r.points.empty() && r.points[0].x == x && r.points[0].y == y) c = r.argb;
        return c;
    }
    uint32_t colour(int32_t slot) const { return efb_colour_argb(u, slot); }
};
