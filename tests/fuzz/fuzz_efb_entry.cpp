// What the pilot types on an EFB: each press is a field byte and the text typed into it. The byte picks the
// field (1..65; 0 the airport search, its top bit the names flag) and, by its upper bits, the weight, wind
// and distance units; the text is cut to the field's capacity as the keyboard cuts it. Every commit answers
// 0 or a message of the message box, and every stored value stays finite.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "efb/efb_entry.h"
#include "efb/efb_units.h"
#include "fuzz_support.h"
#include "navdb/nav_tables.h"

namespace {

constexpr int32_t kLastMessage = 66;

void finite(double v) { FUZZ_CHECK(std::isfinite(v)); }

void check(const EfbUnit& u) {
    for (double v : {u.takeoff.wind_dir, u.takeoff.wind_speed, u.takeoff.oat, u.takeoff.qnh, u.takeoff.weight,
                     u.takeoff.assumed_temp, u.landing.wind_dir, u.landing.wind_speed, u.landing.oat,
                     u.landing.qnh, u.landing.weight, u.takeoff_cg, u.vref_add, u.takeoff_depth,
                     u.landing_depth, u.taxi_fuel, u.trip_fuel, u.settings_edit.nearest_runway_length})
        finite(v);
    for (const auto& row : u.station_rows)
        for (double v : row) finite(v);
    for (const auto& row : u.tank_rows)
        for (double v : row) finite(v);
    FUZZ_CHECK(u.search_count >= 0 && u.search_count <= kEfbSearchResults);
    for (int32_t i = 0; i < u.search_count; ++i)
        for (int32_t k = 0; k < i; ++k) FUZZ_CHECK(std::strcmp(u.search_results[i].ident, u.search_results[k].ident) != 0);
}

void runway(int32_t i, const char* ident, const char* name) {
    std::snprintf(g_runways[i].airport_ident, sizeof g_runways[i].airport_ident, "%s", ident);
    std::snprintf(g_runways[i].airport_name, sizeof g_runways[i].airport_name, "%s", name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    runway(0, "KSEA", "SEATTLE TACOMA");
    runway(1, "KSEA", "SEATTLE TACOMA");
    runway(2, "K1S", "?");
    g_runway_count = 3;
    EfbUnit& u = g_efb_units[0];
    u.tank_rows[0][kWbMaxWeight] = u.tank_rows[1][kWbMaxWeight] = 3869;
    u.tank_rows[2][kWbMaxWeight] = 12990;
    u.station_rows[0][kWbSeats] = 12;
    u.station_rows[3][kWbMaxWeight] = 1500;
    fuzz::for_each_press(data, size, 64, [&u](uint8_t key, const char* text) {
        const int32_t field = key % (kEfbEntryFields + 1);
        u.settings.weight_unit = key >> 7;
        u.settings.wind_speed_unit = (key >> 6) & 1;
        u.settings.distance_unit = (key >> 5) & 1;
        u.perf_side = (key >> 4) & 1;
        if (field == 0) {
            efb_airport_search(&u, key & 0x80, text);
        } else {
            const size_t n = std::min(std::strlen(text), size_t(efb_entry_capacity(field)));
            std::memcpy(u.entry_text[field], text, n);
            u.entry_text[field][n] = '\0';
            u.entry_field = field;
            const int32_t r = efb_text_entry(&u);
            FUZZ_CHECK(r >= 0 && r <= kLastMessage);
        }
        check(u);
    });
    fuzz::end_module_input();
    return 0;
}
