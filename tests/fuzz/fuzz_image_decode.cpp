// The picture decoder on any bytes (outside files: document pages, chart images): a picture within the size
// limits that draws, or nothing, and nothing left behind.
#include "fuzz_support.h"
#include "platform/gfx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace gfx = plat::gfx;
    const int32_t live = gfx::live_image_count();
    gfx::Image image = gfx::image_from_memory(data, size);
    if (image) {
        const int32_t w = gfx::image_width(image), h = gfx::image_height(image);
        FUZZ_CHECK(w > 0 && h > 0 && w <= gfx::kImageMaxSide && h <= gfx::kImageMaxSide);
        FUZZ_CHECK(int64_t(w) * h <= gfx::kImageMaxPixels);
        static gfx::Dc dc = gfx::create_surface_dc(16, 12);
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        FUZZ_CHECK(gfx::draw_image(g, image, 0, 0, 16, 12));
        gfx::graphics_delete(g);
        gfx::image_delete(image);
    }
    FUZZ_CHECK(gfx::live_image_count() == live);
    return 0;
}
