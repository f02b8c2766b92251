/*
 * Runs the EFB's work for one simulator update: it loads the station and tank arms, creates
 * missing drawing surfaces, samples window visibility, steps both units and then tends the chart
 * token. The token logic is a small state machine held in one atomic word, which counts down,
 * schedules a refresh time, and marks a refresh as running. The refresh itself runs on a worker
 * thread, which puts the word back to the countdown when it is done. The 64-bit clock here
 * supplies the times that the schedule compares.
 */
#include "efb/efb_frame.h"
#include "base/load_values.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/numeric.h"
#include "base/state_lock.h"
#include "efb/efb.h"
#include "efb/apps/video/efb_video.h"
#include "efb/efb_units.h"
#include "frame/graphics_state.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/ini_doc.h"

std::atomic<int32_t> g_chart_token_state{kTokenCountdownStart};
int64_t g_chart_token_refresh_at = 0;
uint8_t g_efb_window_open[2];

namespace {

constexpr uint32_t kEfbWindows[kEfbUnitCount] = {10265, 10270};
constexpr const char* kEfbAircraftFolders[] = {"Jexa 737-VIZ7", "Jexa 737-VIZ8", "Jexa 737-VIZ8200",
                                               "Jexa 737-VIZ9", "Jexa 737-VIZ10"};
constexpr const char* kTankKeys[kEfbTanks] = {"LeftMain", "RightMain", "Center1"};
// The arm sits in the last column of each station and tank row.
constexpr int kArmColumn = kEfbWbColumns - 1;
constexpr int32_t kChartConnected = 3;
constexpr int32_t kExpiryReadTick = 100;   // the expiry is asked at every such multiple of the 18 Hz tick
// The countdown starts at -1 and drops by one per connected update, so the expiry is read on the
// 49th.
constexpr int32_t kExpiryReadCountdown = -50;
constexpr int32_t kRefreshMarginS = 360;

// The 32-bit millisecond count extended across its wraps; read at least once a frame, so no wrap is missed.
uint32_t g_clock_last = 0;
// Grows by 2^32 at each wrap and is added to the current 32-bit count.
int64_t g_clock_high = 0;
plat::Thread g_token_thread = nullptr;

double profile_field(const char* section, const char* key, int field, const char* path) {
    char text[256];
    plat::get_private_profile_string(section, key, "", text, sizeof text, path);
    return efb_station_field(text, field);
}

// The path buffer doubles as the done flag: once it is filled, later updates return at once. An
// out-of-range variant leaves it empty, so the read is tried again on the next update.
void read_station_arms() {
    if (g_efb_aircraft_cfg_path[0]) return;
    const int32_t v = g_efb_aircraft.variant;
    if (v < 0 || v >= static_cast<int32_t>(std::size(kEfbAircraftFolders))) return;
    int n = std::snprintf(g_efb_aircraft_cfg_path, sizeof g_efb_aircraft_cfg_path,
                          "%s\\SimObjects\\Airplanes\\%s\\aircraft.cfg", addon_root(), kEfbAircraftFolders[v]);
    // A path that does not fit would name another file; it is read as none, once.
    const bool fits = n > 0 && static_cast<size_t>(n) < sizeof g_efb_aircraft_cfg_path;
    const char* path = g_efb_aircraft_cfg_path;
    char key[32];
    for (int i = 0; i < kEfbStations; ++i) {
        std::snprintf(key, sizeof key, "station_load.%d", i);
        // Field 1 is the second number of the station's value; the tanks below use field 0, the
        // first number of theirs.
        const double arm = fits ? profile_field("WEIGHT_AND_BALANCE", key, 1, path) : 0.0;
        for (EfbUnit& u : g_efb_units) u.station_rows[i][kArmColumn] = arm;
    }
    for (int t = 0; t < kEfbTanks; ++t) {
        const double arm = fits ? profile_field("fuel", kTankKeys[t], 0, path) : 0.0;
        for (EfbUnit& u : g_efb_units) u.tank_rows[t][kArmColumn] = arm;
    }
}

// A missing panel table or missing query function reads as a closed window.
void sample_windows() {
    for (int u = 0; u < kEfbUnitCount; ++u)
        g_efb_window_open[u] = g_panels && g_panels->is_panel_window_visible_ident &&
                                       g_panels->is_panel_window_visible_ident(kEfbWindows[u])
                                   ? 1
                                   : 0;
}

// The previous thread is joined first, as its handle is about to be overwritten.
void token_refresh_start() {
    chart_token_refresh_join();
    g_token_thread = plat::thread_start(chart_token_refresh_thread, nullptr);
}

// One connected unit is enough. With none connected nothing advances, so the countdown pauses and
// a due refresh waits.
void token_upkeep() {
    bool connected = false;
    for (const EfbUnit& u : g_efb_units) connected = connected || u.chart_state == kChartConnected;
    if (!connected) return;
    const int64_t now = efb_clock_ms();
    const ChartTokenExpireFn expire = g_chart_client.get_token_expire_time;
    if (saturate_to_i32(g_tok_tick18.value.n) % kExpiryReadTick == 0 && expire) expire();
    int32_t state = g_chart_token_state;
    if (state < 0) g_chart_token_state = --state;
    if (state <= kExpiryReadCountdown && expire) {
        const int64_t expiry = expire();
        // The expiry is in seconds from now. 3600 schedules the refresh (3600 - 360) * 1000 =
        // 3,240,000 ms ahead; one shorter than the margin, such as 300, is used whole, which keeps
        // the margin from making it negative.
        g_chart_token_refresh_at = now + (expiry < kRefreshMarginS ? expiry : expiry - kRefreshMarginS) * 1000;
        g_chart_token_state = state = kTokenScheduled;
    }
    if (state == kTokenScheduled && g_chart_token_refresh_at < now) {
        // Stored before the worker starts, so it cannot overwrite the countdown value the worker
        // stores when it finishes.
        g_chart_token_state = kTokenRefreshing;
        if (g_chart_client.refresh_token) token_refresh_start();
    }
}

}  // namespace

// For "170, 41.5, 0" and field 1, the loop steps past one comma and the text up to the next, "
// 41.5", is converted. Too few commas give 0.
double efb_station_field(const char* text, int field) {
    if (!text || field < 0) return 0.0;
    char part[256];
    const char* p = text;
    for (int f = 0; f < field; ++f) {
        p = std::strchr(p, ',');
        if (!p) return 0.0;
        ++p;
    }
    size_t n = std::min(std::strcspn(p, ","), sizeof part - 1);
    std::memcpy(part, p, n);
    part[n] = 0;
    // Quotes around the whole list would otherwise stick to its first or last number.
    for (char* c = part; *c; ++c)
        if (*c == '"') *c = ' ';
    return ini_text_to_f64(part);
}

// A count lower than the last one means a wrap: going from 4294967290 to 5 adds 2^32 and returns
// 4294967301, which is 11 ms later.
int64_t efb_clock_ms() {
    const uint32_t now = plat::get_tick_count();
    if (now < g_clock_last) g_clock_high += int64_t{1} << 32;
    g_clock_last = now;
    return g_clock_high + now;
}

uint32_t chart_token_refresh_thread(void*) {
    // Only the pointer is copied under the lock; the call runs outside it, so a slow refresh does
    // not hold up the simulator's thread.
    ChartRefreshTokenFn refresh;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        refresh = g_chart_client.refresh_token;
    }
    if (refresh) refresh();
    // Restarting the countdown makes the upkeep read the expiry afresh after the refresh.
    g_chart_token_state = kTokenCountdownStart;
    return 0;
}

void chart_token_refresh_join() {
    if (!g_token_thread) return;
    join_releasing_state_lock(g_token_thread);
    g_token_thread = nullptr;
}


void efb_frame_update() {
    read_payload_stations();
    read_station_arms();
    if (g_graphics_started)
        for (EfbUnit& u : g_efb_units)
            if (!u.surfaces_ready) {
                // Tried again on each update until the unit reports its surfaces ready. If the
                // video page is already showing then, its pictures are drawn at once onto the new
                // surfaces.
                efb_unit_create_surfaces(&u);
                if (u.surfaces_ready && u.page_id == kEfbPageVideo) efb_draw_video_pictures(&u);
            }
    // Sampled before the units are stepped, so they work with this update's visibility.
    sample_windows();
    for (int u = 0; u < kEfbUnitCount; ++u) efb_main_update(u);
    token_upkeep();
}

LOAD_VALUES(g_chart_token_refresh_at, g_chart_token_state, g_clock_high, g_clock_last, g_efb_window_open,
            g_token_thread)
