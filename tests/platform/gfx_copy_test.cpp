#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/gfx.h"

using namespace plat::gfx;

namespace gfx_copy_test {

namespace {

constexpr int32_t kW = 23, kH = 17;   // widths that are not a multiple of four leave tails after the fours

// Every pixel its own value, some of them the key colour (in any alpha).
Dc numbered(int32_t w, int32_t h, uint32_t salt, uint32_t key) {
    Dc dc = create_surface_dc(w, h);
    fill_rect(dc, 0, 0, 1, 1, 0xFF000000u);   // cairo takes a bitmap nothing has drawn on as clear
    int32_t stride = 0;
    uint32_t* p = dc_pixels(dc, &stride);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t v = (uint32_t(y) * 131u + uint32_t(x) * 7u + salt) * 2654435761u;
            p[size_t(y) * (stride / 4) + x] = (x / 3 + y) % 3 == 0 ? 0xFF000000u | key : v | 0xFF000000u;
        }
    return dc;
}

std::vector<uint32_t> all(Dc dc) {
    std::vector<uint32_t> out;
    for (int32_t y = 0; y < dc_height(dc); ++y)
        for (int32_t x = 0; x < dc_width(dc); ++x) out.push_back(dc_pixel(dc, x, y));
    return out;
}

struct Block {
    const char* name;
    int32_t x, y, w, h, sx, sy;
};
const Block kBlocks[] = {
    {"whole", 0, 0, kW, kH, 0, 0},
    {"shifted inside", 3, 2, 13, 9, 5, 4},
    {"over the destination's edges", -4, -3, kW + 9, kH + 7, 0, 0},
    {"beyond the source", 2, 1, 19, 14, 10, 8},
    {"from before the source", 5, 4, 10, 9, -3, -2},
    {"outside the destination", kW + 2, 0, 5, 5, 0, 0},
};

}  // namespace

// The copy with the key left out: each destination pixel the source's unless the source's colour is the key,
// pixel by pixel as the blocks land.
TEST(GfxCopy, TransparentCopyKeepsTheDestinationUnderTheKey) {
    constexpr uint32_t kKey = 0x102030u;
    for (const Block& b : kBlocks) {
        SCOPED_TRACE(b.name);
        Dc src = numbered(kW - 2, kH - 1, 1, kKey), dst = numbered(kW, kH, 2, 0x405060u);
        std::vector<uint32_t> want = all(dst);
        for (int32_t y = 0; y < b.h; ++y)
            for (int32_t x = 0; x < b.w; ++x) {
                const int32_t dx = b.x + x, dy = b.y + y, sx = b.sx + x, sy = b.sy + y;
                if (dx < 0 || dy < 0 || dx >= kW || dy >= kH || sx < 0 || sy < 0 || sx >= kW - 2 || sy >= kH - 1)
                    continue;
                const uint32_t p = dc_pixel(src, sx, sy);
                if ((p & 0xFFFFFFu) != kKey) want[size_t(dy) * kW + dx] = p;
            }
        ASSERT_TRUE(transparent_blt(dst, b.x, b.y, b.w, b.h, src, b.sx, b.sy, kKey));
        EXPECT_EQ(all(dst), want);
        delete_dc(src);
        delete_dc(dst);
    }
}

// The plain copy: the source's pixels where it has them, cleared where the block reaches past it.
TEST(GfxCopy, CopyTakesTheSourceAndClearsBeyondIt) {
    for (const Block& b : kBlocks) {
        SCOPED_TRACE(b.name);
        Dc src = numbered(kW - 2, kH - 1, 3, 0), dst = numbered(kW, kH, 4, 0);
        std::vector<uint32_t> want = all(dst);
        for (int32_t y = 0; y < b.h; ++y)
            for (int32_t x = 0; x < b.w; ++x) {
                const int32_t dx = b.x + x, dy = b.y + y, sx = b.sx + x, sy = b.sy + y;
                if (dx < 0 || dy < 0 || dx >= kW || dy >= kH) continue;
                const bool inside = sx >= 0 && sy >= 0 && sx < kW - 2 && sy < kH - 1;
                want[size_t(dy) * kW + dx] = inside ? dc_pixel(src, sx, sy) : 0u;
            }
        ASSERT_TRUE(bit_blt(dst, b.x, b.y, b.w, b.h, src, b.sx, b.sy));
        EXPECT_EQ(all(dst), want);
        delete_dc(src);
        delete_dc(dst);
    }
}

}  // namespace gfx_copy_test
