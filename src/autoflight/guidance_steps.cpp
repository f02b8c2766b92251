#include "autoflight/guidance_steps.h"

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "controls/mcp/mcp_modes_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "systems/irs_model.h"


