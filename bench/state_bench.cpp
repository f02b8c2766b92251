// Cost of the panel sections written to a saved state and read back from it (each under 2 ms), on the
// module's start-up state with its state-file sections installed; and of each section alone, which tells
// which one a slower whole comes from. A write's wall time is mostly the file's flush to the disk.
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
#include "state/state_keys.h"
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

}  // namespace
