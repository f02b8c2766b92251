#include "autoflight/guidance_steps.h"

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "systems/irs_model.h"


