// What the frame's graphics lifecycle and the display gauges change of the display units: the render thread's
// run flag, the element each unit is shown in, the surfaces handed back at a disconnect and the textures
// forgotten at graphics stop.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

// The render loop's run flag: 1 before its thread starts, 0 to stop it.
void render_thread_run_set(uint8_t run);
// The element a gauge shows the unit in, at each of its draws.
void du_element_attach(int unit, plat::gfx::Dc element_dc);
// The element's new size; the unit's surfaces are then made again.
void du_element_resize(int unit, int32_t width, int32_t height);
// The display surface shown in the element and the work surface the render thread draws.
struct DuShownSurfaces {
    plat::gfx::Dc shown;
    plat::gfx::Dc work;
};
DuShownSurfaces du_shown_surfaces(int unit);
// After the shown frame went to the element: the work surface's new frame becomes the shown one. The renderer
// draws the work surface whole each time, so the two change places rather than copy one into the other.
void du_show_work_surface(int unit);
// At the System gauge's disconnect, once the drawing threads have stopped: every unit's surfaces handed back
// for release, and the pilot units held from drawing with their map layers released.
void du_units_disconnect();
// Every unit's terrain and weather sweep, once per pre-update.
void du_sweep_update_all();
// At graphics stop: every dot texture released with its colour and kind cleared.
void dot_textures_forget_all();
