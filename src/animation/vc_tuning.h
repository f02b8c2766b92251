// The virtual cockpit's tuning values that the CDU's developer pages show and set.
#pragma once

extern double g_vc_yoke_damper;     // "VC_Yoke_Damper"
extern double g_flap_lever_test;    // "VC_FLAP_Lever_Command_Test"; -1 not in use
extern double g_flap_detent_test;   // "VC_FLAP_Lever_Detent_Command_Test"; -1 not in use

enum class VcTuning { YokeDamper, FlapLeverTest, FlapDetentTest };
void vc_tuning_set(VcTuning which, double value);
