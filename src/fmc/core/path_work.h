// The path work the render thread does around each lateral path rebuild, on the route lists.
#pragma once
#include <cstdint>

// During a direct-to the active route's FROM leg follows the aircraft.
void active_from_leg_refresh();
// The end points of the condition-terminated legs.
void conditional_leg_endpoints();
// The legs' path elements of all four lists: 0 nominal, 1 offset route.
void build_lateral_path(int32_t route);
void offset_waypoints_build(int32_t list);
