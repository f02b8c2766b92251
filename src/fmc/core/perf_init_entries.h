// The PERF INIT and PERF LIMITS entries (MOD group 1), by their three write rules: gross weight, CG, fuel,
// cruise altitude, transition altitude and every PERF LIMITS value always go through the modification; ZFW,
// reserves, cost index and T/C OAT go straight into the active values until their key value is set; the cruise
// wind and the ISA deviation until PERF INIT is active. The CDU page checks the entry's form and range first.
#pragma once
#include <cstdint>

// Begins the modification unless one is pending.
void fmc_perf_init_modify(int32_t cdu);

// Gross weight (kg); the modified ZFW follows while the modified fuel is known.
void fmc_enter_gross_weight(int32_t cdu, double kg);
// Cruise CG (% MAC); `by_default` when it is the simulator's.
void fmc_enter_cruise_cg(int32_t cdu, double cg, bool by_default);
// DELETE of the fuel: the planned fuel is forgotten and the FMC's fuel follows the sensed one again.
void fmc_delete_fuel(int32_t cdu);
void fmc_enter_plan_fuel(double kg);
void fmc_enter_fuel(int32_t cdu, double kg);
// An empty ZFW entry: the simulator's weight less the FMC's fuel.
void fmc_take_sensed_zfw();
void fmc_enter_zfw(int32_t cdu, double kg);
// Reserves (kg) and cost index; -1 deletes.
void fmc_enter_reserves(int32_t cdu, double kg);
void fmc_enter_cost_index(int32_t cdu, int32_t cost_index);
// The cruise altitude (ft) of the modification, which asks a descent back to cruise; DELETE clears it.
void fmc_enter_cruise_altitude(int32_t feet);
void fmc_delete_cruise_altitude(int32_t cdu);
// Cruise wind: the direction and the speed, each when given.
void fmc_enter_cruise_wind(int32_t cdu, const int32_t* direction, const int32_t* speed);
void fmc_delete_cruise_wind(int32_t cdu);
// The ISA deviation and the T/C OAT (deg C), each giving the other at the cruise altitude; DELETE clears both.
void fmc_enter_isa_deviation(int32_t cdu, double deviation);
void fmc_enter_tc_oat(int32_t cdu, double oat);
void fmc_delete_cruise_temperatures(int32_t cdu);
void fmc_enter_transition_altitude(int32_t cdu, int32_t feet);

// PERF LIMITS: phase 0 climb, 1 cruise, 2 descent; a minimum or a maximum limit, CAS and Mach each when given.
// DELETE gives the limit's defaults back, which the page checks against the opposite limit first.
constexpr double kLimitMinCasDefault = 100.0, kLimitMaxCasDefault = 340.0;
constexpr double kLimitMinMachDefault = 0.4, kLimitMaxMachDefault = 0.82;
void fmc_enter_speed_limit(int32_t cdu, int32_t phase, bool maximum, const double* cas, const double* mach);
void fmc_delete_speed_limit(int32_t cdu, int32_t phase, bool maximum);
// The RTA time error tolerance (s); DELETE gives the FMC's own 30 s back.
void fmc_enter_time_error_tolerance(int32_t cdu, int32_t seconds);
void fmc_delete_time_error_tolerance(int32_t cdu);
