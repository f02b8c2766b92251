// The seven navigation data files. The first byte picks the file (low three bits) and whether the rest also
// loads as its Supplemental file on top (bit 4); a Permanent load clears its table, so inputs stay apart.
#include <cstring>
#include <string>

#include "frame/startup.h"
#include "fuzz_support.h"
#include "navdb/loaders.h"
#include "navdb/nav_reader.h"
#include "navdb/nav_tables.h"

namespace {

// One row per file. A non-null supp_count also decides the path: such a file lives under
// navdata/Permanent and navdata/Supplemental, the other directly under the root.
struct FuzzedFile {
    const char* name;
    bool (*load)(uint8_t permanent);
    int32_t* supp_count;   // null: no Supplemental file
};

// The obstacle loader takes no argument, so this wrapper only gives it the signature the table
// needs.
bool load_obstacles(uint8_t) { return load_egpws_obstacles(); }
// The table is cleared for the Permanent load alone; clearing it on the Supplemental load too
// would lose the runways that load adds to.
bool load_runways(uint8_t permanent) {
    if (permanent) clear_runway_table();
    return load_wpnav_runways(permanent);
}

// A Permanent load leaves the Supplemental count to the Supplemental load that always follows it at start-up.
int32_t g_no_supp_count = 0;
// The order fixes what an input's first byte means, so moving a row changes the file that saved
// inputs reach. The runway row points at a dummy count, because a null there would turn its
// Supplemental load off.
const FuzzedFile kFiles[] = {
    {"wpNavRTE.txt", load_wpnav_airways, &g_supp_airway_count}, {"wpNavFIX.txt", load_wpnav_fixes, &g_supp_fix_count},
    {"wpNavAPT.txt", load_runways, &g_no_supp_count},           {"airports.dat", load_airports_list, &g_supp_airport_count},
    {"wpNavAID.txt", load_wpnav_navaids, &g_supp_navaid_count}, {"wpNavGLS.txt", load_wpnav_gls, &g_supp_gls_count},
    {"EGPWS/Obstacle.txt", load_obstacles, nullptr},
};

bool terminated(const char* field, size_t size) { return std::memchr(field, 0, size) != nullptr; }
// The field must be a true array: for a pointer, sizeof would give the pointer's size and the
// search would cover the wrong length.
#define TERMINATED(f) terminated(f, sizeof(f))

// For records with a position member; runways and GLS approaches hold a threshold instead and have
// their own loops. The count is held against the capacity before it is used to index the table.
template <typename T>
void check_positions(const T* table, int32_t count, int32_t capacity, int32_t supp_count) {
    FUZZ_CHECK(count >= 0 && count <= capacity);
    FUZZ_CHECK(supp_count >= 0 && supp_count <= count);
    for (int32_t i = 0; i < count; ++i) FUZZ_CHECK(latlon_valid(&table[i].position));
}

// All tables are checked whichever file was loaded, so damage a loader does to a neighbouring
// table shows as well.
void check_tables() {
    check_positions(g_fixes, g_fix_count, kFixCapacity, g_supp_fix_count);
    // Termination is tested first, since nav_ident_ok receives the bare text without its size.
    for (int32_t i = 0; i < g_fix_count; ++i) FUZZ_CHECK(TERMINATED(g_fixes[i].ident) && nav_ident_ok(g_fixes[i].ident));
    check_positions(g_airports, g_airport_count, kAirportCapacity, g_supp_airport_count);
    for (int32_t i = 0; i < g_airport_count; ++i) FUZZ_CHECK(TERMINATED(g_airports[i].ident));
    check_positions(g_navaids, g_navaid_count, kNavaidCapacity, g_supp_navaid_count);
    for (int32_t i = 0; i < g_navaid_count; ++i) {
        const NavaidRecord& r = g_navaids[i];
        FUZZ_CHECK(TERMINATED(r.ident) && TERMINATED(r.name) && TERMINATED(r.type));
    }
    check_positions(g_obstacles, g_obstacle_count, kObstacleCapacity, 0);
    for (int32_t i = 0; i < g_obstacle_count; ++i) FUZZ_CHECK(TERMINATED(g_obstacles[i].name));

    FUZZ_CHECK(g_runway_count >= 0 && g_runway_count <= kRunwayCapacity);
    for (int32_t i = 0; i < g_runway_count; ++i) {
        const RunwayRecord& r = g_runways[i];
        FUZZ_CHECK(latlon_valid(&r.threshold));
        FUZZ_CHECK(TERMINATED(r.airport_ident) && TERMINATED(r.designator) && TERMINATED(r.airport_name));
    }
    FUZZ_CHECK(g_gls_count >= 0 && g_gls_count <= kGlsCapacity && g_supp_gls_count <= g_gls_count);
    for (int32_t i = 0; i < g_gls_count; ++i) {
        const GlsRecord& r = g_gls_approaches[i];
        FUZZ_CHECK(latlon_valid(&r.threshold));
        FUZZ_CHECK(TERMINATED(r.airport_ident) && TERMINATED(r.designator));
    }

    // Every airway chain is consistent with its point count, both ways.
    FUZZ_CHECK(g_airway_count >= 0 && g_airway_count <= kAirwayCapacity);
    FUZZ_CHECK(g_supp_airway_count >= 0 && g_supp_airway_count <= g_airway_count);
    for (int32_t i = 0; i < g_airway_count; ++i) {
        const AirwayRecord& a = g_airways[i];
        FUZZ_CHECK(TERMINATED(a.name));
        FUZZ_CHECK(a.point_count >= 1 && a.first && a.last);
        FUZZ_CHECK(a.first->prev == nullptr && a.last->next == nullptr);
        int32_t n = 0;
        const AirwayPoint* prev = nullptr;
        for (const AirwayPoint* p = a.first; p; prev = p, p = p->next, ++n) {
            // This bound ends the walk if the links form a loop. A sound chain of three points has
            // sequences 0, 1 and 2 and leaves with n at 3.
            FUZZ_CHECK(n < a.point_count);
            FUZZ_CHECK(p->prev == prev);
            FUZZ_CHECK(p->sequence == n);
            FUZZ_CHECK(latlon_valid(&p->position) && TERMINATED(p->fix_ident));
        }
        // After the walk prev is the last point visited, so this ties the forward links to both
        // the stored count and the stored tail.
        FUZZ_CHECK(n == a.point_count && prev == a.last);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const std::string root = fuzz::scratch_dir() + "/JexaData";
    std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", root.c_str());
    // Low bits of 7 wrap round to row 0. For example, 0x12 picks wpNavAPT.txt with its
    // Supplemental load, while 0x16 picks the obstacles, where bit 4 has no effect.
    const FuzzedFile& file = kFiles[(data[0] & 7) % 7];
    bool has_supplemental = file.supp_count != nullptr;
    bool supplemental = (data[0] & 0x10) && has_supplemental;
    // A count left by an earlier input could exceed the new table: 5 left over against 2 fresh
    // records would fail the check though the load did nothing wrong.
    if (has_supplemental) *file.supp_count = 0;
    std::string perm = has_supplemental ? root + "/navdata/Permanent/" + file.name : root + "/" + file.name;
    std::string supp = root + "/navdata/Supplemental/" + file.name;
    fuzz::write_file(perm, data + 1, size - 1);
    // Without the bit the file is emptied, so no earlier input's text stays on disk. With it, both
    // files hold the same bytes, and the second load meets each record again as a duplicate.
    if (has_supplemental) fuzz::write_file(supp, data + 1, supplemental ? size - 1 : 0);
    // The result is ignored on purpose: a file the loader turns down must leave valid tables too.
    file.load(1);
    check_tables();
    if (supplemental) {
        file.load(0);
        check_tables();
    }
    return 0;
}
