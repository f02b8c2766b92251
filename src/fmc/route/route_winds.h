// Forecast winds for the predictions: the cruise wind of a route leg entered on the RTE DATA page, and the
// DES FORECASTS list of three altitude-ordered descent winds. The carrying of cruise winds down a route is
// route_propagate_cruise_wind (route_mod.h). A leg's cruise wind is its first weather entry: weather[0]
// with `manual` set when the wind is the leg's own; its MOD marks are mod_weather[0][0] (direction) and
// mod_weather[0][1] (speed).
#pragma once
#include <cstdint>

// RTE DATA keys 1R..5R (line 0..4): the scratchpad's "ddd/s" wind or DELETE into the cruise leg of that line
// of the route the CDU shows, through the MOD copy of an active route.
void leg_wind_entry(int32_t cdu, int32_t line);
// The altitude into the list the pages edit (the MOD copy while the descent modification is pending), in
// ascending order after any equal one; the wind stays unset. A full list takes no altitude above its last.
void forecast_list_insert(int32_t altitude_ft);
// Slot 0..2 out of that list, the later ones moving up; any other slot empties only the last.
void forecast_list_remove(int32_t slot);
