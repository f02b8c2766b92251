// Route files: any text loads as RTE 1 (mode 1) and as RTE 2 (mode 2) into a route of at most 256 linked legs
// whose kinds are in range and whose texts end within their fields, without a FROM leg; what the writer then
// writes loads back to the same route.
#include <cstring>
#include <string>

#include "fmc/core/fmc_values.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_records.h"
#include "fuzz_support.h"
#include "navdb/procedures.h"
#include "sim/module_context.h"
#include "state/state_files.h"

namespace {

// Loads the input as a route file into each of the two routes, checks the leg chain and texts
// after each load, then saves, reloads and saves again to compare the two files. The leg checks
// rely on the chain being linked both ways from the route's head. The lists are freed at the end,
// before the module state is closed.
template <size_t N>
bool ends(const char (&text)[N]) {
    return std::memchr(text, 0, N) != nullptr;
}

bool in(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

void check_route(int32_t route) {
    FUZZ_CHECK(g_from_legs[route] == nullptr);
    // The airport and runway texts of the second route sit at index 2, not 1.
    const int32_t slot = route == 0 ? 0 : 2;
    FUZZ_CHECK(ends(g_origin_idents[slot]) && std::strlen(g_origin_idents[slot]) <= 4);
    FUZZ_CHECK(ends(g_dest_idents[slot]) && std::strlen(g_dest_idents[slot]) <= 4);
    FUZZ_CHECK(ends(g_dep_runway[slot]) && std::strlen(g_dep_runway[slot]) <= 4);
    int legs = 0;
    const FlightPlanLeg* prev = nullptr;
    for (const FlightPlanLeg* l = g_route_heads[route]; l; prev = l, l = l->next) {
        // Counted before the links are followed further, so a circular chain fails at leg 257
        // instead of running forever.
        FUZZ_CHECK(++legs <= 256);
        FUZZ_CHECK(l->prev == prev);
        FUZZ_CHECK(in(static_cast<int32_t>(l->type), -2, 11));
        FUZZ_CHECK(in(static_cast<int32_t>(l->leg_type), -1, 7));
        FUZZ_CHECK(in(static_cast<int32_t>(l->alt_kind), 0, 5));
        FUZZ_CHECK(in(static_cast<int32_t>(l->speed_kind), 0, 3));
        FUZZ_CHECK(in(static_cast<int32_t>(l->condition), 0, 4));
        FUZZ_CHECK(in(static_cast<int32_t>(l->waypoint_type), 0, 6));
        FUZZ_CHECK(in(static_cast<int32_t>(l->flt_phase), 0, 3));
        FUZZ_CHECK(in(l->turn_dir, 0, 2) && l->turn_direction == l->turn_dir);
        FUZZ_CHECK(l->speed_constraint <= 1 && l->cross_this_point <= 1 && l->map <= 1);
        FUZZ_CHECK(ends(l->route_name) && ends(l->name) && ends(l->name1) && ends(l->key));
        FUZZ_CHECK(ends(l->frequence) && ends(l->frequence_id));
        // Holds both ways: a hold leg must have its record, and no other leg may have one.
        FUZZ_CHECK((l->type == LegType::kHold) == (l->hold != nullptr));
        if (l->hold) {
            FUZZ_CHECK(ends(l->hold->quad) && ends(l->hold->dir));
            FUZZ_CHECK(!std::strcmp(l->hold->dir, "L") || !std::strcmp(l->hold->dir, "R"));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    const std::string folder = std::string(navdata_root()) + "\\navdata\\FLTPLAN\\";
    fuzz::write_file(folder + "fuzz.Route", data, size);
    // Taken once, before both loads. A cruise altitude of 35000 set by mode 1 and left alone by
    // mode 2 differs from this value but still passes by its range.
    const int32_t cruise_before = g_cruise_alt, cost_before = g_cost_index;
    for (int32_t mode : {1, 2}) {
        load_state_file("fuzz", mode);
        // Mode 1 fills route 0 and mode 2 fills route 1.
        check_route(mode - 1);
        // Kept, or a value the CDU section takes.
        FUZZ_CHECK(g_cruise_alt == cruise_before || g_cruise_alt == -1000 || in(g_cruise_alt, 0, 41000));
        FUZZ_CHECK(g_cost_index == cost_before || in(g_cost_index, -1, 500));
    }
    FUZZ_CHECK(save_state_file("again", 2));
    const std::string first = fuzz::read_file(folder + "again.Route");
    FUZZ_CHECK(load_state_file("again", 2) == 1);
    FUZZ_CHECK(save_state_file("again", 2));
    // The second save is compared with the first, not with the input, since the loader need not
    // keep everything in an arbitrary text.
    FUZZ_CHECK(fuzz::read_file(folder + "again.Route") == first);
    // The loaded legs and procedures are heap chains, so they are freed while the list heads still
    // point at them.
    for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
    for (int32_t kind = 0; kind < kProcedureKinds; ++kind) procedure_list_free_kind(kind);
    fuzz::end_module_input();
    return 0;
}
