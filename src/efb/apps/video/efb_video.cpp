/*
 * Paints camera images into offscreen surfaces and later lays those surfaces out as a page. The
 * two halves meet in the unit's video_surface, camera_surfaces and video_source: a click changes
 * the source and repaints the surfaces, and the page pass copies whatever they hold at that
 * moment. Both halves work from the same design sizes and screen ratio, so a painted picture fits
 * the rectangle that is copied.
 */
#include "efb/apps/video/efb_video.h"

#include <algorithm>
#include <cmath>

#include "efb/efb.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_screen.h"
#include "efb/efb_units.h"

namespace gfx = plat::gfx;

namespace {

constexpr float kMainX = 20, kMainY = 30, kMainW = 407, kMainH = 305;
// The last thumbnail ends at 20 + 2 * 139 + 129 = 427, the same right edge as the large picture's
// 20 + 407; a change to one size needs the other to follow.
constexpr float kThumbX = 20, kThumbPitch = 139, kThumbY = 434, kThumbW = 129, kThumbH = 97;
constexpr float kFrameWidth = 6, kHoverWidth = 2, kFontPixels = 16;
constexpr const char* kCameraNames[kEfbCameraCount] = {"DOOR #1 LEFT", "IDENTIFICATION", "DOOR #1 RIGHT"};

// The whole image into (0, 0, w, h) design units of a surface cleared to transparent, its opacity scaled by
// the unit's brightness.
void draw_picture(const EfbUnit& u, const EfbSurface& s, gfx::Image image, float w, float h) {
    // Without an image or a surface nothing is touched, so a surface keeps its earlier contents.
    if (!image || !s.dc || u.screen_width <= 0 || u.screen_height <= 0) return;
    gfx::Graphics g = gfx::graphics_from_dc(s.dc);
    if (!g) return;
    // The clear comes first because the picture is blended by its opacity: a dimmer one would
    // otherwise let the previous picture show through.
    gfx::graphics_clear(g, 0);
    gfx::scale_transform(g, float(u.screen_width / kEfbScreenWidth), float(u.screen_height / kEfbScreenHeight));
    // NaN passes through std::clamp unchanged, so it is turned into 0 beforehand; 1.4 becomes 1
    // and -0.2 becomes 0.
    const double alpha = std::isfinite(u.brightness) ? std::clamp(u.brightness, 0.0, 1.0) : 0.0;
    gfx::draw_image_part(g, image, 0, 0, w, h, 0, 0, float(gfx::image_width(image)), float(gfx::image_height(image)),
                         float(alpha));
    gfx::reset_transform(g);
    gfx::graphics_delete(g);
}

// A surface copied to the screen at a design rectangle, never read past the surface's own edge.
void copy_to_screen(const EfbUnit& u, gfx::Dc screen, const EfbSurface& s, float x, float y, float w, float h) {
    if (!screen || !s.dc) return;
    const EfbPixelRect r = efb_pixel_rect(u.screen_width, u.screen_height, x, y, w, h);
    // The copy is one to one, without scaling: a rectangle 407 pixels wide over a surface 400 wide
    // copies 400 columns and leaves the rest of the screen as it was.
    const int32_t cw = std::min(r.w, gfx::dc_width(s.dc)), ch = std::min(r.h, gfx::dc_height(s.dc));
    if (cw > 0 && ch > 0) gfx::bit_blt(screen, r.x, r.y, cw, ch, s.dc, 0, 0);
}

// Both edges count as inside. The pitch leaves 10 units between neighbours (thumbnail 1 covers 159
// to 288, thumbnail 2 starts at 298), so at most one matches.
bool in_thumbnail(const EfbUnit& u, int j) {
    const double left = kThumbX + kThumbPitch * j;
    return u.pointer_x >= left && u.pointer_x <= left + kThumbW && u.pointer_y >= kThumbY &&
           u.pointer_y <= kThumbY + kThumbH;
}

}  // namespace

// Width and height are rounded on their own, not from the rounded edges: at a scale of 1.5 a width
// of 129 gives 193.5 + 0.5 = 194 pixels.
EfbPixelRect efb_pixel_rect(int32_t screen_width, int32_t screen_height, float x, float y, float w, float h) {
    const double sx = screen_width / kEfbScreenWidth, sy = screen_height / kEfbScreenHeight;
    return {int32_t(x * sx + 0.5), int32_t(y * sy + 0.5), int32_t(w * sx + 0.5), int32_t(h * sy + 0.5)};
}

void efb_draw_camera_thumbnail(EfbUnit* unit, int32_t camera) {
    if (!unit || camera < 0 || camera >= kEfbCameraCount) return;
    draw_picture(*unit, unit->camera_surfaces[camera], g_efb_images[camera], kThumbW, kThumbH);
}

void efb_draw_video_picture(EfbUnit* unit) {
    if (!unit || unit->video_source >= kEfbCameraCount) return;
    draw_picture(*unit, unit->video_surface, g_efb_images[unit->video_source], kMainW, kMainH);
}

void efb_draw_video_pictures(EfbUnit* unit) {
    efb_draw_video_picture(unit);
    for (int32_t i = 0; i < kEfbCameraCount; ++i) efb_draw_camera_thumbnail(unit, i);
}

void efb_click_video_buttons(EfbUnit* unit, int32_t button) {
    if (!unit || button < kEfbVideoFirstButton || button >= kEfbVideoFirstButton + kEfbCameraCount) return;
    // Button 793 gives source 1. It is stored before the redraw because the large picture is
    // chosen from it.
    unit->video_source = uint8_t(button - kEfbVideoFirstButton);
    efb_draw_video_pictures(unit);
}

void efb_draw_video(gfx::Graphics g, int32_t unit) {
    if (!g || unit < 0 || unit >= kEfbUnitCount) return;
    EfbUnit& u = g_efb_units[unit];
    const gfx::Dc screen = u.back_surface.dc;
    gfx::Pen white_pen = gfx::pen_create(efb_colour_argb(u, kEfbWhite), kHoverWidth);
    gfx::Pen frame_pen = gfx::pen_create(efb_colour_argb(u, kEfbDarkGreen), kFrameWidth);
    gfx::Brush white = gfx::brush_solid(efb_colour_argb(u, kEfbWhite));
    gfx::Font font = gfx::font_create(efb_text_family(), kFontPixels);
    // Read once, so that the name and the green thumbnail frame agree within one draw; a value out
    // of range shows neither.
    const uint8_t camera = u.video_source;

    gfx::draw_string(g, "VIDEO SURVEILLANCE", font, 223.5f, 10, gfx::kAlignCentre, white);
    // Each copy precedes its outlines, since it overwrites the pixels under it.
    copy_to_screen(u, screen, u.video_surface, kMainX, kMainY, kMainW, kMainH);
    gfx::draw_rectangle(g, frame_pen, kMainX, kMainY, kMainW, kMainH);
    if (camera < kEfbCameraCount) gfx::draw_string(g, kCameraNames[camera], font, 223.5f, 360, gfx::kAlignCentre, white);
    for (int j = 0; j < kEfbCameraCount; ++j) {
        const float x = kThumbX + kThumbPitch * j;
        copy_to_screen(u, screen, u.camera_surfaces[j], x, kThumbY, kThumbW, kThumbH);
        if (j == camera) gfx::draw_rectangle(g, frame_pen, x, kThumbY, kThumbW, kThumbH);
        // 84.5 is the first thumbnail's centre, 20 + 129 / 2; the second lands on 223.5, the
        // title's centre.
        gfx::draw_string(g, kCameraNames[j], font, 84.5f + kThumbPitch * j, 546, gfx::kAlignCentre, white);
        if (in_thumbnail(u, j)) {
            u.hot_button_draw = kEfbVideoFirstButton + j;
            gfx::draw_rectangle(g, white_pen, x, kThumbY, kThumbW, kThumbH);
        }
    }
    gfx::font_delete(font);
    gfx::brush_delete(white);
    gfx::pen_delete(frame_pen);
    gfx::pen_delete(white_pen);
}
