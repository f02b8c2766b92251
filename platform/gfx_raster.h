// Anti-aliased filling of straight-edged figures straight into a context's pixels, for the many small shapes
// of a map (symbol outlines, short lines) where cairo's per-call work costs far more than the pixels.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

namespace plat::gfx {

struct DevicePoint {
    double x, y;
};

// Fills the closed figures (device pixels; `counts` points each) with the solid colour over what is there,
// each pixel by the exact area it covers. The figures must not overlap except where one lies wholly inside
// another drawn the other way round (a ring): the covered area is where the winding is not zero. False, with
// nothing drawn, when the context cannot take it this way (a clip that is not a whole-pixel box, a figure too
// large or not finite); the caller then draws through cairo.
// A box whose sides lie on whole pixels (a background, a panel) fills by rows, with the same pixels.
bool raster_fill(Graphics g, const DevicePoint* points, const int32_t* counts, int32_t figures, uint32_t argb);
// raster_fill with every figure through the per-pixel area sums, boxes of whole pixels too: what the rows of
// such a box must match.
bool raster_fill_by_area(Graphics g, const DevicePoint* points, const int32_t* counts, int32_t figures,
                         uint32_t argb);

// A small circle, ellipse or arc (one run of cubic curves in world units: the start, then three points per
// curve; `closed` when it ends where it starts) filled, or stroked solid with butt ends when `half_width`
// (world units) is above zero, with the pixels cairo gives it: the curves are cut into lines where cairo's
// own cutting cuts them, and the lines' coverage is taken on cairo's lines of samples. False, with nothing
// drawn, for anything else (a transform that is not a similarity, a wide pen, a figure too large for the
// sampling to match); the caller then draws through cairo.
bool raster_curves(Graphics g, const PointF* knots, int32_t count, bool closed, double half_width, uint32_t argb);

// Whether a closed figure is simple: no two edges meet except neighbours at their shared vertex.
bool simple_polygon(const DevicePoint* points, int32_t count);

}  // namespace plat::gfx
