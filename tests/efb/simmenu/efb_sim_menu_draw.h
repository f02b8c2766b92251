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
#include "efb/efb_test_util.h"
#include "efb/efb_units.h"
#include "links/shared_block_records.h"
#include "platform/gfx.h"

class EfbSimMenuDraw : public EfbRecordedTest {
protected:
    std::vector<uint8_t> view = std::vector<uint8_t>(kManagerRecordSize + 1, 0);

    void SetUp() override {
        EfbRecordedTest::SetUp();
        g_manager_view = view.data();
        std::memset(u.manager_copy, 0, sizeof u.manager_copy);
        u.manager_copy_ptr = u.manager_copy;
        for (int32_t s = 0; s < kEfbFailureSlots; ++s) set_entry(s, 0, -1);
    }
    void TearDown() override {
        g_manager_view = nullptr;
        EfbRecordedTest::TearDown();
    }

    void draw(int32_t page) {
        u.page_id = page;
        EfbRecordedTest::draw();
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
    // The colour of the fill of a rectangle whose top left is (x, y); 0 when none.
    uint32_t fill_at(float x, float y) const {
        uint32_t c = 0;
        for (const plat::gfx::DrawRecord& r : records)
            if (r.op == "fill_rectangle" && !r.points.empty() && r.points[0].x == x && r.points[0].y == y) c = r.argb;
        return c;
    }
    uint32_t colour(int32_t slot) const { return efb_colour_argb(u, slot); }
};
