/*
 * Lets a fuzz target run many inputs in one process as if each were the first. The bytes between
 * two pairs of linker markers are copied once and written back before each later input, while the
 * fake simulator, which lives on the heap out of that copy's reach, has its record lists emptied
 * separately. begin_module_input ties this together: start, save, restore, clear. The rest gives
 * targets a per-process scratch folder, whole-file reads and writes, and a cursor that turns input
 * bytes into values.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <filesystem>
#include <fstream>
#include <vector>

#include "frame/gauge_table.h"
#include "platform/win.h"
#include "frame/startup.h"
#include "links/manager_exchange.h"
#include "navdb/procedure_reader.h"
#include "systems/nd_nearby.h"
#include "platform/gauge.h"
#include "support/fake_sim.h"

extern "C" {
extern char jexa_fuzz_data_begin[1], jexa_fuzz_data_end[1];
extern char jexa_fuzz_bss_begin[1], jexa_fuzz_bss_end[1];
}

namespace fs = std::filesystem;

namespace fuzz {

namespace {

struct Region {
    char* begin;
    char* end;
    std::vector<char> saved;
};
Region g_regions[2];
bool g_saved = false;

// The regions hold the sanitizers' redzones around each global: copied byte by byte, uninstrumented.
__attribute__((no_sanitize("address", "undefined"))) void copy_raw(char* dst, const char* src, size_t n) {
    // volatile keeps the compiler from turning the loop into a memcpy call, which the sanitizer
    // runtime would intercept and check against the redzones.
    volatile char* d = dst;
    for (size_t i = 0; i < n; ++i) d[i] = src[i];
}

// Meaningful once save_module_state has set the bounds; the end marker itself counts as outside.
bool inside(const void* p) {
    for (const Region& r : g_regions)
        if (p >= r.begin && p < r.end) return true;
    return false;
}

struct Scratch {
    std::string path;
    Scratch() {
        std::string base = fs::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string templ = base + "/jexa_fuzz_XXXXXX";
        // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back(0);
        char* p = mkdtemp(buf.data());
        path = p ? p : base;
    }
    ~Scratch() {
        std::error_code ec;
        // If mkdtemp failed, path is the shared base folder itself, which must not be deleted.
        if (path != "/tmp" && path != "/dev/shm") fs::remove_all(path, ec);
    }
};

fake::Sim* g_sim = nullptr;

}  // namespace

void save_module_state(const void* probe) {
    g_regions[0].begin = jexa_fuzz_data_begin;
    g_regions[0].end = jexa_fuzz_data_end;
    g_regions[1].begin = jexa_fuzz_bss_begin;
    g_regions[1].end = jexa_fuzz_bss_end;
    for (Region& r : g_regions) {
        // Also rejects an empty region; with reversed markers the size below would wrap to a huge
        // value.
        if (r.end <= r.begin) {
            std::fprintf(stderr, "fuzz: the state markers are not in link order around the module\n");
            std::abort();
        }
        r.saved.resize(static_cast<size_t>(r.end - r.begin));
        copy_raw(r.saved.data(), r.begin, r.saved.size());
    }
    if (probe && !inside(probe)) {
        std::fprintf(stderr, "fuzz: a module global lies outside the saved state\n");
        std::abort();
    }
    g_saved = true;
}

void restore_module_state() {
    if (!g_saved) return;
    // A byte copy: pointers return to their saved values, but the heap memory behind them is
    // neither restored nor freed.
    for (Region& r : g_regions) copy_raw(r.begin, r.saved.data(), r.saved.size());
}

const std::string& scratch_dir() {
    static Scratch s;
    return s.path;
}

void write_file(const std::string& path, const uint8_t* data, size_t size) {
    std::string p = path;
    // On POSIX a backslash is an ordinary name character, so parent_path would not split at it.
    for (char& c : p)
        if (c == '\\') c = '/';
    fs::path fp(p);
    std::error_code ec;
    fs::create_directories(fp.parent_path(), ec);
    std::ofstream out(fp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void start_module(bool companion_blocks) {
    std::string docs = scratch_dir() + "/Documents";
    fs::create_directories(docs);
    setenv("JEXA_DOCUMENTS", docs.c_str(), 1);
    // The process id keeps parallel fuzzing processes apart: process 4711 gets jexa_fuzz_4711_.
    std::string shm = "jexa_fuzz_" + std::to_string(getpid()) + "_";
    setenv("JEXA_SHM_PREFIX", shm.c_str(), 1);
    g_sim = new fake::Sim();   // lives as long as the process
    if (companion_blocks) g_sim->create_companion_blocks();
    // The table must be in place before the gauge callback below runs the module's start-up.
    ImportTable.entries[0].table = &g_sim->api;
    // A copy, so that the parameters are set without altering the linked header; static, so its
    // address outlives this call.
    static plat::GaugeHeader system = *Linkage.gauges[0];
    system.parameters = "NORMAL_8";
    system.gauge_callback(&system, 0, 0);
    // The start-up's one-off airport-map count runs on its own thread: done before the state every input
    // starts from is taken, so that no input's restore races its write.
    if (g_map_count_thread) {
        plat::thread_join(g_map_count_thread);
        g_map_count_thread = nullptr;
    }
    g_sim->deliver_open();
    std::atexit([] {
        if (g_sim) g_sim->remove_companion_blocks();
    });
}

void clear_fake_sim_records() {
    if (!g_sim) return;
    g_sim->key_events.clear();
    g_sim->set_data.clear();
    g_sim->named_writes.clear();
    g_sim->message_boxes.clear();
    g_sim->window_messages.clear();
    g_sim->token_refreshes.clear();
    g_sim->calculator_calls.clear();
    g_sim->commands.clear();
}

plat::Window sim_window() { return g_sim ? g_sim->window : nullptr; }

fake::Sim* fake_sim() { return g_sim; }

void begin_module_input(bool companion_blocks) {
    static bool started = false;
    if (!started) {
        // companion_blocks counts on the first call alone; later calls reuse the started module.
        started = true;
        start_module(companion_blocks);
        save_module_state(&g_module_started);
    }
    restore_module_state();
    clear_fake_sim_records();
}

void end_module_input() {
    manager_exchange_join_loader();
    procedure_loaders_join();
    nd_airport_filter_join();
}

bool Reader::take(void* out, size_t n) {
    // All or nothing: with 3 bytes left, a request for 8 fails, leaves out untouched and keeps the
    // 3 for later reads.
    if (left < n) return false;
    std::memcpy(out, p, n);
    p += n;
    left -= n;
    return true;
}

uint8_t Reader::byte(uint8_t fallback) {
    uint8_t b = fallback;
    take(&b, 1);
    return b;
}

double Reader::odd_number() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double special[] = {std::nan(""), inf, -inf, 1e308, -1e308, 4294967296.0, -2147483649.0, 0.0};
    // On exhausted input byte() gives 0, so the result is NaN.
    const uint8_t kind = byte();
    if (kind < 8) return special[kind];
    // Kinds 8 to 127 read one more byte as signed: 200 becomes -56.
    if (kind < 128) return static_cast<double>(static_cast<int8_t>(byte()));
    double raw = 0.0;
    // With fewer than eight bytes left, raw stays 0.0.
    take(&raw, sizeof raw);
    return raw;
}

}  // namespace fuzz
