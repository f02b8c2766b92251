// The active route's landing runway and the final approach course and glide path computed from it, with the
// aircraft's deviations from them. Rewritten once per update on the main thread; the displays, the autoflight
// and the approach annunciations read them. Records only.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

extern char g_ian_approach_name[32];     // the approach, or the airport and runway of a VFR approach; "" none
extern char g_ian_runway_name[8];        // the runway designator; "" none
extern LatLon g_ian_threshold;           // reference threshold; -200 none
extern int32_t g_ian_threshold_height;   // feet: runway elevation + 50
extern LatLon g_ian_far_point;           // second point of the final approach course; -200 none
extern double g_ian_glide_angle;         // degrees, negative (-3 by default)
extern double g_ian_path_altitude;       // feet of the glide path abeam the aircraft
extern double g_ian_vertical_dev_ft;     // aircraft altitude + 8 - path altitude; -100000 never measured
extern double g_ian_vertical_dev_deg;    // positive above the path
extern double g_ian_vertical_dev_scaled; // x 90, -119..119
extern double g_ian_distance;            // NM from the threshold along the course
extern double g_ian_cross_track;         // NM, positive right of the course; -100000 never measured
extern double g_ian_lateral_dev_scaled;  // -127..127
extern double g_ian_final_course;        // magnetic
extern uint8_t g_ian_available;          // the lookup found a computed approach that may be flown
