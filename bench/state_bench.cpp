// Cost of the panel sections written to a saved state and read back from it (each under 2 ms), on the
// module's start-up state with its state-file sections installed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "controls/state_sections/state_sections.h"
#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/simconnect_link.h"
#include "state/state_files.h"
#include "support/fake_sim.h"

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

}  // namespace
