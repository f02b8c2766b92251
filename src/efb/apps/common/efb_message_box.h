// The box that tells the crew why an entry, calculation or request was refused, drawn instead of the page
// while the unit's message_id is set; its OK button is 236.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

struct EfbUnit;

constexpr int32_t kEfbMessageLines = 4;
constexpr int32_t kEfbMessageLineSize = 96;

void efb_draw_message_box(plat::gfx::Graphics g, int32_t unit);
// The four lines of the unit's message (line 0 the heading); empty lines for a number without text.
void efb_message_lines(const EfbUnit& unit, char (*lines)[kEfbMessageLineSize]);
// The quoted value of message_argument: the decimal number at its start, bounded; 0 when there is none.
double efb_message_value(const char* argument);
