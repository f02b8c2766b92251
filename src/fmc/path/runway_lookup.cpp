/*
 * Finds the runway the active route approaches and measures how far the aircraft lies from its
 * final approach path, leaving the results in the g_ian_ globals. route_runway_update runs the
 * lookup and keeps its answer as the available flag. The lookup picks an approach or VFR runway,
 * takes the two runway ends from the runway list, may replace them from the route's runway leg,
 * then computes the deviations and tests whether the approach may be flown. The glide angle and
 * threshold height must be settled before the deviations, which read them as globals.
 */
#include "fmc/path/runway_lookup.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/text_field.h"
#include "controls/radios/nav_panel_records.h"
#include "systems/nav_frequencies.h"
#include "fmc/core/fmc_values.h"
#include "fmc/path/path_geometry.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "navdb/procedures.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "systems/irs_model.h"

using namespace path;

char g_ian_approach_name[32];
char g_ian_runway_name[8];
uint8_t g_ian_available;
LatLon g_ian_threshold = kUnsetPosition;
int32_t g_ian_threshold_height;
LatLon g_ian_far_point = kUnsetPosition;
double g_ian_glide_angle = -3.0;
double g_ian_path_altitude;
// Feet above the path when positive, below it when negative.
double g_ian_vertical_dev_ft = -100000.0;
double g_ian_vertical_dev_deg;
double g_ian_vertical_dev_scaled;
double g_ian_distance;
double g_ian_cross_track = -100000.0;
double g_ian_lateral_dev_scaled;
double g_ian_final_course;

namespace {

constexpr double kFeetPerNmPath = 6075.6296;
constexpr double kFeetPerNmAngle = 6076.11568;
constexpr int kProcedureKindsPerRoute = 10;
constexpr int kOriginApproachKind = 4;
constexpr int kDestApproachKind = 8;

// The threshold crossing height of the last matched runway, to which the runway leg's rise is added.
int32_t g_threshold_base;

// flyable decides by these families: kNonPrecision passes, kIls depends on the glide slope state,
// and the other two never pass.
enum Family { kNone, kIls, kGls, kNonPrecision };

bool digit(char c) { return c >= '0' && c <= '9'; }
// The second and third characters are digits, as in "I16" or "J34".
bool two_digits(const char* s) { return digit(s[1]) && digit(s[2]); }

Family family_of(const char* name) {
    // The length check lets two_digits read characters 1 and 2, and keeps an empty name from
    // matching strchr's terminating zero.
    if (!name || std::strlen(name) < 3) return kNone;
    auto is = [&](const char* form) { return std::strncmp(name, form, std::strlen(form)) == 0; };
    if (is("ILS") || is("IGS") || is("LOC") || is("LDA")) return kIls;
    if (std::strchr("IGLXB", name[0]) && two_digits(name)) return kIls;
    // A name starting with G reaches this test only if no two digits follow: "G16" is already kIls
    // above, while "GLS" falls through to here.
    if (is("GLS") || (name[0] == 'J' && two_digits(name))) return kGls;
    if (is("VOR") || is("NDB") || is("GPS") || is("RNAV")) return kNonPrecision;
    if (std::strchr("DSVNQPR", name[0]) && two_digits(name)) return kNonPrecision;
    return kNone;
}

// The first runway of the list with that designator; the scan ends at the first entry without one.
const RunwayRecord* runway_named(const RunwayRecord* list, const char* designator) {
    if (!designator[0]) return nullptr;
    for (int i = 0; i < kRouteRunwayListSize && list[i].designator[0]; ++i)
        if (std::strcmp(list[i].designator, designator) == 0) return &list[i];
    return nullptr;
}

// Accepts "RW" and two digits up to 36, whatever follows: "RW34L" passes, "RW37" does not.
bool runway_leg_ident(const char* ident) {
    if (ident[0] != 'R' || ident[1] != 'W' || !digit(ident[2]) || !digit(ident[3])) return false;
    return (ident[2] - '0') * 10 + (ident[3] - '0') <= 36;
}

// The variation to add to a magnetic course for a true one at the point.
double true_from_magnetic(LatLon p) { return -magvar(p); }

void runway_leg_reference(const FlightPlanLeg* head) {
    const FlightPlanLeg* leg = head;
    while (leg && leg->type != LegType::kRunway) leg = leg->next;
    if (!leg || !runway_leg_ident(leg->name)) return;
    LatLon rp = nominal_position(leg);
    const FlightPlanLeg* before = leg->prev;
    // A leg with a course set and no more than 2 NM before the runway leg takes over as the
    // reference point, and the far point is laid 2 NM along its course.
    if (before && position_valid(nominal_position(before)) && position_valid(rp) &&
        dist(nominal_position(before), rp) <= 2.0 && before->course >= 0.0) {
        LatLon bp = nominal_position(before);
        g_ian_threshold = bp;
        g_ian_far_point = dest(bp, before->course + true_from_magnetic(bp), 2.0);
        // The reference lies out from the runway, so the path there is higher: 1 NM at -3 degrees
        // gives 318 ft. The rise is added to g_threshold_base, not to the previous height, so
        // repeated updates do not pile up.
        double rise = dist(bp, rp) * std::tan(rad(-g_ian_glide_angle)) * 1852.0 * 3.28084;
        g_ian_threshold_height = saturate_to_i32(g_threshold_base + std::trunc(rise));
    } else if (position_valid(rp)) {
        g_ian_threshold = rp;
        g_ian_far_point = dest(rp, leg->course + true_from_magnetic(rp), 2.0);
    }
}

// Lateral gain of the angular deviation by the distance out, metres.
double lateral_gain(double d) {
    // The pieces meet at their limits, with 26 at 2000 m, 44 at 5000 m and 57 from 10000 m, so the
    // scaled deviation does not jump. The formula relies on the caller passing at least 1000 m.
    if (d < 2000.0) return 16.0 + 10.0 * (d - 1000.0) / 1000.0;
    if (d < 5000.0) return 26.0 + 18.0 * (d - 2000.0) / 3000.0;
    if (d < 10000.0) return 44.0 + 13.0 * (d - 5000.0) / 5000.0;
    return 57.0;
}

// The deviations from the final approach T-F; true when the aircraft is placed to fly it.
bool deviations(LatLon t_pt, LatLon f_pt) {
    LatLon ac = g_position;
    // m is F mirrored through T. An aircraft nearer to m than to F is on the approach side of the
    // threshold; otherwise the sign of the along-track distance is reversed.
    LatLon m = dest(f_pt, crs(f_pt, t_pt), 2.0 * dist(f_pt, t_pt));
    double t = gc_along_track(&t_pt, &f_pt, &ac);
    if (!(dist(ac, m) < dist(ac, f_pt))) t = -t;
    double altitude = g_tok_altitude.value.n;
    // The path climbs from the threshold height with distance: 5 NM at -3 degrees adds about 1592
    // ft, so a height of 550 gives about 2142. The absolute value makes it climb whichever sign t
    // has.
    g_ian_path_altitude = std::fabs(std::tan(rad(g_ian_glide_angle)) * t * kFeetPerNmPath) + g_ian_threshold_height;
    g_ian_vertical_dev_ft = altitude + 8.0 - g_ian_path_altitude;
    double h = altitude + 8.0 - g_ian_threshold_height;
    double run = t * kFeetPerNmAngle;
    // Over the threshold itself the path is straight below or above: no 0/0.
    double above = run != 0.0 ? std::atan(h / run) : (h > 0.0 ? -kPi / 2 : h < 0.0 ? kPi / 2 : 0.0);
    // Zero when the angle to the aircraft equals the glide angle. An angle of -4 against a glide
    // angle of -3 gives +1, which scales to 90; the limit of 119 is reached at about 1.3 degrees.
    g_ian_vertical_dev_deg = g_ian_glide_angle - deg(above);
    g_ian_vertical_dev_scaled = std::clamp(90.0 * g_ian_vertical_dev_deg, -119.0, 119.0);
    g_ian_distance = std::fabs(t);
    g_ian_cross_track = cross_track(t_pt, crs(t_pt, f_pt), ac);
    // The floor of 1000 m avoids a division by zero at the threshold and keeps lateral_gain in its
    // range.
    double d = std::max(1000.0, std::fabs(t) * 1852.0);
    // Abeam the threshold the cross-track can exceed the distance out.
    double ratio = std::clamp(g_ian_cross_track * 1852.0 / d, -1.0, 1.0);
    // The sign is turned, so an aircraft right of course gives a negative value. At 5 NM out and
    // 0.1 NM right, the angle is about 1.15 degrees and the gain about 55, giving about -63.
    g_ian_lateral_dev_scaled = std::clamp(-deg(std::asin(ratio)) * lateral_gain(d), -127.0, 127.0);
    g_ian_final_course = norm360(crs(t_pt, f_pt) - true_from_magnetic(t_pt));
    // Comparing cosines avoids trouble where courses wrap at 360. The aircraft must have the
    // threshold within 80 degrees of the final course, be under 25 NM away and show a radio
    // altitude above 62.
    return std::cos(rad(crs(ac, t_pt) - crs(t_pt, f_pt))) > std::cos(rad(80.0)) && std::fabs(t) < 25.0 &&
           g_tok_radio_altitude.value.n - 12.0 > 50.0;
}

// Both radios must pass: one that is tuned manually or set to an ILS frequency is enough to fail.
bool nav_test() {
    for (int r = 0; r < 2; ++r) {
        if (g_nav_autotune_state[r] == NavTuneMode::kManual) return false;
        uint32_t bcd = static_cast<uint32_t>(tok(r == 0 ? kTokNav1Frequency : kTokNav2Frequency));
        if (bcd_is_ils(bcd)) return false;
    }
    return true;
}

bool flyable(const char* approach_name, bool gs_on) {
    Family f = family_of(approach_name);
    if (f == kNonPrecision) return true;
    if (f == kIls) return !gs_on;
    return false;
}

}  // namespace

// Leaves out empty unless the designator starts with two digits. "16R" gives "34L", and "27" gives
// 45, less 36, so "09" with its leading zero; a side other than L or R is kept.
void reciprocal_runway(const char* designator, char (&out)[8]) {
    out[0] = 0;
    if (!designator || !digit(designator[0]) || !digit(designator[1])) return;
    int n = (designator[0] - '0') * 10 + (designator[1] - '0') + 18;
    if (n > 36) n -= 36;
    char side = designator[2];
    if (side == 'L') side = 'R';
    else if (side == 'R') side = 'L';
    if (side) std::snprintf(out, sizeof out, "%02d%c", n, side);
    else std::snprintf(out, sizeof out, "%02d", n);
}

void route_runway_update() { g_ian_available = route_runway_lookup() ? 1 : 0; }

bool route_runway_lookup() {
    // Returns before anything is cleared, so with the option off the other globals keep their last
    // values.
    if (!g_options.WithIAN) return false;
    g_ian_approach_name[0] = g_ian_runway_name[0] = 0;
    // Cleared on every pass, so a runway no longer selected cannot supply an end. The glide angle
    // and threshold height are not reset here.
    g_ian_threshold = g_ian_far_point = kUnsetPosition;
    const int route = g_active_route == 2 ? 1 : 0;
    const int slot = route == 1 ? 2 : 0;
    const ProcedureLeg* origin = g_selected_procedures[route * kProcedureKindsPerRoute + kOriginApproachKind][0];
    const ProcedureLeg* destination = g_selected_procedures[route * kProcedureKindsPerRoute + kDestApproachKind][0];
    const RunwayRecord* list = nullptr;
    double angle = g_ian_glide_angle;
    bool source = false;
    auto from_approach = [&](const ProcedureLeg* app, const char* ident, const RunwayRecord* runways) {
        if (source || !app || !ident[0]) return;
        copy_text_field(g_ian_approach_name, sizeof g_ian_approach_name, app->name);
        copy_text_field(g_ian_runway_name, sizeof g_ian_runway_name, app->transition);
        list = runways;
        angle = -3.0;
        source = true;
    };
    auto from_vfr = [&](int end, const char* ident, const RunwayRecord* runways) {
        int index = g_vfr_runway_index[route][end][0];
        if (source || index < 0 || index >= kRouteRunwayListSize || !ident[0]) return;
        std::snprintf(g_ian_approach_name, sizeof g_ian_approach_name, "%s%s", ident, runways[index].designator);
        copy_text_field(g_ian_runway_name, sizeof g_ian_runway_name, runways[index].designator);
        list = runways;
        // Angles below 1 degree are not entered ones (-1 unset): the standard 3 degrees.
        double entered = g_vfr_fpa[route][end][0];
        // Entered angles are positive and stored negative, so 3.2 becomes -3.2. A value that is
        // not finite also falls back to -3.
        angle = entered >= 1.0 && std::isfinite(entered) ? -entered : -3.0;
        source = true;
    };
    // The first source that fits wins, because each call does nothing once source is set. The
    // origin's approach and VFR runway come before the destination's.
    from_approach(origin, g_origin_idents[slot], g_origin_runways[slot]);
    from_vfr(0, g_origin_idents[slot], g_origin_runways[slot]);
    from_approach(destination, g_dest_idents[slot], g_dest_runways[slot]);
    from_vfr(1, g_dest_idents[slot], g_dest_runways[slot]);
    if (source) g_ian_glide_angle = angle;
    if (list) {
        if (const RunwayRecord* r = runway_named(list, g_ian_runway_name)) {
            g_ian_threshold = r->threshold;
            // The path crosses the threshold 50 ft above the runway elevation, so an elevation of
            // 433 gives 483.
            g_threshold_base = r->elevation_ft + 50;
            g_ian_threshold_height = g_threshold_base;
        }
        char reciprocal[8];
        reciprocal_runway(g_ian_runway_name, reciprocal);
        // The far end is the threshold of the opposite runway. If the list lacks it, only
        // runway_leg_reference can still supply a far point.
        if (const RunwayRecord* r = runway_named(list, reciprocal)) g_ian_far_point = r->threshold;
    }
    const ProcedureLeg* governing = destination ? destination : origin;
    const bool gs_on = g_approach_gs[0] != 0;
    if (governing) {
        Family f = family_of(governing->name);
        // Must follow the list lookup, since it overwrites the ends found there and adds its rise
        // to the base just set. GLS approaches, and ILS ones with gs_on, keep the ends from the
        // list.
        if (f != kGls && !(f == kIls && gs_on)) runway_leg_reference(g_route_heads[route == 1 ? kRte2 : kRte1]);
    }
    bool placed = false;
    // Run before the approach tests, so the deviations are refreshed even when the lookup then
    // returns false. With either end unset they keep their earlier values.
    if (position_valid(g_ian_threshold) && position_valid(g_ian_far_point))
        placed = deviations(g_ian_threshold, g_ian_far_point);
    // An origin approach decides alone; the destination's is consulted only when there is none.
    if (origin) return flyable(origin->name, gs_on) && placed && nav_test();
    if (destination) return flyable(destination->name, gs_on) && placed && nav_test();
    if (g_tok_ground_speed.value.n < 80.0 || g_tok_radio_altitude.value.n > 200.0) return false;
    return placed && nav_test();
}

LOAD_VALUES(g_ian_approach_name, g_ian_available, g_ian_cross_track, g_ian_distance, g_ian_far_point, g_ian_final_course,
            g_ian_glide_angle, g_ian_lateral_dev_scaled, g_ian_path_altitude, g_ian_runway_name, g_ian_threshold,
            g_ian_threshold_height, g_ian_vertical_dev_deg, g_ian_vertical_dev_ft, g_ian_vertical_dev_scaled,
            g_threshold_base)
