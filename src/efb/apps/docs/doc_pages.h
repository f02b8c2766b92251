// The DOCUMENTS pages' drawing: the library tiles, the contents rows, the page view with its fitted picture
// layer, the search pages and the pop-up menu, and the page view's pan limits.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

struct EfbUnit;

// Fits the unit's picture to the view for its rotation: the zoom and the FIT TO WIDTH zoom it offers.
void doc_fit_page(EfbUnit* unit, int32_t width, int32_t height);
// The page layer drawn again from the picture at the unit's zoom, pan and rotation, when it is marked so.
void efb_draw_document_image(EfbUnit* unit, plat::gfx::Image image);
// The tile lines of a library name: at most four, broken at the last space once 27 characters are scanned.
int32_t doc_tile_lines(const char* name, char (*lines)[128]);
