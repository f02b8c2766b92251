// The rules the FMC's thrust limits and performance values are made with; the values themselves are in
// fmc_perf_values.h, computed by the FMC step's thrust, speed and takeoff steps (fmc_steps.h).
#pragma once
#include <cstdint>

#include "autoflight/autoflight_modes.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"

struct N1ModeInputs {
    int32_t manual;
    FlightPhase phase;
    SpeedMode phase_speed_mode;        // the climb (phase 2) or cruise (phase 3) speed mode
    bool go_around;                    // autothrottle go-around thrust
    PitchMode pitch_mode;
    bool speed_floor;                  // airborne, running, below the minimum speed reference + 1
    bool auto_reduction;               // option AutoThrustReduction
    double mcp_altitude, altitude, cruise_alt;
};
int32_t n1_limit_mode_for(const N1ModeInputs& in);
// The share of thrust a climb at constant airspeed spends on accelerating the air mass with the altitude:
// ((1 + 0.2 M^2)^3.5 - 1) / (0.7 M^2 (1 + 0.2 M^2)^2.5), less 54.824 / T(K) in the troposphere.
double climb_energy_factor(double mach, double oat_c, double altitude_ft);
// The first derate takes 3 % off, the second 6 %, below 10,000 ft, washed out linearly to 15,000 ft.
double derated_climb_n1(double climb_n1, int32_t derate, double altitude_ft);
void n1_references(const N1SetSelection& set, const double limit[2], double out[2]);
// The MAX RATE and MAX ANGLE climb speeds; weight in pounds; false (and nothing written) at 0 or less.
bool reference_speeds(double weight_lb, double* max_rate, double* max_angle);
// A lookup's result cut to whole feet and capped at 41,000.
int32_t max_altitude_store(double lookup_ft);
void sort_takeoff_speeds(double v[3]);
