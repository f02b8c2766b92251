/*
 * Defines the panel's shared state; the pedals start midway in their range.
 */
#include "animation/vc/vc_fltctl_state.h"
#include "base/load_values.h"

double g_rudder_pedal_adjust[2] = {50.0, 50.0};
double g_yoke_move[2];
uint8_t g_trim_wheel_handle[2];

LOAD_VALUES(g_rudder_pedal_adjust, g_trim_wheel_handle, g_yoke_move)
