// Where LNAV is along the computed path: the list and leg it flies, the segment and what is left of it, and
// the cross-track error. Records only.
#pragma once
#include <cstdint>

struct FlightPlanLeg;

extern int32_t g_lnav_list;            // route list 0..3; -1 none
extern FlightPlanLeg* g_active_leg;
extern int32_t g_active_segment;       // the segment flown is element g_active_segment + 1
extern double g_segment_remaining;     // NM
extern double g_xtk_error;             // NM; -100000 unset
extern double g_dist_to_active_wpt;    // NM
