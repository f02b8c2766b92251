// Records shared by the drawing layer's files.
#pragma once
#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx.h"

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace plat::gfx {

struct ObjectRec {
    cairo_surface_t* surface;
    bool selected;
};

struct DcRec {
    ObjectRec* bitmap;     // the selected bitmap
    ObjectRec* stock;      // the 1x1 bitmap a new context starts with
    ObjectRec* surface;    // the bitmap of a surface context; nobody else holds it while it is selected
    std::unique_ptr<std::vector<DrawRecord>> records;   // null unless recording
};

// The compositing library keeps destroyed contexts and hands one to the next thread that creates a context,
// through atomics the thread checker cannot see inside it. These two say where the hand-over happens, so that the
// checker reports our races, not that one.
inline cairo_t* context_create(cairo_surface_t* surface) {
    cairo_t* cr = cairo_create(surface);
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(cr);
#endif
    return cr;
}
inline void context_destroy(cairo_t* cr) {
#if defined(__SANITIZE_THREAD__)
    __tsan_release(cr);
#endif
    cairo_destroy(cr);
}

// The source's pixels onto the target from its origin, replacing them, in the target's pixel format (a picture
// file's grey or RGB without alpha becomes the contexts' premultiplied ARGB).
inline void copy_pixels(cairo_surface_t* target, cairo_surface_t* source) {
    cairo_t* cr = context_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_paint(cr);
    context_destroy(cr);
}

inline void set_source_argb(cairo_t* cr, uint32_t argb) {
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0, (argb & 0xff) / 255.0,
                          ((argb >> 24) & 0xff) / 255.0);
}

// What is known of a bitmap's pixels as a whole, kept with its surface. After an opaque fill of all of it every
// pixel holds one value, and filling it with that value again changes nothing (a panel keeps painting a unit that
// is not shown black every frame). After a copy of a whole bitmap onto it, copying the same again changes nothing
// while neither was written since (a unit that drew no new frame is handed over again). Whatever else writes into
// a surface counts a new version of it first. A picture file written of one version is the file of the next
// snapshot of that version too (the encoder's own notes on the pixels stay as they were).
struct SurfaceKnown {
    uint64_t id = 0;        // no other surface's
    uint64_t version = 0;   // writes counted since the record was made
    bool solid = false;
    uint32_t pixel = 0;
    // The last copy of a whole surface onto this one: that surface's id and version then, and this one's version
    // just after it.
    uint64_t copy_of = 0, copy_of_version = 0, version_after_copy = 0;
    bool has_picture = false;
    uint64_t picture_version = 0;
    std::string picture;   // the file's bytes
};
inline const cairo_user_data_key_t* surface_known_key() {
    static const cairo_user_data_key_t key{};
    return &key;
}
inline SurfaceKnown* surface_known(cairo_surface_t* surface) {
    return static_cast<SurfaceKnown*>(cairo_surface_get_user_data(surface, surface_known_key()));
}
// The surface's record, made when it has none; null only when cairo cannot keep one.
SurfaceKnown* surface_record(cairo_surface_t* surface);
inline void surface_changed(cairo_surface_t* surface) {
    if (SurfaceKnown* k = surface_known(surface)) k->solid = false, ++k->version;
}
inline bool surface_holds(cairo_surface_t* surface, uint32_t pixel) {
    const SurfaceKnown* k = surface_known(surface);
    return k && k->solid && k->pixel == pixel;
}
inline void note_surface_solid(cairo_surface_t* surface, uint32_t pixel) {
    if (SurfaceKnown* k = surface_record(surface)) k->solid = true, k->pixel = pixel;
}

// Appends a record when the context is recording; returns it (or null) for the caller to fill.
inline DrawRecord* record(Dc dc, const char* op, bool ok) {
    if (!dc || !dc->records) return nullptr;
    dc->records->push_back(DrawRecord{op, ok, {}, 0, 0.0f, {}, {}, 0.0f, 0, {}});
    return &dc->records->back();
}

// x * a / 255 rounded, as the compositing library does it.
inline uint32_t mul_un8(uint32_t x, uint32_t a) {
    const uint32_t t = x * a + 0x80;
    return ((t >> 8) + t) >> 8;
}
// A premultiplied pixel's four channels times a / 255, each rounded as mul_un8 does.
inline uint32_t scale_un8x4(uint32_t p, uint32_t a) {
    const auto two = [a](uint32_t x) {
        uint32_t t = (x & 0x00ff00ffu) * a + 0x00800080u;
        t = ((t >> 8) & 0x00ff00ffu) + t;
        return (t >> 8) & 0x00ff00ffu;
    };
    return two(p) | (two(p >> 8) << 8);
}
// A colour as a premultiplied pixel.
inline uint32_t premultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    return alpha << 24 | mul_un8((argb >> 16) & 0xff, alpha) << 16 | mul_un8((argb >> 8) & 0xff, alpha) << 8 |
           mul_un8(argb & 0xff, alpha);
}

// Where coverage is composited: the pixels, their row pitch in pixels, the right end of the box it may write,
// and the premultiplied colour.
struct Target {
    uint32_t* pixels;
    int32_t pitch, right;
    uint32_t colour;
};
// The colour through `w` x `h` coverage values (`m_pitch` apart, from column `column` of their rows) onto the
// pixels from (x, y) on, as the compositing library lays a colour through a mask. A row's last values are read
// in fours past `w` (the rows are padded with no coverage, which leaves a pixel as it is) while they stay within
// the row and the pixels within the box.
void composite_coverage(const Target& t, const uint8_t* m, int32_t m_pitch, int32_t column, int32_t x, int32_t y,
                        int32_t w, int32_t h);

// Whether the brush is one solid colour (not a texture).
bool brush_is_solid(Brush brush);

}  // namespace plat::gfx
