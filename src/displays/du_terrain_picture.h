// The terrain pictures behind the maps: the terrain display thread paints each side's current and previous
// samples into its map unit's two producer surfaces, which the renderers take over behind the sweep; it also
// starts the side's ND grid sampling when the sweep asks for it. And the map geometry the terrain sampling's
// visibility test reads.
#pragma once
#include <cstdint>

#include "platform/gfx.h"
#include "surveillance/terrain_picture.h"

// What one drawing of a unit reads of the records, taken under the state lock so that the painting runs apart.
struct TerrainDrawTake {
    bool allowed;        // sources, data and selections let the picture show
    bool test_pattern;   // the self-test's pattern instead of the samples
    bool buffer_ok[2];   // the buffer may be painted: the side's ND sampler idle, its samples settled
    float cx, cy;        // the aircraft symbol in the frame
    float rotation;      // degrees, clockwise: north-up shapes onto the map
    uint32_t background;
    uint32_t solid[3];   // levels 7, 8, 9
    TerrainShapes shapes[2];
};

// Registers the displays' map area and altimeter choice with the terrain sampling (module start-up).
void du_terrain_map_view_connect();
// Takes what drawing unit u (0..3) for side s reads; call under the state lock.
void terrain_draw_take(int32_t unit, int32_t side, TerrainDrawTake* take);
// Paints buffer b of the take on g, the frame scaled by (sx, sy) onto the surface, with the side's textures.
void terrain_paint(plat::gfx::Graphics g, const TerrainDrawTake& take, int32_t b, int32_t side, float sx = 1.0f,
                   float sy = 1.0f);
// Draws both producer buffers of unit u for side s: textures matched to the palette, take, paint.
void draw_terrain_picture(int32_t unit, int32_t side, TerrainDrawTake* take);
// One pass of the thread over both sides (without its pauses), for the thread and for tests.
void terrain_display_pass(TerrainDrawTake* take);
// The loop, from graphics start until its run flag is cleared.
uint32_t terrain_display_thread(void* arg);
