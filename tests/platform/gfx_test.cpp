/*
 * Checks the handle rules of contexts and bitmaps through the live object count, and the block
 * copies through the pixels they leave. Each object test reads the count first and compares
 * against that base, so objects alive beforehand do not matter. A bitmap belongs to whoever
 * created it and can be deleted only while no context has it selected, whereas a surface context
 * takes its pixels with it.
 */
#include <gtest/gtest.h>

#include "platform/gfx.h"

namespace {

using namespace plat::gfx;

TEST(GfxObjects, SelectAndDeleteKeepTheCountHonest) {
    int32_t base = live_object_count();
    Dc dc = create_compatible_dc(nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(live_object_count(), base + 2);   // the context and its 1x1 bitmap
    Object bitmap = create_compatible_bitmap(dc, 64, 32);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(live_object_count(), base + 3);

    // Selecting hands back what was selected before, here the context's own 1x1 bitmap. It is kept
    // so that it can be put back, which frees the other bitmap for deletion.
    Object stock = select_object(dc, bitmap);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(dc_width(dc), 64);
    EXPECT_EQ(dc_height(dc), 32);
    EXPECT_FALSE(delete_object(bitmap));        // still selected
    Dc other = create_compatible_dc(nullptr);
    EXPECT_EQ(select_object(other, bitmap), nullptr);   // one context at a time
    // Getting the bitmap back here also shows that the refused deletion and the refused second
    // selection left it selected.
    EXPECT_EQ(select_object(dc, stock), bitmap);
    EXPECT_EQ(dc_width(dc), 1);
    EXPECT_TRUE(delete_object(bitmap));
    EXPECT_TRUE(delete_dc(other));
    EXPECT_TRUE(delete_dc(dc));
    // Two contexts with their 1x1 bitmaps and the created bitmap made five objects; deleting a
    // context removes two, so none may remain.
    EXPECT_EQ(live_object_count(), base);
    EXPECT_FALSE(delete_dc(nullptr));
    EXPECT_FALSE(delete_object(nullptr));
    EXPECT_EQ(create_compatible_bitmap(nullptr, 0, 10), nullptr);
}

TEST(GfxObjects, DeletingAContextLeavesItsSelectedBitmapToItsOwner) {
    int32_t base = live_object_count();
    Dc dc = create_compatible_dc(nullptr);
    Object bitmap = create_compatible_bitmap(dc, 8, 8);
    select_object(dc, bitmap);
    EXPECT_TRUE(delete_dc(dc));
    // The context and its 1x1 bitmap are gone and only the selected bitmap is left. With its
    // context deleted it no longer counts as selected, so the deletion below succeeds.
    EXPECT_EQ(live_object_count(), base + 1);
    EXPECT_TRUE(delete_object(bitmap));
    EXPECT_EQ(live_object_count(), base);
}

TEST(GfxObjects, ASurfaceContextGoesWithItsSurface) {
    int32_t base = live_object_count();
    Dc element = create_surface_dc(700, 525);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(dc_width(element), 700);
    EXPECT_EQ(dc_height(element), 525);
    EXPECT_TRUE(fill_rect(element, 0, 0, 700, 525, 0xFF102030));
    int32_t stride = 0;
    uint32_t* px = dc_pixels(element, &stride);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(stride, 700 * 4);
    // The last pixel of the last row, which shows that the fill reached the far corner.
    EXPECT_EQ(px[524 * 700 + 699], 0xFF102030u);
    EXPECT_TRUE(delete_dc(element));
    EXPECT_EQ(live_object_count(), base);
    EXPECT_EQ(create_surface_dc(0, 10), nullptr);
    // A refused size must not leave a half-made object in the count.
    EXPECT_EQ(live_object_count(), base);
}

TEST(GfxObjects, BlitCopiesTheBlock) {
    Dc src = create_surface_dc(4, 4);
    Dc dst = create_surface_dc(4, 4);
    fill_rect(src, 0, 0, 4, 4, 0xFF00FF00);
    fill_rect(dst, 0, 0, 4, 4, 0xFF000000);
    EXPECT_TRUE(bit_blt(dst, 1, 1, 2, 2, src, 0, 0));
    int32_t stride = 0;
    uint32_t* px = dc_pixels(dst, &stride);
    EXPECT_EQ(px[0], 0xFF000000u);
    // The block covers columns and rows 1 to 2, so (1, 1) and (2, 2) are its corners, while (0, 0)
    // and (3, 3) lie just outside and stay black.
    EXPECT_EQ(px[1 * 4 + 1], 0xFF00FF00u);
    EXPECT_EQ(px[2 * 4 + 2], 0xFF00FF00u);
    EXPECT_EQ(px[3 * 4 + 3], 0xFF000000u);
    delete_dc(src);
    delete_dc(dst);
}

// The colour-keyed copy against a pixel-by-pixel model, with blocks hanging over every edge of both bitmaps.
TEST(GfxObjects, TransparentBltClipsToBothBitmaps) {
    constexpr int32_t kDw = 8, kDh = 6, kSw = 5, kSh = 4;
    constexpr uint32_t kKey = 0x102030;
    Dc src = create_surface_dc(kSw, kSh);
    Dc dst = create_surface_dc(kDw, kDh);
    int32_t ss = 0, ds = 0;
    uint32_t* s = dc_pixels(src, &ss);
    for (int32_t y = 0; y < kSh; ++y)
        for (int32_t x = 0; x < kSw; ++x) s[y * (ss / 4) + x] = (x + y) % 3 == 0 ? 0xFF000000u | kKey : 0xFF000000u | uint32_t(y * 16 + x + 1);
    struct Block {
        int32_t x, y, w, h, sx, sy;
    };
    // A cut on the source side must move the target too: with (1, 1) and source (-2, -3), the
    // first pixel read is (0, 0) and it belongs at (3, 4). Two blocks miss a bitmap entirely, one
    // starting at source column 5 and one at target column -9.
    const Block blocks[] = {{0, 0, 5, 4, 0, 0},   {-2, -1, 5, 4, 0, 0}, {6, 4, 5, 4, 0, 0},   {1, 1, 9, 9, -2, -3},
                            {2, 0, 4, 6, 3, 2},   {0, 0, 8, 6, 5, 0},   {-9, 0, 5, 4, 0, 0},  {3, 2, 2, 2, -1, -1}};
    for (const Block& b : blocks) {
        SCOPED_TRACE(::testing::Message() << b.x << " " << b.y << " " << b.w << " " << b.h << " " << b.sx << " " << b.sy);
        fill_rect(dst, 0, 0, kDw, kDh, 0xFFFFFFFF);
        uint32_t model[kDh][kDw];
        for (auto& row : model)
            for (uint32_t& p : row) p = 0xFFFFFFFFu;
        for (int32_t r = 0; r < b.h; ++r)
            for (int32_t c = 0; c < b.w; ++c) {
                int32_t dx = b.x + c, dy = b.y + r, sx = b.sx + c, sy = b.sy + r;
                // A pixel counts only if both its ends lie inside their bitmaps.
                if (dx < 0 || dy < 0 || dx >= kDw || dy >= kDh || sx < 0 || sy < 0 || sx >= kSw || sy >= kSh) continue;
                uint32_t px = s[sy * (ss / 4) + sx];
                if ((px & 0xFFFFFFu) != kKey) model[dy][dx] = px;
            }
        // Success is expected even when nothing is left to copy after clipping.
        ASSERT_TRUE(transparent_blt(dst, b.x, b.y, b.w, b.h, src, b.sx, b.sy, kKey));
        const uint32_t* d = dc_pixels(dst, &ds);
        for (int32_t y = 0; y < kDh; ++y)
            for (int32_t x = 0; x < kDw; ++x) ASSERT_EQ(d[y * (ds / 4) + x], model[y][x]) << x << ", " << y;
    }
    delete_dc(src);
    delete_dc(dst);
}

}  // namespace
