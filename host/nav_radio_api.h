// The NAV receivers as the flight model's host samples them each frame. When the host is built without
// its radio implementation (host/nav_radios.h), every receiver reports no signal.
#pragma once

#if __has_include("host/nav_radios.h")
#include "host/nav_radios.h"
#define JEXA_HAS_NAV_RADIOS 1
#else
#include <cstring>
struct NavAircraft {
    double lat_deg, lon_deg, alt_ft, heading_true_deg, magvar_deg;
};
struct NavReceiver {
    double freq_mhz;
    double obs_deg;
};
struct NavReceiverOut {
    bool signal, has_loc, has_gs, has_dme;
    double cdi, gs_dev, dme_nm, radial_deg, loc_course_deg, gs_angle_deg;
    double station_lat, station_lon, station_alt_ft, gs_lat, gs_lon, gs_alt_ft;
    char ident[8];
};
inline bool nav_stations_load(const char*) { return false; }
inline NavReceiverOut nav_receiver_sample(const NavReceiver&, const NavAircraft&) {
    NavReceiverOut out;
    std::memset(&out, 0, sizeof out);
    return out;
}
#define JEXA_HAS_NAV_RADIOS 0
#endif
