// Navigation radio receivers, the GLS receiver and the approach guidance they give, and the display states
// the navigation radio step keeps.
#pragma once
#include <cstdint>

// Per NAV side: 1 an ILS frequency, 2 a VOR frequency, 0 a GLS channel (the GLS data replace the radio's).
extern int32_t g_nav_freq_type[2];
// The GLS approach selected by a side's channel, kept by the GLS step.
struct GlsApproachData {
    double gs_latitude;
    double gs_longitude;
    double station_latitude;
    double station_longitude;
    double course;          // final approach course, degrees
    double gs_altitude_ft;
    double gs_angle;        // degrees
    double deviation;       // degrees
    uint8_t received;
    int32_t list_index;     // index of the channel in the GLS list; -1 none
};
extern GlsApproachData g_gls_approach[2];

// Approach guidance step.
extern int32_t g_app_guidance_kind[2];    // 0 none, 1 ILS, 2 IAN, 3 GLS
extern uint8_t g_app_guidance_valid[2];
extern uint8_t g_route_approach_ready;

// Navigation radio step.
extern int32_t g_mins_accel_state[2];     // 0 slow, 1 medium, 2 fast
extern int32_t g_nav_display_state[2][4]; // four per-side display state pairs read by the PFD and VSD
extern uint8_t g_nd_on_outboard[2];       // the side's ND is on its outboard display unit
extern uint8_t g_display_electronics_ready[2];   // the side's display electronics work

// Receiver states the IRS step reads.
extern int32_t g_mmr_state[2];        // 3 operating
extern uint8_t g_ils_fault[2];
extern uint8_t g_mmr_unavailable[2];
