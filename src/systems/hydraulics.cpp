/*
 * Holds the state that the hydraulic step updates and that the gear reads for its pressure,
 * starting with full reservoirs and both main systems depressurised.
 */
#include "systems/hydraulics.h"
#include "base/load_values.h"

double g_hyd_a_qty = 0.99, g_hyd_b_qty = 0.99, g_stby_hyd_quantity = 0.99;
double g_hyd_a_press = 60.0, g_hyd_b_press = 60.0;
uint8_t g_hyd_a_pressurised, g_hyd_b_pressurised;
uint8_t g_stby_hyd_pressurised;
uint8_t g_edp_a_on, g_edp_b_on, g_emdp_a_on, g_emdp_b_on;
uint8_t g_edp1_fire_shutoff, g_edp2_fire_shutoff;
uint8_t g_stby_pump_cmd_a, g_stby_pump_cmd_b;
uint8_t g_stby_rudder_flag;
uint8_t g_altn_flap_latch;
uint8_t g_ptu_active;
uint8_t g_le_auto;
uint8_t g_hyd_light_cond[kHydLightCount];
uint8_t g_hyd_lamps[kHydLightCount];

// Names each variable defined above, so one added there has to be added here to be included.
LOAD_VALUES(g_altn_flap_latch, g_edp1_fire_shutoff, g_edp2_fire_shutoff, g_edp_a_on, g_edp_b_on, g_emdp_a_on,
            g_emdp_b_on, g_hyd_a_press, g_hyd_a_pressurised, g_hyd_a_qty, g_hyd_b_press, g_hyd_b_pressurised,
            g_hyd_b_qty, g_hyd_lamps, g_hyd_light_cond, g_le_auto, g_ptu_active, g_stby_hyd_pressurised,
            g_stby_hyd_quantity, g_stby_pump_cmd_a, g_stby_pump_cmd_b, g_stby_rudder_flag)
