// The pages drawn from data set up by hand on a powered aircraft: every test starts from no routes, no modification, RTE 1
// shown on both CDUs, the aircraft on the ground with its performance data unset, and composes one frame.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cdu/screen/cdu_compose.h"
#include "support/cdu_rig.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "state/options.h"
#include "systems/air_ground.h"

class PageTest : public CduRig {
protected:
    Options saved_options_ = g_options;

    void SetUp() override {
        CduRig::SetUp();
        for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
        for (int32_t s = 0; s < kRouteSlots; ++s) {
            g_origin_idents[s][0] = g_dest_idents[s][0] = g_dep_runway[s][0] = '\0';
            g_route_offset[s] = 0.0;
            g_offset_start[s][0] = g_offset_end[s][0] = '\0';
        }
        g_active_route = 0;
        g_rte1_mod_pending = g_rte2_mod_pending = 0;
        g_rte_shows_rte1[0] = g_rte_shows_rte1[1] = 1;
        g_on_ground[0] = g_on_ground[1] = 1;
        g_gross_weight = g_zfw = -1.0;
        g_fuel_reserves = -1.0;
        g_cost_index = -1;
        g_cruise_alt = -1000;
        g_mod_pending = 0;
    }
    void TearDown() override {
        CduRig::TearDown();
        g_options = saved_options_;
    }

    // A leg of that type and VIA text appended to the list.
    static FlightPlanLeg* append_leg(int32_t list, const char* via, const char* name, LegType type) {
        FlightPlanLeg* leg = CduRig::append_leg(list, name, type);
        std::snprintf(leg->route_name, sizeof leg->route_name, "%s", via);
        return leg;
    }

    static void compose(int32_t cdu, int32_t group, int32_t subpage) {
        g_cdu_page_group[cdu] = group;
        g_cdu_subpage[cdu][group] = subpage;
        g_scratchpad[cdu][0] = '\0';
        cdu_compose_screen(nullptr, cdu);
    }
    static std::string row(int32_t cdu, int32_t r) { return std::string(g_cdu_text[cdu][r], kCduColumns); }
    // Columns [from, to] of a row.
    static std::string cells(int32_t cdu, int32_t r, int32_t from, int32_t to) {
        return std::string(g_cdu_text[cdu][r] + from, to - from + 1);
    }
    static std::string sizes(int32_t cdu, int32_t r, int32_t from, int32_t to) {
        std::string out;
        for (int32_t c = from; c <= to; ++c) out += g_cdu_size[cdu][r][c] ? 's' : 'L';
        return out;
    }
    static std::string colours(int32_t cdu, int32_t r, int32_t from, int32_t to) {
        std::string out;
        for (int32_t c = from; c <= to; ++c) out += "0123456789abcdef"[g_cdu_colour[cdu][r][c] & 0xF];
        return out;
    }
};
