/*
 * Holds the axis values and flags that must outlive a single key event, each also listed in
 * LOAD_VALUES.
 */
#include "controls/keys/key_event_records.h"
#include "base/load_values.h"

uint8_t g_ap_master_echo;
int32_t g_ap_aileron_axis;
int32_t g_ap_elevator_axis;
int32_t g_rudder_axis;
uint8_t g_rudder_centre_flag;
uint8_t g_takeoff_hold;

LOAD_VALUES(g_ap_aileron_axis, g_ap_elevator_axis, g_ap_master_echo, g_rudder_axis, g_rudder_centre_flag,
            g_takeoff_hold)
