// The map geometry as the ND draws with it: a route projected, clipped and extended to the frame's edges, its
// waypoint symbols kept or dropped at the frame's margin, compared with a picture on the 700 x 525 frame.
#include <gtest/gtest.h>

#include <vector>

#include "controls/mcp/efis_panel.h"
#include "displays/display_unit.h"
#include "displays/map_geometry.h"
#include "platform/gfx.h"
#include "support/golden.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"

namespace {

using namespace plat::gfx;

uint32_t argb(const Rgb& c) { return 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b); }

}  // namespace

TEST(MapDrawing, RouteClippedToTheFrame) {
    const Rgb* palette = g_display_units[2].palette;
    g_position = LatLon{47.45, -122.30};
    g_map_heading[1] = 20.0;
    g_nd_mode[1] = NdMode::kMap;
    EFIS_2_ND_Range = 4;   // 10 NM, expanded, full width (format 4)
    // The route: a leg from behind the aircraft, two ahead, one far off to the right and one far behind.
    const LatLon route[] = {{47.40, -122.33}, {47.52, -122.27}, {47.60, -122.31}, {47.70, -121.80}, {47.10, -121.90}};
    std::vector<MapPoint> points;
    for (const LatLon& p : route) points.push_back(nd_project_position(2, 1, 0, 4, p));

    Dc dc = create_surface_dc(kFrameWidth, kFrameHeight);
    Graphics g = graphics_from_dc(dc);
    graphics_clear(g, argb(palette[0]));
    Pen magenta = pen_create(argb(palette[8]), 2.0f);
    Pen white = pen_create(argb(palette[1]), 1.5f);
    Pen cyan = pen_create(argb(palette[3]), 1.0f);
    int drawn = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        MapPoint p = points[i], q = points[i + 1];
        // The first leg runs in from the frame's edge, as a FROM leg placed behind the aircraft does.
        if (!clip_segment_to_canvas(&p, &q, i == 0, false)) continue;
        draw_line(g, magenta, float(p.x), float(p.y), float(q.x), float(q.y));
        ++drawn;
    }
    for (const MapPoint& p : points)
        if (point_on_canvas(&p, 8.0)) draw_rectangle(g, white, float(p.x - 8), float(p.y - 8), 16, 16);
    // A compass arc about the aircraft and its symbol.
    const float cx = 350, cy = 420, r = 361;
    draw_arc(g, cyan, cx - r, cy - r, 2 * r, 2 * r, 215, 110);
    draw_line(g, white, cx, cy - 12, cx, cy + 12);
    pen_delete(magenta);
    pen_delete(white);
    pen_delete(cyan);
    graphics_delete(g);

    EXPECT_EQ(drawn, 3);   // the leg far behind is beyond the margin
    EXPECT_TRUE(golden::matches(dc, "map_route_clipped", golden::Tolerance{8, 40}));
    delete_dc(dc);
}
