// The approach's glide slope selection: the APPROACH REF page's G/S line and the autoflight's own choice.
#pragma once

// The G/S line: the selection flips on the MOD copy while one is pending or no route is active, else on the
// active route.
void route_glide_slope_toggle();
// The active route's approach flies the glide slope.
void route_glide_slope_on();
