// The pilot's side of the panel: windows opened and closed, mouse events on a gauge's rectangles, keys on
// the keyboard, and pictures of what a gauge shows.
#pragma once
#include <cstdint>
#include <string>

namespace host {

void panel_set_window(uint32_t ident, bool visible);
// A mouse event at (x, y) in the gauge's design pixels, on the instance the pilot sees (the first one in an
// open window, else the first one); false when no rectangle there takes the event.
bool panel_mouse(const std::string& gauge, int32_t x, int32_t y, uint32_t flags);
// Key-down, `repeats` auto-repeats and key-up with the modifier keys held.
void panel_key(uint32_t virtual_key, uint32_t modifiers, int32_t repeats);
// Writes each instance's drawn element to <out>/<gauge>_<parameter or instance number>_f<frame>.png.
int panel_snapshot(const std::string& gauge);

}  // namespace host
