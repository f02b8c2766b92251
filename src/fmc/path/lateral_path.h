// The lateral path of the four route lists: every leg's elements in the nominal set (0) and, where the route
// is offset, the offset set (1), rebuilt as a whole on the render thread after each FMC step.
#pragma once
#include <cstdint>

// The path sets: every leg's nominal path, and the offset route's.
enum class PathSet : int32_t { kNominal = 0, kOffset = 1 };

// Builds the set's paths of all four lists (the offset set: the offset ones only), then the FROM legs' path
// lengths. Holds the state lock for its bounded run, so no list is edited or freed under it.
void build_lateral_path(PathSet which);
// The lift-off point's distance ahead of the threshold, NM: 0.5 to 1.5, at most 0.85 of the runway.
double lift_off_point_distance(double runway_ft, double v2);
