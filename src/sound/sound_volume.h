// The three volume options turned into buffer levels, one per volume group of the sound table.
#pragma once
#include <cstdint>

enum SoundGroup : uint8_t {
    kGroupPanel,        // panel aural volume
    kGroupCockpit,      // cockpit background volume
    kGroupCockpit075,   // cockpit background, scaled by 0.75
    kGroupCockpit04,    // cockpit background, scaled by 0.4
    kGroupMisc,         // miscellaneous volume
    kGroupMisc075,      // miscellaneous, scaled by 0.75
    kGroupOwn,          // levels set by the sound's own player
};

// 0.25 + 0.75 x percent / 100, the option taken as 0..100: the quietest setting is a quarter of the amplitude.
double sound_option_factor(int32_t percent);
// Hundredths of a decibel, truncated toward zero; 0 for kGroupOwn.
int32_t sound_group_level(SoundGroup group);
// Sets every existing buffer of every grouped sound to its group's level.
void apply_sound_volumes();
