// The display render thread's pass over the seven units, the frame renderer of one unit, and the windows'
// visibility that the pass reads.
#pragma once
#include <cstdint>

#include "displays/du_surface_state.h"

class WorkCrew;

// Per unit, 1 while one of the panel windows that show it is open; sampled on the main thread after each
// update, since the simulator's window queries belong to its own thread.
extern uint8_t g_du_window_open[kDisplayUnitCount];

void du_sample_visibility();

// One pass over units 0..6: each unit that is visible, whose last frame the gauge has taken and whose tick has
// moved is drawn and handed over, the CDUs first and then the others beside each other on `crew` (if any); then
// a pause as long as one after every unit, during which `idle` (if any) runs every millisecond. Leaves at once
// when the render thread is stopped, every draw it started ended.
void display_render_pass(void (*idle)() = nullptr, WorkCrew* crew = nullptr);
// Releases the unit's surfaces when asked to, else draws it when graphics run and its surfaces exist: the
// background, each half by its format (an ND first, a PFD before the flight information), the divider.
// Whether it drew the work surface whole.
bool render_display_unit(int32_t unit);
// Told of every renderer the frame renderer calls, in order (tests watch the dispatch through it).
using DuRenderObserver = void (*)(const char* renderer, int32_t unit, int32_t half, int32_t format);
extern DuRenderObserver g_du_render_observer;
// Milliseconds the pass waits after each unit at a ScreenFPS setting: 0 (none) to 10, whatever the option says.
int32_t render_pause_ms(int32_t screen_fps);
void du_surface_release(DuSurface* s);
// The picture threads' release of a pilot unit's terrain or weather layer surfaces; the request is cleared.
void du_release_terrain_layers(int32_t unit);
void du_release_wxr_layers(int32_t unit);
// A palette entry as an opaque colour.
uint32_t du_palette_argb(const Rgb& c);
