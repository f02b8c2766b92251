/*
 * Connects the weather radar and windshear logic to a weather library already loaded in the
 * simulator's process. wxr_link_start finds the library and sends the first radar request;
 * wxr_update then keeps tilt, thresholds and availability current, repeats the request when it has
 * gone stale, passes on the windshear report and empties the picture of a side that cannot show
 * it. wxr_link_stop withdraws the callback before it forgets the library. Functions are looked up
 * by name on each use, so without a library the calls into it are skipped.
 */
#include "surveillance/weather_link.h"
#include "base/load_values.h"
#include "surveillance/surveillance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/numeric.h"
#include "base/units.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/radios/wxr_panel_records.h"
#include "displays/display_unit.h"
#include "displays/du_surface_state.h"
#include "fmc/core/dest_weather.h"
#include "frame/graphics_state.h"
#include "platform/win.h"
#include "sim/sim_mirror.h"
#include "surveillance/pws.h"
#include "surveillance/wxr_picture.h"
#include "systems/electrical.h"
#include "systems/irs_model.h"

void* g_weather_dll;
uint8_t g_wxr_active;
int32_t g_forecast_delay = 1800;

namespace {

constexpr const char* kConnector = "as_connect_v5.dll";

// The windshear report's float variables, by address; null when the library has none.
struct ConnectorVariables {
    const float *wsh_lat, *wsh_lon, *wsh_range, *wsh_min_alt, *wsh_max_alt, *ambient_icing;
};
ConnectorVariables g_connector_vars;

// The last SetRdrParams call: heading -100 before the first.
struct RadarRequest {
    double heading;
    int32_t tick;
    double tilt[2];
};
RadarRequest g_wxr_last_request = {-100.0, 0, {0.0, 0.0}};

SetRdrParamsProc set_rdr_params() { return reinterpret_cast<SetRdrParamsProc>(weather_connector_proc("SetRdrParams")); }

int32_t tick18() { return saturate_to_i32(g_tok_tick18.value.n); }

void send_parameters() {
    SetRdrParamsProc send = set_rdr_params();
    if (!send) return;
    const double heading = std::isfinite(g_irs_heading) ? g_irs_heading : 0.0;
    // One request serves both sides, so it carries the mean tilt: 2 and 4 degrees are sent as 3.
    // The tilts are recorded separately, and a change to 3 and 3 therefore still counts as new.
    send(saturate_to_i32(heading), kWxrRangeMetres, static_cast<float>((g_wxr_tilt[0] + g_wxr_tilt[1]) / 2.0), 0,
         -1.0f, wxr_picture_callback, nullptr, 0);
    g_wxr_last_request = RadarRequest{heading, tick18(), {g_wxr_tilt[0], g_wxr_tilt[1]}};
    g_wxr_request_tick.store(g_wxr_last_request.tick, std::memory_order_relaxed);
}

// The tilt that points the beam at the selected altitude 40 NM ahead. With 30,000 ft selected at
// 10,000 ft, the difference is 3.29 NM, the slope 0.082 and the tilt about 4.7 degrees. Other
// modes and non-finite input give 0, so the result is never NaN and request_current can compare
// tilts exactly.
double tilt_for(int32_t side) {
    if (g_wxr_mode[side] != WxrMode::kWxM) return 0.0;
    const double above = (g_wxr_altitude[side] - g_tok_altitude.value.n) / 3.28084 / 1852.0 / 40.0;
    if (!std::isfinite(above)) return 0.0;
    return std::clamp(rad_to_deg(std::atan(above)), -15.0, 15.0);
}

bool request_current() {
    const RadarRequest& last = g_wxr_last_request;
    if (last.heading == -100.0 || !std::isfinite(g_irs_heading)) return false;
    // Comparing cosines copes with the step at north: 359.6 against 0.3 is 0.7 degrees apart and
    // still held.
    const bool heading_held = std::cos(deg_to_rad(g_irs_heading - last.heading)) >= std::cos(deg_to_rad(1.0));
    // The subtraction is done in 64 bits so that it cannot overflow. The lower bound makes a
    // request stale too when the tick count has jumped back by 180 or more.
    const int64_t since = static_cast<int64_t>(tick18()) - g_wxr_request_tick.load(std::memory_order_relaxed);
    return heading_held && since > -180 && since < 180 && g_wxr_tilt[0] == last.tilt[0] &&
           g_wxr_tilt[1] == last.tilt[1];
}

// The unit showing the side's ND: the inboard one, or the outboard one while the side shows its map there.
const DisplayUnit& nd_unit_of(int32_t side) { return g_display_units[(side == 0 ? 0 : 2) + (g_map_in_pfd[side] ? 1 : 0)]; }

// Needs the inertial unit feeding the side's ND to be navigating with valid air data, and the
// side's own breaker and bus. The mask keeps the unit index at 0 or 1.
uint8_t side_available(int32_t side) {
    const int32_t irs = nd_unit_of(side).irs_side[0] & 1;
    const bool powered = side == 0 ? g_circuit_breakers[55] && g_bus_powered[1] : g_circuit_breakers[651] && g_bus_powered[0];
    return g_irs_state[irs] == IrsState::kNavigating && g_adiru[irs].air_data_valid && powered ? 1 : 0;
}

bool radar_can_show(int32_t side) {
    const DisplayUnit& u = nd_unit_of(side);
    const int32_t irs = u.irs_side[0] & 1;
    const LatLon position = g_position;
    const NdMode mode = g_nd_mode[side];
    const uint8_t full_rose = side == 0 ? EFIS_1_full_compass_rose : EFIS_2_full_compass_rose;
    // MAP mode, or a map shown in place of the PFD, qualifies with either rose; modes up to kVor
    // qualify only without the full rose.
    const bool map_like = g_map_in_pfd[side] || mode == NdMode::kMap || (mode <= NdMode::kVor && !full_rose);
    // Either side's availability is enough here, while the weather selection must be this side's
    // own. wxr_update calls this after refreshing availability and activity, so both are current.
    return g_graphics_started && g_du_wxr_layers_made[u.index] == 1 && g_irs_state[irs] == IrsState::kNavigating &&
           g_irs_display_test[irs] != kIrsDisplayBlank && (g_wxr_available[0] || g_wxr_available[1]) && latlon_valid(&position) && g_efis_wxr[side] && map_like &&
           g_wxr_active;
}

// A variable the library lacks becomes NaN, since 0 would pass for a real latitude, longitude or
// range.
double connector_float(const float* v) { return v ? static_cast<double>(*v) : std::numeric_limits<double>::quiet_NaN(); }

}  // namespace

void* weather_connector_proc(const char* name) {
    return g_weather_dll ? plat::get_proc_address(g_weather_dll, name) : nullptr;
}

// The library returns the address of a flag, not the flag; a missing function or a null address
// counts as inactive.
bool weather_connector_active() {
    using IsActive = const uint8_t* (*)();
    auto is_active = reinterpret_cast<IsActive>(weather_connector_proc("isActive"));
    if (!is_active) return false;
    const uint8_t* flag = is_active();
    return flag && *flag != 0;
}

void wxr_link_start() {
    if (g_weather_dll) return;
    for (int32_t side = 0; side < 2; ++side) wxr_unset_side(side);
    g_weather_dll = plat::get_module_handle(kConnector);
    if (!g_weather_dll) {
        // The second try names the module by its full path, for when the bare name finds nothing.
        // If this fails too the link stays down, as wxr_update does not search again.
        std::string path = plat::documents_folder() + "\\Prepar3D v5 Add-ons\\ActiveSkyP5\\as_connect_v5.dll";
        g_weather_dll = plat::get_module_handle(path.c_str());
    }
    if (!g_weather_dll) return;
    auto var = [](const char* name) { return static_cast<const float*>(weather_connector_proc(name)); };
    g_connector_vars = ConnectorVariables{var("WshLat"),    var("WshLon"),    var("WshRange"),
                                          var("WshMinAlt"), var("WshMaxAlt"), var("AmbientIcing")};
    // The tilts must be set before sending, because send_parameters averages them.
    for (int32_t side = 0; side < 2; ++side) g_wxr_tilt[side] = tilt_for(side);
    send_parameters();
}

void wxr_link_stop() {
    if (SetRdrParamsProc send = set_rdr_params()) {
        // The null callback replaces wxr_picture_callback, and the pause gives a call already
        // under way 100 ms to end. This has to come before the handle is cleared, since the
        // function is looked up through it.
        send(0, 0, 0.0f, 0, 0.0f, nullptr, nullptr, 0);
        plat::sleep_ms(100);
    }
    g_weather_dll = nullptr;
    // These pointers lead into the library's memory; once null, they read as NaN through
    // connector_float.
    g_connector_vars = ConnectorVariables{};
}

void wxr_update() {
    for (int32_t side = 0; side < 2; ++side) {
        wxr_thresholds_for_gain(g_wxr_gain[side], g_wxr_thresholds[side]);
        g_wxr_tilt[side] = tilt_for(side);
    }
    wxr_arrival_stamp_set(g_position.lat, g_position.lon, g_irs_heading, tick18());
    // The previous frame's activity and availability decide a re-send; both are refreshed just after.
    if ((g_efis_wxr[0] || g_efis_wxr[1]) && g_wxr_active && (g_wxr_available[0] || g_wxr_available[1]) &&
        !request_current())
        send_parameters();
    for (int32_t side = 0; side < 2; ++side) g_wxr_available[side] = side_available(side);
    g_wxr_active = weather_connector_active() ? 1 : 0;
    const bool active = g_wxr_active != 0;
    pws_evaluate(active, PwsReport{connector_float(g_connector_vars.wsh_lat), connector_float(g_connector_vars.wsh_lon),
                                   connector_float(g_connector_vars.wsh_range)});
    bool live = g_weather_dll && active;
    // Counts calls and stops at -1. From 1800, the first 1,799 calls pass true to
    // dest_weather_schedule, and the 1,800th reaches 0 and passes false.
    if (g_forecast_delay >= 0) --g_forecast_delay;
    dest_weather_schedule(live, g_forecast_delay > 0);
    for (int32_t side = 0; side < 2; ++side) {
        if (radar_can_show(side)) {
            g_wxr_cleared[side] = 0;
        } else if (!g_wxr_cleared[side]) {
            // The mark makes the clearing happen once, on the first call that finds the side
            // unable to show radar, and showing it again re-arms it.
            g_wxr_cleared[side] = 1;
            wxr_unset_side(side);
        }
    }
    pws_sequence_and_aurals(active);
}

LOAD_VALUES(g_connector_vars, g_forecast_delay, g_weather_dll, g_wxr_active, g_wxr_last_request)
