// The head-up display's synthetic runway: where its outline begins, its eight points in runway coordinates
// with the eye and view angles, and their perspective onto the HUD's 800 x 600 design surface. Simulator
// thread, from the HUD's drawing, in that order.
#pragma once
#include <cstdint>

// Feet beyond the threshold at which the outline begins.
extern double g_hud_runway_start_ft;

// Returns 0: the HUD then always goes on with the points and their projection.
int32_t hud_runway_outline_start();
// The eight points into g_hud_runway_points, the eye and angles into g_hud_view; returns 1.
int32_t hud_runway_outline_points();
// The points' x and y to design-surface coordinates with w 1; a point at or behind the eye gets w 0 and
// keeps its view coordinates, and no line is to be drawn to it. Returns 1.
int32_t hud_project_points();
