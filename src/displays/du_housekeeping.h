// The display units' housekeeping: the update's timers, the brightness steps and the surface rebuild mark.
#pragma once

#include "displays/display_unit.h"

void du_brightness_up(DisplayUnit* unit);
void du_brightness_down(DisplayUnit* unit);
void du_sweep_update(DisplayUnit* unit);
void du_mark_gdi_rebuild(DisplayUnit* unit);
