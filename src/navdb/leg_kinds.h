// The kinds a procedure leg and a route leg share: how the leg's path is made, what ends it and its
// altitude and speed constraints.
#pragma once
#include <cstdint>

// How a leg's path is made (a procedure leg's leg_class, a route leg's leg_type).
enum class LegClass : int32_t {
    kUnset = -1,          // a route leg displaced by a fix put in front of it
    kFix = 0,             // track to the fix; also an arc that gives no turn direction
    kCourse = 1,          // open: ends at a condition or starts wherever the aircraft is
    kCourseToFix = 2,
    kDmeArc = 3,          // around a navaid to the fix, in the turn direction
    kRadiusToFix = 4,     // constant radius about the centre, in the turn direction
    kHold = 6,
    kProcedureTurn = 7,
};

// What ends a leg that ends at a condition, and names its fix label (a procedure leg's label_kind, a route
// leg's condition).
enum class LabelKind : int32_t {
    kNone = 0,
    kAltitude = 1,    // condition_alt
    kNavaid = 2,      // a distance (dist) or else a radial (radial) from the reference position
    kIntercept = 3,   // the course radial3 toward the next leg
    kVector = 4,      // the pilot's manual termination
};

enum class AltitudeConstraint : int32_t {
    kNone = 0,
    kAtOrBelow = 1,   // alt1
    kAtOrAbove = 2,   // alt2
    kWindow = 3,      // alt2 up to alt1
    kAt = 4,          // alt1
    kS = 5,           // alt1, shown with "S"
};
enum class SpeedConstraint : int32_t { kNone = 0, kAt = 1, kAtOrAbove = 2, kAtOrBelow = 3 };

// Whether a constraint of the kind at constraint_kt takes over from the speed speed_kt.
inline bool speed_constraint_applies(SpeedConstraint kind, double speed_kt, double constraint_kt) {
    return kind == SpeedConstraint::kAt || (kind == SpeedConstraint::kAtOrAbove && speed_kt < constraint_kt) ||
           (kind == SpeedConstraint::kAtOrBelow && speed_kt > constraint_kt);
}
