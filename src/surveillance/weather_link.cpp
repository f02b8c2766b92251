#include "surveillance/weather_link.h"
#include "base/load_values.h"
#include "surveillance/surveillance.h"

#include <string>

#include "fmc/core/dest_weather.h"
#include "fmc/core/fmc_values.h"
#include "platform/win.h"

void* g_weather_dll;
uint8_t g_wxr_active;
int32_t g_forecast_delay = 1800;

namespace {

constexpr const char* kConnector = "as_connect_v5.dll";

}  // namespace

void* weather_connector_proc(const char* name) {
    return g_weather_dll ? plat::get_proc_address(g_weather_dll, name) : nullptr;
}

bool weather_connector_active() {
    using IsActive = const uint8_t* (*)();
    auto is_active = reinterpret_cast<IsActive>(weather_connector_proc("isActive"));
    if (!is_active) return false;
    const uint8_t* flag = is_active();
    return flag && *flag != 0;
}

void wxr_link_start() {
    if (g_weather_dll) return;
    g_weather_dll = plat::get_module_handle(kConnector);
    if (!g_weather_dll) {
        std::string path = plat::documents_folder() + "\\Prepar3D v5 Add-ons\\ActiveSkyP5\\as_connect_v5.dll";
        g_weather_dll = plat::get_module_handle(path.c_str());
    }
}

void wxr_link_stop() { g_weather_dll = nullptr; }

void wxr_update() {
    g_wxr_active = weather_connector_active() ? 1 : 0;
    bool live = g_weather_dll && g_wxr_active;
    if (g_forecast_delay >= 0) --g_forecast_delay;
    dest_weather_schedule(live, g_forecast_delay > 0);
}

LOAD_VALUES(g_forecast_delay, g_weather_dll, g_wxr_active)
