// What the display controls do to a display unit at once: its brightness and palette, the restart of its
// terrain and weather-radar sweeps and its layer refresh.
#pragma once
#include <cstdint>

#include "displays/display_unit.h"

// HSL on the 0..240 scale; the factor scales the lightness only.
Rgb hsl_to_rgb(double hue, double saturation, double lightness, double factor);
void du_build_palette(DisplayUnit* unit);
void du_set_brightness_detent(DisplayUnit* unit, int32_t detent);
void du_set_radar_brightness_detent(DisplayUnit* unit, int32_t detent);

// The unit's layer-refresh request: flag 1 with a count of 27.
void du_request_layer_refresh(DisplayUnit* unit);
bool du_layer_refresh_requested(const DisplayUnit* unit);

// Whether the unit shows its side's map (the inboard unit, or the outboard one while the side's wide PFD
// carries the map); units 4..6 never do.
bool du_is_map_unit(int32_t unit);
// A sweep restarted: done at +90 with no data committed. The terrain restart of the map unit also asks for
// new samples and clears the side's grid; the weather restart clears the side's radar planes.
void du_restart_terrain_sweep(int32_t unit);
void du_restart_wxr_sweep(int32_t unit);
