// The compact heading map at the foot of a wide PFD whose side has no ND: the windshear icon, the track line
// and compass arc with the selected heading, the aircraft symbol, the map symbols, the texts of its corners,
// the traffic, the route and the bearing pointers, at 0.8 of the ND's symbol sizes on a fixed 20 NM scale.
#pragma once
#include <cstdint>

#include "displays/pfd/pfd_kit.h"
#include "displays/pfd/pfd_sources.h"

void pfd_draw_map_area(PfdKit& k, const PfdSources& p);

// The active waypoint's ETA as the map area writes it: "HHMM.T", or dashes for a negative time to go.
void pfd_map_eta_text(int64_t now_seconds, int32_t predicted_time, char* out, int32_t size);
