// The drawing layer's font file reader on any file: a family or nothing; its texts drawn upright and turned at
// two sizes draw the same when drawn again in the other order, and nothing is left behind.
#include <vector>

#include "fuzz_support.h"
#include "platform/gfx.h"

namespace {

namespace gfx = plat::gfx;

struct Piece {
    float em, turn;
};
constexpr Piece kPieces[] = {{14.0f, 0.0f}, {31.0f, 23.0f}, {14.0f, 23.0f}, {31.0f, 0.0f}};

std::vector<uint32_t> draw(gfx::FontFamily family, const Piece& p) {
    gfx::Dc dc = gfx::create_surface_dc(96, 96);
    gfx::Graphics g = gfx::graphics_from_dc(dc);
    gfx::Brush white = gfx::brush_solid(0xFFFFFFFF);
    gfx::Font font = gfx::font_create(family, p.em);
    gfx::translate_transform(g, 48.0f, 48.0f);
    gfx::rotate_transform(g, p.turn);
    gfx::draw_string(g, "N 0123 ABC", font, 0.0f, 0.0f, gfx::kAlignCentre, white);
    gfx::measure_string(g, "W", font);
    gfx::graphics_delete(g);
    int32_t stride = 0;
    const uint32_t* px = gfx::dc_pixels(dc, &stride);
    std::vector<uint32_t> out(px, px + stride / 4 * gfx::dc_height(dc));
    gfx::font_delete(font);
    gfx::brush_delete(white);
    gfx::delete_dc(dc);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzz::scratch_dir() + "/font.ttf";
    fuzz::write_file(path, data, size);
    const int32_t live = gfx::live_object_count();
    if (gfx::FontFamily family = gfx::font_family_from_file(path.c_str())) {
        std::vector<std::vector<uint32_t>> first;
        for (const Piece& p : kPieces) first.push_back(draw(family, p));
        for (size_t i = std::size(kPieces); i-- > 0;) FUZZ_CHECK(draw(family, kPieces[i]) == first[i]);
        gfx::font_family_delete(family);
    }
    FUZZ_CHECK(gfx::live_object_count() == live);
    return 0;
}
