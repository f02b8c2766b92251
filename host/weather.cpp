#include "host/weather.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include "host/sim_state.h"
#include "platform/win.h"

namespace host {

namespace {

using PictureCallback = void (*)(int32_t n, const uint8_t* data);

struct Cell {
    double lat, lon, radius_nm, peak;
};

// What the module and the scenario set, read by the picture thread under the lock.
struct WeatherState {
    uint8_t active = 1;
    float wsh_lat = 0.0f, wsh_lon = 0.0f, wsh_range = 0.0f;
    PictureCallback callback = nullptr;
    double heading = 0.0;
    double lat = 0.0, lon = 0.0;
    std::vector<Cell> cells;
};

std::mutex g_lock;
WeatherState g_state;
std::atomic<bool> g_running{false};
plat::Thread g_thread = nullptr;
int g_handle;   // the library's handle: any address will do

constexpr double kPi = 3.14159265358979323846;
constexpr double kPictureNm = 160.0;

void set_rdr_params(int32_t heading, int32_t range, float tilt, int32_t, float, PictureCallback callback, void*,
                    int32_t) {
    sim_log("wxr params heading %d range %d tilt %.2f", heading, range, static_cast<double>(tilt));
    std::lock_guard<std::mutex> lock(g_lock);
    g_state.heading = heading;
    g_state.callback = callback;
}

const uint8_t* is_active() { return &g_state.active; }

void* lookup(const char* name) {
    const std::string n = name;
    if (n == "SetRdrParams") return reinterpret_cast<void*>(&set_rdr_params);
    if (n == "isActive") return reinterpret_cast<void*>(&is_active);
    if (n == "WshLat") return &g_state.wsh_lat;
    if (n == "WshLon") return &g_state.wsh_lon;
    if (n == "WshRange") return &g_state.wsh_range;
    return nullptr;
}

// Each cell of the picture from the cells' cones: the highest of them where they overlap.
void render(const WeatherState& s, std::vector<uint8_t>* out) {
    const int32_t n = kWeatherPictureRows;
    out->assign(static_cast<size_t>(n) * 2 * n, 0);
    const double h = s.heading * kPi / 180.0, cos_lat = std::cos(s.lat * kPi / 180.0);
    const double step = kPictureNm / n;
    for (const Cell& c : s.cells) {
        if (!(c.radius_nm > 0.0)) continue;
        // The cell's centre ahead and to the right of the aircraft, NM.
        const double north = (c.lat - s.lat) * 60.0, east = (c.lon - s.lon) * 60.0 * cos_lat;
        const double ahead = north * std::cos(h) + east * std::sin(h);
        const double right = east * std::cos(h) - north * std::sin(h);
        for (int32_t r = 0; r < n; ++r) {
            const double a = (r + 0.5) * step - ahead;
            if (std::fabs(a) >= c.radius_nm) continue;
            for (int32_t col = 0; col < 2 * n; ++col) {
                const double x = (col + 0.5) * step - kPictureNm - right;
                const double d = std::hypot(a, x);
                if (d >= c.radius_nm) continue;
                const double v = std::clamp(c.peak * (1.0 - d / c.radius_nm), 0.0, 255.0);
                uint8_t& cell = (*out)[static_cast<size_t>(r) * 2 * n + col];
                cell = std::max(cell, static_cast<uint8_t>(v));
            }
        }
    }
}

uint32_t picture_thread(void*) {
    std::vector<uint8_t> picture;
    while (g_running) {
        plat::sleep_ms(2000);
        if (!g_running) break;
        WeatherState s;
        {
            std::lock_guard<std::mutex> lock(g_lock);
            s = g_state;
        }
        if (!s.callback || !s.active) continue;
        render(s, &picture);
        s.callback(kWeatherPictureRows, picture.data());
    }
    return 0;
}

}  // namespace

void weather_start() {
    plat::register_loaded_module("as_connect_v5.dll", &g_handle, lookup);
    g_running = true;
    g_thread = plat::thread_start(picture_thread, nullptr);
}

void weather_stop() {
    if (!g_thread) return;
    g_running = false;
    plat::thread_join(g_thread);
    g_thread = nullptr;
    plat::register_loaded_module("as_connect_v5.dll", nullptr, nullptr);
}

void weather_frame(double lat_deg, double lon_deg) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_state.lat = lat_deg;
    g_state.lon = lon_deg;
}

void weather_active(bool active) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_state.active = active ? 1 : 0;
}

void weather_shear(double lat_deg, double lon_deg, double range_m) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_state.wsh_lat = static_cast<float>(lat_deg);
    g_state.wsh_lon = static_cast<float>(lon_deg);
    g_state.wsh_range = static_cast<float>(range_m);
}

void weather_cell(double lat_deg, double lon_deg, double radius_nm, double peak) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_state.cells.push_back(Cell{lat_deg, lon_deg, radius_nm, peak});
}

}  // namespace host
