#include "fmc/core/path_work.h"

#include "fmc/route/route_path.h"

void active_from_leg_refresh() {}
void conditional_leg_endpoints() {}
// No path elements are built yet; the legs' lengths still follow their fixes and the aircraft.
void build_lateral_path(int32_t) { from_leg_path_lengths(); }
void offset_waypoints_build(int32_t) {}
