// Outline geometry of the drawing layer: figures kept in world units so that they can be replayed under any
// transform, logged, and combined into regions.
#pragma once
#include <cairo.h>

#include <climits>
#include <vector>

#include "platform/gfx_internal.h"

namespace plat::gfx {

enum SegmentKind : int32_t { kSegMove, kSegLine, kSegCurve, kSegClose };
struct Segment {
    SegmentKind kind;
    PointF p[3];   // move and line: p[0]; curve: two control points and the end point
};

struct PathRec {
    std::vector<Segment> segments;
    bool figure_open;   // the next addition joins the current figure with a line
};

struct GraphicsRec {
    Dc dc;
    cairo_t* cr;
    cairo_matrix_t world;
    std::vector<Segment> clip;   // device pixels, even-odd; empty: no clip
    bool clip_applied;           // the cairo context holds `clip` (set again only after a change)
    // The clip as a box of whole device pixels (x0, y0, x1, y1), when it is one (or there is none: the box is
    // unbounded); false for any other clip.
    bool clip_is_box = true;
    int32_t clip_box[4] = {INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};
    std::vector<float> cover;    // raster_fill's area sums; all zero between calls
    std::vector<int32_t> cover_rows;   // and each row's runs of cells touched
    // Further shapes the clip is intersected with (device pixels, even-odd), in the order given.
    std::vector<std::vector<Segment>> clip_within;
};

// The arc of the ellipse in the box from `start` sweeping `sweep` degrees (clockwise on screen), as cubic
// curves. With `join` the arc starts with a line from the current point, else with a move.
void append_arc(std::vector<Segment>* s, float x, float y, float w, float h, float start, float sweep, bool join);
void append_rectangle(std::vector<Segment>* s, float x, float y, float w, float h);

// A figure of a move and curves (closed or not) through raster_curves; false for any other figure.
bool raster_curve_figure(Graphics g, const std::vector<Segment>& segments, double half_width, uint32_t argb);

// A context in an error state is replaced by a fresh one (cairo would otherwise stop drawing on it). Every
// drawing goes through here, so what was known of the target's pixels is forgotten.
void ensure_usable(Graphics g);
// The same without forgetting, for a caller that keeps that knowledge itself; returns the target.
cairo_surface_t* usable_target(Graphics g);
// The clip changed: the next drawing call sets it on the cairo context again.
inline void clip_changed(Graphics g) { g->clip_applied = false; }
// The clip and the shapes it is intersected with onto a cairo context (identity matrix); nothing without a clip.
void clip_onto(cairo_t* cr, const GraphicsRec& g);
// Clip and world transform onto the cairo context, an empty path, normal compositing.
void apply_state(Graphics g);
void set_brush_source(cairo_t* cr, Brush brush);
uint32_t brush_colour(Brush brush);

}  // namespace plat::gfx
