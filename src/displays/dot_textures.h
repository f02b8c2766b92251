// Tiled dot patterns with which the terrain picture paints its colour areas: one object per colour kind
// and side.
#pragma once
#include <cstdint>

#include "displays/display_unit.h"
#include "platform/gfx.h"

struct DotTexture {
    plat::gfx::Object bitmap;   // the tile, transparent but for the dots
    plat::gfx::Dc dc;           // on the bitmap, kept while the texture exists
    plat::gfx::Brush brush;     // the tile as a tiling brush
    int32_t red, green, blue;
    int32_t kind;               // 1..6: density and palette entry
};

constexpr int kDotKinds = 6;
constexpr int kLowDensityDots = 1000;    // on a 250 x 250 tile
constexpr int kHighDensityDots = 1500;   // on a 150 x 150 tile

extern DotTexture g_dot_textures[kDotKinds][2];   // [kind - 1][side]
extern int16_t g_dot_positions_low[kLowDensityDots][2];
extern int16_t g_dot_positions_high[kHighDensityDots][2];

// Empties the texture and fills the shared position tables anew.
void dot_texture_init(DotTexture* texture);
// Releases the old tile, then (while graphics runs) paints a new one in the texture's colour.
void glass_texture_build(DotTexture* texture);
void dot_texture_release(DotTexture* texture);
// Released with its colour and kind cleared, so that the next picture builds it anew (graphics stop).
void dot_texture_forget(DotTexture* texture);
// At the start of a terrain picture: each of the side's six textures whose colour or kind no longer matches
// the unit's palette takes them and is built again. Returns how many were built.
int32_t dot_textures_match_palette(const DisplayUnit* unit, int32_t side);
void dot_texture_destroy(DotTexture* texture);
// Palette entry of a kind's dots.
int32_t dot_texture_palette_entry(int32_t kind);
