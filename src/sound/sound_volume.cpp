/*
 * Converts the volume options to decibel levels and sets them on the buffers of the sound table.
 */
#include "sound/sound_volume.h"

#include <algorithm>
#include <cmath>

#include "sound/sound_buffer.h"
#include "sound/sound_table.h"
#include "state/options.h"

double sound_option_factor(int32_t percent) { return 0.25 + 0.75 * std::clamp(percent, 0, 100) / 100.0; }

int32_t sound_group_level(SoundGroup group) {
    struct GroupScale {
        const int32_t Options::*option;
        double scale;
    };
    // Indexed by SoundGroup, in enum order up to but excluding kGroupOwn.
    static constexpr GroupScale kScales[] = {
        {&Options::SoundVolumePanelAural, 1.0},        {&Options::SoundVolumeCockpitBackground, 1.0},
        {&Options::SoundVolumeCockpitBackground, 0.75}, {&Options::SoundVolumeCockpitBackground, 0.4},
        {&Options::SoundVolumeMisc, 1.0},               {&Options::SoundVolumeMisc, 0.75},
    };
    if (group >= kGroupOwn) return 0;
    const GroupScale& s = kScales[group];
    // The factor is at least 0.25, so log10 never gets zero. An option of 50 at scale 1.0 gives
    // 0.625, hence -408.
    return static_cast<int32_t>(2000.0 * std::log10(s.scale * sound_option_factor(g_options.*s.option)));
}

void apply_sound_volumes() {
    int32_t levels[kGroupOwn];
    for (int g = 0; g < kGroupOwn; ++g) levels[g] = sound_group_level(static_cast<SoundGroup>(g));
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
        SoundGroup group = sound_slot_group(slot);
        // levels has no entry for kGroupOwn; this test also keeps the index in range.
        if (group != kGroupOwn) sound_set_volume(g_sound_buffers[slot].load(), levels[group]);
    }
}
