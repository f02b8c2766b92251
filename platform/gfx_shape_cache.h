// Coverage of the figures cairo fills and strokes, kept for the next frame that draws them again. The
// displays draw the same dial scales, frames and symbols at the same places frame after frame, and what cairo
// takes to turn an outline into pixels (its stroker, its scan converter) is most of such a frame; the coverage
// it gives depends only on the outline, the transform, the pen and the clip, never on the colour or on what
// lies underneath. A figure met a second time is drawn once more by cairo, in white on a clear 8-bit surface
// (which leaves the coverage itself), and from then on its colour goes through that coverage with the
// compositing library's rounding, as cairo composites it: the same pixels.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gfx.h"

// As cairo.h names them; the tests cannot include it.
typedef struct _cairo cairo_t;
typedef struct _cairo_scaled_font cairo_scaled_font_t;

namespace plat::gfx {

// What a figure's key is made of: every input of its cairo drawing besides the colour.
class ShapeKey {
public:
    explicit ShapeKey(char kind) { bytes_.clear(), bytes_.push_back(kind); }
    template <class T>
    void add(const T& value) {
        const char* p = reinterpret_cast<const char*>(&value);
        bytes_.append(p, sizeof value);
    }
    void add_bytes(const void* data, size_t size) { bytes_.append(static_cast<const char*>(data), size); }
    std::string_view view() const { return bytes_; }

private:
    static thread_local std::string bytes_;   // one key at a time per thread: no allocation once grown
};

// A device-pixel box that holds every pixel the drawing can touch (it need not be tight).
struct ShapeBounds {
    double x0, y0, x1, y1;
};

using CairoDraw = void (*)(cairo_t* cr, const void* context);

// How cairo lays a solid colour through the coverage: its span fillers for outlines (a linear step towards the
// colour), the compositing library's masks for glyphs (the colour over the pixels).
enum class Laying { kSpans, kMask };

// Draws the figure through its kept coverage, or through cairo into new coverage when it was seen before;
// false, with nothing drawn, when the caller must draw it through cairo itself (first seen, a target that is
// not 32-bit, a figure too large to keep). `draw` makes the cairo
// drawing on a context whose clip, transform, operator and source are set: it adds the path and fills or
// strokes it. The key gets the target's size, the clip and the transform added here.
// A key that names a scaled font by its address passes it as `font`: the kept coverage holds a reference to
// it, so that no other font can take that address while the key is kept.
bool draw_through_coverage(Graphics g, ShapeKey& key, const ShapeBounds& bounds, uint32_t argb, Laying laying,
                           CairoDraw draw, const void* context, cairo_scaled_font_t* font = nullptr);

// A picture repeated over the plane from an origin on a whole device pixel, as a texture brush lays it under a
// transform that only moves by whole pixels.
struct TileSource {
    const uint32_t* pixels;   // premultiplied, `pitch` pixels a row
    int32_t pitch, width, height;
    int32_t origin_x, origin_y;
};

// As draw_through_coverage, with the tile laid through the coverage, as cairo lays a repeating surface over the
// pixels. A figure seen for the first time is taken as well, since cairo's own textured fill costs more than its
// coverage. False, with nothing drawn, under a clip that is not a whole-pixel box.
bool draw_tile_through_coverage(Graphics g, ShapeKey& key, const ShapeBounds& bounds, const TileSource& tile,
                                CairoDraw draw, const void* context);

// Off: every figure goes to cairo as it did before the coverage was kept (for tests that compare the two).
void set_shape_cache_enabled(bool enabled);
int64_t shape_cache_hits();   // figures drawn through kept coverage since the process started

}  // namespace plat::gfx
