// The chart service's client as the add-on ships it (gauges/OidcClient), played from files: the sign-in answers
// what $JEXA_CHART_INIT says (1 when unset), an airport's first request copies the airport's Data.ini and
// pictures from the sample charts into the add-on's EFB\Airport\<ICAO> and announces the airport to the
// simulator's window from a thread of its own, as the service's client does once its download is done. A later
// request fetches only the charts the EFB marked for download in that Data.ini, each announced alone. Each
// request is counted for the host's summary.
#include <algorithm>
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
constexpr uint32_t kModeAll = 0, kModeOne = 1;
constexpr int32_t kIndexAll = -1;
constexpr int32_t kMostCharts = 512;   // the EFB reads no more of an index
constexpr size_t kFileNameMax = 31;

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
    std::vector<Payload> payloads;   // sent in order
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

// A picture's name from an index: a plain file name, never a path.
bool plain_file_name(const std::string& name) {
    return !name.empty() && name.size() <= kFileNameMax && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string::npos;
}

// The sections of the cached index the EFB marked for download, in order.
std::vector<int32_t> marked_charts(const std::string& index) {
    std::vector<int32_t> out;
    const int32_t items = std::min(plat::get_private_profile_int("Setting", "Items", 0, index.c_str()), kMostCharts);
    char value[8];
    for (int32_t n = 0; n < items; ++n) {
        const std::string section = "Charts." + std::to_string(n);
        plat::get_private_profile_string(section.c_str(), "download", "", value, sizeof value, index.c_str());
        if (std::strcmp(value, "1") == 0) out.push_back(n);
    }
    return out;
}

// One chart's day and night pictures, named by the sample's own index, copied over the cached ones; its
// download mark cleared. False when the sample has no picture for it.
bool copy_chart(const fs::path& from, const std::string& to_windows, int32_t n) {
    const std::string sample_index = (from / "Data.ini").string();
    const std::string section = "Charts." + std::to_string(n);
    bool copied = false;
    for (const char* side : {"Day", "Night"}) {
        char name[kFileNameMax + 2];
        const std::string key = std::string("file_") + (side[0] == 'D' ? "day" : "night");
        plat::get_private_profile_string(section.c_str(), key.c_str(), "", name, sizeof name, sample_index.c_str());
        std::error_code ec;
        if (!plain_file_name(name) || !fs::is_regular_file(from / side / name, ec)) continue;
        const fs::path to = plat::native_path(to_windows + "\\" + side);
        fs::create_directories(to, ec);
        copied |= !ec && fs::copy_file(from / side / name, to / name, fs::copy_options::overwrite_existing, ec) && !ec;
    }
    plat::write_private_profile_string(section.c_str(), "download", nullptr, (to_windows + "\\Data.ini").c_str());
    return copied;
}

uint32_t announce(void* arg) {
    auto* a = static_cast<Announcer*>(arg);
    const uint32_t tag = plat::register_window_message(kMessageName);
    for (Payload& p : a->payloads) {
        plat::CopyData cd{tag, sizeof p, &p};
        if (plat::Window w = plat::find_window(kWindowClass, nullptr))
            plat::send_message(w, plat::kWmCopyData, 0, reinterpret_cast<intptr_t>(&cd));
    }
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

CHART_EXPORT int32_t TerminalChartReadICAO(const char16_t* folder, const char16_t* icao, int32_t first) {
    std::lock_guard<std::mutex> lock(g_lock);
    plat::publish_counter(kRequestCounter, ++g_requests);
    join_finished(false);
    std::string ident, addon;
    if (!ident_text(icao, &ident) || !narrow(folder, &addon)) return kReadRefused;
    const fs::path from = sample_charts() / ident;
    const std::string to = addon + "\\EFB\\Airport\\" + ident;
    Payload p{kModeAll, {}, kIndexAll};
    for (size_t i = 0; i < ident.size(); ++i) p.icao[i] = static_cast<char16_t>(ident[i]);
    // A later request with charts marked fetches those; any other is the whole airport, its index first.
    const std::vector<int32_t> marked = first ? std::vector<int32_t>{} : marked_charts(to + "\\Data.ini");
    std::vector<Payload> payloads;
    for (int32_t n : marked) {
        if (!copy_chart(from, to, n)) continue;
        payloads.push_back(p);
        payloads.back().mode = kModeOne;
        payloads.back().index = n;
    }
    if (marked.empty()) {
        if (!copy_airport(from, to)) return kReadNoCharts;
        payloads.push_back(p);
    }
    if (payloads.empty()) return kReadNoCharts;
    auto* a = new Announcer;
    a->payloads = std::move(payloads);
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
