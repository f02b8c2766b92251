#include "autoflight/guidance_steps.h"

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "controls/mcp/mcp_modes.h"
#include "controls/mcp/mcp_knobs.h"
#include "systems/irs_model.h"

void afds_lateral_modes() {}
double lnav_bank_command() { return g_lnav_bank_filtered; }
void lnav_track_leg() {}
void path_point_capture(int32_t, int32_t, int32_t) {}
void flight_phase_update() {}

