// The drawing tools of the simulator menu's pages and widgets, made from the unit's palette for one draw and
// released at its end.
#pragma once
#include <cstdint>

#include "efb/efb_screen.h"

struct EfbUnit;

struct EfbSimMenuTools {
    EfbDrawTools t;                         // the frame's tools: t.font18 is the large font
    plat::gfx::Font small;                  // 16 pixels
    plat::gfx::Font tiny;                   // 14 pixels, the option items' long labels
    plat::gfx::Pen mid_grey_pen;            // box outlines
    plat::gfx::Pen grey_pen;                // slider tracks
    plat::gfx::Brush mid_grey;              // slider tracks and thumbs
    explicit EfbSimMenuTools(plat::gfx::Graphics g, const EfbUnit& u);
    ~EfbSimMenuTools();
    EfbSimMenuTools(const EfbSimMenuTools&) = delete;
    EfbSimMenuTools& operator=(const EfbSimMenuTools&) = delete;
};

// The module's image of the manager block while the block is mapped, else null: without the manager program
// the pages show what needs no block.
const uint8_t* efb_manager_image();

// An entry box's blinking cursor: shown while the simulator's 18 Hz tick count modulo 16 is below 8.
bool efb_entry_cursor_shown();
