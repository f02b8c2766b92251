#include "fmc/core/path_work.h"

// No path is computed: the legs keep their unset path elements and offset positions.
void active_from_leg_refresh() {}
void conditional_leg_endpoints() {}
void build_lateral_path(int32_t) {}
void offset_waypoints_build(int32_t) {}
