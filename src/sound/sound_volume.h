// The three volume options turned into buffer levels, one per volume group of the sound table.
#pragma once
#include <cstdint>

#include "sound/sound_table.h"

// 0.25 + 0.75 x percent / 100, the option taken as 0..100: the quietest setting is a quarter of the amplitude.
double sound_option_factor(int32_t percent);
// Hundredths of a decibel, truncated toward zero; 0 for kGroupOwn.
int32_t sound_group_level(SoundGroup group);
// Sets every existing buffer of every grouped sound to its group's level.
void apply_sound_volumes();
