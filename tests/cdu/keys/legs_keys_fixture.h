// The LEGS and HOLD page keys on hand-built routes: the page composed first (the keys act on the text it
// shows), then the key's action, with the entry errors read back from the CDU's message list.
#pragma once
#include <cstdio>
#include <cstring>

#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/line_select.h"
#include "fmc/core/cdu_messages.h"
#include "controls/mcp/efis_panel.h"
#include "displays/map_geometry.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/holds.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "fmc/route/rte_edits.h"
#include "sim/magvar.h"
#include "support/cdu_rig.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"

// The CDU and route state the keys work on is global, so SetUp rebuilds it for each test and the
// helpers can be static. The usual order is to build a route with fix() or five_legs(), draw the
// page with show(), fill the scratchpad and then run the key. All the helpers work on CDU 0.
class LegsKeysTest : public CduRig {
protected:
    void SetUp() override {
        CduRig::SetUp();
        std::memset(g_magvar_grid, 0, sizeof g_magvar_grid);
        // Legs left by an earlier test would otherwise stay in the global lists and shift the
        // positions nth() counts.
        for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
        g_active_route = 0;
        g_rte1_mod_pending = g_rte2_mod_pending = 0;
        g_rte_shows_rte1[0] = 1;
        g_legs_page[0] = g_legs_data_page[0] = g_hold_page[0] = 1;
        g_legs_hold_at_prompt[0] = g_hold_at_pending[0] = 0;
        g_direct_to_pending = g_intc_course_default = 0;
        g_nd_mode[0] = NdMode::kMap;
        g_plan_step[0] = 0;
        g_on_ground[0] = g_on_ground[1] = 1;
        g_hold_exit_armed[0] = g_hold_exit_armed[1] = 0;
        g_position = {46.9, -122.0};
        g_scratchpad[0][0] = '\0';
        std::memset(g_cdu_message_counts, 0, sizeof g_cdu_message_counts);
    }
    void TearDown() override {
        g_rte1_mod_pending = g_rte2_mod_pending = 0;
        g_active_route = 0;
        CduRig::TearDown();
    }
    static FlightPlanLeg* fix(int32_t list, const char* name, double lat, LegType type = LegType::kFix) {
        FlightPlanLeg* leg = append_leg(list, name, type);
        leg->lat = lat;
        leg->lon = -122.0;
        leg->course = 0.0;
        std::snprintf(leg->route_name, sizeof leg->route_name, "DIRECT");
        std::snprintf(leg->key, sizeof leg->key, "%s+1", name);
        return leg;
    }
    // AAA .. EEE northward.
    static void five_legs(int32_t list) {
        const char* names[] = {"AAA", "BBB", "CCC", "DDD", "EEE"};
        // The fixes lie 0.2 degrees (12 nm) apart on one meridian, from 47.0 to 47.8, so AAA is 6
        // nm north of the starting position at 46.9.
        for (int i = 0; i < 5; ++i) fix(list, names[i], 47.0 + 0.2 * i);
    }
    static void show(int32_t group, int32_t subpage) {
        g_cdu_page_group[0] = group;
        g_cdu_subpage[0][group] = subpage;
        // A change to the route after this call is not on the screen until the page is composed
        // again.
        compose(0);
    }
    static void scratchpad(const char* text) { std::snprintf(g_scratchpad[0], kScratchpadSize, "%s", text); }
    static bool message(const char* text) {
        // Searches all three message classes, while messages() adds up only classes 0 and 1, so a
        // class 2 text can be found here and still not be counted there.
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < g_cdu_message_counts[0][c]; ++i)
                if (!std::strcmp(g_cdu_messages[0][c][i], text)) return true;
        return false;
    }
    static int32_t messages() { return g_cdu_message_counts[0][0] + g_cdu_message_counts[0][1]; }
    static FlightPlanLeg* nth(int32_t list, int n) {
        // Counts from zero, so 0 gives the head; a list with too few legs gives null.
        FlightPlanLeg* leg = g_route_heads[list];
        while (leg && n-- > 0) leg = leg->next;
        return leg;
    }
};
