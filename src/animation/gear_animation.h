// The exterior model's gear positions.
#pragma once

// The simulator's positions, except that a leg whose uplock the manual extension released falls free in the
// air without gear hydraulic pressure, 0.4 an update to down and locked.
void gear_animation_update();
