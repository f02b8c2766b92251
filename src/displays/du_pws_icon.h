// The predictive windshear icon of the maps: two amber radials at the event's edges and the red striped
// sector over it, about the aircraft's point on the map. The ND and the PFD's map area each decide when.
#pragma once
#include <cstdint>

#include "base/geodesy.h"
#include "displays/du_draw_kit.h"
#include "displays/map_geometry.h"

// The radio altitude of the first altimeter whose data and display side are good; false when none.
bool du_radio_altitude(double* feet);
// What the icon reads of the records, taken with the map's projection.
struct PwsIcon {
    MapView view;
    LatLon position, event;   // the aircraft's and g_pws_position
    double range_m;
    bool magnetic;
};
PwsIcon du_pws_icon_take(int32_t unit, int32_t panel, int32_t half, int32_t format);
// Draws the icon with the map's projection; the amber fill under the radials spans fill_left .. fill_left +
// fill_width, from the event out to outer_radius. Nothing for an event at the aircraft or without a bearing.
void du_draw_pws_icon(DuDrawKit& kit, const PwsIcon& pws, double map_heading, double outer_radius, float fill_left,
                      float fill_width);
