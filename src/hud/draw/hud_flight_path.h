// The symbols of the attitude display that move with the flight path: the flight path vector and what is
// drawn beside it, the TCAS limits, the deviation lines and the pitch limit; the guidance and flare cues; and
// the conformal runway of the AIII approach.
#pragma once
#include <cstdint>

#include "hud/draw/hud_attitude.h"

extern double g_hud_fpv_x, g_hud_fpv_y;   // the flight path vector from the boresight after its limits

// Entered and left in the attitude frame. Where both TCAS limits stand too close, they are spread apart in the
// record as the computer would on its next update.
void draw_hud_flight_path_group(const HudAttitudeRun& run);
void draw_hud_guidance_cues(const HudAttitudeRun& run);
// In design coordinates; leaves no clip.
void draw_hud_runway_outline(const HudAttitudeRun& run);
