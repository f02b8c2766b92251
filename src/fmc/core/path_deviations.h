// The aircraft against the active route: the cross-track distance to the computed lateral path (and which
// segment is flown), the vertical deviation from the published descent path, and whether LNAV can capture.
#pragma once
#include <cstdint>

#include "fmc/core/path_deviation_records.h"

// NM, positive right of the path; -100000 without a segment (the active-path state reset).
double lnav_cross_track();
// ft, positive above the path; -100000 without an active route, 0 when no point of the path matches.
double vnav_path_deviation();
// 0 no data, 1 intercept possible, 2 on the path, 3 not on an intercept heading.
int32_t lnav_capture_check();
