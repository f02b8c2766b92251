/*
 * Flies a holding pattern: works out how the aircraft joins it, follows it round and lets go of it
 * once an exit is armed. Each call rebuilds the racetrack from the leg's path elements, so what
 * lasts between calls is the phase and the three hold flag words. lnav_leg_transition_steer works
 * on that state in two modes: mode 0 classifies the entry and moves the phase on without steering,
 * while mode 1 issues the roll commands and also ends some entry stages itself. A parallel or
 * teardrop entry is worked off first; after it the outbound and inbound sides alternate.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/course_laws.h"
#include "autoflight/lnav.h"
#include "autoflight/roll_laws.h"
#include "base/numeric.h"
#include "fmc/path/transition_geometry.h"
#include "fmc/path/turn_anticipation.h"
#include "fmc/route/route_list.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"

namespace {

constexpr double kDegToRad = 0.017453292519943295;
enum HoldState { kTurnOut = 18, kOutbound = 19, kTurnIn = 20, kInbound = 21 };
enum EntryKind { kDirect = 0, kParallel = 1, kTeardrop = 2 };

double fold360(double d) { return std::isfinite(d) ? normalise_angle_360(d) : 0.0; }
// Added to a magnetic angle to make it true and subtracted to go back. The values from magvar_at
// are applied with the opposite sign, so the two must not be swapped.
double sim_variation() { return tok(kTokHeading); }
double track_true() { return g_irs_track + sim_variation(); }

struct Piece {
    const PathSegment* e = nullptr;
    LatLon start{kUnsetCoord, kUnsetCoord}, end{kUnsetCoord, kUnsetCoord};
    bool ok() const { return e != nullptr && latlon_valid(&start) && latlon_valid(&end); }
    double course_true() const { return gc_initial_course(&start, &end); }
    // Reads e without a null check, so ok() has to be tested first, as nearest_state does.
    bool is_turn() const {
        LatLon c{e->centre_lat, e->centre_lon};
        return latlon_valid(&c) && e->radius > 0;
    }
};

// Indexed by path state, not by position: r[kTurnOut] is piece[0] and r[kInbound] is piece[3].
struct Racetrack {
    Piece piece[4];   // by state 18..21
    LatLon fix{kUnsetCoord, kUnsetCoord};
    double radius = 0;
    const Piece& operator[](int state) const { return piece[state - kTurnOut]; }
};

Racetrack racetrack_of(const FlightPlanLeg* leg, int32_t set) {
    Racetrack r;
    r.fix = lnav_leg_position(leg, set);
    int32_t n = std::clamp(leg->segment_count[set], 0, 6);
    // An element stores just its end point, so its start is the end of the element before it. That
    // is why the loop begins at 1. If a state occurs twice, the later element wins.
    for (int i = 1; i < n; ++i) {
        const PathSegment* e = lnav_element(leg, set, i);
        const PathSegment* before = lnav_element(leg, set, i - 1);
        if (e == nullptr || before == nullptr || e->state < kTurnOut || e->state > kInbound) continue;
        Piece& p = r.piece[e->state - kTurnOut];
        p.e = e;
        p.start = LatLon{before->lat, before->lon};
        p.end = LatLon{e->lat, e->lon};
    }
    // Without a turn-out piece the radius stays 0, which the completeness test in
    // lnav_leg_transition_steer rejects.
    if (r[kTurnOut].e) r.radius = r[kTurnOut].e->radius;
    return r;
}

double along(const Piece& p) { return gc_along_track(&p.start, &p.end, &g_position); }
bool reached(const Racetrack& r, const Piece& p) {
    // The margin grows with the turn radius: at 1.5 NM the piece counts as reached 0.138 NM before
    // its end. Positions beyond the end also pass, because the remainder is then negative.
    return p.ok() && gc_distance_nm(&p.start, &p.end) - along(p) < 0.092 * r.radius;
}

double cross_track(const Piece& p) {
    // Dividing by 3440.065 turns NM into radians on the sphere. The result is positive to the
    // right of the course, and the clamp keeps rounding from pushing asin outside its domain.
    double d13 = gc_distance_nm(&p.start, &g_position) / 3440.065;
    double t = (gc_initial_course(&p.start, &g_position) - p.course_true()) * kDegToRad;
    return std::asin(std::clamp(std::sin(d13) * std::sin(t), -1.0, 1.0)) * 3440.065;
}

// The element the aircraft is on: the one containing it with the smallest cross-track; 0 none.
int nearest_state(const Racetrack& r) {
    int best = 0;
    double smallest = 1e9;
    for (int s = kTurnOut; s <= kInbound; ++s) {
        const Piece& p = r[s];
        if (!p.ok()) continue;
        double x;
        if (p.is_turn()) {
            LatLon c{p.e->centre_lat, p.e->centre_lon}, at;
            double distance = 0, offset = 0;
            if (!arc_abeam_point(&c, &p.start, &p.end, p.e->turn_dir, &g_position, &distance, &offset, &at)) continue;
            x = std::fabs(offset);
        } else {
            double a = along(p);
            // A straight piece competes only while the aircraft is abeam it, with 0.02 NM of slack
            // at each end; otherwise its extended line could win over the turn really being flown.
            if (a < -0.02 || a > gc_distance_nm(&p.start, &p.end) + 0.02) continue;
            x = std::fabs(cross_track(p));
        }
        if (x < smallest) smallest = x, best = s;
    }
    return best;
}

struct Steer {
    bool right;
    double limit;
    void heading_true(double course) const { roll_cmd_heading_select(fold360(course - sim_variation()), limit); }
    // Pointing away from the element: turn back by track + 90 in a right-hand hold, - 90 in a left-hand one;
    // the parallel entry turns the other way, back across to the inbound course.
    void away_turn(bool with_the_hold) const {
        // The equality serves both hands: a right-hand hold turning with itself and a left-hand
        // hold turning against itself both give +90. Since the target is taken from the present
        // track on each call, it stays 90 degrees ahead until the caller stops asking.
        double turn = right == with_the_hold ? 90 : -90;
        roll_cmd_heading_select(g_irs_track + turn, limit);
    }
    void intercept(const Piece& p) const {
        double course = fold360(p.course_true() - sim_variation());
        roll_cmd_intercept(&p.start, &p.end, cross_track(p), course, limit);
    }
};

// A positive cosine means within 90 degrees of the course, and needs no wrap handling: track 350
// against course 010 differs by 340, whose cosine is positive.
bool pointing_along(const Piece& p) { return std::cos((track_true() - p.course_true()) * kDegToRad) > 0; }
LatLon two_thirds(const Piece& p) { return gc_destination(&p.start, p.course_true(), gc_distance_nm(&p.start, &p.end) * 2 / 3); }

// The turn anticipation left to the point with the turn from the course to it onto the element's course.
double anticipation_to(const LatLon* point, const Piece& p, double altitude, double speed) {
    // The callers keep flying to the point while the result is zero or more, and take a negative
    // one as the moment to turn.
    double to_point = gc_initial_course(&g_position, point);
    double change = turn_angle(to_point, p.course_true(), 0);
    return turn_anticipation_distance(gc_distance_nm(&g_position, point), change, altitude, speed, 0);
}

void leave_hold() {
    // With the exit armed, lnav_sequence_leg passes over its stay-in-the-hold branch and moves the
    // route on.
    if (g_hold_exit_armed[0]) lnav_sequence_leg();
}

}  // namespace

// The entry kind of an aircraft on the true bearing from the fix (b), flying toward it or away, for the
// inbound course and hand of the hold; sets the hold's state words.
void lnav_hold_classify_entry(double inbound, bool right, bool toward, double b) {
    double h = toward ? inbound : inbound + 180;
    auto inside = [&](double a, double w) { return heading_in_turn(fold360(a), w, fold360(b)); };
    g_lnav_hold_flag_a = g_lnav_hold_flag_c = 0;
    // For a right-hand hold with inbound course 090, flown toward, the sector start and width are
    // 90 and 105 here and 15 and 75 for the teardrop below. A left-hand hold mirrors them.
    // Parallel is tested first, so it takes a bearing that both would accept.
    if (inside(right ? h : h - 105, 105)) {
        g_lnav_hold_flag_b = kParallel;
        g_lnav_hold_flag_a = 1;
        g_lnav_hold_phase = LnavHoldPhase::kOutboundSide;
        return;
    }
    double r0 = right ? (toward ? inbound - 75 : inbound + 105) : (toward ? inbound : inbound + 180);
    if (inside(r0, 75)) {
        g_lnav_hold_flag_b = kTeardrop;
        g_lnav_hold_flag_c = 1;
        g_lnav_hold_phase = LnavHoldPhase::kOutboundSide;
        return;
    }
    g_lnav_hold_flag_b = kDirect;
    g_lnav_hold_phase = toward ? LnavHoldPhase::kInboundSide : LnavHoldPhase::kOutboundSide;
}

void lnav_leg_transition_steer(const FlightPlanLeg* leg, int32_t reclassify, double altitude, double speed, int32_t mode) {
    if (leg == nullptr || leg->type != LegType::kHold || leg->hold == nullptr) return;
    int32_t list = lnav_route_list();
    int32_t set = lnav_element_set(list);
    Racetrack r = racetrack_of(leg, set);
    bool right = leg->hold->dir[0] == 'R';
    // The 25 is a filler for mode 0, which issues no roll command.
    Steer steer{right, mode == 1 ? g_lnav_bank_filtered : 25.0};
    bool complete = latlon_valid(&r.fix) && r.radius > 0 && r[kTurnOut].ok() && r[kOutbound].ok() &&
                    r[kTurnIn].ok() && r[kInbound].ok();
    // All four pieces are needed. Without them mode 1 falls back to the present heading, and mode
    // 0 leaves the phase and flags as they were.
    if (!complete) {
        if (mode == 1) lnav_hdg_sel_reversion();
        return;
    }
    if (mode == 1) g_fma_roll_mode = FmaRoll::kLnav;
    int nearest = nearest_state(r);
    // Sequencing resets the phase to unclassified, so a newly reached hold is classified on its
    // first mode 0 pass. A reclassify value of 1 repeats this for a hold that stays in front.
    if (mode == 0 && (g_lnav_hold_phase == LnavHoldPhase::kUnclassified || reclassify == 1)) {
        double to_fix = gc_initial_course(&g_position, &r.fix);
        bool toward = std::cos((track_true() - to_fix) * kDegToRad) > 0;
        lnav_hold_classify_entry(leg->hold->inbound_crs, right, toward, gc_initial_course(&r.fix, &g_position));
    }
    const Piece& outbound = r[kOutbound];
    const Piece& inbound = r[kInbound];
    if (g_lnav_hold_flag_b == kParallel) {
        if (g_lnav_hold_flag_a == 1) {
            if (mode == 1) {
                steer.heading_true(gc_initial_course(&r.fix, &inbound.start));
            } else {
                // The outbound run is measured from the fix toward the start of the inbound leg.
                // With a 4 NM inbound leg and a 1.5 NM radius it ends after 3.862 NM, or earlier
                // if the turn in is the nearest piece.
                Piece line{inbound.e, r.fix, inbound.start};
                double length = gc_distance_nm(&inbound.start, &inbound.end);
                if (along(line) >= length - 0.092 * r.radius || nearest == kTurnIn) g_lnav_hold_flag_a = 2;
            }
            return;
        }
        if (mode == 1) {
            if (!pointing_along(inbound)) {
                steer.away_turn(false);   // the parallel entry
                return;
            }
            LatLon aim = two_thirds(inbound);
            if (anticipation_to(&aim, inbound, altitude, speed) >= 0) {
                steer.heading_true(gc_initial_course(&g_position, &aim));
                return;
            }
            steer.intercept(inbound);
            // Clearing the entry kind makes the next call treat the hold as established.
            // leave_hold comes last because it can replace the leg that these pieces point into.
            g_lnav_hold_flag_a = g_lnav_hold_flag_b = 0;
            g_lnav_hold_phase = LnavHoldPhase::kInboundSide;
            leave_hold();
        } else if (reached(r, inbound) || nearest == kTurnOut) {
            g_lnav_hold_flag_a = g_lnav_hold_flag_b = 0;
            g_lnav_hold_phase = LnavHoldPhase::kOutboundSide;
            leave_hold();
        }
        return;
    }
    if (g_lnav_hold_flag_b == kTeardrop) {
        if (mode == 0) {
            if (reached(r, inbound) || nearest == kTurnOut) {
                g_lnav_hold_flag_c = 0;
                g_lnav_hold_flag_b = kDirect;
                g_lnav_hold_phase = LnavHoldPhase::kOutboundSide;
                leave_hold();
            }
            return;
        }
        if (g_lnav_hold_flag_c == 1) {
            LatLon aim = two_thirds(outbound);
            if (anticipation_to(&aim, outbound, altitude, speed) >= 0) {
                steer.heading_true(gc_initial_course(&g_position, &aim));
                return;
            }
            // Latches the change from the outbound aim point to the inbound one, so a later call
            // cannot return to the first. Control falls through and steers for the inbound leg in
            // this same call.
            g_lnav_hold_flag_c = 2;
        }
        LatLon aim = two_thirds(inbound);
        if (!pointing_along(inbound)) {
            steer.away_turn(true);
        } else if (anticipation_to(&aim, inbound, altitude, speed) >= 0) {
            steer.heading_true(gc_initial_course(&g_position, &aim));
        } else {
            steer.intercept(inbound);
        }
        return;
    }
    // Established on one side of the racetrack.
    if (g_lnav_hold_phase == LnavHoldPhase::kOutboundSide || g_lnav_hold_phase == LnavHoldPhase::kInboundSide) {
        const Piece& side = g_lnav_hold_phase == LnavHoldPhase::kOutboundSide ? outbound : inbound;
        if (mode == 1) {
            // The turns at the ends are not flown as arcs: the aircraft turns with the hold until
            // it points along the new side, then intercepts it. The turn pieces help to locate it.
            if (pointing_along(side))
                steer.intercept(side);
            else
                steer.away_turn(true);
            return;
        }
        if (g_lnav_hold_phase == LnavHoldPhase::kOutboundSide) {
            if (reached(r, outbound) || nearest == kTurnIn) g_lnav_hold_phase = LnavHoldPhase::kInboundSide;
            return;
        }
        // With the exit armed, the phase stays inbound and the transition to the next leg decides
        // when to leave; no further circuit is begun.
        if (g_hold_exit_armed[0]) {
            const FlightPlanLeg* prev = leg->prev != nullptr ? leg->prev : g_from_legs[list];
            double remaining = 0;
            int32_t reason = 0;
            LatLon here = g_position;
            if (leg_transition_geometry(set, list, prev, leg, leg->next, g_irs_track, magvar_at(&here), here, altitude,
                                        speed, &remaining, LatLon{kUnsetCoord, kUnsetCoord}, &reason, 1))
                lnav_sequence_leg();
            return;
        }
        if (reached(r, inbound) || nearest == kTurnOut) g_lnav_hold_phase = LnavHoldPhase::kOutboundSide;
        return;
    }
    // Reached in mode 1 before mode 0 has chosen a side: head for the fix meanwhile.
    if (mode == 1) steer.heading_true(gc_initial_course(&g_position, &r.fix));
}
