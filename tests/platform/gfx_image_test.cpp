/*
 * Decodes pictures from memory and from files, draws them into an 8 x 4 surface and checks single
 * pixels read back from it. Valid PNG bytes come from the drawing layer's own writer and JPEG
 * bytes from the fixture directory; damaged or oversized inputs are cut or patched from those same
 * bytes. The fixture sets up the surface and a scratch directory before a test and compares the
 * count of live images after it, so a test has to delete each image it gets.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gfx.h"

namespace {

namespace gfx = plat::gfx;

using Bytes = std::vector<uint8_t>;

const std::string kImages = std::string(JEXA_SOURCE_DIR) + "/tests/fixtures/images/";

// A file that cannot be opened gives an empty vector and no error, so a missing fixture shows up
// only in the checks on its bytes or on the decoded image.
Bytes read_bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

struct Rgb {
    int r, g, b;
};
// The shifts bind tighter than the mask, and alpha is dropped: 0xff800000 gives {128, 0, 0}.
Rgb rgb_of(uint32_t argb) { return {int(argb >> 16 & 0xff), int(argb >> 8 & 0xff), int(argb & 0xff)}; }

void expect_near(uint32_t argb, Rgb want, int tolerance, const char* where) {
    const Rgb got = rgb_of(argb);
    EXPECT_NEAR(got.r, want.r, tolerance) << where;
    EXPECT_NEAR(got.g, want.g, tolerance) << where;
    EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

// A black 8 x 4 target: pictures drawn into it are read back by their pixels.
class ImageTest : public ::testing::Test {
protected:
    gfx::Dc dc = nullptr;
    gfx::Graphics g = nullptr;
    int32_t live_images = 0;
    std::string dir;
    void SetUp() override {
        // Taken before the test makes any image, so the check in TearDown counts only what the
        // test itself left alive.
        live_images = gfx::live_image_count();
        dc = gfx::create_surface_dc(8, 4);
        g = gfx::graphics_from_dc(dc);
        ASSERT_TRUE(gfx::graphics_clear(g, 0xff000000));
        // mkdtemp writes the name it chose over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char tmpl[] = "/tmp/jexa_image_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        gfx::graphics_delete(g);
        gfx::delete_dc(dc);
        std::filesystem::remove_all(dir);
        EXPECT_EQ(gfx::live_image_count(), live_images);
    }
    // A PNG of the drawing layer's own writer: left half red, right half blue, `w` x `h`.
    Bytes made_png(int32_t w, int32_t h) {
        // An odd width gives its extra column to blue: 5 wide is 2 red and 3 blue. Each call
        // overwrites the same file, but the bytes are returned in memory, so earlier results stay
        // valid.
        gfx::Dc src = gfx::create_surface_dc(w, h);
        gfx::fill_rect(src, 0, 0, w / 2, h, 0xffff0000);
        gfx::fill_rect(src, w / 2, 0, w - w / 2, h, 0xff0000ff);
        const std::string path = dir + "/made.png";
        EXPECT_TRUE(gfx::write_png(src, path.c_str()));
        gfx::delete_dc(src);
        return read_bytes(path);
    }
};

TEST_F(ImageTest, PngAndJpegDecodeToTheirSizeAndColours) {
    struct Case {
        const char* name;
        Bytes bytes;
        int32_t w, h;
        Rgb left, right;
        int tolerance;
    };
    const Rgb red{255, 0, 0}, blue{0, 0, 255};
    // The PNG has to come back exactly; the JPEGs are lossy and get a tolerance per channel.
    const Case cases[] = {
        {"png", made_png(6, 4), 6, 4, red, blue, 0},
        {"jpeg", read_bytes(kImages + "rgb_32x16.jpg"), 32, 16, red, blue, 24},
        {"progressive jpeg", read_bytes(kImages + "progressive_32x16.jpg"), 32, 16, red, blue, 24},
        {"grey jpeg", read_bytes(kImages + "gray_32x16.jpg"), 32, 16, {50, 50, 50}, {200, 200, 200}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gfx::Image image = gfx::image_from_memory(c.bytes.data(), c.bytes.size());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(gfx::image_width(image), c.w);
        EXPECT_EQ(gfx::image_height(image), c.h);
        ASSERT_TRUE(gfx::draw_image(g, image, 0, 0, 8, 4));
        // Columns 1 and 6 lie well away from the colour edge in the middle, so smoothing while
        // scaling does not mix the halves. For the 6 wide PNG their centres fall at 1.1 and 4.9 in
        // the picture, with the edge at 3.
        expect_near(gfx::dc_pixel(dc, 1, 2), c.left, c.tolerance, "left");
        expect_near(gfx::dc_pixel(dc, 6, 2), c.right, c.tolerance, "right");
        // expect_near ignores alpha, so opacity is checked separately.
        EXPECT_EQ(gfx::dc_pixel(dc, 1, 2) >> 24, 0xffu);
        gfx::image_delete(image);
    }
}

// What is no picture, a damaged one, or one beyond the size limits gives null.
TEST_F(ImageTest, UndecodableOrOversizedBytesGiveNull) {
    const Bytes png = made_png(6, 4), jpeg = read_bytes(kImages + "rgb_32x16.jpg");
    // These sizes keep the cuts below inside the vectors.
    ASSERT_GT(png.size(), 40u);
    ASSERT_GT(jpeg.size(), 200u);
    // The JPEG's frame header (SOF0): marker, length, precision, then height and width.
    Bytes huge_jpeg = jpeg;
    // Starts behind the two bytes of the start marker. The bound keeps all offsets patched below,
    // up to sof + 8, in range; if no header is found the loop ends with sof + 9 at the size and
    // the assertion stops the test.
    size_t sof = 2;
    while (sof + 9 < huge_jpeg.size() && !(huge_jpeg[sof] == 0xff && huge_jpeg[sof + 1] == 0xc0)) ++sof;
    ASSERT_LT(sof + 9, huge_jpeg.size());
    // High byte first: 0x4e * 256 + 0x20 = 20000. Only the header changes; the compressed data
    // still belongs to the small picture.
    huge_jpeg[sof + 5] = 0x4e, huge_jpeg[sof + 6] = 0x20;   // height 20000
    Bytes wide_jpeg = jpeg;
    wide_jpeg[sof + 7] = 0xff, wide_jpeg[sof + 8] = 0xff;   // width 65535
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"png signature only", Bytes(png.begin(), png.begin() + 8)},
        {"png cut in its data", Bytes(png.begin(), png.end() - 20)},
        {"jpeg start only", Bytes{0xff, 0xd8, 0xff}},
        {"jpeg cut in its header", Bytes(jpeg.begin(), jpeg.begin() + 100)},
        {"jpeg 20000 rows", huge_jpeg},
        {"jpeg 65535 columns", wide_jpeg},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gfx::image_from_memory(c.bytes.data(), c.bytes.size()), nullptr) << c.name;
    // A null pointer with a length that is not zero, unlike the empty case above.
    EXPECT_EQ(gfx::image_from_memory(nullptr, 10), nullptr);
}

TEST_F(ImageTest, FileIsFoundByItsWindowsPath) {
    const std::string path = dir + "/Pages";
    std::filesystem::create_directories(path);
    std::filesystem::copy_file(kImages + "rgb_32x16.jpg", path + "/Page1.JPG");
    // Both the separators and the letter case differ from the file on disk, Pages/Page1.JPG, so
    // the lookup has to bridge both.
    gfx::Image image = gfx::image_from_file((dir + "\\pages\\page1.jpg").c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(gfx::image_width(image), 32);
    gfx::image_delete(image);
    EXPECT_EQ(gfx::image_from_file((dir + "\\pages\\page2.jpg").c_str()), nullptr);
    EXPECT_EQ(gfx::image_from_file(""), nullptr);
}

// Drawing goes through the world transform and the clip; a part of the picture fills the box, what lies
// beyond the picture stays undrawn, and the opacity scales the colour over black.
TEST_F(ImageTest, DrawingFollowsTransformClipPartAndOpacity) {
    const Bytes bytes = made_png(16, 8);
    gfx::Image image = gfx::image_from_memory(bytes.data(), bytes.size());
    ASSERT_NE(image, nullptr);
    const uint32_t black = 0xff000000, red = 0xffff0000, blue = 0xff0000ff;
    struct Case {
        const char* name;
        // Null leaves the new graphics without transform or clip.
        void (*setup)(gfx::Graphics);
        float x, y, w, h, sx, sy, sw, sh, alpha;
        uint32_t left, right;
    };
    // Where the part starts at -8 and is 16 wide, each target pixel covers two picture columns:
    // pixel 1 takes -6 to -4, outside the picture, and stays black, while pixel 6 takes 4 to 6,
    // which is red.
    const Case cases[] = {
        {"whole", nullptr, 0, 0, 8, 4, 0, 0, 16, 8, 1, red, blue},
        {"scaled by the world", [](gfx::Graphics gr) { gfx::scale_transform(gr, 2, 2); }, 0, 0, 4, 2, 0, 0, 16, 8, 1,
         red, blue},
        {"clipped to the left half", [](gfx::Graphics gr) { gfx::set_clip_rect(gr, 0, 0, 4, 4); }, 0, 0, 8, 4, 0, 0,
         16, 8, 1, red, black},
        {"right half of the picture", nullptr, 0, 0, 8, 4, 8, 0, 8, 8, 1, blue, blue},
        {"part beyond the picture's left", nullptr, 0, 0, 8, 4, -8, 0, 16, 8, 1, black, red},
        {"half opaque", nullptr, 0, 0, 8, 4, 0, 0, 16, 8, 0.5f, 0xff800000, 0xff000080},
        {"opacity above one", nullptr, 0, 0, 8, 4, 0, 0, 16, 8, 3.0f, red, blue},
        {"transparent", nullptr, 0, 0, 8, 4, 0, 0, 16, 8, 0.0f, black, black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new graphics for each case keeps one case's scale or clip out of the next; it is
        // cleared before setup narrows anything.
        gfx::Graphics gr = gfx::graphics_from_dc(dc);
        gfx::graphics_clear(gr, black);
        if (c.setup) c.setup(gr);
        // Opacity 0 leaves no mark but still has to return true; false is for the unusable
        // arguments tried after the loop.
        EXPECT_TRUE(gfx::draw_image_part(gr, image, c.x, c.y, c.w, c.h, c.sx, c.sy, c.sw, c.sh, c.alpha));
        gfx::graphics_delete(gr);
        // Half of 255 is 127.5, so a tolerance of 1 accepts rounding either way.
        expect_near(gfx::dc_pixel(dc, 1, 1), rgb_of(c.left), 1, "left");
        expect_near(gfx::dc_pixel(dc, 6, 2), rgb_of(c.right), 1, "right");
    }
    const float nan = std::nanf("");
    EXPECT_FALSE(gfx::draw_image(nullptr, image, 0, 0, 8, 4));
    EXPECT_FALSE(gfx::draw_image(g, nullptr, 0, 0, 8, 4));
    EXPECT_FALSE(gfx::draw_image(g, image, 0, 0, 0, 4));
    EXPECT_FALSE(gfx::draw_image(g, image, nan, 0, 8, 4));
    EXPECT_FALSE(gfx::draw_image_part(g, image, 0, 0, 8, 4, 0, 0, 0, 8, 1));
    EXPECT_FALSE(gfx::draw_image_part(g, image, 0, 0, 8, 4, 0, 0, 16, 8, nan));
    gfx::image_delete(image);
}

}  // namespace
