#include "platform/gfx.h"

#include <cairo.h>

#include <atomic>
#include <cstring>

namespace plat::gfx {

struct ObjectRec {
    cairo_surface_t* surface;
    bool selected;
};

struct DcRec {
    ObjectRec* bitmap;     // the selected bitmap
    ObjectRec* stock;      // the 1x1 bitmap a new context starts with
    ObjectRec* surface;    // the bitmap of a surface context; nobody else holds it while it is selected
};

namespace {
std::atomic<int32_t> g_live{0};

ObjectRec* new_bitmap(int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    ++g_live;
    return new ObjectRec{s, false};
}
}  // namespace

Dc create_compatible_dc(Dc) {
    ObjectRec* stock = new_bitmap(1, 1);
    if (!stock) return nullptr;
    stock->selected = true;
    ++g_live;
    return new DcRec{stock, stock, nullptr};
}

Object create_compatible_bitmap(Dc, int32_t width, int32_t height) { return new_bitmap(width, height); }

Object select_object(Dc dc, Object object) {
    if (!dc || !object || (object->selected && object != dc->bitmap)) return nullptr;
    ObjectRec* previous = dc->bitmap;
    previous->selected = false;
    object->selected = true;
    dc->bitmap = object;
    return previous;
}

bool delete_dc(Dc dc) {
    if (!dc) return false;
    // The context's own 1x1 bitmap goes with it, and so does a surface context's bitmap while still selected
    // (once swapped out, whoever took it owns it); any other selected bitmap stays for its owner to delete.
    dc->bitmap->selected = false;
    if (dc->surface && dc->surface == dc->bitmap) {
        cairo_surface_destroy(dc->surface->surface);
        delete dc->surface;
        --g_live;
    }
    cairo_surface_destroy(dc->stock->surface);
    delete dc->stock;
    delete dc;
    g_live -= 2;
    return true;
}

bool delete_object(Object object) {
    if (!object || object->selected) return false;
    cairo_surface_destroy(object->surface);
    delete object;
    --g_live;
    return true;
}

Dc create_surface_dc(int32_t width, int32_t height) {
    Dc dc = create_compatible_dc(nullptr);
    if (!dc) return nullptr;
    ObjectRec* b = new_bitmap(width, height);
    if (!b) {
        delete_dc(dc);
        return nullptr;
    }
    select_object(dc, b);
    dc->surface = b;
    return dc;
}

int32_t dc_width(Dc dc) { return dc ? cairo_image_surface_get_width(dc->bitmap->surface) : 0; }
int32_t dc_height(Dc dc) { return dc ? cairo_image_surface_get_height(dc->bitmap->surface) : 0; }

uint32_t* dc_pixels(Dc dc, int32_t* stride) {
    if (!dc) return nullptr;
    cairo_surface_flush(dc->bitmap->surface);
    if (stride) *stride = cairo_image_surface_get_stride(dc->bitmap->surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(dc->bitmap->surface));
}

bool bit_blt(Dc destination, int32_t x, int32_t y, int32_t w, int32_t h, Dc source, int32_t sx, int32_t sy) {
    if (!destination || !source || w <= 0 || h <= 0) return false;
    cairo_t* cr = cairo_create(destination->bitmap->surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source->bitmap->surface, x - sx, y - sy);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(destination->bitmap->surface);
    return true;
}

bool fill_rect(Dc dc, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t argb) {
    if (!dc || w <= 0 || h <= 0) return false;
    cairo_t* cr = cairo_create(dc->bitmap->surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    double a = ((argb >> 24) & 0xff) / 255.0;
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0, (argb & 0xff) / 255.0, a);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_destroy(cr);
    return true;
}

bool write_png(Dc dc, const char* path) {
    if (!dc || !path) return false;
    return cairo_surface_write_to_png(dc->bitmap->surface, path) == CAIRO_STATUS_SUCCESS;
}

int32_t live_object_count() { return g_live.load(); }

}  // namespace plat::gfx
