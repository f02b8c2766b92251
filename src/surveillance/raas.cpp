/*
 * Speaks runway advisories from the airport map and sounds the braking and overrun alerts. Each
 * airport_map_update gathers the flight values, loads or empties the map for the reference
 * airport, follows the rejected take-off and the landing roll, then runs scan_runways, advisories,
 * overrun_alerts and speak in that order. The scan leaves its findings in shared globals,
 * advisories turns them into a wanted word queue, and speak plays that queue word by word over
 * many updates. The map is filled on a loader thread, and the loading flag keeps the scan off it
 * meanwhile.
 */
#include "surveillance/raas.h"
#include "base/load_values.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "base/state_lock.h"
#include "controls/warning_panel_records.h"
#include "sim/magvar.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "state/options.h"
#include "surveillance/airport_map.h"
#include "surveillance/gpws_records.h"
#include "surveillance/nearest_airport.h"
#include "systems/engines.h"
#include "systems/lever_records.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

char g_airport_map_request[6];
plat::Thread g_airport_map_thread = nullptr;
int32_t g_raas_delay = 0;
uint8_t g_raas_unit = 0;
int32_t g_raas_rto_state = 0;
double g_raas_max_ground_speed = 0.0;
int32_t g_raas_landing_roll = 0;
int32_t g_raas_hold_timer = -1;
LatLon g_raas_hold_position = kUnsetPosition;
int32_t g_raas_rto_distance = 0, g_raas_landing_distance = 0;
uint8_t g_raas_max_brakes = 0, g_raas_overrun = 0;
uint8_t g_raas_on_runway = 0, g_raas_aligned = 0;
char g_raas_runway_id[5];
int32_t g_raas_short_remaining = 0;
int32_t g_raas_approach_count = 0, g_raas_approach_length = 0;
RaasWordQueue g_raas_request, g_raas_playing;
// An index at or beyond the playing queue's count means nothing is being spoken; the queue's
// capacity is the idle value.
int32_t g_raas_play_index = kRaasQueueSize;
uint8_t g_raas_replay = 0;

// The step's own state: latches, the previous updates' values, the overrun timers.
namespace raas_state {
uint8_t latch_short_approach, latch_short_takeoff, latch_taxiway, latch_approaching_ground, latch_on_runway,
    latch_rto, latch_runway_end, latch_approaching_flight, latch_landing;
uint8_t was_on_ground;
double previous_ground_speed;
double remaining_m;           // R: metres left ahead on the aligned runway or the landing runway; 0 none
uint8_t near_end;
LatLon far_end = kUnsetPosition;
char approach_id[5];
uint8_t approach_short;
int32_t landing_ends;
int32_t overrun_window;       // updates left in which the overrun alert may sound
int32_t overrun_repeat = -1;  // updates after the alert ended before it sounds again
}  // namespace raas_state

namespace {

using namespace raas_state;

constexpr double kMPerNm = 1852.0;
constexpr double kFtPerM = 3.28084;
constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Indexed by the word value, as is kWordWaits below, so both tables must keep the order of the
// word constants. speak skips 0 and values from 27 up, so the null entry is not looked up.
const char* const kWordFiles[27] = {
    nullptr, "RAAS_Blank", "RAAS_0", "RAAS_1", "RAAS_2", "RAAS_3", "RAAS_4", "RAAS_5", "RAAS_6", "RAAS_7",
    "RAAS_8", "RAAS_9", "RAAS_30", "RAAS_100", "RAAS_1000", "RAAS_Approaching", "RAAS_CautionOnTaxiway",
    "RAAS_CautionShortRunway", "RAAS_Center", "RAAS_Feet", "RAAS_Left", "RAAS_Meter", "RAAS_OnRunway",
    "RAAS_Remaining", "RAAS_Right", "RAAS_Runways", "RAAS_Available"};
const uint8_t kWordWaits[27] = {0, 5, 14, 10, 9, 9, 10, 11, 12, 12, 9, 14, 11, 8, 13,
                                15, 56, 50, 14, 10, 8, 13, 17, 15, 13, 20, 16};

void add_word(RaasWordQueue& q, uint8_t word) {
    if (q.count >= kRaasQueueSize) return;
    q.entries[q.count++] = RaasWordEntry{0, word, 0};
}

// "09L" queues 0, 9 and LEFT; this needs the digit constants to follow kRaasDigit0 in order. An id
// of fewer than three characters gets no side word.
void add_designator(RaasWordQueue& q, const char* id) {
    for (int i = 0; i < 2 && id[i]; ++i)
        if (id[i] >= '0' && id[i] <= '9') add_word(q, static_cast<uint8_t>(kRaasDigit0 + (id[i] - '0')));
    if (std::strlen(id) < 3) return;
    if (id[2] == 'C') add_word(q, kRaasCenter);
    else if (id[2] == 'L') add_word(q, kRaasLeft);
    else if (id[2] == 'R') add_word(q, kRaasRight);
}

// 1..99 hundreds: the tens digit and THOUSAND, the units digit and HUNDRED.
void add_hundreds(RaasWordQueue& q, int32_t n) {
    // 25 gives 2 THOUSAND 5 HUNDRED, 30 gives 3 THOUSAND and 5 gives 5 HUNDRED. Out of range
    // nothing is added, which the on-runway advisory checks for.
    if (n < 1 || n > 99) return;
    if (n >= 10) {
        add_word(q, static_cast<uint8_t>(kRaasDigit0 + n / 10));
        add_word(q, kRaasThousand);
    }
    if (n % 10) {
        add_word(q, static_cast<uint8_t>(kRaasDigit0 + n % 10));
        add_word(q, kRaasHundred);
    }
}

// 01 to 36 with an optional C, L or R pass; "37" or "H1" do not, so such strips are not counted
// among the runways approached on the ground.
bool counts_as_runway(const char* id) {
    size_t n = std::strlen(id);
    if (n < 2 || n > 3 || !std::isdigit(static_cast<unsigned char>(id[0])) ||
        !std::isdigit(static_cast<unsigned char>(id[1])))
        return false;
    int v = (id[0] - '0') * 10 + (id[1] - '0');
    if (v < 1 || v > 36) return false;
    return n == 2 || id[2] == 'C' || id[2] == 'L' || id[2] == 'R';
}

struct Geometry {
    LatLon a, b;            // primary end, far end
    double course_ab;       // true
    double length, width;   // metres
};

// The map gives a centre, so each end lies half a length away, the primary end backwards along the
// heading. The course is taken again between the two ends so that it agrees with the track
// functions that use them.
Geometry geometry(const MapRunway& r) {
    LatLon c{r.lat, r.lon};
    double half = r.length * 0.5 / kMPerNm;
    Geometry g{gc_destination(&c, r.heading, -half), gc_destination(&c, r.heading, half), 0.0, r.length, r.width};
    g.course_ab = gc_initial_course(&g.a, &g.b);
    return g;
}

// Metres right of the line from `from` on the true course.
double cross_track_m(const LatLon& from, double course, const LatLon& p) {
    // Great-circle cross-track formula, with 60 NM to a degree. A point 1 NM away and 30 degrees
    // right of the course comes out at about 0.5 NM, or 926 m; left of it the result is negative.
    double d = gc_distance_nm(&from, &p);
    double x = std::asin(std::sin(d / 60.0 * kDeg) * std::sin((gc_initial_course(&from, &p) - course) * kDeg));
    return x / kDeg * 60.0 * kMPerNm;
}

// True within 20 degrees, with no wrap at north: 355 against 5 differs by 350, whose cosine equals
// that of 10.
bool within(double magnetic, double course) { return std::cos((magnetic - course) * kDeg) > std::cos(20.0 * kDeg); }

struct Inputs {
    LatLon at;
    bool on_ground, airborne;
    double gs, heading_mag, track_mag, magvar;
    double height;   // above the reference runway; valid when ref_known
    bool ref_known;
    bool ra_valid;
    double ra;
};

bool map_usable() {
    return g_airport_map.ident[0] && g_gpws_inhibit[kInhibitRunway].lever == 2 &&
           !g_airport_map_loading.load(std::memory_order_acquire) && g_airport_map.runways > 0;
}

// The last update's findings are cleared first, so a runway just left does not linger in the
// advisories or the overrun alerts.
void scan_runways(const Inputs& in) {
    g_raas_on_runway = g_raas_aligned = 0;
    g_raas_runway_id[0] = 0;
    g_raas_short_remaining = 0;
    g_raas_approach_count = g_raas_approach_length = 0;
    remaining_m = 0.0;
    near_end = 0;
    far_end = kUnsetPosition;
    approach_id[0] = 0;
    approach_short = 0;
    landing_ends = 0;
    int32_t ground_approached = 0;
    char ground_id[5] = "";
    for (const MapRunway* r = g_airport_map.runway_list; r; r = r->next) {
        Geometry g = geometry(*r);
        // Each along value runs from its own end towards the other. Both being at most the length
        // puts the point between the ends: 200 m short of the primary end of a 3000 m runway,
        // along_b is 3200 and the test fails.
        double along_a = gc_along_track(&g.a, &g.b, &in.at) * kMPerNm;
        double along_b = gc_along_track(&g.b, &g.a, &in.at) * kMPerNm;
        double x = cross_track_m(g.a, g.course_ab, in.at);
        double mag_ab = g.course_ab + in.magvar, mag_ba = mag_ab + 180.0;
        bool on = along_a <= g.length && along_b <= g.length && std::fabs(x) < g.width * 0.5;
        if (on) {
            g_raas_on_runway = 1;
            const char* id = nullptr;
            const LatLon* end = nullptr;
            if (within(in.heading_mag, mag_ab)) id = r->primary_id, end = &g.b;
            else if (within(in.heading_mag, mag_ba)) id = r->secondary_id, end = &g.a;
            // Where runways cross, the first aligned one in the list is kept.
            if (id && !g_raas_aligned) {
                double remaining = gc_distance_nm(&in.at, end) * kMPerNm;
                g_raas_aligned = 1;
                std::snprintf(g_raas_runway_id, sizeof g_raas_runway_id, "%s", id);
                far_end = *end;
                remaining_m = remaining;
                near_end = remaining < g_options.RAAS_DistanceRemainingLength;
                if (remaining < g_options.RAAS_InsufficientRwyLengthTakeoff)
                    g_raas_short_remaining = std::clamp(static_cast<int32_t>(std::lround(remaining / 100.0)), 0, 99);
            }
        } else if (in.on_ground && ground_approached < 2) {
            // The reach is 38.1 m plus 15 seconds of travel, with the speed capped at 40 knots: 20
            // knots gives 38.1 + 154.3 = 192.4 m, and it cannot exceed about 347 m.
            double ext = 38.1 + std::min(in.gs, 40.0) * kMPerNm / 3600.0 * 15.0;
            double angle = (in.heading_mag - in.magvar - g.course_ab) * kDeg;
            double along = std::cos(angle) * ext, across = std::sin(angle) * ext;
            // The runway rectangle grows by that reach on the side the aircraft would come from.
            // Heading 90 degrees right of the course makes across positive, so the box extends to
            // the left: an aircraft there is closing in, while one beyond the right edge is moving
            // away and stays outside.
            double s_lo = along > 0 ? -along : 0.0, s_hi = g.length + (along < 0 ? -along : 0.0);
            double x_lo = -g.width * 0.5 - (across > 0 ? across : 0.0);
            double x_hi = g.width * 0.5 + (across < 0 ? -across : 0.0);
            if (along_a >= s_lo && along_a <= s_hi && x >= x_lo && x <= x_hi) {
                const char* id = along_a < g.length * 0.5 ? r->primary_id : r->secondary_id;
                if (!ground_id[0]) std::snprintf(ground_id, sizeof ground_id, "%s", id);
                if (counts_as_runway(id)) ++ground_approached;
            }
        }
        if (in.airborne && in.ref_known) {
            double lateral_limit_ft = g.width * kFtPerM + 200.0;
            for (int e = 0; e < 2; ++e) {
                const LatLon& near = e == 0 ? g.a : g.b;
                const LatLon& far = e == 0 ? g.b : g.a;
                double course = e == 0 ? g.course_ab : g.course_ab + 180.0;
                if (!within(in.track_mag, course + in.magvar)) continue;
                double lateral_ft = std::fabs(cross_track_m(near, course, in.at)) * kFtPerM;
                if (lateral_ft >= lateral_limit_ft) continue;
                const char* id = e == 0 ? r->primary_id : r->secondary_id;
                double to_end = gc_distance_nm(&in.at, &near);
                // Positive while the threshold is ahead of the track, so an end already passed is
                // not announced.
                double ahead = std::cos((in.track_mag - in.magvar - gc_initial_course(&in.at, &near)) * kDeg);
                if (in.height > 300.0 && in.height < 750.0 && g.length > g_options.RAAS_InsufficientRwyLengthApproach &&
                    ahead > 0.0 && to_end <= 3.0) {
                    // The first match supplies the name, length and short flag; further matches
                    // only raise the count, which turns the callout into the plural one.
                    if (g_raas_approach_count++ == 0) {
                        std::snprintf(approach_id, sizeof approach_id, "%s", id);
                        double len = g_raas_unit ? g.length * kFtPerM : g.length;
                        g_raas_approach_length = std::clamp(static_cast<int32_t>(std::lround(len / 100.0)), 0, 99);
                        approach_short = g.length < g_options.RAAS_ApproachingShortRwyLength;
                    }
                }
                if (in.height < 500.0 && gc_distance_nm(&in.at, &far) <= 10.0) {
                    // Before the threshold the distance to the far end exceeds the runway, so the
                    // minimum counts the full length; past it, the part still left. The first
                    // matching end decides.
                    if (landing_ends++ == 0) remaining_m = std::min(g.length, gc_distance_nm(&in.at, &far) * kMPerNm);
                }
            }
        }
    }
    // The ground and the flight search share these result fields; they cannot collide, since one
    // needs on_ground and the other airborne.
    if (in.on_ground && ground_approached >= 1) {
        g_raas_approach_count = ground_approached;
        std::snprintf(approach_id, sizeof approach_id, "%s", ground_id);
    }
}

// Queues `build`'s words once when `active` starts; the latch clears when it ends.
template <typename Build>
void advisory(bool active, uint8_t& latch, bool& any, Build build) {
    if (!active) {
        latch = 0;
        return;
    }
    // Raised also while latched: it keeps the request from being emptied, so speak goes on seeing
    // the same words and does not repeat them.
    any = true;
    if (latch) return;
    latch = 1;
    build();
}

// The number is spoken when the rounded distance changes, and the unit only in the first call: 3
// THOUSAND FEET REMAINING, later 2 THOUSAND REMAINING. far_end must be valid, which both callers
// check.
void distance_remaining(bool active, uint8_t& latch, int32_t& previous, bool& any, const Inputs& in) {
    if (!active) {
        latch = 0;
        previous = 0;
        return;
    }
    any = true;
    double d = gc_distance_nm(&in.at, &far_end) * kMPerNm * (g_raas_unit ? kFtPerM : 1.0);
    int32_t r = raas_round_distance(g_raas_unit != 0, static_cast<int32_t>(std::lround(d / 100.0)));
    if (r == previous && latch) return;
    bool first = !latch;
    previous = r;
    if (r == 0) return;
    latch = 1;
    g_raas_request.count = 0;
    add_hundreds(g_raas_request, r);
    if (first) add_word(g_raas_request, g_raas_unit ? kRaasFeet : kRaasMeter);
    add_word(g_raas_request, kRaasRemaining);
}

// Each advisory that starts replaces the whole request, so when several start in the same update
// the last one below wins. Changing their order changes that priority.
void advisories(const Inputs& in, bool usable) {
    bool any = false;
    const Options& o = g_options;
    bool rising40 = in.gs > 40.0 && previous_ground_speed <= 40.0;
    auto say = [](std::initializer_list<uint8_t> words) {
        g_raas_request.count = 0;
        for (uint8_t w : words) add_word(g_raas_request, w);
    };
    bool on_aligned = g_raas_on_runway && g_raas_aligned;
    advisory(usable && in.airborne && g_raas_approach_count >= 1 && approach_short && in.height > 300.0 &&
                 in.height < 450.0,
             latch_short_approach, any, [&] { say({kRaasCautionShortRunway}); });
    // It can start only in the update that passes 40 knots; the latch then keeps it active, as
    // rising40 alone would last one update.
    bool short_takeoff = usable && in.on_ground && !g_raas_landing_roll && on_aligned && g_raas_short_remaining >= 1 &&
                         in.gs > 40.0 && (rising40 || latch_short_takeoff) && o.RAAS_InsufficientRunwayLengthTakeoffCaution;
    advisory(short_takeoff, latch_short_takeoff, any, [&] {
        say({kRaasCautionShortRunway});
        g_raas_replay = 1;
    });
    advisory(usable && in.on_ground && !g_raas_on_runway && in.gs > 40.0 && o.RAAS_TaxiTakeoffCaution, latch_taxiway,
             any, [&] { say({kRaasCautionOnTaxiway}); });
    advisory(usable && in.on_ground && g_raas_approach_count >= 1 && approach_id[0] && in.gs <= 40.0 &&
                 o.RAAS_ApproachingRwyCallout,
             latch_approaching_ground, any, [&] {
                 g_raas_request.count = 0;
                 if (g_raas_approach_count != 1) return;
                 add_word(g_raas_request, kRaasApproaching);
                 add_designator(g_raas_request, approach_id);
             });

    if (usable && in.on_ground && on_aligned && !g_raas_landing_roll && in.gs <= 40.0) {
        any = true;
        bool repeat = false;
        // The timer counts only while positive. When it reaches 0 with the aircraft within 45 m
        // (150 ft in feet) of where it was, the latch is dropped and replay set, because speak
        // would otherwise pass over identical words. If it has moved further, the timer rests at
        // 0.
        if (g_raas_hold_timer > 0 && latlon_valid(&g_raas_hold_position) && --g_raas_hold_timer == 0) {
            double moved = gc_distance_nm(&in.at, &g_raas_hold_position) * kMPerNm;
            if (moved <= (g_raas_unit ? 150.0 / kFtPerM : 45.0)) {
                repeat = true;
                g_raas_replay = 1;
                latch_on_runway = 0;
            }
        }
        bool is_short = g_raas_short_remaining >= 1;
        uint8_t option = repeat ? o.RAAS_ExtendedHoldingOnRwyCallout
                                : is_short ? o.RAAS_InsufficientRwyLengthonGNDCallout : o.RAAS_OnRunwayCallout;
        if (!option) {
            g_raas_hold_timer = -1;
            g_raas_hold_position = kUnsetPosition;
            latch_on_runway = 0;
        } else if (!latch_on_runway) {
            latch_on_runway = 1;
            g_raas_request.count = 0;
            add_word(g_raas_request, kRaasOnRunway);
            add_designator(g_raas_request, g_raas_runway_id);
            if (is_short && !repeat) {
                // Built apart first so that BLANK and AVAILABLE are added only if there is a
                // length: 12 becomes 1 THOUSAND 2 HUNDRED AVAILABLE.
                RaasWordQueue n{};
                add_hundreds(n, g_raas_short_remaining);
                if (n.count) {
                    add_word(g_raas_request, kRaasBlank);
                    for (int32_t i = 0; i < n.count; ++i) add_word(g_raas_request, n.entries[i].word);
                    add_word(g_raas_request, kRaasAvailable);
                }
            }
            g_raas_hold_position = in.at;
            // 18 updates for each unit of the option: 90 gives 1620 updates. The position is taken
            // anew at each callout, so the next hold is measured from here.
            g_raas_hold_timer = o.RAAS_ExtendedHoldingOnRwyTime * 18;
        }
    } else {
        latch_on_runway = 0;
        g_raas_hold_timer = -1;
    }

    bool far_valid = latlon_valid(&far_end);
    distance_remaining(usable && in.on_ground && in.gs > 40.0 && g_raas_rto_state == 2 && near_end && far_valid &&
                           o.RAAS_DistanceRemainingRTOCallout,
                       latch_rto, g_raas_rto_distance, any, in);
    bool at_end = far_valid && gc_distance_nm(&in.at, &far_end) * kMPerNm < (g_raas_unit ? 125.0 / kFtPerM : 37.5);
    advisory(usable && in.on_ground && on_aligned && at_end && o.RAAS_RunwayEndCallout, latch_runway_end, any, [&] {
        if (g_raas_unit) say({static_cast<uint8_t>(kRaasDigit0 + 1), kRaasHundred, kRaasFeet, kRaasRemaining});
        else say({kRaas30, kRaasMeter, kRaasRemaining});
    });
    bool one = g_raas_approach_count == 1 && g_raas_approach_length > 0;
    // Between 450 and 550 ft the condition lapses, which clears the latch and, if nothing else is
    // active, the request; below 450 ft the callout can start afresh. The upper limit of 750 ft
    // comes from the scan.
    bool in_flight = usable && in.airborne && g_raas_approach_count >= 1 && in.height > 300.0 &&
                     !(in.height >= 450.0 && in.height <= 550.0) &&
                     (one ? o.RAAS_DistanceRemainingLandingInFltCallout : o.RAAS_ApproachingRwyInFltCallout);
    advisory(in_flight, latch_approaching_flight, any, [&] {
        g_raas_request.count = 0;
        add_word(g_raas_request, kRaasApproaching);
        if (g_raas_approach_count > 1) {
            add_word(g_raas_request, kRaasRunways);
            return;
        }
        add_designator(g_raas_request, approach_id);
        if (approach_short) {
            add_word(g_raas_request, kRaasBlank);
            add_hundreds(g_raas_request, g_raas_approach_length);
            add_word(g_raas_request, kRaasAvailable);
        }
    });
    distance_remaining(usable && in.on_ground && in.gs > 40.0 && g_raas_landing_roll && near_end && far_valid &&
                           o.RAAS_DistanceRemainingGoAroundCallout,
                       latch_landing, g_raas_landing_distance, any, in);
    // Lets speak forget the finished words, so that the same phrase can be spoken when its
    // condition returns.
    if (!any) g_raas_request.count = 0;
}

bool detent_5_7_8() { return g_flap_lever == 5 || g_flap_lever == 7 || g_flap_lever == 8; }

// The two alerts exclude each other: braking needs the ground and thrust levers below 26, overrun
// needs the air and levers from 26 to below 72.
void overrun_alerts(const Inputs& in, bool positions_valid) {
    double v = in.gs * kMPerNm * kFtPerM / 3600.0;   // ft/s
    double r_ft = remaining_m * kFtPerM;
    bool ra_above = in.ra_valid && in.ra > 10.0;
    bool brakes_ok = !g_gpws_inop && g_raas_on_runway && g_raas_aligned && in.on_ground && in.gs >= 20.0 &&
                     (remaining_m == 0.0 || r_ft >= 1000.0) && positions_valid &&
                     g_gpws_inhibit[kInhibitRunway].lever != 1 && g_thrust_lever_angle[0] < 26.0 &&
                     g_thrust_lever_angle[1] < 26.0 && detent_5_7_8() && !ra_above;
    if (!brakes_ok) {
        g_raas_max_brakes = 0;
    } else {
        // Stopping distance at 7.2 ft/s2 with a factor of 1.5: 100 knots is 168.8 ft/s and needs
        // about 2967 ft. The latch releases only when more than 1.2 times that is left, about 3561
        // ft, so the alert does not flicker at the limit.
        double required = 1.5 * v * v / (2.0 * 7.2);
        if (required > r_ft && !g_raas_max_brakes) {
            sound_play("MaxBrakesMaxReverse", 1);
            g_raas_max_brakes = 1;
        } else if (required < r_ft / 1.2) {
            g_raas_max_brakes = 0;
        }
    }

    // The window is refilled while low or descending and lasts 36 updates more, so a short
    // level-off does not end the alert.
    if ((in.ra_valid && in.ra < 50.0) || g_total_vertical_speed < -300.0) overrun_window = 36;
    else if (overrun_window > 0) --overrun_window;
    bool overrun_ok = !g_gpws_inop && !in.on_ground && !(in.ra_valid && in.ra > 500.0) && overrun_window > 0 &&
                      landing_ends > 0 && positions_valid && g_gpws_inhibit[kInhibitRunway].lever != 1 &&
                      g_thrust_lever_angle[0] < 72.0 && g_thrust_lever_angle[1] < 72.0 &&
                      g_thrust_lever_angle[0] >= 26.0 && g_thrust_lever_angle[1] >= 26.0 && detent_5_7_8() &&
                      !(in.ra_valid && in.ra <= 0.0);
    // The glide from 50 ft at 3 degrees, a term growing with the square of the speed, and 5
    // seconds at v. At 130 knots, or 219.4 ft/s, this is 954 + 1719 + 1097, about 3770 ft; the
    // alert needs less than that remaining.
    double required = 50.0 / std::tan(3.0 * kDeg) + 7.0 * (v / 14.0) * (v / 14.0) + 5.0 * v;
    if (!overrun_ok || required <= r_ft) {
        g_raas_overrun = 0;
        overrun_repeat = -1;
        return;
    }
    int32_t slot = sound_slot("OverrunGoAround");
    if (!g_raas_overrun) {
        g_raas_overrun = 1;
        sound_play("OverrunGoAround", 1);
        overrun_repeat = -1;
    } else if (sound_slot_position(slot) == 0) {
        // The pause starts once the sound is silent: 18 is set, then counted down, and the alert
        // sounds again 18 updates later.
        if (overrun_repeat < 0) overrun_repeat = 18;
        else if (--overrun_repeat == 0) {
            sound_play("OverrunGoAround", 1);
            overrun_repeat = -1;
        }
    }
}

bool same_words(const RaasWordQueue& a, const RaasWordQueue& b) {
    if (a.count != b.count) return false;
    for (int32_t i = 0; i < a.count; ++i)
        if (a.entries[i].word != b.entries[i].word) return false;
    return true;
}

// A new request waits until the phrase being spoken has ended. Requests that come and go in the
// meantime are not spoken, because only the current one is copied.
void speak() {
    bool differs = !same_words(g_raas_request, g_raas_playing) || g_raas_replay;
    if (differs && !(g_raas_play_index < g_raas_playing.count)) {
        g_raas_replay = 0;
        g_raas_playing = g_raas_request;
        for (int32_t i = 0; i < g_raas_playing.count; ++i) g_raas_playing.entries[i].started = 0;
        g_raas_play_index = g_raas_playing.count ? 0 : kRaasQueueSize;
    }
    while (g_raas_play_index < g_raas_playing.count) {
        RaasWordEntry& e = g_raas_playing.entries[g_raas_play_index];
        if (e.word == kRaasNone || e.word >= 27) {
            ++g_raas_play_index;
            continue;
        }
        int32_t slot = sound_slot(kWordFiles[e.word]);
        if (!e.started) {
            e.started = 1;
            e.wait = kWordWaits[e.word];
            sound_play_slot(slot, 1);
        } else if (e.wait > 0) {
            --e.wait;
        }
        // A word ends when its wait has run out and its slot is silent. The loop then starts the
        // next word in the same update; otherwise it breaks and resumes here next time.
        if (e.wait == 0 && sound_slot_position(slot) == 0) {
            ++g_raas_play_index;
            continue;
        }
        break;
    }
    if (g_raas_play_index >= g_raas_playing.count && g_raas_request.count == 0) {
        g_raas_playing = RaasWordQueue{};
        g_raas_play_index = kRaasQueueSize;
    }
}

// The thread gets its own heap copy of the ident, because g_airport_map_request can change while
// it runs. The flag is raised before the thread starts; otherwise map_usable, later in the same
// update, could still see it clear.
void start_load(const char* ident) {
    std::snprintf(g_airport_map_request, sizeof g_airport_map_request, "%s", ident);
    char* arg = new char[6];
    std::snprintf(arg, 6, "%s", ident);
    g_airport_map_loading.store(1, std::memory_order_release);
    g_airport_map_thread = plat::thread_start(airport_map_load_thread, arg);
}

// During a load the map is left to the loader and only the request is dropped. If the map is still
// unwanted once the flag is clear, its ident makes the update call this again, and it is freed
// then.
void empty_map() {
    g_airport_map_request[0] = 0;
    if (!g_airport_map_loading.load(std::memory_order_acquire)) {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        airport_map_free(&g_airport_map);
    }
    g_airport_map_state = 0;
}

void join_loader() {
    // Blocks until the thread ends, so the update calls this only with the loading flag clear.
    if (g_airport_map_thread) plat::thread_join(g_airport_map_thread);
    g_airport_map_thread = nullptr;
}

// Shutdown has joined the loader (airport_map_join_loader) before the records go back to their load values.
void release_map() {
    join_loader();
    airport_map_free(&g_airport_map);
}

}  // namespace

void airport_map_join_loader() {
    if (!g_airport_map_thread) return;
    join_releasing_state_lock(g_airport_map_thread);
    g_airport_map_thread = nullptr;
}

// Rounds down to the steps that are spoken, in hundreds: in feet 34 becomes 30 and 7 becomes 5, in
// metres 8 becomes 6 and 2 becomes 1. 0 means no callout. The caps of 90 and 99 keep the result
// within what add_hundreds accepts.
int32_t raas_round_distance(bool feet, int32_t hundreds) {
    if (feet) {
        if (hundreds < 5) return 0;
        if (hundreds < 10) return 5;
        return std::min(hundreds / 10 * 10, 90);
    }
    if (hundreds <= 0) return 0;
    if (hundreds <= 2) return 1;
    return std::min(hundreds / 3 * 3, 99);
}

void airport_map_update() {
    if (g_frame_count < 11) return;
    if (g_sim_paused || g_slew_active) {
        g_raas_delay = 10;
        return;
    }
    // After a pause or slew the delay of 10 skips 11 updates, as it counts from 10 down to 0;
    // below 0 the work resumes.
    if (g_raas_delay-- >= 0) return;
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    const Options& o = g_options;
    g_raas_unit = o.RAAS_Unit == 2 ? (o.UNIT ? 1 : 0) : (o.RAAS_Unit ? 1 : 0);
    if (!g_airport_map_loading.load(std::memory_order_acquire) && g_airport_map_thread) join_loader();

    Inputs in{};
    in.at = g_sim_position;
    in.on_ground = g_tok_on_ground.value.n != 0.0;
    in.airborne = !in.on_ground;
    in.gs = g_tok_ground_speed.value.n;
    in.heading_mag = g_irs_heading;
    in.track_mag = g_irs_track;
    in.magvar = magvar_at(&in.at);
    in.ref_known = g_nearest_runway_elevation != -10000;
    in.height = g_indicated_altitude[0].value - g_nearest_runway_elevation;
    in.ra_valid = g_radio_altimeter_valid[0] != 0;
    in.ra = g_radio_altitude[0];
    bool positions_valid = latlon_valid(&in.at) && latlon_valid(&g_irs_position[0]) &&
                           latlon_valid(&g_gpws_ref_position);

    bool wanted = o.RAAS && !g_gpws_inop && g_gpws_inhibit[kInhibitRunway].lever == 2 && positions_valid &&
                  gc_distance_nm(&in.at, &g_gpws_ref_position) < 10.0;
    if (!wanted) {
        if (g_airport_map_request[0] || g_airport_map.ident[0]) empty_map();
        else g_airport_map_state = 0;
    } else if (g_gpws_ref_airport[0] && std::strcmp(g_gpws_ref_airport, g_airport_map_request) != 0 &&
               !g_airport_map_loading.load(std::memory_order_acquire)) {
        // The previous thread is joined before its handle is overwritten. The request then names
        // this airport, so the same load is not started again in each update.
        join_loader();
        start_load(g_gpws_ref_airport);
    }

    uint8_t was_on_runway = g_raas_on_runway;
    if (in.on_ground && was_on_runway && in.gs >= 40.0) {
        // State 1 needs the speed to rise through 40 knots on the runway, so a landing at 130
        // stays at 0. A drop of more than 7 knots below the highest speed makes it 2: with 95
        // reached, 87 is a rejected take-off.
        if (g_raas_rto_state == 0 && previous_ground_speed < 40.0) g_raas_rto_state = 1;
        g_raas_max_ground_speed = std::max(g_raas_max_ground_speed, in.gs);
        if (g_raas_rto_state == 1 && in.gs < g_raas_max_ground_speed - 7.0) g_raas_rto_state = 2;
    } else {
        g_raas_rto_state = 0;
        g_raas_max_ground_speed = 0.0;
    }
    // A start on the ground also looks like a touchdown, as was_on_ground loads as 0; standing
    // still, the next test clears it in the same update, since no runway has been scanned yet.
    if (in.on_ground && !was_on_ground) g_raas_landing_roll = 1;
    if ((in.on_ground && in.gs < 40.0 && !was_on_runway) || (in.ra_valid && in.ra > 100.0) ||
        g_total_vertical_speed > 450.0)
        g_raas_landing_roll = 0;
    was_on_ground = in.on_ground;

    bool usable = map_usable();
    if (usable) scan_runways(in);
    advisories(in, usable);
    overrun_alerts(in, positions_valid);
    speak();
    // Stored last, because the steps above compare this update's speed with the one before.
    previous_ground_speed = in.gs;
}

LOAD_VALUES_RELEASE(release_map)
LOAD_VALUES(g_airport_map_request, g_airport_map_thread, g_raas_delay, g_raas_unit, g_raas_rto_state,
            g_raas_max_ground_speed, g_raas_landing_roll, g_raas_hold_timer, g_raas_hold_position,
            g_raas_rto_distance, g_raas_landing_distance, g_raas_max_brakes, g_raas_overrun, g_raas_on_runway,
            g_raas_aligned, g_raas_runway_id, g_raas_short_remaining, g_raas_approach_count,
            g_raas_approach_length, g_raas_request, g_raas_playing, g_raas_play_index, g_raas_replay,
            raas_state::latch_short_approach, raas_state::latch_short_takeoff, raas_state::latch_taxiway,
            raas_state::latch_approaching_ground, raas_state::latch_on_runway, raas_state::latch_rto,
            raas_state::latch_runway_end, raas_state::latch_approaching_flight, raas_state::latch_landing,
            raas_state::was_on_ground, raas_state::previous_ground_speed, raas_state::remaining_m,
            raas_state::near_end, raas_state::far_end, raas_state::approach_id, raas_state::approach_short,
            raas_state::landing_ends, raas_state::overrun_window, raas_state::overrun_repeat)
