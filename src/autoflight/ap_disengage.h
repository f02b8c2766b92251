// The autopilot's disengage rules: roll-mode and approach rules (argument 0 from a TO/GA switch, 1 from the
// autoflight step) and the pitch-mode rules. Each drop clears both engage bytes of the channel and writes its
// reason code.
#pragma once
#include <cstdint>

// Whether the TO/GA rule runs: the autoflight step's own call leaves TO/GA to the switches' handlers.
enum class TogaRule : uint8_t { kChecked, kLeftToSwitches };

void autoflight_disengage_logic(TogaRule toga);
void autoflight_pitch_disengage_logic();

// A side's (0, 1) localizer and glideslope, by the display source switch, as the rules test them.
bool side_localizer_valid(int side);
bool side_glideslope_valid(int side);
