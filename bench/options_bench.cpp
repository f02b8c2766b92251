// The options' start-up layers: the styles file and a livery's file read over the record (aim 0.5 ms for the
// two, files in the page cache), and one publishing into the mapped manager block (aim 0.1 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "links/manager_exchange.h"
#include "links/shared_blocks.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "state/option_files.h"
#include "support/fake_sim.h"

namespace {

namespace fs = std::filesystem;

// A styles file and a livery file as a user's are: every key given.
struct OptionFolder {
    fs::path dir;
    std::string livery;
    OptionFolder() {
        char tmpl[] = "/tmp/jexa_options_bench_XXXXXX";
        dir = mkdtemp(tmpl);
        fs::create_directories(dir / "MyConfig");
        std::snprintf(g_addon_dir, sizeof g_addon_dir, "%s", dir.c_str());
        livery = (dir / "MyConfig" / "bench.ini").string();
        set_option_defaults();
        save_myconfig(livery.c_str());
        fs::copy_file(livery, dir / "Styles.ini");
    }
    ~OptionFolder() { fs::remove_all(dir); }
};

void BM_StylesAndLiveryFiles(benchmark::State& state) {
    OptionFolder folder;
    for (auto _ : state) {
        load_styles_ini();
        load_myconfig(folder.livery.c_str());
        benchmark::DoNotOptimize(g_options);
    }
}
BENCHMARK(BM_StylesAndLiveryFiles)->Unit(benchmark::kMicrosecond);

void BM_PublishOptions(benchmark::State& state) {
    fake::Sim sim;
    ImportTable.entries[0].table = &sim.api;
    sim.create_companion_blocks();
    shared_block_open(kBlockManager);
    for (auto _ : state) {
        publish_options();
        benchmark::ClobberMemory();
    }
    shared_block_close(kBlockManager);
    sim.remove_companion_blocks();
}
BENCHMARK(BM_PublishOptions)->Unit(benchmark::kMicrosecond);

}  // namespace
