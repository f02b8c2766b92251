/*
 * Paints random 3 x 3 dots on transparent tiles and turns each tile into a tiling brush. The
 * positions are drawn in dot_texture_init, not at build time, and are shared by the textures of
 * the same density, so a rebuild in a new colour keeps the pattern. dot_textures_match_palette
 * compares stored colour and kind with the unit's palette and calls glass_texture_build only for
 * textures that differ.
 */
#include "displays/dot_textures.h"
#include "base/load_values.h"

#include "frame/graphics_state.h"
#include "platform/win.h"

DotTexture g_dot_textures[kDotKinds][2];
int16_t g_dot_positions_low[kLowDensityDots][2];
int16_t g_dot_positions_high[kHighDensityDots][2];

namespace {

struct KindRow {
    bool high_density;
    int32_t palette_entry;
};
// Indexed by kind - 1: kind 5 reads {true, 16}, so it gets 1500 dots on a 150 x 150 tile in
// palette entry 16.
constexpr KindRow kKinds[kDotKinds] = {{false, 18}, {true, 18}, {false, 17}, {true, 17}, {true, 16}, {false, 19}};

// Constructed at load and released at unload, like the module's other static objects.
struct DotTextureLifetime {
    DotTextureLifetime() {
        for (int k = 0; k < kDotKinds; ++k)
            for (DotTexture& t : g_dot_textures[k]) {
                // Each init call refills both shared tables, so after this loop they hold the last
                // of twelve fills. Init leaves the kind alone, hence the assignment after it.
                dot_texture_init(&t);
                t.kind = k + 1;
            }
    }
    ~DotTextureLifetime() {
        for (auto& pair : g_dot_textures)
            for (DotTexture& t : pair) dot_texture_destroy(&t);
    }
};
DotTextureLifetime s_dot_texture_lifetime;

// Channels are masked, not clamped: 256 would wrap to 0. (255, 128, 0) gives 0xFFFF8000.
uint32_t opaque(int32_t r, int32_t g, int32_t b) {
    return 0xFF000000u | (static_cast<uint32_t>(r & 0xFF) << 16) | (static_cast<uint32_t>(g & 0xFF) << 8) |
           static_cast<uint32_t>(b & 0xFF);
}

}  // namespace

int32_t dot_texture_palette_entry(int32_t kind) {
    return kind >= 1 && kind <= kDotKinds ? kKinds[kind - 1].palette_entry : -1;
}

// The handles are overwritten without being released, so the texture must not own a tile when this
// is called.
void dot_texture_init(DotTexture* texture) {
    texture->bitmap = nullptr;
    texture->dc = nullptr;
    texture->brush = nullptr;
    for (auto& p : g_dot_positions_low) {
        // Positions run 0..249; a dot starting at 248 or 249 is cut by the tile's edge.
        p[0] = static_cast<int16_t>(plat::crt_rand() % 250);
        p[1] = static_cast<int16_t>(plat::crt_rand() % 250);
    }
    for (auto& p : g_dot_positions_high) {
        p[0] = static_cast<int16_t>(plat::crt_rand() % 150);
        p[1] = static_cast<int16_t>(plat::crt_rand() % 150);
    }
}

// The context goes before the bitmap, because GDI does not delete a bitmap that is still selected.
// Nulling the handles makes a second release harmless.
void dot_texture_release(DotTexture* texture) {
    if (texture->brush) plat::gfx::brush_delete(texture->brush);
    if (texture->dc) plat::gfx::delete_dc(texture->dc);
    if (texture->bitmap) plat::gfx::delete_object(texture->bitmap);
    texture->brush = nullptr;
    texture->dc = nullptr;
    texture->bitmap = nullptr;
}

void dot_texture_destroy(DotTexture* texture) { dot_texture_release(texture); }

void dot_texture_forget(DotTexture* texture) {
    dot_texture_release(texture);
    texture->red = texture->green = texture->blue = -1;
    // Kind 0 never equals k + 1, so the next palette match rebuilds the texture whatever its
    // colour.
    texture->kind = 0;
}

int32_t dot_textures_match_palette(const DisplayUnit* unit, int32_t side) {
    if (!unit || side < 0 || side > 1) return 0;
    int32_t built = 0;
    for (int k = 0; k < kDotKinds; ++k) {
        DotTexture& t = g_dot_textures[k][side];
        const Rgb& c = unit->palette[kKinds[k].palette_entry];
        if (t.red == c.r && t.green == c.g && t.blue == c.b && t.kind == k + 1) continue;
        // Colour and kind are stored first because the build reads both from the texture.
        t.red = c.r;
        t.green = c.g;
        t.blue = c.b;
        t.kind = k + 1;
        glass_texture_build(&t);
        ++built;
    }
    return built;
}

void glass_texture_build(DotTexture* texture) {
    dot_texture_release(texture);
    // The old tile is already gone here, so an early return leaves the brush null.
    if (!g_graphics_started || texture->kind < 1 || texture->kind > kDotKinds) return;
    bool high = kKinds[texture->kind - 1].high_density;
    int32_t size = high ? 150 : 250;
    texture->dc = plat::gfx::create_compatible_dc(nullptr);
    texture->bitmap = plat::gfx::create_compatible_bitmap(nullptr, size, size);
    // The context keeps the tile selected for the texture's life; its own first bitmap goes with it.
    plat::gfx::select_object(texture->dc, texture->bitmap);
    plat::gfx::Graphics g = plat::gfx::graphics_from_dc(texture->dc);
    plat::gfx::graphics_clear(g, 0x00000000);
    plat::gfx::Brush dots = plat::gfx::brush_solid(opaque(texture->red, texture->green, texture->blue));
    const int16_t(*positions)[2] = high ? g_dot_positions_high : g_dot_positions_low;
    int count = high ? kHighDensityDots : kLowDensityDots;
    for (int i = 0; i < count; ++i) plat::gfx::fill_ellipse(g, dots, positions[i][0], positions[i][1], 3, 3);
    plat::gfx::graphics_delete(g);
    texture->brush = plat::gfx::brush_texture(texture->dc);
    plat::gfx::brush_delete(dots);
}

LOAD_VALUES(g_dot_positions_high, g_dot_positions_low, g_dot_textures, s_dot_texture_lifetime)
