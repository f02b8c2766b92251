/*
 * Prepares on each update what the navigation displays need around the aircraft: headings, nearby
 * navaids, airports and fixes, a mode mismatch flag, needle jitter and a speed deviation latch. A
 * list is requested anew once the aircraft has moved far enough from an anchor position, rebuilt
 * from the navigation tables on a later pass, and trimmed to a smaller radius if it came out long.
 * Airports also depend on marks that a background job sets from the runway lengths, so their
 * rebuild waits for that job. The list flags and the job's atomics carry these requests between
 * passes and threads.
 */
#include "systems/nd_nearby.h"
#include "base/load_values.h"

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

#include "base/geodesy.h"
#include "base/hysteresis.h"
#include "base/numeric.h"
#include "base/units.h"
#include "controls/mcp/efis_panel_records.h"
#include "autoflight/mcp_records.h"
#include "controls/radios/adf_panel_records.h"
#include "controls/radios/nav_panel_records.h"
#include "systems/nav_frequencies.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "displays/display_unit.h"
#include "perf/airspeed.h"
#include "perf/wind_components.h"
#include "platform/win.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"

double g_nd_heading[2];
NdMode g_nd_mode_prev[2];
NdList<NavaidRecord> g_nd_far_navaids;
NdList<NavaidRecord> g_nd_near_navaids;
NdList<AirportRecord> g_nd_airports;
NdList<NdFix> g_nd_fixes;
// Unset anchors make the first pass with a valid position request all four lists.
LatLon g_nd_anchor_far = kUnsetPosition, g_nd_anchor_near = kUnsetPosition;
uint8_t g_nd_filter_seen;
int32_t g_nd_filter_distance_seen;
uint8_t g_nd_mode_mismatch[2];
int32_t g_nd_mode_mismatch_timer[2] = {90, 90};
double g_nav_needle_jitter[2];
double g_adf_needle_jitter[2];
uint8_t g_speed_deviation_latch[2];

namespace {

// The rebuild radius leaves room for travel: with 670 NM and 30 NM of movement, about 640 NM
// around the aircraft is still covered when the next rebuild is requested. After a trim to 320 NM
// it is about 290 NM.
constexpr double kFarRebuildNm = 670.0, kFarTrimNm = 320.0, kFarTravelNm = 30.0;
constexpr double kNearRebuildNm = 55.0, kNearTrimNm = 40.0, kNearTravelNm = 15.0;
constexpr int32_t kTrimFrom = 800;

// The filter job: one at a time; a request while it runs makes it run once more with the newest values.
struct FilterJob {
    std::atomic<uint8_t> running{0};
    std::atomic<uint8_t> again{0};
    std::atomic<uint8_t> filter{1};
    std::atomic<int32_t> distance{0};
    plat::Thread thread = nullptr;
};
FilterJob g_filter_job;

// The box around a circle on the sphere (one degree of latitude is 60 NM): a record outside it cannot lie
// within the radius, so the distance is computed only inside. The margins keep every record the distance
// itself would keep.
struct Circle {
    LatLon centre;
    double radius_nm;
    double max_dlat;
    double max_dlon;   // 360 when the circle reaches a pole
};

Circle circle(const LatLon& centre, double radius_nm) {
    constexpr double kDeg = 3.14159265358979323846 / 180.0;
    Circle c{centre, radius_nm, radius_nm / 60.0 + 1e-6, 360.0};
    const double s = std::sin(radius_nm / 60.0 * kDeg), k = std::cos(centre.lat * kDeg);
    // The half width in longitude is asin(sin r / cos lat). At latitude 60 a 55 NM radius gives
    // about 1.83 degrees, against 0.92 in latitude. If the circle reaches a pole the quotient is 1
    // or more and asin has no answer, so 360 stays and no longitude is excluded; the factor 0.999
    // switches over slightly early.
    if (s < k * 0.999) c.max_dlon = std::asin(s / k) / kDeg + 1e-6;
    return c;
}

bool in_box(const Circle& c, const LatLon& p) {
    if (std::fabs(p.lat - c.centre.lat) > c.max_dlat) return false;
    double dl = std::fabs(p.lon - c.centre.lon);
    // Takes the short way across the date line: 179.5 and -179.5 differ by 359, which becomes 1.
    if (dl > 180.0) dl = 360.0 - dl;
    return dl <= c.max_dlon;
}

bool within(const Circle& c, const LatLon& p) {
    return in_box(c, p) && gc_distance_nm(&c.centre, &p) < c.radius_nm;
}

template <typename Entry, typename Pos>
void trim(NdList<Entry>& list, const LatLon& here, double radius_nm, Pos position) {
    if (!list.trim) return;
    const Circle c = circle(here, radius_nm);
    int32_t kept = 0;
    // Compacts in place and keeps the order. The write index never passes the read index, so no
    // unread entry is overwritten.
    for (int32_t i = 0; i < list.count; ++i)
        if (within(c, position(list.entries[i]))) list.entries[kept++] = list.entries[i];
    list.count = kept;
    list.trim = 0;
}

template <typename Entry>
void push(NdList<Entry>& list, const Entry& e) {
    // A full list drops further entries, so what it holds then depends on the order of the table
    // and not on distance.
    if (list.count < kNdListCapacity) list.entries[list.count++] = e;
}

template <typename Entry>
void finish_rebuild(NdList<Entry>& list) {
    list.rebuild.store(0);
    // The trim waits for the next pass, because nearby_lists() trims before it rebuilds.
    if (list.count >= kTrimFrom) list.trim = 1;
}

const LatLon& navaid_position(const NavaidRecord& n) { return n.position; }
const LatLon& airport_position(const AirportRecord& a) { return a.position; }
const LatLon& fix_position(const NdFix& f) { return f.position; }

// The class letters accepted here and in near_navaid() do not overlap, so a navaid enters at most
// one of the two lists.
bool far_navaid(const NavaidRecord& n) {
    return (n.type[0] == 'V' || n.type[0] == 'D') && (n.class_letter[0] == 'H' || n.class_letter[0] == 'U');
}
bool near_navaid(const NavaidRecord& n) {
    const char t = n.type[0], c = n.class_letter[0];
    return (t == 'D' || t == 'N' || t == 'V') && (c == 'L' || c == 'N' || c == 'T');
}

void rebuild_navaids(const LatLon& here) {
    // Both requests are read once up front, so a single walk through the navaid table can serve
    // either list or both.
    const bool far = g_nd_far_navaids.rebuild.load() != 0, near = g_nd_near_navaids.rebuild.load() != 0;
    if (!far && !near) return;
    if (far) g_nd_far_navaids.count = 0;
    if (near) g_nd_near_navaids.count = 0;
    const Circle far_circle = circle(here, kFarRebuildNm), near_circle = circle(here, kNearRebuildNm);
    for (int32_t i = 0; i < g_navaid_count; ++i) {
        const NavaidRecord& n = g_navaids[i];
        if (far && far_navaid(n) && within(far_circle, n.position)) push(g_nd_far_navaids, n);
        if (near && near_navaid(n) && within(near_circle, n.position)) push(g_nd_near_navaids, n);
    }
    if (far) finish_rebuild(g_nd_far_navaids);
    if (near) finish_rebuild(g_nd_near_navaids);
}

void rebuild_airports(const LatLon& here) {
    // While the filter job marks the airports the list waits: the job asks for the rebuild at its end.
    if (!g_nd_airports.rebuild.load() || g_filter_job.running.load()) return;
    g_nd_airports.count = 0;
    const Circle c = circle(here, kFarRebuildNm);
    for (int32_t i = 0; i < g_airport_count && g_nd_airports.count < kNdListCapacity; ++i) {
        const AirportRecord& a = g_airports[i];
        // The mark is tested first, which spares the distance work for airports the filter left
        // out.
        if (nd_airport_marked(a) && within(c, a.position)) push(g_nd_airports, a);
    }
    finish_rebuild(g_nd_airports);
}

void rebuild_fixes(const LatLon& here) {
    if (!g_nd_fixes.rebuild.load()) return;
    g_nd_fixes.count = 0;
    const Circle c = circle(here, kNearRebuildNm);
    for (int32_t i = 0; i < g_fix_count && g_nd_fixes.count < kNdListCapacity; ++i) {
        const FixRecord& f = g_fixes[i];
        if (!within(c, f.position)) continue;
        // Zeroed first, so that anything the ident copy does not cover holds no leftover bytes.
        NdFix e{};
        std::memcpy(e.ident, f.ident, sizeof f.ident);
        e.position = f.position;
        push(g_nd_fixes, e);
    }
    finish_rebuild(g_nd_fixes);
}

template <typename Entry>
void request(NdList<Entry>& list) {
    list.rebuild.store(1);
    // A pending trim is dropped, since the rebuild replaces the entries it would have worked on.
    list.trim = 0;
}

uint32_t nd_airport_filter_thread(void*) {
    do {
        // Cleared before the values are read: a request made during the run sets it again and the
        // loop repeats. Clearing it after the run would lose that request.
        g_filter_job.again.store(0);
        nd_airport_filter(g_filter_job.filter.load(), g_filter_job.distance.load());
    } while (g_filter_job.again.load());
    g_filter_job.running.store(0);
    return 0;
}

void start_filter_job(uint8_t filter, int32_t distance) {
    // The values are stored before the flag, so a job that sees the flag also reads the values
    // that came with it.
    g_filter_job.filter.store(filter);
    g_filter_job.distance.store(distance);
    g_filter_job.again.store(1);
    if (g_filter_job.running.load()) return;   // the running job sees `again` and reruns
    // The previous job has ended by now but its handle remains; it is joined before the new thread
    // takes its place.
    nd_airport_filter_join();
    // Set before the thread starts, so that rebuild_airports() holds back from this moment and
    // does not read half-set marks.
    g_filter_job.running.store(1);
    g_filter_job.thread = plat::thread_start(nd_airport_filter_thread, nullptr);
}

void nearby_lists() {
    // The lists stay untouched during the first ten frames and while the position is invalid.
    if (g_frame_count <= 10 || !latlon_valid(&g_position)) return;
    const LatLon here = g_position;
    // Trims, then rebuilds, then requests: a list requested below is rebuilt on the next pass and
    // trimmed, if long, on the one after.
    trim(g_nd_far_navaids, here, kFarTrimNm, navaid_position);
    trim(g_nd_near_navaids, here, kNearTrimNm, navaid_position);
    trim(g_nd_airports, here, kFarTrimNm, airport_position);
    trim(g_nd_fixes, here, kNearTrimNm, fix_position);
    rebuild_navaids(here);
    rebuild_airports(here);
    rebuild_fixes(here);
    if (!latlon_valid(&g_nd_anchor_far) || gc_distance_nm(&g_nd_anchor_far, &here) > kFarTravelNm) {
        g_nd_anchor_far = here;
        request(g_nd_far_navaids);
        request(g_nd_airports);
    }
    if (!latlon_valid(&g_nd_anchor_near) || gc_distance_nm(&g_nd_anchor_near, &here) > kNearTravelNm) {
        g_nd_anchor_near = here;
        request(g_nd_near_navaids);
        request(g_nd_fixes);
    }
    // Starts the job only when either option differs from the values last handed to it.
    if (g_options.ND_AirportFilterDistance != g_nd_filter_distance_seen ||
        g_options.ND_AirportFilter != g_nd_filter_seen) {
        start_filter_job(g_options.ND_AirportFilter, g_options.ND_AirportFilterDistance);
        g_nd_filter_distance_seen = g_options.ND_AirportFilterDistance;
        g_nd_filter_seen = g_options.ND_AirportFilter;
    }
}

// The IRS feeding a side by the transfer switch: the captain takes IRS 2 only at BOTH ON R, the first
// officer IRS 1 only at BOTH ON L.
int irs_of(int side) {
    if (side == 0) return IRS_Switch_Status == 2 ? 1 : 0;
    return IRS_Switch_Status == 0 ? 0 : 1;
}

// The two test states decide before the mode is looked at. In attitude mode the reference counts
// only once a heading is set (not -1) and the side's timer has dropped below 1.
bool irs_reference_valid(int irs) {
    if (g_irs_test_state[irs] == IrsTestState::kTestPosition) return true;
    if (g_irs_test_state[irs] == IrsTestState::kFaultLights) return false;
    return g_irs_state[irs] == IrsState::kNavigating ||
           (g_irs_state[irs] == IrsState::kAttitude && g_irs_att_heading != -1.0 && g_irs_att_timer[irs] < 1);
}

// The ND mode the side shows: the other side's when the display control panel gives it that side.
NdMode shown_mode(int side) {
    if (side == 0) return g_nd_mode[Control_Panel_Switch_Status == 2 ? 1 : 0];
    return g_nd_mode[Control_Panel_Switch_Status == 0 ? 0 : 1];
}

// Option value 0 always adds the drift angle and value 2 adds it by display mode; other values
// leave the heading as it is.
bool track_up(int side) {
    switch (g_options.HeadingUp) {
    case 0: return true;
    case 2: {
        const NdMode mode = shown_mode(side);
        return mode == NdMode::kMap || mode == NdMode::kPlan || g_map_in_pfd[0] != 0;
    }
    default: return false;
    }
}

void nd_headings() {
    for (int side = 0; side < 2; ++side) {
        const int irs = irs_of(side);
        if (!irs_reference_valid(irs)) {
            // Without a valid reference the heading is 0, so readers cannot tell this from north
            // by the value alone.
            g_nd_heading[side] = 0.0;
            continue;
        }
        double h = g_irs_heading + (track_up(side) ? g_drift_angle : 0.0);
        h = std::fmod(h, 360.0);
        if (h < 0.0) h += 360.0;
        // Adding 360 to a tiny negative value can round to exactly 360, which becomes 0, so the
        // result stays from 0 to below 360. Heading 5 with drift -8 gives -3 and then 357.
        g_nd_heading[side] = h >= 360.0 ? 0.0 : h;
    }
}

int receiver_of(int side) {
    if (side == 0) return VHF_NAV_Switch_Status == 2 ? 1 : 0;
    return VHF_NAV_Switch_Status == 0 ? 0 : 1;
}

// Follows the receiver the side listens to, not the side itself. Without a GLS channel or a
// localizer frequency, a localizer or glide slope source of 2 still counts as an approach signal.
bool approach_signal(int side) {
    const int r = receiver_of(side);
    const uint8_t type = r == 0 ? NAV_1_Actice_Freq_Type : NAV_2_Actice_Freq_Type;
    if (type == kNavGls) return true;
    const uint32_t bcd = static_cast<uint32_t>(saturate_to_i32(tok(r == 0 ? kTokNav1Frequency : kTokNav2Frequency)));
    if (nav_freq_valid(bcd, r)) return true;
    return g_loc_source[side] == 2 || g_gs_source[side] == 2;
}

void mode_mismatch() {
    for (int side = 0; side < 2; ++side) {
        const NdMode mode = g_nd_mode[side];
        const bool unfit = (mode == NdMode::kApp && !approach_signal(side)) || (mode == NdMode::kVor && approach_signal(side));
        // The mode must match the one from the previous update, so a mode change restarts the
        // count. From 90, the flag rises on the 90th unfit update in a row, and one fitting update
        // clears it.
        if (mode == g_nd_mode_prev[side] && mode <= NdMode::kVor && unfit) {
            int32_t& t = g_nd_mode_mismatch_timer[side];
            if (t > 0) --t;
            if (t <= 0) g_nd_mode_mismatch[side] = 1;
        } else {
            g_nd_mode_mismatch_timer[side] = 90;
            g_nd_mode_mismatch[side] = 0;
        }
    }
}

// The remainder 0 to 99 gives steps of 0.02 from -1.0 to 0.98.
double jitter_target() { return (plat::crt_rand() % 100 - 50) / 50.0; }

void approach(double& value, double target) {
    if (value < target) value = std::fmin(value + 0.12, target);
    else if (value > target) value = std::fmax(value - 0.12, target);
}

void needle_jitter() {
    // Leaves the last jitter values standing, so the needles neither move nor jump while paused or
    // slewing.
    if (g_slew_active || g_sim_paused) return;
    for (int n = 0; n < 2; ++n) {
        const double s = tok(n == 0 ? kTokNav1Signal : kTokNav2Signal);
        if (s == 0.0) {
            g_nav_needle_jitter[n] = 0.0;
            continue;
        }
        double t = jitter_target();
        if (s > 10000.0) t *= 2.0;
        else if (s > 5000.0) t *= 2.0 + 2.0 * (s - 10000.0) / 5000.0;
        else t = 0.0;
        approach(g_nav_needle_jitter[n], t);
    }
    for (int n = 0; n < 2; ++n) {
        const double a = n == 0 ? tok(kTokAdf1Signal) : static_cast<double>(g_adf_signal);
        if (a == 0.0 || ADF_Mode_Switch_Status[n] >= 1 || g_adf_inop[n]) {
            g_adf_needle_jitter[n] = 0.0;
            continue;
        }
        double t = jitter_target();
        // The scale is 2 below 750 and falls evenly to 0 at 1000, so a weaker signal swings the
        // needle more; 875 gives 1.
        if (a < 750.0) t *= 2.0;
        else if (a < 1000.0) t *= 2.0 - 2.0 * (a - 750.0) / 250.0;
        else t = 0.0;
        approach(g_adf_needle_jitter[n], t);
    }
}

}  // namespace

bool nd_airport_marked(const AirportRecord& a) {
    return airport_marked(a);
}

// With filter 1 an airport is marked when at least one of its runways is longer than the limit;
// any other value marks all airports. Either way the airport list is asked to rebuild at the end,
// once the marks are complete.
void nd_airport_filter(uint8_t filter, int32_t distance_ft) {
    const int32_t airports = g_airport_count, runways = g_runway_count;
    if (filter != 1) {
        for (int32_t i = 0; i < airports; ++i) airport_mark_set(i, 1);
        g_nd_airports.rebuild.store(1);
        return;
    }
    // The first airport of each ident, so that each runway finds its airport at once.
    std::unordered_map<std::string, int32_t> first;
    first.reserve(static_cast<size_t>(airports));
    for (int32_t i = 0; i < airports; ++i) {
        airport_mark_set(i, 0);
        // emplace() keeps the existing entry when an ident repeats, so runways count towards the
        // first airport of that ident. strnlen bounds the read if an ident fills its field.
        first.emplace(std::string(g_airports[i].ident, strnlen(g_airports[i].ident, sizeof g_airports[i].ident - 1)), i);
    }
    for (int32_t r = 0; r < runways; ++r) {
        const RunwayRecord& rw = g_runways[r];
        // A runway exactly as long as the limit does not count.
        if (rw.length_ft <= distance_ft) continue;
        const auto it = first.find(std::string(rw.airport_ident, strnlen(rw.airport_ident, sizeof rw.airport_ident)));
        if (it != first.end()) airport_mark_set(it->second, 1);
    }
    g_nd_airports.rebuild.store(1);
}

// Blocks until the job has ended, then clears the handle so that a second call returns at once.
void nd_airport_filter_join() {
    if (!g_filter_job.thread) return;
    plat::thread_join(g_filter_job.thread);
    g_filter_job.thread = nullptr;
}

// The MCP speed as a calibrated airspeed: a Mach window is converted at the present altitude and air.
double selected_cas() {
    if (g_mcp_ias_mach) return g_mcp_speed;
    // The Mach window holds thousandths, so 780 is passed on as 0.78. The weight is converted from
    // kilograms to pounds.
    return airspeed_tas_to_cas(g_mcp_speed / 1000.0, tok(kTokAltitude), tok(kTokOutsideAirTemp), 1,
                               tok(kTokStaticPressure), 1, 1, g_gross_weight_kg / kKgPerPound);
}

void speed_deviation_latches() {
    for (int side = 0; side < 2; ++side) {
        const int irs = irs_of(side);
        // Needs valid airspeed from the side's unit and that unit navigating; losing either drops
        // the latch at once instead of holding it.
        if (!g_adr_airspeed_valid[irs] || g_irs_state[irs] != IrsState::kNavigating) {
            g_speed_deviation_latch[side] = 0;
            continue;
        }
        const double deviation = std::fabs(g_adc_cas[irs] - selected_cas());
        // The gap between the limits stops flicker: a deviation of 12 sets the latch, 7 leaves it
        // as it was and 5 releases it.
        hysteresis(g_speed_deviation_latch[side], deviation >= 10.0, deviation <= 5.0);
    }
}

void nd_nearby_step() {
    nd_headings();
    nearby_lists();
    mode_mismatch();
    needle_jitter();
    speed_deviation_latches();
    // Saved last, because mode_mismatch() has to compare with the modes of the previous update;
    // saved earlier, a mode change would go unnoticed.
    for (int side = 0; side < 2; ++side) g_nd_mode_prev[side] = g_nd_mode[side];
}


// Hands out pointers to the live lists, far first, so a reader sees later rebuilds and trims.
std::array<const NdList<NavaidRecord>*, 2> nd_navaid_lists() { return {&g_nd_far_navaids, &g_nd_near_navaids}; }

LOAD_VALUES(g_adf_needle_jitter, g_filter_job, g_nav_needle_jitter, g_nd_airports, g_nd_anchor_far,
            g_nd_anchor_near, g_nd_far_navaids, g_nd_filter_distance_seen, g_nd_filter_seen, g_nd_fixes,
            g_nd_heading, g_nd_mode_mismatch, g_nd_mode_mismatch_timer, g_nd_mode_prev, g_nd_near_navaids,
            g_speed_deviation_latch)
