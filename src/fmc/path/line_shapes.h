// The shapes every leg flown along a line to its fix shares (fix-to-fix, direct and course legs): straight on
// to the turn, the intercept turn onto the line and the run along it to the fix or the fly-by turn. Each kind
// passes its own line, codes and states.
#pragma once
#include <cstdint>

#include "fmc/path/fix_legs.h"
#include "fmc/path/path_elements.h"

// The line from s to the fix: its true course at s and the variation there.
struct LegLine {
    LatLon s, fix;
    double vs, course;
};
LegLine leg_line_from(LatLon s, LatLon fix);

// The next leg is entered at the fix itself: the fix is flown over, the route ends, or no leg can follow.
bool ends_at_fix(int32_t set, const FlightPlanLeg* c, const FlightPlanLeg* n);

// Radians for a turn, with the calibrated speed the previous leg is predicted to fly at the temperature and
// the previous leg's altitude.
double prev_leg_bank(int32_t list, double turn_deg, double temperature_c, const FlightPlanLeg* prev);

// Straight on the running course to where the turn onto the line at g must begin (g invalid: measured to the
// fix), moved earlier to the first point from which the next leg can already be captured.
bool line_track_to_turn(int32_t set, int32_t list, FlightPlanLeg* c, double altitude_ft, double speed_kt,
                        PathRun* run, const LegLine& l, LatLon g, const FixLegCapture& cap,
                        int32_t code, int32_t state, int32_t next_state);

struct InterceptShape {
    int32_t right_code, left_code, tangent_code;
    int32_t next_state;          // after the tangent arc
    int32_t no_intercept_state;  // the track never meets the line
    bool snap_to_start;          // an intercept within 0.1 NM of the line's start is the start
    bool prev_cas_bank;          // the left and tangent arcs bank for the previous leg's calibrated speed
};
bool line_intercept_turn(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft,
                         double speed_kt, double temperature_c, PathRun* run, const LegLine& l,
                         const FixLegCapture& cap, const InterceptShape& shape);

struct ToFixShape {
    int32_t code;
    double limit;                // the turn onto the next leg is held to +-limit degrees
    bool arc_rule;               // an arc next leg: shortest turn, and under 10 degrees no anticipation
    bool next_leg_variation;     // the next leg's entry course is made true with its own variation
};
// Along the line to the fix, or to the fly-by turn start measured from the running position; nothing when the
// turn would start behind it or the fix lies behind. Always finishes the leg.
bool line_to_fix(int32_t set, int32_t list, FlightPlanLeg* c, double altitude_ft, double speed_kt, PathRun* run,
                 LegLine l, const ToFixShape& shape);

// Codes of one turn direction of a joining turn.
struct TurnCodes {
    int32_t transition, on_line, intercept, reverse, closest, crossed, captured, to_turn, no_intercept,
        intercept_end, no_intercept_end;
};
struct JoinTurnShape {
    TurnCodes right, left;
    int32_t own_state, line_state, intercept_state, track_state;
    // A course leg: a wrong-side crossing undoes the turn and raises run->reclassify, the turn ends a probe
    // before its target, and the arcs bank for the previous leg's calibrated speed.
    bool course_leg;
};
// The turn from the running track onto the line, in 2.5 degree probes, toward the intercept course `offset`
// degrees off the line, widened by `extension` once the line is on the turn's side.
bool join_turn(int32_t set, int32_t list, FlightPlanLeg* p, FlightPlanLeg* c, double altitude_ft, double speed_kt,
               double temperature_c, PathRun* run, const LegLine& line, const FixLegCapture& capture,
               const JoinTurnShape& shape, double offset, double extension);
