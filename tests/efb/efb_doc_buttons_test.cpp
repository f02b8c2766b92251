/*
 * Clicks the document page's buttons by number and checks the rotation, zoom, pan, paging and menu
 * state they leave in the unit. The picture buttons need a loaded picture, so a test calls picture
 * first, and TearDown deletes it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "efb/efb_test_util.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"
#include "support/efb_rig.h"

namespace {

class EfbDocButtons : public EfbRig {
protected:
    // The pointer is cleared before the base clean-up runs, so no deleted picture stays reachable.
    void TearDown() override {
        plat::gfx::image_delete(unit().doc_picture);
        unit().doc_picture = nullptr;
        EfbRig::TearDown();
    }
    // A failed ASSERT leaves just this helper; the calling test goes on.
    static void picture() {
        const std::vector<uint8_t> png = png_bytes(4, 4, 0xFF000000);
        unit().doc_picture = plat::gfx::image_from_memory(png.data(), png.size());
        ASSERT_NE(unit().doc_picture, nullptr);
    }
};

TEST_F(EfbDocButtons, RotationWrapsAndNeedsAPicture) {
    EfbUnit& u = unit();
    u.doc_rotation = 0;
    click(0, 922);
    EXPECT_EQ(u.doc_rotation, 0) << "no picture shown";
    picture();
    struct Case {
        // 921 adds 90 degrees and 922 takes 90 away, modulo 360: 270 + 90 gives 0, and 0 - 90
        // gives 270.
        int32_t from, button, to;
    } cases[] = {{0, 922, 270}, {270, 921, 0}, {90, 921, 180}, {180, 922, 90}};
    for (const Case& c : cases) {
        u.doc_rotation = c.from;
        u.doc_menu_open = 1;
        u.document_redraw = 0;
        click(0, c.button);
        EXPECT_EQ(u.doc_rotation, c.to) << c.from << " " << c.button;
        EXPECT_EQ(u.doc_menu_open, 0);
        EXPECT_EQ(u.document_redraw, 1);
    }
    u.doc_rotation = 0;
    for (int i = 0; i < 4; ++i) click(0, 921);
    EXPECT_EQ(u.doc_rotation, 0) << "four turns come round";
}

TEST_F(EfbDocButtons, ZoomResetsAndPaging) {
    EfbUnit& u = unit();
    picture();
    u.doc_fit_page_zoom = 0.5;
    u.doc_fit_width_zoom = 0.8;
    struct Case {
        int32_t button;
        // 923 and 925 take the fit-page zoom, 924 the fit-width zoom.
        double zoom;
    } cases[] = {{923, 0.5}, {924, 0.8}, {925, 0.5}};
    for (const Case& c : cases) {
        u.doc_zoom = 2.0;
        u.doc_pan_x = u.doc_pan_y = 30;
        click(0, c.button);
        EXPECT_EQ(u.doc_zoom, c.zoom) << c.button;
        EXPECT_EQ(u.doc_pan_x, 0);
        EXPECT_EQ(u.doc_pan_y, 0);
    }
    // Scope paging clears the drawn rows' numbers; hit paging stays inside its pages.
    EfbDocument doc{};
    doc.scope_row = 3;
    u.doc_list = &doc;
    u.doc_scope_pages = 2;
    u.doc_scope_page = 1;
    click(0, 881);
    EXPECT_EQ(u.doc_scope_page, 2);
    EXPECT_EQ(doc.scope_row, 0);
    // Already on page 2 of 2, so the page stays.
    click(0, 883);
    EXPECT_EQ(u.doc_scope_page, 2);
    // doc is a local, so the unit must let go of it before the test ends.
    u.doc_list = nullptr;
    u.doc_hit_pages = 2;
    u.doc_hit_page = 1;
    // 903 on the first page stays there; 906 reaches page 2, and 904 does not pass it.
    click(0, 903);
    EXPECT_EQ(u.doc_hit_page, 1);
    click(0, 906);
    EXPECT_EQ(u.doc_hit_page, 2);
    click(0, 904);
    EXPECT_EQ(u.doc_hit_page, 2);
    click(0, 876);
    EXPECT_EQ(u.doc_search_mode, 1);
    u.doc_menu_open = 0;
    click(0, 795);
    EXPECT_EQ(u.doc_menu_open, 1);
    click(0, 0);
    EXPECT_EQ(u.doc_menu_open, 0);
}

}  // namespace
