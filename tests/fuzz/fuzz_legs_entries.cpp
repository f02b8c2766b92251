// The LEGS, HOLD AT and SELECT DESIRED entries as the CDU keys hand them over: each line of the input is one
// press, its first byte choosing the key (LEGS left or right line, HOLD AT, the SELECT DESIRED choice, EXEC or
// ERASE, the route shown and active) and the rest the scratchpad text. The route lists must stay consistent.
#include <cstring>

#include "cdu/screen/cdu_screen.h"
#include "fmc/route/abeam_points.h"
#include "fmc/route/holds.h"
#include "fmc/route/leg_constraints.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_tidy.h"
#include "fmc/route/rte_edits.h"
#include "fmc/route/select_desired_choice.h"
#include "fuzz_support.h"
#include "navdb/nav_tables.h"
#include "systems/irs_model.h"

namespace {

void add_fix(const char* ident, double lat, double lon) {
    FixRecord& f = g_fixes[g_fix_count++];
    f = {};
    std::snprintf(f.ident, sizeof f.ident, "%s", ident);
    f.position = {lat, lon};
}

void check_lists() {
    for (int32_t list = 0; list < kRouteLists; ++list) {
        const FlightPlanLeg* prev = nullptr;
        int n = 0;
        for (const FlightPlanLeg* leg = g_route_heads[list]; leg; prev = leg, leg = leg->next) {
            FUZZ_CHECK(leg->prev == prev);
            FUZZ_CHECK(leg->type != LegType::kHold || leg->hold != nullptr);
            FUZZ_CHECK(std::memchr(leg->name, '\0', sizeof leg->name) != nullptr);
            FUZZ_CHECK(std::memchr(leg->name1, '\0', sizeof leg->name1) != nullptr);
            FUZZ_CHECK(++n < 100000);
        }
    }
    for (int cdu = 0; cdu < 2; ++cdu) FUZZ_CHECK(std::memchr(g_scratchpad[cdu], '\0', kScratchpadSize) != nullptr);
}

void press(uint8_t key, const char* text) {
    std::snprintf(g_scratchpad[0], kScratchpadSize, "%s", text);
    int32_t line = key % 4;
    switch ((key / 4) % 8) {
    case 0:
        if (legs_lsk_left(0, line) == kLegsDone) route_tidy(rte_shown_list(0));
        break;
    case 1: legs_lsk_right(0, line); break;
    case 2:
        if (g_hold_at_pending[0])
            hold_insert(0, rte_edit_list(0), legs_shown_leg(rte_edit_list(0), line), g_hold_ident[0], g_hold_position[0]);
        else
            hold_at_entry(0, text);
        break;
    case 3: select_desired_choice(0, key % 12); break;
    case 4: route_execute_mod(g_rte_shows_rte1[0] ? 1 : 2, key & 1); break;
    case 5:
        g_active_route = key % 3;
        g_rte_shows_rte1[0] = (key & 8) ? 1 : 0;
        break;
    case 6:
        if (mod_intercept_check(0)) mod_intercept_build(0);
        break;
    default: g_legs_page[0] = 1 + key % 3; break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    g_position = {47.0, -122.5};
    add_fix("ABC", 47.0, -122.0);
    add_fix("ABC", 48.0, -122.0);
    add_fix("DEF", 47.5, -121.5);
    add_fix("LEWIS", 46.3, -122.9);
    // Both routes through the LEGS insertion, each leg appended after the last.
    const char* names[] = {"AAA", "BBB", "CCC", "DDD", "EEE"};
    g_legs_page[0] = 1;
    g_rte_shows_rte1[0] = 1;
    for (int i = 0; i < 5; ++i) route_insert_entered_waypoint(0, names[i], {47.0 + 0.2 * i, -122.0}, 99, 0, 0);
    g_rte_shows_rte1[0] = 0;
    for (int i = 0; i < 3; ++i) route_insert_entered_waypoint(0, names[i], {46.0 + 0.2 * i, -121.0}, 99, 0, 0);
    g_rte_shows_rte1[0] = 1;

    fuzz::for_each_press(data, size, 64, [](uint8_t key, const char* text) {
        press(key, text);
        check_lists();
    });
    for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
    fuzz::end_module_input();
    return 0;
}
