/*
 * Draws one frame of the standby instrument: the values are copied under the state lock, then the
 * parts paint from that copy with one set of pens, brushes and fonts. The tool set's constructor
 * puts the design scale on the surface and its destructor takes clip and transform off again, so
 * the parts work in 460 x 470 units whatever the pixel size. Attitude comes first, then speed,
 * altitude, heading and pressure, and a later part covers an earlier one where they overlap.
 */
#include "hud/isfd_draw.h"

#include <mutex>

#include "base/state_lock.h"
#include "displays/du_fonts.h"
#include "hud/isfd_draw_parts.h"
#include "hud/isfd_state.h"

namespace gfx = plat::gfx;

// Width and height scale separately, so a surface of 920 x 470 pixels stretches the picture to
// twice its width. Both must be positive, which draw_isfd checks beforehand.
IsfdTools::IsfdTools(gfx::Graphics graphics, const IsfdView& v)
    : g(graphics), sx_(float(v.width) / kIsfdDesignWidth), sy_(float(v.height) / kIsfdDesignHeight) {
    const uint32_t* c = v.colour;
    white = gfx::pen_create(c[kIsfdWhite], 2.0f);
    amber = gfx::pen_create(c[kIsfdAmber], 2.0f);
    green = gfx::pen_create(c[kIsfdGreen], 2.0f);
    red = gfx::pen_create(c[kIsfdRed], 2.0f);
    sky = gfx::brush_solid(c[kIsfdSky]);
    ground = gfx::brush_solid(c[kIsfdGround]);
    fill_white = gfx::brush_solid(c[kIsfdWhite]);
    fill_amber = gfx::brush_solid(c[kIsfdAmber]);
    background = gfx::brush_solid(c[kIsfdBackground]);
    magenta = gfx::brush_solid(c[kIsfdMagenta]);
    grey = gfx::brush_solid(c[kIsfdGrey]);
    fill_green = gfx::brush_solid(c[kIsfdGreen]);
    f1 = du_font_create(kFontDu, 25.2f);
    f2 = du_font_create(kFontDu, 28.8f);
    f3 = du_font_create(kFontDu, 32.4f);
    f4 = du_font_create(kFontDu, 36.0f);
    rescale();
}

IsfdTools::~IsfdTools() {
    for (gfx::Font f : {f4, f3, f2, f1}) gdip_font_free(f);
    for (gfx::Brush b : {fill_green, grey, magenta, background, fill_amber, fill_white, ground, sky}) gfx::brush_delete(b);
    for (gfx::Pen p : {red, green, amber, white}) gfx::pen_delete(p);
    gfx::reset_clip(g);
    gfx::reset_transform(g);
}

// Resetting first keeps the scales from multiplying up: a second call at factor 2 would otherwise
// give 4.
void IsfdTools::rescale() {
    gfx::reset_transform(g);
    gfx::scale_transform(g, sx_, sy_);
}

void IsfdTools::text(const char* s, gfx::Font font, float x, float y, int32_t align, gfx::Brush brush) {
    gfx::draw_string(g, s, font, x, y, align, brush);
}

void IsfdTools::box(gfx::Pen pen, float x, float y, float w, float h) {
    gfx::fill_rectangle(g, background, x, y, w, h);
    gfx::draw_rectangle(g, pen, x, y, w, h);
}

void IsfdTools::polygon(gfx::Brush fill, gfx::Pen outline, const gfx::PointF* p, int32_t n) {
    gfx::fill_polygon(g, fill, p, n);
    gfx::draw_polygon(g, outline, p, n);
}

void draw_isfd(gfx::Graphics g, int32_t unit) {
    if (!g) return;
    // The main thread writes what the picture shows while this thread draws: one update's values are copied
    // under the state lock, and the drawing reads only the copy.
    static thread_local IsfdView v;
    {
        // The inner block ends the lock before the drawing starts, so the writing thread waits for
        // the copy and not for the picture.
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        isfd_view_take(v, unit);
    }
    // Off and in the power-up test (and in a state it never takes) the screen stays dark.
    if (v.state < kIsfdAligning || v.state > kIsfdReinitFailed || v.width <= 0 || v.height <= 0) return;
    IsfdTools t(g, v);
    isfd_draw_attitude_area(t, v);
    isfd_draw_speed(t, v);
    isfd_draw_altitude(t, v);
    isfd_draw_heading_baro(t, v);
}
