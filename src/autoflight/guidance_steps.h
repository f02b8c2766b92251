// The steps of the autoflight that the per-update step calls in its fixed order: flight directors and
// annunciation, mode selection, LNAV and VNAV guidance, autothrottle, trim and approach status.
#pragma once
#include <cstdint>

struct FlightPlanLeg;

// Flight director validity of a side: 0 valid, else the first failing check's code.
int32_t fd_roll_check(int32_t side);
int32_t fd_pitch_check(int32_t side);
void mcp_switch_lights();
void fd_bar_smoothing();
void afds_pitch_modes();
void afds_lateral_modes();
void lnav_vnav_engage_checks();
// The LNAV bank command in degrees.
double lnav_bank_command();
void lnav_track_leg();
void path_point_capture(int32_t route, int32_t offset, int32_t mode);
void autothrottle_modes();
// The autothrottle drives both levers toward these N1 targets.
void autothrottle_n1_targets(double n1_left, double n1_right);
void flight_phase_update();
void cruise_automation_update();
// The FMC's speed target: a Mach number when 1.0 or less, else knots CAS.
double fmc_speed_schedule(int32_t route, const FlightPlanLeg* head, double gross_weight, int32_t phase,
                          int32_t cruise_alt, double altitude, double height, double oat);

// Stabilizer trim and elevator handling, approach monitoring, alerts.
void ap_pitch_trim();
void approach_nose_up_trim();
void cws_override_thresholds();
void ap_steady_hold();
void stab_trim_touchdown_guard();
void approach_monitoring();
void ap_disconnect_warning();
void autoland_availability();
void altitude_alert_update();
void glide_slope_selection_check();
