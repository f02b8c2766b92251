/*
 * Builds procedure legs in three passes over a list of procedures, each a chain of legs reached
 * through the next_proc link of its first leg. The first pass checks each leg by its path
 * terminator, sets its class, label and no_fix flag, and unlinks the legs that fail. The second
 * walks each chain again with a running reference point and altitude, and works out where legs
 * without a fix end. The last drops unpositioned, repeated and redundant legs and marks
 * missed-approach points. The passes rely on that order, because positioning switches on the flags
 * and label kinds set by the checks. The navaid and runway tables are only read here.
 */
#include "navdb/procedure_builder.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fmc/core/fmc_values.h"
#include "fmc/route/route_records.h"
#include "base/numeric.h"
#include "navdb/magnetic_courses.h"
#include "sim/magvar.h"
#include "navdb/nav_tables.h"
#include "navdb/num_conv.h"
#include "navdb/procedure_labels.h"
#include "base/units.h"

namespace {

// A null leg gives false, so callers can pass a next_leg or prev_leg without testing it first.
bool pt_is(const ProcedureLeg* leg, const char* pt) { return leg && std::strcmp(leg->path_terminator, pt) == 0; }

// Both 0 and 360 pass as north. The -1 that several checks store for "no course" fails.
bool course_ok(const ProcedureLeg* leg) { return leg->course >= 0.0 && leg->course <= 360.0; }

// Narrower than departure_kind: the transitions 1, 11 and 21 are left out, so the relief for an
// unpositioned first leg and the runway-leg clean-up do not reach them.
bool sid_kind(int32_t kind) { return kind == 0 || kind == 10 || kind == 20; }

// SIDs and SID transitions of every group (0, 1, 10, 11, 20, 21).
bool departure_kind(int32_t kind) { return kind % 10 <= 1; }


// Corrects by one full turn, which is enough for the difference of two courses within 0 to 360.
// From 350 to 010 the difference is -340, which becomes +20, a right turn.
double wrap_180(double a) {
    if (a > 180.0) return a - 360.0;
    if (a < -180.0) return a + 360.0;
    return a;
}

// The variation is added to true to get magnetic, so a positive value makes the magnetic course
// the larger: true 090 with a variation of 5 is magnetic 095. It is taken at the given point, so
// pass the point where the course applies.
double to_true(double magnetic, const LatLon* at) { return magnetic - magvar_at(at); }
double to_magnetic(double true_course, const LatLon* at) { return true_course + magvar_at(at); }

// For legs that end at a fix. Values left from the file would otherwise be taken for a label, and
// distance_since_altitude would stop at a stale altitude label.
void unset_label_fields(ProcedureLeg* leg) {
    leg->label_kind = LabelKind::kNone;
    leg->label_altitude = 0;
    leg->radial = 0;
    leg->distance = 0.0;
    leg->intercept_course = 0;
}

// A turn of less than 10 degrees against the leg's turn direction cannot be flown.
bool turns_against(const ProcedureLeg* leg, const ProcedureLeg* prev, double* delta) {
    // With no leg before it, or with the turn left to the shorter way, there is no coded direction
    // to contradict.
    if (!prev || leg->turn_direction == kTurnShortest) return false;
    // Positive is a right turn. A previous course of 350 and a leg course of 005 give -345,
    // wrapped to +15, which contradicts a coded left turn.
    double d = wrap_180(leg->course - prev->course);
    if (delta) *delta = d;
    return (d > 0.0 && leg->turn_direction == kTurnLeft) || (d <= 0.0 && leg->turn_direction == kTurnRight);
}

// The previous leg is a parameter because a split FD must be tested against a leg other than its
// own prev_leg. A contradiction of 10 degrees or more passes, as the long way round: +15 coded
// left is a turn of 345 degrees.
bool bad_turn_from(const ProcedureLeg* leg, const ProcedureLeg* prev) {
    double d = 0.0;
    return turns_against(leg, prev, &d) && std::fabs(d) < 10.0;
}

bool bad_turn(const ProcedureLeg* leg) { return bad_turn_from(leg, leg->prev_leg); }

// The altitude a climb leg is labelled with, from its constraint; -1000 when it has none.
int32_t label_altitude_of(const ProcedureLeg* leg) {
    // The result doubles as a validity test: the checks of climb legs drop a leg that gets -1000,
    // so no real constraint may use that value.
    switch (leg->alt_type) {
    case AltitudeConstraint::kAtOrBelow:
    case AltitudeConstraint::kAt: return leg->alt_upper;
    case AltitudeConstraint::kAtOrAbove: return leg->alt_lower;
    // A lower limit below -999 counts as absent, and the upper limit of the window then stands in
    // for it.
    case AltitudeConstraint::kWindow: return leg->alt_lower >= -999 ? leg->alt_lower : leg->alt_upper;
    default: return -1000;
    }
}

// The point of the course line from `from` (200 NM long) at `distance` from the navaid.
LatLon course_at_distance(const LatLon* from, double magnetic_course, const LatLon* navaid, double distance) {
    LatLon end = gc_destination(from, to_true(magnetic_course, from), 200.0);
    return course_circle_intersection(from, &end, navaid, distance);
}

void copy_navaid(ProcedureLeg* leg, int32_t i) {
    // A negative index means the label search named no navaid, and the leg keeps the navaid data
    // it already has.
    if (i < 0) return;
    std::snprintf(leg->navaid_ident, sizeof leg->navaid_ident, "%s", g_navaids[i].ident);
    std::snprintf(leg->navaid_freq, sizeof leg->navaid_freq, "%s", g_navaids[i].freq);
    leg->navaid_position = g_navaids[i].position;
}

// Carried from leg to leg during the checks. The reference starts at the route runway and moves to
// the position of each accepted leg that has one, and the label search measures from it. The name
// counter restarts at 1 for each procedure.
struct LegCheckState {
    int32_t kind;
    LatLon reference;
    int32_t name_counter;
};

void generated_name(ProcedureLeg* leg, LegCheckState* p) {
    // A name from the file is kept and uses up no number, so generated names run WPT01, WPT02 and
    // on without gaps, with WPT10 after WPT09.
    if (leg->fix_ident[0]) return;
    std::snprintf(leg->fix_ident, sizeof leg->fix_ident, p->name_counter < 10 ? "WPT0%d" : "WPT%d", p->name_counter);
    ++p->name_counter;
}

// A first leg of a SID may come without position; everywhere else a leg must have one.
bool position_formed(const ProcedureLeg* leg, int32_t kind) {
    return latlon_valid(&leg->position) || (!leg->prev_leg && sid_kind(kind));
}

// No name is generated for a hold: one without a fix name fails, as does one without a turn
// direction, a position or a course.
bool check_hold(ProcedureLeg* leg, LegCheckState*) {
    leg->leg_class = LegClass::kHold;
    leg->no_fix = 0;
    unset_label_fields(leg);
    return leg->turn_direction != 0 && latlon_valid(&leg->position) && leg->course >= 0.0 && leg->fix_ident[0];
}

bool check_manual(ProcedureLeg* leg, LegCheckState*) {
    leg->leg_class = LegClass::kCourse;
    // The leg has no end point of its own. With no_fix set and a vector label, build_vector_leg
    // gives it a point ahead of the reference in the second pass.
    leg->position = kUnsetPosition;
    leg->no_fix = 1;
    leg->label_kind = LabelKind::kVector;
    // The next leg has not been checked yet, so this is its course as read, before its own check
    // can replace it with -1.
    if (leg->next_leg) leg->next_course = saturate_to_i32(leg->next_leg->course);
    return course_ok(leg) && !bad_turn(leg);
}

// The end of a climb depends on where it starts, so the name and position are cleared here and
// build_altitude_leg computes the point later. Without a constraint there is no altitude to climb
// to and the leg fails.
bool check_to_altitude(ProcedureLeg* leg, LegCheckState*) {
    leg->fix_ident[0] = 0;
    leg->overfly = 1;
    leg->leg_class = LegClass::kCourse;
    leg->position = kUnsetPosition;
    leg->no_fix = 1;
    leg->label_kind = LabelKind::kAltitude;
    leg->label_altitude = label_altitude_of(leg);
    return course_ok(leg) && leg->label_altitude != -1000 && !bad_turn(leg);
}

// The DME distance is kept on every such leg, so that its label shows the distance rather than a radial.
// After a leg without fix (a climb, a leg from a fix to an altitude) the position stays as read.
bool check_to_distance(ProcedureLeg* leg, LegCheckState* p) {
    const ProcedureLeg* prev = leg->prev_leg;
    // The leg's own distance wins and the navaid's fills in: a leg distance of 0 with a navaid
    // distance of 12 gives 12.
    leg->distance = leg->leg_distance > 0.0 ? leg->leg_distance : leg->navaid_distance;
    if (prev && !prev->no_fix && latlon_valid(&prev->position)) {
        leg->label_kind = LabelKind::kNavaid;
        int32_t i = -1;
        procedure_leg_label(leg, &p->reference, &i);
        copy_navaid(leg, i);
        double c = leg->navaid_bearing >= 0 ? leg->navaid_bearing : leg->course;
        leg->position = gc_destination(&prev->position, to_true(c, &leg->navaid_position), leg->navaid_distance);
    } else if (!prev) {
        leg->fix_ident[0] = 0;
        // On a first leg the position as read is the start of the course line, and it is replaced
        // by the point where that line meets the DME circle. If an input is missing it becomes
        // unset, which position_formed accepts for a SID alone.
        bool can = leg->course >= 0.0 && leg->navaid_distance > 0.0 && latlon_valid(&leg->position) &&
                   latlon_valid(&leg->navaid_position);
        leg->position = can ? course_at_distance(&leg->position, leg->course, &leg->navaid_position, leg->navaid_distance)
                            : kUnsetPosition;
    }
    leg->overfly = 1;
    leg->leg_class = LegClass::kCourse;
    leg->no_fix = 1;
    leg->label_kind = LabelKind::kNavaid;
    return course_ok(leg) && (leg->leg_distance > 0.0 || leg->navaid_distance > 0.0) && leg->navaid_ident[0] &&
           position_formed(leg, p->kind) && !bad_turn(leg);
}

// The course of the leg after an intercept: an IF followed by a TF gives the course between their fixes.
int32_t next_leg_course(const ProcedureLeg* next) {
    // Needs a non-null next leg, which check_intercept has tested. Both legs still carry the
    // terminators and positions as read, because the checks run front to back.
    const ProcedureLeg* after = next->next_leg;
    if (pt_is(next, "IF") && pt_is(after, "TF")) {
        double c = gc_initial_course(&next->position, &after->position);
        return saturate_to_i32(to_magnetic(c, &next->position));
    }
    return saturate_to_i32(next->course);
}

bool check_intercept_before_fa(ProcedureLeg* leg) {
    ProcedureLeg* fa = leg->next_leg;
    if (leg->prev_leg) {
        // The FA's own check, which runs after this one, moves its fix from position to
        // course_from_fix. Both places are therefore looked at, the moved one first.
        const LatLon* fix = latlon_valid(&fa->course_from_fix) ? &fa->course_from_fix : &fa->position;
        leg->position = course_intersection(&leg->prev_leg->position, leg->course, fix, fa->course);
        leg->overfly = 0;
        leg->label_kind = LabelKind::kIntercept;
        leg->intercept_course = saturate_to_i32(std::round(fa->course));
        return course_ok(leg);
    }
    // Without a leg before it there is no start point for an intersection. The leg is then treated
    // as a climb and must have an altitude constraint.
    leg->overfly = 1;
    leg->label_kind = LabelKind::kAltitude;
    leg->label_altitude = label_altitude_of(leg);
    return course_ok(leg) && leg->label_altitude != -1000;
}

bool check_intercept(ProcedureLeg* leg, LegCheckState*) {
    leg->fix_ident[0] = 0;
    leg->leg_class = LegClass::kCourse;
    leg->no_fix = 1;
    leg->position = kUnsetPosition;
    ProcedureLeg* next = leg->next_leg;
    if (!course_ok(leg) || !next) return false;
    // This case leaves before the turn test below, so an intercept ahead of an FA is not dropped
    // for its turn direction.
    if (pt_is(next, "FA")) return check_intercept_before_fa(leg);
    if (bad_turn(leg)) return false;
    // An intercept of a DME arc ends at the arc's distance from the arc's navaid. It is labelled
    // as a navaid leg so that build_navaid_leg computes the crossing.
    if (pt_is(next, "AF")) {
        leg->label_kind = LabelKind::kNavaid;
        leg->distance = next->navaid_distance;
        if (!leg->navaid_ident[0]) {
            std::memcpy(leg->navaid_ident, next->navaid_ident, sizeof leg->navaid_ident);
            std::memcpy(leg->navaid_freq, next->navaid_freq, sizeof leg->navaid_freq);
            leg->navaid_position = next->navaid_position;
        }
        // A latitude of exactly 0 counts as a navaid without position.
        if (!next->navaid_ident[0] || next->navaid_distance <= 0.0 || next->navaid_position.lat == 0.0) return false;
        const ProcedureLeg* prev = leg->prev_leg;
        // Drops the intercept when the leg before it already ends within 5 NM of the arc. With a
        // 10 NM arc, a previous leg 14 NM from the navaid is 4 NM off and the intercept goes; at
        // 16 NM it stays.
        if (prev && std::fabs(gc_distance_nm(&prev->position, &next->navaid_position) - next->navaid_distance) < 5.0)
            return false;
        return leg->navaid_ident[0] != 0;
    }
    leg->label_kind = LabelKind::kIntercept;
    leg->intercept_course = next_leg_course(next);
    // An intercept course of 0 counts as none. The next leg must have a position because
    // build_intercept_leg draws the intercepted line through it.
    return leg->intercept_course != 0 && latlon_valid(&next->position);
}

bool check_to_radial(ProcedureLeg* leg, LegCheckState* p) {
    leg->fix_ident[0] = 0;
    // A first leg starts from its own position as read, so the crossing with the radial is
    // computed here, before that start is lost. Later legs start from the running reference and
    // can wait for build_navaid_leg.
    if (!leg->prev_leg) {
        bool can = leg->course >= 0.0 && leg->navaid_bearing > 0 && latlon_valid(&leg->position) &&
                   latlon_valid(&leg->navaid_position);
        leg->position = can ? course_intersection(&leg->position, leg->course, &leg->navaid_position, leg->navaid_bearing)
                            : kUnsetPosition;
    }
    leg->overfly = 1;
    leg->leg_class = LegClass::kCourse;
    leg->no_fix = 1;
    leg->label_kind = LabelKind::kNavaid;
    leg->radial = leg->navaid_bearing;
    // The position is demanded of a first leg only; a leg with a predecessor can still get one in
    // the second pass.
    bool first_ok = leg->prev_leg || position_formed(leg, p->kind);
    return course_ok(leg) && leg->navaid_bearing >= 0 && leg->navaid_ident[0] && first_ok && !bad_turn(leg);
}

bool check_direct(ProcedureLeg* leg, LegCheckState* p) {
    leg->leg_class = pt_is(leg, "TF") ? LegClass::kFix : LegClass::kCourse;
    // The path follows from the two positions, so a course from the file is discarded and -1 marks
    // it as none.
    leg->course = -1.0;
    leg->no_fix = 0;
    unset_label_fields(leg);
    generated_name(leg, p);
    return latlon_valid(&leg->position);
}

bool check_initial(ProcedureLeg* leg, LegCheckState* p) {
    const ProcedureLeg* prev = leg->prev_leg;
    // An IF at 0.1 NM or more from the leg before it is accepted as read, with its class, label
    // and name untouched. A nearer one, or a first one, is classified as a plain fix.
    if (prev && gc_distance_nm(&prev->position, &leg->position) >= 0.1) return true;
    leg->leg_class = LegClass::kFix;
    unset_label_fields(leg);
    generated_name(leg, p);
    return latlon_valid(&leg->position);
}

bool check_course_to_fix(ProcedureLeg* leg, LegCheckState* p) {
    const ProcedureLeg* prev = leg->prev_leg;
    bool after_intercept = pt_is(prev, "CI") || pt_is(prev, "VI");
    // Behind an intercept the course is already established, so the CF becomes a TF. The
    // terminator itself is rewritten, and later tests of it see "TF".
    if (after_intercept) std::snprintf(leg->path_terminator, sizeof leg->path_terminator, "TF");
    leg->leg_class = after_intercept ? LegClass::kFix : LegClass::kCourseToFix;
    unset_label_fields(leg);
    bool valid = latlon_valid(&leg->position) && course_ok(leg);
    // Here a contradicted turn does not drop the leg, whatever its size. The course is given up
    // instead and the leg gets the class and the -1 course that check_direct gives a DF.
    if (valid && turns_against(leg, prev, nullptr)) {
        leg->course = -1.0;
        leg->leg_class = LegClass::kCourse;
    }
    generated_name(leg, p);
    return valid;
}

bool check_from_fix_to_altitude(ProcedureLeg* leg, LegCheckState*) {
    leg->fix_ident[0] = 0;
    leg->overfly = 1;
    leg->leg_class = LegClass::kFix;
    // The fix must be saved before position is cleared, since position now stands for the end of
    // the climb. build_intercept_leg reads the saved fix when an intercept precedes this leg.
    leg->course_from_fix = leg->position;
    leg->position = kUnsetPosition;
    leg->no_fix = 1;
    leg->label_kind = LabelKind::kAltitude;
    leg->label_altitude = label_altitude_of(leg);
    return course_ok(leg) && leg->label_altitude != -1000 && !bad_turn(leg);
}

bool check_from_fix_course(ProcedureLeg* leg, LegCheckState* p) {
    bool can = leg->course >= 0.0 && leg->leg_distance > 0.0 && latlon_valid(&leg->position);
    // The position as read is the fix the leg starts from; it is overwritten with the end point,
    // leg_distance along the course. The variation is taken at the starting fix.
    leg->position = can ? gc_destination(&leg->position, to_true(leg->course, &leg->position), leg->leg_distance)
                        : kUnsetPosition;
    leg->overfly = 1;
    leg->leg_class = LegClass::kCourse;
    leg->no_fix = 0;
    unset_label_fields(leg);
    generated_name(leg, p);
    return latlon_valid(&leg->position) && course_ok(leg) && !bad_turn(leg);
}

// The DME-distance part of an FD leg (or of the copy made behind its fix); its turn is tested against
// `turn_from`, the leg before the FD as read.
bool finish_fd(ProcedureLeg* leg, LegCheckState* p, const ProcedureLeg* turn_from) {
    leg->distance = leg->navaid_distance;
    leg->label_kind = LabelKind::kNavaid;
    // The start fix is copied because position is about to receive the end point.
    LatLon from = leg->position;
    int32_t i = -1;
    procedure_leg_label(leg, &p->reference, &i);
    copy_navaid(leg, i);
    bool can = leg->course >= 0.0 && leg->distance > 0.0 && latlon_valid(&from) && latlon_valid(&leg->navaid_position);
    leg->position = can ? course_at_distance(&from, leg->course, &leg->navaid_position, leg->distance) : kUnsetPosition;
    leg->overfly = 1;
    leg->leg_class = LegClass::kCourseToFix;
    leg->no_fix = 0;
    // A split-off copy has the same course as the leg in front of it. Tested against prev_leg it
    // would show a change of 0, which turns_against counts as contradicting a right turn, and the
    // copy would be dropped. Hence the separate turn_from.
    return leg->navaid_distance > 0.0 && leg->navaid_ident[0] && course_ok(leg) && position_formed(leg, p->kind) &&
           !bad_turn_from(leg, turn_from);
}

// A named FD fix stays as a plain leg with a copy behind it that flies on to the DME distance.
bool check_fix_to_distance(ProcedureLeg* leg, LegCheckState* p, ProcedureLeg** copy_out) {
    const ProcedureLeg* prev = leg->prev_leg;
    // Splitting needs a name and a position for the plain leg and a distance for the copy. It is
    // also refused below when the leg before has no position or ends within 1 NM of the fix, since
    // the plain leg would then add nothing to fly.
    bool split = leg->fix_ident[0] && leg->navaid_distance > 0.0 && latlon_valid(&leg->position);
    if (split && prev && (!latlon_valid(&prev->position) || gc_distance_nm(&prev->position, &leg->position) <= 1.0))
        split = false;
    if (!split) return finish_fd(leg, p, prev);
    auto* copy = static_cast<ProcedureLeg*>(std::malloc(sizeof(ProcedureLeg)));
    // Without memory the FD is finished as a single leg, and its fix is not kept as a point of its
    // own.
    if (!copy) return finish_fd(leg, p, prev);
    *copy = *leg;
    copy->prev_leg = leg;
    // The procedure links belong to a chain's first leg. Copied along, they would make this inner
    // leg look like the start of a procedure.
    copy->next_proc = copy->prev_proc = nullptr;
    // The follower's back link must be set while leg->next_leg still points to it; the next line
    // overwrites that pointer.
    if (leg->next_leg) leg->next_leg->prev_leg = copy;
    leg->next_leg = copy;
    leg->leg_class = LegClass::kCourse;
    leg->overfly = 0;
    unset_label_fields(leg);
    *copy_out = copy;
    // The copy is linked but unfinished: check_and_classify_legs runs finish_fd on it once the
    // reference has moved to the fix.
    return true;
}

bool check_radius_to_fix(ProcedureLeg* leg, LegCheckState* p) {
    leg->leg_class = leg->turn_direction ? LegClass::kRadiusToFix : LegClass::kFix;
    leg->no_fix = 0;
    unset_label_fields(leg);
    generated_name(leg, p);
    // A coordinate of exactly 0 counts as missing, for either latitude or longitude.
    if (!latlon_valid(&leg->position) || leg->position.lat == 0.0 || leg->position.lon == 0.0) return false;
    // The course at the end of an arc is at right angles to the line from its centre. With the fix
    // due east of the centre (090), a right turn arrives on 180 and a left turn on 000.
    double tangent = gc_initial_course(&leg->arc_centre, &leg->position) + (leg->turn_direction == kTurnLeft ? -90.0 : 90.0);
    leg->course = normalise_angle_360(to_magnetic(tangent, &leg->position));
    // For this class distance holds the radius of the arc, not the length flown.
    leg->distance = gc_distance_nm(&leg->arc_centre, &leg->position);
    return true;
}

// A radial in a DME-arc fix name such as D045J: the digits in its second to fourth places.
int32_t radial_in_name(const char* ident) {
    if (std::strlen(ident) != 5) return -1;
    for (int i = 1; i <= 3; ++i)
        if (ident[i] < '0' || ident[i] > '9') return -1;
    // D045J gives 0 + 40 + 5 = 45. Values up to 360 are accepted, and 361 and above are treated as
    // a name without radial.
    int32_t r = (ident[1] - '0') * 100 + (ident[2] - '0') * 10 + (ident[3] - '0');
    return r < 361 ? r : -1;
}

bool check_arc(ProcedureLeg* leg, LegCheckState*) {
    leg->leg_class = leg->turn_direction ? LegClass::kDmeArc : LegClass::kFix;
    // build_arc sets the course later, as the tangent at the fix, once the turn direction is
    // settled.
    leg->course = -1.0;
    leg->no_fix = 0;
    int32_t r = radial_in_name(leg->fix_ident);
    bool navaid_known = latlon_valid(&leg->navaid_position);
    // The name has priority. The radial is computed from the positions when the name holds none;
    // with no navaid position either it stays -1 and the leg fails below.
    if (r < 0 && navaid_known) {
        double radial = to_magnetic(gc_initial_course(&leg->navaid_position, &leg->position), &leg->navaid_position);
        r = saturate_to_i32(normalise_angle_360(std::round(radial)));   // whole degrees 0 to 359 for the fix's name
    }
    leg->radial = r;
    leg->distance = leg->navaid_distance;
    return latlon_valid(&leg->position) && leg->navaid_ident[0] && leg->navaid_distance > 0.0 &&
           (radial_in_name(leg->fix_ident) >= 0 || navaid_known);
}

bool check_procedure_turn(ProcedureLeg* leg, LegCheckState*) {
    leg->leg_class = LegClass::kProcedureTurn;
    leg->no_fix = 0;
    unset_label_fields(leg);
    bool navaid_point = leg->navaid_bearing >= 0 && leg->navaid_distance > 0.0 && latlon_valid(&leg->navaid_position);
    if (navaid_point) {
        LatLon pt = gc_destination(&leg->navaid_position, to_true(leg->navaid_bearing, &leg->navaid_position),
                                   leg->navaid_distance);
        // When a navaid bearing and distance define a point, the turn reaches as far as that point
        // lies from the fix. Otherwise it is twice the leg distance, with 7 NM assumed when none
        // is given, so 14 NM.
        leg->distance = gc_distance_nm(&leg->position, &pt);
    } else {
        if (leg->leg_distance <= 0.0) leg->leg_distance = 7.0;
        leg->distance = 2.0 * leg->leg_distance;
    }
    // The turn leads back to the following leg, so it fails without one or when that leg has no
    // positive course.
    const ProcedureLeg* next = leg->next_leg;
    return latlon_valid(&leg->position) && leg->fix_ident[0] && leg->turn_direction != 0 && leg->course >= 0.0 &&
           next && next->course > 0.0;
}

using LegCheck = bool (*)(ProcedureLeg*, LegCheckState*);
// One row of the dispatch table that check_leg searches in order. A new path terminator needs a
// row here, or its legs are dropped as unknown.
struct LegType {
    const char* pt;
    LegCheck check;
};
// FD is handled apart: it may insert a leg.
constexpr LegType kLegTypes[] = {
    {"HA", check_hold},          {"HF", check_hold},           {"HM", check_hold},
    {"FM", check_manual},        {"VM", check_manual},         {"CA", check_to_altitude},
    {"VA", check_to_altitude},   {"CD", check_to_distance},    {"VD", check_to_distance},
    {"CI", check_intercept},     {"VI", check_intercept},      {"CR", check_to_radial},
    {"VR", check_to_radial},     {"DF", check_direct},         {"TF", check_direct},
    {"IF", check_initial},       {"CF", check_course_to_fix},  {"FA", check_from_fix_to_altitude},
    {"FC", check_from_fix_course}, {"RF", check_radius_to_fix}, {"AF", check_arc},
    {"PI", check_procedure_turn},
};

// Sets the copy pointer only when an FD was split. An unlisted path terminator returns false, and
// the caller then unlinks the leg.
bool check_leg(ProcedureLeg* leg, LegCheckState* p, ProcedureLeg** copy) {
    if (pt_is(leg, "FD")) return check_fix_to_distance(leg, p, copy);
    for (const LegType& t : kLegTypes)
        if (pt_is(leg, t.pt)) return t.check(leg, p);
    return false;
}

void check_and_classify_legs(int32_t kind, const BuildContext* ctx, ProcedureLeg** head) {
    LegCheckState p{kind, ctx->route_runway, 1};
    ProcedureLeg* proc = *head;
    while (proc) {
        // Read before any leg goes, because the procedure's first leg holds this link and may
        // itself be unlinked.
        ProcedureLeg* next_proc = proc->next_proc;
        p.name_counter = 1;
        ProcedureLeg* leg = proc;
        while (leg) {
            ProcedureLeg* copy = nullptr;
            bool ok = check_leg(leg, &p, &copy);
            if (ok && copy) {
                // The copy starts at the FD's fix, so the reference must move there before
                // finish_fd searches for its label.
                if (latlon_valid(&leg->position)) p.reference = leg->position;
                const ProcedureLeg* before_fd = leg->prev_leg;
                // From here on the copy is the current leg. If finish_fd fails, the copy alone is
                // unlinked and the plain leg at the fix stays.
                leg = copy;
                ok = finish_fd(leg, &p, before_fd);
            }
            // Read after a possible switch to the copy, so that the copy is not checked again as
            // an FD, and before the unlinking.
            ProcedureLeg* next = leg->next_leg;
            if (!ok) procedure_unlink_in(head, leg);
            else if (latlon_valid(&leg->position)) p.reference = leg->position;
            leg = next;
        }
        proc = next_proc;
    }
}

// ---- Positions: reference point, altitude reference, DME arcs and the legs that end without a fix.

struct PositionState {
    int32_t kind;
    // Where the next leg without a fix starts: the end of the last positioned leg, or the
    // departure point ahead of the runway.
    LatLon reference;
    // The altitude the next climb is measured from; -1000 until a constraint, a climb leg or the
    // runway gives one.
    int32_t alt_reference;
    int32_t departure_elevation;
};

// A null result means no runway matches both texts exactly. The pointer leads into g_runways,
// whose entries move when supplemental data is deleted, so do not keep it.
const RunwayRecord* runway_of(const char* airport, const char* designator) {
    for (int32_t i = 0; i < g_runway_count; ++i)
        if (!std::strcmp(g_runways[i].airport_ident, airport) && !std::strcmp(g_runways[i].designator, designator))
            return &g_runways[i];
    return nullptr;
}

// The point ahead of the threshold where a departure starts to count its climb.
LatLon sid_start_point(const RunwayRecord* r, double v2) {
    // A V2 of 100 or less counts as not entered, and 145 is used.
    double s = v2 > 100.0 ? v2 + 20.0 : 145.0;
    // With V2 150, s is 170 and k is 4 x 18.75 squared / 1000 + 150 / 3000, about 1.46 NM. A 10000
    // ft runway allows 0.85 x 1.646, about 1.40 NM, and the smaller value is taken.
    double k = 4.0 * std::pow(0.125 * (s - 20.0), 2.0) / 1000.0 + (s - 20.0) / 3000.0;
    double length_nm = r->length_ft * kMetresPerFoot / kMetresPerNm;
    double d = std::fmin(0.85 * length_nm, k);
    // Held between 1 and 2 NM. On a short runway the lower limit wins and the point lies beyond
    // the far end: 3000 ft would give 0.42 NM and becomes 1.
    d = std::fmax(1.0, std::fmin(2.0, d));
    return gc_destination(&r->threshold, to_true(r->heading, &r->threshold), d);
}

int32_t fix_altitude_reference(const ProcedureLeg* leg, int32_t kind, int32_t current) {
    switch (leg->alt_type) {
    case AltitudeConstraint::kAtOrBelow:
    case AltitudeConstraint::kAt: return leg->alt_upper;
    case AltitudeConstraint::kAtOrAbove: return leg->alt_lower;
    // Kinds 0, 1, 10 and 11 take the lower limit of a window and the others the upper, including
    // the departure kinds 20 and 21.
    case AltitudeConstraint::kWindow: return kind % 10 <= 1 && kind < 20 ? leg->alt_lower : leg->alt_upper;
    default: return current;
    }
}

void clear_navaid(ProcedureLeg* leg) {
    leg->navaid_ident[0] = leg->navaid_freq[0] = 0;
    leg->navaid_position = kUnsetPosition;
}

const ProcedureLeg* previous_positioned(const ProcedureLeg* leg) {
    for (const ProcedureLeg* p = leg->prev_leg; p; p = p->prev_leg)
        if (latlon_valid(&p->position)) return p;
    return nullptr;
}

// Names of DME-arc fixes beyond 26 NM: the navaid and the distance, with letters when the navaid repeats.
void name_far_arc_fix(ProcedureLeg* leg, int32_t d) {
    int32_t earlier = 0;
    // Navaids are told apart by frequency. Earlier legs of the chain are already built, so their
    // distances are whole numbers by now.
    for (ProcedureLeg* p = leg->prev_leg; p; p = p->prev_leg)
        if (p->leg_class == LegClass::kDmeArc && !std::strcmp(p->navaid_freq, leg->navaid_freq)) ++earlier;
    if (earlier == 0) {
        std::snprintf(leg->fix_ident, sizeof leg->fix_ident, "%s%d", leg->navaid_ident, d);
        return;
    }
    char letter = 'A';
    ProcedureLeg* first = leg;
    while (first->prev_leg) first = first->prev_leg;
    for (ProcedureLeg* p = first; p != leg; p = p->next_leg) {
        if (p->leg_class != LegClass::kDmeArc || std::strcmp(p->navaid_freq, leg->navaid_freq)) continue;
        // With a navaid ABC at 30 NM the first arc fix is named ABC30. When a second follows, the
        // first is renamed AB30A and the second becomes AB30B.
        std::snprintf(p->fix_ident, sizeof p->fix_ident, "%.2s%d%c", p->navaid_ident, saturate_to_i32(p->distance), letter++);
    }
    std::snprintf(leg->fix_ident, sizeof leg->fix_ident, "%.2s%d%c", leg->navaid_ident, d, letter);
}

void build_arc(ProcedureLeg* leg) {
    if (leg->leg_class == LegClass::kDmeArc) {
        int32_t d = saturate_to_i32(leg->distance + 0.5);
        // At most 99, so that the distance takes no more than two digits in a name.
        if (d > 99) d = 99;
        leg->distance = d;
        // Without a distance or a radial the arc cannot be placed. Clearing the navaid skips the
        // steps below, and the unset position gets the leg removed after the second pass.
        if (d < 1 || leg->radial < 0) {
            clear_navaid(leg);
            leg->position = kUnsetPosition;
        }
        if (latlon_valid(&leg->navaid_position)) {
            // Up to 26 NM the distance is a letter, A for 1 and Z for 26: radial 45 at 10 NM gives
            // D045J, the form radial_in_name reads.
            if (!leg->fix_ident[0] && d <= 26)
                std::snprintf(leg->fix_ident, sizeof leg->fix_ident, "D%03d%c", leg->radial, 'A' + d - 1);
            else if (!leg->fix_ident[0])
                name_far_arc_fix(leg, d);
            if (!latlon_valid(&leg->position)) {
                leg->position = gc_destination(&leg->navaid_position, to_true(leg->radial, &leg->navaid_position), d);
                if (!latlon_valid(&leg->position)) {
                    clear_navaid(leg);
                    leg->position = kUnsetPosition;
                }
            }
        }
    }
    const ProcedureLeg* prev = previous_positioned(leg);
    if (!latlon_valid(&leg->navaid_position) || !latlon_valid(&leg->position)) return;
    if (!leg->turn_direction && prev) {
        double a = gc_initial_course(&leg->navaid_position, &leg->position);
        double b = gc_initial_course(&leg->navaid_position, &prev->position);
        // The sine settles the direction without wrapping the angle. From radial 350 to radial 010
        // the difference is -340, whose sine is positive, so the turn is right; from 090 to 060 it
        // is negative, so left.
        leg->turn_direction = std::sin((a - b) * kPi / 180.0) <= 0.0 ? kTurnLeft : kTurnRight;
    }
    if (!leg->turn_direction) return;
    double radial = to_magnetic(gc_initial_course(&leg->navaid_position, &leg->position), &leg->navaid_position);
    // The tangent at the fix: on radial 060 a left turn ends on 330 and a right turn on 150.
    leg->course = normalise_angle_360(radial + (leg->turn_direction == kTurnLeft ? -90.0 : 90.0));
    // After an exact reversal neither way round is shorter; the 0.01 degree gives the turn a side.
    if (leg->prev_leg && std::fabs(leg->course - leg->prev_leg->course) == 180.0) leg->course += 0.01;
}

// Track distance flown since the last leg with an altitude (constraint or altitude label).
double distance_since_altitude(const ProcedureLeg* leg) {
    double total = 0.0;
    const ProcedureLeg* after = leg;
    for (const ProcedureLeg* p = leg->prev_leg; p; p = p->prev_leg) {
        // The stretch up to the leg itself is left out, as that leg is still to be placed. With A
        // holding an altitude, then B, C and this leg, the sum is B to C plus A to B, and the walk
        // ends at A.
        if (latlon_valid(&p->position) && latlon_valid(&after->position) && after != leg)
            total += gc_distance_nm(&p->position, &after->position);
        if (latlon_valid(&p->position)) after = p;
        if (p->alt_type != AltitudeConstraint::kNone || p->label_kind == LabelKind::kAltitude) break;
    }
    return total;
}

// Alters the following leg rather than this one, which is why it must run before that leg is
// built.
void nudge_reversal(const ProcedureLeg* leg) {
    ProcedureLeg* next = leg->next_leg;
    if (next && std::fabs(next->course - leg->course) == 180.0) next->course += 0.01;
}

void build_altitude_leg(ProcedureLeg* leg, PositionState* p) {
    // Works out at 1 NM for 750 ft of height difference: from 500 to 3500 ft gives 4 NM. At least
    // 1 NM is assumed.
    double climb = std::fabs(static_cast<double>(leg->label_altitude) - p->alt_reference) / 2500.0 / 60.0 * 200.0;
    if (climb < 1.0) climb = 1.0;
    double covered = distance_since_altitude(leg);
    // Track already flown since the last altitude counts towards the climb: 4 NM needed with 1.5
    // NM covered leaves 2.5 NM.
    if (covered < climb) climb -= covered;
    if (!latlon_valid(&leg->position) && latlon_valid(&p->reference))
        leg->position = gc_destination(&p->reference, to_true(leg->course, &p->reference), std::fmax(0.3, climb));
    procedure_leg_label(leg, &p->reference, nullptr);
    if (leg->alt_type == AltitudeConstraint::kNone) {
        leg->alt_type = AltitudeConstraint::kAt;
        leg->alt_upper = leg->label_altitude;
    }
    // The next climb leg starts from the altitude reached here.
    p->alt_reference = leg->label_altitude;
}

void build_navaid_leg(ProcedureLeg* leg, PositionState* p) {
    int32_t i = -1;
    procedure_leg_label(leg, &p->reference, &i);
    // With no navaid to measure from, the end cannot be computed, and a position set earlier is
    // withdrawn as well.
    if (i < 0) {
        clear_navaid(leg);
        leg->position = kUnsetPosition;
        return;
    }
    copy_navaid(leg, i);
    // A first leg may have been placed during the checks and keeps that point. Otherwise a
    // positive distance selects the DME circle, and without one the radial is used.
    if (latlon_valid(&leg->position)) return;
    if (leg->distance > 0.0)
        leg->position = course_at_distance(&p->reference, leg->course, &leg->navaid_position, leg->distance);
    else
        leg->position = course_intersection(&p->reference, leg->course, &leg->navaid_position, leg->radial);
}

void build_intercept_leg(ProcedureLeg* leg, PositionState* p) {
    const ProcedureLeg* next = leg->next_leg;
    // The next leg existed when this one was checked, but its own check came later and may have
    // unlinked it.
    if (!next) return;
    procedure_leg_label(leg, &p->reference, nullptr);
    if (!latlon_valid(&leg->position)) {
        bool to_fa = pt_is(next, "FA") && latlon_valid(&next->course_from_fix);
        const LatLon* target = to_fa ? &next->course_from_fix : &next->position;
        // Past an FA fix the line runs forward along the course. Before any other fix it runs
        // backward from it: a course of 090 gives -90, the line to the west of the fix, where the
        // intercept must lie.
        double c = to_fa ? leg->intercept_course : leg->intercept_course - 180.0;
        leg->position = course_intersection(&p->reference, leg->course, target, c);
    }
    nudge_reversal(leg);
}

void build_vector_leg(ProcedureLeg* leg, PositionState* p) {
    // The leg has no end, so a point 15 NM along its course stands in and gives the following legs
    // a reference.
    if (latlon_valid(&p->reference))
        leg->position = gc_destination(&p->reference, to_true(leg->course, &p->reference), 15.0);
    nudge_reversal(leg);
    procedure_leg_label(leg, &p->reference, nullptr);
}

void build_no_fix_leg(ProcedureLeg* leg, PositionState* p) {
    switch (leg->label_kind) {
    case LabelKind::kAltitude: build_altitude_leg(leg, p); break;
    case LabelKind::kNavaid: build_navaid_leg(leg, p); break;
    case LabelKind::kIntercept: build_intercept_leg(leg, p); break;
    case LabelKind::kVector: build_vector_leg(leg, p); break;
    default: return;
    }
    // Moves the reference so that a following leg without a fix continues from this end. A leg
    // that got no position leaves the old reference in force.
    if (latlon_valid(&leg->position)) p->reference = leg->position;
}

void position_legs(int32_t kind, const char* airport, const BuildContext* ctx, ProcedureLeg* head) {
    bool departure = departure_kind(kind);
    for (ProcedureLeg* proc = head; proc; proc = proc->next_proc) {
        // Started afresh for each procedure, so no position or altitude carries over from the one
        // before.
        PositionState p{kind, kUnsetPosition, -1000, -1000};
        // The transition of a departure is looked up as a runway designator. If it names no runway
        // there is no reference, and an opening leg without a fix is not placed from one.
        const RunwayRecord* r = departure ? runway_of(airport, proc->transition) : nullptr;
        if (r) {
            p.departure_elevation = r->elevation_ft;
            p.reference = sid_start_point(r, ctx->v2);
        }
        for (ProcedureLeg* leg = proc; leg; leg = leg->next_leg) {
            if (!leg->no_fix) {
                if (latlon_valid(&leg->position)) p.reference = leg->position;
                p.alt_reference = fix_altitude_reference(leg, kind, p.alt_reference);
            } else if (leg == proc && departure && p.alt_reference == -1000) {
                // A departure that opens with a leg without a fix climbs from the runway's
                // elevation, as no constraint has set an altitude yet.
                p.alt_reference = p.departure_elevation;
            }
            if (pt_is(leg, "AF")) build_arc(leg);
            if (leg->no_fix) build_no_fix_leg(leg, &p);
        }
    }
}

// ---- Clean-up: unpositioned and repeated legs, missed-approach points, redundant runway legs.

template <typename Pred>
void remove_legs(ProcedureLeg** head, Pred remove) {
    ProcedureLeg* proc = *head;
    while (proc) {
        ProcedureLeg* next_proc = proc->next_proc;
        ProcedureLeg* leg = proc;
        while (leg) {
            // Both next links are read before the unlinking, as a removed leg's own links must not
            // be followed. The head goes in by address because the very first leg may be removed.
            ProcedureLeg* next = leg->next_leg;
            if (remove(leg)) procedure_unlink_in(head, leg);
            leg = next;
        }
        proc = next_proc;
    }
}

int32_t constraint_altitude(const ProcedureLeg* leg) {
    switch (leg->alt_type) {
    case AltitudeConstraint::kAtOrBelow:
    case AltitudeConstraint::kAt: return leg->alt_upper;
    case AltitudeConstraint::kAtOrAbove:
    case AltitudeConstraint::kWindow: return leg->alt_lower;
    // Equal to the starting value in mark_missed_approach_points, so a leg without a constraint
    // can never be the lowest there.
    default: return 100000;
    }
}

void mark_missed_approach_points(ProcedureLeg* head) {
    for (ProcedureLeg* proc = head; proc; proc = proc->next_proc) {
        bool has = false;
        for (ProcedureLeg* leg = proc; leg && !has; leg = leg->next_leg) has = leg->missed_approach;
        // A point already marked in the data is respected, and nothing is added to that procedure.
        if (has) continue;
        ProcedureLeg* lowest = nullptr;
        int32_t best = 100000;
        for (ProcedureLeg* leg = proc; leg; leg = leg->next_leg) {
            int32_t a = constraint_altitude(leg);
            // Strictly lower, so of several legs at the same altitude the first one is marked.
            if (a < best) {
                best = a;
                lowest = leg;
            }
        }
        if (!lowest) continue;
        lowest->missed_approach = 1;
        lowest->overfly = 1;
    }
}

bool repeats_previous(const ProcedureLeg* leg) {
    const ProcedureLeg* p = leg->prev_leg;
    // Constraints are compared by type, not by altitude. The positions may differ by up to 0.01
    // NM.
    return p && !std::strcmp(p->fix_ident, leg->fix_ident) && !std::strcmp(p->path_terminator, leg->path_terminator) &&
           p->label_kind == leg->label_kind && p->no_fix == leg->no_fix && p->alt_type == leg->alt_type &&
           p->speed_valid == leg->speed_valid && p->leg_class == leg->leg_class &&
           p->missed_approach == leg->missed_approach && gc_distance_nm(&p->position, &leg->position) <= 0.01;
}

// "RW" and a runway number 01 to 36 with an optional C, L or R.
bool runway_leg_name(const char* n) {
    // Each character is tested before the next is read, so a shorter name stops at its terminator.
    if (n[0] != 'R' || n[1] != 'W' || n[2] < '0' || n[2] > '3' || n[3] < '0' || n[3] > '9') return false;
    int32_t num = (n[2] - '0') * 10 + (n[3] - '0');
    if (num < 1 || num > 36) return false;
    return n[4] == 0 || ((n[4] == 'C' || n[4] == 'L' || n[4] == 'R') && n[5] == 0);
}

void drop_redundant_runway_legs(const char* airport, ProcedureLeg** head) {
    ProcedureLeg* proc = *head;
    while (proc) {
        ProcedureLeg* next_proc = proc->next_proc;
        // Looks at the first leg of each procedure alone.
        if (runway_leg_name(proc->fix_ident)) {
            const RunwayRecord* r = runway_of(airport, proc->transition);
            // Drops the leg when it lies within 0.25 NM of the threshold the departure starts from
            // anyway, or when the transition names no known runway.
            if (!r || gc_distance_nm(&r->threshold, &proc->position) <= 0.25) procedure_unlink_in(head, proc);
        }
        proc = next_proc;
    }
}

}  // namespace

BuildContext procedure_build_context(int32_t kind) {
    BuildContext c{kUnsetPosition, g_v2};
    // Kinds outside 0 to 19 get no runway, but V2 is filled in for them too.
    if (kind < 0 || kind >= 20) return c;
    // Kinds 0 to 9 use slot 0 and 10 to 19 slot 2; the last digit then chooses the airport. Kind
    // 13 reads slot 2 of the origin, kind 7 slot 0 of the destination.
    int32_t slot = kind < 10 ? 0 : 2;
    c.route_runway = kind % 10 < 6 ? g_origin_runways[slot][0].threshold : g_dest_runways[slot][0].threshold;
    return c;
}

void procedure_build_legs(int32_t kind, const char* airport, const BuildContext* ctx, ProcedureLeg** head) {
    check_and_classify_legs(kind, ctx, head);
    // The head is read again because the checks may have removed the first leg. If they removed
    // them all it is null, and the steps below do nothing.
    position_legs(kind, airport, ctx, *head);
    // Must follow the positioning, which can still set or withdraw a position. Legs without a fix
    // stay even when unplaced.
    remove_legs(head, [](const ProcedureLeg* leg) { return !leg->no_fix && !latlon_valid(&leg->position); });
    if (procedure_kind_is_approach(kind)) mark_missed_approach_points(*head);
    remove_legs(head, repeats_previous);
    if (sid_kind(kind)) drop_redundant_runway_legs(airport, head);
}
