// The demo region's navigation data and procedures (KSEA, KPDX) loaded through the real procedure loader,
// inline, for the DEP/ARR choices; every route, choice and list is cleared afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "cdu/screen/cdu_screen.h"
#include "fmc/core/cdu_messages.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/route/dep_arr_common.h"
#include "fmc/route/dep_arr_counts.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "navdb/procedure_reader.h"
#include "sim/magvar.h"
#include "demo_navdata.h"
#include "route_fixture.h"

class DepArrTest : public RouteTest {
protected:
    void SetUp() override {
        load_demo_navdata();
        std::memset(g_magvar_grid, 0, sizeof g_magvar_grid);
        g_active_route = 0;
        for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
        route_clear(1);
        route_clear(2);
        std::memset(g_dep_arr_flags, 0, sizeof g_dep_arr_flags);
        std::memset(g_cdu_lsk_text, 0, sizeof g_cdu_lsk_text);
        std::memset(g_cdu_message_counts, 0, sizeof g_cdu_message_counts);
        g_dep_arr_page[0] = g_dep_arr_page[1] = 1;
    }
    void TearDown() override {
        g_active_route = 0;
        route_clear(1);
        route_clear(2);
        for (int32_t k = 20; k < kProcedureKinds; ++k) procedure_list_free_kind(k);
        for (int32_t k = 0; k < kProcedureKinds; ++k) procedure_release_retired(k);
        std::memset(g_other_runways, 0, sizeof g_other_runways);
        RouteTest::TearDown();
    }

    // The airport's runways of the table into a route list, in table order.
    static void fill_runways(RunwayRecord* list, const char* airport) {
        int32_t n = 0;
        for (int32_t i = 0; i < g_runway_count && n < kRouteRunwayListSize; ++i)
            if (!std::strcmp(g_runways[i].airport_ident, airport)) list[n++] = g_runways[i];
    }
    // RTE 1 (or 2) from origin to destination with both runway lists and the procedures loaded.
    static void route(int32_t r, const char* origin, const char* dest) {
        int32_t slot = (r - 1) * 2;
        std::snprintf(g_origin_idents[slot], sizeof g_origin_idents[slot], "%s", origin);
        std::snprintf(g_dest_idents[slot], sizeof g_dest_idents[slot], "%s", dest);
        fill_runways(g_origin_runways[slot], origin);
        fill_runways(g_dest_runways[slot], dest);
        procedure_load_request(r == 1 ? kRequestRoute1 : kRequestRoute2);
    }
    // Presses a line with that text on CDU 1 in the mode.
    static void line(int32_t line, const char* text) {
        std::snprintf(g_cdu_lsk_text[0][line], sizeof g_cdu_lsk_text[0][line], "%s", text);
    }
    static bool message(int32_t cdu, const char* text) {
        for (int32_t i = 0; i < g_cdu_message_counts[cdu][2]; ++i)
            if (!std::strcmp(g_cdu_messages[cdu][2][i], text)) return true;
        return false;
    }
    static const FlightPlanLeg* find(int32_t list, const char* name) {
        for (const FlightPlanLeg* l = g_route_heads[list]; l; l = l->next)
            if (!std::strcmp(l->name, name)) return l;
        return nullptr;
    }
};
