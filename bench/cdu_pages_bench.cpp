// Cost of composing each CDU page of the route, reference, FIX INFO and PROGRESS groups: one frame of CDU 1
// with the page shown (target under 50 us a page, 20 us for FIX INFO and PROGRESS), DEPARTURES and ARRIVALS walking 200-entry procedure lists.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench_route.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/cdu_selections.h"
#include "cdu/screen/cdu_compose.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/fix_info_records.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "fmc/route/rte_edits.h"
#include "navdb/procedures.h"
#include "support/procedure_entries.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"

namespace {

void compose(int32_t group, int32_t subpage) {
    g_cdu_page_group[0] = group;
    g_cdu_subpage[0][group] = subpage;
    cdu_compose_screen(nullptr, 0);
}

// RTE 1 of 40 legs, five to an airway: eight route lines.
void long_route() {
    leg_list_free(kRte1);
    FlightPlanLeg* last = nullptr;
    for (int32_t i = 0; i < 40; ++i) {
        auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
        leg_init(leg, true);
        std::snprintf(leg->route_name, sizeof leg->route_name, "J%d", i / 5);
        std::snprintf(leg->name1, sizeof leg->name1, "WP%03d", i);
        std::snprintf(leg->name, sizeof leg->name, "WP%03d", i);
        leg->type = LegType::kAirway;
        leg->prev = last;
        if (last) last->next = leg;
        else g_route_heads[kRte1] = leg;
        last = leg;
    }
    std::strcpy(g_origin_idents[0], "KSEA");
    std::strcpy(g_dest_idents[0], "KPDX");
}

std::vector<ProcedureLeg*> g_made;

// 200 entries: 50 procedures of four runway variants each, and 200 transitions of the first one.
void long_lists(int32_t procedure_kind, int32_t transition_kind, int32_t approach_kind) {
    auto add = [](int32_t kind, const char* name, const char* qualifier) {
        g_made.push_back(procedure_entry_append(kind, name, qualifier));
    };
    static const char* kRunways[4] = {"16L", "16C", "16R", "34L"};
    char name[16];
    for (int32_t i = 0; i < 200; ++i) {
        std::snprintf(name, sizeof name, "PROC%02d", i / 4);
        add(procedure_kind, name, kRunways[i % 4]);
        std::snprintf(name, sizeof name, "TR%03d", i);
        add(transition_kind, name, "PROC00");
        if (approach_kind >= 0) {
            std::snprintf(name, sizeof name, "I%02d%c", i % 36 + 1, "LCR"[i % 3]);
            add(approach_kind, name, kRunways[i % 4]);
        }
    }
    for (int32_t i = 0; i < 4; ++i) std::strcpy(g_origin_runways[0][i].designator, kRunways[i]);
    for (int32_t i = 0; i < 4; ++i) std::strcpy(g_dest_runways[0][i].designator, kRunways[i]);
}

void drop_lists() {
    for (ProcedureLeg*& head : g_procedure_lists) head = nullptr;
    for (ProcedureLeg* p : g_made) std::free(p);
    g_made.clear();
}

}  // namespace

static void BM_CduPage(benchmark::State& state) {
    long_route();
    int32_t group = static_cast<int32_t>(state.range(0));
    int32_t subpage = static_cast<int32_t>(state.range(1));
    g_rte_page[0] = 2;
    for (auto _ : state) {
        compose(group, subpage);
        benchmark::DoNotOptimize(g_cdu_text[0][2][0]);
    }
    leg_list_free(kRte1);
}
// RTE 1 and 2; INIT/REF POS INIT .. NAV SUMMARY; DEP/ARR INDEX.
BENCHMARK(BM_CduPage)->ArgsProduct({{kCduGroupRte}, {0, 1}});
BENCHMARK(BM_CduPage)->ArgsProduct({{kCduGroupInitRef}, benchmark::CreateDenseRange(2, 16, 1)});
BENCHMARK(BM_CduPage)->Args({kCduGroupDepArr, 0});
// PROGRESS 1/5, 2/5 and FUEL PROGRESS.
BENCHMARK(BM_CduPage)->ArgsProduct({{kCduGroupProgress}, {0, 1, 4}});

// RTA PROGRESS and RNP PROGRESS in flight on a 100-leg active RTE 1 whose last leg is the RTA waypoint, so
// that the page walks and measures the whole route (target under 20 us).
static void BM_CduRtaRnpProgress(benchmark::State& state) {
    leg_list_free(kRte1);
    FlightPlanLeg* last = nullptr;
    for (int32_t i = 0; i < 100; ++i) {
        FlightPlanLeg* leg = bench_append_leg(kRte1, last, i, 47.0 + i * 0.1, -122.0);
        leg->path_dist = 6.0;
        leg->pred_time = 60 * i;
    }
    g_active_route = 1;
    g_on_ground[0] = g_on_ground[1] = 0;
    g_flight_phase = FlightPhase::Cruise;
    g_position = {46.9, -122.0};
    std::strcpy(g_rta_fix[0], last->name);
    std::strcpy(g_rta_fix2[0], last->name1);
    g_rta_time[0] = 50000;
    g_rta_kind[0] = 0;
    for (auto _ : state) {
        compose(kCduGroupProgress, static_cast<int32_t>(state.range(0)));
        benchmark::DoNotOptimize(g_cdu_text[0][8][0]);
    }
    g_rta_fix[0][0] = g_rta_fix2[0][0] = '\0';
    g_active_route = 0;
    leg_list_free(kRte1);
}
BENCHMARK(BM_CduRtaRnpProgress)->Arg(2)->Arg(3);

// FIX INFO with a fix and its three lines and abeam point computed (target under 20 us).
static void BM_CduFixInfo(benchmark::State& state) {
    FixInfoRecord& r = g_fix_info[0];
    fix_info_record_reset(&r);
    std::strcpy(r.ident, "SEA");
    std::strcpy(r.name, "SEA");
    r.position = {47.43, -122.3};
    r.bearing = 123.0;
    r.distance = 45.0;
    for (int k = 0; k < 3; ++k) {
        FixCrossing& c = k < 2 ? r.entries[k] : r.abeam;
        c.radial = 90.0 * k;
        c.distance = 10.0 * (k + 1);
        c.eta = 600 * (k + 1);
        c.dist_to_go = 50.0 * (k + 1);
        c.pred_alt = 12000 + 1000 * k;
    }
    g_fix_abeam_shown[0] = 1;
    g_fix_page[0] = 1;
    for (auto _ : state) {
        compose(kCduGroupFixInfo, 0);
        benchmark::DoNotOptimize(g_cdu_text[0][4][0]);
    }
    fix_info_record_reset(&r);
    g_fix_abeam_shown[0] = 0;
}
BENCHMARK(BM_CduFixInfo);

// Page 5 of each, so that the walk passes most of the lists; arg 1: SID or STAR chosen.
static void BM_CduDepartures(benchmark::State& state) {
    long_lists(0, 1, -1);
    std::strcpy(g_origin_idents[0], "KSEA");
    g_dep_arr_mode[0] = kDepRte1;
    g_dep_arr_page[0] = 5;
    g_dep_arr_flags[0][kFlagProcedure] = static_cast<uint8_t>(state.range(0));
    g_selected_procedures[0][0] = state.range(0) ? g_procedure_lists[0] : nullptr;
    for (auto _ : state) {
        compose(kCduGroupDepArr, 1);
        benchmark::DoNotOptimize(g_cdu_lsk_text[0][0][0]);
    }
    g_selected_procedures[0][0] = nullptr;
    g_dep_arr_flags[0][kFlagProcedure] = 0;
    drop_lists();
}
BENCHMARK(BM_CduDepartures)->Arg(0)->Arg(1);

static void BM_CduArrivals(benchmark::State& state) {
    long_lists(6, 7, 8);
    std::strcpy(g_dest_idents[0], "KPDX");
    g_dep_arr_mode[0] = kArrRte1Dest;
    g_dep_arr_page[0] = 5;
    g_dep_arr_flags[0][kFlagProcedure] = static_cast<uint8_t>(state.range(0));
    g_selected_procedures[6][0] = state.range(0) ? g_procedure_lists[6] : nullptr;
    for (auto _ : state) {
        compose(kCduGroupDepArr, 2);
        benchmark::DoNotOptimize(g_cdu_lsk_text[0][6][0]);
    }
    g_selected_procedures[6][0] = nullptr;
    g_dep_arr_flags[0][kFlagProcedure] = 0;
    drop_lists();
}
BENCHMARK(BM_CduArrivals)->Arg(0)->Arg(1);
