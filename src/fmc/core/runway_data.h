// The routes' departure and arrival runway records, and the active route's landing threshold and course,
// refined from the airport map file when the landing airport or runway changes.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

extern char g_landing_airport[6];
extern char g_landing_runway[6];
extern double g_landing_threshold[2];   // latitude, longitude; -200 none
extern double g_landing_course;         // magnetic degrees; 0 none

// The "Runway.%d" sections (0 to 31) of the airport's map file under the navigation-data root: every section
// naming the runway as its primary or secondary end, in order, sets the threshold and the magnetic course
// (0..360). A missing file, a missing section or a section with a bad Position changes nothing. The airport
// ident must be 3 or 4 letters or digits, else the file is not read. True when a section matched.
bool landing_map_refine(const char* airport, const char* runway, LatLon* threshold, double* course);
