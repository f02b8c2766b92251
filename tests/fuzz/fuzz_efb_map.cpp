// An EFB unit's airport map: the loader's read of the file's bytes, then the map page's drawing at the ranges
// and orientations the pilot can choose. What must hold: the load ends, every count lies in 0..65535 and is
// the length of its list, the first range is within the zoom limits, and every draw ends.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "base/state_lock.h"
#include "efb/apps/map/efb_map.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_screen.h"
#include "efb/efb_units.h"
#include "fuzz_support.h"
#include "platform/gfx.h"
#include "sim/module_context.h"

namespace {

template <typename Node>
int32_t length(const Node* head) {
    int32_t n = 0;
    for (const Node* p = head; p; p = p->next) ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzz::save_module_state(&g_efb_units), true);
    (void)ready;
    fuzz::restore_module_state();
    static const std::string root = fuzz::scratch_dir() + "/JexaData";
    std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", root.c_str());
    fuzz::write_file(root + "/navdata/MAP/FUZZ.map", data, size);

    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);   // as the simulator's thread holds it
    EfbUnit& u = g_efb_units[0];
    const double at[2] = {47.0, 8.0};
    efb_start_airport_map_load(0, "FUZZ", "FUZZ FIELD", at);
    efb_map_threads_join();
    FUZZ_CHECK(u.map_loading.load() == 0);
    const AirportMap& m = u.map_data;
    for (int32_t c : {m.runways, m.points, m.taxiways, m.aprons, m.helipads, m.parkings}) FUZZ_CHECK(c >= 0 && c <= 65535);
    FUZZ_CHECK(length(m.runway_list) == m.runways);
    FUZZ_CHECK(length(m.taxiway_list) == m.taxiways);
    FUZZ_CHECK(length(m.parking_list) == m.parkings);
    FUZZ_CHECK(u.map_range >= 0.2 && u.map_range <= 5.0);

    plat::gfx::Dc dc = plat::gfx::create_surface_dc(int32_t(kEfbScreenWidth), int32_t(kEfbScreenHeight));
    u.screen_width = int32_t(kEfbScreenWidth);
    u.screen_height = int32_t(kEfbScreenHeight);
    efb_unit_set_colours(&u);
    u.map_rings_shown = 1;
    const LatLon airport{m.lat, m.lon};
    u.map_centre = latlon_valid(&airport) ? airport : LatLon{47.0, 8.0};
    g_efb_aircraft.position = u.map_centre;
    for (double range : {0.2, 1.0, 5.0})
        for (uint8_t north_up : {uint8_t(1), uint8_t(0)}) {
            u.map_range = range;
            u.map_north_up = north_up;
            plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
            efb_draw_airport_map(g, 0);
            plat::gfx::graphics_delete(g);
        }
    plat::gfx::delete_dc(dc);
    airport_map_free(&u.map_data);
    efb_text_family_release();   // the next input's restore would drop it unfreed
    return 0;
}
