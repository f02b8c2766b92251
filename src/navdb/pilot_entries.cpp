#include "navdb/pilot_entries.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "navdb/nav_tables.h"

namespace {

constexpr int32_t kRunwayLength = 3000;
constexpr size_t kIdentMost = 5;
constexpr size_t kFrequencyMost = 7;

template <size_t N>
void copy_ident(char (&dst)[N], const char* src, size_t most) {
    std::snprintf(dst, N, "%.*s", static_cast<int>(most), src);
}

// Keeps the entries whose source the predicate keeps, in order; the number removed.
template <class Record, class Keep>
int32_t compact(Record* table, int32_t& count, Keep keep) {
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i)
        if (keep(table[i])) table[kept++] = table[i];
    int32_t removed = count - kept;
    count = kept;
    return removed;
}

bool supplemental_source(uint8_t source) { return source != kSourcePermanent && source != kSourcePilot; }

// An ident of up to 8 characters as one number: equal idents, equal numbers.
template <size_t N>
uint64_t ident_key(const char (&ident)[N]) {
    static_assert(N <= 8);
    uint64_t key = 0;
    for (size_t i = 0; i < N && ident[i]; ++i) key |= static_cast<uint64_t>(static_cast<uint8_t>(ident[i])) << (56 - 8 * i);
    return key;
}

// Keeps the runways whose airport ident one of the remaining airports carries. The idents are sorted once, so a
// world-size table is looked through in about a millisecond rather than runways times airports.
void keep_runways_of_remaining_airports() {
    std::vector<uint64_t> idents(static_cast<size_t>(g_airport_count));
    for (int32_t i = 0; i < g_airport_count; ++i) idents[static_cast<size_t>(i)] = ident_key(g_airports[i].ident);
    std::sort(idents.begin(), idents.end());
    compact(g_runways, g_runway_count, [&](const RunwayRecord& r) {
        return std::binary_search(idents.begin(), idents.end(), ident_key(r.airport_ident));
    });
}

}  // namespace

void navdb_store_pilot_airport(const char* ident, const LatLon& position, int32_t elevation_ft) {
    ++g_supp_airport_count;
    AirportRecord& a = g_airports[g_airport_count++];
    a = {};
    a.source = kSourcePilot;
    copy_ident(a.ident, ident, kIdentMost);
    a.position = position;
    RunwayRecord& r = g_runways[g_runway_count++];
    r = {};
    copy_ident(r.airport_ident, ident, kIdentMost);
    std::strcpy(r.designator, "00");
    std::strcpy(r.airport_name, "SUPP NAV DATA");
    r.length_ft = kRunwayLength;
    r.threshold = position;
    r.elevation_ft = elevation_ft;
}

void navdb_store_pilot_navaid(const char* ident, const LatLon& position, const char* frequency) {
    ++g_supp_navaid_count;
    NavaidRecord& n = g_navaids[g_navaid_count++];
    n = {};
    n.source = kSourcePilot;
    copy_ident(n.ident, ident, kIdentMost);
    copy_ident(n.name, ident, kIdentMost);
    std::strcpy(n.type, "VORD");
    n.position = position;
    copy_ident(n.freq, frequency, kFrequencyMost);
    std::strcpy(n.class_letter, "H");
}

void navdb_store_pilot_fix(const char* ident, const LatLon& position) {
    ++g_supp_fix_count;
    FixRecord& f = g_fixes[g_fix_count++];
    f = {};
    f.source = kSourcePilot;
    copy_ident(f.ident, ident, kIdentMost);
    f.position = position;
}

void navdb_keep_entered_fix(const char* ident, const LatLon& position) {
    FixRecord& f = g_fixes[g_fix_count];
    f = FixRecord{};
    f.source = kSourcePilot;
    copy_ident(f.ident, ident, kIdentMost);
    f.position = position;
    ++g_fix_count;
}

int32_t navdb_delete_supplemental() {
    // The supplemental counts also count the pilot's stored entries, which stay.
    int32_t removed = 0;
    if (g_supp_navaid_count > 0) {
        int32_t n = compact(g_navaids, g_navaid_count, [](const NavaidRecord& r) { return !supplemental_source(r.source); });
        g_supp_navaid_count -= n;
        removed += n;
    }
    if (g_supp_airport_count > 0) {
        int32_t n =
            compact(g_airports, g_airport_count, [](const AirportRecord& r) { return !supplemental_source(r.source); });
        g_supp_airport_count -= n;
        removed += n;
        // The removed airports' runways go with them; a runway whose airport ident another entry still
        // carries (the pilot's own airport's "00", a Permanent airport) stays.
        if (n > 0) keep_runways_of_remaining_airports();
    }
    if (g_supp_fix_count > 0) {
        int32_t n = compact(g_fixes, g_fix_count, [](const FixRecord& r) { return !supplemental_source(r.source); });
        g_supp_fix_count -= n;
        removed += n;
    }
    return removed;
}
