// The EFB's copy of the route's runways, the FMC's takeoff and landing values and each side's altimeter, taken
// through the FMC's own runway step where the route chooses a runway.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "cdu/keys/vnav_entries.h"
#include "controls/mcp/efis_panel_records.h"
#include "efb/efb.h"
#include "efb/efb_units.h"
#include "fmc/core/fmc_steps.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "navdb/procedures.h"
#include "sim/altimeter_mirror.h"
#include "state/options.h"
#include "systems/map_display_records.h"

namespace efb_sync_test {

namespace {

void name_runway(RunwayRecord& r, const char* airport, const char* designator) {
    r = RunwayRecord{};
    std::snprintf(r.airport_ident, sizeof r.airport_ident, "%s", airport);
    std::snprintf(r.designator, sizeof r.designator, "%s", designator);
}

// A route slot from KSEA to KPDX with its airports' runway lists and nothing chosen.
void route(int32_t slot) {
    std::snprintf(g_origin_idents[slot], sizeof g_origin_idents[slot], "KSEA");
    std::snprintf(g_dest_idents[slot], sizeof g_dest_idents[slot], "KPDX");
    const char* origin[] = {"16L", "16C", "34R"};
    const char* dest[] = {"10L", "10R", "28L"};
    for (int32_t i = 0; i < 3; ++i) {
        name_runway(g_origin_runways[slot][i], "KSEA", origin[i]);
        name_runway(g_dest_runways[slot][i], "KPDX", dest[i]);
    }
}

// The FMC's runway step, then the EFB's copy, as the frame's chain runs them.
void frame() {
    runway_data_update();
    efb_sync_with_aircraft();
}

}  // namespace

TEST(EfbSyncRunways, DepartureFromTheRouteAndLandingOnlyFromTheDestinationsArrival) {
    static ProcedureLeg approach{}, origin_approach{};
    std::snprintf(approach.transition, sizeof approach.transition, "28L");
    std::snprintf(origin_approach.transition, sizeof origin_approach.transition, "34R");
    const EfbAircraft& a = g_efb_aircraft;
    struct Case {
        const char* what;
        int32_t active;
        const char* departure;         // the route slot's departure runway; empty none
        ProcedureLeg* dest_approach;   // RTE's destination approach
        ProcedureLeg* home_approach;   // an approach back into the origin
        int32_t dest_runway_only;      // index into the destination's list; -1 none
        const char* want_departure;
        const char* want_arrival;
    };
    // Each case starts where the one before left the copy: a route that gives no runway keeps the last.
    const Case cases[] = {
        {"nothing chosen: the lists' first entries are no choice", 1, "", nullptr, nullptr, -1, "", ""},
        {"a departure runway alone leaves the landing side alone", 1, "16C", nullptr, nullptr, -1, "16C", ""},
        {"a runway-only arrival", 1, "16C", nullptr, nullptr, 1, "16C", "10R"},
        {"the approach comes before a runway-only arrival", 1, "16L", &approach, nullptr, 1, "16L", "28L"},
        {"the route gives nothing: both kept", 1, "", nullptr, nullptr, -1, "16L", "28L"},
        {"an approach into the origin is no landing at the destination", 1, "", nullptr, &origin_approach, 1,
         "16L", "28L"},
        {"no active route is RTE 1", 0, "34R", nullptr, nullptr, 0, "34R", "10L"},
        {"RTE 2 active reads its own slot", 2, "16C", &approach, nullptr, -1, "16C", "28L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t route_index = c.active == 2 ? 1 : 0, slot = route_index * 2;
        route(slot);
        g_active_route = c.active;
        std::snprintf(g_dep_runway[slot], sizeof g_dep_runway[slot], "%s", c.departure);
        g_selected_procedures[route_index * 10 + 8][0] = c.dest_approach;
        g_selected_procedures[route_index * 10 + 4][0] = c.home_approach;
        g_vfr_runway_index[route_index][1][0] = c.dest_runway_only;
        frame();
        EXPECT_STREQ(a.origin_runway, c.want_departure);
        EXPECT_STREQ(a.destination_runway, c.want_arrival);
    }
    // An arrival at a destination the route no longer has is not taken.
    g_active_route = 1;
    g_selected_procedures[4][0] = g_selected_procedures[8][0] = nullptr;
    g_vfr_runway_index[0][1][0] = 0;
    g_dest_idents[0][0] = '\0';
    frame();
    EXPECT_STREQ(a.destination_runway, "28L");
}

TEST(EfbSync, FmcTakeoffAndLandingValuesAndTheReferencesFollowEachFrame) {
    const EfbAircraft& a = g_efb_aircraft;
    struct Case {
        int32_t derate, flaps, additive;
        uint8_t unit, magnetic;
    };
    const Case cases[] = {{1, 5, 8, 1, 1}, {3, -1, 0, 0, 0}, {0, 25, 20, 1, 0}};
    for (const Case& c : cases) {
        g_to_n1_select = c.derate;
        TO_FLAP = c.flaps;
        g_wind_corr = c.additive;
        g_options.UNIT = c.unit;
        g_heading_is_magnetic = c.magnetic;
        efb_sync_with_aircraft();
        EXPECT_EQ(a.takeoff_derate, c.derate);
        EXPECT_EQ(a.takeoff_flaps, c.flaps);
        EXPECT_EQ(a.vref_additive, c.additive);
        EXPECT_EQ(a.unit_option, c.unit);
        EXPECT_EQ(a.heading_magnetic, c.magnetic);
    }
}

TEST(EfbSync, EachSideShowsItsOwnPreselectUnderStdElseItsSimulatorSetting) {
    const double nan = std::nan("");
    struct Side {
        uint8_t std_on, preselect_on;
        double preselect, simulator, want;
    };
    struct Case {
        Side side[2];
    };
    const Case cases[] = {
        {{{1, 1, 30.12, 29.92, 30.12}, {0, 0, 29.50, 29.95, 29.95}}},
        {{{0, 1, 30.12, 29.80, 29.80}, {1, 0, 30.40, 29.92, 29.92}}},   // a preselect counts only under STD
        {{{1, 1, nan, 29.92, kEfbNoValue}, {1, 1, 29.70, 29.92, 29.70}}},
    };
    for (const Case& c : cases) {
        for (int32_t s = 0; s < 2; ++s) {
            g_efis_baro_std[s] = c.side[s].std_on;
            g_efis_baro_preselect_on[s] = c.side[s].preselect_on;
            g_efis_baro_preselect[s] = c.side[s].preselect;
            g_altimeter_inhg[s + 1] = c.side[s].simulator;
        }
        efb_sync_with_aircraft();
        for (int32_t s = 0; s < 2; ++s)
            EXPECT_DOUBLE_EQ(g_efb_aircraft.altimeter[s], c.side[s].want) << "side " << s;
    }
}

}  // namespace efb_sync_test
