// The aircraft against the active route: the cross-track distance to the computed lateral path (and which
// segment is flown), the vertical deviation from the published descent path, and whether LNAV can capture.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

extern LatLon g_abeam_point;             // on the active segment, abeam the aircraft; unset none
extern double g_vnav_path_dev;           // ft, smoothed for guidance; -100000 unset
extern double g_vnav_path_dev_display;   // ft, smoothed again for the displays
extern int32_t g_vnav_dev_settle;        // set by the leg sequencing: >0 slow, 0 settling, -1 settled

// NM, positive right of the path; -100000 without a segment (the active-path state reset).
double lnav_cross_track();
// ft, positive above the path; -100000 without an active route, 0 when no point of the path matches.
double vnav_path_deviation();
// 0 no data, 1 intercept possible, 2 on the path, 3 not on an intercept heading.
int32_t lnav_capture_check();
