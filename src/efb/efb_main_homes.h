// What the delayed actions and the click frame call of the EFB's pages, entries and lists, which come with
// those pages: until then each does nothing (a text entry accepts, a pan stands as asked).
#pragma once
#include <cstdint>

#include "base/geodesy.h"

struct EfbUnit;

// A point on the 447 x 591 logical screen.
struct EfbPoint {
    double x, y;
};

// Screen position of a point on the airport map about the centre at the range (NM): the centre in the middle
// north-up, in the lower third heading-up (turned by the aircraft's heading once the map page draws); a
// point off the globe lands off the screen.
EfbPoint* efb_map_project(EfbPoint* out, const LatLon* centre, double range, uint8_t north_up, const LatLon* point);

// SAVE AND LOAD: the file lists rebuilt, and one page of the unit's list filled.
void efb_list_route_files();
void efb_fill_route_list_page(EfbUnit* unit);
void efb_list_panel_files();
void efb_fill_panel_list_page(EfbUnit* unit);
// Commits the text typed into the active entry field; 0 when accepted (or nothing typed), else a message.
int32_t efb_text_entry(EfbUnit* unit);
// Limits a proposed pan of the document page view.
void doc_clamp_page_pan(int32_t unit, double* pan_x, double* pan_y);

// What a click asks of the click frame besides its own effect.
struct EfbClickOutcome {
    bool commit = true;   // the pending entry is committed at the end of the click
};
// The immediate actions of the buttons, by page group.
void efb_click_app_buttons(EfbUnit* unit, int32_t button, EfbClickOutcome* outcome);
void efb_click_keyboard(EfbUnit* unit, int32_t button, EfbClickOutcome* outcome);
void efb_click_sim_menu(EfbUnit* unit, int32_t button, EfbClickOutcome* outcome);
void efb_click_panel_style(EfbUnit* unit, int32_t button, EfbClickOutcome* outcome);
void efb_click_documents(EfbUnit* unit, int32_t button, EfbClickOutcome* outcome);
