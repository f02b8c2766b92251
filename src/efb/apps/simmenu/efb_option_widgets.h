// The option pages' two widgets: the option item (a row with its label, its check box or choice mark and, for
// a few items, the value box of a stored number) and the slider. Both draw, set their own buttons' states
// and take the pointer; neither changes an option.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

// The row spans x..x + its width, y - 1..y + 31; marked when current equals value.
void efb_draw_option_value_editor(plat::gfx::Graphics g, int32_t unit, int32_t id, const char* label, float x,
                                  float y, int32_t current, int32_t value, uint8_t checkbox, uint8_t enabled);
// The thumb at its place between min and max along the 220-unit track; a slider whose range is empty puts it at
// the track's left end.
void efb_draw_option_slider(plat::gfx::Graphics g, int32_t unit, int32_t id, const char* label,
                            const char* min_caption, const char* max_caption, float x, float y, double value,
                            double min, double max);
