// The predictive windshear icon of the maps: two amber radials at the event's edges and the red striped
// sector over it, about the aircraft's point on the map. The ND and the PFD's map area each decide when.
#pragma once
#include <cstdint>

#include "displays/du_draw_kit.h"

// The radio altitude of the first altimeter whose data and display side are good; false when none.
bool du_radio_altitude(double* feet);
// Draws the icon of g_pws_position with the unit's projection; the amber fill under the radials spans
// fill_left .. fill_left + fill_width, from the event out to outer_radius. Nothing for an event at the
// aircraft or without a bearing.
void du_draw_pws_icon(DuDrawKit& kit, int32_t unit, int32_t panel, int32_t half, int32_t format, double map_heading,
                      double outer_radius, float fill_left, float fill_width);
