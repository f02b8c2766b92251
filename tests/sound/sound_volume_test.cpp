/*
 * Checks how the three volume options become buffer levels, first as plain arithmetic and then on
 * buffers loaded from generated wave files. The options live in g_options, so a test sets them
 * before it asks for a level. The buffer test writes its files and makes the device before
 * loading, and polls before it reads a level. A later change of the options is carried to the
 * buffers by apply_sound_volumes.
 */
#include "sound/sound_buffer.h"
#include "sound/sound_start.h"
#include "sound/sound_table.h"
#include "sound/sound_volume.h"
#include "sound_fixture.h"
#include "state/options.h"

namespace {

void set_options(int32_t panel, int32_t cockpit, int32_t misc) {
    g_options.SoundVolumePanelAural = panel;
    g_options.SoundVolumeCockpitBackground = cockpit;
    g_options.SoundVolumeMisc = misc;
}

}  // namespace

TEST(SoundVolume, LevelsOfTheGroups) {
    // The levels agree with 2000 * log10(factor) cut toward zero, where the factor is 0.25 + 0.75
    // * option / 100. Option 80 gives 0.85 and so -141; the 0.75 groups use 0.6375 for -391 and
    // the 0.4 group 0.34 for -937.
    struct Case {
        int32_t option;
        int32_t level, x075, x04;
    };
    // Options outside 0..100 are held to it before the logarithm.
    const Case cases[] = {{100, 0, -249, -795}, {80, -141, -391, -937}, {0, -1204, -1453, -2000},
                          {150, 0, -249, -795}, {-50, -1204, -1453, -2000}};
    for (const Case& c : cases) {
        set_options(c.option, c.option, c.option);
        EXPECT_EQ(sound_group_level(kGroupPanel), c.level) << c.option;
        EXPECT_EQ(sound_group_level(kGroupCockpit), c.level) << c.option;
        EXPECT_EQ(sound_group_level(kGroupMisc), c.level) << c.option;
        EXPECT_EQ(sound_group_level(kGroupCockpit075), c.x075) << c.option;
        EXPECT_EQ(sound_group_level(kGroupMisc075), c.x075) << c.option;
        EXPECT_EQ(sound_group_level(kGroupCockpit04), c.x04) << c.option;
    }
    set_options(100, 0, 80);
    EXPECT_EQ(sound_group_level(kGroupPanel), 0);
    EXPECT_EQ(sound_group_level(kGroupCockpit), -1204);
    EXPECT_EQ(sound_group_level(kGroupMisc), -141);
    EXPECT_DOUBLE_EQ(sound_option_factor(80), 0.85);
}

class SoundVolumeTest : public SoundTest {};

TEST_F(SoundVolumeTest, ApplySetsEveryGroupedBufferAndLeavesTheOwnOnes) {
    for (const char* f : {"Misc/Jexa737VIZ_Bell.wav", "Misc/Jexa737VIZ_Close_Door.wav", "Misc/Jexa737VIZ_Drag.wav",
                          "Switches/Jexa737VIZ_ParkingBrakeSet.wav"})
        write_sound(f, wav::mono16(22050, 8));
    make_device();
    set_options(0, 80, 100);
    load_cockpit_sounds();
    sound_start_poll();   // completes the load on the main thread
    auto volume = [](const char* word, int element = 0) {
        int32_t v = 1;
        plat::audio::get_volume(sound_buffer(sound_slot(word, element)), &v);
        return v;
    };
    // Three different options tell the groups apart: panel 0 gives -1204, cockpit 80 gives -141,
    // and misc 100 scaled by 0.75 gives -249.
    EXPECT_EQ(volume("Bell"), -1204);
    EXPECT_EQ(volume("Close_Door", 7), -141);
    EXPECT_EQ(volume("ParkingBrakeSet"), -249);
    // No option yields -3000, since the lowest level is -2000, so finding it again below shows
    // that the apply passed this buffer over.
    sound_set_volume(sound_buffer(sound_slot("Drag")), -3000);
    set_options(100, 100, 100);
    apply_sound_volumes();
    EXPECT_EQ(volume("Bell"), 0);
    EXPECT_EQ(volume("Close_Door", 7), 0);
    EXPECT_EQ(volume("Drag"), -3000);
}
