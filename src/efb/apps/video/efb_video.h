// The VIDEO SURVEILLANCE page: three fixed cabin-camera pictures, one large with the three as thumbnails below
// it. The pictures are drawn into the unit's own surfaces on the simulator's thread (when the page opens, the
// brightness changes or a camera is chosen) and the page, on the render thread, only copies them.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

struct EfbUnit;

constexpr int32_t kEfbVideoFirstButton = 792;   // thumbnails 792..794, in camera order

// Camera i's picture, whole, into its thumbnail surface at the unit's brightness; nothing for a camera above 2
// or without picture or surface.
void efb_draw_camera_thumbnail(EfbUnit* unit, int32_t camera);
// The chosen camera's picture into the main picture's surface, likewise.
void efb_draw_video_picture(EfbUnit* unit);
// The large picture and the three thumbnails.
void efb_draw_video_pictures(EfbUnit* unit);
// Page 43 for unit 0 or 1 (anything else draws nothing).
void efb_draw_video(plat::gfx::Graphics g, int32_t unit);
// A thumbnail touched: its camera becomes the large one.
void efb_click_video_buttons(EfbUnit* unit, int32_t button);

// The pixel rectangle a design rectangle covers on a screen of w x h pixels: each coordinate scaled and
// rounded half up, as the copies to the screen take it.
struct EfbPixelRect {
    int32_t x, y, w, h;
};
EfbPixelRect efb_pixel_rect(int32_t screen_width, int32_t screen_height, float x, float y, float w, float h);
