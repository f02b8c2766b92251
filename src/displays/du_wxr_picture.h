// The weather radar pictures behind the maps: a drawing thread paints each side's shown and previous radar
// picture into its map unit's two producer surfaces, which the renderers take over behind the sweep.
#pragma once
#include <cstdint>

#include "platform/gfx.h"
#include "surveillance/wxr_picture.h"

// What one drawing of a unit reads of the records, taken under the state lock so that the painting runs apart.
struct WxrDrawTake {
    bool allowed;        // the selections, sources and data let the side's picture show
    bool self_test;      // the self-test's pattern instead of the picture
    bool active;         // the weather program runs
    bool outboard, full_width, plan, full_rose, vsd;
    int32_t half, format;
    double origin_x[2], origin_y[2];   // the pictures' origins on the map, frame units (shown, previous)
    double own_x, own_y;               // the aircraft on the map
    double map_heading;
    double radius_px, picture_px;      // the map radius, and 160 NM
    double window_left, window_right;  // the unit's horizontal window in the frame
    double thresholds[kWxrLevels];
    uint32_t background, colours[4];   // levels 1-4, 5-6, 9, 7-8
    int32_t surface_width, surface_height;
    WxrDrawCopy planes;
};

// Takes what drawing unit u (0..3) for side s reads; call under the state lock.
void wxr_draw_take(int32_t unit, int32_t side, WxrDrawTake* take);
// Paints buffer b (0 the shown picture, 1 the previous) of the take on g, scaled to the surface.
void wxr_paint(plat::gfx::Graphics g, const WxrDrawTake& take, int32_t b, int32_t side);
// Draws both producer buffers of unit u for side s: take, then paint each surface that exists.
void draw_wxr(int32_t unit, int32_t side, WxrDrawTake* take);
// The drawing loop, from graphics start until its run flag is cleared.
uint32_t wxr_draw_thread(void* arg);
