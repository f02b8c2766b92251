// The map content of the ND between the compass and the route, and the scales and VSD window below the data
// blocks. Each element draws under the clip draw_nd has set for it.
#pragma once
#include "displays/map_geometry.h"
#include "displays/nd/nd_frame.h"

namespace nd {

struct DrawInputs;

// The stations of the two sides' tuned VORs as the symbol pass found them on the map (0 left, 1 right).
struct MapStations {
    bool found[2];
    MapPoint point[2];
};

MapStations draw_map_symbols(Frame& f);             // map flag, navaids, waypoints, airports, ring, EXCESS DATA
void draw_vor_lines(Frame& f, const MapStations& s);
void draw_fix_info(Frame& f);
void draw_traffic(Frame& f);
void draw_position_aids(Frame& f);                  // trend vector, GPS and IRS symbols, altitude range arc
void draw_nav_performance(Frame& f);                // RNP/ANP, cross-track error, vertical path indicator
void draw_vsd_window(Frame& f);
// The VSD's band for its renderer, written under the state lock before the ND draws.
void record_vsd_band(const Frame& f);

// Shared by the map elements.
void map_clip(const Frame& f);

// A dashed pen of the palette entry, 1.75 wide, for one element's drawing.
class DashedPen {
public:
    DashedPen(const Frame& f, int32_t entry, float on, float off);
    ~DashedPen();
    DashedPen(const DashedPen&) = delete;
    DashedPen& operator=(const DashedPen&) = delete;
    plat::gfx::Pen get() const { return pen_; }

private:
    plat::gfx::Pen pen_;
};

// The NAV receiver (0, 1) that feeds a side of the ND map (0 left, 1 right) after the transfer switch.
int32_t map_receiver(const DrawInputs& in, int32_t side);
// The navaid outline of a symbol class (2 with its three inner lines, 4 without) about (x, y).
void navaid_outline(const Frame& f, int32_t entry, float x, float y, bool inner_lines);
// Whether a symbol at p is inside the map's visibility window of the half.
bool in_map_window(const Frame& f, MapPoint p);
// The text at (dx, dy) in a frame turned by angle degrees about (x, y); the world transform is restored.
void turned_text(const Frame& f, const char* s, float x, float y, double angle, float dx, float dy, int32_t align,
                 int32_t entry);

}  // namespace nd
