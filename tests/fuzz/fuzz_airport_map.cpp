// The airport map file read into a map record. The input: the file's bytes. What must hold: every count lies
// in 0..65535 and equals the length of its list, the lists link both ways, every number is finite, every
// runway has a length, a width and a valid centre (or, as the EFB reads it, every declared runway is a node),
// and a taxiway's end is its point's or the unset position.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "fuzz_support.h"
#include "sim/module_context.h"
#include "surveillance/airport_map.h"

namespace {

template <typename Node>
int32_t length(const Node* head) {
    int32_t n = 0;
    const Node* prev = nullptr;
    for (const Node* p = head; p; prev = p, p = p->next, ++n) FUZZ_CHECK(p->prev == prev);
    return n;
}

bool finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzz::save_module_state(&g_airport_map_state), true);
    (void)ready;
    fuzz::restore_module_state();
    static const std::string root = fuzz::scratch_dir() + "/JexaData";
    std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", root.c_str());
    fuzz::write_file(root + "/navdata/MAP/FUZZ.map", data, size);

    AirportMap m;
    if (!airport_map_read("FUZZ", &m)) return 0;
    FUZZ_CHECK(std::strcmp(m.ident, "FUZZ") == 0);
    for (int32_t c : {m.runways, m.points, m.taxiways, m.aprons, m.helipads, m.parkings}) FUZZ_CHECK(c >= 0 && c <= 65535);
    FUZZ_CHECK(length(m.runway_list) == m.runways);
    FUZZ_CHECK(length(m.point_list) == m.points);
    FUZZ_CHECK(length(m.taxiway_list) == m.taxiways);
    FUZZ_CHECK(length(m.helipad_list) == m.helipads);
    FUZZ_CHECK(length(m.parking_list) == m.parkings);
    FUZZ_CHECK(finite({m.lat, m.lon}));
    for (const MapRunway* r = m.runway_list; r; r = r->next) {
        FUZZ_CHECK(r->length > 0.0 && r->width > 0.0 && std::fabs(r->lat) <= 90.0 && std::fabs(r->lon) <= 180.0);
        FUZZ_CHECK(finite({r->length, r->width, r->heading, r->primary_offset, r->secondary_offset,
                           r->primary_blast_pad, r->secondary_blast_pad, r->primary_overrun, r->secondary_overrun}));
        FUZZ_CHECK(std::strlen(r->primary_id) <= 4 && std::strlen(r->secondary_id) <= 4);
    }
    for (const MapPoint* p = m.point_list; p; p = p->next) FUZZ_CHECK(finite({p->lat, p->lon}));
    for (const MapTaxiway* t = m.taxiway_list; t; t = t->next) {
        FUZZ_CHECK(std::strlen(t->name) <= 15 && finite({t->width, t->start_lat, t->start_lon, t->end_lat, t->end_lon}));
        bool known = t->end_index >= 0 && t->end_index < m.points;
        FUZZ_CHECK(known || (t->end_lat == -200.0 && t->end_lon == -200.0 && t->end_hold_short == 0));
    }
    int32_t chained = 0, corners = 0;
    const MapApronPoint* prev_apron = nullptr;
    for (const MapApronPoint* a = m.apron_list; a; prev_apron = a, a = a->next_apron, ++chained) {
        FUZZ_CHECK(a->prev_apron == prev_apron && a->prev_corner == nullptr);
        for (const MapApronPoint* c = a; c; c = c->next_corner, ++corners) FUZZ_CHECK(finite({c->lat, c->lon}));
    }
    FUZZ_CHECK(chained <= m.aprons && corners <= 65535);
    for (const MapParking* p = m.parking_list; p; p = p->next) FUZZ_CHECK(std::strlen(p->name) <= 15 && finite({p->lat, p->lon}));
    airport_map_free(&m);
    FUZZ_CHECK(m.runway_list == nullptr && m.apron_list == nullptr && m.runways == 0);
    // The EFB's reading keeps a node for every declared runway, described or not.
    FUZZ_CHECK(airport_map_read("FUZZ", &m, MapRunwayNodes::kAsDeclared));
    FUZZ_CHECK(m.runways >= 0 && m.runways <= 65535 && length(m.runway_list) == m.runways);
    for (const MapRunway* r = m.runway_list; r; r = r->next)
        FUZZ_CHECK(finite({r->length, r->width, r->heading, r->lat, r->lon}) && std::strlen(r->primary_id) <= 4);
    airport_map_free(&m);
    return 0;
}
