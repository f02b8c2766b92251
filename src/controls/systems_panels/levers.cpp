#include "controls/systems_panels/levers.h"

uint8_t g_gear_lever = 1;
uint8_t g_flap_lever;
int32_t g_speedbrake_lever = 0;
uint8_t g_speedbrake_armed;
double g_tiller_angle;
