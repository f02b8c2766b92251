// The headless demo as scripts/demo.sh flies it, without its real-time pace: jexa-sim beside this program on
// the full 2-D panel, every display unit drawing, on the manual clock. It reports the frames a wall second
// the host's summary gives and their ratio to the simulator's 18. Aim: at least ten times that pace (the
// 870 frames in at most 4.8 s).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/sim_run.h"

namespace fs = std::filesystem;

static void BM_HeadlessDemoPace(benchmark::State& state) {
    const fs::path source = JEXA_SOURCE_DIR;
    const fs::path sim = fs::read_symlink("/proc/self/exe").parent_path() / "jexa-sim";
    char tmpl[] = "/tmp/jexa_pace_XXXXXX";
    const fs::path tmp = mkdtemp(tmpl);
    double rate = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(tmp / "Documents");
        sim_run::copy_documents(source / "data/Documents", tmp / "Documents");
        // The EFB's document reader, as the demo's script installs it.
        const fs::path gauges = tmp / "Documents/Prepar3D v5 Add-ons/Jexa737VIZ/gauges";
        fs::create_directories(gauges);
        fs::remove(gauges / "PDFParser.so");
        fs::copy_file(sim.parent_path() / "gauges/PDFParser.so", gauges / "PDFParser.so");
        std::ostringstream cmd;
        cmd << "'" << sim.string() << "' --panel '" << (source / "data/panels/panel_2d.cfg").string()
            << "' --scenario '" << (source / "data/scenarios/demo.txt").string() << "' --frames 870 --companion"
            << " --models all --documents '" << (tmp / "Documents").string() << "' --out '" << (tmp / "out").string()
            << "' --log '" << (tmp / "sim.log").string() << "' --trace '" << (tmp / "trace.csv").string()
            << "' --audio-out '" << (tmp / "cockpit.wav").string() << "' > '" << (tmp / "summary.txt").string()
            << "' 2> /dev/null";
        state.ResumeTiming();
        if (std::system(cmd.str().c_str()) != 0) {
            state.SkipWithError("jexa-sim failed");
            break;
        }
        std::ifstream summary(tmp / "summary.txt");
        for (std::string line; std::getline(summary, line);)
            if (std::sscanf(line.c_str(), " frames a second %lf", &rate) == 1) break;
    }
    fs::remove_all(tmp);
    state.counters["frames_per_s"] = rate;
    state.counters["pace"] = rate / 18.0;
    state.SetLabel("aim pace >= 10 (870 frames in <= 4.8 s)");
}
BENCHMARK(BM_HeadlessDemoPace)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime()
    ->ReportAggregatesOnly(false);
