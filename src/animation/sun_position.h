// The sun's place in the sky for the exterior's lighting, by a low-order harmonic fit of the equation of time
// and the declination. Pure: no state, no global written.
#pragma once
#include <cstdint>

// The day number of a date, 1 for 1 January; February has 29 days in every year divisible by 4.
int32_t day_of_year(int32_t year, int32_t month, int32_t day);

// Elevation above the horizon (-90..90) and bearing from north, clockwise, made magnetic by the position's
// variation and not wrapped into 0..360; both in degrees.
struct SunPosition {
    double elevation;
    double azimuth;
};
// year, month, day: the UTC date; hour, minute, second: a clock time, zone the hours to take from it to get UTC
// (the local hour minus the zulu hour, so that it holds across midnight); lon, lat in degrees, east and north
// positive. The hour angle is never wrapped: a clock far from the longitude's own time counts as afternoon.
SunPosition sun_position(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                         double lon, double lat, double zone);
