// The builders of the leg kinds other than fix-to-fix: direct to a fix (states 5, 6), a published course to a
// fix (entry, states 7 to 10), DME and radius arcs (entry, states 11 to 14), legs flown on a heading until the
// pilot ends them, and the holding racetrack. They share the calling form and conventions of fix_legs.h: each
// continues the run and answers true when the leg is finished, else the run's state names the next builder.
#pragma once
#include <cstdint>

#include "fmc/path/path_elements.h"

// Direct to the fix: the turn toward it (or toward the next leg when that can be captured first), then the
// straight run to the fix or to the fly-by turn onto the next leg.
bool path_direct_turn(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, double altitude_ft,
                      double speed_kt, double temperature_c, PathRun* run);
bool path_direct_to_fix(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, double altitude_ft,
                        double speed_kt, double temperature_c, PathRun* run);

// A course to the fix, flown on the line from the origin x (the run's manual-leg point, else a point on the
// published course well before the fix) to the fix. The entry writes nothing and picks the state.
bool path_course_leg_entry(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, LatLon x,
                           double altitude_ft, double speed_kt, PathRun* run);
// The joining turn; when the turn would cross the line from the wrong side it restores the run, raises
// run->reclassify and answers true: the walk then builds the leg again as a fix-to-fix or direct leg.
bool path_course_turn(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, LatLon x,
                      double altitude_ft, double speed_kt, double temperature_c, PathRun* run);
bool path_course_track_to_turn(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, LatLon x,
                               double altitude_ft, double speed_kt, double temperature_c, PathRun* run);
bool path_course_intercept_turn(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, LatLon x,
                                double altitude_ft, double speed_kt, double temperature_c, PathRun* run);
bool path_course_to_fix(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, LatLon x,
                        double altitude_ft, double speed_kt, double temperature_c, PathRun* run);

// An arc of radius r about the leg's effective centre to the fix. `stored` is the straight distance still to
// fly before the turn onto the arc, kept by the walk between the entry and states 11 and 12.
bool path_arc_leg_entry(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, double* altitude_ft,
                        double* speed_kt, double r, double* stored, PathRun* run);
bool path_arc_turn(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, double altitude_ft,
                   double speed_kt, double temperature_c, double r, double* stored, PathRun* run);
bool path_arc_track(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, double altitude_ft,
                    double speed_kt, double temperature_c, double r, double* stored, PathRun* run);
bool path_arc_intercept(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, double altitude_ft,
                        double speed_kt, double temperature_c, double r, double* stored, PathRun* run);
bool path_arc_to_fix(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, double altitude_ft,
                     double speed_kt, double temperature_c, double r, double* stored, PathRun* run);

// A heading flown until the pilot ends it: the turn onto the heading, a 15 NM heading line and, when the leg
// after it has a known inbound course, the inbound line to where that leg's path begins (left in
// run->manual[0], the inbound point in run->manual[1]). Without the inbound line the run is left unset.
bool path_manual_leg(int32_t set, int32_t list, FlightPlanLeg* prev, FlightPlanLeg* leg, double altitude_ft,
                     double speed_kt, double temperature_c, PathRun* run);

// The racetrack of a hold leg after its first element at the hold fix (the run there on the inbound course):
// the turn outbound, the outbound leg, the turn inbound and the inbound leg back to the fix.
void path_hold_racetrack(int32_t set, int32_t list, FlightPlanLeg* hold, double altitude_ft, PathRun* run);
