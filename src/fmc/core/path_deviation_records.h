// The aircraft's deviations from the active route's computed paths, as the FMC step smooths them. Records only.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

extern LatLon g_abeam_point;             // on the active segment, abeam the aircraft; unset none
constexpr double kNoVpathDeviation = -100000.0;
extern double g_vnav_path_dev;           // ft, smoothed for guidance; -100000 unset
extern double g_vnav_path_dev_display;   // ft, smoothed again for the displays
extern int32_t g_vnav_dev_settle;        // set by the leg sequencing: >0 slow, 0 settling, -1 settled
