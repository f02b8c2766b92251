// Which navigation receiver or glide path the autoflight's radio modes fly, and the capture geometry they
// share: the lateral and vertical mode logic and the mode requests all choose by these.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

// The receiver (0 NAV 1, 1 NAV 2) of the VOR/LOC mode: by the engaged autopilot or the valid flight director
// and the NAV transfer switch; -1 when nothing may fly it.
int32_t vor_loc_receiver();
// Whether the receiver has a signal and its station, as the frequency makes it a VOR or a localizer, is usable.
bool receiver_usable(int32_t receiver);
bool receiver_is_localizer(int32_t receiver);
// A side's approach source: 1 NAV 1, 2 NAV 2, 3 the FMC's final approach path, 0 none.
int32_t approach_candidate(int32_t side);
// The source in use by the engaged autopilots, or else by the valid flight directors; 0 none.
int32_t approach_source();
// Signed cross-track distance (NM, right of the line positive) of p from the great circle a -> b.
double cross_track_nm(const LatLon* a, const LatLon* b, const LatLon* p);
// 1 when the turn from the present track onto the course (degrees) through the point must begin now.
int32_t course_intercept_possible(const LatLon* point, double course);
// The capture window of a VOR radial at the distance (NM) from the station: d sin 5 degrees within 1..10 NM.
double vor_capture_window_nm(double distance_nm);
