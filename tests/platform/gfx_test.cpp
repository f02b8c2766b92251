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

    Object stock = select_object(dc, bitmap);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(dc_width(dc), 64);
    EXPECT_EQ(dc_height(dc), 32);
    EXPECT_FALSE(delete_object(bitmap));        // still selected
    Dc other = create_compatible_dc(nullptr);
    EXPECT_EQ(select_object(other, bitmap), nullptr);   // one context at a time
    EXPECT_EQ(select_object(dc, stock), bitmap);
    EXPECT_EQ(dc_width(dc), 1);
    EXPECT_TRUE(delete_object(bitmap));
    EXPECT_TRUE(delete_dc(other));
    EXPECT_TRUE(delete_dc(dc));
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
    EXPECT_EQ(px[524 * 700 + 699], 0xFF102030u);
    EXPECT_TRUE(delete_dc(element));
    EXPECT_EQ(live_object_count(), base);
    EXPECT_EQ(create_surface_dc(0, 10), nullptr);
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
    EXPECT_EQ(px[1 * 4 + 1], 0xFF00FF00u);
    EXPECT_EQ(px[2 * 4 + 2], 0xFF00FF00u);
    EXPECT_EQ(px[3 * 4 + 3], 0xFF000000u);
    delete_dc(src);
    delete_dc(dst);
}

}  // namespace
