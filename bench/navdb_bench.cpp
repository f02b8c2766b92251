// Loading the world navigation database, next to reading the same bytes; geodesy and variation per call.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/startup.h"
#include "sim/module_context.h"
#include "base/geodesy.h"
#include "navdb/database_load.h"
#include "navdb/loaders.h"
#include "sim/magvar.h"

namespace {

namespace fs = std::filesystem;

// world_bytes and read_world_bytes both walk this list. It has to match what the loader reads, or
// times_read compares unequal work.
const char* kFiles[] = {"wpNavFIX.txt", "wpNavAPT.txt", "airports.dat", "wpNavAID.txt", "wpNavRTE.txt"};

// A data root whose navdata\Permanent is the shared world folder; "" when it is not on this machine.
std::string world_root() {
    // Only a found root is remembered; after a failure the next call searches again.
    static std::string root;
    if (!root.empty()) return root;
    for (const char* up : {"/..", "/../.."}) {
        std::string d = std::string(JEXA_SOURCE_DIR) + up + "/shared/data/world-navdata/Permanent";
        if (!fs::exists(d + "/wpNavFIX.txt")) continue;
        std::string r = (fs::temp_directory_path() / "navdb_bench_root").string();
        fs::create_directories(r + "/navdata");
        // A link left by an earlier run is removed first, since creating one over it would throw.
        // Removing a link leaves its target alone, and with `ec` a failed removal does not throw
        // here.
        std::error_code ec;
        fs::remove(r + "/navdata/Permanent", ec);
        fs::create_directory_symlink(d, r + "/navdata/Permanent");
        root = r;
        return root;
    }
    return "";
}

// fs::file_size throws on a missing file, so callers check first that world_root is not empty.
int64_t world_bytes() {
    int64_t n = 0;
    for (const char* f : kFiles) n += static_cast<int64_t>(fs::file_size(world_root() + "/navdata/Permanent/" + f));
    return n;
}

// The floor: the same five files read in 8 KB chunks and nothing else.
int64_t read_world_bytes() {
    static char chunk[8192];
    int64_t total = 0;
    for (const char* f : kFiles) {
        FILE* fp = std::fopen((world_root() + "/navdata/Permanent/" + f).c_str(), "rb");
        if (!fp) continue;
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, fp)) > 0) total += static_cast<int64_t>(n);
        std::fclose(fp);
    }
    return total;
}

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The tables as the start-up loads them (arg 1: on threads where the machine has cores; 0: one after the
// other), beside the floor measured in the same run. Aim: the threaded load within 5 times the read.
void BM_LoadWorldPermanent(benchmark::State& state) {
    if (world_root().empty()) {
        state.SkipWithError("the shared world database is not on this machine");
        return;
    }
    // The root has to be set before the load.
    std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", world_root().c_str());
    const NavLoadThreads threads = state.range(0) ? NavLoadThreads::kByMachine : NavLoadThreads::kSequential;
    std::vector<double> reads, loads;
    for (auto _ : state) {
        // These stopwatch samples serve only the ratio; the benchmark keeps its own time. The
        // plain read runs while that is paused, so it adds nothing to the reported load time.
        // Pairing one read with each load exposes both to similar machine conditions.
        auto t0 = std::chrono::steady_clock::now();
        const bool ok = load_navigation_tables(threads);
        loads.push_back(seconds_since(t0));
        if (!ok) state.SkipWithError("a load failed");
        state.PauseTiming();
        t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(read_world_bytes());
        reads.push_back(seconds_since(t0));
        state.ResumeTiming();
    }
    // Sorting gives the medians, which a single slow sample, such as a first load from a cold file
    // cache, hardly moves. With 10 samples index 5 is taken, the upper of the middle two. A load
    // of 60 ms against a read of 15 ms gives 4.0, within the aim.
    std::sort(reads.begin(), reads.end());
    std::sort(loads.begin(), loads.end());
    const double ratio = loads[loads.size() / 2] / reads[reads.size() / 2];
    state.counters["times_read"] = ratio;
    char label[64];
    std::snprintf(label, sizeof label, "%.1f times the read (aim 5)", ratio);
    state.SetLabel(label);
    state.SetBytesProcessed(state.iterations() * world_bytes());
}
BENCHMARK(BM_LoadWorldPermanent)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The floor alone.
void BM_ReadWorldBytes(benchmark::State& state) {
    if (world_root().empty()) {
        state.SkipWithError("the shared world database is not on this machine");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(read_world_bytes());
    // Counted as in BM_LoadWorldPermanent, so the two throughputs can be compared directly.
    state.SetBytesProcessed(state.iterations() * world_bytes());
}
BENCHMARK(BM_ReadWorldBytes)->Unit(benchmark::kMillisecond);

// The fixed seed repeats the same points in each run with the same C library. Latitudes stay
// within -85 to 84.99 and longitudes within -179.5 to 179.49, clear of the poles and the 180th
// meridian. The count must remain 1024, because the callers wrap their index with & 1023.
std::vector<LatLon> sample_points() {
    std::vector<LatLon> pts;
    std::srand(7);
    for (int i = 0; i < 1024; ++i)
        pts.push_back(LatLon{std::rand() % 17000 / 100.0 - 85.0, std::rand() % 35900 / 100.0 - 179.5});
    return pts;
}

void BM_GcDistance(benchmark::State& state) {
    std::vector<LatLon> pts = sample_points();
    size_t i = 0;
    for (auto _ : state) {
        // Each index is masked by itself, so at i = 1023 the last point is paired with point 0.
        benchmark::DoNotOptimize(gc_distance_nm(&pts[i & 1023], &pts[(i + 1) & 1023]));
        ++i;
    }
}
BENCHMARK(BM_GcDistance);

void BM_MagvarAt(benchmark::State& state) {
    // A made-up grid replaces whatever g_magvar_grid held, so no data file is needed. Values run
    // from -20 to 19 and differ between neighbouring cells: j = 5, k = 4 gives 47 % 40 - 20 = -13.
    for (int j = 0; j < kMagvarColumns; ++j)
        for (int k = 0; k < kMagvarRows; ++k) g_magvar_grid[j][k] = static_cast<float>((j * 7 + k * 3) % 40 - 20);
    std::vector<LatLon> pts = sample_points();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(magvar_at(&pts[i & 1023]));
        ++i;
    }
}
BENCHMARK(BM_MagvarAt);

}  // namespace
