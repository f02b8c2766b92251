/*
 * Runs the cruise-wind (kind 0) and descent-forecast (kind 1) uplinks from request to load. A
 * request starts a countdown; the connector's reader thread starts at once, the file reader when
 * the countdown ends. The reader publishes one shared record list under g_state_mutex, a result
 * countdown then reports READY or INVALID, and a load starts another countdown that ends by
 * writing the winds into the route or the forecast lines. wind_uplink_timers drives every
 * countdown and must be called regularly. Both kinds replace the same list, so a load uses
 * whatever the latest reception left.
 */
#include "fmc/core/wind_uplinks.h"
#include "base/frame_rate.h"
#include "base/load_values.h"
#include "base/units.h"
#include "fmc/core/fmc_steps.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "base/geodesy.h"
#include "base/state_lock.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/route/active_route.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/fmc_messages.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/weather_file.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_mod.h"
#include "platform/diag.h"
#include "platform/paths.h"
#include "platform/win.h"
#include "state/options.h"
#include "surveillance/weather_link.h"

// Countdowns in calls of wind_uplink_timers, -1 when stopped. Request and load run per CDU, while
// the result countdown is one per kind because a reception is reported to both CDUs.
int32_t g_crz_wind_request_timer[2] = {-1, -1}, g_des_fcst_request_timer[2] = {-1, -1};
int32_t g_crz_wind_load_timer[2] = {-1, -1}, g_des_fcst_load_timer[2] = {-1, -1};
int32_t g_crz_wind_result_timer = -1, g_des_fcst_result_timer = -1;
uint8_t g_crz_wind_ok, g_des_fcst_ok;
WindRecord* g_uplink_winds;

namespace {

constexpr int32_t kBatch = 10;
constexpr int32_t kChunk = 8192;

// One reader per kind; its thread is joined before the next one starts (it has ended by then).
struct Reader {
    // The handle stays set after the thread has ended, until the next start or the shutdown joins
    // it.
    plat::Thread thread = nullptr;
    std::atomic<bool> running{false};
};
Reader g_readers[2];

// Status per CDU: 0 idle, 1 requested, 2 the cruise request's countdown has ended, 3 received, 4
// ready to load, 5 loading, 6 loaded.
int32_t* status(int32_t kind) { return kind == 0 ? g_crz_wind_status : g_des_fcst_status; }
uint8_t& ok_flag(int32_t kind) { return kind == 0 ? g_crz_wind_ok : g_des_fcst_ok; }

// The reception replaces the list; the old one is freed. Then the status and the countdown, last.
void publish(UplinkJob* job, WindRecord* list, bool ok) {
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    // A failed reception replaces the list as well, possibly with null. Pointers into the old list
    // die here, so code that holds a record must hold the state lock for as long as it uses it.
    WindRecord* old = g_uplink_winds;
    g_uplink_winds = list;
    wind_list_free(old);
    ok_flag(job->kind) = ok ? 1 : 0;
    status(job->kind)[job->cdu] = 3;
    if (job->kind == 0) g_crz_wind_result_timer = job->source == 0 ? 1 : 180;
    else g_des_fcst_result_timer = job->source == 0 ? 54 : 180;
}

void job_free(UplinkJob* job) {
    std::free(job->legs);
    std::free(job);
}

uint32_t reader_main(void* arg) {
    auto* job = static_cast<UplinkJob*>(arg);
    int32_t kind = job->kind;
    if (job->source == 0) wind_uplink_read(job);
    else wind_file_read(job);
    job_free(job);
    // Cleared only after the reader's last use of the state lock. reader_start joins the thread
    // while its callers hold that lock; if the flag fell before publish, the join would wait for a
    // thread that waits for the lock.
    g_readers[kind].running.store(false);
    return 0;
}

// Takes over the job whatever happens: it is freed here on failure and by reader_main otherwise,
// so the caller must not touch it afterwards.
bool reader_start(UplinkJob* job) {
    Reader& r = g_readers[job->kind];
    if (r.running.load()) {
        job_free(job);
        return false;
    }
    if (r.thread) plat::thread_join(r.thread);   // it has ended
    // Set before the thread starts. Set afterwards, it could overwrite the false of a reader that
    // had already finished and block that kind for good.
    r.running.store(true);
    r.thread = plat::thread_start(reader_main, job);
    if (!r.thread) {
        r.running.store(false);
        job_free(job);
        return false;
    }
    return true;
}

// The route a request or a load works on: the active route (its MOD copy while a modification is pending),
// else the route the CDU's RTE page shows.
int32_t uplink_list(int32_t cdu) {
    if (route_active()) {
        bool pending = route_mod_pending(g_active_route);
        return route_list_of(g_active_route, pending ? 1 : 0);
    }
    return g_rte_shows_rte1[cdu] ? kRte1 : kRte2;
}

UplinkJob* job_new(int32_t cdu, int32_t kind, bool with_legs) {
    auto* job = static_cast<UplinkJob*>(std::calloc(1, sizeof(UplinkJob)));
    if (!job) return nullptr;
    job->cdu = cdu;
    job->kind = kind;
    job->source = g_options.ACARSWeather;
    job->cruise_alt = g_cruise_alt;
    // File readers need no legs, since the file brings its own waypoint names, and their leg_count
    // stays 0 from calloc.
    if (!with_legs) return job;
    // The legs are copied here, on the simulator thread: the reader never walks lists this thread frees.
    int32_t count = 0;
    for (const FlightPlanLeg* l = g_route_heads[uplink_list(cdu)]; l; l = l->next) ++count;
    // An empty route still asks for one element, because calloc of zero may return null and would
    // then look like a lack of memory.
    job->legs = static_cast<UplinkLeg*>(std::calloc(static_cast<size_t>(count > 0 ? count : 1), sizeof(UplinkLeg)));
    if (!job->legs) {
        std::free(job);
        return nullptr;
    }
    for (const FlightPlanLeg* l = g_route_heads[uplink_list(cdu)]; l; l = l->next) {
        UplinkLeg& u = job->legs[job->leg_count++];
        std::snprintf(u.name, sizeof u.name, "%s", l->name1);
        u.lat = l->lat;
        u.lon = l->lon;
    }
    return job;
}

void start_file_reader(int32_t cdu, int32_t kind) {
    if (g_options.ACARSWeather != 1 && g_options.ACARSWeather != 2) return;
    if (UplinkJob* job = job_new(cdu, kind, false)) reader_start(job);
}

int32_t round_half_away(double v) { return static_cast<int32_t>(v < 0 ? v - 0.5 : v + 0.5); }

void cruise_alt_text(char* out, size_t size) {
    int32_t alt = g_cruise_alt;
    // Above the transition altitude the text is a flight level, otherwise feet rounded to tens.
    // With a transition altitude of 18000, 35000 gives FL350; 5004 gives 5000.
    if (g_transition_altitude < alt) {
        int32_t n = static_cast<int32_t>(alt / 100.0 + 0.5);
        if (n < 0) std::snprintf(out, size, "-FL%03d", -n);
        else std::snprintf(out, size, "FL%03d", n);
    } else {
        std::snprintf(out, size, "%d", round_half_away(alt / 10.0) * 10);
    }
}

// The report of a finished reception: READY on every CDU that had not got further, or INVALID.
void report(int32_t kind) {
    int32_t* st = status(kind);
    int32_t* requests = kind == 0 ? g_crz_wind_request_timer : g_des_fcst_request_timer;
    int32_t& result = kind == 0 ? g_crz_wind_result_timer : g_des_fcst_result_timer;
    bool ok = ok_flag(kind) != 0;
    for (int32_t i = 0; i < 2; ++i) {
        // A CDU that is ready, loading or loaded keeps its status. The others take the result even
        // if they did not ask, and their request countdown stops.
        if (st[i] >= 4) continue;
        st[i] = ok ? 4 : 0;
        result = -1;
        requests[i] = -1;
    }
    if (ok) fmc_message_post(0, kind == 0 ? "CRZ WIND UPLINK READY" : "FORECASTS UPLINK READY");
    else fmc_message_post(2, kind == 0 ? "INVALID CRZ WIND UPLINK" : "INVALID FORECASTS UPLINK");
}

// Counts a countdown down; true on the update it goes from 1 to 0.
bool runs_out(int32_t& t) {
    // A countdown set to 126 gives true on the 126th call. One left at 0 goes to -1 on the next
    // call without giving true again, so each start fires once.
    if (t < 0) return false;
    --t;
    return t == 0;
}

const WindRecord* record_named(const char* name) {
    for (const WindRecord* r = g_uplink_winds; r; r = r->next)
        if (std::strcmp(r->name, name) == 0) return r;
    return nullptr;
}

bool level_used(const WindRecord* r, int32_t k) { return k < r->level_count && r->levels[k].alt != -1000; }

// The pair of levels around an altitude: lower j-1, upper j, with the fraction f (outside 0..1 beyond the ends).
int32_t bracket(const WindRecord* r, double alt, int32_t limit, double* f) {
    // The upper level moves up while it is at or below the altitude and a further level is in use.
    // In a twelve-level record 35000 ft lies between 34000 and 39000, so j is 8 and f is 0.2.
    // Levels 0 and 1 must be in use, which the callers check.
    int32_t j = 1;
    while (j < limit && r->levels[j].alt <= alt && level_used(r, j + 1)) ++j;
    const WindLevel& lo = r->levels[j - 1];
    const WindLevel& hi = r->levels[j];
    *f = hi.alt == lo.alt ? 0.0 : (alt - lo.alt) / static_cast<double>(hi.alt - lo.alt);
    return j;
}

}  // namespace

bool wind_uplink_request(int32_t cdu, int32_t kind) {
    if (cdu < 0 || cdu > 1 || kind < 0 || kind > 1) return false;
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    int32_t s = status(kind)[cdu];
    // A request is refused while one is on its way. From ready, loading or loaded a new one may
    // start.
    if (s >= 1 && s <= 3) return false;
    if (kind == 1 && g_cruise_alt <= 0 && g_options.ACARSWeather != 0) return false;
    if (g_options.ACARSWeather == 0) {
        if (!g_weather_dll || !weather_connector_active()) return false;
        if (kind == 1 && g_cruise_alt <= 0) return false;
        UplinkJob* job = job_new(cdu, kind, true);
        // The reader may finish before this function does, but publish has to wait for the lock
        // held here. Its status 3 and result countdown therefore come after the writes below and
        // are not overwritten by them.
        if (!job || !reader_start(job)) return false;
    }
    status(kind)[cdu] = 1;
    if (kind == 0) {
        // Stops the countdown of an earlier reception, so its report cannot end the new request.
        g_crz_wind_result_timer = -1;
        g_crz_wind_request_timer[cdu] = 126;
    } else {
        g_des_fcst_result_timer = -1;
        g_des_fcst_request_timer[cdu] = 180;
    }
    return true;
}

bool wind_uplink_load(int32_t cdu, int32_t kind) {
    if (cdu < 0 || cdu > 1 || kind < 0 || kind > 1) return false;
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    if (status(kind)[cdu] != 4) return false;
    // Not while a new reception is being read.
    if (g_readers[kind].running.load()) return false;
    status(kind)[cdu] = 5;
    if (kind == 0) {
        g_crz_wind_load_timer[cdu] = 90;
        scratchpad_message_add(cdu, 0, "CRZ WIND UPLINK LOADING");
    } else {
        g_des_fcst_load_timer[cdu] = 5;
        fmc_message_take_back(0, "FORECASTS UPLINK READY");
        fmc_message_post(0, "DESCENT FORECASTS UPLINK");
    }
    return true;
}

void wind_uplink_timers() {
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    for (int32_t i = 0; i < 2; ++i) {
        if (runs_out(g_crz_wind_request_timer[i])) {
            g_crz_wind_status[i] = 2;
            start_file_reader(i, 0);
        }
        if (runs_out(g_crz_wind_load_timer[i])) {
            // One load serves both CDUs: the other's countdown is cancelled and both show loaded,
            // so the same winds are not applied twice. The lock held throughout keeps a reader
            // from freeing the list during the apply.
            g_crz_wind_load_timer[0] = g_crz_wind_load_timer[1] = -1;
            g_crz_wind_status[0] = g_crz_wind_status[1] = 6;
            cruise_winds_apply(i);
            fmc_message_take_back(0, "CRZ WIND UPLINK LOADING");
            char alt[16], text[40];
            cruise_alt_text(alt, sizeof alt);
            std::snprintf(text, sizeof text, "CRZ WIND %s UPLINK", alt);
            fmc_message_post(0, text);
        }
    }
    if (runs_out(g_crz_wind_result_timer)) report(0);
    for (int32_t i = 0; i < 2; ++i) {
        if (runs_out(g_des_fcst_request_timer[i])) start_file_reader(i, 1);
        if (runs_out(g_des_fcst_load_timer[i])) {
            g_des_fcst_load_timer[0] = g_des_fcst_load_timer[1] = -1;
            g_des_fcst_status[0] = g_des_fcst_status[1] = 6;
            descent_forecasts_apply(i);
        }
    }
    // A forecast report waits its last 17 updates while a cruise-wind uplink is in progress or loaded.
    int32_t& t = g_des_fcst_result_timer;
    bool crz_idle = g_crz_wind_status[0] == 0 && g_crz_wind_status[1] == 0;
    // Down to kFramesPerSecond the count runs freely; below that it moves only while both CDUs'
    // cruise status is 0, and otherwise it stands still and resumes later.
    if (t >= kFramesPerSecond || (t >= 0 && crz_idle)) {
        if (runs_out(t)) report(1);
    }
}

double wind_direction_between(double lower, double upper, double f) {
    // The difference is brought into -180 to 180 so the turn takes the shorter way. From 350 to 10
    // with f 0.5: -340 + 540 is 200, less 180 is 20, and 350 + 10 gives 0, not the 180 of a plain
    // average.
    double diff = std::fmod(upper - lower + 540.0, 360.0) - 180.0;
    double d = std::fmod(lower + diff * f, 360.0);
    if (d < 0.0) d += 360.0;
    return d;
}

void cruise_winds_apply(int32_t cdu) {
    if (cdu < 0 || cdu > 1) return;
    int32_t list;
    if (route_active()) {
        bool pending = route_mod_pending(g_active_route);
        // With an active route the winds go into its MOD copy, which is begun here when none is
        // pending. Without one they go straight into the list the CDU shows.
        if (!pending) route_mod_begin(cdu, g_active_route);
        list = route_list_of(g_active_route, 1);
    } else {
        list = g_rte_shows_rte1[cdu] ? kRte1 : kRte2;
    }
    // The predictions of the whole list are cleared, including legs that get no wind, and this
    // happens even when no cruise altitude is set.
    for (FlightPlanLeg* l = g_route_heads[list]; l; l = l->next) {
        l->pred_fuel = 0;
        l->pred_clock = 0;
        l->pred_time = 0;
    }
    double cruise = g_cruise_alt;
    if (g_cruise_alt == -1000) return;
    // A leg without a name (a discontinuity) does not end the walk: the legs after it get their winds too.
    for (FlightPlanLeg* l = g_route_heads[list]; l; l = l->next) {
        if (l->name1[0] == '\0' || l->flt_phase != LegPhase::kCruise) continue;
        const WindRecord* r = record_named(l->name1);
        if (!r || r->level_count < 2 || !level_used(r, 0) || !level_used(r, 1)) continue;
        double f = 0.0;
        // The last usable index is the limit, so both levels exist. A cruise altitude outside the
        // record's levels extends the nearest pair's slope, which is why the speed is held to
        // 0..999 below.
        int32_t j = bracket(r, cruise, r->level_count - 1, &f);
        const WindLevel& lo = r->levels[j - 1];
        const WindLevel& hi = r->levels[j];
        // A level without its wind read gives the leg nothing.
        if (lo.wind_dir == -1000.0 || hi.wind_dir == -1000.0 || lo.wind_speed == -1000.0 || hi.wind_speed == -1000.0)
            continue;
        LegWeather& w = l->weather[0];
        w.alt = g_cruise_alt;
        w.wind_dir = static_cast<int16_t>(wind_direction_between(lo.wind_dir, hi.wind_dir, f));
        double speed = lo.wind_speed + (hi.wind_speed - lo.wind_speed) * f;
        w.wind_speed = static_cast<int16_t>(std::fmax(0.0, std::fmin(speed, 999.0)));
        w.manual = 1;
        if (lo.temperature != -1000.0 && hi.temperature != -1000.0) {
            // alt_of_oat takes the altitude and alt_ota the temperature there, cut toward zero:
            // -54.6 is stored as -54. A pair lacking a temperature still gives the leg its wind.
            l->alt_of_oat = g_cruise_alt;
            l->alt_ota = static_cast<int32_t>(lo.temperature + (hi.temperature - lo.temperature) * f);
            l->manual_oat = 1;
        }
        l->mod_wind = 1;
        for (int32_t k = 0; k < 3; ++k) l->mod_weather[0][k] = 1;
    }
}

void wind_vector_blend(double s1, double d1, double w1, double s2, double d2, double w2, double* speed,
                       double* direction) {
    double r1 = d1 * kPi / 180.0, r2 = d2 * kPi / 180.0;
    // Each wind is split into north and east parts, weighted and added. Equal halves of 20 knots
    // from 0 and 20 knots from 90 give parts of 10 and 10, so about 14.1 knots from 45; opposite
    // winds cancel out.
    double x = std::cos(r1) * s1 * w1 + std::cos(r2) * s2 * w2;
    double y = std::sin(r1) * s1 * w1 + std::sin(r2) * s2 * w2;
    *speed = std::sqrt(x * x + y * y);
    // Keeps the division below from a zero divisor. A sum of exactly zero also comes here and
    // gives 270 with speed 0.
    if (x == 0.0) {
        *direction = y > 0.0 ? 90.0 : 270.0;
        return;
    }
    double d = std::atan(y / x) * 180.0 / kPi;
    // atan covers only -90 to 90, so a southerly sum needs half a turn more: for 200 degrees both
    // parts are negative, atan gives 20, and 180 is added.
    if (x < 0.0) d += 180.0;
    if (d > 360.0) d -= 360.0;
    if (d < 0.0) d += 360.0;
    *direction = d;
}

void descent_forecasts_apply(int32_t cdu) {
    if (cdu < 0 || cdu > 1) return;
    int32_t route = route_active() ? g_active_route : (g_rte_shows_rte1[cdu] ? 1 : 2);
    int32_t list = route - 1;
    const FlightPlanLeg* head = g_route_heads[list];
    // The T/D record.
    const WindRecord* td = record_named("TOD");
    // Without a "TOD" record the last leg of the last cruise stretch stands in. The first record
    // of the list is used only when the route has no cruise leg; a cruise leg without a record
    // ends the load.
    if (!td) {
        const FlightPlanLeg* last_cruise = nullptr;
        for (const FlightPlanLeg* l = head; l; l = l->next)
            if (l->flt_phase == LegPhase::kCruise && (!l->next || l->next->flt_phase != LegPhase::kCruise)) last_cruise = l;
        if (last_cruise) td = record_named(last_cruise->name1);
        else td = g_uplink_winds;
    }
    double td_alt = td ? g_cruise_alt : -1000.0;
    // The airport: the origin when an arrival at the origin is selected, else the destination.
    int32_t slot = route_slot_of(list);
    int32_t base = list * 10;
    bool origin = g_selected_procedures[base + 4][0] || g_vfr_runway_index[list][0][0] >= 0;
    const char* ident = origin ? g_origin_idents[slot] : g_dest_idents[slot];
    const RunwayRecord& rwy = origin ? g_origin_runways[slot][0] : g_dest_runways[slot][0];
    const WindRecord* apt = ident[0] ? record_named(ident) : nullptr;
    if (!apt) {
        const FlightPlanLeg* map = head;
        while (map && map->type != LegType::kRunway) map = map->next;
        apt = map ? record_named(map->name1) : g_uplink_winds;
    }
    double elevation = apt && rwy.designator[0] ? rwy.elevation_ft : -1000.0;
    // Nothing has been written up to here, so a load that lacks a record, an elevation or a cruise
    // altitude above the field leaves the forecasts as they were.
    if (!td || !apt || td_alt <= 0.0 || elevation == -1000.0 || td_alt <= elevation) return;
    if (!level_used(td, 0) || !level_used(td, 1) || !level_used(apt, 0) || !level_used(apt, 1)) return;
    double w = (td_alt - elevation) / 4.0;
    for (int32_t k = 1; k <= 3; ++k) {
        // The three lines split the descent into quarters, rounded to the nearest 1000 ft. From
        // 35000 down to an elevation of 1000 a quarter is 8500, so the lines are 10000, 18000 and
        // 27000, lowest first.
        int32_t h = static_cast<int32_t>((elevation + k * w) / 1000.0 + 0.5) * 1000;
        if (h <= 0) continue;
        double f = 0.0;
        int32_t j = bracket(td, h, 11, &f);
        if (!level_used(apt, j)) continue;
        double ts, tdir, as, adir;
        const WindLevel &t1 = td->levels[j], &t0 = td->levels[j - 1];
        const WindLevel &a1 = apt->levels[j], &a0 = apt->levels[j - 1];
        if (h >= td->levels[0].alt) {
            wind_vector_blend(t1.wind_speed, t1.wind_dir, f, t0.wind_speed, t0.wind_dir, 1.0 - f, &ts, &tdir);
            wind_vector_blend(a1.wind_speed, a1.wind_dir, f, a0.wind_speed, a0.wind_dir, 1.0 - f, &as, &adir);
        } else {
            f = h / static_cast<double>(td->levels[0].alt);
            wind_vector_blend(t1.wind_speed, t1.wind_dir, f, 0.0, t0.wind_dir, 1.0 - f, &ts, &tdir);
            wind_vector_blend(a1.wind_speed, a1.wind_dir, f, 0.0, 0.0, 1.0 - f, &as, &adir);
        }
        // The weight follows the height: the lowest line takes a quarter of the top-of-descent
        // wind and three quarters of the airport's, the highest line the reverse.
        double a = 0.25 * k, speed, dir;
        wind_vector_blend(ts, tdir, a, as, adir, 1.0 - a, &speed, &dir);
        // Begun only once a line has a value to store, so a load that yields no line opens no
        // modification.
        mod_begin_group4(cdu);
        DesForecast& e = g_des_forecasts_mod[k - 1];
        e.alt = h;
        e.wind_dir = static_cast<int32_t>(dir + 0.5);
        e.wind_speed = static_cast<int32_t>(speed + 0.5);
    }
}

void wind_uplink_read(UplinkJob* job) {
    using GetAtmosphere = uint8_t (*)(AtmosphereRequest*, int32_t, int32_t);
    auto get = reinterpret_cast<GetAtmosphere>(weather_connector_proc("GetAtmosphere"));
    WindRecord* head = nullptr;
    WindRecord* tail = nullptr;
    bool ok = get != nullptr;
    int32_t next = 0;
    while (get && next < job->leg_count) {
        AtmosphereRequest req[kBatch] = {};
        const UplinkLeg* names[kBatch] = {};
        int32_t count = 0;
        while (next < job->leg_count && count < kBatch) {
            const UplinkLeg& leg = job->legs[next++];
            LatLon p{leg.lat, leg.lon};
            // A leg without a valid position takes no place in the batch; names[] keeps the
            // results matched to the legs that were sent.
            if (!latlon_valid(&p) || job->cruise_alt <= -1000) continue;
            auto* levels = static_cast<WindLevel*>(std::calloc(4, sizeof(WindLevel)));
            if (!levels) continue;
            // Four levels 4000 ft apart with the cruise altitude third: 35000 asks for 27000,
            // 31000, 35000 and 39000.
            for (int32_t k = 0; k < 4; ++k) levels[k].alt = job->cruise_alt - 8000 + 4000 * k;
            AtmosphereRequest& r = req[count];
            r.lat = leg.lat;
            r.lon = leg.lon;
            r.zero = 0;
            // The request record is packed and its pointer sits at offset 20, so it is copied
            // bytewise rather than through a misaligned member.
            std::memcpy(reinterpret_cast<char*>(&r) + offsetof(AtmosphereRequest, levels), &levels, sizeof levels);
            r.level_count = 4;
            names[count++] = &leg;
        }
        uint8_t result = get(req, count, -1);
        // One failed batch makes the whole reception INVALID, though the records of the other
        // batches still enter the list.
        if (!result) ok = false;
        for (int32_t i = 0; i < count; ++i) {
            WindLevel* levels = nullptr;
            std::memcpy(&levels, reinterpret_cast<char*>(&req[i]) + offsetof(AtmosphereRequest, levels), sizeof levels);
            if (result) {
                auto* rec = static_cast<WindRecord*>(std::calloc(1, sizeof(WindRecord)));
                if (rec) {
                    std::snprintf(rec->name, sizeof rec->name, "%s", names[i]->name);
                    rec->level_count = 4;
                    for (int32_t k = 0; k < 4; ++k) {
                        rec->levels[k] = levels[k];
                        rec->levels[k].pressure = 0.0;
                    }
                    for (int32_t k = 4; k < kWindLevels; ++k) rec->levels[k].alt = -1000;
                    rec->prev = tail;
                    if (tail) tail->next = rec;
                    else head = rec;
                    tail = rec;
                }
            }
            // The level arrays belong to this loop and are freed whether or not the query
            // succeeded; the records hold copies.
            std::free(levels);
        }
        if (count == 0 && next >= job->leg_count) break;
    }
    publish(job, head, ok);
}

// A file that gave no record, or dropped one, is named with the first line the reader could not use.
void report_weather_file(const std::string& path, const WeatherFileParser* parser, const WindRecord* list) {
    char why[80];
    if (parser->dropped_line)
        std::snprintf(why, sizeof why, "line %d: not a waypoint's 10 or 12 wind levels", parser->dropped_line);
    else if (!list)
        std::snprintf(why, sizeof why, "%s", parser->lines_seen == 0 ? "empty" : "no waypoint record");
    else return;
    plat::report_bad_file(path.c_str(), why);
}

void wind_file_read(UplinkJob* job) {
    FILE* f = nullptr;
    std::string path;
    if (job->source == 1) {
        // The export of the weather program under the application-data folder, of either of its versions.
        for (const char* sub : {"\\HiFi\\AS_P3Dv4\\Weather\\activeflightplanwx.txt",
                                "\\HiFi\\AS16_P3Dv4\\Weather\\activeflightplanwx.txt"}) {
            path = plat::appdata_folder() + sub;
            if (plat::file_exists(path.c_str())) f = plat::open_file(path.c_str(), "rb");
            // The first path that opens wins, and path keeps its name for the report further down.
            if (f) break;
        }
    } else if (plat::file_exists(".\\Jexa\\wx\\currentflightplanwx.txt")) {
        path = ".\\Jexa\\wx\\currentflightplanwx.txt";
        f = plat::open_file(path.c_str(), "rb");
    }
    if (!f) {
        // Failures publish too. Without that the status would never reach 3 and the CDU could not
        // request again.
        publish(job, nullptr, false);
        return;
    }
    auto* parser = static_cast<WeatherFileParser*>(std::malloc(sizeof(WeatherFileParser)));
    if (!parser) {
        std::fclose(f);
        publish(job, nullptr, false);
        return;
    }
    weather_file_begin(parser, job->source == 1 ? 8 : 0);
    char chunk[kChunk];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) weather_file_feed(parser, chunk, n);
    std::fclose(f);
    WindRecord* list = weather_file_end(parser);
    // Has to come before the parser is freed, since the line numbers are read from it. The list is
    // separate memory and outlives the parser.
    report_weather_file(path, parser, list);
    std::free(parser);
    publish(job, list, true);
}

bool wind_readers_running() { return g_readers[0].running.load() || g_readers[1].running.load(); }

void wind_uplinks_shutdown() {
    for (Reader& r : g_readers) {
        if (!r.thread) continue;
        // A reader still at work may be waiting in publish for the state lock, so a join that kept
        // the lock could wait forever.
        join_releasing_state_lock(r.thread);
        r.thread = nullptr;
        r.running.store(false);
    }
    // Freed only after both joins, because a running reader could still replace the list.
    wind_list_free(g_uplink_winds);
    g_uplink_winds = nullptr;
}

LOAD_VALUES(g_crz_wind_load_timer, g_crz_wind_ok, g_crz_wind_request_timer, g_crz_wind_result_timer,
            g_des_fcst_load_timer, g_des_fcst_ok, g_des_fcst_request_timer, g_des_fcst_result_timer, g_readers,
            g_uplink_winds)
