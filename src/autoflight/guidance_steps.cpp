#include "autoflight/guidance_steps.h"

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "controls/mcp/mcp_modes.h"
#include "controls/mcp/mcp_knobs.h"
#include "systems/irs_model.h"


