// The AIRPORT MAP page's buttons that change only how the loaded map is shown: they act on the click itself,
// so the next frame already draws the new view while the button's press still shows.
#include "base/geodesy.h"
#include "efb/apps/map/efb_map.h"
#include "efb/efb_main.h"
#include "efb/efb_units.h"

bool efb_map_view_button(EfbUnit& u, int32_t button) {
    if (u.page_id != kEfbPageMap) return false;
    switch (button) {
    case kEfbMapHdgUp:
    case kEfbMapNorthUp:
        u.map_north_up = button == kEfbMapNorthUp;
        efb_map_centre(&u);
        return true;
    case kEfbMapRing: u.map_rings_shown = !u.map_rings_shown; return true;
    case kEfbMapMenu: u.map_menu_hidden = !u.map_menu_hidden; return true;
    case kEfbMapCentreAircraft:
        // Without a position the map would lose its airport: it stays where it is.
        if (latlon_valid(&g_efb_aircraft.position)) u.map_centre = g_efb_aircraft.position;
        return true;
    default: return false;
    }
}
