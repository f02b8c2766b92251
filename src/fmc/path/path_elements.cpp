/*
 * Writes and reads the path elements held in a leg's two fixed-size sets. The append functions
 * write at the run's count and advance it, and both go through path_add_element, which works out
 * the length from the end of the element before. Elements must therefore be written in rising
 * order, with the preceding end already in place.
 */
#include "base/units.h"
#include "fmc/path/path_elements.h"

#include <cmath>

namespace {

bool set_ok(int32_t set) { return set == 0 || set == 1; }

}  // namespace

LatLon path_leg_position(const FlightPlanLeg* leg, int32_t set) {
    if (!leg) return kUnsetPosition;
    return set == 1 ? LatLon{leg->offset_lat, leg->offset_lon} : LatLon{leg->lat, leg->lon};
}

const PathSegment* last_element(const FlightPlanLeg* leg, int32_t set) {
    if (!leg || !set_ok(set)) return nullptr;
    // A count outside 1 to kPathElements is treated as an empty set, which keeps the index inside
    // the array.
    int32_t n = leg->segment_count[set];
    if (n < 1 || n > kPathElements) return nullptr;
    return &leg->segments[set][n - 1];
}

void clear_path_set(FlightPlanLeg* leg, int32_t set) {
    if (!leg || !set_ok(set)) return;
    for (PathSegment& e : leg->segments[set]) e = kClearedSegment;
    leg->segment_count[set] = 0;
}

void clear_path_tail(FlightPlanLeg* leg, int32_t set, int32_t from) {
    if (!leg || !set_ok(set)) return;
    // The set's count is not changed here, unlike in clear_path_set.
    for (int32_t k = from < 0 ? 0 : from; k < kPathElements; ++k) leg->segments[set][k] = kClearedSegment;
}

void path_add_element(int32_t set, int32_t list, FlightPlanLeg* leg, int32_t index, int32_t code, int32_t new_count,
                      LatLon end, double course, double magvar, double bank, double radius, LatLon centre,
                      int32_t state, int32_t turn_dir, double speed) {
    if (list < 0 || list > 3 || !set_ok(set) || !leg || index < 0 || index >= kPathElements) return;
    PathSegment& e = leg->segments[set][index];
    // Element 0 has no predecessor in the set to measure from, so it keeps the length already
    // stored in its slot.
    double length = e.length;
    if (index > 0) {
        LatLon a = element_end(leg->segments[set][index - 1]);
        bool arc = position_valid(centre) && radius > 0.0;
        double s = 0.0;
        if (arc) {
            const GcEnd about = gc_end(&centre);
            // The sweep is the change in bearing seen from the centre, folded below into (-180,
            // 180].
            s = gc_initial_course(about, &end) - gc_initial_course(about, &a);
            while (s <= -180.0) s += 360.0;
            while (s > 180.0) s -= 360.0;
            // The negated test also catches a sweep that is not a number. Bank, radius and centre
            // are reset so that readers see a straight element.
            if (!(std::fabs(s) >= 0.2)) {
                arc = false;
                bank = 0.0;
                radius = 0.0;
                centre = kUnsetPosition;
            }
        }
        if (arc) {
            double swept = std::fabs(s);
            // The folded sweep is the short way round; a turn direction against its sign means the
            // long way. From bearing 10 to 100 with a left turn, s is 90 and swept 270, which at
            // radius 2 gives about 9.42 NM.
            if (turn_dir == kTurnLeft && s > 0.0) swept = 360.0 - s;
            if (turn_dir == kTurnRight && s < 0.0) swept = 360.0 - std::fabs(s);
            length = radius * 2.0 * kPi / 360.0 * swept;
        } else {
            length = position_valid(a) && position_valid(end) ? gc_distance_nm(&a, &end) : 0.0;
        }
    }
    e = PathSegment{code, end.lat, end.lon, length, course, magvar, bank, radius, centre.lat, centre.lon,
                    state, turn_dir, speed};
    leg->segment_count[set] = new_count;
}

void path_append_straight(int32_t set, int32_t list, FlightPlanLeg* leg, PathRun* run, int32_t code, LatLon end,
                          double course, double magvar, int32_t state, double speed) {
    path_add_element(set, list, leg, run->count, code, run->count + 1, end, course, magvar, 0.0, 0.0, kUnsetPosition,
                     state, 0, speed);
    // The count moves on even when path_add_element refuses a full set, so later appends are
    // refused too.
    ++run->count;
}

void path_append_arc(int32_t set, int32_t list, FlightPlanLeg* leg, PathRun* run, int32_t code, LatLon end,
                     double course, double magvar, double bank, double radius, LatLon centre, int32_t state,
                     int32_t turn_dir, double speed) {
    path_add_element(set, list, leg, run->count, code, run->count + 1, end, course, magvar, bank, radius, centre, state,
                     turn_dir, speed);
    ++run->count;
}
