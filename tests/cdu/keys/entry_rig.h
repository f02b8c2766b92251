// The CDU entry tests' rig: the fixture navigation data of tests/fixtures/cdu (airports, runways and the
// airport supplement files), both routes empty, and a key run as the pilot runs it: the entry in the
// scratchpad, the page composed, the line-select key pressed and the FMC step that drains it.
#pragma once
#include <cstdio>
#include <cstring>
#include <string>

#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/cdu_selections.h"
#include "cdu/keys/pages/pos_actions.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/pages/page_entries.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "fmc/route/rte_edits.h"
#include "cdu/co_route.h"
#include "navdb/loaders.h"
#include "navdb/procedure_reader.h"
#include "sim/sim_mirror.h"
#include "support/cdu_rig.h"
#include "support/navdb_test_util.h"
#include "systems/air_ground.h"
#include "systems/efis_clocks.h"
#include "systems/irs_model.h"

class EntryRig : public CduRig {
protected:
    void SetUp() override {
        CduRig::SetUp();
        set_navdata_root(source_dir() + "/tests/fixtures/cdu");
        clear_runway_table();
        ASSERT_TRUE(load_wpnav_runways(1));
        ASSERT_TRUE(load_airports_list(1));
        for (int32_t route = 1; route <= 2; ++route) route_clear(route);
        for (int32_t slot = 0; slot < kRouteSlots; ++slot) g_offset_start[slot][0] = g_offset_end[slot][0] = '\0';
        g_active_route = 0;
        g_flight_phase = FlightPhase::Preflight;
        g_transition_altitude = g_transition_level = 10000;
        g_ref_airport[0] = g_gate[0] = g_ref_airport_pos_text[0] = g_gate_pos_text[0] = '\0';
        g_ref_airport_pos = g_gate_pos = kUnsetPosition;
        for (int32_t c = 0; c < 2; ++c) {
            g_rte_shows_rte1[c] = 1;
            g_scratchpad[c][0] = '\0';
            g_cdu_exec_lit[c] = 0;
            g_rte_copy_done[c] = 0;
            g_flt_no[c][0] = g_co_route_name[c][0] = '\0';
            g_et_elapsed[c] = 0;
            g_et_state[c] = EtState::kReset;
            g_on_ground[c] = 1;
            std::memset(g_dep_arr_flags[c], 0, sizeof g_dep_arr_flags[c]);
        }
        std::memset(g_other_airport_idents, 0, sizeof g_other_airport_idents);
        clear_messages();
        token_record(kTokOnGround)->value.n = 1.0;
    }
    // RTE COPY and the other airports start procedure loads of their own.
    void TearDown() override {
        procedure_loaders_join();
        CduRig::TearDown();
    }

    static void clear_messages() {
        std::memset(g_cdu_message_counts, 0, sizeof g_cdu_message_counts);
        std::memset(g_cdu_messages, 0, sizeof g_cdu_messages);
    }
    static void show(int32_t cdu, int32_t group, int32_t subpage) {
        g_cdu_page_group[cdu] = group;
        g_cdu_subpage[cdu][group] = subpage;
    }
    // The entry ("" for an empty scratchpad, "DELETE" as the DEL key leaves it) on key 0..11 (1L..6L, 1R..6R)
    // of the page the CDU shows.
    static void enter(int32_t cdu, const char* entry, int32_t key) {
        std::snprintf(g_scratchpad[cdu], sizeof g_scratchpad[cdu], "%s", entry);
        compose(cdu);
        tap(cdu, kRigLsk1L + key);
        step();
    }
    // The newest entry message of the class, "" when there is none.
    static std::string message(int32_t cdu = 0, int32_t message_class = 1) {
        int32_t n = g_cdu_message_counts[cdu][message_class];
        return n > 0 ? g_cdu_messages[cdu][message_class][n - 1] : "";
    }
    static std::string pad(int32_t cdu = 0) { return g_scratchpad[cdu]; }
    // A route made on RTE page 1 of the CDU: origin and destination, made active and executed when asked.
    static void make_route(int32_t cdu, const char* origin, const char* dest, bool activate) {
        show(cdu, kCduGroupRte, 0);
        enter(cdu, origin, 0);
        enter(cdu, dest, 6);
        if (!activate) return;
        enter(cdu, "", 11);
        tap(cdu, kRigExec);
        step();
    }
};

enum EntryKey : int32_t { k1L = 0, k2L, k3L, k4L, k5L, k6L, k1R, k2R, k3R, k4R, k5R, k6R };
