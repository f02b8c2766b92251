// Outlines written as lists of design points, drawn through the attitude display's finite-figure calls, and
// the clip shapes the scales and the compass arc cut with.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "hud/draw/hud_attitude.h"
#include "platform/gfx.h"

void hud_polygon(plat::gfx::Graphics g, plat::gfx::Pen pen, std::initializer_list<plat::gfx::PointF> points);
void hud_polyline(plat::gfx::Graphics g, plat::gfx::Pen pen, std::initializer_list<plat::gfx::PointF> points);
// A closed figure of the points, for a clip or a region.
plat::gfx::Path hud_polygon_path(const plat::gfx::PointF* points, int32_t count);
// The closed figure's points moved `by` outwards along its edges' normals, mitred at the corners, into `out`
// (room for `count`); the count written, 0 for fewer than three points.
int32_t hud_polygon_grown(const plat::gfx::PointF* points, int32_t count, float by, plat::gfx::PointF* out);
// Clips to the rectangle less the closed figure with its outline: a tape's window with its readout box cut out.
void hud_clip_window_less(plat::gfx::Graphics g, float x, float y, float w, float h,
                          const plat::gfx::PointF* box, int32_t count);
