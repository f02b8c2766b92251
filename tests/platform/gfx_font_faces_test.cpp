// A font file's face reads the file's bytes, read once, on a driver that keeps a size it already has. What its
// texts draw must not depend on the thread, on the order of the sizes and turns that came before, or on the
// file still being there.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx.h"

using namespace plat::gfx;

namespace gfx_font_faces_test {

namespace {

const std::string kFontDir =
    std::string(JEXA_SOURCE_DIR) + "/data/Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Fonts";

// One text: its size, and the turn and scale of the transform it is drawn under.
struct Piece {
    float em, turn, scale;
    const char* text;
};
// Sizes that alternate, turns that come back and ones that do not, and scales that change the size the face
// is set to without changing the font's.
const Piece kPieces[] = {
    {14.0f, 0.0f, 1.0f, "HDG 123"}, {30.0f, 17.0f, 1.0f, "33"},  {14.0f, 17.0f, 1.0f, "N"},
    {9.5f, 0.0f, 1.5f, "FL350"},    {14.0f, 0.0f, 1.0f, "HDG 123"}, {30.0f, -63.5f, 1.0f, "12"},
    {14.0f, 17.0f, 1.0f, "N"},      {9.5f, 181.0f, 2.0f, "W"},   {30.0f, 17.0f, 1.0f, "33"},
};

using Picture = std::vector<uint32_t>;

Picture draw_piece(Font font, const Piece& p) {
    Dc dc = create_surface_dc(160, 160);
    Graphics g = graphics_from_dc(dc);
    Brush white = brush_solid(0xFFFFFFFF);
    graphics_clear(g, 0);
    translate_transform(g, 80.0f, 80.0f);
    rotate_transform(g, p.turn);
    scale_transform(g, p.scale, p.scale);
    EXPECT_TRUE(draw_string(g, p.text, font, 0.0f, 0.0f, kAlignCentre, white));
    graphics_delete(g);
    int32_t stride = 0;
    const uint32_t* px = dc_pixels(dc, &stride);
    Picture out(px, px + stride / 4 * dc_height(dc));
    brush_delete(white);
    delete_dc(dc);
    return out;
}

// Each piece drawn in the order given, one font per size.
std::vector<Picture> draw_all(FontFamily family, const std::vector<int>& order) {
    std::vector<Picture> out(std::size(kPieces));
    std::vector<Font> fonts;
    for (int i : order) {
        fonts.push_back(font_create(family, kPieces[i].em));
        out[size_t(i)] = draw_piece(fonts.back(), kPieces[i]);
    }
    for (Font f : fonts) font_delete(f);
    return out;
}

bool inked(const Picture& p) {
    for (uint32_t v : p)
        if (v >> 24) return true;
    return false;
}

}  // namespace

TEST(GfxFontFaces, TextsDrawAlikeOnEveryThreadInAnyOrder) {
    FontFamily family = font_family_from_file((kFontDir + "/Jexa737VIZ_HUD_1.ttf").c_str());
    ASSERT_NE(family, nullptr);
    std::vector<int> forward, backward;
    for (int i = 0; i < int(std::size(kPieces)); ++i) forward.push_back(i), backward.insert(backward.begin(), i);
    const std::vector<Picture> reference = draw_all(family, forward);
    for (const Picture& p : reference) EXPECT_TRUE(inked(p));
    // The same text at the same size and turn draws the same whatever came between; another size does not.
    EXPECT_EQ(reference[0], reference[4]);
    EXPECT_EQ(reference[2], reference[6]);
    EXPECT_EQ(reference[1], reference[8]);
    Font larger = font_create(family, 15.0f);
    EXPECT_NE(draw_piece(larger, Piece{15.0f, 0.0f, 1.0f, "HDG 123"}), reference[0]);
    font_delete(larger);

    EXPECT_EQ(draw_all(family, backward), reference);
    // Threads drawing at once, each in its own order, over and over.
    std::vector<std::vector<Picture>> got(3);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < got.size(); ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 8; ++round) got[t] = draw_all(family, (t + round) % 2 ? backward : forward);
        });
    for (std::thread& t : threads) t.join();
    for (const std::vector<Picture>& g : got) EXPECT_EQ(g, reference);
    font_family_delete(family);
}

TEST(GfxFontFaces, AFamilyKeepsItsFileAfterTheFileIsGone) {
    const std::string dir = std::string(JEXA_BINARY_DIR) + "/test_out/gfx_font_faces";
    std::filesystem::create_directories(dir);
    const std::string copy = dir + "/DU.ttf";
    std::filesystem::copy_file(kFontDir + "/Jexa737VIZ_DU.ttf", copy, std::filesystem::copy_options::overwrite_existing);
    FontFamily family = font_family_from_file(copy.c_str());
    ASSERT_NE(family, nullptr);
    FontFamily original = font_family_from_file((kFontDir + "/Jexa737VIZ_DU.ttf").c_str());
    ASSERT_NE(original, nullptr);
    const std::vector<Picture> want = draw_all(original, {0, 1, 2});
    // Cut down to nothing, and then removed: a thread that first draws with the family now still has all of it.
    std::filesystem::resize_file(copy, 0);
    std::filesystem::remove(copy);
    std::vector<Picture> got;
    std::thread([&] { got = draw_all(family, {0, 1, 2}); }).join();
    EXPECT_EQ(got, want);
    EXPECT_EQ(draw_all(family, {0, 1, 2}), want);
    font_family_delete(family);
    font_family_delete(original);
}

}  // namespace gfx_font_faces_test
