// The moving maps' geometry: layout per ND mode in the 700 x 525 frame, range tables, the projection of a
// position onto the map, NM to map units, the heading-up choice, waypoint symbol classes, and the clipping of
// lines and symbols against the frame. Pure reads of shared records: callable from any thread.
#pragma once
#include <cstdint>

#include "base/geodesy.h"
#include "controls/mcp/efis_panel_records.h"
#include "cdu/plan_step.h"
#include "cdu/screen/cdu_screen.h"   // g_rte_shows_rte1
#include "fmc/route/rte_edits.h"     // g_legs_page

constexpr int32_t kFrameWidth = 700;
constexpr int32_t kFrameHeight = 525;
constexpr int32_t kNdRangeIndexMax = 10;

// A point in frame units (origin top left, y down).
struct MapPoint {
    double x, y;
};

enum NdLayoutValue : int32_t { kLayoutCentreX = 0, kLayoutCentreY = 1, kLayoutRadius = 2, kLayoutCode = 3 };
// Format 5 is a half-width ND, 4 the full-width one. Layout codes: 1 PLAN, 2 expanded, 3 centred, 4 PFD map.
int32_t nd_layout_value(NdMode mode, int32_t format, int32_t centred, int32_t vsd, int32_t pfd_map, int32_t what);
// 20 NM on the PFD map; else by the side's range index (held to 0..10), the half table while centred or,
// with plan_half, in PLAN.
double nd_range_nm(int32_t side, int32_t plan_half, int32_t pfd_map);
// The position on the unit's map for its half and format; an invalid position (or no aircraft position)
// lands on the map centre.
MapPoint nd_project_position(int32_t unit, int32_t side, int32_t half, int32_t format, LatLon position);
// As above, but in PLAN north up about the LEGS page's STEP waypoint of the route the side's RTE pages show.
MapPoint nd_project_position_plan(int32_t unit, int32_t side, int32_t half, int32_t format, LatLon position);
double nd_nm_to_pixels(int32_t unit, double distance_nm, int32_t side, int32_t format);
// The same three for one map, from what they read of the records, taken once (under the state lock when the
// map is drawn outside it): the projections of the map are then the same numbers as the calls above give.
struct MapView {
    bool pfd_map, plan;
    double x_offset;
    int32_t centre_x, centre_y, radius;
    double range_nm, range_plan_nm;   // nd_range_nm's without and with plan_half
    LatLon position;                  // the aircraft's
    LatLon plan_reference;            // the PLAN map's centre, else the aircraft's position
    double map_heading;
    bool magnetic;
};
MapView map_view_take(int32_t unit, int32_t side, int32_t half, int32_t format);
MapPoint map_view_project(const MapView& v, LatLon position);
MapPoint map_view_project_plan(const MapView& v, LatLon position);
double map_view_nm_to_pixels(const MapView& v, double distance_nm);
bool nd_heading_up(int32_t side, NdMode mode);
// 4 for an ident starting with "D", 2 for another four-character one, else 3.
int32_t ident_symbol_class(const char* ident);
// Clips p-q to the frame in place, extending either end to the frame's edge first when asked; false when the
// segment is not to be drawn (missing or non-finite points, or wholly beyond the frame's 50-unit margin).
bool clip_segment_to_canvas(MapPoint* p, MapPoint* q, bool extend_p, bool extend_q);
// False when a symbol of that half size about the point lies wholly beyond the frame's 50-unit margin.
bool point_on_canvas(const MapPoint* point, double half_size);
