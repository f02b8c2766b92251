// The LEGS page entries on the demo region's data: a route of made-up fixes along a meridian, fixes added to
// the database where a test needs duplicates, no magnetic variation, and the scratchpad helpers.
#pragma once
#include <cstdio>
#include <cstring>

#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "demo_navdata.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_records.h"
#include "fmc/route/rte_edits.h"
#include "fmc/route/select_desired.h"
#include "navdb/nav_tables.h"
#include "route_fixture.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"

// Gives the tests a known start: an inactive route 1 shown on both CDUs at page 1, the demo data
// loaded, and the aircraft to the west of where six_legs() lays its route.
class LegsTest : public RouteTest {
protected:
    void SetUp() override {
        // With no variation a bearing typed in an entry equals the true course, so expected
        // positions need no correction.
        std::memset(g_magvar_grid, 0, sizeof g_magvar_grid);
        load_demo_navdata();
        // This is half a degree of longitude west of AAA, so a course from the aircraft differs
        // clearly from the route's own northward course.
        aircraft_at(47.0, -122.5);
        g_active_route = 0;
        g_rte_shows_rte1[0] = g_rte_shows_rte1[1] = 1;
        g_legs_page[0] = g_legs_page[1] = 1;
    }
    // The position is written to the global and to the token records, so that code reading either
    // one sees the same place.
    static void aircraft_at(double lat, double lon) {
        g_position = {lat, lon};
        token_record(kTokLatitude)->value.n = lat;
        token_record(kTokLongitude)->value.n = lon;
    }
    static void fix(const char* ident, double lat, double lon) {
        // The record is appended behind the demo data, so an ident that is already there becomes a
        // duplicate and does not replace the first.
        FixRecord& f = g_fixes[g_fix_count++];
        f = {};
        std::snprintf(f.ident, sizeof f.ident, "%s", ident);
        f.position = {lat, lon};
    }
    static void scratchpad(const char* text, int32_t cdu = 0) {
        std::snprintf(g_scratchpad[cdu], sizeof g_scratchpad[cdu], "%s", text);
    }
    // AAA to FFF, 12 NM apart northward from 47N 122W.
    static void six_legs(int32_t list = kRte1) {
        const char* names[] = {"AAA", "BBB", "CCC", "DDD", "EEE", "FFF"};
        for (int i = 0; i < 6; ++i) add(list, names[i], 47.0 + 0.2 * i, -122.0);
    }
    // Counts from 0, and a discontinuity counts as a leg. Returns null when the list is shorter
    // than that or empty.
    static FlightPlanLeg* nth(int32_t list, int n) {
        FlightPlanLeg* leg = g_route_heads[list];
        while (leg && n-- > 0) leg = leg->next;
        return leg;
    }
    // Compares name1 and returns the first match, so a later leg with the same name is not
    // reached.
    static FlightPlanLeg* named(int32_t list, const char* name1) {
        for (FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next)
            if (!std::strcmp(leg->name1, name1)) return leg;
        return nullptr;
    }
    static bool has_message(int32_t cdu, const char* text) {
        for (int32_t i = 0; i < g_cdu_message_counts[cdu][1]; ++i)
            if (!std::strcmp(g_cdu_messages[cdu][1][i], text)) return true;
        return false;
    }
};
