// The display units' housekeeping: the update's timers, the brightness steps and the surface rebuild mark.
#pragma once

#include "displays/display_unit.h"

void du_brightness_up(DisplayUnit* unit);
void du_brightness_down(DisplayUnit* unit);
// The update's housekeeping of one unit: its holds and delays, the side selectors of a pilot unit from the
// transfer switches, and on its side's map unit the terrain and weather sweeps.
void du_sweep_update(DisplayUnit* unit);
// Per side, whether the wide PFD carries the map because the inboard unit shows no ND; once per update.
void du_map_in_pfd_update();
void du_mark_gdi_rebuild(DisplayUnit* unit);
// Whether the terrain or the weather sweep has reached its end.
uint8_t du_terrain_sweep_done(const DisplayUnit* unit);
uint8_t du_wxr_sweep_done(const DisplayUnit* unit);
