/*
 * Keeps the list of other aircraft and the own-ship figures that go with it. On each tick
 * tcas_acquire smooths the own-ship rates, reads the traffic table and hands over to
 * tcas_merge_table, which updates, appends and drops targets and then evaluates threats or resets
 * the outputs. The targets are heap objects owned by the doubly linked list at g_traffic, so a
 * removal has to mend both links. predict_track_points works apart from the list and fills the
 * track points from position, speed and turn rate.
 */
#include "surveillance/tcas_traffic.h"
#include "base/load_values.h"

#include <cmath>
#include <cstring>

#include "base/geodesy.h"
#include "base/units.h"
#include "perf/wind_components.h"
#include "platform/ipc.h"
#include "platform/win.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "surveillance/tcas_threats.h"
#include "systems/irs_model.h"
#include "systems/radio_panels.h"

IpcTrafficSlot g_ipc_traffic_table[kIpcTrafficSlots];
double g_height_closure_rate = 0.0;
double g_headwind_rate = 0.0;
double g_vertical_wind_fpm = 0.0;

namespace {

uint32_t g_tcas_last_tick_ms = 0;
double g_tcas_prev_height = 0.0;
double g_tcas_prev_headwind = 0.0;

constexpr double kMatchRadiusNm = 5.0;
// Beyond these a slot holds no aircraft: the table is outside input.
constexpr double kLowestTargetFt = -2000.0;
constexpr double kHighestTargetFt = 100000.0;

bool own_position_in_range() { return latlon_valid(&g_position); }

double own_pressure_altitude() { return g_adr_altitude_valid[0] ? g_tok_altitude.value.n : 0.0; }

// The GPWS's sensitivity: the option in hundredths, never under 0.9.
double gpws_sensitivity() {
    const double k = g_options.GPWS_Sensitivity / 100.0;
    return k < 0.9 ? 0.9 : k;
}

// The filters divide the new sample only, so a steady input settles at input / k.
void own_ship_rates() {
    const uint32_t now = plat::get_tick_count();
    const uint32_t dt = now - g_tcas_last_tick_ms;   // unsigned: a wrapped tick count still gives the gap
    g_tcas_last_tick_ms = now;
    const double h = tok(kTokRadioHeight);
    if (dt != 0 && !g_sim_paused && !g_slew_active) {
        const double k = gpws_sensitivity();
        // Height going from 1,000 to 985 ft in 1,000 ms is a closure of 900 ft/min.
        const double closure = (g_tcas_prev_height - h) * 1000.0 / dt * 60.0;
        const double headwind = (g_wind_z_kt - g_tcas_prev_headwind) * 1000.0 / dt;
        const double vertical = g_wind_y_kt * 1852.0 * 3.28084 / 60.0;
        auto smooth = [](double sample, double old) {
            // From 0, a steady 1,000 gives 700, then 910, then 973. A non-finite sample leaves the
            // old value standing, so one bad reading cannot lodge in the filter.
            const double v = sample * 0.7 + old * 0.3;
            return std::isfinite(v) ? v : old;
        };
        g_height_closure_rate = smooth(closure / k, g_height_closure_rate);
        g_headwind_rate = smooth(headwind, g_headwind_rate);
        g_vertical_wind_fpm = smooth(vertical / k, g_vertical_wind_fpm);
        g_tcas_prev_headwind = g_wind_z_kt;
    }
    // Taken even while paused or slewing, so that height moved meanwhile does not show up as
    // closure on the first tick after.
    g_tcas_prev_height = h;
}

bool slot_is_target(const IpcTrafficSlot& s) {
    if (s.id == 0) return false;
    const LatLon p{s.latitude, s.longitude};
    return latlon_valid(&p) && std::isfinite(s.altitude) && s.altitude >= kLowestTargetFt &&
           s.altitude <= kHighestTargetFt;
}

void copy_callsign(char (&out)[16], const IpcTrafficSlot& s) {
    size_t n = 0;
    while (n < sizeof s.callsign && s.callsign[n] != '\0') ++n;
    // The slot's 15 bytes may lack a terminator; clearing all 16 first leaves at least one zero
    // after the name.
    std::memset(out, 0, sizeof out);
    std::memcpy(out, s.callsign, n);
}

TrafficTarget* find_match(const IpcTrafficSlot& s, const char (&callsign)[16]) {
    const LatLon at{s.latitude, s.longitude};
    for (TrafficTarget* t = g_traffic; t; t = t->next) {
        // A target already seen in this merge is passed over, so two slots with one callsign
        // cannot both claim it. A jump of more than 5 nm does not match either, and the slot then
        // starts a new target unless another fits.
        if (t->seen || std::strncmp(t->callsign, callsign, sizeof callsign) != 0) continue;
        const LatLon was{t->latitude, t->longitude};
        if (gc_distance_nm(&was, &at) <= kMatchRadiusNm) return t;
    }
    return nullptr;
}

void update_target(TrafficTarget& t, const IpcTrafficSlot& s, double own_altitude) {
    // Takes the updates as one second apart. A climb of 20 ft is 1,200 ft/min, but at 300 a step a
    // target level until now shows 300, 600, 900 and then 1,200.
    const double v = (static_cast<double>(s.altitude) - t.altitude) * 60.0;
    t.vertical_speed = std::fabs(v - t.vertical_speed) > 300.0 ? t.vertical_speed + std::copysign(300.0, v - t.vertical_speed) : v;
    const LatLon was{t.latitude, t.longitude}, own_was{t.own_latitude, t.own_longitude}, at{s.latitude, s.longitude};
    // Old gap less new gap: 0.1 nm nearer in a second is 360 kt. The copies above must be made
    // before the stored positions are overwritten.
    t.closure_rate = (gc_distance_nm(&was, &own_was) - gc_distance_nm(&g_position, &at)) * 3600.0;
    t.own_latitude = g_position.lat;
    t.own_longitude = g_position.lon;
    const int8_t level = tcas_sensitivity_level(own_altitude);
    // An advisory in progress never loosens its thresholds.
    if (t.threat_class != kTrafficResolution || level > t.sensitivity_level) t.sensitivity_level = level;
    t.latitude = s.latitude;
    t.longitude = s.longitude;
    t.altitude = s.altitude;
    t.seen = 1;
}

void append_target(const IpcTrafficSlot& s, const char (&callsign)[16], double own_altitude) {
    TrafficTarget* t = new TrafficTarget{};
    t->latitude = s.latitude;
    t->longitude = s.longitude;
    t->altitude = s.altitude;
    std::memcpy(t->callsign, callsign, sizeof t->callsign);
    t->seen = 1;
    // Together with the confirm counts in the evaluation, this withholds a class until closure and
    // vertical speed, both still zero here, have had several updates.
    t->hold = 5;
    t->threat_class = kTrafficOther;
    t->prev_class = kTrafficOther;
    t->ra_ticks = -1;
    t->own_latitude = g_position.lat;
    t->own_longitude = g_position.lon;
    t->sensitivity_level = tcas_sensitivity_level(own_altitude);
    t->ra_sense = RaSense::kNone;
    t->ra_strength = 0.0;
    TrafficTarget* tail = g_traffic;
    while (tail && tail->next) tail = tail->next;
    t->prev = tail;
    (tail ? tail->next : g_traffic) = t;
}

void drop_unseen() {
    for (TrafficTarget* t = g_traffic; t;) {
        TrafficTarget* next = t->next;
        if (!t->seen) {
            (t->prev ? t->prev->next : g_traffic) = t->next;
            if (t->next) t->next->prev = t->prev;
            delete t;
        }
        t = next;
    }
}

}  // namespace

int8_t tcas_sensitivity_level(double ft) {
    if (ft < 1000.0) return 2;
    if (ft < 2350.0) return 3;
    if (ft < 5000.0) return 4;
    if (ft < 10000.0) return 5;
    if (ft < 20000.0) return 6;
    if (ft < 42000.0) return 7;
    return 8;
}

bool tcas_can_run() {
    return g_ipc_traffic_enabled && !g_tcas_failed && g_irs_state[0] == IrsState::kNavigating &&
           own_position_in_range();
}

void tcas_free_traffic() {
    while (g_traffic) {
        TrafficTarget* next = g_traffic->next;
        delete g_traffic;
        g_traffic = next;
    }
}

void tcas_merge_table() {
    // Update and append set the mark again; whatever is still unmarked after the table is done has
    // left it.
    for (TrafficTarget* t = g_traffic; t; t = t->next) t->seen = 0;
    const double own_altitude = own_pressure_altitude();
    for (const IpcTrafficSlot& s : g_ipc_traffic_table) {
        if (!slot_is_target(s)) continue;
        char callsign[16];
        copy_callsign(callsign, s);
        if (TrafficTarget* t = find_match(s, callsign)) update_target(*t, s, own_altitude);
        else append_target(s, callsign, own_altitude);
    }
    drop_unseen();
    // Above twice the normal rate the list is still kept up but no threat is judged.
    if (!g_traffic || g_sim_rate > 2.0) tcas_reset_outputs();
    else tcas_evaluate_threats();
}

void tcas_acquire() {
    // Comes before the check, so the GPWS rates go on while TCAS cannot run.
    own_ship_rates();
    if (!tcas_can_run()) return;
    // A table that cannot be read holds no aircraft.
    if (!plat::ipc::read(kIpcTrafficTable, sizeof g_ipc_traffic_table, g_ipc_traffic_table) || !plat::ipc::process())
        std::memset(g_ipc_traffic_table, 0, sizeof g_ipc_traffic_table);
    tcas_merge_table();
}

void predict_track_points() {
    const double gs = g_tok_ground_speed.value.n;
    const double track = g_irs_heading + g_drift_angle;
    const double r90 = 90.0 * tok(kTokTurnRate) / 182.1;
    const bool usable = g_irs_state[0] == IrsState::kNavigating && own_position_in_range() && gs > 60.0 &&
                        std::isfinite(gs) && std::isfinite(track) && std::isfinite(r90);
    if (!usable) {
        // No latitude or longitude can be -200, which marks the points as unusable.
        for (LatLon& p : g_track_points) p = LatLon{-200.0, -200.0};
        return;
    }
    const LatLon own = g_position;
    const double course = track - magvar_at(&own);
    if (r90 == 0.0) {
        for (int32_t i = 0; i < kTrackPoints; ++i) g_track_points[i] = gc_destination(&own, course, i * gs / 3600.0);
        return;
    }
    // Along the arc of the present turn: each point is the chord's end, half the turned angle off the track.
    const double radius = (gs / 3600.0 * 90.0 / r90) * 360.0 / (2.0 * kPi);
    for (int32_t i = 0; i < kTrackPoints; ++i) {
        // r90 is used as the degrees turned in 90 seconds. At 180 kt and r90 270 the radius is
        // about 0.95 nm; point 30 has turned 90 degrees and lies 1.35 nm away, 45 degrees off the
        // track. With a negative r90 the square drops the radius's sign and a / 2 swings the
        // bearing to the other side.
        const double a = i * r90 / 90.0;
        const double chord = std::sqrt(std::fabs(2.0 * radius * radius * (1.0 - std::cos(a * kPi / 180.0))));
        g_track_points[i] = gc_destination(&own, a / 2.0 + course, chord);
    }
}

LOAD_VALUES(g_headwind_rate, g_height_closure_rate, g_ipc_traffic_table, g_tcas_last_tick_ms, g_tcas_prev_headwind,
            g_tcas_prev_height, g_vertical_wind_fpm)
