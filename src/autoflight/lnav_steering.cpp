/*
 * Turns the first leg of the active route into a roll command. lnav_path_steering is the entry: it
 * drops to heading select when there is no usable geometry, gives way to a pending capture, a
 * vector leg or a hold, and otherwise acts by leg class. Straight flying is reduced to one
 * Segment, which fly_segment hands to the intercept law; curved flying goes through roll_cmd_arc
 * or fly_turn. The forced-turn and capture-pending flags last between calls and let a turn or a
 * capture override the path. lnav_bank_command separately computes a bank figure from how well the
 * present turn fits the planned arc.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "autoflight/course_laws.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/lnav.h"
#include "autoflight/roll_laws.h"
#include "base/numeric.h"
#include "base/units.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "autoflight/mcp_records.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/autoflight_targets.h"
#include "fmc/route/active_route.h"
#include "fmc/core/fmc_values.h"
#include "fmc/path/turn_anticipation.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path_state.h"
#include "navdb/magnetic_courses.h"
#include "perf/wind_components.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"

namespace {

constexpr double kDegToRad = 0.017453292519943295;
// Scales a raw rate, in 65536ths of a circle, to degrees: 546 is about 3 degrees per second.
constexpr double kTurnRateUnit = 360.0 / 65536.0;
constexpr double kGravity = 9.80665;

double fold360(double d) { return std::isfinite(d) ? normalise_angle_360(d) : 0.0; }
double sim_variation() { return tok(kTokHeading); }
double ground_speed_500() { return std::min(tok(kTokGroundSpeed), 500.0); }

bool is_arc(const PathSegment* e) {
    LatLon c{e->centre_lat, e->centre_lon};
    return latlon_valid(&c) && e->radius > 0;
}
LatLon end_of(const PathSegment* e) { return LatLon{e->lat, e->lon}; }

// Where the FROM leg's path ends: its last element's end point, else its own position.
LatLon from_point(const FlightPlanLeg* from, int32_t set) {
    if (from == nullptr) return LatLon{kUnsetCoord, kUnsetCoord};
    int32_t n = std::clamp(from->segment_count[set], 0, 6);
    if (n > 0) {
        LatLon p = end_of(&from->segments[set][n - 1]);
        if (latlon_valid(&p)) return p;
    }
    return lnav_leg_position(from, set);
}

struct Segment {
    LatLon u{kUnsetCoord, kUnsetCoord}, v{kUnsetCoord, kUnsetCoord};
    bool valid() const { return latlon_valid(&u) && latlon_valid(&v); }
};

// The segment from the start of element i (the previous element's end) to its end.
Segment element_segment(const FlightPlanLeg* leg, int32_t set, int32_t i) {
    Segment s;
    // Element 0 has no predecessor, so it and any index out of range give an unset segment.
    // Callers detect that through valid().
    const PathSegment* e = lnav_element(leg, set, i);
    const PathSegment* before = lnav_element(leg, set, i - 1);
    if (e == nullptr || before == nullptr) return s;
    s.u = end_of(before);
    s.v = end_of(e);
    return s;
}

// A 5 NM probe from the element's end along its true course.
Segment probe_from(const PathSegment* e) {
    Segment s;
    // Used for turn elements: the chord of an arc does not show the direction in which the turn
    // rolls out, but its end point and exit course do.
    s.u = end_of(e);
    if (latlon_valid(&s.u)) s.v = gc_destination(&s.u, fold360(e->course - e->magvar), 5.0);
    return s;
}

double magnetic_course(const LatLon* a, const LatLon* b) { return fold360(gc_initial_course(a, b) + magvar_at(a)); }

// Whether the turn from the candidate's line onto the line through p along course must begin now.
bool turn_due(const Segment& candidate, const LatLon* p, double course) {
    if (!candidate.valid() || !latlon_valid(p)) return false;
    double c1 = magnetic_course(&candidate.u, &candidate.v);
    LatLon x = course_intersection(&candidate.u, c1, p, course);
    // The crossing may lie behind p as seen along the course, so the reciprocal is tried as well.
    // If neither gives a point, no turn is due and the candidate is kept.
    if (!latlon_valid(&x)) x = course_intersection(&candidate.u, c1, p, fold360(course + 180));
    if (!latlon_valid(&x)) return false;
    double d = gc_distance_nm(&g_position, &x);
    double change = turn_angle(c1, course, 0);
    // The turn is called 0.15 NM early: with 0.10 NM of anticipation left it is due, with 0.20 it
    // is not.
    return turn_anticipation_distance(d, change, tok(kTokAltitude), ground_speed_500(), 0) - 0.15 < 0;
}

double cross_track_from(const Segment& s) {
    // An unusable segment reports a huge distance, so it loses a nearest-line comparison without a
    // special case.
    if (!s.valid()) return 1e9;
    double d13 = gc_distance_nm(&s.u, &g_position) / 3440.065;
    double t = (gc_initial_course(&s.u, &g_position) - gc_initial_course(&s.u, &s.v)) * kDegToRad;
    return std::asin(std::clamp(std::sin(d13) * std::sin(t), -1.0, 1.0)) * 3440.065;
}

// The last element of each path state among the leg's elements, by state number.
struct StateIndex {
    int32_t last[11] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // -1 means that the leg has no such element. States outside 0 to 10 give the same answer
    // instead of reading past the array.
    int32_t at(int state) const { return state >= 0 && state <= 10 ? last[state] : -1; }
};

StateIndex index_states(const FlightPlanLeg* leg, int32_t set, int lo, int hi, int straight, double ignore_below) {
    StateIndex x;
    int32_t n = std::clamp(leg->segment_count[set], 0, 6);
    for (int i = 1; i < n; ++i) {
        int s = leg->segments[set][i].state;
        // Writes to last without a range check of its own, so lo and hi must stay within 0 to 10.
        if (s >= lo && s <= hi) x.last[s] = i;
    }
    // Short turn pieces are dropped only when the straight element exists to be flown in their
    // place. A threshold of 0 turns this off, as fix_leg does.
    if (ignore_below > 0 && x.at(straight) >= 0)
        for (int s = lo; s <= hi; ++s)
            if (s != straight && x.at(s) >= 0 && leg->segments[set][x.at(s)].length < ignore_below) x.last[s] = -1;
    return x;
}

bool next_element_state(const FlightPlanLeg* leg, int32_t set, std::initializer_list<int> states) {
    if (leg != g_active_leg) return false;
    // Elements hold end points, so the piece being flown is the one after g_active_segment. The
    // index means something only for the leg that the path logic is on, hence the test above.
    const PathSegment* e = lnav_element(leg, set, g_active_segment + 1);
    if (e == nullptr) return false;
    for (int s : states)
        if (e->state == s) return true;
    return false;
}

void fly_segment(const Segment& s) {
    // The start is moved up close to the aircraft first, so that both the cross-track and the
    // course belong to the part of the great circle being flown.
    Segment flown{lnav_reference_point(&s.u, &s.v, &g_position), s.v};
    double xtk = cross_track_from(flown);
    double course = fold360(gc_initial_course(&flown.u, &flown.v) - sim_variation());
    roll_cmd_intercept(&flown.u, &flown.v, xtk, course, g_lnav_bank_filtered);
    g_fma_roll_mode = FmaRoll::kLnav;
}

// A segment entered at the point min(length - 0.1, distance from its start to the aircraft) along it.
Segment entered(const Segment& s) {
    if (!s.valid()) return s;
    double length = gc_distance_nm(&s.u, &s.v);
    // Stopping 0.1 NM short of the end leaves the segment some length, so it still has a
    // direction. On a 10 NM segment, 4 NM from the start moves the start 4 NM; 12 NM moves it 9.9.
    double along = std::max(0.0, std::min(length - 0.1, gc_distance_nm(&s.u, &g_position)));
    Segment e = s;
    if (along > 0) e.u = gc_destination(&s.u, gc_initial_course(&s.u, &s.v), along);
    return e;
}

// The straight segment or arc to fly of a direct-to-fix leg; true when it flew an arc.
bool direct_leg(const FlightPlanLeg* leg, int32_t set, const Segment& from_to_leg, Segment* out) {
    int32_t n = std::clamp(leg->segment_count[set], 0, 6);
    const PathSegment* next = lnav_element(leg, set, g_active_segment + 1);
    // An arc is commanded here directly, and out is then left unset. The caller must return when
    // the result is true.
    if (leg == g_active_leg && next != nullptr && next->state == 5) {
        for (int i = 1; i < n; ++i) {
            const PathSegment* e = &leg->segments[set][i];
            if (e->state == 5 && is_arc(e)) {
                LatLon c{e->centre_lat, e->centre_lon};
                roll_cmd_arc(&c, e->radius, e->turn_dir, -1000);
                g_fma_roll_mode = FmaRoll::kLnav;
                return true;
            }
        }
    }
    for (int i = 1; i < n; ++i)
        if (leg->segments[set][i].state == 6) {
            *out = entered(element_segment(leg, set, i));
            return false;
        }
    *out = entered(from_to_leg);
    return false;
}

Segment course_leg(const FlightPlanLeg* leg, int32_t set, const Segment& from_to_leg) {
    StateIndex x = index_states(leg, set, 7, 10, 10, 0.25);
    Segment candidate;
    int s8 = x.at(8), s7 = x.at(7), s9 = x.at(9), s10 = x.at(10);
    if (s8 >= 0) {
        Segment c = element_segment(leg, set, s8);
        // On the active leg, state 8 is chosen while 7 or 8 is being flown. On another leg it has
        // to be nearer than the state 10 line, or state 10 has to be missing.
        bool take = leg == g_active_leg ? next_element_state(leg, set, {7, 8})
                                        : s10 < 0 || std::fabs(cross_track_from(c)) <
                                                         std::fabs(cross_track_from(element_segment(leg, set, s10)));
        if (take) candidate = c;
    }
    if (!candidate.valid() && s7 >= 0 && s9 >= 0) {
        const PathSegment* e7 = &leg->segments[set][s7];
        const PathSegment* e9 = &leg->segments[set][s9];
        // Two turns of opposite hand with no straight between them: fly the exit line of the first
        // until the second is due. The first must be longer than half the second, so 2 NM against
        // 3 NM qualifies.
        if (e7->turn_dir != e9->turn_dir && e7->length > e9->length / 2 && next_element_state(leg, set, {7}))
            candidate = probe_from(e7);
    }
    if (candidate.valid()) {
        if (s10 < 0) return candidate;
        const PathSegment* e10 = &leg->segments[set][s10];
        LatLon p = end_of(e10);
        // Stay on the candidate until the turn onto the state 10 line has to begin; after that the
        // line itself is flown.
        if (!turn_due(candidate, &p, e10->course)) return candidate;
    }
    if (s10 >= 0) return element_segment(leg, set, s10);
    if (s9 >= 0 && next_element_state(leg, set, {9})) return probe_from(&leg->segments[set][s9]);
    return from_to_leg;
}

Segment fix_leg(const FlightPlanLeg* leg, int32_t set, const Segment& from_to_leg) {
    // Follows the same plan as course_leg with states 1 to 4, but the line to be joined at the end
    // is the one from the FROM point to the leg.
    StateIndex x = index_states(leg, set, 1, 4, 4, 0);
    Segment candidate;
    int s1 = x.at(1), s2 = x.at(2), s3 = x.at(3), s4 = x.at(4);
    if (s2 >= 0 && next_element_state(leg, set, {1, 2})) candidate = element_segment(leg, set, s2);
    if (!candidate.valid() && s1 >= 0 && s3 >= 0) {
        const PathSegment* e1 = &leg->segments[set][s1];
        const PathSegment* e3 = &leg->segments[set][s3];
        if (e1->turn_dir != e3->turn_dir && e1->length > e3->length / 2 && next_element_state(leg, set, {1}))
            candidate = probe_from(e1);
    }
    if (candidate.valid() && from_to_leg.valid()) {
        double course = magnetic_course(&from_to_leg.u, &from_to_leg.v);
        if (!turn_due(candidate, &from_to_leg.v, course)) return candidate;
    }
    if (s4 >= 0) return element_segment(leg, set, s4);
    if (s3 >= 0 && next_element_state(leg, set, {3})) return probe_from(&leg->segments[set][s3]);
    // A single turn with no second one after it is left along its own exit line.
    if (s1 >= 0 && s3 < 0 && next_element_state(leg, set, {1})) return probe_from(&leg->segments[set][s1]);
    return from_to_leg;
}

// The turn element the aircraft is on, when the first leg is the one whose elements it is flying.
const PathSegment* turn_element(const FlightPlanLeg* leg, int32_t set) {
    if (leg != g_active_leg) return nullptr;
    const PathSegment* e = lnav_element(leg, set, g_active_segment + 1);
    return e != nullptr && is_arc(e) && (e->turn_dir == kTurnLeft || e->turn_dir == kTurnRight) ? e : nullptr;
}

// Flies the turn element's arc on the bank it needs at the ground speed, corrected by the distance from the
// arc and the rate at which that distance changes: the heading law through a line ahead would hold a heading
// error, and with it too little bank, for the whole turn and leave the aircraft inside the arc at its end.
void fly_turn(const PathSegment* e) {
    // Being 0.05 NM outside the arc adds 5.5 degrees of bank, and drifting outward at 0.002 NM per
    // second adds 3.4. The sum is held to 10 degrees, so the bank the radius needs stays the main
    // term.
    constexpr double kBankPerNm = 110, kBankPerNmPerSecond = 1700, kMostCorrection = 10;
    const double side = e->turn_dir == kTurnLeft ? 1 : -1;   // positive bank is left wing down
    LatLon c{e->centre_lat, e->centre_lon};
    // The floor of 100 knots keeps v away from zero, which the turn rate below divides by.
    double gs = std::max(tok(kTokGroundSpeed), 100.0);
    double v = gs * 1852 / 3600, radius_m = e->radius * 1852;
    // The bank of a coordinated turn: 210 knots on a 2 NM radius needs about 17.8 degrees.
    double needed = std::atan(v * v / (kGravity * radius_m)) * 180 / kPi;
    double off = gc_distance_nm(&g_position, &c) - e->radius;   // positive outside
    // The direction of flight on the arc. In a left turn with the centre due west, at 270, it is
    // 360; a track to the right of that is carrying the aircraft outward.
    double tangent = gc_initial_course(&g_position, &c) + 90 * side;
    double track_true = g_irs_track + sim_variation();
    double widening = side * gs / 3600 * std::sin(signed_angle(track_true - tangent) * kDegToRad);
    double correction = std::clamp(kBankPerNm * off + kBankPerNmPerSecond * widening, -kMostCorrection,
                                   kMostCorrection);
    // The roll-out starts before the arc's end by the turn made while the bank comes off, at about 4 degrees
    // per second, so that the track meets the exit course as the wings come level.
    double remaining = side * signed_angle(track_true - (e->course - e->magvar));
    // While the bank comes off at 4 degrees per second the mean turn rate is half the full one,
    // hence the 8. In the 17.8 degree case above the rate is about 1.67 degrees per second and the
    // roll-out starts 3.7 degrees before the exit course.
    double rate = kGravity * std::tan(needed * kDegToRad) / v / kDegToRad;
    double rollout = std::max(rate * needed / 8, 0.5);
    if (remaining < rollout) needed *= std::max(remaining, 0.0) / rollout;
    double limit = std::min(std::max(g_lnav_bank_filtered, 25.0), 30.0);
    // The floor at zero keeps a large negative correction from banking the aircraft out of the
    // turn.
    roll_cmd_bank(side * std::max(needed + correction, 0.0), limit);
    g_fma_roll_mode = FmaRoll::kLnav;
}

void heading_leg(const FlightPlanLeg* leg) {
    double target = leg->course - g_drift_angle;
    if (g_lnav_forced_turn) {
        double e = signed_angle(target - g_irs_heading);
        // Forces the long way round. At heading 100 with target 150 and a left turn, 010 is
        // commanded, and it keeps moving ahead of the nose until the target lies to the left; then
        // the target itself is used.
        if (leg->turn_dir == kTurnLeft && e > 1) target = g_irs_heading - 90;
        else if (leg->turn_dir == kTurnRight && e < -1) target = g_irs_heading + 90;
    }
    roll_cmd_heading_select(target, g_lnav_bank_filtered);
    g_fma_roll_mode = FmaRoll::kLnav;
}

}  // namespace

LatLon lnav_reference_point(const LatLon* u, const LatLon* v, const LatLon* position) {
    double length = gc_distance_nm(u, v);
    // Stops at nine tenths of the length, so the rest still has a direction: an aircraft 12 NM
    // from the start of a 10 NM segment gets the point at 9 NM.
    double along = std::min(gc_distance_nm(u, position), 0.9 * length);
    return along > 0 ? gc_destination(u, gc_initial_course(u, v), along) : *u;
}

int32_t lnav_route_list() { return route_list_of(g_active_route, 0); }

int32_t lnav_element_set(int32_t list) { return list >= 0 && list <= 1 && g_route_offset[list * 2] != 0 ? 1 : 0; }

LatLon lnav_leg_position(const FlightPlanLeg* leg, int32_t set) {
    if (leg == nullptr) return LatLon{kUnsetCoord, kUnsetCoord};
    return set == 1 ? LatLon{leg->offset_lat, leg->offset_lon} : LatLon{leg->lat, leg->lon};
}

const PathSegment* lnav_element(const FlightPlanLeg* leg, int32_t set, int32_t i) {
    if (leg == nullptr || set < 0 || set > 1) return nullptr;
    int32_t n = std::clamp(leg->segment_count[set], 0, 6);
    // Out-of-range indices give null, which is why callers can pass i - 1 or g_active_segment + 1
    // unchecked.
    return i >= 0 && i < n ? &leg->segments[set][i] : nullptr;
}

void lnav_hdg_sel_reversion() {
    // Adding 0.5 before truncating rounds to the nearest degree: 274.6 gives 275, and 359.7 folds
    // to 0. Selecting the present heading means that dropping out of LNAV does not start a turn.
    g_mcp_heading = static_cast<int32_t>(fold360(g_irs_heading + 0.5));
    if (g_mcp_heading >= 360) g_mcp_heading -= 360;
    trigger_key_event(key_event::kApHeadingSet, static_cast<uint32_t>(g_mcp_heading));
    g_afds_roll_armed = kRollHdgSel;
    g_fma_roll_mode = FmaRoll::kHdgSel;
}

void lnav_turn_direction_hold(const LatLon* a, const LatLon* b, int32_t direction, double limit) {
    // Each early return clears the latch, and callers read g_lnav_forced_turn afterwards: still
    // set means that a roll command has been issued and the path must not issue another.
    if (!g_lnav_forced_turn || !latlon_valid(a) || !latlon_valid(b) || direction == 0) {
        g_lnav_forced_turn = 0;
        return;
    }
    double d = fold360(gc_initial_course(a, b) + magvar_at(a));
    double g = signed_angle(d - g_irs_track);
    if (std::fabs(g) <= 10) {
        g_lnav_forced_turn = 0;
        return;
    }
    double target = d;
    if (direction == kTurnLeft) {
        // Measures the turn the demanded way round. With the course 60 degrees to the right and a
        // left turn required, 300 degrees remain, so the turn is held; once 90 or fewer remain,
        // the normal laws will turn the right way.
        double left = g > 0 ? g - 360 : g;
        if (std::fabs(left) <= 90) {
            g_lnav_forced_turn = 0;
            return;
        }
        target = g_irs_track - 90;
    } else if (direction == kTurnRight) {
        double right = g < 0 ? g + 360 : g;
        if (right <= 90) {
            g_lnav_forced_turn = 0;
            return;
        }
        target = g_irs_track + 90;
    }
    roll_cmd_heading_select(target, limit);
    g_fma_roll_mode = FmaRoll::kLnav;
}

void path_point_capture(int32_t list, int32_t set, int32_t steer) {
    bool pending = false;
    const FlightPlanLeg* leg = list == 0 || list == 1 ? g_route_heads[list] : nullptr;
    set = set == 1 ? 1 : 0;
    if (leg != nullptr && leg->segment_count[set] >= 2) {
        LatLon from = from_point(g_from_legs[list], set), at = lnav_leg_position(leg, set);
        int32_t n = std::clamp(leg->segment_count[set], 0, 6);
        // Leading arcs are skipped so that the first straight element is the line to be captured.
        int32_t i = 1;
        while (i < n && is_arc(&leg->segments[set][i])) ++i;
        if (latlon_valid(&from) && latlon_valid(&at) && i < n) {
            Segment s = element_segment(leg, set, i);
            double course = leg->segments[set][i].course;
            if (s.valid()) {
                LatLon x = course_intersection(&s.u, course, &g_position, g_irs_track);
                if (latlon_valid(&x)) {
                    double change = turn_angle(g_irs_track, course, 0);
                    double d = gc_distance_nm(&g_position, &x);
                    // The capture stays pending while more than 0.25 NM of anticipation is left,
                    // counting the 0.15 allowance and the 0.1 margin.
                    pending = turn_anticipation_distance(d, change, tok(kTokAltitude), ground_speed_500(), 0) - 0.15 > 0.1;
                } else {
                    // With no crossing ahead the track gives no turn point, so the distance from
                    // the path decides instead.
                    pending = std::fabs(g_xtk_error) > 0.5;
                }
                if (steer) {
                    // Approaches the line at a right angle from whichever side the aircraft is on,
                    // with drift taken off to turn a track into a heading.
                    roll_cmd_heading_select(course - g_drift_angle + (g_xtk_error > 0 ? -90 : 90), g_lnav_bank_filtered);
                    g_fma_roll_mode = FmaRoll::kLnav;
                }
            }
        }
    }
    // pending starts out false, so a missing leg, invalid points or a path without a straight
    // element ends the capture.
    g_lnav_capture_pending = pending ? 1 : 0;
}

void lnav_path_steering(int32_t side) {
    side = side == 1 ? 1 : 0;
    if (g_radio_altitude[side] < 50 && g_flight_phase == FlightPhase::Preflight) {
        aileron_cmd(0);
        g_fma_roll_mode = FmaRoll::kNone;
        return;
    }
    int32_t list = lnav_route_list();
    int32_t set = lnav_element_set(list);
    const FlightPlanLeg* leg = list >= 0 ? g_route_heads[list] : nullptr;
    const FlightPlanLeg* from = list >= 0 ? g_from_legs[list] : nullptr;
    if (set == 1 && from != nullptr) {
        LatLon fo = lnav_leg_position(from, 1), lo = lnav_leg_position(leg, 1);
        if (latlon_valid(&fo) && !latlon_valid(&lo)) {
            fmc_offset_end(list, (list == 0 ? g_rte1_mod_pending : g_rte2_mod_pending) != 0);
            // The offset has run out on this leg, so the rest of this call already works with the
            // plain path. The position has to be looked up after this point.
            set = 0;
        }
    }
    LatLon at = lnav_leg_position(leg, set);
    if (leg == nullptr || !latlon_valid(&at)) {
        lnav_hdg_sel_reversion();
        // The message is for a leg that lacks a position; an empty route reverts to heading select
        // without it.
        if (leg != nullptr) {
            scratchpad_message_add(0, 0, "DISCONTINUITY");
            scratchpad_message_add(1, 0, "DISCONTINUITY");
        }
        g_lnav_capture_pending = 0;
        return;
    }
    if (g_lnav_capture_pending) {
        path_point_capture(list, set, 1);
        return;
    }
    if (leg->condition_point) {
        if (leg->condition == LabelKind::kVector) {
            heading_leg(leg);
            return;
        }
        // Conditional legs marked 1 go on to the path code below. Other values return here with no
        // new command.
        if (leg->condition_point != 1) return;
    }
    if (leg->type == LegType::kHold && leg->hold != nullptr) {
        lnav_leg_transition_steer(leg, 0, tok(kTokAltitude), tok(kTokGroundSpeed), 1);
        return;
    }
    Segment from_to_leg{from_point(from, set), at};
    Segment s;
    switch (leg->leg_type) {
    case LegClass::kCourse:
        // A true result means that the arc has already been commanded and s was not filled in.
        if (direct_leg(leg, set, from_to_leg, &s)) return;
        break;
    case LegClass::kCourseToFix:
        if (const PathSegment* turn = turn_element(leg, set)) {
            fly_turn(turn);
            return;
        }
        s = course_leg(leg, set, from_to_leg);
        break;
    case LegClass::kDmeArc:
    case LegClass::kRadiusToFix: {
        LatLon c{leg->center_lat, leg->center_lon};
        if (!latlon_valid(&c)) c = LatLon{leg->work_lat, leg->work_lon};
        // A DME arc ends on its stated radial. The other kind ends at the leg's position,
        // expressed as the magnetic course to it from the centre.
        double end = leg->leg_type == LegClass::kDmeArc ? leg->radial : magnetic_course(&c, &at);
        if (latlon_valid(&c) && leg->dist > 0) {
            roll_cmd_arc(&c, leg->dist, leg->turn_dir, end);
            g_fma_roll_mode = FmaRoll::kLnav;
            return;
        }
        s = from_to_leg;
        break;
    }
    default:
        // The forced turn comes before the path elements here, since the line it turns to is known
        // already. The course classes have to choose their segment first and make the same check
        // further down.
        lnav_turn_direction_hold(&from_to_leg.u, &from_to_leg.v, leg->turn_dir, g_lnav_bank_filtered);
        if (g_lnav_forced_turn) return;
        if (const PathSegment* turn = turn_element(leg, set)) {
            fly_turn(turn);
            return;
        }
        s = fix_leg(leg, set, from_to_leg);
        break;
    }
    if (!s.valid()) {
        lnav_hdg_sel_reversion();
        return;
    }
    if (leg->leg_type == LegClass::kCourse || leg->leg_type == LegClass::kCourseToFix) {
        lnav_turn_direction_hold(&s.u, &s.v, leg->turn_dir, g_lnav_bank_filtered);
        if (g_lnav_forced_turn) return;
    }
    fly_segment(s);
}

double lnav_bank_command() {
    int32_t list = lnav_route_list();
    const LatLon here = g_position;
    // 25 is the neutral answer wherever the arc cannot be judged: outside LNAV, on an offset path,
    // on a straight element or with implausible turn data.
    if (g_afds_roll_mode != kRollLnav || g_active_leg == nullptr || !latlon_valid(&here) || list < 0) return 25;
    int32_t set = lnav_element_set(list);
    if (set == 1) return 25;
    const PathSegment* arc = lnav_element(g_active_leg, set, g_active_segment + 1);
    if (arc == nullptr || !is_arc(arc)) return 25;
    double r = std::fabs(tok(kTokTurnRate) * kTurnRateUnit), gs = tok(kTokGroundSpeed);
    // Written as a negated test so that a value that is not a number is rejected as well.
    if (!(r > 0.5 && gs > 100)) return 25;
    // Radius of the circle now being flown: at 3 degrees per second and 180 knots a full circle
    // takes 120 seconds and covers 6 NM, a radius of about 0.95 NM.
    double radius = 360 / r * (gs / 3600) / (2 * kPi);
    if (!(radius > 0.25 && radius < 25)) return 25;
    bool right = arc->turn_dir == kTurnRight;
    double track_true = g_irs_track + sim_variation();
    LatLon c = gc_destination(&here, fold360(track_true + (right ? 90 : -90)), radius);
    LatLon arc_c{arc->centre_lat, arc->centre_lon}, arc_end = end_of(arc);
    double exit_true = fold360(arc->course - arc->magvar);
    // Where the present turn would finish: the point on its own circle at the same bearing from
    // the centre as the planned arc's end.
    LatLon predicted = gc_destination(&c, gc_initial_course(&arc_c, &arc_end), radius);
    // The predicted exit error: the cross-track of where this turn ends from the arc's exit line.
    double d13 = gc_distance_nm(&arc_end, &predicted) / 3440.065;
    double t = (gc_initial_course(&arc_end, &predicted) - exit_true) * kDegToRad;
    double x = std::asin(std::clamp(std::sin(d13) * std::sin(t), -1.0, 1.0)) * 3440.065;
    double wind = tok(kTokWindSpeed);
    if (wind > 2.5) {
        double remaining = signed_angle(arc->course - g_irs_track);
        double angle = (tok(kTokWindDirection) - exit_true) * kDegToRad;
        // Adds the wind drift over the rest of the turn, timed at 3 degrees per second. With 90
        // degrees left and 36 knots square from the right of the exit course, that is 30 seconds
        // and 0.3 NM to the left.
        x += std::fabs(remaining) / 3 * (std::sin(angle) * wind / -3600);
    }
    double e = std::clamp(std::clamp(x, -0.5, 0.5) / arc->radius, -0.15, 0.15);
    double t1 = 10 * e / 0.15;
    // A positive error lies to the right of the exit line, which is the outside of a left turn and
    // calls for more bank. In a right turn it is the inside, so the sign flips.
    if (right) t1 = -t1;
    double k = std::clamp(4 * g_xtk_error, -0.25, 0.25);
    // Being outside the path weighs twice as much as being inside: at the limit of k it adds 1.25
    // degrees, against 0.625 taken off.
    double t2 = !right ? (k >= 0 ? 5 * k : 2.5 * k) : (k >= 0 ? -2.5 * k : -5 * k);
    double t3 = 0;
    LatLon side_far = gc_destination(&here, fold360(track_true + (right ? 90 : -90)), 50.0);
    double radial = gc_initial_course(&arc_c, &arc_end);
    LatLon radial_far = gc_destination(&arc_c, radial, arc->radius * 3 + 10);
    LatLon p = course_intersection(&here, fold360(magnetic_course(&here, &side_far)), &arc_c,
                                   magnetic_course(&arc_c, &radial_far));
    if (latlon_valid(&p)) {
        double q = gc_distance_nm(&p, &arc_end) / arc->radius;
        if (q <= 1.5) {
            q = std::max(q, 0.7);
            // The ratio runs from 5 degrees more bank at 0.7, through none at 1, to 5 degrees less
            // at 1.5. Beyond 1.5 the crossing is ignored.
            t3 = q >= 1 ? -5 * 2 * (q - 1) : 5 - 5 * (q - 0.7) / 0.3;
        }
    }
    return std::clamp(25 + t1 + t2 + t3, 10.0, 32.0);
}
