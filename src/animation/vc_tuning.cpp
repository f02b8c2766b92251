#include "animation/vc_tuning.h"
#include "base/load_values.h"

double g_vc_yoke_damper = 0.92;
double g_flap_lever_test = -1.0;
double g_flap_detent_test = -1.0;

LOAD_VALUES(g_flap_detent_test, g_flap_lever_test, g_vc_yoke_damper)
