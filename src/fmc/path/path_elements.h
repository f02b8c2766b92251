// The path elements of a leg's two sets and the running values a path walk carries from leg to leg.
// Set 0 is built on the legs' nominal positions, set 1 on their laterally offset positions.
#pragma once
#include <cstdint>

#include "base/geodesy.h"
#include "fmc/route/route_list.h"

constexpr int32_t kPathElements = 6;

// Where the path built so far ends and how it leaves there; the kind builders advance it.
struct PathRun {
    int32_t count = 0;                   // index of the next element of the current leg
    LatLon pos = kUnsetPosition;
    double course = -1.0;                // magnetic
    double magvar = 0.0;                 // true course = course - magvar
    int32_t state = 0;
    LatLon manual[2] = {kUnsetPosition, kUnsetPosition};   // left by a manual-termination leg for the next
    bool reclassify = false;             // a course leg's line cannot be joined: build it as a fix leg
    double arc_stored = 0.0;             // straight NM still to fly before the turn onto an arc
    // The last line intercept asked for along the walk: the entry and the intercept turn of a leg ask the same.
    struct Intercept {
        LatLon a = kUnsetPosition, b = kUnsetPosition, from = kUnsetPosition, result = kUnsetPosition;
        double course = -1.0;
    } intercept;
};

// The leg's position in the set: nominal in set 0, offset in set 1.
LatLon path_leg_position(const FlightPlanLeg* leg, int32_t set);
inline LatLon nominal_position(const FlightPlanLeg* leg) { return {leg->lat, leg->lon}; }
inline LatLon element_end(const PathSegment& e) { return {e.lat, e.lon}; }
inline LatLon element_centre(const PathSegment& e) { return {e.centre_lat, e.centre_lon}; }
inline bool position_valid(LatLon p) { return latlon_valid(&p); }
// The element that ends the leg's set; null when the set is empty.
const PathSegment* last_element(const FlightPlanLeg* leg, int32_t set);
void clear_path_set(FlightPlanLeg* leg, int32_t set);
// Clears the elements from index `from` to the end of the set.
void clear_path_tail(FlightPlanLeg* leg, int32_t set, int32_t from);

// Writes element `index` of the leg's set and sets the set's count to new_count. An arc whose end lies less
// than 0.2 degree of sweep from its start is kept straight. Nothing for a list above 3, a set above 1, no leg
// or an index above 5.
void path_add_element(int32_t set, int32_t list, FlightPlanLeg* leg, int32_t index, int32_t code, int32_t new_count,
                      LatLon end, double course, double magvar, double bank, double radius, LatLon centre,
                      int32_t state, int32_t turn_dir, double speed);
// Appends a straight element at the run's count and moves the count on.
void path_append_straight(int32_t set, int32_t list, FlightPlanLeg* leg, PathRun* run, int32_t code, LatLon end,
                          double course, double magvar, int32_t state, double speed);
// Appends an arc element at the run's count and moves the count on.
void path_append_arc(int32_t set, int32_t list, FlightPlanLeg* leg, PathRun* run, int32_t code, LatLon end,
                     double course, double magvar, double bank, double radius, LatLon centre, int32_t state,
                     int32_t turn_dir, double speed);
