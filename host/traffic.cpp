#include "host/traffic.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "host/sim_connect.h"

namespace host {

namespace {

struct Target {
    std::string callsign;
    double lat, lon, alt_ft, track_deg, kt, vs_fpm;
};

std::map<int32_t, Target> g_targets;

constexpr double kPi = 3.141592653589793;
constexpr double kNmPerRadian = 60.0 * 180.0 / kPi;

double rad(double deg) { return deg * kPi / 180.0; }
double deg(double r) { return r * 180.0 / kPi; }

// Along the great circle: the new position and the course there.
void fly(Target& t, double seconds) {
    const double d = t.kt * seconds / 3600.0 / kNmPerRadian;
    const double p1 = rad(t.lat), l1 = rad(t.lon), c = rad(t.track_deg);
    const double p2 = std::asin(std::sin(p1) * std::cos(d) + std::cos(p1) * std::sin(d) * std::cos(c));
    const double l2 = l1 + std::atan2(std::sin(c) * std::sin(d) * std::cos(p1), std::cos(d) - std::sin(p1) * std::sin(p2));
    // The course on arrival is the reverse of the course back to the start.
    const double back = std::atan2(std::sin(l1 - l2) * std::cos(p1),
                                   std::cos(p2) * std::sin(p1) - std::sin(p2) * std::cos(p1) * std::cos(l1 - l2));
    if (d != 0.0) t.track_deg = std::fmod(deg(back) + 180.0 + 360.0, 360.0);
    t.lat = deg(p2);
    t.lon = std::remainder(deg(l2), 360.0);
    t.alt_ft += t.vs_fpm * seconds / 60.0;
}

void put(uint8_t* at, const void* v, size_t n) { std::memcpy(at, v, n); }

void fill_slot(int32_t id, const Target& t, uint8_t (&slot)[kTrafficSlotBytes]) {
    std::memset(slot, 0, sizeof slot);
    const uint32_t uid = static_cast<uint32_t>(id);
    const float lat = static_cast<float>(t.lat), lon = static_cast<float>(t.lon), alt = static_cast<float>(t.alt_ft);
    const uint16_t heading = static_cast<uint16_t>(std::lround(t.track_deg / 360.0 * 65536.0) & 0xFFFF);
    put(slot + 0, &uid, 4);
    put(slot + 4, &lat, 4);
    put(slot + 8, &lon, 4);
    put(slot + 12, &alt, 4);
    put(slot + 16, &heading, 2);
    // 14 characters at most: the 15th byte stays the terminator.
    std::memcpy(slot + 22, t.callsign.data(), std::min<size_t>(t.callsign.size(), 14));
}

}  // namespace

void traffic_set(int32_t id, const std::string& callsign, double lat, double lon, double alt_ft, double track_deg,
                 double kt, double vs_fpm) {
    g_targets[id] = Target{callsign, lat, lon, alt_ft, track_deg, kt, vs_fpm};
}

void traffic_remove(int32_t id) { g_targets.erase(id); }

void traffic_clear() { g_targets.clear(); }

void traffic_slot(int32_t id, uint8_t (&slot)[kTrafficSlotBytes]) {
    auto it = g_targets.find(id);
    if (it == g_targets.end()) std::memset(slot, 0, sizeof slot);
    else fill_slot(id, it->second, slot);
}

void traffic_step(double seconds) {
    static uint8_t table[kTrafficSlots][kTrafficSlotBytes];
    std::memset(table, 0, sizeof table);
    int32_t n = 0;
    for (auto& [id, t] : g_targets) {
        fly(t, seconds);
        if (n < kTrafficSlots && id != 0) fill_slot(id, t, table[n++]);
    }
    ipc_serve(kIpcTrafficOffset, table, sizeof table);
}

}  // namespace host
