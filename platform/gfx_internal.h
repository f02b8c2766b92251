// Records shared by the drawing layer's files.
#pragma once
#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/gfx.h"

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

inline void set_source_argb(cairo_t* cr, uint32_t argb) {
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0, (argb & 0xff) / 255.0,
                          ((argb >> 24) & 0xff) / 255.0);
}

// Appends a record when the context is recording; returns it (or null) for the caller to fill.
inline DrawRecord* record(Dc dc, const char* op, bool ok) {
    if (!dc || !dc->records) return nullptr;
    dc->records->push_back(DrawRecord{op, ok, {}, 0, 0.0f, {}, {}, 0.0f, 0, {}});
    return &dc->records->back();
}

// Whether the brush is one solid colour (not a texture).
bool brush_is_solid(Brush brush);

}  // namespace plat::gfx
