// Memory device contexts and bitmaps on image surfaces, and the vector drawing the displays use on them:
// pens, brushes, paths, regions, clipping, world transforms and text. Conventions are those of the Windows
// drawing library the module was written for: y down, angles in degrees clockwise from the x axis, dash
// arrays in pen widths, transforms prepended to the world transform. A call with non-finite or degenerate
// geometry fails (false) and leaves the context usable.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
uint32_t dc_pixel(Dc dc, int32_t x, int32_t y);   // premultiplied ARGB; 0 outside the bitmap
// Plain copy of a w x h block (SRCCOPY).
bool bit_blt(Dc destination, int32_t x, int32_t y, int32_t w, int32_t h, Dc source, int32_t sx, int32_t sy);
// Copy of the source block (sw x sh) onto the destination block (w x h), scaled when the sizes differ.
bool stretch_blt(Dc destination, int32_t x, int32_t y, int32_t w, int32_t h, Dc source, int32_t sx, int32_t sy,
                 int32_t sw, int32_t sh);
// Copy that leaves the destination untouched where the source pixel's colour is `key_rgb` (0xRRGGBB).
bool transparent_blt(Dc destination, int32_t x, int32_t y, int32_t w, int32_t h, Dc source, int32_t sx,
                     int32_t sy, uint32_t key_rgb);
// Replaces the block's pixels with the colour (alpha included; 0 clears to transparent).
bool fill_rect(Dc dc, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t argb);
bool write_png(Dc dc, const char* path);
// The same file, written on a writer thread of its own so that the caller does not wait for the encoding: the
// pixels are copied before this returns (false, nothing queued, when they cannot be). Files are written in the
// order asked for.
bool write_png_later(Dc dc, const char* path);
// Waits until every file asked for is written; the paths of those that could not be are added to `failed`.
void finish_png_writes(std::vector<std::string>* failed);
// A surface context holding the picture of a PNG file; null when the file cannot be read as one.
Dc create_dc_from_png(const char* path);
int32_t live_object_count();   // contexts and bitmaps not yet deleted, for leak checks

// ---- Vector drawing ----------------------------------------------------------------------------------

using Graphics = struct GraphicsRec*;
using Pen = struct PenRec*;
using Brush = struct BrushRec*;
using Path = struct PathRec*;
using Region = struct RegionRec*;
using FontFamily = struct FontFamilyRec*;
using Font = struct FontRec*;

struct PointF {
    float x, y;
};
struct SizeF {
    float width, height;
};

// A drawing object on the context's selected bitmap; delete it before the bitmap goes.
Graphics graphics_from_dc(Dc dc);
void graphics_delete(Graphics g);
bool graphics_clear(Graphics g, uint32_t argb);   // the whole bitmap, ignoring clip and transform

// World transform: each call applies before the transform already set (the library's default order).
bool reset_transform(Graphics g);
bool scale_transform(Graphics g, float sx, float sy);
bool translate_transform(Graphics g, float dx, float dy);
bool rotate_transform(Graphics g, float degrees);   // clockwise on screen
PointF transform_point(Graphics g, PointF p);       // world to device pixels

// Clipping always replaces the clip; the shape is taken under the current transform.
bool set_clip_rect(Graphics g, float x, float y, float w, float h);
bool set_clip_path(Graphics g, Path path);
// Narrows the clip to its part inside the path (the path alone without a clip); a later set or reset replaces
// both.
bool intersect_clip_path(Graphics g, Path path);
bool set_clip_region(Graphics g, Region region);   // the rectangle exclusive-or its paths
bool reset_clip(Graphics g);

Pen pen_create(uint32_t argb, float width);
bool pen_set_dash(Pen pen, const float* dashes, int32_t count);   // on and off lengths in pen widths
// Both ends of every stroke take the cap; a new pen's are flat.
enum LineCap : int32_t { kCapFlat = 0, kCapRound = 1 };
bool pen_set_caps(Pen pen, LineCap cap);
bool pen_set_width(Pen pen, float width);
void pen_delete(Pen pen);
Brush brush_solid(uint32_t argb);
// Tiles the context's selected bitmap (copied when the brush is made).
Brush brush_texture(Dc tile);
void brush_delete(Brush brush);

bool draw_line(Graphics g, Pen pen, float x1, float y1, float x2, float y2);
bool draw_lines(Graphics g, Pen pen, const PointF* points, int32_t count);
bool draw_polygon(Graphics g, Pen pen, const PointF* points, int32_t count);
bool fill_polygon(Graphics g, Brush brush, const PointF* points, int32_t count);   // even-odd
bool draw_rectangle(Graphics g, Pen pen, float x, float y, float w, float h);
bool fill_rectangle(Graphics g, Brush brush, float x, float y, float w, float h);
bool draw_ellipse(Graphics g, Pen pen, float x, float y, float w, float h);
bool fill_ellipse(Graphics g, Brush brush, float x, float y, float w, float h);
// Arcs and pies of the ellipse in the box; the sweep may be negative (counter-clockwise).
bool draw_arc(Graphics g, Pen pen, float x, float y, float w, float h, float start, float sweep);
bool draw_pie(Graphics g, Pen pen, float x, float y, float w, float h, float start, float sweep);
bool fill_pie(Graphics g, Brush brush, float x, float y, float w, float h, float start, float sweep);

// Paths: figures of lines and arcs; a figure stays open until closed or until the next one starts.
Path path_create();
void path_delete(Path path);
bool path_start_figure(Path path);
bool path_close_figure(Path path);
bool path_add_line(Path path, float x1, float y1, float x2, float y2);
bool path_add_lines(Path path, const PointF* points, int32_t count);
bool path_add_arc(Path path, float x, float y, float w, float h, float start, float sweep);
bool path_add_rectangle(Path path, float x, float y, float w, float h);
bool path_add_ellipse(Path path, float x, float y, float w, float h);
bool draw_path(Graphics g, Pen pen, Path path);
bool fill_path(Graphics g, Brush brush, Path path);   // even-odd

// A region: a rectangle, exclusive-or'ed with paths.
Region region_from_rect(float x, float y, float w, float h);
bool region_xor_path(Region region, Path path);
void region_delete(Region region);
bool fill_region(Graphics g, Brush brush, Region region);

// Fonts. A family from a font file reports the family name stored in the file; an installed family is
// looked up by name and is null when the system has none of that name.
FontFamily font_family_from_file(const char* windows_path);
FontFamily font_family_installed(const char* name);
FontFamily font_family_generic_sans();
void font_family_delete(FontFamily family);
std::string font_family_name(FontFamily family);
Font font_create(FontFamily family, float em_pixels);
void font_delete(Font font);

// Anchor of text at a point: horizontal near/centre/far plus 3 x vertical near/centre/far.
enum Align : int32_t {
    kAlignLeftTop = 0, kAlignCentreTop = 1, kAlignRightTop = 2,
    kAlignLeftMiddle = 3, kAlignCentre = 4, kAlignRightMiddle = 5,
    kAlignLeftBottom = 6, kAlignCentreBottom = 7, kAlignRightBottom = 8,
};
// Texts are 8-bit characters (Latin-1: 0xB0 is the degree sign).
bool draw_string(Graphics g, const char* text, Font font, float x, float y, int32_t align, Brush brush);
// The same with a UTF-16 text, as the wide-character drawing call takes it (recorded as UTF-8).
bool draw_string_utf16(Graphics g, const char16_t* text, Font font, float x, float y, int32_t align, Brush brush);
SizeF measure_string(Graphics g, const char* text, Font font);
// The text's glyph outlines added to the path as its own figures, anchored at (x, y) as draw_string anchors it
// (the path is in world units; the transform applies when it is drawn).
bool path_add_string(Path path, const char* text, Font font, float x, float y, int32_t align);

// ---- Pictures -----------------------------------------------------------------------------------------
// A decoded PNG or JPEG picture, as the drawing library's image loads one from a stream or a file. Null when
// the bytes are neither, are damaged, or give a picture larger than kImageMaxSide a side or kImageMaxPixels in
// all (outside files reach the decoder).

using Image = struct ImageRec*;
constexpr int32_t kImageMaxSide = 16384;
constexpr int64_t kImageMaxPixels = 40'000'000;
Image image_from_memory(const uint8_t* data, size_t size);
Image image_from_file(const char* windows_path);
int32_t image_width(Image image);    // 0 for a null image
int32_t image_height(Image image);
// The whole picture scaled into the box, under the clip and the world transform.
bool draw_image(Graphics g, Image image, float x, float y, float w, float h);
// The part sx, sy, sw, sh of the picture (pixels; what lies outside the picture stays undrawn) into the box,
// its opacity scaled by `alpha` (0..1), as an image-attributes colour matrix scales it. Recorded as "image":
// the box's four corners in device pixels, and white at the opacity drawn.
bool draw_image_part(Graphics g, Image image, float x, float y, float w, float h, float sx, float sy, float sw,
                     float sh, float alpha);
void image_delete(Image image);
int32_t live_image_count();   // images not yet deleted, for leak checks

// ---- Recording ---------------------------------------------------------------------------------------
// A context can log every drawing call made on it (and every copy into it): what was asked, where it lands
// in device pixels, and whether it drew. The drawing itself still happens.

struct DrawRecord {
    std::string op;
    bool ok;
    std::vector<PointF> points;   // device pixels: vertices of the figure, or a text's anchor
    uint32_t argb;                // pen or brush colour
    float width;                  // pen width in world units (0 for fills)
    std::vector<float> dash;      // in pen widths; empty when solid
    std::string font_family;
    float font_size;
    int32_t align;
    std::string text;
};

void dc_start_recording(Dc dc);
std::vector<DrawRecord> dc_take_records(Dc dc);   // and keeps recording

}  // namespace plat::gfx
