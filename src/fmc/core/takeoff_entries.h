// The TAKEOFF REF, N1 LIMIT and SEL/OAT entries, written straight into the FMC's takeoff values. The CDU page
// checks the entry's form and range first.
#pragma once
#include <cstdint>

// The V speeds, by index: 0 V1, 1 VR, 2 V2. An entry is confirmed with it; an empty entry confirms the speed
// shown (computed with a weight and a flap setting, or already confirmed); DELETE takes the confirmation back.
void fmc_enter_takeoff_speed(int32_t which, double knots);
void fmc_confirm_takeoff_speed(int32_t which);
void fmc_delete_takeoff_speed(int32_t which);
// After a flap or thrust change: "TAKEOFF SPEEDS DELETED" and the confirmations cleared, when any was set.
void takeoff_speeds_reset(int32_t cdu);

// The takeoff CG (percent); with the option AutoSetTrim the computed trim goes to the stabilizer while it can
// be driven. DELETE forgets the CG.
void fmc_enter_takeoff_cg(double cg);
void fmc_delete_takeoff_cg();
// The stabilizer trim axis value for a trim in units: -0.2 units is +16383, 16.9 units -16383, linear between
// in hundredths of a unit, and held to the axis beyond.
int32_t takeoff_trim_axis(double trim_units);

// The runway wind (direction 360 is north, 0) and the slope (percent, uphill positive) and heading, each when
// given; DELETE gives the wind up and the heading back to the runway's.
void fmc_enter_runway_wind(const int32_t* direction, const int32_t* speed);
void fmc_delete_runway_wind();
void fmc_enter_runway_slope_heading(const double* slope, const int32_t* heading);
void fmc_delete_runway_slope_heading();
// The next runway condition: DRY, WET, SK-R, then DRY again.
void fmc_runway_condition_next();
void fmc_cutback_toggle();
// The quiet-climb restore height (ft).
void fmc_enter_restore_altitude(int32_t feet);
// The acceleration height (ft above the runway) with all engines.
void fmc_enter_acceleration_height(int32_t feet);

// SEL/OAT: the assumed temperature and the takeoff OAT (deg C); DELETE gives both up, the OAT following the
// simulator's again.
void fmc_enter_assumed_temperature(double celsius);
void fmc_enter_takeoff_oat(double celsius);
void fmc_delete_sel_oat();
// The takeoff thrust rating chosen on N1 LIMIT, and the manual N1 limit in flight (0 AUTO).
void fmc_select_takeoff_rating(int32_t selection);
void fmc_select_n1_limit(int32_t selection);
