// The landing gear's per-frame step, and the gear hydraulic pressure that the exterior animation also tests.
#pragma once

void gear_step();
// System A pressurised with the gear on A, or system B with the gear on B.
bool gear_hydraulic_pressure();
