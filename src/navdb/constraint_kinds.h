// The kinds of a procedure leg's and a route leg's altitude and speed constraints.
#pragma once
#include <cstdint>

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
