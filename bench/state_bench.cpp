// Cost of the panel sections written to a saved state and read back from it (each under 2 ms), on the
// module's start-up state with its state-file sections installed; and of each section alone, which tells
// which one a slower whole comes from. A write's wall time is mostly the file's flush to the disk.
// With both routes of 40 legs, SID, STAR and approach on the demo's procedure files: the saved state written
// under 5 ms and read, procedure files re-read, under 20 ms (the read holds the state lock, so a frame waits
// that long at most); a route file read under 10 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "controls/state_sections/state_sections.h"
#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "fmc/route/route_legs.h"
#include "navdb/loaders.h"
#include "navdb/procedures.h"
#include "sim/simconnect_link.h"
#include "state/state_files.h"
#include "state/state_keys.h"
#include "support/fake_sim.h"
#include "support/linked_navdata.h"

namespace {

struct StateFolder {
    fake::Sim sim;
    std::filesystem::path dir;
    StateFolder() {
        ImportTable.entries[0].table = &sim.api;
        simconnect_open_link();
        char tmpl[] = "/tmp/jexa_state_bench_XXXXXX";
        dir = mkdtemp(tmpl);
        std::snprintf(g_addon_dir, kPathSize, "%s", dir.c_str());
        state_sections_startup();
    }
    ~StateFolder() { std::filesystem::remove_all(dir); }
};

void BM_StateWrite(benchmark::State& state) {
    StateFolder folder;
    for (auto _ : state) benchmark::DoNotOptimize(save_state_file("bench", 0));
}
BENCHMARK(BM_StateWrite)->Unit(benchmark::kMicrosecond);

void BM_StateRead(benchmark::State& state) {
    StateFolder folder;
    save_state_file("bench", 0);
    for (auto _ : state) {
        folder.sim.set_data.clear();
        folder.sim.key_events.clear();
        benchmark::DoNotOptimize(load_state_file("bench", 0));
    }
}
BENCHMARK(BM_StateRead)->Unit(benchmark::kMicrosecond);

// The panel kind's section `index` (in the order written) installed alone.
struct OneSection {
    const StateSection* list[1];
    StateSections sections;
    explicit OneSection(size_t index) {
        const StateSections* all = state_sections_installed(StateKind::Panel);
        list[0] = all->written[index < all->written_count ? index : 0];
        sections = {list, 1, list, 1};
        state_sections_install(StateKind::Panel, &sections);
    }
};

// Every panel section, in the order written.
void section_args(benchmark::internal::Benchmark* b) {
    state_sections_startup();
    const size_t count = state_sections_installed(StateKind::Panel)->written_count;
    for (size_t i = 0; i < count; ++i) b->Arg(static_cast<int64_t>(i));
}

void BM_SectionWrite(benchmark::State& state) {
    StateFolder folder;
    OneSection one(static_cast<size_t>(state.range(0)));
    state.SetLabel(one.list[0]->name);
    for (auto _ : state) benchmark::DoNotOptimize(save_state_file("bench", 0));
}
BENCHMARK(BM_SectionWrite)->Apply(section_args)->Unit(benchmark::kMicrosecond);

void BM_SectionRead(benchmark::State& state) {
    StateFolder folder;
    OneSection one(static_cast<size_t>(state.range(0)));
    state.SetLabel(one.list[0]->name);
    save_state_file("bench", 0);
    for (auto _ : state) {
        folder.sim.set_data.clear();
        folder.sim.key_events.clear();
        benchmark::DoNotOptimize(load_state_file("bench", 0));
    }
}
BENCHMARK(BM_SectionRead)->Apply(section_args)->Unit(benchmark::kMicrosecond);

// Two routes of 40 legs each on the demo's data, loaded once from a saved state written here.
struct Routes : StateFolder {
    bool ready = false;
    Routes() {
        if (!link_demo_navdata(dir.string()) || !load_wpnav_runways(1) || !load_airports_list(1) || !load_wpnav_navaids(1))
            return;
        std::string text;
        for (const char* route : {"RTE1", "RTE2"}) {
            text += std::string("[") + route +
                    "]\r\nORIGIN_AIRPORT=KSEA\r\nDEST_AIRPORT=KPDX\r\nRUNWAY=16L\r\nSID=OLYMP2\r\n"
                    "DestinationSTAR=COLUM1\r\nDestinationAPPR=I10R\r\nPre_Name=RW16L\r\nPre_Latitude=47.463799\r\n"
                    "Pre_Longitude=-122.307999\r\n";
            for (int n = 0; n < 40; ++n) {
                char leg[512];
                std::snprintf(leg, sizeof leg,
                              "[%s.%d]\r\nRouteName=V23\r\nname=FIX%02d\r\nLatitude=%.4f\r\nLongitude=-122.5\r\n"
                              "AltitudeConstraint=1\r\nAltitude=5000A9000B\r\nSpeedConstraint=1\r\nSpeed=250B\r\n"
                              "frequence=116.6\r\nWeather.0.Alt=30000\r\nWeather.0.WindDIR=270\r\n",
                              route, n, n, 47.4 - 0.04 * n);
                text += leg;
            }
        }
        FILE* f = std::fopen((dir / "routes.Save").c_str(), "wb");
        if (!f) return;
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        ready = load_state_file("routes", 0) == 1 && g_route_heads[0] && g_route_heads[1];
    }
    ~Routes() {
        for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
        for (int32_t kind = 0; kind < kProcedureKinds; ++kind) procedure_list_free_kind(kind);
    }
};

void BM_RoutesWrite(benchmark::State& state) {
    Routes routes;
    if (!routes.ready) return state.SkipWithError("no demo data");
    for (auto _ : state) benchmark::DoNotOptimize(save_state_file("bench", 0));
}
BENCHMARK(BM_RoutesWrite)->Unit(benchmark::kMicrosecond);

void BM_RoutesRead(benchmark::State& state) {
    Routes routes;
    if (!routes.ready) return state.SkipWithError("no demo data");
    save_state_file("bench", 0);
    for (auto _ : state) {
        routes.sim.set_data.clear();
        routes.sim.key_events.clear();
        benchmark::DoNotOptimize(load_state_file("bench", 0));
    }
}
BENCHMARK(BM_RoutesRead)->Unit(benchmark::kMicrosecond);

void BM_RouteFileRead(benchmark::State& state) {
    Routes routes;
    if (!routes.ready) return state.SkipWithError("no demo data");
    save_state_file("bench", 1);
    for (auto _ : state) benchmark::DoNotOptimize(load_state_file("bench", 1));
}
BENCHMARK(BM_RouteFileRead)->Unit(benchmark::kMicrosecond);

}  // namespace
