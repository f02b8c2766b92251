// The chart service's client as the add-on ships it (gauges/OidcClient), played from files: the sign-in answers
// what $JEXA_CHART_INIT says (1 when unset), an airport request copies the airport's Data.ini and pictures from
// the sample charts into the add-on's EFB\Airport\<ICAO> and announces them to the simulator's window from a
// thread of its own, as the service's client does once its download is done. Each request is counted for the
// host's summary.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "platform/diag.h"
#include "platform/paths.h"
#include "platform/win.h"

#define CHART_EXPORT extern "C" __attribute__((visibility("default")))

namespace fs = std::filesystem;

namespace {

constexpr const char* kMessageName = "Jexa737NG_EFB_MSG_SDK";
constexpr const char* kWindowClass = "FS98MAIN";
constexpr const char* kRequestCounter = "chart_read_icao_calls";
constexpr int32_t kTokenLifetimeS = 3600;
constexpr int32_t kInitDefault = 1;
constexpr int32_t kReadDone = 1, kReadNoCharts = 0, kReadRefused = -1;
constexpr size_t kIdentMin = 3, kIdentMax = 7;
constexpr size_t kPathMax = 1024;
constexpr uint32_t kModeAll = 0;
constexpr int32_t kIndexAll = -1;

// The announcement's payload: mode, the ident as UTF-16 text of 8, the chart's section (-1 all).
struct Payload {
    uint32_t mode;
    char16_t icao[8];
    int32_t index;
};
static_assert(sizeof(Payload) == 24);

struct Announcer {
    plat::Thread thread = nullptr;
    std::atomic<bool> finished{false};
    Payload payload{};
};

std::mutex g_lock;
std::vector<Announcer*> g_announcers;   // joined once finished, and every one before the library goes
int64_t g_requests = 0;

// Only plain idents name a folder: no separator, dot or anything but ASCII letters and digits.
bool ident_text(const char16_t* in, std::string* out) {
    out->clear();
    for (size_t i = 0; in && in[i]; ++i) {
        const char16_t c = in[i];
        const bool ok = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
        if (!ok || i >= kIdentMax) return false;
        out->push_back(static_cast<char>(c));
    }
    return out->size() >= kIdentMin;
}

bool narrow(const char16_t* in, std::string* out) {
    out->clear();
    for (size_t i = 0; in && in[i]; ++i) {
        if (in[i] > 0x7F || i >= kPathMax) return false;
        out->push_back(static_cast<char>(in[i]));
    }
    return !out->empty();
}

fs::path sample_charts() {
    if (const char* d = std::getenv("JEXA_CHART_DATA"); d && *d) return d;
    return JEXA_CHART_DATA_DIR;
}

// The airport's index and pictures, copied over what an earlier request left.
bool copy_airport(const fs::path& from, const std::string& to_windows) {
    std::error_code ec;
    if (!fs::is_regular_file(from / "Data.ini", ec)) return false;
    const fs::path to = plat::native_path(to_windows);
    fs::create_directories(to, ec);
    if (ec) return false;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return !ec;
}

uint32_t announce(void* arg) {
    auto* a = static_cast<Announcer*>(arg);
    plat::CopyData cd{plat::register_window_message(kMessageName), sizeof a->payload, &a->payload};
    if (plat::Window w = plat::find_window(kWindowClass, nullptr))
        plat::send_message(w, plat::kWmCopyData, 0, reinterpret_cast<intptr_t>(&cd));
    a->finished = true;
    return 0;
}

// The caller holds g_lock.
void join_finished(bool all) {
    for (auto it = g_announcers.begin(); it != g_announcers.end();) {
        Announcer* a = *it;
        if (!all && !a->finished) {
            ++it;
            continue;
        }
        plat::thread_join(a->thread);
        delete a;
        it = g_announcers.erase(it);
    }
}

// The library goes only after every announcement it started has been answered.
struct JoinAtUnload {
    ~JoinAtUnload() {
        std::lock_guard<std::mutex> lock(g_lock);
        join_finished(true);
    }
} g_join_at_unload;

int32_t init_result() {
    const char* v = std::getenv("JEXA_CHART_INIT");
    if (!v || !*v) return kInitDefault;
    char* end = nullptr;
    const long r = std::strtol(v, &end, 10);
    return end && *end == '\0' ? static_cast<int32_t>(r) : kInitDefault;
}

}  // namespace

CHART_EXPORT int32_t TerminalChartInit(int32_t) { return init_result(); }

CHART_EXPORT int32_t TerminalChartReadICAO(const char16_t* folder, const char16_t* icao, int32_t) {
    std::lock_guard<std::mutex> lock(g_lock);
    plat::publish_counter(kRequestCounter, ++g_requests);
    join_finished(false);
    std::string ident, addon;
    if (!ident_text(icao, &ident) || !narrow(folder, &addon)) return kReadRefused;
    if (!copy_airport(sample_charts() / ident, addon + "\\EFB\\Airport\\" + ident)) return kReadNoCharts;
    auto* a = new Announcer;
    a->payload.mode = kModeAll;
    for (size_t i = 0; i < ident.size(); ++i) a->payload.icao[i] = static_cast<char16_t>(ident[i]);
    a->payload.index = kIndexAll;
    a->thread = plat::thread_start(announce, a);
    if (!a->thread) {
        delete a;
        return kReadNoCharts;
    }
    g_announcers.push_back(a);
    return kReadDone;
}

CHART_EXPORT int32_t TerminalChartRefreshToken() { return 1; }

CHART_EXPORT int32_t TerminalChartGetTokenExpireTime() { return kTokenLifetimeS; }
