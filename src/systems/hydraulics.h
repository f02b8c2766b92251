// The hydraulic systems A, B and standby: reservoirs, pumps, pressures, the standby pump's automatic start,
// the conditions handed to the flight controls and flaps, and the six pump lights.
#pragma once
#include <cstdint>

extern double g_hyd_a_qty, g_hyd_b_qty, g_stby_hyd_quantity;   // fractions, about 0.99 full
extern double g_hyd_a_press, g_hyd_b_press;                    // psi, 60 depressurised
extern uint8_t g_hyd_a_pressurised, g_hyd_b_pressurised;       // 1300 psi or more
extern uint8_t g_stby_hyd_pressurised;                         // the standby pump runs
// EDP A engine 1, EMDP A the ELEC 2 pump, EDP B engine 2, EMDP B the ELEC 1 pump.
extern uint8_t g_edp_a_on, g_edp_b_on, g_emdp_a_on, g_emdp_b_on;
extern uint8_t g_edp1_fire_shutoff, g_edp2_fire_shutoff;       // kept while the shutoff valve has no power
extern uint8_t g_stby_pump_cmd_a, g_stby_pump_cmd_b;           // manual, automatic
extern uint8_t g_stby_rudder_flag;
extern uint8_t g_altn_flap_latch;
extern uint8_t g_ptu_active;
extern uint8_t g_le_auto;

// ENG 1, ENG 2 LOW PRESSURE, ELEC 1, ELEC 2 LOW PRESSURE, ELEC 1, ELEC 2 OVERHEAT: the conditions before the
// lights test and dimming, and the lamps (0 dark, 1 dim, 2 bright).
constexpr int kHydLightCount = 6;
extern uint8_t g_hyd_light_cond[kHydLightCount];
extern uint8_t g_hyd_lamps[kHydLightCount];
