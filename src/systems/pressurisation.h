// Cabin pressurisation and equipment cooling: the controller's state, the cabin and its lamps, the
// altitude windows' digits and the cooling fans. The selected altitudes are the panel knobs' records.
#pragma once
#include <cstdint>

extern uint8_t g_press_auto_ch[2];        // automatic channel available
// The cabin pressure controller's state; return is the climb's turn back to the takeoff field.
enum class PressState : int32_t { kGround = 0, kTakeoff = 1, kClimb = 2, kCruise = 3, kDescent = 4, kLanded = 5, kReturn = 6 };

extern PressState g_press_state;
extern double g_cabin_altitude;           // feet, -1000..50000
extern double g_cabin_vs;                 // feet per minute
extern double g_cabin_diff;               // psi, 0..10
extern double g_outflow_valve;            // 0..1, moved by the controller in AUTO and by the switch in MAN
extern double g_outflow_indicator;        // 0..100
extern double g_cabin_target_alt, g_cabin_target_psi;
extern double g_press_rate_limit;         // feet per minute
extern double g_press_max_alt;            // highest altitude of the climb
extern double g_press_takeoff_ref;        // altitude at the takeoff power detection
extern double g_press_land_ref;           // lowest altitude of the return (100000 none)
extern uint8_t g_high_alt_landing_active;
extern int32_t g_press_low_power_timer[2];   // N1, N2 below takeoff power
extern int32_t g_press_takeoff_timer[2];     // N1, N2 at takeoff power
extern int32_t g_press_return_timer;
extern uint8_t g_lamp_auto_fail, g_lamp_altn, g_lamp_manual, g_lamp_off_sched_descent;
extern uint8_t g_cond_auto_fail, g_cond_off_sched_descent, g_cond_high_alt_inop;
// 0..9 digits, 10 minus sign, 11 blank; ten-thousands first.
extern uint8_t g_flt_alt_digit[5], g_land_alt_digit[5];

extern uint8_t g_cooling_fan_on[2];          // supply, exhaust
extern int32_t g_cooling_airflow_timer[2];
extern uint8_t g_cooling_sensor_power[2];
extern uint8_t g_lamp_cooling_off[2], g_cond_cooling_off[2], g_lamp_cooling_aux;
