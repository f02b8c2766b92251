// The airport moving map: each unit's own copy of an airport's map file, read on a worker thread, and its
// drawing on the AIRPORT MAP page.
#pragma once
#include <cstdint>

#include "platform/gfx.h"
#include "surveillance/airport_map.h"

// The first range (NM) a freshly read map opens at: 0.9 of its shortest runway, within the zoom limits.
double efb_map_first_range(const AirportMap& map);

// Asks for the airport's map on unit 0 or 1. Dropped when the ident is empty or a load already runs; the
// request's ident (5 characters), name (29) and position (latitude, longitude) become the map's airport.
void efb_start_airport_map_load(int32_t unit, const char* ident, const char* name, const double* position);
// The loader's procedure: `request` is the heap request the starter made, freed here.
uint32_t efb_airport_map_load_thread(void* request);
// On the simulator's thread: waits for both units' loaders.
void efb_map_threads_join();

struct EfbUnit;

// The buttons of the AIRPORT MAP page and of its search page that the map's own code draws or acts on.
enum EfbMapButton : int32_t {
    kEfbMapAirportMap = 1,   // on the MAIN MENU
    kEfbMapHdgUp = 10,
    kEfbMapNorthUp = 11,
    kEfbMapOrigin = 12,
    kEfbMapDestination = 13,
    kEfbMapRing = 14,
    kEfbMapMenu = 15,
    kEfbMapCentreAircraft = 16,
    kEfbMapSearch = 17,
    kEfbMapFirstRow = 68,    // the search page's four result rows
};

struct EfbDrawTools;
// The IDENT page's line naming the airport map set and its file count, from (10, 250) in the 17-pixel font: a
// line too wide for the screen goes on at the next line, broken at a space (inside a word too wide for a line
// of its own), the count never split.
void efb_draw_map_database(const EfbDrawTools& t, const EfbUnit& u);

// While the press of a route airport button shows, the map it replaces is left out.
bool efb_map_hidden_by_press(const EfbUnit& u);

// The MAIN MENU's AIRPORT MAP (unless the map has a remembered page), the map page's route airport buttons and the search page's result rows start
// the load their deferred action then waits for; the map page's orientation, ring, menu and centre buttons act
// at once. False for any other button.
bool efb_map_click(int32_t unit, int32_t button);
// The map page's own buttons that change only its view (orientation, ring, menu, centre); false for others.
bool efb_map_view_button(EfbUnit& u, int32_t button);
