// Lays computed path segments into route legs the way the lateral path builder leaves them, for tests of the
// queries and the path work that read them.
#pragma once
#include <initializer_list>

#include "fmc/route/route_list.h"

// Straight segments through the given points: element 0 the first point, element k ending segment k.
void lay_segments(FlightPlanLeg* leg, std::initializer_list<LatLon> points);
// An arc ending element k of the nominal set (its length the swept arc).
void lay_arc(FlightPlanLeg* leg, int k, LatLon centre, double radius_nm, int32_t turn_dir);
// Each counted leg of the list gets one straight segment from the previous counted leg's fix (the FROM
// leg's for the first), or from its own fix when there is none.
void lay_straight_path(int32_t list);
