/*
 * Stores three cockpit tuning values and lets a caller replace one of them at a time.
 */
#include "animation/vc_tuning.h"
#include "base/load_values.h"

double g_vc_yoke_damper = 0.92;
double g_flap_lever_test = -1.0;
double g_flap_detent_test = -1.0;

// Values are stored without a range check.
void vc_tuning_set(VcTuning which, double value) {
    switch (which) {
    case VcTuning::YokeDamper: g_vc_yoke_damper = value; break;
    case VcTuning::FlapLeverTest: g_flap_lever_test = value; break;
    case VcTuning::FlapDetentTest: g_flap_detent_test = value; break;
    }
}

LOAD_VALUES(g_flap_detent_test, g_flap_lever_test, g_vc_yoke_damper)
