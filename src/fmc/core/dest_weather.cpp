/*
 * Fetches destination weather in the background so the external call does not hold up the
 * simulator. dest_weather_schedule counts down and calls dest_weather_start, which copies its
 * inputs into a heap job and hands it to a thread. The thread calls the connector without the
 * state lock, then takes it to publish both results and the next countdown together.
 * g_query_running admits one query at a time, and dest_weather_shutdown joins the last thread.
 */
#include "fmc/core/dest_weather.h"
#include "base/load_values.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "base/geodesy.h"
#include "base/state_lock.h"
#include "fmc/route/active_route.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/wind_records.h"
#include "fmc/route/route_list.h"
#include "platform/win.h"
#include "sim/sim_position.h"
#include "surveillance/weather_link.h"

DestinationWeather g_dest_weather[2];

namespace {

constexpr int32_t kQueryPeriod = 16200;   // frames between queries
constexpr int32_t kRetryFrames = 4050;    // after a failed query
constexpr int32_t kHoldFrames = 1800;     // while the connector is not live

plat::Thread g_query_thread;
std::atomic<bool> g_query_running{false};

// Latitude and longitude both exactly zero count as unset, as does an empty ident.
bool usable(const char* ident, const LatLon& p) {
    return ident[0] && !(p.lat == 0.0 && p.lon == 0.0) && p.lat >= -90.0 && p.lat <= 90.0 && p.lon >= -180.0 &&
           p.lon <= 180.0;
}

uint32_t query_main(void* arg) {
    auto* job = static_cast<DestWeatherJob*>(arg);
    dest_weather_query(job);
    // The thread owns the job once it has started and frees it here; the running flag drops last,
    // so a new start can join without a long wait.
    std::free(job);
    g_query_running.store(false);
    return 0;
}

}  // namespace

void dest_weather_query(DestWeatherJob* job) {
    using GetAtmosphere = uint8_t (*)(AtmosphereRequest*, int32_t);
    auto get = reinterpret_cast<GetAtmosphere>(weather_connector_proc("GetAtmosphere"));
    DestinationWeather out[2] = {};
    AtmosphereRequest req[2] = {};
    WindLevel* levels[2] = {};
    for (int32_t k = 0; k < 2; ++k) {
        bool ok = usable(job->ident[k], job->threshold[k]);
        // Status 1 is a usable destination; 2 means the aircraft's position is queried instead.
        out[k].status = ok ? 1 : 2;
        if (ok) std::memcpy(out[k].ident, job->ident[k], sizeof job->ident[k]);
        LatLon at = ok ? job->threshold[k] : job->aircraft;
        req[k].lat = at.lat;
        req[k].lon = at.lon;
        levels[k] = static_cast<WindLevel*>(std::calloc(1, sizeof(WindLevel)));
        if (levels[k]) levels[k]->alt = -9999;
        std::memcpy(reinterpret_cast<char*>(&req[k]) + offsetof(AtmosphereRequest, levels), &levels[k], sizeof levels[k]);
        req[k].level_count = 1;
    }
    bool success = get && get(req, 2) != 0;
    for (int32_t k = 0; k < 2; ++k) {
        if (!success) {
            out[k].status = 4;
            out[k].ident[0] = '\0';
        } else if (!levels[k]) {
            // The level buffer could not be allocated, so even a successful call has nothing to
            // copy.
            out[k].status = 3;
            out[k].ident[0] = '\0';
        } else {
            out[k].alt = levels[k]->alt;
            out[k].pressure = levels[k]->pressure;
            out[k].temperature = levels[k]->temperature;
            out[k].wind_dir = levels[k]->wind_dir;
            out[k].wind_speed = levels[k]->wind_speed;
        }
        std::free(levels[k]);
        // Weather fetched for the aircraft's position is published too, but not marked valid.
        out[k].valid = out[k].status == 1;
    }
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    g_dest_weather[0] = out[0];
    g_dest_weather[1] = out[1];
    g_dest_weather_timer = success ? kQueryPeriod : kRetryFrames;
}

bool dest_weather_start() {
    if (!route_active()) return false;
    int32_t active_slot = active_route_slot();
    const LatLon& t = g_dest_runways[active_slot][0].threshold;
    if (!usable(g_dest_idents[active_slot], t)) return false;
    if (g_query_running.load()) return false;
    auto* job = static_cast<DestWeatherJob*>(std::calloc(1, sizeof(DestWeatherJob)));
    if (!job) return false;
    for (int32_t k = 0; k < 2; ++k) {
        // Route k's destination sits at index k * 2 in both tables.
        std::memcpy(job->ident[k], g_dest_idents[k * 2], sizeof job->ident[k]);
        job->ident[k][4] = '\0';
        job->threshold[k] = g_dest_runways[k * 2][0].threshold;
    }
    job->aircraft = g_sim_position;
    if (g_query_thread) plat::thread_join(g_query_thread);   // it has ended
    // Set before the thread starts; set afterwards, it could overwrite the thread's own clearing
    // and block later queries.
    g_query_running.store(true);
    g_query_thread = plat::thread_start(query_main, job);
    if (!g_query_thread) {
        g_query_running.store(false);
        std::free(job);
        return false;
    }
    return true;
}

void dest_weather_shutdown() {
    if (!g_query_thread) return;
    // The query needs the state lock to publish, so joining while holding it would deadlock.
    join_releasing_state_lock(g_query_thread);
    g_query_thread = nullptr;
}

LOAD_VALUES(g_dest_weather, g_query_running, g_query_thread)

void dest_weather_schedule(bool live, bool held) {
    if (held) {
        // Zero while live lets the query start on the first update after the hold ends.
        g_dest_weather_timer = live ? 0 : kHoldFrames;
        return;
    }
    if (!live) {
        g_dest_weather_timer = kHoldFrames;
        return;
    }
    if (g_dest_weather_timer < 0) {
        g_dest_weather_timer = kQueryPeriod;
    } else if (g_dest_weather_timer > 0) {
        --g_dest_weather_timer;
    } else if (dest_weather_start()) {
        // Provisional: the finished query replaces it with the full period or the shorter retry.
        g_dest_weather_timer = kQueryPeriod;
    }
}
