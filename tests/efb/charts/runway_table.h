// The airport table as the chart tests fill it: records appended one by one.
#pragma once
#include <cstdio>

#include "navdb/nav_tables.h"

// A zeroed record appended to the table with its airport's ident and name; the caller sets the rest.
inline RunwayRecord& add_runway(const char* airport, const char* name) {
    RunwayRecord& r = g_runways[g_runway_count++];
    r = RunwayRecord{};
    std::snprintf(r.airport_ident, sizeof r.airport_ident, "%s", airport);
    std::snprintf(r.airport_name, sizeof r.airport_name, "%s", name);
    return r;
}
