// The pilot's hand on the controls while an autopilot is engaged, as control wheel steering takes it: the
// kind of the last aileron-type and elevator-type input, 0 none. The key events give it through the
// autoflight's operations; the stabiliser trim's step lets it go once the controls are quiet.
// Records and types only: the layers below the autoflight read them.
#pragma once
#include <cstdint>
extern int32_t g_pilot_roll_input;
extern int32_t g_pilot_pitch_input;
