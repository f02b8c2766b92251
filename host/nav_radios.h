// The simulator stand-in's NAV receivers: VOR, localizer, glide slope and DME from a station file.
//
// Sign conventions (as the simulator reports them to the module):
// - cdi: +127 needle full right, the course lies to the right (fly right); VOR full scale 10 degrees, localizer
//   2.5 degrees.
// - gs_dev: the glide-slope needle, positive when the aircraft is above the path (needle down, fly down); full
//   scale 0.7 degrees at 119, the needle's travel as the module reads it.
// - back_course: the aircraft is in the localizer's back-course sector; the needle then keeps the front course's
//   sense (reversed to the pilot flying the back course), and no glide slope is received.
// - radial_deg: magnetic bearing from the station to the aircraft, with the station's variation (the aircraft's
//   where the station gives none). loc_course_deg: the localizer's front course, true (the module subtracts the
//   variation). gs_angle_deg: the glide path's angle, positive. var_deg: the variation the radial was taken
//   with, east positive.
// - station_*: the VOR or localizer antenna; gs_*: the glide-slope antenna (altitude in feet).
#pragma once

#include <string>
#include <cstddef>

struct NavAircraft { double lat_deg, lon_deg, alt_ft, heading_true_deg, magvar_deg; };
struct NavReceiver { double freq_mhz; double obs_deg; };  // tuned frequency and the OBS course
struct NavReceiverOut { bool signal, has_loc, has_gs, has_dme, back_course; double cdi /*-127..127*/,
    gs_dev /*-127..127*/, dme_nm, radial_deg, var_deg, loc_course_deg, gs_angle_deg; double station_lat, station_lon, station_alt_ft, gs_lat, gs_lon, gs_alt_ft;
    char ident[8]; };

// Replaces the stations with those of the file; false, with no stations, when it is missing or malformed.
// False also for a file without a station, which the parse alone accepts; why: the reason it failed.
bool nav_stations_load(const char* path, std::string* why = nullptr);
// The same from text already read (the file's reader; used by the fuzz target).
bool nav_stations_parse(const char* text, size_t size, int* bad_line = nullptr);   // bad_line: from 1
// Stations loaded.
int nav_stations_count();
NavReceiverOut nav_receiver_sample(const NavReceiver& rx, const NavAircraft& ac);
// The TO/FROM indication of a VOR radial against an OBS course: 1 TO, 2 FROM.
int nav_vor_to_from(double radial_deg, double obs_deg);
