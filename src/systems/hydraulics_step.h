// The hydraulic systems' per-frame step.
#pragma once

void hydraulics_step();
