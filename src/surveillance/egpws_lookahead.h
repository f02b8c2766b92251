// The enhanced ground proximity computer: the clearance floor around the reference airport, the terrain
// look-ahead over both sides' look-ahead grids, the obstacle look-ahead over the obstacles the scanner keeps
// marked near, and the terrain pop-up of the self-test. The GPWS step turns the scans' levels into its
// look-ahead caution and warning codes.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

// Feet the floor lies below the aircraft at d_nm from the reference runway, and the factor that shortens the
// look-ahead time near it.
double egpws_clearance_floor(double d_nm);
double egpws_time_factor(double d_nm);

// What one scan reads.
struct LookaheadInputs {
    LatLon at;
    double altitude;        // feet, barometric
    double vs;              // ft/min, -2000..0
    double ground_speed;    // knots
    double bank;            // degrees; positive widens the corridor's left edge
    double track_mag;       // degrees
    double magvar;          // magnetic = true + magvar
    double ref_distance;    // NM to the reference runway
    double ref_elevation;   // feet; -10000 none
};

// Each writes the level of every cell or obstacle it covers and gives the highest found: 0, 1 caution,
// 2 warning. A side whose look-ahead sampler runs is left alone.
int32_t egpws_terrain_scan(const LookaheadInputs& in);
int32_t egpws_obstacle_scan(const LookaheadInputs& in);

// The GPWS step's call while it is operative: both scans into g_lookahead_terrain_level and
// g_lookahead_obstacle_level, or the cells' alerts cleared on the ground, inhibited or just airborne.
// vs and bank as the modes read them (0 without air data or attitude).
void egpws_lookahead_step(bool airborne, int32_t air_frames, double vs, double bank);
// Both levels 0.
void egpws_lookahead_reset();

// Once per update: keeps the obstacles within 24 NM of a reference point marked near and their ground
// sampled, 10 obstacles an update, restarting whenever the aircraft has moved 8 NM from the point.
void egpws_grid_recenter();

// The self-test's terrain display: TERR on for each side that lacks it. Always 1.
uint8_t egpws_terrain_popup();
