// The simulator's wind as the avionics use it: components across and along the IRS track and the drift
// angle, and the airspeed and bank gain factors of the control laws.
#pragma once
#include <cstdint>

extern double g_crosswind;          // kt, positive with the wind from the left
extern double g_wind_along_track;   // kt, positive for a tailwind
extern double g_drift_angle;        // degrees, -180..180: track over ground minus heading
extern int32_t g_wind_source_low;   // 1 while the components come from the aircraft-axis wind

// One update: the components, then the drift angle (held while paused or slewing).
void update_wind_components();

// Factors at the current indicated airspeed; callers divide by them only when they are not 0.
double afds_authority_by_airspeed();
double surface_scale_by_airspeed_a();
double surface_scale_by_airspeed_b();
double bank_angle_factor(double angle_deg);
