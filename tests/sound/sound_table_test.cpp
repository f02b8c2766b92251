/*
 * Checks the table of cockpit sounds and the code that loads and plays its entries. A word and an
 * element number give a slot, and the slot gives a file path, a loop flag, a volume group and a
 * buffer. The loader fills the buffers from the files the test has written, and the play functions
 * then work on them by word, slot or buffer. Files therefore have to be written before loading,
 * and a slot without a file keeps a null buffer.
 */
#include <cstring>
#include <set>
#include <string>

#include "sim/simconnect_link.h"
#include "platform/paths.h"
#include "sound/sound_buffer.h"
#include "sound/sound_play.h"
#include "sound/sound_start.h"
#include "sound/sound_table.h"
#include "sound_fixture.h"

class SoundTableTest : public SoundTest {
protected:
    // Returns an empty string when the slot has no path, so a failed lookup shows up as a mismatch
    // in the comparisons.
    std::string path_of(int32_t slot) {
        char p[1024];
        return sound_slot_path(slot, p, sizeof p) ? std::string(p) : std::string();
    }
    int loaded() {
        int n = 0;
        // The comparison adds 1 for each slot that holds a buffer.
        for (const auto& b : g_sound_buffers) n += b.load() != nullptr;
        return n;
    }
};

TEST_F(SoundTableTest, CountsOfTheTable) {
    std::set<std::string> files;
    int looping = 0;
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
        // Elements of one family share a file, and the set collapses them. It therefore counts
        // distinct files, not slots.
        files.insert(path_of(slot));
        looping += sound_slot_looping(slot);
    }
    EXPECT_EQ(files.size(), 361u);
    EXPECT_EQ(looping, 28);
    EXPECT_EQ(path_of(sound_slot("ParkingBrakeSet")), addon + "\\Sound\\Switches\\Jexa737VIZ_ParkingBrakeSet.wav");
    EXPECT_EQ(path_of(sound_slot("Traffic")), addon + "\\Sound\\TCAS\\Jexa737VIZ_Traffic.wav");
    EXPECT_EQ(path_of(sound_slot("CallOut_2500")), addon + "\\Sound\\EGPWS\\Jexa737VIZ_CallOut_2500.wav");
    EXPECT_EQ(path_of(sound_slot("StartL_Part1")), addon + "\\Sound\\Engine\\Start\\StartL_Part1.wav");
    // This one is relative to the working directory, while the paths above start at the add-on
    // folder.
    EXPECT_EQ(path_of(sound_slot("MRSDAHL")), ".\\Sound\\MRSDAHL.wav");
    EXPECT_EQ(sound_slot("NoSuchSound"), -1);
}

TEST_F(SoundTableTest, FamiliesHaveOneSlotPerElement) {
    struct Family {
        const char* word;
        int elements;
    };
    const Family families[] = {{"ReverserCowl", 2}, {"ReverseThrustDeActivate", 2}, {"Close_Door", 10},
                               {"Open_Door", 10},   {"WiperFast", 2},               {"StartX_Part2", 2},
                               {"StartL_Part2", 1}, {"StartR_Part2", 1},            {"FlapMotorMovement", 1},
                               {"Bell", 1}};
    for (const Family& f : families) {
        std::set<std::string> paths;
        for (int e = 0; e < f.elements; ++e) {
            ASSERT_GE(sound_slot(f.word, e), 0) << f.word << e;
            paths.insert(path_of(sound_slot(f.word, e)));
        }
        // One element past the end must give -1 and not run on into the next family's slots.
        EXPECT_EQ(sound_slot(f.word, f.elements), -1) << f.word;
        EXPECT_EQ(paths.size(), 1u) << f.word;
    }
    // Engine start elements are [engine][part]: the common family's engine 1 follows all of engine 0's parts.
    EXPECT_EQ(sound_slot("StartX_Part1", 1), sound_slot("StartX_Part1") + 3);
    EXPECT_EQ(sound_slot("StartR_Part1"), sound_slot("StartL_Part1") + 3);
    // Part 2 loops and part 3 does not. Checking element 1 shows that the flag is right for the
    // second engine too.
    EXPECT_TRUE(sound_slot_looping(sound_slot("StartX_Part2", 1)));
    EXPECT_FALSE(sound_slot_looping(sound_slot("StartX_Part3", 1)));
    EXPECT_TRUE(sound_slot_looping(sound_slot("FlapMotorMovement")));
    EXPECT_FALSE(sound_slot_looping(sound_slot("FlapMotorStart")));
    EXPECT_EQ(sound_slot_group(sound_slot("TakeOffConfig")), kGroupCockpit075);
    EXPECT_EQ(sound_slot_group(sound_slot("ReverserCowlSlow", 1)), kGroupCockpit04);
    EXPECT_EQ(sound_slot_group(sound_slot("Hydraulics_ext")), kGroupMisc075);
    EXPECT_EQ(sound_slot_group(sound_slot("GlideSlope")), kGroupOwn);
    EXPECT_EQ(sound_slot_group(sound_slot("MRSSP")), kGroupPanel);
}

TEST_F(SoundTableTest, LoaderCreatesEveryBufferAndAMissingFileSilencesOnlyItsSound) {
    write_all_table_sounds({"SwitchCoverOpen"});
    make_device();
    load_cockpit_sounds();
    EXPECT_EQ(loaded(), kSoundSlotCount - 1);
    EXPECT_EQ(plat::audio::live_buffer_count(), kSoundSlotCount - 1);
    EXPECT_EQ(sound_buffer(sound_slot("SwitchCoverOpen")), nullptr);
    // Both doors use the same file but have separate buffers, so one can play or stop without the
    // other.
    EXPECT_NE(sound_buffer(sound_slot("Close_Door", 9)), sound_buffer(sound_slot("Close_Door", 8)));
    EXPECT_NE(sound_buffer(sound_slot("MRSDITL")), nullptr);
    sound_play("SwitchCoverOpen", 1);   // nothing to play, nothing happens
    // A second call creates only what is still missing.
    plat::audio::Buffer bell = sound_buffer(sound_slot("Bell"));
    // The file left out above now exists, so the next load has one gap to fill. Bell's unchanged
    // buffer shows that loaded slots are not created again.
    write_sound("Switches/Jexa737VIZ_SwitchCoverOpen.wav", wav::mono16(22050, 8));
    load_cockpit_sounds();
    EXPECT_EQ(loaded(), kSoundSlotCount);
    EXPECT_EQ(plat::audio::live_buffer_count(), kSoundSlotCount);
    EXPECT_EQ(sound_buffer(sound_slot("Bell")), bell);
    release_cockpit_sounds();
    EXPECT_EQ(loaded(), 0);
    EXPECT_EQ(plat::audio::live_buffer_count(), 0);
}

TEST_F(SoundTableTest, MorseTonesComeFromTheSimulatorFolder) {
    // Written under the root rather than with write_sound, which would put it in the add-on
    // folder. It is the one file present, so exactly one slot loads.
    write_file(root + "/Sound/MRSDITL.wav", wav::mono16(22050, 8));
    make_device();
    load_cockpit_sounds();
    EXPECT_EQ(loaded(), 1);
    EXPECT_NE(sound_buffer(sound_slot("MRSDITL")), nullptr);
}

TEST_F(SoundTableTest, PlayRule) {
    write_sound("Misc/Jexa737VIZ_Bell.wav", wav::mono16(22050, 8));
    write_sound("Switches/Jexa737VIZ_Button.wav", wav::mono16(22050, 8));
    make_device();
    load_cockpit_sounds();
    // Reads the status bits of the word's buffer: 0 means stopped, and a looping sound has the
    // looping bit as well as the playing bit.
    auto status = [](const char* word) {
        uint32_t s = 0;
        plat::audio::get_status(sound_buffer(sound_slot(word)), &s);
        return s;
    };
    sound_play("Button", 0);
    EXPECT_EQ(status("Button"), 0u);
    // With sound switched off, a play request is dropped and not saved up for later: the status is
    // still 0 after it.
    g_sound_enabled = 0;
    sound_play("Button", 1);
    EXPECT_EQ(status("Button"), 0u);
    g_sound_enabled = 1;
    sound_play("Button", 1);
    EXPECT_EQ(status("Button"), plat::audio::kStatusPlaying);
    sound_play("Bell", 1);   // a loop by the table
    EXPECT_EQ(status("Bell"), plat::audio::kStatusPlaying | plat::audio::kStatusLooping);
    sound_stop("Bell");
    EXPECT_EQ(status("Bell"), 0u);
    // Button is not a loop in the table, so the looping bit comes from this call.
    sound_play_looping("Button", 1);
    EXPECT_EQ(status("Button"), plat::audio::kStatusPlaying | plat::audio::kStatusLooping);
    // Given a buffer instead of a word, the mode decides about looping and the table does not.
    // Bell therefore plays once here, although it loops when started by word.
    sound_play(sound_buffer(sound_slot("Bell")), 2);   // only 1 loops
    EXPECT_EQ(status("Bell"), plat::audio::kStatusPlaying);
}

TEST_F(SoundTableTest, StillPlayingTestFollowsThePlayCursor) {
    write_sound("Switches/Jexa737VIZ_Button.wav", wav::mono16(22050, 2205));   // 100 ms
    make_device();
    load_cockpit_sounds();
    int32_t button = sound_slot("Button");
    EXPECT_EQ(sound_slot_position(button), 0u);
    EXPECT_EQ(sound_slot_position(sound_slot("Bell")), 0u);   // not loaded
    sound_play_slot(button, 1);
    plat::audio::advance(50);
    uint32_t half = sound_slot_position(button);
    // 50 ms at 22050 Hz is 1102.5 frames, or 2205 bytes. The tolerance of 4 bytes allows for
    // rounding to whole frames.
    EXPECT_NEAR(half, 2205.0, 4.0);   // bytes: half the frames of 2 bytes
    sound_play_slot(button, 1);       // restarts from the beginning
    EXPECT_EQ(sound_slot_position(button), 0u);
    // 60 ms after the restart is about 2646 bytes, which is past the halfway mark. Another 60 ms
    // goes beyond the 100 ms length, so the sound ends and the position returns to 0.
    plat::audio::advance(60);
    EXPECT_GT(sound_slot_position(button), half);
    plat::audio::advance(60);
    EXPECT_EQ(sound_slot_position(button), 0u);
    // Starts at 1 so that a status call that writes nothing cannot pass for a stopped sound.
    uint32_t s = 1;
    plat::audio::get_status(sound_buffer(button), &s);
    EXPECT_EQ(s, 0u);
}
