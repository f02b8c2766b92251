/*
 * Keeps one SUPP NAV DATA entry per CDU and carries it from the keys into the pilot-entered
 * tables. Validation marks a complete entry ready and lights EXEC, storing writes it to the table
 * of its kind and copies it into that CDU's view, and reset blanks it. Storing tests for table
 * room but not for completeness, so validation has to come first. Neither storing nor reset
 * touches the ready flag.
 */
#include "cdu/keys/pending_entry.h"
#include "base/load_values.h"

#include <cstdio>
#include <cstring>

#include "cdu/keys/nav_data_entry.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/route/route_list.h"
#include "fmc/route/exec_entries.h"
#include "navdb/nav_tables.h"
#include "navdb/pilot_entries.h"
#include "sim/magvar.h"

// The starting values match cdu_pending_entry_reset: -200 lies outside both position ranges and
// -1000 fails the elevation test, so an untouched entry is never complete.
PendingNavEntry g_pending_entry[2] = {{"", 0, -200.0, -200.0, -1000, ""}, {"", 0, -200.0, -200.0, -1000, ""}};
uint8_t g_pending_entry_ready[2];
NavDataView g_nav_data_view[2];
uint8_t g_supp_data_present;

namespace {

bool position_valid(const PendingNavEntry& e) {
    return e.latitude >= -90.0 && e.latitude <= 90.0 && e.longitude >= -180.0 && e.longitude <= 180.0;
}

bool complete(const PendingNavEntry& e) {
    if (e.ident[0] == '\0' || !position_valid(e)) return false;
    switch (e.kind) {
    case kPendingAirport: return e.elevation > -1000;
    case kPendingNavaid: return e.frequency[0] != '\0';
    case kPendingWaypoint: return true;
    default: return false;
    }
}

template <size_t N>
void copy_ident(char (&dst)[N], const char* src, size_t most) {
    std::snprintf(dst, N, "%.*s", static_cast<int>(most), src);
}

constexpr size_t kIdentMost = 5;
constexpr size_t kFrequencyMost = 7;

// An airport also takes a runway record, so a full runway table refuses it even while airport
// records remain.
bool room_for(const PendingNavEntry& e) {
    switch (e.kind) {
    case kPendingAirport: return g_airport_count < kAirportCapacity && g_runway_count < kRunwayCapacity;
    case kPendingNavaid: return g_navaid_count < kNavaidCapacity;
    case kPendingWaypoint: return g_fix_count < kFixCapacity;
    default: return true;
    }
}

void view_position(NavDataView& v, const PendingNavEntry& e, const LatLon& p) {
    v.latitude = e.latitude;
    v.longitude = e.longitude;
    v.magvar = magvar_at(&p);
}

}  // namespace

void cdu_pending_entry_validate(int32_t cdu) {
    // The unsigned cast turns a negative number into a large one, so one comparison rejects both
    // -1 and 2.
    if (static_cast<uint32_t>(cdu) > 1 || !complete(g_pending_entry[cdu])) return;
    g_pending_entry_ready[cdu] = 1;
    fmc_exec_light_on(cdu);
}

void cdu_pending_entry_reset(int32_t cdu) {
    if (static_cast<uint32_t>(cdu) > 1) return;
    g_pending_entry[cdu] = {"", kPendingNone, -200.0, -200.0, -1000, ""};
}

void cdu_pending_entry_store(int32_t cdu) {
    if (static_cast<uint32_t>(cdu) > 1) return;
    const PendingNavEntry& e = g_pending_entry[cdu];
    // Tested before any table is written, so a refused entry leaves the tables and the view
    // unchanged.
    if (!room_for(e)) {
        scratchpad_message_add(cdu, 1, "INVALID ENTRY");
        return;
    }
    LatLon p{e.latitude, e.longitude};
    NavDataView& v = g_nav_data_view[cdu];
    switch (e.kind) {
    case kPendingAirport: {
        navdb_store_pilot_airport(e.ident, p, e.elevation);
        copy_ident(v.airport_ident, e.ident, kIdentMost);
        // Clears a runway left in the view, which would otherwise stand beside the new airport.
        v.runway_ident[0] = '\0';
        view_position(v, e, p);
        v.elevation = e.elevation;
        break;
    }
    case kPendingNavaid: {
        navdb_store_pilot_navaid(e.ident, p, e.frequency);
        copy_ident(v.navaid_ident, e.ident, kIdentMost);
        view_position(v, e, p);
        copy_ident(v.frequency, e.frequency, kFrequencyMost);
        break;
    }
    case kPendingWaypoint: {
        navdb_store_pilot_fix(e.ident, p);
        copy_ident(v.wpt_ident, e.ident, kIdentMost);
        view_position(v, e, p);
        break;
    }
    default: break;
    }
}

LOAD_VALUES(g_nav_data_view, g_pending_entry, g_pending_entry_ready, g_supp_data_present)
