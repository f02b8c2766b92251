// The VNAV pages' entries into the MOD copy of their group (CLB group 2, the cruise pages group 3, DES and
// DES FORECASTS group 4). The page checks the entry's form and range and begins the group first; these
// hold which speed mode an entry gives and where each half of it goes.
#pragma once
#include <cstdint>

#include "fmc/core/fmc_values.h"

// The engine-out modes (climb and CRZ pages) fly the continuous thrust and take the engine-out speeds.
constexpr bool speed_mode_engine_out(SpeedMode m) {
    return m >= SpeedMode::EngineOut && m <= SpeedMode::EngineOutMach;
}

// The pages whose speed modes an entry or a prompt sets.
enum class VnavSpeeds : int32_t { Climb, Cruise, CruiseClimb, CruiseDescent, Descent };

// CRZ ALT's DELETE once the page's group has begun (the entry is PERF INIT's `fmc_enter_cruise_altitude`).
void fmc_delete_vnav_cruise_altitude();

// A target speed: CAS (knots), Mach or both, each when given. CLB and DES take both; the cruise pages one of
// them. With the engine out (CLB: the mode the page showed; cruise: the MOD mode) the speed is the engine-out one.
void fmc_enter_climb_speed(const int32_t* cas, const double* mach, bool engine_out);
void fmc_enter_cruise_speed(VnavSpeeds page, const int32_t* cas, const double* mach);
void fmc_enter_descent_speed(const int32_t* cas, const double* mach);
// A prompt's speed mode: ECON, MAX RATE or LRC, MAX ANGLE, ENG OUT.
void fmc_select_speed_mode(VnavSpeeds page, SpeedMode mode);
// MAX ANGLE's speed follows the gross weight when there is one.
void fmc_update_max_angle_speed();
// LT or RT ENG OUT: 1 left, 2 right.
void fmc_select_engine_out_side(int32_t side);

// A speed restriction (knots / ft), each half when given, on the climb or the descent; DELETE removes both.
void fmc_enter_speed_restriction(bool climb, const int32_t* speed, const int32_t* feet);
void fmc_delete_speed_restriction(bool climb);

// CRZ WIND (direction, knots), each when given; DELETE removes both.
void fmc_enter_vnav_cruise_wind(const int32_t* direction, const int32_t* speed);
void fmc_delete_vnav_cruise_wind();

// DES NOW, waiting for EXEC.
void fmc_request_descend_now();
// TAI ON and OFF altitudes (ft), each when given; DELETE removes both.
void fmc_enter_tai_altitudes(const int32_t* on, const int32_t* off);
void fmc_delete_tai_altitudes();
// The descent's ISA deviation (deg C); DELETE gives it up.
void fmc_enter_descent_isa_deviation(double celsius);
void fmc_delete_descent_isa_deviation();
// A forecast line's wind (slot 0..2), each half when given; DELETE removes it.
void fmc_enter_forecast_wind(int32_t slot, const int32_t* direction, const int32_t* speed);
void fmc_delete_forecast_wind(int32_t slot);

// EXEC of the descent group with DES NOW requested: the descent begins at once.
void fmc_exec_descend_now();
// EXEC takes an uplink that was ready (CDU 0 or 1's status): the cruise wind's, the descent forecasts'.
void fmc_cruise_wind_uplink_taken(int32_t cdu);
void fmc_descent_forecasts_uplink_taken(int32_t cdu);
