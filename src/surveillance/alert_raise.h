// Raising and clearing one alert entry, with the group flag, the master caution and the group's aural. The
// alerts step is their only caller.
#pragma once
#include <cstdint>

// A group above 15 or an index outside the group changes no entry; the rules per group say which flags still
// change.
void alert_raise(uint32_t group, int32_t index);
void alert_clear(uint32_t group, int32_t index);

// The aural behind a horn group (12 bell, 13 and 15 the intermittent horn, 14 the gear horn).
const char* alert_aural(uint32_t group);
bool alert_aural_sounding(const char* word);
