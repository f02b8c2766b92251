/*
 * Reads the autoflight's channel flags; the two CWS flags count only in ap_engaged.
 */
#include "systems/autopilot_engaged.h"

#include "autoflight/autoflight.h"

bool ap_engaged() { return g_ap_cmd_a || g_ap_cmd_b || g_ap_cws_a || g_ap_cws_b; }
bool cmd_engaged() { return g_ap_cmd_a || g_ap_cmd_b; }
