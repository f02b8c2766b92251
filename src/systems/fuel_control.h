// What the fuel panel's selectors do to the fuel system's valves.
#pragma once

// The crossfeed selector moved: the valve starts its travel when its motor has power and it has not failed.
void fuel_crossfeed_selector_moved();
// One update of the crossfeed valve's travel, counted with the fuel panel's timers.
void fuel_crossfeed_transit_step();
