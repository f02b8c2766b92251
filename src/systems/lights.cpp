/*
 * Gives storage to what the signs and lights steps produce. All of it starts at zero, which reads
 * as dark, no beam and the start of a flash cycle. The lamp and light flags are worked out anew by
 * the steps, while the test timer and the phases build on their own last value.
 */
#include "systems/lights.h"
#include "base/load_values.h"

int32_t g_lights_test_timer;
uint8_t g_no_smoking_sign[2], g_fasten_belts_sign[2];
uint8_t g_elt_active;
uint8_t g_lock_fail_lamp, g_auto_unlk_lamp, g_elt_lamp, g_emer_exit_not_armed_lamp;
uint8_t g_emer_exit_lights_on;
uint8_t g_emer_exit_not_armed;
uint8_t g_landing_light_l_on, g_landing_light_r_on;
uint8_t g_taxi_light_l_on, g_taxi_light_r_on;
uint8_t g_turnoff_light_l_on, g_turnoff_light_r_on;
LightBeam g_light_beam_state[2];
uint8_t g_logo_light_on;
uint8_t g_position_light_on[3];
uint8_t g_strobe_light_on[2];
uint8_t g_beacon_light_on, g_wing_light_on, g_wheel_well_light_on, g_nose_gear_light_on;
int32_t g_strobe_phase, g_beacon_phase;

// Names each variable defined above, so a new one has to be entered here too.
LOAD_VALUES(g_auto_unlk_lamp, g_beacon_light_on, g_beacon_phase, g_elt_active, g_elt_lamp, g_emer_exit_lights_on,
            g_emer_exit_not_armed, g_emer_exit_not_armed_lamp, g_fasten_belts_sign, g_landing_light_l_on,
            g_landing_light_r_on, g_light_beam_state, g_lights_test_timer, g_lock_fail_lamp, g_logo_light_on,
            g_no_smoking_sign, g_nose_gear_light_on, g_position_light_on, g_strobe_light_on, g_strobe_phase,
            g_taxi_light_l_on, g_taxi_light_r_on, g_turnoff_light_l_on, g_turnoff_light_r_on, g_wheel_well_light_on,
            g_wing_light_on)
