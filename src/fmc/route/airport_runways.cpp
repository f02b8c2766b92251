/*
 * Looks up airports and runways by scanning the database tables from the start, and builds the
 * runway list in an array the caller owns, which must have room for kRouteRunwayListSize entries.
 */
#include "fmc/route/airport_runways.h"

#include <cstring>

#include "fmc/route/route_records.h"

const AirportRecord* airport_find(const char* ident) {
    if (!ident || !ident[0]) return nullptr;
    for (int32_t i = 0; i < g_airport_count; ++i)
        if (std::strcmp(g_airports[i].ident, ident) == 0) return &g_airports[i];
    return nullptr;
}

RunwayRecord runway_record_empty() {
    RunwayRecord r{};
    r.length_ft = r.heading = -1;
    r.threshold = kUnsetPosition;
    r.ils_course = r.ils2_course = -1;
    r.elevation_ft = -1000;
    return r;
}

int32_t airport_runway_list_fill(RunwayRecord* list, const char* ident, bool sorted) {
    for (int32_t i = 0; i < kRouteRunwayListSize; ++i) list[i] = runway_record_empty();
    if (!ident || !ident[0]) return 0;
    int32_t n = 0;
    for (int32_t i = 0; i < g_runway_count && n < kRouteRunwayListSize; ++i) {
        const RunwayRecord& r = g_runways[i];
        if (std::strcmp(r.airport_ident, ident) != 0) continue;
        int32_t j = 0;
        while (j < n && std::strcmp(list[j].designator, r.designator) != 0) ++j;
        // A designator met again adds no entry: its frequency and course become the first entry's
        // second pair, and a third record would overwrite that pair.
        if (j < n) {
            std::memcpy(list[j].ils2_freq, r.ils_freq, sizeof r.ils_freq);
            list[j].ils2_freq[sizeof list[j].ils2_freq - 1] = '\0';
            list[j].ils2_course = r.ils_course;
        } else {
            list[n++] = r;
        }
    }
    // Insertion sort by text: each entry moves forward past greater ones, so 27L, 09, 27C becomes
    // 09, 27C, 27L.
    if (sorted)
        for (int32_t i = 1; i < n; ++i)
            for (int32_t j = i; j > 0 && std::strcmp(list[j - 1].designator, list[j].designator) > 0; --j) {
                RunwayRecord t = list[j];
                list[j] = list[j - 1];
                list[j - 1] = t;
            }
    return n;
}
