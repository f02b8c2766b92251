// The values the autoflight's laws and rules share: airspeed conversions at the simulator's conditions, the
// per-update rate, the sides' sensors.
#pragma once
#include <cstdint>

// CAS in knots to Mach and back, at the simulator's altitude, temperature, pressure and weight.
double cas_to_mach(double cas_kt);
double mach_to_cas(double mach);
// The simulation rate that divides the per-update gains: a rate of 0 or a non-finite one counts as 1.
double update_rate();
// An angle of 0..360 (or any) mapped into (-180, 180].
double signed_angle(double degrees);
// The sensor side of the control laws, by g_ap_side and the IRS transfer switch.
int law_side();
double law_bank();    // degrees, left wing down positive, (-180, 180]
double law_pitch();   // degrees, nose up positive
bool in_air_both();
bool running();       // neither paused nor slewing
// The longitudinal acceleration as knots gained in the given seconds.
double speed_trend_kt(double seconds);
double gross_weight_lb();
