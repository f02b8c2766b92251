// Memory device contexts and bitmaps on image surfaces. Drawing operations are added as the displays need them.
#pragma once
#include <cstdint>

namespace plat::gfx {

using Dc = struct DcRec*;
using Object = struct ObjectRec*;   // a bitmap or another selectable object

// A context compatible with `reference` (null: the screen).
Dc create_compatible_dc(Dc reference);
Object create_compatible_bitmap(Dc reference, int32_t width, int32_t height);
// Selects a bitmap into the context; returns the object it replaces (each new context holds a 1x1 bitmap).
Object select_object(Dc dc, Object object);
bool delete_dc(Dc dc);
bool delete_object(Object object);

// A context that draws into a surface of its own (a gauge element, for the simulator's side).
Dc create_surface_dc(int32_t width, int32_t height);
int32_t dc_width(Dc dc);
int32_t dc_height(Dc dc);
// The selected bitmap's pixels (premultiplied ARGB, 32 bits per pixel) and row stride in bytes.
uint32_t* dc_pixels(Dc dc, int32_t* stride);
// Plain copy of a w x h block (SRCCOPY).
bool bit_blt(Dc destination, int32_t x, int32_t y, int32_t w, int32_t h, Dc source, int32_t sx, int32_t sy);
bool fill_rect(Dc dc, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t argb);
bool write_png(Dc dc, const char* path);
int32_t live_object_count();   // contexts and bitmaps not yet deleted, for leak checks

}  // namespace plat::gfx
