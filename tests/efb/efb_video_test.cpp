/*
 * Draws the EFB's VIDEO page off screen and checks its camera pictures, frames, captions and touch
 * areas. Each camera gets a solid colour of its own, so one pixel tells which camera was copied to
 * a place. A draw goes into the unit's back surface while it is being recorded; the tests then
 * read the pixels there or the records of the latest draw. The unit and the image table are
 * globals, so the fixture fills them before each test and releases the surfaces and images after
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "efb/apps/video/efb_video.h"
#include "efb/efb.h"
#include "efb/efb_render.h"
#include "efb/efb_screen.h"
#include "efb/efb_units.h"
#include "efb_test_util.h"
#include "frame/graphics_state.h"
#include "platform/gfx.h"

namespace {

namespace gfx = plat::gfx;

// Opaque ARGB values, indexed by camera number. They differ from one another and from the dark
// green of the frames, so no check can match the wrong picture.
constexpr uint32_t kCameraColours[kEfbCameraCount] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};

// Unit 0 on a screen of twice the design size with its surfaces made, the three camera pictures in solid
// colours, the VIDEO page shown.
class EfbVideo : public ::testing::Test {
protected:
    EfbUnit& u = g_efb_units[0];
    gfx::Dc screen = nullptr;
    std::vector<gfx::DrawRecord> records;

    void SetUp() override {
        g_graphics_started = 1;
        // The design size is 447 x 591. At twice that, pixel() and the recorded copies count in
        // device pixels, while pointer_x and pointer_y stay in design units.
        screen = gfx::create_surface_dc(894, 1182);
        u.screen_dc = screen;
        u.screen_width = 894;
        u.screen_height = 1182;
        u.brightness = 1.0;
        efb_unit_set_colours(&u);
        efb_unit_create_surfaces(&u);
        // A fatal failure here ends SetUp and skips the test's body, but TearDown still runs.
        ASSERT_TRUE(u.surfaces_ready);
        for (int i = 0; i < kEfbCameraCount; ++i) {
            const std::vector<uint8_t> png = png_bytes(40, 30, kCameraColours[i]);
            g_efb_images[i] = gfx::image_from_memory(png.data(), png.size());
            ASSERT_NE(g_efb_images[i], nullptr);
        }
        u.page_id = kEfbPageVideo;
        // The pointer starts off the page, so no button is hot until a test moves it.
        u.pointer_x = u.pointer_y = -50;
    }
    void TearDown() override {
        // Taken by reference, so the shared table itself is set to null and keeps no deleted image
        // for a later test.
        for (gfx::Image& image : g_efb_images) {
            gfx::image_delete(image);
            image = nullptr;
        }
        efb_unit_delete_surfaces(&u);
        gfx::delete_dc(screen);
    }
    void draw() {
        // Recording has to start before the page is drawn. The records taken at the end replace
        // those of the draw before, so has_text() and blits() speak of the latest draw only.
        gfx::dc_start_recording(u.back_surface.dc);
        gfx::Graphics g = gfx::graphics_from_dc(u.back_surface.dc);
        efb_draw_screen(g, 0);
        gfx::graphics_delete(g);
        records = gfx::dc_take_records(u.back_surface.dc);
    }
    uint32_t pixel(int x, int y) const { return gfx::dc_pixel(u.back_surface.dc, x, y); }
    bool has_text(const std::string& text) const {
        return std::any_of(records.begin(), records.end(), [&](const gfx::DrawRecord& r) { return r.text == text; });
    }
    // Each pair holds a copy's top left and bottom right corners, in drawing order.
    std::vector<std::pair<gfx::PointF, gfx::PointF>> blits() const {
        std::vector<std::pair<gfx::PointF, gfx::PointF>> out;
        for (const gfx::DrawRecord& r : records)
            if (r.op == "bit_blt") out.push_back({r.points[0], r.points[1]});
        return out;
    }
};

TEST_F(EfbVideo, AThumbnailTouchedBecomesTheLargePictureFramedAndNamed) {
    // The button's offset from the first thumbnail is the camera's number.
    efb_click_video_buttons(&u, kEfbVideoFirstButton + 2);
    EXPECT_EQ(u.video_source, 2);
    draw();
    // Copies in device pixels, each coordinate rounded: the main picture and thumbnail 1 as they land at twice
    // the design size.
    const auto b = blits();
    // The large picture is copied first and the three thumbnails follow, so b[2] is thumbnail 1.
    // Its left edge is 2 * (20 + 139) = 318.
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].first.x, 40);
    EXPECT_EQ(b[0].first.y, 60);
    EXPECT_EQ(b[0].second.x - b[0].first.x, 814);
    EXPECT_EQ(b[0].second.y - b[0].first.y, 610);
    EXPECT_EQ(b[2].first.x, 318);
    EXPECT_EQ(b[2].first.y, 868);
    EXPECT_EQ(b[2].second.x - b[2].first.x, 258);
    EXPECT_EQ(b[2].second.y - b[2].first.y, 194);
    // The chosen camera in the large picture, each camera in its thumbnail.
    EXPECT_EQ(pixel(447, 335), kCameraColours[2]);
    for (int j = 0; j < kEfbCameraCount; ++j) EXPECT_EQ(pixel(2 * (84 + 139 * j), 964), kCameraColours[j]) << j;
    // Dark green frames round the large picture and thumbnail 2 only.
    const uint32_t dark_green = efb_colour_argb(u, kEfbDarkGreen);
    // The frame covers the picture's edge, so it is probed at the left edge itself: x 40 for the
    // large picture, 2 * (20 + 2 * 139) for thumbnail 2.
    EXPECT_EQ(pixel(40, 335), dark_green);
    EXPECT_EQ(pixel(2 * (20 + 278), 964), dark_green);
    EXPECT_NE(pixel(2 * (20 + 139), 964), dark_green);
    EXPECT_TRUE(has_text("VIDEO SURVEILLANCE"));
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const gfx::DrawRecord& r) { return r.text == "DOOR #1 RIGHT"; }),
              2);   // under the large picture and under its thumbnail
}

TEST_F(EfbVideo, ThumbnailsAreHotOverTheirInclusiveBoxesOnly) {
    struct Case {
        double x, y;
        int32_t hot;
    };
    // The boxes begin at x 20, 159 and 298, are 129 wide and run from y 434 to 531, edges
    // included: 149 is still on the first and 150 in the gap, while 433.5 is just above.
    for (const Case c : {Case{149, 531, 792}, Case{150, 531, 0}, Case{159, 434, 793}, Case{427, 531, 794}, Case{428, 500, 0},
                         Case{300, 533, 0}, Case{20, 433.5, 0}}) {
        u.pointer_x = c.x;
        u.pointer_y = c.y;
        draw();
        EXPECT_EQ(u.hot_button, c.hot) << c.x << ", " << c.y;
        // The OR is 0 only if all three states are 0, so hovering makes a thumbnail hot without
        // changing its state.
        EXPECT_EQ(u.button_state[792] | u.button_state[793] | u.button_state[794], 0);
    }
}

TEST_F(EfbVideo, PicturesFollowTheBrightnessAndMissingOnesLeaveTheFrames) {
    u.brightness = 0.5;
    efb_draw_video_pictures(&u);
    // Brightness becomes the picture's alpha: 0.5 * 255 is 127.5, and the tolerance of 2 leaves
    // room for rounding.
    const uint32_t half = gfx::dc_pixel(u.camera_surfaces[0].dc, 100, 80);
    EXPECT_NEAR(double(half >> 24), 128, 2) << std::hex << half;
    // A camera beyond the three: no name, no thumbnail framed, nothing drawn into the main surface.
    u.video_source = 7;
    // A marker colour: if it survives the call below, nothing was drawn over it.
    gfx::fill_rect(u.video_surface.dc, 0, 0, 10, 10, 0xFF123456);
    efb_draw_video_picture(&u);
    EXPECT_EQ(gfx::dc_pixel(u.video_surface.dc, 5, 5), 0xFF123456u);
    draw();
    for (const char* name : {"DOOR #1 LEFT", "IDENTIFICATION", "DOOR #1 RIGHT"})
        EXPECT_EQ(std::count_if(records.begin(), records.end(),
                                [&](const gfx::DrawRecord& r) { return r.text == name; }),
                  1)
            << name;   // the thumbnails' captions only
    const uint32_t dark_green = efb_colour_argb(u, kEfbDarkGreen);
    for (int j = 0; j < kEfbCameraCount; ++j) EXPECT_NE(pixel(2 * (20 + 139 * j), 964), dark_green) << j;
    // Without surfaces nothing is copied, and the page still draws its texts.
    efb_unit_delete_surfaces(&u);
    // The unit's back surface went with the others, so draw() cannot serve here and the page goes
    // to a surface of the test's own.
    gfx::Dc back = gfx::create_surface_dc(894, 1182);
    gfx::dc_start_recording(back);
    gfx::Graphics g = gfx::graphics_from_dc(back);
    efb_draw_screen(g, 0);
    gfx::graphics_delete(g);
    records = gfx::dc_take_records(back);
    gfx::delete_dc(back);
    EXPECT_TRUE(blits().empty());
    EXPECT_TRUE(has_text("VIDEO SURVEILLANCE"));
}

}  // namespace
